#pragma once

// The description a page of a project device is built on. The catalogue
// hands out its entry for a function's (type, id, version); the project
// holds one description per device, and every page of that device must
// read and fill that one, or a value one page writes never reaches the
// device's other pages (and two drives of one model would share values).

#include <QString>

#include <memory>

namespace ZELStudio {

class HardwareConfiguration;

// The project device's own description when the project holds the device,
// else the catalogue's entry for (type, id, version). Null when the
// catalogue has no such entry or the version is empty.
std::shared_ptr<HardwareConfiguration> projectFunctionDescription(const QString& deviceName, const QString& type,
                                                                  const QString& id, const QString& version);

} // namespace ZELStudio
