#pragma once

#include "devicebase.h"

#include <QByteArray>
#include <QString>

namespace ZELDebugger {

// What the device link reads of the open project, in one place.
namespace ProjectAccess {

// The link record with which a project device is bound; the record's
// defaults (with the name) when the project does not hold the device.
TarselMonitor::DeviceBase::DeviceBaseInfo deviceLinkInfo(const QString& deviceName);

// Whether the open project holds a description of the device.
bool hasMainConfiguration(const QString& deviceName);

// A parameter value of the device's description; empty when the device,
// the parameter set or the identifier is missing.
QString identifierValue(const QString& deviceName, const QString& parameterSet,
                        const QString& identifier);

// The device's category text ("plc", "vfd", "servo", ...); empty when the
// project does not hold the device.
QString deviceCategory(const QString& deviceName);

} // namespace ProjectAccess
} // namespace ZELDebugger
