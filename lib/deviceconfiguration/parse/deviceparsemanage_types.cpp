// The type half of the facade: device-local types, enumerations, ranges,
// custom data, language texts and the device's ESI file.

#include "deviceparsemanage.h"

#include "ethercatxmlparser.h"
#include "log.h"
#include "parsetext.h"

#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>

namespace ZELStudio {

using ParseText::sameName;
using ParseText::typeNameOf;

namespace {

// Parameter names whose option type is fixed.
struct DefaultType
{
    const char* parameterName;
    const char* typeText;
};

const DefaultType kDefaultTypes[] = {
    {"Baudrate", "local:BaudrateOption"},
    {"Parity", "local:ParityOption"},
    {"ModbusCode", "local:AccessTypeOption"},
    {"FilteringTime", "local:FilteringTimeOption"},
    {"PulseInputMode", "local:PulseInputModeOption"},
    {"Xn0Func", "local:InputModeOption"},
    {"Xn1Func", "local:InputModeOption"},
    {"PulseOutputMode", "local:PulseOutputModeOption"},
};

// The path of `name` inside `folder`, or an empty text when the name leads
// anywhere else (an absolute name, "..", a link out of the folder).
QString fileInsideFolder(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || name.isEmpty())
        return QString();
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalFile = QFileInfo(folder + QLatin1Char('/') + name).canonicalFilePath();
    if (canonicalFolder.isEmpty() || canonicalFile.isEmpty())
        return QString();
    if (!canonicalFile.startsWith(canonicalFolder + QLatin1Char('/')))
        return QString();
    return canonicalFile;
}

} // namespace

std::shared_ptr<BaseExtendType> DeviceParseManage::getBaseExtendType(const QString& typeName) const
{
    if (!m_hardwareConfiguration)
        return nullptr;
    return m_hardwareConfiguration->typeNode.extendTypes.value(typeName);
}

QString DeviceParseManage::getDataBaseType(const QString& typeText) const
{
    if (!m_hardwareConfiguration)
        return QString();
    if (!ParseText::hasTypeName(typeText))
        return typeText;
    const auto type = getBaseExtendType(typeNameOf(typeText));
    return type ? type->baseType : QString();
}

QString DeviceParseManage::getIdentifierByBaseExtendType(const QString& typeName, const QString& value) const
{
    const auto type = getBaseExtendType(typeName);
    if (const auto enumeration = extendTypeCast<EnumExtendType>(type)) {
        for (const auto& entry : enumeration->enumValues) {
            if (entry && sameName(entry->value, value))
                return entry->identifier;
        }
    } else if (const auto structure = extendTypeCast<StructExtendType>(type)) {
        for (const auto& member : structure->structValues) {
            if (member && sameName(member->defaultValue, value))
                return member->identifier;
        }
    }
    return QString();
}

QString DeviceParseManage::getValueByBaseExtendType(const QString& typeName, const QString& identifier) const
{
    const auto type = getBaseExtendType(typeName);
    if (const auto enumeration = extendTypeCast<EnumExtendType>(type)) {
        for (const auto& entry : enumeration->enumValues) {
            if (entry && sameName(entry->identifier, identifier))
                return entry->value;
        }
    } else if (const auto structure = extendTypeCast<StructExtendType>(type)) {
        for (const auto& member : structure->structValues) {
            if (member && sameName(member->identifier, identifier))
                return member->defaultValue;
        }
    }
    return QString();
}

QString DeviceParseManage::getDefaultType(const QString& parameterName) const
{
    for (const DefaultType& entry : kDefaultTypes) {
        if (sameName(parameterName, QLatin1String(entry.parameterName)))
            return QLatin1String(entry.typeText);
    }
    return QString();
}

// ---- enumerations ----

std::vector<std::pair<int, QString>> DeviceParseManage::getEnumOption(const QString& typeName) const
{
    std::vector<std::pair<int, QString>> options;
    for (const auto& option : getEnumOptionString(typeName)) {
        // Wider values keep their bit pattern in the 32-bit option value.
        options.emplace_back(static_cast<int>(ParseText::readNumber(option.first)), option.second);
    }
    return options;
}

std::vector<std::pair<int, QString>> DeviceParseManage::getEnumOption(std::shared_ptr<Parameter> parameter,
                                                                      const QString& identifier) const
{
    return getEnumOption(typeNameOf(getIdentifierType(parameter, identifier)));
}

std::vector<std::pair<int, QString>> DeviceParseManage::getEnumOption(const QString&, const QString& name,
                                                                      const QString& identifier) const
{
    return getEnumOption(getParameterByName(name), identifier);
}

std::vector<std::pair<QString, QString>> DeviceParseManage::getEnumOptionString(const QString& typeName) const
{
    std::vector<std::pair<QString, QString>> options;
    const auto enumeration = extendTypeCast<EnumExtendType>(getBaseExtendType(typeName));
    if (!enumeration)
        return options;
    for (const auto& entry : enumeration->enumValues) {
        if (entry)
            options.emplace_back(entry->value, getLanguageString(entry->identifier, entry->visibleName));
    }
    return options;
}

