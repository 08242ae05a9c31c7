#pragma once

// Acquisition thread of a text-command servo drive on a network link: it
// polls the drive with "get" through the device's manager and hands the
// samples the reply carries on as one frame.

#include "devicebase.h"
#include "devicemanager.h"
#include "pollscopethread.h"

#include <QList>

namespace ZELStudio {
class OscilloscopeDataParse;
}

namespace TarselMonitor {

class TcpScopeThread1 : public PollScopeThread
{
    Q_OBJECT
public:
    static constexpr int kDefaultGapThreshold = 3072;
    static constexpr int kPollReadRetries = 10;
    static constexpr int kNormalReadRetries = 3;
    static constexpr int kChannelInfoPauseMs = 100;

    explicit TcpScopeThread1(QObject* parent = nullptr);

    DeviceBase::CommandBaseFrame makeScopeRequestFrame() const;
    // One poll; appends at most one frame.
    void readTcpScopeData(QList<DeviceBase::ScopeBaseFrame>& frames);
    void splitRecvData(QByteArray& reply, QList<DeviceBase::ScopeBaseFrame>& frames);

protected:
    void run() override;

private:
    DeviceManager::Ptr m_deviceManager;
    DeviceBase::CommandBaseFrame m_request;
    DeviceBase::DeviceBaseInfo m_deviceInfo;
    ZELStudio::OscilloscopeDataParse* m_parser = nullptr;
    bool m_channelInfo = false;
};

} // namespace TarselMonitor
