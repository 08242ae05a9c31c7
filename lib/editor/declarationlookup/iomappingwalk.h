#pragma once

// The configurations of a device whose I/O mapping can bind variables, in
// the order the cross reference and the declaration lookup visit them:
// every module with its buses and their stations, then the device's own
// buses with their stations. The device's own description is not visited.

#include <QString>

#include <functional>
#include <memory>

namespace ZELStudio {

class HardwareConfiguration;

// Calls visit for each configuration until it returns true; returns
// whether one did (false for an unknown device).
bool visitIoMappedConfigurations(const QString& deviceName,
                                 const std::function<bool(std::shared_ptr<HardwareConfiguration>)>& visit);

} // namespace ZELStudio
