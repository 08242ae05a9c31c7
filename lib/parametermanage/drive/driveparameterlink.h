#pragma once

// The frequency converter's own request path: Modbus reads and writes of
// the parameter directory, of values and of "Set frequency", each waiting
// for its reply, one at a time under the link mutex. No widgets: the page
// runs it on its worker thread.

#include "driveparameterdirectory.h"
#include "groupunpackbase.h"

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <optional>

namespace ZELStudio {

class DriveParameterLink : public ZELDebugger::GroupUnpackBase
{
public:
    using Frame = TarselMonitor::DeviceBase::CommandBaseFrame;

    DriveParameterLink() = default;
    ~DriveParameterLink() override;

    void setDeviceName(const QString& name);
    QString deviceName() const;
    // Copies the link record (protocol, station) of the device's manager;
    // false when no manager is bound to the name.
    bool refreshLinkInfo();
    void setLinkInfo(const TarselMonitor::DeviceBase::DeviceBaseInfo& info);
    int protocolType() const;

    // One request at the front of the queue, waiting for its reply: true
    // with a reply that carries data.
    bool commandOperat(const Frame& request, Frame& reply);
    // The request frame of a function code and its data, for the station
    // (RTU) or unit 0 (TCP) of the link record.
    Frame buildRequest(quint8 function, const QByteArray& payload) const;
    // The same for a given link record.
    static Frame requestFor(const TarselMonitor::DeviceBase::DeviceBaseInfo& link, quint8 function,
                            const QByteArray& payload);
    // A register's two bytes, high byte first.
    static QByteArray be16(quint16 value);

    // Function 3: the register bytes (after the byte count, which must
    // match them). False on any failure.
    bool readRegisters(quint16 address, int count, QByteArray& bytes);
    // Function 6: true only when the reply echoes address and value.
    bool writeRegister(quint16 address, const QByteArray& twoBytes);
    // Function 16: the bytes in whole registers.
    bool writeRegisters(quint16 address, const QByteArray& bytes);
    // Two bytes go with function 6, more with function 16.
    bool writeValue(quint16 address, const QByteArray& bytes);

    bool readCounts(DriveDirectoryCounts& counts);
    bool readGroupName(int group, QString& name);
    // The group's last parameter index, at most MaxParameterIndex.
    bool readLastIndex(const DriveDirectoryCounts& counts, int group, int& lastIndex);
    std::optional<DriveParamEntry> readDescription(int group, int index);

    bool readSetFrequency(quint16& raw);
    bool writeSetFrequency(quint16 raw);
    // The motor's reachability probe: register 0000.
    bool probe();

    void handleData(TarselMonitor::DeviceBase::ErrorType error, qint64 id, const Frame& reply) override;

private:
    mutable QMutex m_dataLock;
    QString m_deviceName;
    TarselMonitor::DeviceBase::DeviceBaseInfo m_linkInfo;
    // One request at a time; the poll and the operations share the link.
    QMutex m_linkMutex;
};

} // namespace ZELStudio
