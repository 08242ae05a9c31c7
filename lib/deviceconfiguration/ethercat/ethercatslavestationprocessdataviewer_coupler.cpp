// The slot modules of a coupler: their PDOs become PDOs of the coupler,
// moved to slot-dependent object indexes and named with the module type and
// slot number. Each refresh takes the module parameters out and adds them
// back: reused while every PDO of the slot's module is found again, else
// fresh copies from the module's description.

#include "ethercatslavestationprocessdataviewer.h"

#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QMap>

namespace ZELStudio {

namespace {

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

QString moduleValue(const std::shared_ptr<HardwareConfiguration>& module, const QString& identifier)
{
    return store()->getIdentifierValue(module, QString(), QStringLiteral("ModuleConfigParameter"), identifier);
}

QString decorated(const QString& channel, const QString& moduleType, int slot)
{
    return QStringLiteral("%1  [%2#%3]").arg(channel, moduleType).arg(slot);
}

QString elementValue(const std::shared_ptr<Parameter>& parameter, const QString& identifier)
{
    for (const auto& element : parameter->valueElements) {
        if (element.identifier.compare(identifier, Qt::CaseInsensitive) == 0)
            return element.value;
    }
    return QString();
}

int elementInt(const std::shared_ptr<Parameter>& parameter, const QString& identifier)
{
    return elementValue(parameter, identifier).trimmed().toInt();
}

void setElement(const std::shared_ptr<Parameter>& parameter, const QString& identifier, const QString& value)
{
    for (auto& element : parameter->valueElements) {
        if (element.identifier.compare(identifier, Qt::CaseInsensitive) == 0) {
            element.value = value;
            return;
        }
    }
}

void shiftElement(const std::shared_ptr<Parameter>& parameter, const QString& identifier, int offset)
{
    setElement(parameter, identifier, QString::number(elementInt(parameter, identifier) + offset));
}

int increment(const QString& text, int fallback)
{
    return text.trimmed().isEmpty() ? fallback : text.trimmed().toInt();
}

} // namespace

int EtherCatSlaveStationProcessDataViewer::isCouplerModulePDO(const QString& channelName) const
{
    if (!isCouplerType())
        return -1;
    if (!channelName.contains(QLatin1String("  [")) || !channelName.contains(QLatin1Char('#')))
        return -1;
    QString slot = channelName.split(QStringLiteral("  [")).last().split(QLatin1Char('#')).last();
    slot.remove(QLatin1Char(']'));
    bool ok = false;
    const int number = slot.toInt(&ok, 10);
    return ok && number > 0 ? number : -1;
}

void EtherCatSlaveStationProcessDataViewer::initCouplerModulePDO()
{
    if (!isCouplerType())
        return;
    for (int direction = 0; direction < 2; ++direction) {
        for (const auto& parameter : couplerModuleInfoCompareDifferent(direction)) {
            parameter->parameterId = calcParameterID();
            addParameter(parameter);
        }
    }
}

ParameterList EtherCatSlaveStationProcessDataViewer::couplerModuleInfoCompareDifferent(int direction)
{
    const auto coupler = getHardwareConfiguration();
    if (!coupler)
        return {};
    ParameterList pdos;
    ParameterList mappings;
    ParameterList ios;
    takeCouplerModuleInfo(direction, pdos, mappings, ios);
    const int pdoIncrement =
        increment(getValueByBaseExtendType(QStringLiteral("BasicConfigStruct"), QStringLiteral("SlotPdoIncrement")), 1);
    const int indexIncrement =
        increment(getValueByBaseExtendType(QStringLiteral("BasicConfigStruct"), QStringLiteral("SlotIndexIncrement")), 16);
    QMap<int, std::shared_ptr<HardwareConfiguration>> bySlot;
    for (const auto& module : coupler->childConfigurations) {
        const QString slot = moduleValue(module, QStringLiteral("SlotNum"));
        if (!slot.isEmpty())
            bySlot.insert(slot.trimmed().toInt(), module);
    }
    ParameterList result;
    for (auto it = bySlot.cbegin(); it != bySlot.cend(); ++it) {
        const int slot = it.key();
        const int pdoOffset = pdoIncrement * (slot - 1);
        const ParameterList same = getCompareSamePDO(direction, pdoOffset, slot, it.value(), pdos);
        const ParameterList add = same.empty()
                                      ? getCouplerModulePDOInfo(it.value(), direction, pdoOffset,
                                                                indexIncrement * (slot - 1), slot)
                                      : getCouplerModulePDOInfo(same, mappings, ios);
        result.insert(result.end(), add.begin(), add.end());
    }
    return result;
}

void EtherCatSlaveStationProcessDataViewer::takeCouplerModuleInfo(int direction, ParameterList& pdos,
                                                                  ParameterList& mappings, ParameterList& ios)
{
    pdos.clear();
    mappings.clear();
    ios.clear();
    if (!isCouplerType())
        return;
    const ParameterList allMappings = getParametersByType(getPDOMappingStructTypeNameByType(direction));
    for (const auto& pdo : getParametersByType(getPDOStructTypeNameByType(direction))) {
        if (isCouplerModulePDO(elementValue(pdo, QStringLiteral("ChannelName"))) <= 0)
            continue;
        deleteParameter(pdo);
        pdos.push_back(pdo);
        const int pdoIndex = elementInt(pdo, QStringLiteral("MainIndex"));
        for (const auto& mapping : allMappings) {
            if (elementInt(mapping, QStringLiteral("PDOMainIndex")) != pdoIndex)
                continue;
            deleteParameter(mapping);
            mappings.push_back(mapping);
            if (const auto io = getIoParameter(elementValue(mapping, QStringLiteral("ChannelName")))) {
                deleteParameter(io);
                ios.push_back(io);
            }
        }
    }
}

ParameterList EtherCatSlaveStationProcessDataViewer::getCompareSamePDO(int direction, int pdoOffset, int slot,
                                                                       std::shared_ptr<HardwareConfiguration> module,
                                                                       const ParameterList& takenPdos) const
{
    if (!module)
        return {};
    const QString moduleType = moduleValue(module, QStringLiteral("ModuleType"));
    ParameterList result;
    for (const auto& modulePdo : store()->getParametersByType(module, getPDOStructTypeNameByType(direction))) {
        const int index = pdoOffset + elementInt(modulePdo, QStringLiteral("MainIndex"));
        const QString name = decorated(elementValue(modulePdo, QStringLiteral("ChannelName")), moduleType, slot);
        std::shared_ptr<Parameter> found;
        for (const auto& taken : takenPdos) {
            if (elementValue(taken, QStringLiteral("ChannelName")).compare(name, Qt::CaseInsensitive) == 0
                && elementInt(taken, QStringLiteral("MainIndex")) == index) {
                found = taken;
                break;
            }
        }
        if (!found)
            return {};
        result.push_back(found);
    }
    return result;
}

ParameterList EtherCatSlaveStationProcessDataViewer::getCouplerModulePDOInfo(std::shared_ptr<HardwareConfiguration> module,
                                                                             int direction, int pdoOffset,
                                                                             int indexOffset, int slot) const
{
    if (!module)
        return {};
    const QString moduleType = moduleValue(module, QStringLiteral("ModuleType"));
    const ParameterList moduleMappings = store()->getParametersByType(module, getPDOMappingStructTypeNameByType(direction));
    ParameterList moduleIos;
    for (const auto& io : store()->getParametersByChannel(module)) {
        if (io->attributes.channel == QLatin1String("input") || io->attributes.channel == QLatin1String("output"))
            moduleIos.push_back(io);
    }
    const QString suffix = QLatin1Char('#') + QString::number(slot);
    ParameterList result;
    for (const auto& modulePdo : store()->getParametersByType(module, getPDOStructTypeNameByType(direction))) {
        auto pdo = std::make_shared<Parameter>(*modulePdo);
        shiftElement(pdo, QStringLiteral("MainIndex"), pdoOffset);
        setElement(pdo, QStringLiteral("ChannelName"),
                   decorated(elementValue(modulePdo, QStringLiteral("ChannelName")), moduleType, slot));
        pdo->name += suffix;
        result.push_back(pdo);
        const int pdoIndex = elementInt(modulePdo, QStringLiteral("MainIndex"));
        for (const auto& moduleMapping : moduleMappings) {
            if (elementInt(moduleMapping, QStringLiteral("PDOMainIndex")) != pdoIndex)
                continue;
            const QString channel = elementValue(moduleMapping, QStringLiteral("ChannelName"));
            const QString channelHere = decorated(channel, moduleType, slot);
            auto mapping = std::make_shared<Parameter>(*moduleMapping);
            shiftElement(mapping, QStringLiteral("MainIndex"), indexOffset);
            setElement(mapping, QStringLiteral("ChannelName"), channelHere);
            shiftElement(mapping, QStringLiteral("PDOMainIndex"), pdoOffset);
            mapping->name += suffix;
            result.push_back(mapping);
            for (const auto& moduleIo : moduleIos) {
                if (moduleIo->name.compare(channel, Qt::CaseInsensitive) != 0)
                    continue;
                auto io = std::make_shared<Parameter>(*moduleIo);
                io->name = channelHere;
                if (!io->ioValueElements.empty()) {
                    io->ioValueElements.front().identifier = channelHere;
                    io->ioValueElements.front().visibleName = channelHere;
                }
                result.push_back(io);
                break;
            }
        }
    }
    return result;
}

ParameterList EtherCatSlaveStationProcessDataViewer::getCouplerModulePDOInfo(const ParameterList& pdos,
                                                                             const ParameterList& mappings,
                                                                             const ParameterList& ios) const
{
    ParameterList result;
    for (const auto& pdo : pdos) {
        result.push_back(pdo);
        const int pdoIndex = elementInt(pdo, QStringLiteral("MainIndex"));
        for (const auto& mapping : mappings) {
            if (elementInt(mapping, QStringLiteral("PDOMainIndex")) != pdoIndex)
                continue;
            result.push_back(mapping);
            const QString channel = elementValue(mapping, QStringLiteral("ChannelName"));
            for (const auto& io : ios) {
                if (io->name.compare(channel, Qt::CaseInsensitive) == 0) {
                    result.push_back(io);
                    break;
                }
            }
        }
    }
    return result;
}

} // namespace ZELStudio
