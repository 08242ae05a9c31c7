#include "describedparameteraccess.h"

#include "commcontroller.h"
#include "devicemanager.h"
#include "driveparameterlink.h"
#include "log.h"

#include <algorithm>

namespace ZELStudio {

using TarselMonitor::DeviceBase;

namespace {

constexpr quint8 ReadHolding = 3;
constexpr quint8 WriteSingle = 6;

QByteArray be16(quint16 value)
{
    return DriveParameterLink::be16(value);
}

} // namespace

DescribedParameterAccess::~DescribedParameterAccess()
{
    if (!m_deviceName.isEmpty() && ZELDebugger::CommController::sm_pInstance)
        clearAllCommandByCaller(m_deviceName);
    waitCommandQuit();
}

bool DescribedParameterAccess::parseNumber(const QString& text, qint64& value)
{
    QString trimmed = text.trimmed();
    bool negative = false;
    if (trimmed.startsWith(QLatin1Char('-')) || trimmed.startsWith(QLatin1Char('+'))) {
        negative = trimmed.startsWith(QLatin1Char('-'));
        trimmed = trimmed.mid(1);
    }
    bool ok = false;
    qint64 parsed = 0;
    if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        parsed = trimmed.mid(2).toLongLong(&ok, 16);
    else if (!trimmed.isEmpty() && trimmed.at(0).isDigit())
        parsed = trimmed.toLongLong(&ok, 10);
    if (!ok || parsed < 0)
        return false;
    value = negative ? -parsed : parsed;
    return true;
}

bool DescribedParameterAccess::splitAddressForIndex(const QString& address, int& group, int& index)
{
    if (address.size() != 6 || !address.startsWith(QLatin1String("0x")))
        return false;
    bool groupOk = false;
    bool indexOk = false;
    const int g = address.mid(2, 2).toInt(&groupOk, 16);
    const int i = address.mid(4, 2).toInt(&indexOk, 16);
    if (!groupOk || !indexOk)
        return false;
    group = g;
    index = i;
    return true;
}

void DescribedParameterAccess::nettoHostEndian(char* data, int length)
{
    if (data && length > 1)
        std::reverse(data, data + length);
}

bool DescribedParameterAccess::getStepValue(const StructValueDesc& desc, QByteArray& address, QByteArray& count,
                                            unsigned& decimalPoint, int& rawValue, bool* valueOk)
{
    qint64 number = 0;
    // A value that is no number, or wider than a register, would go out as
    // something else than the description says (0, or its low 16 bits).
    const bool valueParsed = parseNumber(desc.defaultValue, number) && number >= -32768 && number <= 65535;
    rawValue = valueParsed ? int(number & 0xFFFF) : 0;
    if (valueOk)
        *valueOk = valueParsed;
    decimalPoint = desc.decimalPoint.trimmed().toUInt();
    qint64 bytes = 0;
    const int registers = parseNumber(desc.stringByteSize, bytes) && bytes >= 2 && bytes <= 250 ? int(bytes / 2) : 0;
    if (count.size() == 2)
        count = be16(quint16(registers));
    qint64 where = 0;
    if (!parseNumber(desc.modbusAddress, where) || where < 0 || where > 0xFFFF || address.size() != 2)
        return false;
    address = be16(quint16(where));
    return true;
}

bool DescribedParameterAccess::fail(Failure failure, const QString& member)
{
    m_lastFailure = failure;
    if (member.isEmpty())
        return false;
    const char* why = failure == Failure::BadValue     ? "the value is no 16-bit number"
                      : failure == Failure::BadAddress ? "the register address does not parse"
                                                       : "the byte size gives no register";
    ZELLogger::writeLogInfo(2, QStringLiteral("Nothing sent for \"%1\" of %2: %3")
                                   .arg(member, m_deviceName, QLatin1String(why)),
                            false);
    return false;
}

DescribedParameterAccess::Frame DescribedParameterAccess::buildRequest(quint8 function,
                                                                       const QByteArray& payload) const
{
    return DriveParameterLink::requestFor(m_linkInfo, function, payload);
}

bool DescribedParameterAccess::commandOperat(const Frame& request, Frame& reply)
{
    ErrorType error = ErrorType(255);
    Frame answer;
    const qint64 id = groupAndSendSync(m_deviceName, request, error, answer, ZELDebugger::CommandPriority(0), false,
                                       true);
    m_lastError = error;
    if (id == -1 || error != DeviceBase::ERR_OK || answer.data.isEmpty())
        return fail(Failure::Request);
    reply = answer;
    m_lastFailure = Failure::None;
    return true;
}

bool DescribedParameterAccess::getDeviceLinkInfo()
{
    m_lastError = DeviceBase::ERR_OK;
    const auto manager = TarselMonitor::DeviceManager::getInstance(m_deviceName);
    if (!manager)
        return fail(Failure::NoManager);
    m_linkInfo = manager->getDeviceInfo();
    m_linkKnown = true;
    if (m_linkInfo.protocolType == DeviceBase::MODBUS_RTU && m_linkInfo.slaveAddress == 0)
        return fail(Failure::NoStation);
    Frame reply;
    return commandOperat(buildRequest(ReadHolding, be16(0) + be16(1)), reply);
}

bool DescribedParameterAccess::ensureRequestable()
{
    if (m_linkInfo.protocolType != DeviceBase::MODBUS_RTU)
        return fail(Failure::NotSerial);
    if (m_linkInfo.slaveAddress == 0)
        return fail(Failure::NoStation);
    return true;
}

bool DescribedParameterAccess::sendReadCommand(const StructValueDesc& desc, Frame& reply)
{
    QByteArray address(2, '\0');
    QByteArray count(2, '\0');
    unsigned decimals = 0;
    int raw = 0;
    if (!getStepValue(desc, address, count, decimals, raw))
        return fail(Failure::BadAddress, desc.identifier);
    if (count == QByteArray(2, '\0'))
        return fail(Failure::BadCount, desc.identifier);
    if (!getDeviceLinkInfo() || !ensureRequestable())
        return false;
    return commandOperat(buildRequest(ReadHolding, address + count), reply);
}

bool DescribedParameterAccess::sendWriteCommand(const StructValueDesc& desc, Frame& reply)
{
    QByteArray address(2, '\0');
    QByteArray count(2, '\0');
    unsigned decimals = 0;
    int raw = 0;
    bool valueOk = false;
    if (!getStepValue(desc, address, count, decimals, raw, &valueOk))
        return fail(Failure::BadAddress, desc.identifier);
    if (!valueOk)
        return fail(Failure::BadValue, desc.identifier);
    if (!getDeviceLinkInfo() || !ensureRequestable())
        return false;
    return commandOperat(buildRequest(WriteSingle, address + be16(quint16(raw))), reply);
}

bool DescribedParameterAccess::readParamDesc(int group, int index, ParamEntry& entry)
{
    // Without link settings the station would be 0, a broadcast that no
    // drive answers: learn them first.
    if (!m_linkKnown && !getDeviceLinkInfo())
        return false;
    if (!ensureRequestable())
        return false;
    const quint16 address = DriveParameterDirectory::descriptionAddress(group, index);
    Frame reply;
    if (!commandOperat(buildRequest(ReadHolding, be16(address) + be16(DriveParameterDirectory::DescriptionRegisters)),
                       reply))
        return false;
    const auto parsed = DriveParameterDirectory::parseDescriptionBlock(reply.data);
    if (!parsed)
        return fail(Failure::Request);
    entry = *parsed;
    return true;
}

void DescribedParameterAccess::handleData(ErrorType, qint64, const Frame&) {}

} // namespace ZELStudio
