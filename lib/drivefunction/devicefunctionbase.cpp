#include "devicefunctionbase.h"

#include "debugmanager.h"
#include "funccommmanage.h"
#include "qsingleton.h"
#include "statemachine.h"
#include "store/zelparsermanager.h"
#include "zelundomanager.h"

#include <QApplication>
#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace ZELStudio {

std::atomic<bool> DeviceFunctionBase::m_bIsBootMode{false};

namespace {

ZELParserManager* parser()
{
    return QSingleton<ZELParserManager>::getInstance();
}

} // namespace

DeviceFunctionBase::DeviceFunctionBase(std::shared_ptr<HardwareConfiguration> hw)
{
    m_deviceParseManage = new DeviceParseManage(hw, QString());
    m_funcCommManage = new FuncCommManage();
    setHardwareConfiguration(hw, true);
    m_treeNodeIcon = QStringLiteral(":/resource/images/ProjectTree/project_node.png");
}

DeviceFunctionBase::~DeviceFunctionBase()
{
    // The wait below runs events, and a handler reached from them may still
    // read the parameter model: drop the queued commands and let the one in
    // flight return before the model goes.
    if (m_funcCommManage) {
        m_funcCommManage->clearAllCommandByCaller(m_deviceName);
        m_funcCommManage->waitCommandQuit();
    }
    delete m_deviceParseManage;
    m_deviceParseManage = nullptr;
    delete m_funcCommManage;
    m_funcCommManage = nullptr;
}

void DeviceFunctionBase::setDeviceName(const QString& name)
{
    m_deviceName = name;
}

void DeviceFunctionBase::setProtocolInfo(int type, const QString& info)
{
    m_protocolType = type;
    m_protocolInfo = info;
}

void DeviceFunctionBase::setHardwareConfiguration(std::shared_ptr<HardwareConfiguration> hw, bool)
{
    if (!hw || !m_deviceParseManage)
        return;
    m_deviceParseManage->setHardwareConfiguration(hw);
    const auto description = m_deviceParseManage->getHardwareConfiguration();
    if (!description)
        return;
    m_treeNodeShowText = parser()->getLanguageString(description, QStringLiteral("ModelName"), description->name);
    m_deviceVersion = description->device.identification.version;
}

std::shared_ptr<HardwareConfiguration> DeviceFunctionBase::getHardwareConfiguration() const
{
    return m_deviceParseManage ? m_deviceParseManage->getHardwareConfiguration() : nullptr;
}

void DeviceFunctionBase::setAxisIndex()
{
    if (const auto description = getHardwareConfiguration())
        m_axisIndex = description->axisIndex;
}

quint8 DeviceFunctionBase::getAxisIndex()
{
    setAxisIndex();
    return m_axisIndex;
}

// ---- parameter model ----

QString DeviceFunctionBase::getParameterValue(const QString& section, const QString& identifier) const
{
    return getParameterValue(getParameter(section), identifier);
}

QString DeviceFunctionBase::getParameterValue(std::shared_ptr<Parameter> parameter, const QString& identifier) const
{
    if (!m_deviceParseManage || !parameter)
        return QString();
    return m_deviceParseManage->getIdentifierValue(parameter, identifier);
}

bool DeviceFunctionBase::modifyParameterValue(const QString& section, const QString& identifier,
                                              const QString& value)
{
    return modifyParameterValue(getParameter(section), identifier, value);
}

bool DeviceFunctionBase::modifyParameterValue(std::shared_ptr<Parameter> parameter, const QString& identifier,
                                              const QString& value)
{
    if (!m_deviceParseManage || !parameter)
        return false;
    return m_deviceParseManage->modifyIdentifierValue(parameter, identifier, value);
}

std::shared_ptr<Parameter> DeviceFunctionBase::getParameter(const QString& section) const
{
    return m_deviceParseManage ? m_deviceParseManage->getParameterByName(section) : nullptr;
}

std::shared_ptr<ParameterSection> DeviceFunctionBase::getParameterSection(const QString& name) const
{
    return m_deviceParseManage ? m_deviceParseManage->getParameterSection(name) : nullptr;
}

std::vector<std::shared_ptr<Parameter>> DeviceFunctionBase::getParametersByType(const QString& type) const
{
    return m_deviceParseManage ? m_deviceParseManage->getParametersByType(type)
                               : std::vector<std::shared_ptr<Parameter>>();
}

std::vector<std::shared_ptr<Parameter>> DeviceFunctionBase::getParametersByStartWidthType(const QString& prefix) const
{
    return m_deviceParseManage ? m_deviceParseManage->getParametersByStartWidthType(prefix)
                               : std::vector<std::shared_ptr<Parameter>>();
}

