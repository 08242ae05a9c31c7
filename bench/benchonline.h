#pragma once

// What the benchmarks of drive pages share: the program's link state put
// online as a login does, and a device bound to a Modbus TCP endpoint.

#include "devicemanager.h"
#include "statemachine.h"

#include <QString>

#include <algorithm>
#include <cstdlib>

namespace BenchOnline {

// Before the application object: no display is needed.
inline void useOffscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The first argument as a count of rounds (at least 1), else fallback.
inline int roundsArgument(int argc, char** argv, int fallback)
{
    return argc > 1 ? std::max(1, std::atoi(argv[1])) : fallback;
}

// Project open, login started and succeeded: the links may carry requests.
inline void goOnline()
{
    auto* machine = ZELDebugger::StateMachine::sm_pInstance;
    machine->runMachine(ZELDebugger::StateMachine::OpenProject);
    machine->runMachine(ZELDebugger::StateMachine::StartLogin);
    machine->runMachine(ZELDebugger::StateMachine::LoginSucceeded);
}

// Binds name to Modbus TCP at host:port; the link record it bound.
inline TarselMonitor::DeviceBase::DeviceBaseInfo bindModbusTcpDevice(const QString& name, const QString& host,
                                                                     quint16 port)
{
    TarselMonitor::DeviceBase::DeviceBaseInfo info;
    info.linkType = TarselMonitor::DeviceBase::LINK_LAN;
    info.protocolType = TarselMonitor::DeviceBase::MODBUS_TCP;
    info.deviceName = name.toStdString();
    info.ipAddress = host.toStdString();
    info.lanPort = port;
    TarselMonitor::DeviceManager::bindDevice(name, info);
    return info;
}

} // namespace BenchOnline
