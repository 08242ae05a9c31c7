#include "parameterviewermanager.h"

#include "communicationErrorText.h"
#include "dataTypeConversion.h"
#include "funccommmanage.h"
#include "log.h"

#include <QRegularExpression>
#include <QStringList>

namespace ZELStudio {

using TarselMonitor::DeviceBase;

namespace {

constexpr uchar kTextCommand = 0x30;

QString replyCommandError()
{
    return communicationErrorTypeToStringMesssage(DeviceBase::ERR_REPLY_COMMAND);
}

bool failSplit(const QString& command, const QString& reply, const QString& reason, QString& errorMessage)
{
    errorMessage = reason;
    QString logged = reply;
    logged.replace(QStringLiteral("\r\n"), QStringLiteral("###"));
    ZELLogger::writeLogInfo(2,
                            ParameterViewerManager::tr("通信失败，发送[%1]，接收[%2],原因[%3]")
                                .arg(FuncCommManage::normalizeCommand(command), logged, reason),
                            false);
    return false;
}

} // namespace

ParameterViewerManager::ParameterViewerManager(QObject* viewer, QObject* parent)
    : QObject(parent), viewer(viewer)
{
}

ParameterViewerManager::~ParameterViewerManager()
{
    clearAllCommandByCaller(deviceName);
    waitCommandQuit();
}

void ParameterViewerManager::setDeviceName(const QString& name)
{
    deviceName = name;
}

void ParameterViewerManager::setDeviceBaseInfo(DeviceBase::DeviceBaseInfo info)
{
    linkInfo = info;
}

void ParameterViewerManager::reverseRegisterByteArray(QByteArray& data)
{
    data = reverseModbusRegisterByteArray(data);
}

void ParameterViewerManager::EndianSwap(char* buffer, int length)
{
    if (buffer && length > 0)
        ZELStudio::EndianSwap(buffer, length);
}

QString ParameterViewerManager::getErrorMessage(int error, const Frame& reply) const
{
    return FuncCommManage::getErrorMessage(linkInfo.protocolType, error, reply);
}

bool ParameterViewerManager::commandOperat(const Frame& request, Frame& reply, QString& errorMessage)
{
    QMutexLocker locker(&exchangeLock);
    DeviceBase::ErrorType error = DeviceBase::ErrorType(255);
    const qint64 id =
        groupAndSendSync(deviceName, request, error, reply, ZELDebugger::CommandPriority(1), false, true);
    const bool ok = !reply.data.isEmpty() && id != -1 && error == DeviceBase::ERR_OK;
    if (!ok)
        errorMessage = getErrorMessage(int(error), reply);
    return ok;
}

bool ParameterViewerManager::readModbus(char functionCode, const QByteArray& address, const QByteArray& data,
                                        int station, QString& errorMessage, QByteArray& result)
{
    const uchar function = uchar(functionCode);
    Frame request;
    request.commandCode = function;
    if (linkInfo.protocolType == DeviceBase::MODBUS_TCP) {
        request.tcpFunction = function;
        request.tcpUnitId = uchar(station);
    } else {
        request.rtuFunction = function;
        request.rtuAddress = linkInfo.slaveAddress;
    }
    if (function == 16) {
        QByteArray wire = data;
        reverseRegisterByteArray(wire);
        const int registers = data.size() / 2;
        request.data = address + QByteArray(1, char(registers >> 8)) + QByteArray(1, char(registers & 0xFF))
                       + QByteArray(1, char(data.size())) + wire;
    } else {
        request.data = address + data;
    }
    request.dataLength = request.data.size();

    Frame reply;
    bool ok = commandOperat(request, reply, errorMessage);
    if (ok) {
        const QByteArray& payload = reply.data;
        if (function == 3) {
            result = payload.mid(1, uchar(payload.at(0)));
            reverseRegisterByteArray(result);
        } else if (function == 6) {
            // A write echo too short to hold the value is no confirmation.
            if (payload.size() < 4) {
                errorMessage = communicationErrorTypeToStringMesssage(DeviceBase::ERR_REPLY_LENGTH);
                ok = false;
            } else {
                result = payload.mid(2, 2);
            }
        } else {
            result = request.data.mid(5, (data.size() / 2) * 2);
            reverseRegisterByteArray(result);
        }
    }
    if (!ok && linkInfo.protocolType == DeviceBase::MODBUS_RTU) {
        const QString line =
            function == 3 ? tr("modbus读取失败，地址[%1]，原因[%2]") : tr("modbus写入失败，地址[%1]，原因[%2]");
        ZELLogger::writeLogInfo(2, line.arg(QStringLiteral("0x") + QString::fromLatin1(address.toHex()), errorMessage),
                                false);
    }
    if (!ok)
        result.clear();
    return ok;
}

bool ParameterViewerManager::readText(char functionCode, const QByteArray& address, const QByteArray& data,
                                      QString& errorMessage, QByteArray& result, const QString& dataType)
{
    const bool isRead = functionCode == 3;
    const QByteArray payload = isRead ? address + "\r\n" : address + ' ' + data + "\r\n";
    const QString sent = QString::fromLatin1(payload);
    if (!FuncCommManage::isSafeCommandLine(payload)) {
        // A line break inside the mnemonic or value would make the drive
        // run a second command.
        errorMessage = tr("Command contains a control character");
        ZELLogger::writeLogInfo(2, tr("Communication failed, the command holds control characters, not sent"), false);
        return false;
    }
    Frame request;
    request.commandCode = kTextCommand;
    request.udapCommand = kTextCommand;
    request.protocolType = DeviceBase::MODBUS_ASCII;
    request.data = payload;
    request.dataLength = payload.size();

    Frame reply;
    if (!commandOperat(request, reply, errorMessage)) {
        const QString line = isRead ? tr("读取失败，发送[%1]，原因[%2]") : tr("写入失败，发送[%1]，原因[%2]");
        ZELLogger::writeLogInfo(2, line.arg(FuncCommManage::normalizeCommand(sent), errorMessage), false);
        return false;
    }
    const QString answer = QString::fromLatin1(reply.data);
    QByteArray unit;
    if (isRead || data.isEmpty()) {
        const bool numeric = dataType.compare(QLatin1String("STRING"), Qt::CaseInsensitive) != 0;
        return splitModbusASCIIReadData(sent, answer, result, unit, errorMessage, numeric);
    }
    return splitModbusASCIIWriteData(sent, answer, result, errorMessage);
}

bool ParameterViewerManager::readParameterValue(char functionCode, QByteArray address, QByteArray data, int station,
                                                QString& errorMessage, QByteArray& result, const QString& dataType)
{
    result.clear();
    const bool known = functionCode == 3 || functionCode == 6 || functionCode == 16;
    if (!known)
        return false;
    switch (linkInfo.protocolType) {
    case DeviceBase::MODBUS_RTU:
    case DeviceBase::MODBUS_TCP:
        return readModbus(functionCode, address, data, station, errorMessage, result);
    case DeviceBase::MODBUS_ASCII:
        return readText(functionCode, address, data, errorMessage, result, dataType);
    default:
        return false;
    }
}

bool ParameterViewerManager::updateParamerValue(char functionCode, QByteArray address, QByteArray data,
                                                int station, QString& errorMessage, const QString& dataType)
{
    QByteArray result;
    if (!readParameterValue(functionCode, address, data, station, errorMessage, result, dataType))
        return false;
    if (viewer)
        QMetaObject::invokeMethod(viewer, "modifyParamValueSignal", Qt::DirectConnection, Q_ARG(QByteArray, result),
                                  Q_ARG(QByteArray, address));
    return true;
}

bool ParameterViewerManager::splitModbusASCIIReadData(const QString& command, const QString& reply,
                                                      QByteArray& value, QByteArray& unit, QString& errorMessage,
                                                      bool numeric)
{
    value.clear();
    unit.clear();
    errorMessage.clear();
    const QString sent = FuncCommManage::normalizeCommand(command);
    const QStringList lines = reply.split(QStringLiteral("\r\n"));
    if (lines.size() < 3)
        return failSplit(command, reply, replyCommandError(), errorMessage);
    const QString& echo = lines.at(0);
    if (echo.compare(sent, Qt::CaseInsensitive) != 0
        && echo.compare(FuncCommManage::firstWord(sent), Qt::CaseInsensitive) != 0)
        return failSplit(command, reply, replyCommandError(), errorMessage);
    const int bracket = lines.at(1).indexOf(QLatin1Char('['));
    QString text = (bracket < 0 ? lines.at(1) : lines.at(1).left(bracket)).trimmed();
    const QString unitText = bracket < 0 ? QString() : lines.at(1).mid(bracket + 1).trimmed().remove(QLatin1Char(']'));
    if (numeric) {
        bool ok = false;
        text.toDouble(&ok);
        if (!ok) {
            const QString reason = lines.at(1).isEmpty() ? tr("Return value is null") : lines.at(1);
            return failSplit(command, reply, reason, errorMessage);
        }
    } else {
        for (int i = 2; i < lines.size() - 1; ++i)
            text += QLatin1Char(' ') + lines.at(i);
    }
    value = text.toLatin1();
    unit = unitText.toLatin1();
    return true;
}

bool ParameterViewerManager::splitModbusASCIIWriteData(const QString& command, const QString& reply,
                                                       QByteArray& value, QString& errorMessage)
{
    value.clear();
    errorMessage.clear();
    const QString sent = FuncCommManage::normalizeCommand(command);
    QStringList lines = reply.split(QStringLiteral("\r\n"));
    if (lines.size() > 2) {
        // Lines between the echo and the prompt are the drive's refusal;
        // empty ones carry nothing and acknowledge like a bare prompt.
        QString reason;
        for (int i = 1; i < lines.size() - 1; ++i) {
            if (!lines.at(i).isEmpty())
                reason += QLatin1Char(' ') + lines.at(i);
        }
        if (!reason.isEmpty())
            return failSplit(command, reply, reason, errorMessage);
        lines = QStringList{lines.first(), lines.last()};
    }
    if (lines.size() < 2
        || FuncCommManage::firstWord(lines.at(0)).compare(FuncCommManage::firstWord(sent), Qt::CaseInsensitive) != 0
        || lines.at(1).compare(QLatin1String("-->"), Qt::CaseInsensitive) != 0)
        return failSplit(command, reply, replyCommandError(), errorMessage);
    const QStringList words = lines.at(0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() > 1) {
        static const QRegularExpression padding(QStringLiteral("^[\\x{0}\\s]+|[\\x{0}\\s]+$"));
        value = QString(words.last()).remove(padding).toLatin1();
    }
    return true;
}

void ParameterViewerManager::handleData(DeviceBase::ErrorType error, qint64 id, const Frame& reply)
{
    lastAnsweredId = id;
    if (id == awaitedId && error == DeviceBase::ERR_OK)
        answerFrame = reply;
}

} // namespace ZELStudio
