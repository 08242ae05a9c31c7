#include "devicefactory.h"

namespace ZELStudio {

namespace {

constexpr bool inRange(int code, int first, int last)
{
    return code >= first && code <= last;
}

} // namespace

bool DeviceFactory::isPLCType(int typeCode)
{
    return typeCode == DeviceTypeCode::PLC;
}

bool DeviceFactory::isVFDType(int typeCode)
{
    return inRange(typeCode, DeviceTypeCode::VFDFirst, DeviceTypeCode::VFDLast);
}

bool DeviceFactory::isMotorType(int typeCode)
{
    return typeCode == DeviceTypeCode::Motor;
}

bool DeviceFactory::isServoType(int typeCode)
{
    return inRange(typeCode, DeviceTypeCode::ServoFirst, DeviceTypeCode::ServoLast);
}

bool DeviceFactory::isMotionControlType(int typeCode)
{
    return inRange(typeCode, DeviceTypeCode::MotionControlFirst, DeviceTypeCode::MotionControlLast);
}

bool DeviceFactory::isAnalogType(int typeCode)
{
    return inRange(typeCode, DeviceTypeCode::AnalogModuleFirst, DeviceTypeCode::AnalogModuleLast)
        || typeCode == DeviceTypeCode::AnalogBoard;
}

bool DeviceFactory::isDigitalType(int typeCode)
{
    return inRange(typeCode, DeviceTypeCode::DigitalModuleFirst, DeviceTypeCode::DigitalModuleLast);
}

bool DeviceFactory::isEtherCATSlaveType(int typeCode)
{
    return typeCode == DeviceTypeCode::EtherCATSlave;
}

bool DeviceFactory::isAxisType(int typeCode)
{
    return inRange(typeCode, DeviceTypeCode::AxisConnectorFirst, DeviceTypeCode::AxisConnectorLast);
}

} // namespace ZELStudio
