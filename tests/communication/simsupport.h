#ifndef NETVIA32_SIMSUPPORT_H
#define NETVIA32_SIMSUPPORT_H

// Fixture helpers of the netvia32 tests that talk to the simulated device.

#include "devicemanager.h"
#include "devicesimulator.h"

#include <QByteArray>
#include <QString>

namespace TestSupport {

// The command every link test exchanges: the device answers UDAP command
// 0x41 (any service) with the request's payload followed by suffix.
constexpr uint8_t kEchoCommand = 0x41;

inline void answerWithEcho(DeviceSim::SimDevice& device, const QByteArray& suffix)
{
    device.setUdapHandler(kEchoCommand, -1, [suffix](const DeviceSim::UdapFrame& r, DeviceSim::Transport) {
        DeviceSim::UdapReply reply;
        reply.payload = r.payload + suffix;
        return reply;
    });
}

// A LAN link to host with the UDAP-over-TCP and LAN ports.
inline TarselMonitor::DeviceBase::DeviceBaseInfo lanLinkInfo(const char* host, quint16 udapPort, quint16 lanPort)
{
    TarselMonitor::DeviceBase::DeviceBaseInfo info;
    info.linkType = TarselMonitor::DeviceBase::LINK_LAN;
    info.ipAddress = host;
    info.udapTcpPort = udapPort;
    info.lanPort = lanPort;
    return info;
}

// Binds info under name and returns the device's manager.
inline TarselMonitor::DeviceManager::Ptr bindAs(const QString& name,
                                                const TarselMonitor::DeviceBase::DeviceBaseInfo& info)
{
    TarselMonitor::DeviceManager::bindDevice(name, info);
    return TarselMonitor::DeviceManager::getInstance(name);
}

} // namespace TestSupport

#endif
