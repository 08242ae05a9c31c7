#pragma once

// Acquisition thread of a servo drive on a serial link: it polls the drive
// with command 0x60 "$" and hands each reply's samples on as one frame,
// offering the link for one queued request after small replies.

#include "baseuartscopethread.h"
#include "devicemanager.h"

namespace TarselMonitor {

class UartScopeThread1 : public BaseUartScopeThread
{
    Q_OBJECT
public:
    static constexpr int kDefaultGapThreshold = 1000;
    // Bytes of a reply around its samples, counted against the threshold.
    static constexpr int kReplyOverhead = 14;
    static constexpr int kStartDelayMs = 1500;
    static constexpr int kSendLimit = 1024;
    static constexpr quint8 kScopeCommand = 0x60;
    static constexpr char kMarker = '$';

    explicit UartScopeThread1(QObject* parent = nullptr);

    DeviceBase::CommandBaseFrame makeScopeRequestFrame() const;
    void readUartScopeData(QList<DeviceBase::ScopeBaseFrame>& frames) override;

protected:
    void run() override;

private:
    // Sleeps up to ms, waking early when a quit is asked; false on quit.
    bool sleepUnlessQuit(int ms);

    DeviceManager::Ptr m_deviceManager;
    DeviceBase::CommandBaseFrame m_request;
    DeviceBase::DeviceBaseInfo m_deviceInfo;
};

} // namespace TarselMonitor
