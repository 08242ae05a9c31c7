// The store's project attributes, its device list and the language strings
// of device descriptions.

#include "store/zelparsermanager.h"

#include "configuration.h"
#include "plcopenproject.h"
#include "store/requiredlibraries.h"
#include "zelconfig.h"

namespace ZELStudio {

// ------------------------------------------------------------- attributes

bool ZELParserManager::createPassword(const QString& password)
{
    if (!m_project)
        return false;
    return m_project->setSecretKey(password);
}

bool ZELParserManager::getPassword(QString& key) const
{
    if (!m_project)
        return false;
    key = m_project->secretKey;
    return !key.isEmpty();
}

bool ZELParserManager::checkPassword(const QString& password) const
{
    return m_project && m_project->checkSecretKey(password);
}

bool ZELParserManager::clearPassword()
{
    if (!m_project)
        return false;
    m_project->clearSecretKey();
    return true;
}

bool ZELParserManager::setChangedFlag(bool changed)
{
    if (!m_project)
        return false;
    m_project->setChangedFlag(changed ? QStringLiteral("1") : QStringLiteral("0"));
    // Every edit ends here, so the link threads' copies follow the edits.
    if (changed)
        refreshDeviceLinkInfo();
    return true;
}

bool ZELParserManager::getChangedFlag(bool& changed) const
{
    if (!m_project)
        return false;
    const QString& flag = m_project->changedFlag;
    if (flag.isEmpty() || flag == QLatin1String("0"))
        changed = false;
    else if (flag == QLatin1String("1"))
        changed = true;
    return true;
}

bool ZELParserManager::setTraceManage(const TraceStructure& trace)
{
    if (!m_project)
        return false;
    m_project->setTraceManage(trace);
    return true;
}

TraceStructure ZELParserManager::getTraceManage() const
{
    return m_project ? m_project->traceManage : TraceStructure();
}

// ----------------------------------------------------------------- devices

QStringList ZELParserManager::getDevicesList() const
{
    QStringList names;
    if (!m_project)
        return names;
    for (const auto& device : m_project->configurations.configurations) {
        if (device)
            names << device->name;
    }
    return names;
}

std::shared_ptr<Configuration> ZELParserManager::getDevice(const QString& deviceName) const
{
    if (!m_project)
        return nullptr;
    const QString wanted = deviceName.toUpper();
    for (const auto& device : m_project->configurations.configurations) {
        if (device && device->name.toUpper() == wanted)
            return device;
    }
    return nullptr;
}

std::shared_ptr<HardwareConfiguration> ZELParserManager::getMainConfiguration(const QString& deviceName) const
{
    const auto device = getDevice(deviceName);
    return device ? device->hardwareConfiguration : nullptr;
}

bool ZELParserManager::addDevice(std::shared_ptr<Configuration> device)
{
    if (!m_project || !device)
        return false;
    m_project->addDevice(device);
    refreshDeviceLinkInfo();
    return true;
}

bool ZELParserManager::insertDevice(int index, std::shared_ptr<Configuration> device)
{
    if (!m_project || !device)
        return false;
    m_project->configurations.insertConfiguration(index, device);
    refreshDeviceLinkInfo();
    return true;
}

std::shared_ptr<Configuration> ZELParserManager::takeDevice(const QString& deviceName)
{
    auto device = getDevice(deviceName);
    if (!device)
        return nullptr;
    m_project->configurations.deleteConfiguration(device);
    refreshDeviceLinkInfo();
    return device;
}

bool ZELParserManager::deleteDevice(const QString& deviceName)
{
    auto device = getDevice(deviceName);
    if (!device)
        return false;
    m_project->configurations.deleteConfiguration(device);
    device.reset();
    refreshDeviceLinkInfo();
    return true;
}

bool ZELParserManager::renameDevice(const QString& oldName, const QString& newName)
{
    auto device = getDevice(oldName);
    if (!device)
        return false;
    device->name = newName;
    refreshDeviceLinkInfo();
    return true;
}

void ZELParserManager::deleteAllConfigurationInformation(const QString& deviceName)
{
    auto device = getDevice(deviceName);
    if (!device)
        return;
    device->netWorkConfigurations.clear();
    device->childConfigurations.clear();
    device->axes.clear();
}

void ZELParserManager::deleteAllProgramInformation(const QString& deviceName)
{
    auto device = getDevice(deviceName);
    if (!device)
        return;
    device->taskConfig.clearTask();
    device->pouManage.clearPou();
    device->variableManage.clearGlobalVar();
    device->folders.clear();
}

int ZELParserManager::adoptProjectPous()
{
    if (!m_project || m_project->globalPous.pous.empty())
        return 0;
    static const QStringList programmable{QStringLiteral("50001"), QStringLiteral("51201"), QStringLiteral("51202")};
    int copies = 0;
    bool anyDevice = false;
    for (const auto& device : m_project->configurations.configurations) {
        if (!device || !device->hardwareConfiguration
            || !programmable.contains(device->hardwareConfiguration->device.identification.type))
            continue;
        anyDevice = true;
        for (const auto& pou : m_project->globalPous.pous) {
            if (!pou || getPou(device, pou->name))
                continue;
            if (device->pouManage.addPou(std::make_shared<Pou>(*pou)))
                ++copies;
        }
    }
    // Without a device to hold them they stay where they are.
    if (anyDevice)
        m_project->globalPous.clearPou();
    return copies;
}

void ZELParserManager::addMainConfiguration(std::shared_ptr<HardwareConfiguration> description)
{
    if (!description)
        return;
    if (!m_project)
        m_project = std::make_shared<PLCOPENProject>();
    if (auto device = getDevice(description->name)) {
        device->hardwareConfiguration = description;
    } else {
        auto added = std::make_shared<Configuration>();
        added->name = description->name;
        added->hardwareConfiguration = description;
        m_project->addDevice(added);
    }
    refreshDeviceLinkInfo();
}

// -------------------------------------------------------- language strings

QString ZELParserManager::getLanguageString(std::shared_ptr<HardwareConfiguration> description, const QString& id,
                                            const QString& fallback) const
{
    return languageStringOf(description, id, fallback);
}

QString ZELParserManager::languageStringOf(const std::shared_ptr<HardwareConfiguration>& description,
                                           const QString& id, const QString& fallback) const
{
    if (!description || id.isEmpty())
        return fallback;
    const QString key = id.contains(QLatin1Char(':')) ? id.section(QLatin1Char(':'), 1, 1) : id;

    // The program numbers its languages the other way round from the
    // description's table (program 0 English, table 0 Chinese).
    const QString setting = ZELConfig::getConfigData(QStringLiteral("Language/ProgramLanguageId"));
    int language = 0;
    if (!setting.isEmpty()) {
        const int value = setting.trimmed().toInt();
        language = value == 1 ? 0 : value == 0 ? 1 : value;
    }
    const auto& languages = description->languageStrings.languages;
    const auto table = languages.find(language);
    if (table == languages.end())
        return fallback;
    const auto text = table->second.find(key);
    return text == table->second.end() ? fallback : text->second;
}

// --------------------------------------------------------------- libraries

bool ZELParserManager::addLibraryInfos(const QString& deviceName, std::shared_ptr<HardwareConfiguration> description)
{
    if (!description)
        return false;
    auto device = getDevice(deviceName);
    if (!device)
        return false;
    installRequiredLibraries(*device, *description);
    return true;
}

void ZELParserManager::addLibraryInfos()
{
    if (!m_project)
        return;
    for (const auto& device : m_project->configurations.configurations) {
        if (device && device->hardwareConfiguration)
            installRequiredLibraries(*device, *device->hardwareConfiguration);
    }
}

} // namespace ZELStudio
