// Queries of the catalogue: what fits below a device, look-ups by type,
// id, version, name, drive model and EtherCAT identity, and the refresh of
// a project device from its installed description.

#include "devicelistmanager.h"

#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QRegularExpression>

namespace ZELStudio {

namespace {

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

// A pattern given by a description; an invalid one matches nothing.
bool patternMatches(const QString& pattern, const QString& text)
{
    if (pattern.isEmpty())
        return false;
    const QRegularExpression expression(pattern);
    return expression.isValid() && expression.match(text).hasMatch();
}

qint64 identityNumber(const QString& text)
{
    if (text.isEmpty())
        return -1;
    bool ok = false;
    qint64 value = 0;
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = text.mid(2).toLongLong(&ok, 16);
    else
        value = text.toLongLong(&ok, 10);
    return ok ? value : 0;
}

} // namespace

bool DeviceListManager::isParentChildConnection(const QMap<QString, QString>& parentInterfaces,
                                                const QMap<QString, QString>& childInterfaces)
{
    for (auto it = parentInterfaces.constBegin(); it != parentInterfaces.constEnd(); ++it) {
        if (childInterfaces.contains(it.key()))
            return true;
    }
    return false;
}

DeviceListManager::DeviceMap DeviceListManager::getChildDevices(int type, const QString& name) const
{
    DeviceMap children;
    const std::shared_ptr<HardwareConfiguration> parent = getLastVersionDevice(type, name);
    if (!parent)
        return children;
    const QMap<QString, QString> parentInterfaces =
        store()->getConnectorInterfaceByRole(parent, QStringLiteral("parent"));
    if (parentInterfaces.isEmpty())
        return children;

    for (auto models = m_deviceDescriptions.constBegin(); models != m_deviceDescriptions.constEnd(); ++models) {
        for (auto model = models->constBegin(); model != models->constEnd(); ++model) {
            const std::shared_ptr<HardwareConfiguration> newest = getLatestVersionHardwareConfiguration(model.value());
            if (!newest)
                continue;
            if (isParentChildConnection(parentInterfaces,
                                        store()->getConnectorInterfaceByRole(newest, QStringLiteral("child"))))
                children[models.key()][model.key()] = model.value();
        }
    }
    return children;
}

DeviceListManager::NameMap DeviceListManager::typedList(std::shared_ptr<HardwareConfiguration> parent, int firstCode,
                                                        int lastCode) const
{
    if (!parent)
        return getLastDevices(m_deviceDescriptions, firstCode, lastCode);
    return getLastDevices(getChildDevices(typeCodeOf(*parent), parent->device.info.name), firstCode, lastCode);
}

#define VELMORA_TYPED_LIST(function, first, last)                                                            \
    DeviceListManager::NameMap DeviceListManager::function(std::shared_ptr<HardwareConfiguration> parent) const \
    {                                                                                                       \
        return typedList(parent, first, last);                                                              \
    }

VELMORA_TYPED_LIST(getLastAIAOTypeDevices, 50600, 50603)
VELMORA_TYPED_LIST(getLastDIDOTypeDevices, 50700, 50703)
VELMORA_TYPED_LIST(getLastCommunicationBoardTypeDevices, 50500, 50503)
VELMORA_TYPED_LIST(getLastAnalogBoardTypeDevices, 50900, 50902)
VELMORA_TYPED_LIST(getRS232MasterTypeDevices, 50101, 50101)
VELMORA_TYPED_LIST(getRS232SlaveTypeDevices, 50102, 50102)
VELMORA_TYPED_LIST(getRS232FreeTypeDevices, 50103, 50103)
VELMORA_TYPED_LIST(getRS232LocalSlaveTypeDevices, 50104, 50104)
VELMORA_TYPED_LIST(getRS485MasterTypeDevices, 50105, 50105)
VELMORA_TYPED_LIST(getRS485SlaveTypeDevices, 50106, 50106)
VELMORA_TYPED_LIST(getRS485FreeTypeDevices, 50107, 50107)
VELMORA_TYPED_LIST(getRS485LocalSlaveTypeDevices, 50108, 50108)
VELMORA_TYPED_LIST(getModbusTcpMasterTypeDevices, 50201, 50201)
VELMORA_TYPED_LIST(getModbusTcpSlaveTypeDevices, 50202, 50202)
VELMORA_TYPED_LIST(getModbusTcpLocalTcpSlaveTypeDevices, 50203, 50203)
VELMORA_TYPED_LIST(getEtherCATMasterTypeDevices, 50301, 50301)
VELMORA_TYPED_LIST(getEtherCATSlaveTypeDevices, 50302, 50302)
VELMORA_TYPED_LIST(getCANopenMasterTypeDevices, 50401, 50401)
VELMORA_TYPED_LIST(getCANopenSlaveTypeDevices, 50402, 50402)
VELMORA_TYPED_LIST(getCANopenLocalSlaveTypeDevices, 50403, 50403)
VELMORA_TYPED_LIST(getLastAxisTypeDevices, 51400, 51403)
VELMORA_TYPED_LIST(getOPCUAServerTypeDevices, 51701, 51701)
VELMORA_TYPED_LIST(getModuleTypeDevices, 51802, 51802)

#undef VELMORA_TYPED_LIST

std::shared_ptr<HardwareConfiguration> DeviceListManager::getAppointTypeDevice(const QString& type, const QString& id,
                                                                               const QString& version) const
{
    if (type.isEmpty())
        return nullptr;
    const auto models = m_deviceDescriptions.constFind(type.toInt(nullptr, 10));
    if (models == m_deviceDescriptions.constEnd())
        return nullptr;
    for (auto model = models->constBegin(); model != models->constEnd(); ++model) {
        if (model->isEmpty())
            continue;
        std::shared_ptr<HardwareConfiguration> candidate =
            version.isEmpty() ? getLatestVersionHardwareConfiguration(model.value()) : model->value(version);
        if (candidate && candidate->device.identification.id.compare(id, Qt::CaseInsensitive) == 0)
            return std::make_shared<HardwareConfiguration>(*candidate);
    }
    return nullptr;
}

std::shared_ptr<HardwareConfiguration> DeviceListManager::getAppointNameDevice(const QString& name,
                                                                               const QString& version) const
{
    if (name.isEmpty())
        return nullptr;
    for (auto models = m_deviceDescriptions.constBegin(); models != m_deviceDescriptions.constEnd(); ++models) {
        for (auto model = models->constBegin(); model != models->constEnd(); ++model) {
            if (model.key().compare(name, Qt::CaseInsensitive) != 0 || model->isEmpty())
                continue;
            if (version.isEmpty()) {
                const auto newest = getLatestVersionHardwareConfiguration(model.value());
                return newest ? std::make_shared<HardwareConfiguration>(*newest) : nullptr;
            }
            if (const auto exact = model->value(version))
                return std::make_shared<HardwareConfiguration>(*exact);
        }
    }
    return nullptr;
}

QString DeviceListManager::getDeviceNameByAppointModel(const QString& model, const QString& /*serial*/,
                                                       const QString& version) const
{
    if (model.isEmpty())
        return QString();

    for (auto models = m_deviceDescriptions.constBegin(); models != m_deviceDescriptions.constEnd(); ++models) {
        for (auto entry = models->constBegin(); entry != models->constEnd(); ++entry) {
            const std::shared_ptr<HardwareConfiguration> description =
                version.isEmpty() ? getLatestVersionHardwareConfiguration(entry.value()) : entry->value(version);
            if (!description)
                continue;
            const QVector<EnumValueDesc> options =
                store()->getEnumBaseProp(description, QStringLiteral("SupportedModelsOption"));
            for (const EnumValueDesc& option : options) {
                if (model.compare(option.value, Qt::CaseInsensitive) == 0
                    || model.compare(option.visibleName, Qt::CaseInsensitive) == 0
                    || patternMatches(option.value, model) || patternMatches(option.visibleName, model))
                    return entry.key();
            }
        }
    }

    if (model.compare(QLatin1String("BOOT"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("RX7T-MQ");
    if (patternMatches(QStringLiteral("^RX7T-.*MQ$"), model))
        return QStringLiteral("RX7T-MQ");
    if (patternMatches(QStringLiteral("^RY5Q-.*MQ$"), model))
        return QStringLiteral("RY5Q-MQ");
    if (patternMatches(QStringLiteral("^RX7T-.*LC$"), model))
        return QStringLiteral("RX7T-LC");
    return QString();
}

std::shared_ptr<HardwareConfiguration> DeviceListManager::getECSlaveHardwareByDeviceInfo(qint64 vendor, qint64 product,
                                                                                         qint64 revision) const
{
    const auto models = m_deviceDescriptions.constFind(50302);
    if (models == m_deviceDescriptions.constEnd())
        return nullptr;
    const QString parameter = QStringLiteral("SlaveStationConfigParameter");
    for (auto model = models->constBegin(); model != models->constEnd(); ++model) {
        const std::shared_ptr<HardwareConfiguration> newest = getLatestVersionHardwareConfiguration(model.value());
        if (!newest)
            continue;
        auto number = [&](const char* identifier) {
            return identityNumber(
                store()->getIdentifierValue(newest, QString(), parameter, QString::fromLatin1(identifier)));
        };
        if (number("VendorCode") == vendor && number("ProductCode") == product
            && number("RevisionNumber") == revision)
            return newest;
    }
    return nullptr;
}

void DeviceListManager::syncParameterElement(const std::vector<ParameterValueElement>& from,
                                             std::vector<ParameterValueElement>& to)
{
    for (ParameterValueElement& target : to) {
        for (const ParameterValueElement& source : from) {
            if (source.identifier.compare(target.identifier, Qt::CaseInsensitive) == 0) {
                target.value = source.value;
                break;
            }
        }
    }
}

void DeviceListManager::syncParameter(std::shared_ptr<Parameter> from, std::shared_ptr<Parameter> to)
{
    if (from && to)
        syncParameterElement(from->valueElements, to->valueElements);
}

void DeviceListManager::syncHardwareConfigurationInfo(std::shared_ptr<HardwareConfiguration> from,
                                                      std::shared_ptr<HardwareConfiguration> to)
{
    if (!from || !to)
        return;
    const auto fromParameters = store()->getParameters(from);
    const auto toParameters = store()->getParameters(to);
    for (const auto& source : fromParameters) {
        if (!source)
            continue;
        for (const auto& target : toParameters) {
            if (!target || target->name.compare(source->name, Qt::CaseInsensitive) != 0)
                continue;
            target->mapping = source->mapping;
            target->description = source->description;
            target->defaultValue = source->defaultValue;
            syncParameterElement(source->valueElements, target->valueElements);
        }
    }
}

void DeviceListManager::updateHardwareConfiguration(std::shared_ptr<HardwareConfiguration> device) const
{
    if (!device)
        return;
    const std::shared_ptr<HardwareConfiguration> installed =
        getAppointTypeDevice(device->device.identification.type, device->device.identification.id,
                             device->device.identification.version);
    if (!installed)
        return;

    device->typeNode = installed->typeNode;
    device->deviceCategory = installed->deviceCategory;
    device->languageStrings = installed->languageStrings;
    device->devicePath = installed->devicePath;

    auto refreshed = std::make_shared<HardwareConfiguration>();
    refreshed->device = Device(installed->device);
    syncHardwareConfigurationInfo(device, refreshed);
    device->device = Device(refreshed->device);
}

qint64 DeviceListManager::stringToDecimal(const QString& text)
{
    if (text.isEmpty())
        return 0;
    bool ok = false;
    qint64 value = 0;
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)) {
        QString hex = text;
        hex.replace(QLatin1String("#x"), QLatin1String("0x"), Qt::CaseInsensitive);
        value = hex.toLongLong(&ok, 16);
    } else {
        value = text.toLongLong(&ok, 10);
    }
    return ok ? value : 0;
}

} // namespace ZELStudio