CustomDataDesc DeviceFunctionBase::getParamterItemCustomData(std::shared_ptr<Parameter> parameter,
                                                             const QString& identifier) const
{
    if (!m_deviceParseManage || !parameter)
        return CustomDataDesc();
    return m_deviceParseManage->getParamterItemCustomData(parameter, identifier);
}

CustomDataDesc DeviceFunctionBase::getParamterItemCustomData(const QString& section, const QString& identifier) const
{
    return getParamterItemCustomData(getParameter(section), identifier);
}

std::vector<std::pair<int, QString>> DeviceFunctionBase::getEnumOption(const QString& typeName) const
{
    return m_deviceParseManage ? m_deviceParseManage->getEnumOption(typeName)
                               : std::vector<std::pair<int, QString>>();
}

std::vector<std::pair<QString, QString>> DeviceFunctionBase::getEnumOptionString(const QString& section,
                                                                                 const QString& identifier) const
{
    const auto parameter = getParameter(section);
    if (!m_deviceParseManage || !parameter)
        return {};
    return m_deviceParseManage->getEnumOptionString(parameter, identifier);
}

std::pair<QString, QString> DeviceFunctionBase::getRangeStringValue(const QString& typeName) const
{
    if (!m_deviceParseManage)
        return {QStringLiteral("0"), QStringLiteral("0")};
    return m_deviceParseManage->getRangeValue1(typeName);
}

int DeviceFunctionBase::decimalPointOf(const QString& section, const QString& identifier) const
{
    bool ok = false;
    const int d = getParamterItemCustomData(section, identifier).decimalPoint.trimmed().toInt(&ok);
    return ok ? d : 0;
}

std::pair<QString, QString> DeviceFunctionBase::getParameterValueRange(const QString& section,
                                                                       const QString& identifier) const
{
    const auto parameter = getParameter(section);
    if (!m_deviceParseManage || !parameter)
        return {QString(), QString()};
    const auto range = m_deviceParseManage->getRangeValue(parameter, identifier);
    const int d = decimalPointOf(section, identifier);
    if (d < 1)
        return range;
    const double scale = std::pow(10.0, d);
    return {QString::number(double(range.first.toLongLong()) / scale, 'f', d),
            QString::number(double(range.second.toLongLong()) / scale, 'f', d)};
}

QString DeviceFunctionBase::getValueByBaseExtendType(const QString& typeName, const QString& entry) const
{
    return m_deviceParseManage ? m_deviceParseManage->getValueByBaseExtendType(typeName, entry) : QString();
}

QString DeviceFunctionBase::getIdentifierByBaseExtendType(const QString& typeName, const QString& value) const
{
    return m_deviceParseManage ? m_deviceParseManage->getIdentifierByBaseExtendType(typeName, value) : QString();
}

QString DeviceFunctionBase::getDataBaseType(const QString& typeName) const
{
    if (!m_deviceParseManage)
        return typeName;
    const QString base = m_deviceParseManage->getDataBaseType(typeName);
    return base.isEmpty() ? typeName : base;
}

QString DeviceFunctionBase::getParameterByIdentifier(const QString& section, const QString& identifier) const
{
    return parser()->getIdentifierValue(getHardwareConfiguration(), QString(), section, identifier);
}

QVector<StructValueDesc> DeviceFunctionBase::getStructParameterByIdentifier(const QString& typeName) const
{
    const auto description = getHardwareConfiguration();
    if (!description)
        return {};
    return parser()->getValueByStructExtendType(description, typeName);
}

StructValueDesc DeviceFunctionBase::getComponentParameterByIdentifier(const QString& typeName,
                                                                      const QString& member) const
{
    for (const StructValueDesc& desc : getStructParameterByIdentifier(typeName)) {
        if (desc.identifier.compare(member, Qt::CaseInsensitive) == 0)
            return desc;
    }
    return StructValueDesc();
}

QString DeviceFunctionBase::getLanguageString(const QString& key, const QString& fallback) const
{
    return parser()->getLanguageString(getHardwareConfiguration(), key, fallback);
}

// ---- data types ----

namespace {

template <typename T>
QVariant readValue(const QByteArray& bytes)
{
    T value;
    std::memcpy(&value, bytes.constData(), sizeof(T));
    return QVariant::fromValue(qFromLittleEndian(value));
}

} // namespace

