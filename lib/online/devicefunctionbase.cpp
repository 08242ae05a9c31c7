#include "devicefunctionbase.h"

#include <atomic>

namespace ZELStudio {

namespace {
std::atomic<bool> bootMode{false};
}

bool DeviceFunctionBase::getDeviceBootMode()
{
    return bootMode.load();
}

void DeviceFunctionBase::setDeviceBootMode(bool on)
{
    bootMode.store(on);
}

} // namespace ZELStudio
