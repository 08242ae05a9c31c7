#pragma once

// The base of every scope data source (live device, trace file, PLC
// variables): the channels being recorded, the per-channel sample
// containers, the device's trace protocol and the device-description facade
// that says whether the scope is a trigger scope. Sources announce new
// samples with dataArrived(). GUI thread.

#include "channel.h"

#include <QMap>
#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QVector>

namespace ZELStudio {
class DeviceParseManage;
}

namespace TarselMonitor {

typedef QMap<int, QSharedPointer<Channel>> ChannelMap;
typedef QSharedPointer<QPair<QVector<double>, QVector<double>>> SampleBuffer;
typedef QMap<int, SampleBuffer> SampleBufferMap;

class Resource : public QObject
{
    Q_OBJECT
public:
    explicit Resource(QObject* parent = nullptr);
    ~Resource() override;

    virtual SampleBufferMap getContainerValue() = 0;
    virtual void setFrequency(int frequency) = 0;
    virtual int getFrequency() = 0;
    // The base has nothing to start or stop and reports success.
    virtual bool start();
    virtual bool stop();
    virtual void setSimulator(bool on);

    void setProtocolInfo(int type, const QString& version);
    int protocolType() const { return m_protocolType; }
    QString protocolInfo() const { return m_protocolInfo; }
    void setDeviceParseManage(ZELStudio::DeviceParseManage* manage);

    ChannelMap getChannelMap() const { return m_channels; }
    void setChannelMap(const ChannelMap& channels) { m_channels = channels; }
    void setContainerValue(const SampleBufferMap& containers) { m_containers = containers; }

    // "OSCType" of the device parameter "TraceParameter" is "1".
    bool isTriggerScope() const;
    // Sum of the channels' data-type widths, a width of 1 counting as 2.
    int calcAllChannelByteCount() const;

signals:
    void dataArrived();
    void scopeAbnormalStoped();

protected:
    SampleBufferMap m_containers;
    ChannelMap m_channels;
    int m_protocolType = -1;
    QString m_protocolInfo;
    ZELStudio::DeviceParseManage* m_deviceParseManage = nullptr;
};

} // namespace TarselMonitor
