#include "autotunereadrequest.h"

#include "dataTypeConversion.h"
#include "funccommmanage.h"

#include <QObject>

#include <cmath>

namespace ZELStudio {

using TarselMonitor::DeviceBase;

namespace {

constexpr int kMaxReadBytes = 2 * FuncCommManage::kMaxReadRegisters;

} // namespace

bool parseAutoTuneRegister(const QString& text, uint& address)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    // The descriptions write these addresses in hexadecimal, with or
    // without the prefix; a bare "3010" is 0x3010, never decimal.
    const QString hex = trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? trimmed
                                                                                      : QStringLiteral("0x") + trimmed;
    return FuncCommManage::parseAddressText(hex, address);
}

bool buildAutoTuneReadPayload(bool textDrive, const QString& address, int byteLength, AutoTuneReadPayload& payload,
                              QString& error)
{
    payload = AutoTuneReadPayload();
    if (address.isEmpty()) {
        error = QStringLiteral("empty address");
        return false;
    }
    if (textDrive) {
        const QByteArray line = (address + QStringLiteral("\r\n")).toLatin1();
        if (!FuncCommManage::isSafeCommandLine(line)) {
            error = QStringLiteral("command word %1 is no single command line").arg(address.trimmed());
            return false;
        }
        payload.first = line;
        return true;
    }
    uint start = 0;
    if (!parseAutoTuneRegister(address, start)) {
        error = QStringLiteral("address %1 is no 16-bit hexadecimal register").arg(address);
        return false;
    }
    if (byteLength <= 0 || byteLength > kMaxReadBytes) {
        error = QStringLiteral("byte length %1 of address %2 is outside 1..%3").arg(byteLength).arg(address).arg(
            kMaxReadBytes);
        return false;
    }
    payload.first = FuncCommManage::registerBytes(start);
    payload.second = FuncCommManage::registerBytes(uint((byteLength + 1) / 2));
    return true;
}

AutoTuneRegisterReply decodeAutoTuneRegisterReply(const QByteArray& payload, const QString& dataType, int byteSize,
                                                  int decimals, QString& text)
{
    if (payload.isEmpty())
        return AutoTuneRegisterReply::Empty;
    if (int(uchar(payload.at(0))) != payload.size() - 1)
        return AutoTuneRegisterReply::WrongCount;
    QByteArray bytes = reverseModbusRegisterByteArray(payload.mid(1));
    EndianSwap(bytes.data(), bytes.size());
    bool ok = false;
    QVariant value = byteArrayToValue(bytes, dataType, ok);
    if (!ok)
        value = byteArrayToValue(bytes, byteSize, ok);
    text = value.toString();
    if (decimals > 0)
        text = QString::number(value.toDouble() / std::pow(10.0, decimals), 'f', decimals);
    return AutoTuneRegisterReply::Decoded;
}

DeviceBase::CommandBaseFrame buildAutoTuneReadFrame(const DeviceBase::DeviceBaseInfo& link, quint8 station,
                                                    const QByteArray& first, const QByteArray& second)
{
    DeviceBase::CommandBaseFrame frame;
    switch (link.protocolType) {
    case DeviceBase::MODBUS_RTU:
        frame.commandCode = 3;
        frame.rtuFunction = 3;
        frame.rtuAddress = link.slaveAddress;
        break;
    case DeviceBase::MODBUS_TCP:
        frame.commandCode = 3;
        frame.tcpFunction = 3;
        frame.tcpUnitId = station;
        break;
    case DeviceBase::MODBUS_ASCII:
        // The dispatch checks a text reply against the request's UDAP
        // command; without it every reply counts as the wrong command.
        frame.commandCode = DeviceBase::TEXT_COMMAND;
        frame.udapCommand = DeviceBase::TEXT_COMMAND;
        frame.protocolType = DeviceBase::MODBUS_ASCII;
        break;
    default:
        break;
    }
    frame.data = first + second;
    frame.dataLength = frame.data.size();
    return frame;
}

} // namespace ZELStudio