std::vector<std::pair<QString, QString>>
DeviceParseManage::getEnumOptionString(std::shared_ptr<Parameter> parameter, const QString& identifier) const
{
    return getEnumOptionString(typeNameOf(getIdentifierType(parameter, identifier)));
}

std::vector<std::pair<QString, QString>> DeviceParseManage::getEnumOptionString(const QString&, const QString& name,
                                                                                const QString& identifier) const
{
    return getEnumOptionString(getParameterByName(name), identifier);
}

// ---- ranges and custom data ----

std::pair<int, int> DeviceParseManage::getRangeValue(const QString& typeName) const
{
    const auto range = extendTypeCast<RangeExtendType>(getBaseExtendType(typeName));
    if (!range)
        return {0, 0};
    bool ok = false;
    int minimum = range->minValue.toInt(&ok, 10);
    if (!ok)
        minimum = 0;
    int maximum = range->maxValue.toInt(&ok, 10);
    if (!ok)
        maximum = 0;
    return {minimum, maximum};
}

std::pair<QString, QString> DeviceParseManage::getRangeValue1(const QString& typeName) const
{
    const auto range = extendTypeCast<RangeExtendType>(getBaseExtendType(typeName));
    if (!range)
        return {QStringLiteral("0"), QStringLiteral("0")};
    return {range->minValue, range->maxValue};
}

std::pair<QString, QString> DeviceParseManage::getRangeValue(std::shared_ptr<Parameter> parameter,
                                                             const QString& identifier) const
{
    const QString typeText = getIdentifierType(parameter, identifier);
    if (!ParseText::hasTypeName(typeText))
        return {QStringLiteral("0"), QStringLiteral("0")};
    return getRangeValue1(typeNameOf(typeText));
}

std::pair<QString, QString> DeviceParseManage::getRangeValue(const QString& name, const QString& identifier) const
{
    return getRangeValue(getParameterByName(name), identifier);
}

CustomDataDesc DeviceParseManage::getParamterItemCustomData(std::shared_ptr<Parameter> parameter,
                                                            const QString& identifier) const
{
    if (!parameter || !ParseText::hasTypeName(parameter->type))
        return CustomDataDesc();
    const auto structure = extendTypeCast<StructExtendType>(getBaseExtendType(typeNameOf(parameter->type)));
    if (!structure)
        return CustomDataDesc();
    for (const auto& member : structure->structValues) {
        if (!member || !sameName(member->identifier, identifier))
            continue;
        CustomDataDesc custom;
        custom.modbusAddress = member->modbusAddress;
        custom.decimalPoint = member->decimalPoint;
        custom.byteSize = member->stringByteSize;
        custom.download = member->dataDownload;
        return custom;
    }
    return CustomDataDesc();
}

CustomDataDesc DeviceParseManage::getParamterItemCustomData(const QString&, const QString& name,
                                                            const QString& identifier) const
{
    return getParamterItemCustomData(getParameterByName(name), identifier);
}

// ---- texts and ESI data ----

QString DeviceParseManage::getLanguageString(const QString& key, const QString& fallback) const
{
    if (!m_hardwareConfiguration || key.isEmpty())
        return fallback;
    const QStringList parts = key.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    const QString lookup = parts.size() > 1 ? parts.at(1) : key;
    const auto& languages = m_hardwareConfiguration->languageStrings.languages;
    const auto table = languages.find(m_languageKey);
    if (table == languages.end())
        return fallback;
    const auto text = table->second.find(lookup);
    return text == table->second.end() ? fallback : text->second;
}

std::shared_ptr<ESIParser::EtherCATInfo> DeviceParseManage::getEtherCATInfo() const
{
    if (!m_hardwareConfiguration || m_hardwareConfiguration->device.info.additionalFiles.files.empty())
        return nullptr;
    const QString folder = m_hardwareConfiguration->devicePath;
    const QString name = m_hardwareConfiguration->device.info.additionalFiles.files.front();
    // The name comes from the description: it may only name a file of the
    // description's own folder.
    const QString path = fileInsideFolder(folder, name);
    if (path.isEmpty()) {
        if (QFileInfo::exists(folder + QLatin1Char('/') + name))
            ZELLogger::writeLogInfo(
                1,
                QCoreApplication::translate("ZELStudio::DeviceParseManage",
                                            "ESI file is not inside the device description folder: %1")
                    .arg(name),
                false);
        return nullptr;
    }
    ESIParser::EtherCatXmlParser reader;
    if (!reader.open(path))
        return nullptr;
    auto info = std::make_shared<ESIParser::EtherCATInfo>();
    if (!reader.parse(info)) {
        ZELLogger::writeLogInfo(
            2,
            QCoreApplication::translate("ZELStudio::DeviceParseManage", "ESI file could not be parsed: %1").arg(path),
            false);
        return nullptr;
    }
    return info;
}

} // namespace ZELStudio
