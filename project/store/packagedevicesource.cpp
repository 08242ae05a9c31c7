#include "store/packagedevicesource.h"

#include "base/qsingleton.h"
#include "configuration.h"
#include "store/zelparsermanager.h"

namespace ZELStudio {

namespace {

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

// One block of the device information text: a header line, "key=value"
// lines, then one empty line.
void appendBlock(QString& text, const QString& header, const std::shared_ptr<HardwareConfiguration>& configuration,
                 bool withDescription, const QString& slot = QString(), bool withSlot = false)
{
    text += header + QLatin1Char('\n');
    text += QStringLiteral("model=%1\n").arg(ProjectPackageDeviceSource::getDeviceModel(configuration));
    text += QStringLiteral("version=%1\n").arg(ProjectPackageDeviceSource::getDeviceVersion(configuration));
    if (withSlot)
        text += QStringLiteral("slot=%1\n").arg(slot);
    if (withDescription)
        text += QStringLiteral("description=%1\n").arg(ProjectPackageDeviceSource::getDeviceDescribe(configuration));
    text += QLatin1Char('\n');
}

void appendBus(QString& text, const std::shared_ptr<NetWorkConfiguration>& bus, const QString& busHeader,
               const QString& slaveHeader)
{
    if (!bus)
        return;
    appendBlock(text, busHeader, bus->hardwareConfiguration, true);
    for (const auto& slave : bus->slaveStations)
        appendBlock(text, slaveHeader, slave, true);
}

} // namespace

QString ProjectPackageDeviceSource::serialNumber(const QString& deviceName) const
{
    return store()->getDeviceSerialNumber(deviceName);
}

QString ProjectPackageDeviceSource::deviceModel(const QString& deviceName) const
{
    return store()->getDeviceModel(deviceName);
}

bool ProjectPackageDeviceSource::deviceInfoText(const QString& deviceName, QString& text) const
{
    const std::shared_ptr<Configuration> device = store()->getDevice(deviceName);
    if (!device)
        return false;
    text.clear();
    appendBlock(text, QStringLiteral("[Main device information]"), device->hardwareConfiguration, false);
    for (const auto& module : device->childConfigurations) {
        if (!module)
            continue;
        const QString slot = module->hardwareConfiguration
            ? store()->getSlotNumByChildConfiguration(deviceName, module->hardwareConfiguration->name)
            : QString();
        appendBlock(text, QStringLiteral("[External device information_%1]").arg(slot), module->hardwareConfiguration,
                    false, slot, true);
        for (const auto& bus : module->netWorkConfigurations)
            appendBus(text, bus, QStringLiteral("[External bus information]"),
                      QStringLiteral("[External slave station information]"));
    }
    for (const auto& bus : device->netWorkConfigurations)
        appendBus(text, bus, QStringLiteral("[bus information]"), QStringLiteral("[Network slave station information]"));
    return true;
}

QString ProjectPackageDeviceSource::getDeviceModel(const std::shared_ptr<HardwareConfiguration>& configuration)
{
    if (!configuration)
        return QString();
    return store()->getLanguageString(configuration, QStringLiteral("ModelName"), configuration->device.info.name);
}

QString ProjectPackageDeviceSource::getDeviceDescribe(const std::shared_ptr<HardwareConfiguration>& configuration)
{
    if (!configuration)
        return QString();
    return store()->getLanguageString(configuration, QStringLiteral("DeviceDescription"),
                                      configuration->device.info.description);
}

QString ProjectPackageDeviceSource::getDeviceVersion(const std::shared_ptr<HardwareConfiguration>& configuration)
{
    return configuration ? configuration->device.identification.version : QString();
}

QString ProjectPackageDeviceSource::getDeviceModel(const QString& deviceName)
{
    return getDeviceModel(store()->getMainConfiguration(deviceName));
}

} // namespace ZELStudio
