#pragma once

// Small reads of a project device's tree that the I/O, axis, motion-code,
// PDO and grouping operations of the store share: description texts read
// as numbers, a child module's description, a bus by name and role.

#include "configuration.h"

#include <QString>

#include <memory>

namespace ZELStudio {
namespace DeviceTreeWalk {

// A description number: decimal, 0 when the text is no number.
inline int decimalOrZero(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

// The description of the device's first child module of that name (letter
// case ignored), or null.
inline std::shared_ptr<HardwareConfiguration> childDescription(const Configuration& device, const QString& childName)
{
    for (const auto& child : device.childConfigurations) {
        if (child && child->hardwareConfiguration
            && child->hardwareConfiguration->name.compare(childName, Qt::CaseInsensitive) == 0)
            return child->hardwareConfiguration;
    }
    return nullptr;
}

// The device's first bus whose name and role match (letter case ignored), or null.
inline std::shared_ptr<NetWorkConfiguration> busProtocol(const Configuration& device, const QString& name,
                                                         const QString& role)
{
    for (const auto& bus : device.netWorkConfigurations) {
        if (bus && bus->protocolName.compare(name, Qt::CaseInsensitive) == 0
            && bus->role.compare(role, Qt::CaseInsensitive) == 0)
            return bus;
    }
    return nullptr;
}

} // namespace DeviceTreeWalk
} // namespace ZELStudio
