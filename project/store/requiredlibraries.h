#pragma once

// Installs the libraries a device description requires as system library
// references of a project device: a reference of the same vendor and name
// (letter case ignored) is replaced by one with the required version.

namespace ZELStudio {

class Configuration;
class HardwareConfiguration;

void installRequiredLibraries(Configuration& device, const HardwareConfiguration& description);

} // namespace ZELStudio
