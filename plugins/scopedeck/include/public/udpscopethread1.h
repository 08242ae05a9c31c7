#pragma once

// Acquisition thread of a servo drive that pushes its scope packets as
// datagrams to the scope port: packets of command 0x60 with marker "$".

#include "baseudpscopethread.h"

namespace TarselMonitor {

class UdpScopeThread1 : public BaseUdpScopeThread
{
    Q_OBJECT
public:
    static constexpr quint16 kCommandWord = 0x6024;

    explicit UdpScopeThread1(QObject* parent = nullptr);

protected:
    void run() override;
};

} // namespace TarselMonitor
