#ifndef TARSELMONITOR_DEVICEMANAGER_P_H
#define TARSELMONITOR_DEVICEMANAGER_P_H

// Process-wide state of the library shared by the device manager's sources.

#include "devicemanager.h"

#include <QMap>
#include <QMutex>
#include <QReadWriteLock>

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

} // namespace detail
} // namespace TarselMonitor

#endif
