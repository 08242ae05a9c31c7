// Axes, cam tables and symbol configurations of a motion controller, the
// links of bus axes to drive connectors, and the axis and cam objects the
// global variable declarations are generated for.

#include "store/devicetreewalk.h"
#include "store/zelparsermanager.h"

#include "calcsamplespoint.h"
#include "devicefactory.h"

namespace ZELStudio {

using DeviceTreeWalk::decimalOrZero;

namespace {

const QString kAxisConfigParameter = QStringLiteral("AxisConfigParameter");
const QString kAxisLinkDevice = QStringLiteral("AxisLinkDevice");
const QString kAxisNumber = QStringLiteral("AxisNumber");

template <class T>
std::shared_ptr<T> firstNamed(const std::vector<std::shared_ptr<T>>& list, const QString& name)
{
    for (const auto& entry : list) {
        if (entry && entry->name.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return nullptr;
}

template <class T>
bool renameFirst(const std::vector<std::shared_ptr<T>>& list, const QString& oldName, const QString& newName)
{
    const auto entry = firstNamed(list, oldName);
    if (!entry)
        return false;
    entry->name = newName;
    return true;
}

template <class T>
bool removeFirst(std::vector<std::shared_ptr<T>>& list, const QString& name)
{
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it && (*it)->name.compare(name, Qt::CaseInsensitive) == 0) {
            list.erase(it);
            return true;
        }
    }
    return false;
}

bool isMotionController(const Configuration& device)
{
    return device.hardwareConfiguration
        && DeviceFactory::isMotionControlType(decimalOrZero(device.hardwareConfiguration->device.identification.type));
}

// Object name -> object type for every entry of the list.
template <class T>
QMap<QString, QString> objectsOf(const std::vector<std::shared_ptr<T>>& list, const QString& type)
{
    QMap<QString, QString> objects;
    for (const auto& entry : list) {
        if (entry)
            objects.insert(entry->name, type);
    }
    return objects;
}

} // namespace

// ------------------------------------------------------------------- lists

bool ZELParserManager::addAxis(const QString& deviceName, std::shared_ptr<HardwareConfiguration> axis)
{
    const auto device = getDevice(deviceName);
    if (!device)
        return false;
    device->axes.push_back(std::move(axis));
    return true;
}

std::shared_ptr<HardwareConfiguration> ZELParserManager::getAxis(const QString& deviceName,
                                                                 const QString& axisName) const
{
    const auto device = getDevice(deviceName);
    return device ? firstNamed(device->axes, axisName) : nullptr;
}

std::shared_ptr<HardwareConfiguration> ZELParserManager::getAxis(const QString& deviceName, int axisNumber) const
{
    const auto device = getDevice(deviceName);
    if (!device)
        return nullptr;
    for (const auto& axis : device->axes) {
        const auto configs = getParametersByType(axis, QStringLiteral("AxisConfigStruct"));
        if (!configs.empty() && decimalOrZero(getParameterValue(configs.front(), kAxisNumber)) == axisNumber)
            return axis;
    }
    return nullptr;
}

bool ZELParserManager::renameAxis(const QString& deviceName, const QString& oldName, const QString& newName)
{
    const auto device = getDevice(deviceName);
    return device && renameFirst(device->axes, oldName, newName);
}

bool ZELParserManager::deleteAxis(const QString& deviceName, const QString& axisName)
{
    const auto device = getDevice(deviceName);
    return device && removeFirst(device->axes, axisName);
}

bool ZELParserManager::addCamData(const QString& deviceName, std::shared_ptr<CamDataStructure> cam)
{
    const auto device = getDevice(deviceName);
    if (!device)
        return false;
    device->cams.push_back(std::move(cam));
    return true;
}

std::shared_ptr<CamDataStructure> ZELParserManager::getCamData(const QString& deviceName, const QString& camName) const
{
    const auto device = getDevice(deviceName);
    return device ? firstNamed(device->cams, camName) : nullptr;
}

bool ZELParserManager::renameCamData(const QString& deviceName, const QString& oldName, const QString& newName)
{
    const auto device = getDevice(deviceName);
    return device && renameFirst(device->cams, oldName, newName);
}

bool ZELParserManager::deleteCamData(const QString& deviceName, const QString& camName)
{
    const auto device = getDevice(deviceName);
    return device && removeFirst(device->cams, camName);
}

bool ZELParserManager::addSymbolConfiguration(const QString& deviceName, std::shared_ptr<SymbolConfigStructure> symbols)
{
    const auto device = getDevice(deviceName);
    if (!device)
        return false;
    device->symbolConfigurations.push_back(std::move(symbols));
    return true;
}

bool ZELParserManager::deleteSymbolConfiguratio(const QString& deviceName, const QString& name)
{
    const auto device = getDevice(deviceName);
    return device && removeFirst(device->symbolConfigurations, name);
}

// ------------------------------------------------------------- axis links

std::shared_ptr<HardwareConfiguration> ZELParserManager::getAxisInfoByLinkDevice(const QString& deviceName,
                                                                                 const QString& linkKey) const
{
    const auto device = getDevice(deviceName);
    if (!device)
        return nullptr;
    for (const auto& axis : device->axes) {
        const QString number = getIdentifierValue(axis, QString(), kAxisConfigParameter, kAxisNumber);
        const QString link = getIdentifierValue(axis, QString(), kAxisConfigParameter, kAxisLinkDevice);
        if (!number.isEmpty() && !link.isEmpty() && link.compare(linkKey, Qt::CaseInsensitive) == 0)
            return axis;
    }
    return nullptr;
}

QMap<QString, QString> ZELParserManager::getAxisUseLinkDeviceList(const QString& deviceName) const
{
    QMap<QString, QString> links;
    const auto device = getDevice(deviceName);
    if (!device)
        return links;
    for (const auto& axis : device->axes) {
        if (!axis)
            continue;
        const QString link = getIdentifierValue(axis, QString(), kAxisConfigParameter, kAxisLinkDevice);
        if (!link.isEmpty())
            links.insert(axis->name, link);
    }
    return links;
}

QMap<QString, QString> ZELParserManager::getAxisLinkDeviceList(const QString& deviceName, const QString& axisTypeCode,
                                                               const QString& /*subType*/) const
{
    QMap<QString, QString> keys;
    const auto device = getDevice(deviceName);
    if (!device)
        return keys;
    const int wanted = decimalOrZero(axisTypeCode);
    for (const auto& bus : device->netWorkConfigurations) {
        if (!bus)
            continue;
        for (const auto& station : bus->slaveStations) {
            if (!station)
                continue;
            int position = 1;
            for (const auto& connector : station->device.connectors) {
                if (!connector || connector->moduleType.isEmpty() || connector->connectorInterface.isEmpty())
                    continue;
                const int moduleType = decimalOrZero(connector->moduleType);
                if (!DeviceFactory::isAxisType(moduleType))
                    continue;
                if (moduleType == wanted) {
                    const QString model =
                        getLanguageString(station, QStringLiteral("ModelName"), station->device.info.name);
                    keys.insert(QStringLiteral("%1(%2)#%3").arg(station->name, model).arg(position),
                                connector->moduleType);
                }
                ++position;
            }
        }
    }
    return keys;
}

void ZELParserManager::updateAxisLinkDeviceInstName(const QString& deviceName, const QString& oldName,
                                                    const QString& newName)
{
    const auto device = getDevice(deviceName);
    if (!device || oldName.isEmpty())
        return;
    // The station part of a key ends at the "(" of the model name, so the
    // keys of Drive10 stay when Drive1 is renamed.
    const QString stationPart = oldName + QLatin1Char('(');
    for (const auto& axis : device->axes) {
        const QString link = getIdentifierValue(axis, QString(), kAxisConfigParameter, kAxisLinkDevice);
        if (link.isEmpty() || !link.startsWith(stationPart, Qt::CaseInsensitive))
            continue;
        modifyIdentifierValue(axis, QString(), kAxisConfigParameter, kAxisLinkDevice,
                              newName + link.mid(oldName.size()));
    }
}

// ---------------------------------------------------- objects of the build

QMap<QString, QString> ZELParserManager::getAxisObjectInfo(const QString& deviceName, bool remember)
{
    const auto device = getDevice(deviceName);
    if (!device || !isMotionController(*device))
        return {};
    const auto objects = objectsOf(device->axes, QStringLiteral("LogicAxis"));
    if (remember)
        device->compiledAxisNames = objects.keys();
    return objects;
}

bool ZELParserManager::isChangeAxisObjectInfo(const QString& deviceName) const
{
    const auto device = getDevice(deviceName);
    if (!device)
        return false;
    const QList<QString> current =
        isMotionController(*device) ? objectsOf(device->axes, QStringLiteral("LogicAxis")).keys() : QList<QString>();
    return current != device->compiledAxisNames;
}

QList<QString> ZELParserManager::getCurrentCompileAxisObjVarName(const QString& deviceName) const
{
    const auto device = getDevice(deviceName);
    return device ? device->compiledAxisNames : QList<QString>();
}

QMap<QString, QString> ZELParserManager::getCamObjectInfo(const QString& deviceName, bool remember)
{
    const auto device = getDevice(deviceName);
    if (!device || !isMotionController(*device))
        return {};
    const auto objects = objectsOf(device->cams, QStringLiteral("MC_Cam_Ref"));
    if (remember)
        device->compiledCamNames = objects.keys();
    return objects;
}

// --------------------------------------------------------- cam object texts

QString ZELParserManager::getCamTableObjectType(const QString& deviceName, const QString& camName) const
{
    const auto cam = getCamData(deviceName, camName);
    return cam ? CalcSamplesPoint::getCamTableDataType(cam) : QString();
}

QString ZELParserManager::getCamTableObjectInitValue(const QString& deviceName, const QString& camName) const
{
    const auto cam = getCamData(deviceName, camName);
    return cam ? CalcSamplesPoint::getCamTableDataValue(cam) : QString();
}

QString ZELParserManager::getSegmentTypeObjectType(const QString& deviceName, const QString& camName) const
{
    const auto cam = getCamData(deviceName, camName);
    return cam ? CalcSamplesPoint::getSegmentTypeDataType(cam) : QString();
}

QString ZELParserManager::getSegmentTypeInitValue(const QString& deviceName, const QString& camName) const
{
    const auto cam = getCamData(deviceName, camName);
    return cam ? CalcSamplesPoint::getSegmentTypeDataValue(cam) : QString();
}

QString ZELParserManager::getTappetObjectType(const QString& deviceName, const QString& camName) const
{
    const auto cam = getCamData(deviceName, camName);
    return cam ? CalcSamplesPoint::getTappetDataType(cam) : QString();
}

QString ZELParserManager::getTappetInitValue(const QString& deviceName, const QString& camName) const
{
    const auto cam = getCamData(deviceName, camName);
    return cam ? CalcSamplesPoint::getTappetDataValue(cam) : QString();
}

} // namespace ZELStudio
