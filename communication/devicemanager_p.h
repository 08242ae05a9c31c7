#ifndef TARSELMONITOR_DEVICEMANAGER_P_H
#define TARSELMONITOR_DEVICEMANAGER_P_H

// Process-wide state of the library shared by the device manager's sources.

#include "devicemanager.h"

#include <QMap>
#include <QMutex>
#include <QReadWriteLock>

#include <memory>
#include <string>

namespace TarselMonitor {
namespace detail {

// Serialises every request/reply transaction and registry change.
QMutex& libraryMutex();

// The registry of managers by project device name, under its own lock.
struct Registry {
    QReadWriteLock lock;
    QMap<QString, DeviceManager::Ptr> managers;
};
Registry& registry();

// The one serial link of a port (names compared without case), made on first
// use and kept while some device holds it.
std::shared_ptr<UartLinker> sharedUartLink(const std::string& portName);

// The same port, whatever the case of its name ("COM7", "com7").
bool samePort(const std::string& a, const std::string& b);

// Little-endian fields of the frames, whatever the host helpers' mode.
inline uint32_t readLe32(const char* p)
{
    const auto* b = reinterpret_cast<const uint8_t*>(p);
    return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
}

} // namespace detail
} // namespace TarselMonitor

#endif
