#include "devicefactory.h"

namespace ZELStudio {

bool DeviceFactory::isPLCType(int typeCode)
{
    return typeCode == 50001;
}

bool DeviceFactory::isVFDType(int typeCode)
{
    return typeCode >= 51001 && typeCode <= 51004;
}

bool DeviceFactory::isMotorType(int typeCode)
{
    return typeCode == 51051;
}

bool DeviceFactory::isServoType(int typeCode)
{
    return typeCode >= 51101 && typeCode <= 51103;
}

bool DeviceFactory::isMotionControlType(int typeCode)
{
    return typeCode == 51201 || typeCode == 51202;
}

} // namespace ZELStudio
