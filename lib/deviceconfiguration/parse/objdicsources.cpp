#include "objdicsources.h"

#include "devicefactory.h"
#include "devicelistmanager.h"
#include "edsparser.h"
#include "ethercatxmlparser.h"
#include "log.h"
#include "qsingleton.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

namespace ZELStudio {

namespace {

struct CachedEsi
{
    qint64 size = -1;
    QDateTime modified;
    std::shared_ptr<ESIParser::EtherCATInfo> info;
};

QHash<QString, CachedEsi>& esiCache()
{
    static QHash<QString, CachedEsi> cache;
    return cache;
}

struct CachedEds
{
    qint64 size = -1;
    QDateTime modified;
    std::shared_ptr<DeviceDescription> eds;
};

QHash<QString, CachedEds>& edsCache()
{
    static QHash<QString, CachedEds> cache;
    return cache;
}

std::shared_ptr<DeviceDescription> readEdsFile(const QString& path)
{
    const QFileInfo file(path);
    CachedEds& entry = edsCache()[path];
    if (entry.eds && entry.size == file.size() && entry.modified == file.lastModified())
        return entry.eds;
    std::shared_ptr<DeviceDescription> eds(EdsParser().parse(path));
    if (!eds) {
        ZELLogger::writeLogInfo(2, QStringLiteral("EDS文件解析失败: %1").arg(path), false);
        edsCache().remove(path);
        return nullptr;
    }
    entry.size = file.size();
    entry.modified = file.lastModified();
    entry.eds = eds;
    return eds;
}

QString firstFileOf(const HardwareConfiguration& description)
{
    const auto& files = description.device.info.additionalFiles.files;
    return files.empty() ? QString() : files.front();
}

std::shared_ptr<ESIParser::EtherCATInfo> readEsiFile(const QString& path)
{
    const QFileInfo file(path);
    CachedEsi& entry = esiCache()[path];
    if (entry.info && entry.size == file.size() && entry.modified == file.lastModified())
        return entry.info;
    ESIParser::EtherCatXmlParser reader;
    auto info = std::make_shared<ESIParser::EtherCATInfo>();
    if (!reader.open(path) || !reader.parse(info)) {
        ZELLogger::writeLogInfo(2, QStringLiteral("ESI文件解析失败: %1").arg(path), false);
        esiCache().remove(path);
        return nullptr;
    }
    info->fileName = file.fileName();
    entry.size = file.size();
    entry.modified = file.lastModified();
    entry.info = info;
    return info;
}

QString identifierOf(const std::shared_ptr<HardwareConfiguration>& description, const QString& parameter,
                     const QString& identifier)
{
    return ObjDicSources::identifierValue(description, parameter, identifier);
}

std::shared_ptr<Parameter> findParameter(const std::vector<std::shared_ptr<ParameterSection>>& sections,
                                         const QString& name)
{
    for (const auto& section : sections) {
        if (!section)
            continue;
        for (const auto& parameter : section->parameters) {
            if (parameter && parameter->name.compare(name, Qt::CaseInsensitive) == 0)
                return parameter;
        }
        if (auto found = findParameter(section->sections, name))
            return found;
    }
    return nullptr;
}

// Identity numbers are written "#x..." in the ESI file and "0x..." or
// decimal in descriptions; they are compared as numbers.
bool sameNumber(const QString& a, const QString& b)
{
    return DeviceListManager::stringToDecimal(a.trimmed()) == DeviceListManager::stringToDecimal(b.trimmed());
}

} // namespace

std::shared_ptr<ESIParser::EtherCATInfo> ObjDicSources::esiInfoOf(std::shared_ptr<HardwareConfiguration> description)
{
    if (!description)
        return nullptr;
    if (auto info = QSingleton<DeviceListManager>::getInstance()->getEtherCatSlaveESI(description))
        return info;
    const QString name = firstFileOf(*description);
    if (QFileInfo(name).suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) != 0)
        return nullptr;
    const QString path = DeviceListManager::busDescriptionFilePath(QStringLiteral("ESI"), name);
    return path.isEmpty() ? nullptr : readEsiFile(path);
}

bool ObjDicSources::esiDeviceOf(std::shared_ptr<HardwareConfiguration> description, ESIParser::Device& device)
{
    if (!description)
        return false;
    const auto info = esiInfoOf(description);
    if (!info)
        return false;
    const int type = DeviceListManager::typeCodeOf(*description);
    if (type == DeviceTypeCode::EtherCATSlave) {
        const QString parameter = QStringLiteral("SlaveStationConfigParameter");
        const QString vendor = identifierOf(description, parameter, QStringLiteral("VendorCode"));
        const QString product = identifierOf(description, parameter, QStringLiteral("ProductCode"));
        const QString revision = identifierOf(description, parameter, QStringLiteral("RevisionNumber"));
        if (!sameNumber(info->vendor.id, vendor))
            return false;
        for (const ESIParser::Device& candidate : info->descriptions.devices) {
            if (sameNumber(candidate.productCode, product) && sameNumber(candidate.revisionNo, revision)) {
                device = candidate;
                return true;
            }
        }
        return false;
    }
    if (type == DeviceTypeCode::CouplerModule) {
        const QString ident = identifierOf(description, QStringLiteral("ModuleConfigParameter"),
                                           QStringLiteral("ModuleIdent"));
        if (ident.trimmed().isEmpty())
            return false;
        for (const ESIParser::Device& module : info->descriptions.modules) {
            if (sameNumber(module.moduleIdent, ident)) {
                device = module;
                return true;
            }
        }
        return false;
    }
    // A drive described by an ESI file of its own.
    if (type == 51103 && !info->descriptions.devices.isEmpty()) {
        device = info->descriptions.devices.first();
        return true;
    }
    return false;
}

std::shared_ptr<DeviceDescription> ObjDicSources::edsOf(std::shared_ptr<HardwareConfiguration> description)
{
    if (!description)
        return nullptr;
    if (auto eds = QSingleton<DeviceListManager>::getInstance()->getCANopenSlaveEDS(description))
        return eds;
    const QString name = firstFileOf(*description);
    if (QFileInfo(name).suffix().compare(QLatin1String("eds"), Qt::CaseInsensitive) != 0)
        return nullptr;
    const QString path = DeviceListManager::busDescriptionFilePath(QStringLiteral("EDS"), name);
    return path.isEmpty() ? nullptr : readEdsFile(path);
}

QString ObjDicSources::identifierValue(std::shared_ptr<HardwareConfiguration> description,
                                       const QString& parameterName, const QString& identifier)
{
    if (!description)
        return QString();
    for (const auto& connector : description->device.connectors) {
        if (!connector)
            continue;
        std::shared_ptr<Parameter> parameter;
        for (const auto& candidate : connector->hostParameterSet.parameters) {
            if (candidate && candidate->name.compare(parameterName, Qt::CaseInsensitive) == 0) {
                parameter = candidate;
                break;
            }
        }
        if (!parameter)
            parameter = findParameter(connector->hostParameterSet.sections, parameterName);
        if (!parameter)
            continue;
        for (const ParameterValueElement& element : parameter->valueElements) {
            if (element.identifier.compare(identifier, Qt::CaseInsensitive) == 0)
                return element.value;
        }
        return QString();
    }
    return QString();
}

void ObjDicSources::clearCache()
{
    esiCache().clear();
    edsCache().clear();
}

} // namespace ZELStudio
