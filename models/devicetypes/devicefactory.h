#pragma once

// Device type codes and the questions asked about them.
//
// Every device description carries a type code (the decimal text of its
// identification's Type). The same numbers name the module types of the
// connectors in descriptions; two ranges of module types are not device
// codes: 51501 to 51504 (the axis connectors a drive offers, one per axis)
// and 51801 (the connector of an EtherCAT slave that takes modules).
//
// Qt Core only, below the catalogue and the project store, so every layer
// can classify a code without a library cycle. The creation of device
// objects from a code joins this class with the configuration framework.

#include <memory>

namespace ZELStudio {

// The codes by kind of device.
namespace DeviceTypeCode {
constexpr int PLC = 50001;
constexpr int ModbusSerialMaster = 50101;
constexpr int ModbusSerialSlave = 50102;
constexpr int ModbusFreeProtocol = 50103;
constexpr int ModbusSerialLocalSlave = 50104;
constexpr int ModbusSerialMaster485 = 50105;
constexpr int ModbusSerialSlave485 = 50106;
constexpr int ModbusFreeProtocol485 = 50107;
constexpr int ModbusSerialLocalSlave485 = 50108;
constexpr int ModbusTcpMaster = 50201;
constexpr int ModbusTcpSlave = 50202;
constexpr int ModbusTcpLocalSlave = 50203;
constexpr int EtherCATMaster = 50301;
constexpr int EtherCATSlave = 50302;
constexpr int CANopenMaster = 50401;
constexpr int CANopenSlave = 50402;
constexpr int CANopenLocalSlave = 50403;
constexpr int CommunicationBoardFirst = 50501;
constexpr int CommunicationBoardLast = 50502;
constexpr int AnalogModuleFirst = 50601;
constexpr int AnalogModuleLast = 50602;
constexpr int AnalogBoard = 50901;
constexpr int DigitalModuleFirst = 50701;
constexpr int DigitalModuleLast = 50702;
constexpr int HighSpeedIO = 50801;
constexpr int VFDFirst = 51001;
constexpr int VFDLast = 51004;
constexpr int Motor = 51051;
constexpr int ServoFirst = 51101;
constexpr int ServoLast = 51103;
constexpr int MotionControlFirst = 51201;
constexpr int MotionControlLast = 51202;
constexpr int AxisFirst = 51401;
constexpr int AxisLast = 51402;
constexpr int OPCUAServer = 51701;
constexpr int CouplerModule = 51802;

// Connector module types that are not device codes.
constexpr int AxisConnectorFirst = 51501;
constexpr int AxisConnectorLast = 51504;
constexpr int CouplerConnector = 51801;
} // namespace DeviceTypeCode

class IBaseDevice;

class DeviceFactory
{
public:
    // Creation of the device class of a code, null for a code without one.
    // Defined with the device classes (target deviceconfiguration); only
    // callers that link that target may use them.
    static std::shared_ptr<IBaseDevice> createDevice(int typeCode);
    static std::shared_ptr<IBaseDevice> createPLCTypeDevice(int typeCode);
    static std::shared_ptr<IBaseDevice> createMotionControlTypeDevice(int typeCode);
    static std::shared_ptr<IBaseDevice> createVFDTypeDevice(int typeCode);
    static std::shared_ptr<IBaseDevice> createMotorTypeDevice(int typeCode);
    static std::shared_ptr<IBaseDevice> createServoTypeDevice(int typeCode);
    static std::shared_ptr<IBaseDevice> createModbusComTypeDevice(int typeCode);
    static std::shared_ptr<IBaseDevice> createModbusTCPTypeDevice(int typeCode);
    static std::shared_ptr<IBaseDevice> createEthecatTypeDevice(int typeCode);
    static std::shared_ptr<IBaseDevice> createCanOpenTypeDevice(int typeCode);
    static std::shared_ptr<IBaseDevice> createCommunicatinBoardTypeDevice(int typeCode);
    static std::shared_ptr<IBaseDevice> createAnalogTypeDevice(int typeCode);
    static std::shared_ptr<IBaseDevice> createDigitalTypeDevice(int typeCode);
    static std::shared_ptr<IBaseDevice> createHSIOTypeDevice(int typeCode);
    static std::shared_ptr<IBaseDevice> createAxisTypeDevice(int typeCode);
    static std::shared_ptr<IBaseDevice> createOPCUATypeDevice(int typeCode);
    static std::shared_ptr<IBaseDevice> createCouplerModuleTypeDevice(int typeCode);

    static bool isPLCType(int typeCode);           // 50001
    static bool isVFDType(int typeCode);           // 51001 to 51004
    static bool isMotorType(int typeCode);         // 51051
    static bool isServoType(int typeCode);         // 51101 to 51103
    static bool isMotionControlType(int typeCode); // 51201 and 51202
    static bool isAnalogType(int typeCode);        // 50601, 50602 and the analog board 50901
    static bool isDigitalType(int typeCode);       // 50701 and 50702
    static bool isEtherCATSlaveType(int typeCode); // 50302
    // Asked of a slave's connector module types: 51501 to 51504. The axis
    // device codes 51401 and 51402 are not axis connectors.
    static bool isAxisType(int typeCode);
};

} // namespace ZELStudio
