// Transfer lists of the drive function base: the items that name where each
// identifier of a section lives on the drive, and the transfers that hand
// them to the parameter channel.

#include "devicefunctionbase.h"

#include "dataTypeConversion.h"
#include "funccommmanage.h"

#include <QObject>

namespace ZELStudio {

namespace {

bool isStringType(const QString& type)
{
    return type.compare(QLatin1String("std:string"), Qt::CaseInsensitive) == 0;
}

} // namespace

void DeviceFunctionBase::clearCommParameterItem()
{
    m_commParameterItems.clear();
}

void DeviceFunctionBase::insertCommParameterItem(std::shared_ptr<Parameter> parameter, const QString& identifier)
{
    if (!m_deviceParseManage || !parameter)
        return;
    QString type = m_deviceParseManage->getIdentifierType(parameter, identifier);
    const QString base = m_deviceParseManage->getDataBaseType(type);
    if (!base.isEmpty())
        type = base;
    int size = getDataTypeByteSize(type);
    const CustomDataDesc custom = getParamterItemCustomData(parameter, identifier);
    if (isStringType(type))
        size = custom.byteSize.trimmed().isEmpty() ? 10 : custom.byteSize.trimmed().toInt();
    m_commParameterItems.insert(identifier,
                                TarselMonitor::ParameterItemInfo{size, custom.modbusAddress, custom.decimalPoint, type});
}

void DeviceFunctionBase::insertCommParameterItem(const QString& section, const QString& identifier)
{
    insertCommParameterItem(getParameter(section), identifier);
}

void DeviceFunctionBase::insertCommParameter(std::shared_ptr<Parameter> parameter)
{
    if (!parameter || parameter->defaultValue.value.isEmpty())
        return;
    const int size = isStringType(parameter->type) ? 10 : getDataTypeByteSize(parameter->type);
    m_commParameterItems.insert(parameter->name, TarselMonitor::ParameterItemInfo{size, QString(), QStringLiteral("0"),
                                                                                  parameter->type});
}

void DeviceFunctionBase::insertFilteredItems(std::shared_ptr<Parameter> parameter, const QSet<QString>* identifiers,
                                             bool clear)
{
    if (clear)
        clearCommParameterItem();
    if (!parameter || parameter->attributes.download.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return;
    if (parameter->valueElements.empty()) {
        insertCommParameter(parameter);
        return;
    }
    for (const auto& element : parameter->valueElements) {
        // The set holds upper-case identifiers and is looked up exactly.
        if (itemIsCanDownload(parameter, element.identifier)
            && (!identifiers || identifiers->contains(element.identifier.toUpper())))
            insertCommParameterItem(parameter, element.identifier);
    }
}

void DeviceFunctionBase::insertCommParameterItems(std::shared_ptr<Parameter> parameter, bool clear)
{
    insertFilteredItems(parameter, nullptr, clear);
}

void DeviceFunctionBase::insertCommParameterItems(const QString& section, bool clear)
{
    insertFilteredItems(getParameter(section), nullptr, clear);
}

void DeviceFunctionBase::insertCommParameterItems(std::shared_ptr<Parameter> parameter,
                                                  const QSet<QString>& identifiers, bool clear)
{
    insertFilteredItems(parameter, &identifiers, clear);
}

void DeviceFunctionBase::insertCommParameterItems(const QString& section, const QSet<QString>& identifiers,
                                                  bool clear)
{
    insertFilteredItems(getParameter(section), &identifiers, clear);
}

bool DeviceFunctionBase::itemIsCanDownload(std::shared_ptr<Parameter> parameter, const QString& identifier) const
{
    return !getParamterItemCustomData(parameter, identifier).modbusAddress.trimmed().isEmpty();
}

bool DeviceFunctionBase::downloadData(const QString& section)
{
    if (!m_funcCommManage)
        return false;
    if (m_commParameterItems.isEmpty())
        return true;
    return m_funcCommManage->downloadData(getParameter(section), m_commParameterItems, m_deviceName, m_axisIndex);
}

bool DeviceFunctionBase::uploadData(const QString& section)
{
    if (!m_funcCommManage)
        return false;
    if (m_commParameterItems.isEmpty())
        return true;
    return m_funcCommManage->uploadData(getParameter(section), m_commParameterItems, m_deviceName, m_axisIndex);
}

bool DeviceFunctionBase::uploadData(const QString& section, QByteArray& raw)
{
    if (!m_funcCommManage)
        return false;
    if (m_commParameterItems.isEmpty())
        return true;
    return m_funcCommManage->uploadData(getParameter(section), m_commParameterItems, m_deviceName, raw, m_axisIndex);
}

bool DeviceFunctionBase::downloadData(std::shared_ptr<Parameter> parameter)
{
    if (!m_funcCommManage)
        return false;
    if (m_commParameterItems.isEmpty() || !parameter)
        return true;
    return m_funcCommManage->downloadData(parameter, m_commParameterItems, m_deviceName, m_axisIndex);
}

bool DeviceFunctionBase::uploadData(std::shared_ptr<Parameter> parameter)
{
    if (!m_funcCommManage)
        return false;
    if (m_commParameterItems.isEmpty() || !parameter)
        return true;
    return m_funcCommManage->uploadData(parameter, m_commParameterItems, m_deviceName, m_axisIndex);
}

bool DeviceFunctionBase::uploadData(std::shared_ptr<Parameter> parameter, QByteArray& raw)
{
    if (!m_funcCommManage)
        return false;
    if (m_commParameterItems.isEmpty() || !parameter)
        return true;
    return m_funcCommManage->uploadData(parameter, m_commParameterItems, m_deviceName, raw, m_axisIndex);
}

bool DeviceFunctionBase::transferParameters(const QString& section, const QSet<QString>& identifiers,
                                            QString& error, bool upload)
{
    error.clear();
    if (!isOnline()) {
        error = QObject::tr("Device not connected");
        return false;
    }
    return exchangeParameters(section, identifiers, error, upload);
}

bool DeviceFunctionBase::exchangeParameters(const QString& section, const QSet<QString>& identifiers,
                                            QString& error, bool upload)
{
    insertCommParameterItems(section, identifiers, true);
    if (upload ? uploadData(section) : downloadData(section))
        return true;
    error = m_funcCommManage ? m_funcCommManage->getErrorMessage() : QString();
    return false;
}

bool DeviceFunctionBase::downloadMotionStop(const QString& section, const QSet<QString>& identifiers,
                                            QString& error)
{
    error.clear();
    // Offline the drive must still be this page's debug device, not one in
    // its boot loader.
    if (m_bIsBootMode.load() || !isDebugDevice() || !m_funcCommManage) {
        error = QObject::tr("Device not connected");
        return false;
    }
    ZELDebugger::GroupUnpackBase::MotionStop stop(*m_funcCommManage);
    return exchangeParameters(section, identifiers, error, false);
}

bool DeviceFunctionBase::downloadParameters(const QString& section, const QSet<QString>& identifiers,
                                            QString& error)
{
    return transferParameters(section, identifiers, error, false);
}

bool DeviceFunctionBase::uploadParameters(const QString& section, const QSet<QString>& identifiers, QString& error)
{
    return transferParameters(section, identifiers, error, true);
}

bool DeviceFunctionBase::sendModbusASCIIData(const QString& text, QString& reply)
{
    return m_funcCommManage && m_funcCommManage->sendModbusASCIIData(m_deviceName, text, reply);
}

bool DeviceFunctionBase::sendModbusASCIIData(const QString& text, QByteArray& reply)
{
    return m_funcCommManage && m_funcCommManage->sendModbusASCIIData(m_deviceName, text, reply);
}

bool DeviceFunctionBase::sendModbusASCIIData(const QByteArray& data, QByteArray& reply)
{
    return m_funcCommManage && m_funcCommManage->sendModbusASCIIData(m_deviceName, data, reply);
}

bool DeviceFunctionBase::parseModbusAsciiParameterResponse(const QString& command, const QString& reply,
                                                           const QString& dataType, QString& value,
                                                           QString& unit) const
{
    return m_funcCommManage
           && m_funcCommManage->uploadSplitModbusASCIIData(command, reply, value, unit, dataType);
}

} // namespace ZELStudio
