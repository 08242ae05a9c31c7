// DeviceFactory's creation operations: a device type code to its device
// class. The predicates live with the type codes below the catalogue.

#include "devicefactory.h"

#include "ibasedevice.h"

namespace ZELStudio {

namespace {

template <typename Device>
std::shared_ptr<IBaseDevice> make(int code)
{
    auto device = std::make_shared<Device>();
    device->typeCode = QString::number(code);
    return device;
}

} // namespace

std::shared_ptr<IBaseDevice> DeviceFactory::createDevice(int code)
{
    using Family = std::shared_ptr<IBaseDevice> (*)(int);
    for (Family family : {createPLCTypeDevice, createMotionControlTypeDevice, createVFDTypeDevice,
                          createMotorTypeDevice, createServoTypeDevice, createModbusComTypeDevice,
                          createModbusTCPTypeDevice, createEthecatTypeDevice, createCanOpenTypeDevice,
                          createCommunicatinBoardTypeDevice, createAnalogTypeDevice, createDigitalTypeDevice,
                          createHSIOTypeDevice, createAxisTypeDevice, createOPCUATypeDevice,
                          createCouplerModuleTypeDevice}) {
        if (auto device = family(code))
            return device;
    }
    return nullptr;
}

std::shared_ptr<IBaseDevice> DeviceFactory::createPLCTypeDevice(int code)
{
    return code == 50001 ? make<LZ650Device>(code) : nullptr;
}

std::shared_ptr<IBaseDevice> DeviceFactory::createMotionControlTypeDevice(int code)
{
    return code == 51201 || code == 51202 ? make<LZ650Device>(code) : nullptr;
}

std::shared_ptr<IBaseDevice> DeviceFactory::createVFDTypeDevice(int code)
{
    return code >= 51001 && code <= 51004 ? make<VFDCommonBaseDevice>(code) : nullptr;
}

std::shared_ptr<IBaseDevice> DeviceFactory::createMotorTypeDevice(int code)
{
    return code == 51051 ? make<MotorCommonBaseDevice>(code) : nullptr;
}

std::shared_ptr<IBaseDevice> DeviceFactory::createServoTypeDevice(int code)
{
    return code >= 51101 && code <= 51103 ? make<ServoCommonBaseDevice>(code) : nullptr;
}

std::shared_ptr<IBaseDevice> DeviceFactory::createModbusComTypeDevice(int code)
{
    switch (code) {
    case 50101:
    case 50105: return make<ModbusMasterDevice>(code);
    case 50102:
    case 50106: return make<ModbusSlaveDevice>(code);
    case 50103:
    case 50107: return make<ModbusFreeProtocolDevice>(code);
    case 50104:
    case 50108: return make<ModbusLocalSlaveDevice>(code);
    default: return nullptr;
    }
}

std::shared_ptr<IBaseDevice> DeviceFactory::createModbusTCPTypeDevice(int code)
{
    switch (code) {
    case 50201: return make<ModbusTcpMasterDevice>(code);
    case 50202: return make<ModbusTcpSlaveDevice>(code);
    case 50203: return make<ModbusTcpLocalSlaveDevice>(code);
    default: return nullptr;
    }
}

std::shared_ptr<IBaseDevice> DeviceFactory::createEthecatTypeDevice(int code)
{
    switch (code) {
    case 50301: return make<EtherCATMasterDevice>(code);
    case 50302: return make<EtherCATSlaveDevice>(code);
    default: return nullptr;
    }
}

std::shared_ptr<IBaseDevice> DeviceFactory::createCanOpenTypeDevice(int code)
{
    // 50404 and 50405 belong to the family and have no class.
    switch (code) {
    case 50401: return make<CANopenMasterDevice>(code);
    case 50402: return make<CANopenSlaveDevice>(code);
    case 50403: return make<CANopenLocalSlaveDevice>(code);
    default: return nullptr;
    }
}

std::shared_ptr<IBaseDevice> DeviceFactory::createCommunicatinBoardTypeDevice(int code)
{
    return code == 50501 || code == 50502 ? make<RS232CDevice>(code) : nullptr;
}

std::shared_ptr<IBaseDevice> DeviceFactory::createAnalogTypeDevice(int code)
{
    return code == 50601 || code == 50602 || code == 50901 ? make<AnalogIOTypeDevice>(code) : nullptr;
}

std::shared_ptr<IBaseDevice> DeviceFactory::createDigitalTypeDevice(int code)
{
    return code == 50701 || code == 50702 ? make<DigitIOTypeDevice>(code) : nullptr;
}

std::shared_ptr<IBaseDevice> DeviceFactory::createHSIOTypeDevice(int code)
{
    return code == 50801 ? make<HighSpeedIODevice>(code) : nullptr;
}

std::shared_ptr<IBaseDevice> DeviceFactory::createAxisTypeDevice(int code)
{
    return code == 51401 || code == 51402 ? make<AxisDevice>(code) : nullptr;
}

std::shared_ptr<IBaseDevice> DeviceFactory::createOPCUATypeDevice(int code)
{
    return code == 51701 ? make<OPCUAServerDevice>(code) : nullptr;
}

std::shared_ptr<IBaseDevice> DeviceFactory::createCouplerModuleTypeDevice(int code)
{
    return code == 51802 ? make<CouplerModuleDevice>(code) : nullptr;
}

} // namespace ZELStudio
