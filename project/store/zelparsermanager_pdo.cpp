// The PDO records of an EtherCAT slave's description (PDO, entry and
// object-information sections read into flat maps) and the buses of a
// device's modules grouped by slot.

#include "store/devicetreewalk.h"
#include "store/zelparsermanager.h"

namespace ZELStudio {

namespace {

QString withoutQuotes(QString text)
{
    return text.remove(QLatin1Char('\''));
}

bool isTypeOf(const Parameter& parameter, const char* typeName)
{
    return parameter.type == QLatin1String("local:") + QLatin1String(typeName)
        || parameter.type == QLatin1String("localTypes:") + QLatin1String(typeName);
}

} // namespace

std::shared_ptr<ParameterSection> ZELParserManager::getPdoNode(std::shared_ptr<Connector> connector,
                                                               const QString& name) const
{
    if (!connector)
        return nullptr;
    for (const auto& section : connector->hostParameterSet.sections) {
        if (section && section->name == name)
            return section;
    }
    return nullptr;
}

QMap<QString, QString> ZELParserManager::loadRxTxPdo(std::shared_ptr<ParameterSection> section) const
{
    QMap<QString, QString> record;
    // A section without parameters describes no PDO: an empty record, as
    // the entry and object-information records give.
    if (!section || section->parameters.empty() || !section->parameters.front())
        return record;
    const Parameter& parameter = *section->parameters.front();
    for (const Element& element : parameter.defaultValue.elements) {
        if (element.name == QLatin1String("Index"))
            record.insert(QStringLiteral("Index"), element.value.toUpper());
        else if (element.name == QLatin1String("Name") || element.name == QLatin1String("Sm")
                 || element.name == QLatin1String("Fixed") || element.name == QLatin1String("Mandatory"))
            record.insert(element.name, withoutQuotes(element.value));
    }
    record.insert(QStringLiteral("paramId"), parameter.parameterId);
    if (section->name.startsWith(QLatin1String("RxPDO")))
        record.insert(QStringLiteral("RxTxType"), QStringLiteral("RxPDO"));
    else if (section->name.startsWith(QLatin1String("TxPDO")))
        record.insert(QStringLiteral("RxTxType"), QStringLiteral("TxPDO"));
    return record;
}

QMap<QString, QString> ZELParserManager::loadEntry(std::shared_ptr<ParameterSection> section) const
{
    QMap<QString, QString> record;
    if (!section)
        return record;
    for (const auto& parameter : section->parameters) {
        if (!parameter || !isTypeOf(*parameter, "Entry"))
            continue;
        record.insert(QStringLiteral("ParamId"), parameter->parameterId);
        for (const Element& element : parameter->defaultValue.elements) {
            if (element.name == QLatin1String("Index") || element.name == QLatin1String("SubIndex"))
                record.insert(element.name, element.value.toUpper());
            else if (element.name == QLatin1String("Size") || element.name == QLatin1String("Offset"))
                record.insert(element.name, element.value);
        }
    }
    return record;
}

QMap<QString, QString> ZELParserManager::loadPdoInformation(std::shared_ptr<ParameterSection> section) const
{
    QMap<QString, QString> record;
    if (!section)
        return record;
    for (const auto& parameter : section->parameters) {
        if (!parameter || !isTypeOf(*parameter, "PDO_Information"))
            continue;
        record.insert(QStringLiteral("ParamId"), parameter->parameterId);
        for (const Element& element : parameter->defaultValue.elements) {
            if (element.name == QLatin1String("Name") || element.name == QLatin1String("DataType")
                || element.name == QLatin1String("Default") || element.name == QLatin1String("Comment"))
                record.insert(element.name, withoutQuotes(element.value));
        }
    }
    return record;
}

QMap<int, std::vector<std::shared_ptr<NetWorkConfiguration>>>
ZELParserManager::getTabNetWorkConfiguration(const QString& deviceName) const
{
    QMap<int, std::vector<std::shared_ptr<NetWorkConfiguration>>> bySlot;
    const auto device = getDevice(deviceName);
    if (!device)
        return bySlot;
    for (const auto& child : device->childConfigurations) {
        if (!child || child->netWorkConfigurations.empty())
            continue;
        const int slot = DeviceTreeWalk::decimalOrZero(getIdentifierValue(
            child->hardwareConfiguration, QStringLiteral("BasicConfig"), QStringLiteral("BasicConfigParameter"),
            QStringLiteral("SlotNum")));
        auto& buses = bySlot[slot];
        buses.insert(buses.end(), child->netWorkConfigurations.begin(), child->netWorkConfigurations.end());
    }
    return bySlot;
}

} // namespace ZELStudio
