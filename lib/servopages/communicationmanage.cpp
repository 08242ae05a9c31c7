#include "communicationmanage.h"

#include "descriptionaccess.h"
#include "hardwareconfiguration.h"
#include "helpers/dataTypeConversion.h"
#include "parameterset.h"
#include "registerpayload.h"

namespace ZELStudio {

using namespace DescriptionAccess;

namespace {
// Register write, for a block and for a single element alike.
constexpr char WriteCommand = 6;
} // namespace

CommunicationManage::CommunicationManage(const QString& deviceName, const QString& sectionName, QObject* parent)
    : QObject(parent)
    , deviceName(deviceName)
{
    rootSection = getParameterSection(sectionName);
}

void CommunicationManage::setDeviceName(const QString& name)
{
    deviceName = name;
}

quint8 CommunicationManage::getDeviceType() const
{
    return linkKind == 1 ? lanLinkInfo.deviceType : uartLinkInfo.deviceType;
}

bool CommunicationManage::getRootSection(const QString& sectionName)
{
    rootSection = getParameterSection(sectionName);
    return rootSection != nullptr;
}

std::shared_ptr<HardwareConfiguration> CommunicationManage::description()
{
    // Found by name until found, then kept: a later rename or another
    // device taking this name must not swap the description under the root.
    if (!m_description)
        m_description = deviceDescription(deviceName);
    return m_description;
}

std::shared_ptr<ParameterSection> CommunicationManage::getParameterSection(const QString& name)
{
    return findSection(description(), name);
}

std::shared_ptr<ParameterSection> CommunicationManage::getParameterSection(std::shared_ptr<ParameterSection> start,
                                                                          const QString& name)
{
    return sectionBelow(start, name);
}

std::shared_ptr<Parameter> CommunicationManage::getParameter(const QString& section, const QString& parameter)
{
    return parameterByName(getParameterSection(section), parameter);
}

ParameterValueElement* CommunicationManage::findElement(const QString& section, const QString& element) const
{
    return valueElement(getParameterSection(rootSection, section), element);
}

QString CommunicationManage::queryValue(const QString& section, const QString& element) const
{
    const auto* found = findElement(section, element);
    return found ? found->value : QString();
}

bool CommunicationManage::modifyValue(const QString& section, const QString& element, const QString& value)
{
    auto* found = findElement(section, element);
    if (!found)
        return false;
    found->value = value;
    return true;
}

QString CommunicationManage::queryType(const QString& section, const QString& element) const
{
    const auto* found = findElement(section, element);
    return found ? found->dataType : QString();
}

QString CommunicationManage::getDataBaseType(const QString& typeName)
{
    return baseType(description(), typeName);
}

QMap<int, QString> CommunicationManage::getParameterOption(const QString& section, const QString& element)
{
    return enumOptions(description(), queryType(section, element));
}

CustomDataDesc CommunicationManage::getParamterItemCustomData(const QString& section, const QString& parameter,
                                                              const QString& element)
{
    return memberCustomData(description(), getParameter(section, parameter), element);
}

void CommunicationManage::insertParameterItem(const QString& section, const QString& parameter,
                                              const QString& element)
{
    QString type = queryType(section, element);
    const QString base = getDataBaseType(type);
    if (!base.isEmpty())
        type = base;
    const CustomDataDesc custom = getParamterItemCustomData(section, parameter, element);
    TarselMonitor::ParameterItemInfo item;
    item.byteSize = getDataTypeByteSize(type);
    item.address = custom.modbusAddress;
    item.decimalPoint = custom.decimalPoint;
    registerItem(element, item);
}

void CommunicationManage::registerItem(const QString& element, const TarselMonitor::ParameterItemInfo& item)
{
    itemInfoMap.insert(element, item);
}

bool CommunicationManage::upload(const QString& section, const QString& parameter)
{
    return getParameter(section, parameter) != nullptr;
}

bool CommunicationManage::download(const QString& section, const QString& parameter)
{
    const auto found = getParameter(section, parameter);
    if (!found) {
        fail(QStringLiteral("Parameter %1 not found").arg(parameter));
        return false;
    }
    return found->addressOffset.isEmpty() ? downloadDiscontinuousAddressData(found)
                                          : downloadConsecutiveAddressData(found);
}

void CommunicationManage::fail(const QString& reason)
{
    m_lastError = reason;
}

bool CommunicationManage::packData(const TarselMonitor::ParameterItemInfo& item, const QString& value,
                                   QByteArray& out, int& byteCount)
{
    const int before = out.size();
    if (!packRegisterValue(item, value, out))
        return false;
    byteCount += out.size() - before;
    return true;
}

bool CommunicationManage::downloadConsecutiveAddressData(std::shared_ptr<Parameter> parameter)
{
    m_lastError.clear();
    if (!parameter) {
        fail(QStringLiteral("No parameter"));
        return false;
    }
    QByteArray payload;
    if (!registerAddressBytes(parameter->addressOffset, payload)) {
        fail(QStringLiteral("Parameter %1: block address \"%2\" is not 1 to 4 hexadecimal digits")
                 .arg(parameter->name, parameter->addressOffset));
        return false;
    }
    // The block is consecutive registers: an element left out before a
    // packed one would move every later value to the wrong register.
    QByteArray data;
    QString gap;
    for (const auto& element : parameter->valueElements) {
        const auto item = itemInfoMap.constFind(element.identifier);
        if (item == itemInfoMap.constEnd()) {
            if (gap.isEmpty())
                gap = element.identifier;
            continue;
        }
        if (!gap.isEmpty()) {
            fail(QStringLiteral("Parameter %1: element %2 is not registered but %3 behind it is")
                     .arg(parameter->name, gap, element.identifier));
            return false;
        }
        QString reason;
        if (!packRegisterValue(item.value(), element.value, data, &reason)) {
            fail(QStringLiteral("Parameter %1: value \"%2\" of %3: %4")
                     .arg(parameter->name, element.value, element.identifier, reason));
            return false;
        }
    }
    if (data.isEmpty()) {
        fail(QStringLiteral("Parameter %1: no registered value to send").arg(parameter->name));
        return false;
    }
    payload.append(data);
    QByteArray reply;
    if (sendCommand(WriteCommand, payload, reply, true) != 0) {
        fail(QStringLiteral("Parameter %1: the drive refused the write").arg(parameter->name));
        return false;
    }
    return true;
}

bool CommunicationManage::downloadDiscontinuousAddressData(std::shared_ptr<Parameter> parameter)
{
    m_lastError.clear();
    if (!parameter) {
        fail(QStringLiteral("No parameter"));
        return false;
    }
    bool sent = false;
    bool allOk = true;
    for (const auto& element : parameter->valueElements) {
        const auto item = itemInfoMap.constFind(element.identifier);
        if (item == itemInfoMap.constEnd() || item->address.isEmpty())
            continue;
        QByteArray payload;
        if (!registerAddressBytes(item->address, payload)) {
            fail(QStringLiteral("Parameter %1: address \"%2\" of %3 is not 1 to 4 hexadecimal digits")
                     .arg(parameter->name, item->address, element.identifier));
            return false;
        }
        QString reason;
        if (!packRegisterValue(item.value(), element.value, payload, &reason)) {
            fail(QStringLiteral("Parameter %1: value \"%2\" of %3: %4")
                     .arg(parameter->name, element.value, element.identifier, reason));
            return false;
        }
        QByteArray reply;
        sent = true;
        if (sendCommand(WriteCommand, payload, reply, true) != 0) {
            fail(QStringLiteral("Parameter %1: the drive refused the write of %2")
                     .arg(parameter->name, element.identifier));
            allOk = false;
        }
    }
    if (!sent) {
        fail(QStringLiteral("Parameter %1: no registered value to send").arg(parameter->name));
        return false;
    }
    return allOk;
}

int CommunicationManage::sendCommand(char command, const QByteArray& payload, QByteArray& reply, bool flag)
{
    TarselMonitor::DeviceBase::CommonFrameStruct frame;
    frame.command = static_cast<quint8>(command);
    frame.data = payload.constData();
    frame.dataLength = payload.size();
    QByteArray answer = reply;
    const int result = requestPack(frame, answer, flag);
    if (result != 0)
        return result;
    if (getDeviceType() <= 2 && !answer.isEmpty())
        answer.remove(0, 1);
    reply = answer;
    return 0;
}

int CommunicationManage::requestPack(const TarselMonitor::DeviceBase::CommonFrameStruct&, QByteArray& reply, bool)
{
    reply.append(QByteArray(512, '\0'));
    return 0;
}

} // namespace ZELStudio
