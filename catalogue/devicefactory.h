#pragma once

// Device type codes: which device class a description's type code selects.
// Only the tests by which the catalogue classifies descriptions live here
// so far; the device configuration framework builds its device objects and
// pages on the same class.

namespace ZELStudio {

class DeviceFactory
{
public:
    static bool isPLCType(int typeCode);           // 50001
    static bool isVFDType(int typeCode);           // 51001 to 51004
    static bool isMotorType(int typeCode);         // 51051
    static bool isServoType(int typeCode);         // 51101 to 51103
    static bool isMotionControlType(int typeCode); // 51201 and 51202
};

} // namespace ZELStudio
