#include "pagecreators.h"

#include "buscycleoptionviewer.h"
#include "deviceiomappingviewer.h"
#include "ethercatmasterstationconfigviewer.h"
#include "motioncontrolaxisbaseconfigviewer.h"
#include "communicationsetting.h"
#include "deviceinfoviewer.h"
#include "devicertcviewer.h"
#include "ethercatslavestationconfigviewer.h"
#include "ethercatslavestationprocessdataviewer.h"
#include "modbusfreeprotocolconfigviewer.h"
#include "modbuslocalslavestationconfigviewer.h"
#include "modbusmasterstationconfigviewer.h"
#include "modbusslavestationconfigviewer.h"
#include "modbustcpstationpages.h"
#include "canopenstationpages.h"
#include "pdoconfigviewer.h"
#include "placeholderpages.h"

#include <QObject>

namespace ZELStudio {

namespace {

template <typename Page>
BaseDeviceViewer* make(const QString& key, int)
{
    return new Page(key, nullptr);
}

// The page of the motion-control axis (51402) or of the local axis; a null
// creator gives no page for that variant.
using Maker = BaseDeviceViewer* (*)(const QString&, int);
std::function<BaseDeviceViewer*(const QString&, int)> axis(Maker motionControl, Maker local)
{
    return [motionControl, local](const QString& key, int code) -> BaseDeviceViewer* {
        const Maker maker = code == 51402 ? motionControl : local;
        return maker ? maker(key, code) : nullptr;
    };
}

} // namespace

std::vector<PageCreator>& pageCreators()
{
    const QStringList plcs{"LZ650Device"};
    const QStringList drives{"VFDCommonBaseDevice", "MotorCommonBaseDevice", "ServoCommonBaseDevice"};
    static std::vector<PageCreator> table{
        {plcs + drives, "CommunicationSetting", QT_TRANSLATE_NOOP("QObject", "Communication settings"),
         make<CommunicationSetting>},
        {plcs, "RTC", QT_TRANSLATE_NOOP("QObject", "System settings"), make<DeviceRTCViewer>},
        {plcs, "LogInfo", QT_TRANSLATE_NOOP("QObject", "Log"), make<DeviceLogInfoViewer>},
        {plcs, "LibManager", QT_TRANSLATE_NOOP("QObject", "Library Manager"), make<LibManageViewer>},
        {{"ModbusMasterDevice"}, "MasterStationConfig", QT_TRANSLATE_NOOP("QObject", "Modbus common settings"),
         make<ModbusMasterStationConfigViewer>},
        {{"ModbusMasterDevice"}, "BroadcastCommConfig", QT_TRANSLATE_NOOP("QObject", "Broadcast Comm Settings"),
         make<MasterStationCommConfigViewer>},
        {{"ModbusSlaveDevice"}, "SlaveStationConfig", QT_TRANSLATE_NOOP("QObject", "Modbus common settings"),
         make<ModbusSlaveStationConfigViewer>},
        {{"ModbusSlaveDevice"}, "BroadcastCommConfig", QT_TRANSLATE_NOOP("QObject", "Modbus channel settings"),
         make<SlaveStationCommConfigViewer>},
        {{"ModbusLocalSlaveDevice"}, "SlaveStationConfig", QT_TRANSLATE_NOOP("QObject", "Modbus common settings"),
         make<ModbusLocalSlaveStationConfigViewer>},
        {{"ModbusFreeProtocolDevice"}, "FreeProtocolConfig",
         QT_TRANSLATE_NOOP("QObject", "Free protocol configuration"), make<ModbusFreeProtocolConfigViewer>},
        {{"ModbusTcpMasterDevice"}, "MasterStationConfig", QT_TRANSLATE_NOOP("QObject", "ModbusTCP common settings"),
         make<ModbusTcpMasterStationConfigViewer>},
        {{"ModbusTcpSlaveDevice"}, "SlaveStationConfig", QT_TRANSLATE_NOOP("QObject", "ModbusTCP common settings"),
         make<ModbusTcpSlaveStationConfigViewer>},
        {{"ModbusTcpSlaveDevice"}, "BroadcastCommConfig", QT_TRANSLATE_NOOP("QObject", "ModbusTCP channel settings"),
         make<SlaveStationCommConfigViewer>},
        {{"ModbusTcpLocalSlaveDevice"}, "SlaveStationConfig", QT_TRANSLATE_NOOP("QObject", "ModbusTCP slave settings"),
         make<ModbusTcpLocalSlaveStationConfigViewer>},
        {{"EtherCATMasterDevice"}, "MasterStationConfig", QT_TRANSLATE_NOOP("QObject", "Basic parameter settings"),
         make<EtherCatMasterStationConfigViewer>},
        {{"EtherCATMasterDevice"}, "DeviceIOMapping", QT_TRANSLATE_NOOP("QObject", "I/O Mapping"),
         make<BusCycleOptionViewer>},
        {{"EtherCATMasterDevice"}, "Online monitoring", QT_TRANSLATE_NOOP("QObject", "Online"),
         make<EtherCatMasterStationOnlineMonitorViewer>},
        {{"EtherCATSlaveDevice"}, "SlaveStationConfig", QT_TRANSLATE_NOOP("QObject", "Basic parameter settings"),
         make<EtherCatSlaveStationConfigViewer>, true},
        {{"EtherCATSlaveDevice"}, "Expert process data", QT_TRANSLATE_NOOP("QObject", "Expert process data"),
         [](const QString& key, int) -> BaseDeviceViewer* {
             return new EtherCATSlavePDOViewer(key, nullptr, nullptr, nullptr);
         }},
        {{"EtherCATSlaveDevice", "CouplerModuleDevice"}, "Process data", QT_TRANSLATE_NOOP("QObject", "Process data"),
         make<EtherCatSlaveStationProcessDataViewer>},
        {{"EtherCATSlaveDevice", "CouplerModuleDevice"}, "Startup parameter",
         QT_TRANSLATE_NOOP("QObject", "Startup parameter"), make<EtherCatSlaveStationSdoViewer>},
        {{"EtherCATSlaveDevice"}, "Online monitoring", QT_TRANSLATE_NOOP("QObject", "Online"),
         make<EtherCatSlaveStationOnlineMonitorViewer>},
        {{"EtherCATSlaveDevice"}, "Slot Configuration", QT_TRANSLATE_NOOP("QObject", "Slot Configuration"),
         make<EtherCatSlaveStationSlotConfigViewer>},
        {{"EtherCATSlaveDevice"}, "FuncCodeConfig", QT_TRANSLATE_NOOP("QObject", "Servo function code"),
         make<FunctionCodeViewer>},
        {{"CANopenMasterDevice"}, "MasterStationConfig", QT_TRANSLATE_NOOP("QObject", "Basic parameter settings"),
         make<CANopenMasterStationConfigViewer>},
        {{"CANopenMasterDevice", "CANopenLocalSlaveDevice"}, "DataDictionaryConfig",
         QT_TRANSLATE_NOOP("QObject", "Object dictionary settings"), make<CanopenDataDictionaryConfigViewer>},
        {{"CANopenSlaveDevice"}, "SlaveStationConfig", QT_TRANSLATE_NOOP("QObject", "Basic parameter settings"),
         make<CANopenSlaveStationConfigViewer>, true},
        {{"CANopenSlaveDevice"}, "PDOConfig", QT_TRANSLATE_NOOP("QObject", "PDO settings"), make<PDOConfigViewer>},
        {{"CANopenLocalSlaveDevice"}, "SlaveStationConfig", QT_TRANSLATE_NOOP("QObject", "Basic parameter settings"),
         make<CANopenLocalSlaveStationConfigViewer>},
        {{"AnalogIOTypeDevice"}, "BasicConfig", QT_TRANSLATE_NOOP("QObject", "Basic configuration"),
         make<InputOutputIoDeviceBasicConfigViewer>},
        {{"DigitIOTypeDevice"}, "BasicConfig", QT_TRANSLATE_NOOP("QObject", "Basic configuration"),
         make<QF9100DeviceBasicConfigViewer>},
        {{"DigitIOTypeDevice", "HighSpeedIODevice"}, "OutputAfterStoppingConfig",
         QT_TRANSLATE_NOOP("QObject", "Shutdown output setting"), make<OutputAfterStoppingConfigViewer>},
        {{"HighSpeedIODevice"}, "HardwarePortConfig", QT_TRANSLATE_NOOP("QObject", "Hardware port settings"),
         make<HardwarePortConfigViewer>},
        {{"HighSpeedIODevice"}, "CounterParameterConfig", QT_TRANSLATE_NOOP("QObject", "Counter parameter settings"),
         make<CounterParameterConfigViewer>},
        {{"HighSpeedIODevice"}, "FilterTimeConfig", QT_TRANSLATE_NOOP("QObject", "Input filtering time setting"),
         make<FilterTimerConfigViewer>},
        {{"OPCUAServerDevice"}, "BasicConfig", QT_TRANSLATE_NOOP("QObject", "Basic settings"),
         make<OPCUABaseConfigViewer>},
        {{"OPCUAServerDevice"}, "DeviceCertificateManager", QT_TRANSLATE_NOOP("QObject", "Device certificate manager"),
         make<DeviceCertificateManager>},
        {{"OPCUAServerDevice"}, "ClientCertificateManager", QT_TRANSLATE_NOOP("QObject", "Client certificate manager"),
         make<ClientCertificateManager>},
        {{"OPCUAServerDevice"}, "UserManager", QT_TRANSLATE_NOOP("QObject", "User manager"), make<UserManagerViewer>},
        {{"AxisDevice"}, "BasicConfig", QT_TRANSLATE_NOOP("QObject", "Basic settings"),
         axis(make<MotionControlAxisBaseConfigViewer>, make<AxisBaseConfigViewer>)},
        {{"AxisDevice"}, "UnitConversionConfig", QT_TRANSLATE_NOOP("QObject", "Unit conversion settings"),
         axis(make<MotionControlAxisUnitConversionConfigViewer>, make<AxisUnitConversionConfigViewer>)},
        {{"AxisDevice"}, "ModeConfig", QT_TRANSLATE_NOOP("QObject", "Mode/parameter settings"),
         axis(make<MotionControlModeConfigViewer>, make<AxisModeConfigViewer>)},
        {{"AxisDevice"}, "OriginReturnConfig", QT_TRANSLATE_NOOP("QObject", "Home return settings"),
         axis(nullptr, make<AxisOriginReturnConfigViewer>)},
        {{"AxisDevice"}, "DeviceIOMapping", QT_TRANSLATE_NOOP("QObject", "I/O Mapping"),
         axis(make<BusCycleOptionViewer>, nullptr)},
        {{"AxisDevice"}, "Online monitoring", QT_TRANSLATE_NOOP("QObject", "IEC Object"),
         axis(make<DeviceIECObjectViewer>, nullptr)},
        // Common keys, tried when the class has no page of its own for the key.
        {{}, "DeviceDiagnose", QT_TRANSLATE_NOOP("QObject", "Device diagnostics"), make<DeviceDiagnoseViewer>},
        {{}, "DeviceIOMapping", QT_TRANSLATE_NOOP("QObject", "I/O Mapping"), make<DeviceIoMappingViewer>, true},
        {{}, "DeviceStatus", QT_TRANSLATE_NOOP("QObject", "Status"), make<DeviceStatusViewer>},
        {{}, "DeviceInfo", QT_TRANSLATE_NOOP("QObject", "Information"), make<DeviceInfoViewer>},
    };
    return table;
}

} // namespace ZELStudio
