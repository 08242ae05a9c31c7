#pragma once

// STAND-IN of the drive function framework's program-wide boot-mode flag:
// set when the online device is in its boot loader (or does not fit the
// project), so that drive functions and the status-bar monitors treat it as
// offline. The drive function framework replaces it under the same name.

namespace ZELStudio {

class DeviceFunctionBase
{
public:
    static bool getDeviceBootMode();
    static void setDeviceBootMode(bool on);
};

} // namespace ZELStudio
