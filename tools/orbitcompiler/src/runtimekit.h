// Copies the runtime kit of a target into the build's library folder (-I):
// the linker script and archives under "gcc" for the microcontroller, the
// "arm" and "ubuntu" archives for the motion controllers, and the headers
// under "HaldenStudio/libs" for all.
#pragma once

#include "checker.h"
#include "safeoutput.h"

#include <string>

namespace orbit {

bool installRuntimeKit(const std::string &kitDir, Target target, const std::string &typeCode,
                       const SafeOutput &into, std::string &error);

} // namespace orbit
