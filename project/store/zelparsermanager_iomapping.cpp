// I/O mapping of channel parameters and the use of the controller's
// hardware ports by homing and limit signals, high-speed counters,
// interrupt tasks, input capture and pulse outputs.
//
// The bound variable of an I/O or value element is its `extraText` (as the
// description file's "Mapping" element carries it); its `ioAddress` is the
// %I/%Q address that the address pass gave it, empty until then.

#include "store/devicetreewalk.h"
#include "store/zelparsermanager.h"

#include <QCoreApplication>

namespace ZELStudio {

using DeviceTreeWalk::decimalOrZero;

namespace {

const QString kHsInput = QStringLiteral("HSINPUT");
const QString kPulseChannel = QStringLiteral("PLCHANNEL");
const QString kAxisConfigStruct = QStringLiteral("AxisConfigStruct");
const QString kUnassignedPort = QStringLiteral("255");

QString translated(const char* text)
{
    return QCoreApplication::translate("ZELParserManager", text);
}

// The first direct parameter of a connector's host parameter set of that
// name; sections are not searched.
std::shared_ptr<Parameter> directParameter(const std::shared_ptr<HardwareConfiguration>& description,
                                           const QString& name)
{
    if (!description)
        return nullptr;
    for (const auto& connector : description->device.connectors) {
        if (!connector)
            continue;
        for (const auto& parameter : connector->hostParameterSet.parameters) {
            if (parameter && parameter->name.compare(name, Qt::CaseInsensitive) == 0)
                return parameter;
        }
    }
    return nullptr;
}

bool writeParameterText(const std::shared_ptr<HardwareConfiguration>& description, const QString& parameterName,
                        const QString& identifier, const QString& text, int type)
{
    const auto parameter = directParameter(description, parameterName);
    if (!parameter)
        return false;
    if (!identifier.isEmpty()) {
        for (auto& element : parameter->valueElements) {
            if (element.identifier.compare(identifier, Qt::CaseInsensitive) != 0)
                continue;
            switch (type) {
            case ZELParserManager::Mapping:
                element.extraText = text;
                break;
            case ZELParserManager::Description:
                element.description = text;
                break;
            case ZELParserManager::Value:
                element.value = text;
                break;
            default:
                break;
            }
            return true;
        }
        return false;
    }
    switch (type) {
    case ZELParserManager::Mapping:
        parameter->mapping = text;
        break;
    case ZELParserManager::Description:
        parameter->description = text;
        break;
    case ZELParserManager::Value:
        parameter->defaultValue.value = text;
        break;
    default:
        break;
    }
    return true;
}

// Port of a homing or limit signal: only an enabled signal with a port.
void addSignalPort(std::set<int>& ports, const QString& enable, const QString& port)
{
    if (enable == QLatin1String("1") && !port.isEmpty() && port != kUnassignedPort)
        ports.insert(decimalOrZero(port));
}

} // namespace

// ------------------------------------------------------------- I/O mapping

void ZELParserManager::recursionParameterIoElement(const std::vector<ParameterIoValueElement>& elements,
                                                   IoVariableMap& map) const
{
    for (const auto& io : elements) {
        if (!io.extraText.isEmpty()) {
            ParameterValueElement element;
            element.value = io.value;
            element.description = io.description;
            element.extraText = io.extraText;
            element.ioAddress = io.ioAddress;
            const int colon = io.dataType.indexOf(QLatin1Char(':'));
            element.dataType = colon >= 0 ? io.dataType.mid(colon + 1) : io.dataType;
            map.insert(io.extraText.toLower(), element);
        }
        recursionParameterIoElement(io.elements, map);
    }
}

void ZELParserManager::getIoMappingVariable(std::shared_ptr<HardwareConfiguration> description,
                                            IoVariableMap& map) const
{
    for (const auto& parameter : getParametersByChannel(std::move(description)))
        recursionParameterIoElement(parameter->ioValueElements, map);
}

ZELParserManager::IoVariableMap ZELParserManager::getAllIoMappingVariable(const QString& deviceName) const
{
    IoVariableMap map;
    const auto device = getDevice(deviceName);
    if (!device)
        return map;
    const auto addBuses = [&](const std::vector<std::shared_ptr<NetWorkConfiguration>>& buses) {
        for (const auto& bus : buses) {
            if (!bus)
                continue;
            getIoMappingVariable(bus->hardwareConfiguration, map);
            for (const auto& station : bus->slaveStations)
                getIoMappingVariable(station, map);
        }
    };
    getIoMappingVariable(device->hardwareConfiguration, map);
    for (const auto& child : device->childConfigurations) {
        if (!child)
            continue;
        getIoMappingVariable(child->hardwareConfiguration, map);
        addBuses(child->netWorkConfigurations);
    }
    addBuses(device->netWorkConfigurations);
    return map;
}

bool ZELParserManager::isHardwareVariable(std::shared_ptr<HardwareConfiguration> description, const QString& name,
                                          const QString& variable, const QString& address) const
{
    if (!description || description->name.compare(name, Qt::CaseInsensitive) != 0)
        return false;
    IoVariableMap map;
    getIoMappingVariable(description, map);
    const auto entry = map.constFind(variable.toLower());
    return entry != map.constEnd() && entry->ioAddress.compare(address, Qt::CaseInsensitive) == 0;
}

void ZELParserManager::modifyIoParameterBindVar(int /*index*/, IoVariableMap& map,
                                                std::vector<ParameterIoValueElement>& elements) const
{
    for (auto& io : elements) {
        if (io.extraText.isEmpty()) {
            modifyIoParameterBindVar(0, map, io.elements);
            continue;
        }
        const QString base = io.extraText;
        QString candidate = base;
        for (int counter = 1; map.contains(candidate.toLower()); ++counter)
            candidate = base + QLatin1Char('_') + QString::number(counter);
        io.extraText = candidate;
        // The entry keeps the element's own texts, the type with its prefix.
        map.insert(candidate.toLower(), static_cast<const ParameterValueElement&>(io));
    }
}

bool ZELParserManager::modifyParamByConfiguration(const QString& deviceName, const QString& childName,
                                                  const QString& parameterName, const QString& identifier,
                                                  const QString& text, DeviceParameterType type)
{
    const auto device = getDevice(deviceName);
    if (!device)
        return false;
    const auto description = childName.isEmpty() ? device->hardwareConfiguration
                                                 : DeviceTreeWalk::childDescription(*device, childName);
    return writeParameterText(description, parameterName, identifier, text, type);
}

bool ZELParserManager::modifyIoMapping(const QString& deviceName, const QString& childName,
                                       const QString& parameterName, const QString& identifier,
                                       const QString& variable)
{
    const auto device = getDevice(deviceName);
    if (!device)
        return false;
    return writeParameterText(DeviceTreeWalk::childDescription(*device, childName), parameterName, identifier,
                              variable, Mapping);
}

bool ZELParserManager::modifyIoVarDesc(const QString& deviceName, const QString& childName,
                                       const QString& parameterName, const QString& identifier,
                                       const QString& description)
{
    const auto device = getDevice(deviceName);
    if (!device)
        return false;
    return writeParameterText(DeviceTreeWalk::childDescription(*device, childName), parameterName, identifier,
                              description, Description);
}

int ZELParserManager::getMaxByteIndexByZone(const QString& deviceName, const QString& zone) const
{
    static const QMap<QString, QString> items{
        {QStringLiteral("I"), QStringLiteral("IZoneMaxByteNum")},
        {QStringLiteral("Q"), QStringLiteral("QZoneMaxByteNum")},
        {QStringLiteral("M"), QStringLiteral("MZoneMaxByteNum")},
        {QStringLiteral("SM"), QStringLiteral("SMZoneMaxByteNum")},
        {QStringLiteral("DATA"), QStringLiteral("DataZoneMaxByteNum")},
    };
    const auto item = items.constFind(zone.toUpper());
    const auto description = getMainConfiguration(deviceName);
    if (item == items.constEnd() || !description)
        return -1;
    const QString text =
        getDeviceBaseInfo(description->typeNode, QStringLiteral("ModuleBaseInfoStruct"), *item).trimmed();
    if (text.isEmpty())
        return -1;
    bool ok = false;
    int bytes = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toInt(&ok, 16)
                                                                          : text.toInt(&ok, 10);
    if (!ok)
        bytes = 0;
    return bytes - 1;
}

// -------------------------------------------------------------- port usage

QMap<int, bool> ZELParserManager::getInputCapturePort(const QString& deviceName) const
{
    QMap<int, bool> ports;
    const auto channels =
        getParametersByType(getMainConfiguration(deviceName), QStringLiteral("HardwarePortConfig"), kHsInput);
    for (int i = 0; i < int(channels.size()); ++i)
        ports.insert(i, getParameterValue(channels[size_t(i)], QStringLiteral("Xn0Func")) == QLatin1String("4"));
    return ports;
}

std::set<int> ZELParserManager::getHSUseInputPort(const QString& deviceName) const
{
    std::set<int> ports;
    const auto channels = getParametersByType(getMainConfiguration(deviceName), kHsInput);
    for (int i = 0; i < int(channels.size()); ++i) {
        const int mode = decimalOrZero(getParameterValue(channels[size_t(i)], QStringLiteral("PulseInputMode")));
        if (mode == 1) {
            ports.insert(i);
        } else if (mode >= 2 && mode <= 6) {
            ports.insert(i);
            ports.insert(i + 1);
        }
    }
    return ports;
}

std::set<int> ZELParserManager::getHomeReturnUseInputPort(std::shared_ptr<HardwareConfiguration> axis,
                                                          bool disabled) const
{
    std::set<int> ports;
    const auto configs = getParametersByType(std::move(axis), kAxisConfigStruct);
    if (configs.empty())
        return ports;
    const auto& config = configs.front();
    const auto value = [&](const char* identifier) { return getParameterValue(config, QLatin1String(identifier)); };
    const bool enabled = value("AxisEnable") == QLatin1String("1");
    if (enabled == disabled)
        return ports;
    addSignalPort(ports, value("HomeSignalEnable"), value("HomeSignalPort"));
    // With both limits enabled only the positive limit's input counts.
    if (value("PositiveLimitEnable") == QLatin1String("1"))
        addSignalPort(ports, value("PositiveLimitEnable"), value("PositiveLimitPort"));
    else
        addSignalPort(ports, value("NegativeLimitEnable"), value("NegativeLimitPort"));
    return ports;
}

std::set<int> ZELParserManager::getHomeReturnUseInputPort(const QString& deviceName) const
{
    std::set<int> ports;
    const auto device = getDevice(deviceName);
    if (!device)
        return ports;
    for (const auto& axis : device->axes) {
        const std::set<int> used = getHomeReturnUseInputPort(axis, false);
        ports.insert(used.begin(), used.end());
    }
    return ports;
}

QMap<int, QString> ZELParserManager::getHomeReturnUseInputPortTips(const QString& deviceName) const
{
    QMap<int, QString> tips;
    const auto device = getDevice(deviceName);
    if (!device)
        return tips;
    for (const auto& axis : device->axes) {
        const auto configs = getParametersByType(axis, kAxisConfigStruct);
        if (configs.empty())
            continue;
        const auto& config = configs.front();
        const auto value = [&](const char* identifier) {
            return getParameterValue(config, QLatin1String(identifier));
        };
        if (value("AxisEnable") != QLatin1String("1"))
            continue;
        const QString number = value("AxisNumber");
        if (!isAxisEnableByPulseOutputMode(deviceName, decimalOrZero(number)))
            continue;
        const QString label = translated(QT_TRANSLATE_NOOP("ZELParserManager", "Axis")) + number;
        const auto tip = [&](const QString& enable, const QString& port, const QString& text) {
            std::set<int> ports;
            addSignalPort(ports, enable, port);
            for (int p : ports)
                tips.insert(p, label + QLatin1Char(' ') + text);
        };
        tip(value("HomeSignalEnable"), value("HomeSignalPort"), translated(QT_TRANSLATE_NOOP("ZELParserManager", "home signal")));
        if (value("PositiveLimitEnable") == QLatin1String("1"))
            tip(value("PositiveLimitEnable"), value("PositiveLimitPort"), translated(QT_TRANSLATE_NOOP("ZELParserManager", "positive limit signal")));
        else
            tip(value("NegativeLimitEnable"), value("NegativeLimitPort"), translated(QT_TRANSLATE_NOOP("ZELParserManager", "negative limit signal")));
    }
    return tips;
}

std::set<int> ZELParserManager::getInterruptTaskUsePort(const QString& deviceName) const
{
    std::set<int> ports;
    const auto device = getDevice(deviceName);
    if (!device)
        return ports;
    const QString suffix = QStringLiteral("InterruptEvent");
    for (const auto& task : device->taskConfig.tasks) {
        if (!task || task->taskType() != EventTask || task->event.isEmpty()
            || !task->event.endsWith(suffix, Qt::CaseInsensitive))
            continue;
        QString rest = task->event;
        rest.remove(suffix, Qt::CaseInsensitive);
        rest.remove(QLatin1Char('I'), Qt::CaseInsensitive);
        const QStringList parts = rest.split(QLatin1Char('.'));
        if (parts.size() == 2)
            ports.insert(decimalOrZero(parts.at(0)) * 8 + decimalOrZero(parts.at(1)));
    }
    return ports;
}

QMap<int, QString> ZELParserManager::getInterruptTaskUseInputPortTips(const QString& deviceName) const
{
    QMap<int, QString> tips;
    for (int port : getInterruptTaskUsePort(deviceName))
        tips.insert(port, translated(QT_TRANSLATE_NOOP("ZELParserManager", "Interrupt task signal")));
    return tips;
}

std::set<QString> ZELParserManager::getPulseOutputUseAddress(std::shared_ptr<HardwareConfiguration> description) const
{
    std::set<QString> addresses;
    const auto outputs = getPulseOutputMode(std::move(description));
    for (auto it = outputs.cbegin(); it != outputs.cend(); ++it) {
        const int i = it.key();
        switch (it.value()) {
        case 1:
        case 5:
            addresses.insert(QStringLiteral("%Q0.%1").arg(i));
            break;
        case 2:
        case 3:
            addresses.insert(QStringLiteral("%Q0.%1").arg(i));
            addresses.insert(QStringLiteral("%Q0.%1").arg(i + 1));
            break;
        case 4:
            addresses.insert(QStringLiteral("%Q0.%1").arg(i));
            addresses.insert(QStringLiteral("%Q1.%1").arg(i));
            break;
        default:
            break;
        }
    }
    return addresses;
}

QMap<int, int> ZELParserManager::getPulseOutputMode(std::shared_ptr<HardwareConfiguration> description) const
{
    QMap<int, int> modes;
    const auto channels = getParametersByType(std::move(description), kPulseChannel);
    for (int i = 0; i < int(channels.size()); ++i)
        modes.insert(i, decimalOrZero(getParameterValue(channels[size_t(i)], QStringLiteral("PulseOutputMode"))));
    return modes;
}

bool ZELParserManager::isAxisEnableByPulseOutputMode(const QString& deviceName, int channel) const
{
    const auto modes = getPulseOutputMode(getMainConfiguration(deviceName));
    const auto mode = modes.constFind(channel);
    return mode != modes.constEnd() && (*mode == 2 || *mode == 3 || *mode == 4);
}

} // namespace ZELStudio
