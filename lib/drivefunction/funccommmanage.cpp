#include "funccommmanage.h"

#include "communicationErrorText.h"
#include "dataTypeConversion.h"
#include "devicefunctionbase.h"
#include "log.h"

#include <QtMath>

#include <cmath>
#include <cstring>
#include <limits>

namespace ZELStudio {

using TarselMonitor::DeviceBase;
using TarselMonitor::ParameterItemInfo;

namespace {

uint be16Value(const QByteArray& bytes)
{
    if (bytes.size() < 2)
        return 0;
    return (uint(uchar(bytes.at(0))) << 8) | uchar(bytes.at(1));
}

const char* const kReadFailureLog =
    QT_TRANSLATE_NOOP("ZELStudio::FuncCommManage", "modbus读取失败，错误码[%1]，地址[%2]，原因[%3]");
const char* const kWriteFailureLog =
    QT_TRANSLATE_NOOP("ZELStudio::FuncCommManage", "modbus写入失败，错误码[%1]，地址[%2]，原因[%3]");

bool isStringType(const QString& type)
{
    return type.compare(QLatin1String("std:string"), Qt::CaseInsensitive) == 0;
}

// 4 for single, 8 for double precision type names, else 0.
int floatTypeWidth(const QString& type)
{
    for (const char* name : {"FLOAT", "std:REAL", "REAL"}) {
        if (type.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return 4;
    }
    for (const char* name : {"DOUBLE", "std:LREAL", "LREAL"}) {
        if (type.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return 8;
    }
    return 0;
}

int decimalsOf(const QString& text)
{
    bool ok = false;
    const int d = text.trimmed().toInt(&ok);
    return ok ? d : 0;
}

} // namespace

FuncCommManage::FuncCommManage(QObject* parent) : QObject(parent) {}

FuncCommManage::~FuncCommManage()
{
    waitCommandQuit();
}

void FuncCommManage::handleData(DeviceBase::ErrorType, qint64, const Frame&) {}

bool FuncCommManage::parseAddressText(const QString& text, uint& address)
{
    const QString t = text.trimmed();
    bool ok = false;
    qlonglong value = 0;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = t.mid(2).toLongLong(&ok, 16);
    else
        value = t.toLongLong(&ok, 10);
    if (!ok || value < 0 || value > 0xFFFF)
        return false;
    address = uint(value);
    return true;
}

QByteArray FuncCommManage::registerBytes(uint value)
{
    QByteArray out;
    out.append(char((value >> 8) & 0xFF));
    out.append(char(value & 0xFF));
    return out;
}

QByteArray FuncCommManage::reverseRegisterByteArray(const QByteArray& data)
{
    return reverseModbusRegisterByteArray(data);
}

QString FuncCommManage::getErrorMessage(int protocolType, int error, const Frame& reply)
{
    if (protocolType == DeviceBase::MODBUS_RTU
        && (reply.rtuFunction == 0x83 || reply.rtuFunction == 0x86 || reply.rtuFunction == 0x90)
        && !reply.data.isEmpty()) {
        switch (uchar(reply.data.at(0))) {
        case 1: return QObject::tr("Command code error");
        case 2: return QObject::tr("Address error");
        case 3: return QObject::tr("Data error");
        case 4: return QObject::tr("Command cannot process error");
        default: break;
        }
    }
    return communicationErrorTypeToStringMesssage(error);
}

void FuncCommManage::setAddressError(const QByteArray& address, const QString& reason)
{
    m_errorMessage = QStringLiteral("%1[%2] : %3")
                         .arg(QObject::tr("Address"),
                              QStringLiteral("0x") + QString::fromLatin1(address.toHex()), reason);
}

int FuncCommManage::sendRegisterRequest(const QString& device, uchar function, const QByteArray& address,
                                        const QByteArray& rest, int station, int forcedStation,
                                        const char* failureLog, Frame& reply)
{
    const DeviceBase::DeviceBaseInfo info = getDeviceInfo(device);
    Frame request;
    request.commandCode = function;
    if (info.protocolType == DeviceBase::MODBUS_TCP) {
        request.tcpFunction = function;
        request.tcpUnitId = uchar(forcedStation >= 0 ? forcedStation : station);
    } else if (info.protocolType == DeviceBase::MODBUS_RTU) {
        request.rtuFunction = function;
        request.rtuAddress = uchar(forcedStation >= 0 ? forcedStation : info.slaveAddress);
    }
    request.data = address + rest;
    request.dataLength = request.data.size();
    DeviceBase::ErrorType error = DeviceBase::ERR_OK;
    groupAndSendSync(device, request, error, reply, ZELDebugger::CommandPriority(1), false, true);
    if (error != DeviceBase::ERR_OK) {
        const QString reason = getErrorMessage(info.protocolType, error, reply);
        // A read reply of the wrong length is reported without a log line,
        // as when the byte count is checked here.
        if (failureLog && !(function == 3 && error == DeviceBase::ERR_REPLY_LENGTH))
            ZELLogger::writeLogInfo(2, tr(failureLog).arg(int(error)).arg(be16Value(address)).arg(reason), false);
        setAddressError(address, reason);
    }
    return int(error);
}

int FuncCommManage::readHoldRegisters(const QString& device, const QByteArray& address, const QByteArray& count,
                                      QByteArray& data, const uchar& station)
{
    m_errorMessage.clear();
    Frame reply;
    const int error = sendRegisterRequest(device, 3, address, count, station, -1, kReadFailureLog, reply);
    if (error != DeviceBase::ERR_OK)
        return error;
    const QByteArray& payload = reply.data;
    if (payload.isEmpty() || uchar(payload.at(0)) != payload.size() - 1) {
        setAddressError(address, communicationErrorTypeToStringMesssage(DeviceBase::ERR_REPLY_LENGTH));
        return DeviceBase::ERR_REPLY_LENGTH;
    }
    data = payload.mid(1);
    return DeviceBase::ERR_OK;
}

int FuncCommManage::writeSingleHoldRegister(const QString& device, const QByteArray& address,
                                            const QByteArray& value, QByteArray& reply, const uchar& station)
{
    m_errorMessage.clear();
    Frame frame;
    const int error = sendRegisterRequest(device, 6, address, value, station, -1, kWriteFailureLog, frame);
    if (error == DeviceBase::ERR_OK)
        reply = frame.data;
    return error;
}

int FuncCommManage::writeSingleHoldRegister(const QString& device, const QByteArray& address,
                                            const QByteArray& value, const uchar& axis)
{
    m_errorMessage.clear();
    Frame frame;
    return sendRegisterRequest(device, 6, address, value, axis, int(uchar(axis + 1)), nullptr, frame);
}

int FuncCommManage::writeMultipleHoldRegister(const QString& device, const QByteArray& address,
                                              const QByteArray& count, const QByteArray& data, QByteArray& reply,
                                              const uchar& station)
{
    m_errorMessage.clear();
    if (data.isEmpty() || data.size() % 2 != 0 || data.size() > 2 * kMaxWriteRegisters) {
        setAddressError(address, communicationErrorTypeToStringMesssage(4));
        return 4;
    }
    Frame frame;
    const int error = sendRegisterRequest(device, 16, address, count + QByteArray(1, char(data.size())) + data,
                                          station, -1, kWriteFailureLog, frame);
    if (error == DeviceBase::ERR_OK)
        reply = frame.data;
    return error;
}

bool FuncCommManage::downloadDataByModbusProtocol(const QString& device, char functionCode,
                                                  const QByteArray& payload, QByteArray& reply,
                                                  int expectedReplyBytes)
{
    const DeviceBase::DeviceBaseInfo info = getDeviceInfo(device);
    Frame request;
    request.commandCode = uchar(functionCode);
    switch (info.protocolType) {
    case DeviceBase::MODBUS_TCP:
        request.tcpFunction = uchar(functionCode);
        break;
    case DeviceBase::MODBUS_RTU:
        request.rtuFunction = uchar(functionCode);
        request.rtuAddress = info.slaveAddress;
        break;
    case DeviceBase::MODBUS_ASCII:
        request.protocolType = DeviceBase::MODBUS_ASCII;
        request.udapCommand = uchar(functionCode);
        break;
    default:
        m_errorMessage = communicationErrorTypeToStringMesssage(11);
        ZELLogger::writeLogInfo(2, tr("通信失败，协议错误[%1]").arg(int(info.protocolType)), false);
        return false;
    }
    request.data = payload;
    request.dataLength = payload.size();
    DeviceBase::ErrorType error = DeviceBase::ERR_OK;
    Frame frame;
    groupAndSendSync(device, request, error, frame, ZELDebugger::CommandPriority(1), false, true,
                     expectedReplyBytes);
    if (error != DeviceBase::ERR_OK) {
        m_errorMessage = communicationErrorTypeToStringMesssage(error);
        ZELLogger::writeLogInfo(2, tr("Modbus通信失败，错误码[%1]，原因[%2]").arg(int(error)).arg(m_errorMessage),
                                false);
        return false;
    }
    reply = frame.data;
    return true;
}

bool FuncCommManage::uploadParameter(const QString& device, uint address, const QByteArray& count,
                                     QByteArray& data, const uchar& station)
{
    const int error = readHoldRegisters(device, registerBytes(address), count, data, station);
    if (error != DeviceBase::ERR_OK)
        ZELLogger::writeLogInfo(
            2, tr("参数上载失败，错误码[%1]，地址[%2]，原因[%3]").arg(error).arg(address).arg(m_errorMessage), false);
    data = reverseRegisterByteArray(data);
    return error == DeviceBase::ERR_OK;
}

bool FuncCommManage::downloadParameter(const QString& device, uint address, const QByteArray& data,
                                       const uchar& station)
{
    int error = DeviceBase::ERR_OK;
    QByteArray reply;
    if (data.size() < 3) {
        error = writeSingleHoldRegister(device, registerBytes(address), data, reply, station);
    } else {
        error = writeMultipleHoldRegister(device, registerBytes(address), registerBytes(uint(data.size() / 2)),
                                          reverseRegisterByteArray(data), reply, station);
    }
    if (error != DeviceBase::ERR_OK)
        ZELLogger::writeLogInfo(
            2, tr("参数下载失败，错误码[%1]，地址[%2]，原因[%3]").arg(error).arg(address).arg(m_errorMessage), false);
    return error == DeviceBase::ERR_OK;
}

QString FuncCommManage::valueTextFromBytes(const QByteArray& hostOrder, const QString& dataType, int byteSize,
                                           int decimalPoint)
{
    if (isStringType(dataType) || byteSize > 8) {
        QByteArray text = hostOrder;
        const int nul = text.indexOf('\0');
        if (nul >= 0)
            text.truncate(nul);
        return QString::fromLatin1(text);
    }
    const QByteArray bytes = hostOrder.left(byteSize);
    bool ok = false;
    QVariant value = byteArrayToValue(bytes, dataType, ok);
    if (!ok) {
        // The fixed-width names of the drive descriptions ("UINT16", "FLOAT").
        value = DeviceFunctionBase::getValueFromBytes(dataType, bytes, false);
        ok = value.isValid();
    }
    if (!ok)
        value = byteArrayToValue(bytes, byteSize, ok);
    if (!ok)
        value = QVariant(0);
    if (decimalPoint > 0)
        return QString::number(value.toDouble() / std::pow(10.0, decimalPoint), 'f', decimalPoint);
    return value.toString();
}

bool FuncCommManage::uploadSingleData(const QString& device, const QString& address, QString& value,
                                      const QString& dataType, int byteSize, int decimalPoint,
                                      const uchar& station)
{
    if (device.isEmpty() || address.isEmpty() || byteSize <= 0)
        return false;
    uint start = 0;
    if (!parseAddressText(address, start)) {
        m_errorMessage = QObject::tr("Invalid register address [%1]").arg(address);
        return false;
    }
    QByteArray bytes;
    if (!uploadParameter(device, start, registerBytes(uint((byteSize + 1) / 2)), bytes, station))
        return false;
    EndianSwap(bytes.data(), bytes.size());
    value = valueTextFromBytes(bytes, dataType, byteSize, decimalPoint);
    return true;
}

bool FuncCommManage::downloadSingleData(const QString& device, const QString& address, const QString& value,
                                        const QString& dataType, int byteSize, int decimalPoint,
                                        const uchar& station)
{
    if (device.isEmpty() || address.isEmpty() || value.isEmpty() || byteSize <= 0)
        return false;
    uint start = 0;
    if (!parseAddressText(address, start)) {
        m_errorMessage = QObject::tr("Invalid register address [%1]").arg(address);
        return false;
    }
    const ParameterItemInfo item{byteSize, address, QString::number(decimalPoint), dataType};
    QByteArray bytes;
    int total = 0;
    if (!packParameterItemData(item, value, bytes, total))
        return false;
    if (bytes.size() == 1)
        bytes.prepend('\0');
    return downloadParameter(device, start, bytes, station);
}

bool FuncCommManage::downloadOscChannelParameter(const QString& device, int address, int value,
                                                 const uchar& axis)
{
    const int error = writeSingleHoldRegister(device, registerBytes(uint(address) & 0xFFFF), registerBytes(uint(value) & 0xFFFF), axis);
    if (error != DeviceBase::ERR_OK)
        ZELLogger::writeLogInfo(
            2, tr("参数下载失败，错误码[%1]，地址[%2]，原因[%3]").arg(error).arg(address).arg(m_errorMessage), false);
    return error == DeviceBase::ERR_OK;
}

// ---- packing ----

bool FuncCommManage::packBytes(const ParameterItemInfo& item, const QString& value, QByteArray& out)
{
    const int size = item.byteSize;
    if (size <= 0)
        return true;
    if (size > 8 || isStringType(item.dataType)) {
        QByteArray buffer(size, '\0');
        const QByteArray text = value.toLatin1().left(size);
        std::copy(text.cbegin(), text.cend(), buffer.begin());
        EndianSwap(buffer.data(), buffer.size());
        out.append(buffer);
        return true;
    }
    const int decimals = decimalsOf(item.decimalPoint);
    const QString text = value.trimmed();
    bool ok = false;
    bool negative = false;
    quint64 bits = 0;
    const int floatWidth = floatTypeWidth(item.dataType);
    if (floatWidth == size) {
        // Floating-point members go as their IEEE bits, not as an integer.
        const double d = text.toDouble(&ok);
        if (!ok) {
            m_errorMessage = QObject::tr("Value [%1] is not a number").arg(value);
            return false;
        }
        if (size == 4) {
            const float f = float(d);
            quint32 raw;
            std::memcpy(&raw, &f, sizeof raw);
            bits = raw;
        } else {
            std::memcpy(&bits, &d, sizeof bits);
        }
    } else if (decimals <= 0) {
        if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
            bits = text.mid(2).toULongLong(&ok, 16);
        } else {
            const qint64 s = text.toLongLong(&ok, 10);
            if (ok) {
                negative = s < 0;
                bits = quint64(s);
            } else {
                bits = text.toULongLong(&ok, 10);
            }
        }
    } else {
        const double d = text.toDouble(&ok);
        const double scaled = ok ? d * std::pow(10.0, decimals) : 0.0;
        if (ok && std::isfinite(scaled) && std::fabs(scaled) < 9.2e18) {
            const qint64 s = qRound64(scaled);
            negative = s < 0;
            bits = quint64(s);
        } else {
            ok = false;
        }
    }
    if (!ok) {
        m_errorMessage = QObject::tr("Value [%1] is not a number").arg(value);
        return false;
    }
    if (size < 8 && floatWidth != size) {
        const int width = size * 8;
        const quint64 unsignedMax = (quint64(1) << width) - 1;
        const qint64 signedMin = -(qint64(1) << (width - 1));
        const bool fits = negative ? qint64(bits) >= signedMin : bits <= unsignedMax;
        if (!fits) {
            m_errorMessage = QObject::tr("Value [%1] does not fit %2 bytes").arg(value).arg(size);
            return false;
        }
    }
    QByteArray buffer(size, '\0');
    for (int i = 0; i < size; ++i)
        buffer[i] = char((bits >> (8 * i)) & 0xFF);
    EndianSwap(buffer.data(), buffer.size());
    out.append(buffer);
    return true;
}

bool FuncCommManage::packParameterItemData(const ParameterItemInfo& item, const QString& value, QByteArray& out,
                                           int& total)
{
    if (!packBytes(item, value, out))
        return false;
    total += item.byteSize;
    return true;
}

bool FuncCommManage::packSingleData(const Items& items, const QString& identifier, const QString& value,
                                    QByteArray& out, int& total)
{
    const auto it = items.constFind(identifier);
    if (it == items.constEnd())
        return true;
    const ParameterItemInfo& item = it.value();
    const QStringList ipv4 = value.split(QLatin1Char('.'));
    if (ipv4.size() == 4) {
        QByteArray bytes;
        const int parts = qMin(4, item.byteSize);
        for (int i = 0; i < parts; ++i) {
            if (!packBytes(ParameterItemInfo{1, item.address, QStringLiteral("0"), QString()}, ipv4.at(i), bytes))
                return false;
        }
        out.append(bytes);
        total += item.byteSize;
        return true;
    }
    const QStringList mac = value.split(QLatin1Char(':'));
    if (mac.size() == 6) {
        QByteArray bytes;
        for (const QString& part : mac) {
            if (!packBytes(ParameterItemInfo{1, item.address, QStringLiteral("0"), QString()},
                           QStringLiteral("0x") + part, bytes))
                return false;
        }
        out.append(bytes);
        total += item.byteSize;
        return true;
    }
    return packParameterItemData(item, value, out, total);
}

// ---- section transfers ----

FuncCommManage::Layout FuncCommManage::layoutOf(const Parameter& section, const QString& device)
{
    m_errorMessage.clear();
    if (!section.addressOffset.trimmed().isEmpty())
        return Layout::Block;
    return getDeviceInfo(device).protocolType == DeviceBase::MODBUS_ASCII ? Layout::Text : Layout::Registers;
}

bool FuncCommManage::uploadData(std::shared_ptr<Parameter> section, const Items& items, const QString& device,
                                const uchar& station)
{
    if (!section)
        return true;
    switch (layoutOf(*section, device)) {
    case Layout::Block: return uploadConsecutiveAddressData(section, items, device);
    case Layout::Text: return uploadDiscontinuousAddressDataByModbusASCII(section, items, device);
    default: return uploadDiscontinuousAddressData(section, items, device, station);
    }
}

bool FuncCommManage::uploadData(std::shared_ptr<Parameter> section, const Items& items, const QString& device,
                                QByteArray& raw, const uchar& station)
{
    if (!section)
        return true;
    switch (layoutOf(*section, device)) {
    case Layout::Block: return uploadConsecutiveAddressData(section, items, device);
    case Layout::Text: return uploadDiscontinuousAddressDataByModbusASCII(section, items, device, raw);
    default: return uploadDiscontinuousAddressData(section, items, device, raw, station);
    }
}

bool FuncCommManage::downloadData(std::shared_ptr<Parameter> section, const Items& items, const QString& device,
                                  const uchar& station)
{
    if (!section)
        return true;
    switch (layoutOf(*section, device)) {
    case Layout::Block: return downloadConsecutiveAddressData(section, items, device);
    case Layout::Text: return downloadDiscontinuousAddressDataByModbusASCII(section, items, device);
    default: return downloadDiscontinuousAddressData(section, items, device, station);
    }
}

const TarselMonitor::ParameterItemInfo* FuncCommManage::addressedItem(const Items& items, const QString& identifier)
{
    const auto it = items.constFind(identifier);
    if (it == items.constEnd() || it->address.isEmpty())
        return nullptr;
    return &it.value();
}

bool FuncCommManage::itemRegister(const ParameterItemInfo& item, uint& address)
{
    if (parseAddressText(item.address, address))
        return true;
    m_errorMessage = QObject::tr("Invalid register address [%1]").arg(item.address);
    return false;
}

namespace {

// The (identifier, value) pairs of a block in download order: the elements,
// or the section itself when it has none.
QList<QPair<QString, QString>> blockEntries(const Parameter& section)
{
    QList<QPair<QString, QString>> entries;
    if (section.valueElements.empty()) {
        entries.append({section.name, section.defaultValue.value});
        return entries;
    }
    for (const auto& element : section.valueElements)
        entries.append({element.identifier, element.value});
    return entries;
}

} // namespace

bool FuncCommManage::writeBlock(const QString& device, uint start, const QByteArray& wire)
{
    QByteArray reply;
    for (int offset = 0; offset < wire.size(); offset += 2 * kMaxWriteRegisters) {
        const QByteArray chunk = wire.mid(offset, 2 * kMaxWriteRegisters);
        const uint address = start + uint(offset / 2);
        const int error = chunk.size() == 2
                              ? writeSingleHoldRegister(device, registerBytes(address), chunk, reply, 0)
                              : writeMultipleHoldRegister(device, registerBytes(address), registerBytes(uint(chunk.size() / 2)),
                                                          chunk, reply, 0);
        if (error != DeviceBase::ERR_OK)
            return false;
    }
    return true;
}

bool FuncCommManage::readBlock(const QString& device, uint start, int registers, QByteArray& wire)
{
    wire.clear();
    for (int done = 0; done < registers; done += kMaxReadRegisters) {
        const int count = qMin(kMaxReadRegisters, registers - done);
        QByteArray data;
        if (readHoldRegisters(device, registerBytes(start + uint(done)), registerBytes(uint(count)), data, 0) != DeviceBase::ERR_OK)
            return false;
        wire.append(data);
    }
    return true;
}

bool FuncCommManage::downloadConsecutiveAddressData(std::shared_ptr<Parameter> section, const Items& items,
                                                    const QString& device)
{
    if (!section)
        return true;
    uint start = 0;
    if (!parseAddressText(section->addressOffset, start)) {
        m_errorMessage = QObject::tr("Invalid register address [%1]").arg(section->addressOffset);
        return false;
    }
    QByteArray buffer;
    int total = 0;
    for (const auto& entry : blockEntries(*section)) {
        // A value without an item would shift every later value onto the
        // wrong register.
        if (!items.contains(entry.first)) {
            m_errorMessage = QObject::tr("Parameter [%1] has no transfer item").arg(entry.first);
            return false;
        }
        if (!packSingleData(items, entry.first, entry.second, buffer, total))
            return false;
    }
    if (buffer.isEmpty())
        return true;
    if (buffer.size() == 1)
        buffer.prepend('\0');
    if (buffer.size() % 2 != 0) {
        setAddressError(registerBytes(start), communicationErrorTypeToStringMesssage(4));
        return false;
    }
    if (buffer.size() <= 2 * kMaxWriteRegisters)
        return downloadParameter(device, start, buffer, 0);
    return writeBlock(device, start, reverseRegisterByteArray(buffer));
}

bool FuncCommManage::uploadConsecutiveAddressData(std::shared_ptr<Parameter> section, const Items& items,
                                                  const QString& device)
{
    if (!section)
        return true;
    uint start = 0;
    if (!parseAddressText(section->addressOffset, start)) {
        m_errorMessage = QObject::tr("Invalid register address [%1]").arg(section->addressOffset);
        return false;
    }
    const auto entries = blockEntries(*section);
    int total = 0;
    for (const auto& entry : entries) {
        if (!items.contains(entry.first)) {
            m_errorMessage = QObject::tr("Parameter [%1] has no transfer item").arg(entry.first);
            return false;
        }
        total += qMax(0, items.value(entry.first).byteSize);
    }
    if (total == 0)
        return true;
    if (total > 1 && total % 2 != 0) {
        setAddressError(registerBytes(start), communicationErrorTypeToStringMesssage(4));
        return false;
    }
    QByteArray wire;
    if (!readBlock(device, start, (total + 1) / 2, wire))
        return false;
    // The download reverses the register order of the whole block; undo it.
    QByteArray block = total == 1 ? wire.mid(1) : reverseRegisterByteArray(wire);
    int offset = 0;
    for (int i = 0; i < entries.size(); ++i) {
        const ParameterItemInfo item = items.value(entries.at(i).first);
        QByteArray bytes = block.mid(offset, item.byteSize);
        offset += item.byteSize;
        EndianSwap(bytes.data(), bytes.size());
        const QString text = valueTextFromBytes(bytes, item.dataType, item.byteSize, decimalsOf(item.decimalPoint));
        if (section->valueElements.empty())
            section->defaultValue.value = text;
        else
            section->valueElements[size_t(i)].value = text;
    }
    return true;
}

bool FuncCommManage::uploadDiscontinuousAddressData(std::shared_ptr<Parameter> section, const Items& items,
                                                    const QString& device, const uchar& station)
{
    if (!section)
        return true;
    for (auto& element : section->valueElements) {
        const ParameterItemInfo* it = addressedItem(items, element.identifier);
        uint address = 0;
        if (!it)
            continue;
        if (!itemRegister(*it, address))
            return false;
        QByteArray bytes;
        if (!uploadParameter(device, address, registerBytes(uint((it->byteSize + 1) / 2)), bytes, station))
            return false;
        EndianSwap(bytes.data(), bytes.size());
        element.value = valueTextFromBytes(bytes, it->dataType, it->byteSize, decimalsOf(it->decimalPoint));
    }
    return true;
}

bool FuncCommManage::uploadDiscontinuousAddressData(std::shared_ptr<Parameter> section, const Items& items,
                                                    const QString& device, QByteArray& raw, const uchar& station)
{
    if (!section)
        return true;
    for (const auto& element : section->valueElements) {
        const ParameterItemInfo* it = addressedItem(items, element.identifier);
        uint address = 0;
        if (!it)
            continue;
        if (!itemRegister(*it, address))
            return false;
        if (!uploadParameter(device, address, registerBytes(uint((it->byteSize + 1) / 2)), raw, station))
            return false;
    }
    return true;
}

bool FuncCommManage::downloadDiscontinuousAddressData(std::shared_ptr<Parameter> section, const Items& items,
                                                      const QString& device, const uchar& station)
{
    if (!section)
        return true;
    for (const auto& element : section->valueElements) {
        const ParameterItemInfo* it = addressedItem(items, element.identifier);
        uint address = 0;
        if (!it)
            continue;
        if (!itemRegister(*it, address))
            return false;
        QByteArray bytes;
        int total = 0;
        if (!packSingleData(items, element.identifier, element.value, bytes, total))
            return false;
        if (bytes.size() == 1)
            bytes.prepend('\0');
        if (!downloadParameter(device, address, bytes, station))
            return false;
    }
    return true;
}

} // namespace ZELStudio
