#include "ibasedevice.h"

#include "basedeviceviewer.h"
#include "pagecreators.h"

#include <QObject>

namespace ZELStudio {

namespace {

// Bus codes whose I/O mapping page is the bus's internal one.
bool internalIoMapping(int code)
{
    return (code >= 50101 && code <= 50108) || (code >= 50201 && code <= 50203) || code == 50301 || code == 50302 ||
           (code >= 50401 && code <= 50405);
}

const char* const kInternalIoMapping = QT_TRANSLATE_NOOP("QObject", "Internal I/O Mapping");

std::shared_ptr<DeviceParameterView> record(const QString& key, const QString& title, BaseDeviceViewer* page)
{
    auto view = std::make_shared<DeviceParameterView>();
    view->key = key;
    view->title = title;
    view->page = page;
    return view;
}

} // namespace

IBaseDevice::~IBaseDevice() = default;

QList<QString> IBaseDevice::getParameterViewOption()
{
    return {};
}

const PageCreator* IBaseDevice::creatorFor(const QString& key, const QString& deviceClass)
{
    const PageCreator* common = nullptr;
    for (const PageCreator& creator : pageCreators()) {
        if (key.compare(QLatin1String(creator.key), Qt::CaseInsensitive) != 0)
            continue;
        if (creator.deviceClasses.contains(deviceClass))
            return &creator;
        if (!common && creator.deviceClasses.isEmpty())
            common = &creator;
    }
    return common;
}

void IBaseDevice::buildDeviceParameterView(const QString& key)
{
    const PageCreator* creator = creatorFor(key, QString());
    if (!creator)
        return;
    const bool ioMapping = key.compare(QLatin1String("DeviceIOMapping"), Qt::CaseInsensitive) == 0;
    const QString title = QObject::tr(ioMapping && internalIoMapping(code()) ? kInternalIoMapping : creator->title);
    pages.append(record(key, title, creator->create(key, code())));
}

void IBaseDevice::buildFromTable(const QList<QString>& keys, const char* deviceClass)
{
    pages.clear();
    const QString className = QLatin1String(deviceClass);
    for (const QString& key : keys) {
        const PageCreator* creator = creatorFor(key, className);
        if (!creator || creator->deviceClasses.isEmpty()) {
            buildDeviceParameterView(key);
            continue;
        }
        if (BaseDeviceViewer* page = creator->create(key, code()))
            pages.append(record(key, QObject::tr(creator->title), page));
    }
}

bool IBaseDevice::addressingInTable(const QList<QString>& keys, const char* deviceClass) const
{
    const QString className = QLatin1String(deviceClass);
    for (const QString& key : keys) {
        const PageCreator* creator = creatorFor(key, className);
        if (creator && creator->addressing)
            return true;
    }
    return false;
}

// ---- default keys ----

QList<QString> LZ650Device::getParameterViewOption()
{
    return {"CommunicationSetting", "RTC", "LogInfo", "LibManager", "DeviceStatus", "DeviceInfo"};
}

namespace {
QList<QString> driveKeys()
{
    return {"CommunicationSetting", "DeviceInfo"};
}
QList<QString> slaveKeys()
{
    return {"SlaveStationConfig", "BroadcastCommConfig", "DeviceDiagnose", "DeviceIOMapping", "DeviceStatus",
            "DeviceInfo"};
}
QList<QString> localSlaveKeys()
{
    return {"SlaveStationConfig", "DeviceDiagnose", "DeviceStatus", "DeviceInfo"};
}
} // namespace

QList<QString> VFDCommonBaseDevice::getParameterViewOption()
{
    return driveKeys();
}

QList<QString> MotorCommonBaseDevice::getParameterViewOption()
{
    return driveKeys();
}

QList<QString> ServoCommonBaseDevice::getParameterViewOption()
{
    return driveKeys();
}

QList<QString> ModbusMasterDevice::getParameterViewOption()
{
    QList<QString> keys{"MasterStationConfig"};
    if (code() == 50105)
        keys << "BroadcastCommConfig";
    keys << "DeviceDiagnose";
    if (code() == 50105)
        keys << "DeviceIOMapping";
    return keys << "DeviceStatus" << "DeviceInfo";
}

QList<QString> ModbusSlaveDevice::getParameterViewOption()
{
    return slaveKeys();
}

QList<QString> ModbusTcpSlaveDevice::getParameterViewOption()
{
    return slaveKeys();
}

QList<QString> ModbusFreeProtocolDevice::getParameterViewOption()
{
    return {"FreeProtocolConfig", "DeviceStatus", "DeviceInfo"};
}

QList<QString> ModbusLocalSlaveDevice::getParameterViewOption()
{
    return localSlaveKeys();
}

QList<QString> ModbusTcpLocalSlaveDevice::getParameterViewOption()
{
    return localSlaveKeys();
}

QList<QString> ModbusTcpMasterDevice::getParameterViewOption()
{
    return {"MasterStationConfig", "DeviceDiagnose", "DeviceStatus", "DeviceInfo"};
}

QList<QString> EtherCATMasterDevice::getParameterViewOption()
{
    return {"MasterStationConfig", "FuncCodeConfig", "DeviceIOMapping", "Online monitoring", "DeviceStatus",
            "DeviceInfo"};
}

QList<QString> EtherCATSlaveDevice::getParameterViewOption()
{
    return {"SlaveStationConfig", "Process data",       "Startup parameter", "Slot Configuration", "FuncCodeConfig",
            "DeviceIOMapping",    "Online monitoring", "DeviceStatus",      "DeviceInfo"};
}

QList<QString> CANopenMasterDevice::getParameterViewOption()
{
    return {"MasterStationConfig", "DataDictionaryConfig", "DeviceIOMapping", "DeviceStatus", "DeviceInfo"};
}

QList<QString> CANopenSlaveDevice::getParameterViewOption()
{
    return {"SlaveStationConfig", "PDOConfig", "DeviceIOMapping", "DeviceStatus", "DeviceInfo"};
}

QList<QString> CANopenLocalSlaveDevice::getParameterViewOption()
{
    return {"SlaveStationConfig", "DataDictionaryConfig", "DeviceIOMapping", "DeviceStatus", "DeviceInfo"};
}

QList<QString> RS232CDevice::getParameterViewOption()
{
    return {"DeviceInfo"};
}

QList<QString> AnalogIOTypeDevice::getParameterViewOption()
{
    return {"BasicConfig", "DeviceIOMapping", "DeviceInfo"};
}

QList<QString> DigitIOTypeDevice::getParameterViewOption()
{
    QList<QString> keys{"BasicConfig"};
    if (code() == 50702)
        keys << "OutputAfterStoppingConfig";
    return keys << "DeviceIOMapping" << "DeviceInfo";
}

QList<QString> HighSpeedIODevice::getParameterViewOption()
{
    return {"HardwarePortConfig", "CounterParameterConfig", "FilterTimeConfig", "OutputAfterStoppingConfig"};
}

QList<QString> AxisDevice::getParameterViewOption()
{
    return {"BasicConfig", "UnitConversionConfig", "ModeConfig", "OriginReturnConfig", "DeviceIOMapping",
            "Online monitoring"};
}

QList<QString> OPCUAServerDevice::getParameterViewOption()
{
    return {"BasicConfig", "DeviceCertificateManager", "ClientCertificateManager", "UserManager"};
}

QList<QString> CouplerModuleDevice::getParameterViewOption()
{
    return {"Startup parameter", "DeviceStatus", "DeviceInfo"};
}

} // namespace ZELStudio
