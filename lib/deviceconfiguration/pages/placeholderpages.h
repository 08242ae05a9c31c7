#pragma once

// STAND-INS of the configuration pages of the controller, Modbus, EtherCAT,
// CANopen, axis and OPC UA areas: each class here is a page that shows
// nothing, saves and downloads nothing and reports success. The device
// classes' creator table makes them by name; the area that builds a real
// page deletes its line here and the table then makes the real class.

#include "basedeviceviewer.h"

#include <memory>

namespace ESIParser {
class EtherCATInfo;
}

namespace ZELStudio {

class PlaceholderPage : public BaseDeviceViewer
{
    Q_OBJECT
public:
    explicit PlaceholderPage(const QString& key, QWidget* parent = nullptr);
    bool loadData() override { return true; }
    bool saveData() override { return true; }
    void initText() override {}
    bool download() override { return true; }
    bool upload() override { return true; }
};

#define VELMORA_PLACEHOLDER_PAGE(Name)                                                     \
    class Name : public PlaceholderPage                                                    \
    {                                                                                      \
    public:                                                                                \
        explicit Name(const QString& key, QWidget* parent = nullptr) : PlaceholderPage(key, parent) {} \
    };

// Controller, modules and high-speed I/O.
VELMORA_PLACEHOLDER_PAGE(DeviceLogInfoViewer)
VELMORA_PLACEHOLDER_PAGE(DeviceDiagnoseViewer)
VELMORA_PLACEHOLDER_PAGE(DeviceStatusViewer)
VELMORA_PLACEHOLDER_PAGE(InputOutputIoDeviceBasicConfigViewer)
VELMORA_PLACEHOLDER_PAGE(QF9100DeviceBasicConfigViewer)
VELMORA_PLACEHOLDER_PAGE(OutputAfterStoppingConfigViewer)
VELMORA_PLACEHOLDER_PAGE(HardwarePortConfigViewer)
VELMORA_PLACEHOLDER_PAGE(CounterParameterConfigViewer)
VELMORA_PLACEHOLDER_PAGE(FilterTimerConfigViewer)
// Libraries and OPC UA.
VELMORA_PLACEHOLDER_PAGE(LibManageViewer)
VELMORA_PLACEHOLDER_PAGE(OPCUABaseConfigViewer)
VELMORA_PLACEHOLDER_PAGE(DeviceCertificateManager)
VELMORA_PLACEHOLDER_PAGE(ClientCertificateManager)
VELMORA_PLACEHOLDER_PAGE(UserManagerViewer)
// Modbus.
VELMORA_PLACEHOLDER_PAGE(MasterStationCommConfigViewer)
VELMORA_PLACEHOLDER_PAGE(SlaveStationCommConfigViewer)
// Axes and bus cycles.
VELMORA_PLACEHOLDER_PAGE(AxisBaseConfigViewer)
VELMORA_PLACEHOLDER_PAGE(MotionControlAxisUnitConversionConfigViewer)
VELMORA_PLACEHOLDER_PAGE(AxisUnitConversionConfigViewer)
VELMORA_PLACEHOLDER_PAGE(MotionControlModeConfigViewer)
VELMORA_PLACEHOLDER_PAGE(AxisModeConfigViewer)
VELMORA_PLACEHOLDER_PAGE(AxisOriginReturnConfigViewer)
VELMORA_PLACEHOLDER_PAGE(DeviceIECObjectViewer)
// EtherCAT.
VELMORA_PLACEHOLDER_PAGE(EtherCatMasterStationOnlineMonitorViewer)
VELMORA_PLACEHOLDER_PAGE(EtherCatSlaveStationSdoViewer)
VELMORA_PLACEHOLDER_PAGE(EtherCatSlaveStationOnlineMonitorViewer)
VELMORA_PLACEHOLDER_PAGE(EtherCatSlaveStationSlotConfigViewer)
VELMORA_PLACEHOLDER_PAGE(FunctionCodeViewer)
// CANopen.
VELMORA_PLACEHOLDER_PAGE(CanopenDataDictionaryConfigViewer)

#undef VELMORA_PLACEHOLDER_PAGE

// The expert process data page takes the slave's ESI record and
// description (both may be empty).
class EtherCATSlavePDOViewer : public PlaceholderPage
{
    Q_OBJECT
public:
    EtherCATSlavePDOViewer(const QString& key, QWidget* parent, std::shared_ptr<ESIParser::EtherCATInfo> esi,
                           std::shared_ptr<HardwareConfiguration> configuration)
        : PlaceholderPage(key, parent), m_esi(std::move(esi)), m_configuration(std::move(configuration))
    {
    }

private:
    std::shared_ptr<ESIParser::EtherCATInfo> m_esi;
    std::shared_ptr<HardwareConfiguration> m_configuration;
};

} // namespace ZELStudio