QVariant DeviceFunctionBase::getValueFromBytes(const QString& dataType, const QByteArray& bytes, const bool& swap)
{
    auto is = [&dataType](const char* name) { return dataType.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    QByteArray data = bytes;
    auto fits = [&data](int size) { return data.size() == size; };
    if (is("UINT8") || is("INT8")) {
        if (!fits(2))
            return QVariant();
        const char low = data.at(1);
        return is("UINT8") ? QVariant::fromValue(uchar(low)) : QVariant::fromValue(qint8(low));
    }
    if (swap)
        std::reverse(data.begin(), data.end());
    if (is("UINT16"))
        return fits(2) ? readValue<quint16>(data) : QVariant();
    if (is("INT16") || is("BIT"))
        return fits(2) ? readValue<qint16>(data) : QVariant();
    if (is("UINT32"))
        return fits(4) ? readValue<quint32>(data) : QVariant();
    if (is("INT32"))
        return fits(4) ? readValue<qint32>(data) : QVariant();
    if (is("UINT64"))
        return fits(8) ? readValue<quint64>(data) : QVariant();
    if (is("INT64"))
        return fits(8) ? readValue<qint64>(data) : QVariant();
    if (is("FLOAT")) {
        if (!fits(4))
            return QVariant();
        const quint32 raw = readValue<quint32>(data).toUInt();
        float f;
        std::memcpy(&f, &raw, sizeof f);
        return QVariant::fromValue(f);
    }
    return QVariant();
}

std::pair<QString, QString> DeviceFunctionBase::getMinMaxValueStrFromDataType(const QString& dataType)
{
    auto is = [&dataType](const char* name) { return dataType.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("UINT8") || is("INT8") || is("bit"))
        return {QStringLiteral("0"), QStringLiteral("1")};
    if (is("UINT16"))
        return {QStringLiteral("0"), QStringLiteral("65535")};
    if (is("INT16"))
        return {QStringLiteral("-32768"), QStringLiteral("32767")};
    if (is("UINT32"))
        return {QStringLiteral("0"), QStringLiteral("4294967295")};
    if (is("INT32"))
        return {QStringLiteral("-2147483648"), QStringLiteral("2147483647")};
    if (is("UINT64"))
        return {QStringLiteral("0"), QString::number(std::numeric_limits<quint64>::max())};
    if (is("INT64"))
        return {QString::number(std::numeric_limits<qint64>::min()), QString::number(std::numeric_limits<qint64>::max())};
    return {QString(), QString()};
}

// ---- device state ----

void DeviceFunctionBase::setDeviceBootMode(bool on)
{
    m_bIsBootMode.store(on);
}

bool DeviceFunctionBase::getDeviceBootMode()
{
    return m_bIsBootMode.load();
}

bool DeviceFunctionBase::isDebugDevice() const
{
    const QString current = QString::fromStdString(QSingleton<DebugManager>::getInstance()->getCurDeviceName());
    if (m_deviceName.isEmpty())
        return false;
    return m_deviceName.compare(current, Qt::CaseInsensitive) == 0;
}

bool DeviceFunctionBase::isOnline() const
{
    if (m_bIsBootMode.load())
        return false;
    if (!ZELDebugger::StateMachine::sm_pInstance)
        return false;
    if (!isDebugDevice())
        return false;
    return ZELDebugger::StateMachine::sm_pInstance->getCurrentState() == ZELDebugger::StateMachine::Online;
}

bool DeviceFunctionBase::isRX7TLCDevice() const
{
    return parser()->isRX7TLCDeviceCategory(m_deviceName);
}

bool DeviceFunctionBase::isExpertModeWindowLayout()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && app->property("ExpertModeFlatLayout").toBool();
}

void DeviceFunctionBase::modifyCache()
{
    QSingleton<ZELUndoManager>::getInstance()->setOnSaveActionEnable(true);
}

// ---- request-id table ----

bool DeviceFunctionBase::insertCommFunctionCode(qint64 requestId, int code)
{
    QWriteLocker lock(&m_commFunctionCodeLock);
    if (m_commFunctionCodes.contains(requestId))
        return false;
    m_commFunctionCodes.insert(requestId, code);
    return true;
}

int DeviceFunctionBase::getCommFunctionCode(qint64 requestId) const
{
    QReadLocker lock(&m_commFunctionCodeLock);
    return m_commFunctionCodes.value(requestId, -1);
}

bool DeviceFunctionBase::deleteCommFunctionCode(qint64 requestId)
{
    QWriteLocker lock(&m_commFunctionCodeLock);
    return m_commFunctionCodes.remove(requestId) > 0;
}

void DeviceFunctionBase::clearCommFunctionCode()
{
    QWriteLocker lock(&m_commFunctionCodeLock);
    m_commFunctionCodes.clear();
}

} // namespace ZELStudio
