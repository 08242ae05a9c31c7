// The text half of the parameter channel: command lines under command code
// 0x30, their echo check and the splitting of a value from its unit.

#include "funccommmanage.h"

#include "communicationErrorText.h"
#include "log.h"

#include <QStringList>

namespace ZELStudio {

using TarselMonitor::DeviceBase;

namespace {

constexpr char kTextCommand = 0x30;

bool isStringType(const QString& type)
{
    return type.compare(QLatin1String("std:string"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString FuncCommManage::firstWord(const QString& text)
{
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
}

QString FuncCommManage::normalizeCommand(const QString& command)
{
    QString text = command;
    text.remove(QStringLiteral("\r\n"));
    return text.simplified();
}

bool FuncCommManage::isSafeCommandLine(const QByteArray& line)
{
    const int end = line.endsWith("\r\n") ? line.size() - 2 : line.size();
    for (int i = 0; i < end; ++i) {
        const uchar c = uchar(line.at(i));
        if (c < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

bool FuncCommManage::failText(const QString& command, const QString& reply, const QString& reason)
{
    const QString normalized = normalizeCommand(command);
    m_errorMessage = reason;
    QString logged = reply;
    logged.replace(QStringLiteral("\r\n"), QStringLiteral("###"));
    ZELLogger::writeLogInfo(2, tr("通信失败，发送[%1]，接收[%2],原因[%3]").arg(normalized, logged, reason), false);
    m_errorMessage = QStringLiteral("%1: %2\r\n%3: %4")
                         .arg(QObject::tr("Send failed"), normalized, QObject::tr("Reason"), reason);
    return false;
}

bool FuncCommManage::sendModbusASCIIData(const QString& device, const QByteArray& data, QByteArray& reply,
                                         int expectedReplyBytes)
{
    if (data.isEmpty()) {
        ZELLogger::writeLogInfo(2, tr("通信失败，发送数据为空"), false);
        return false;
    }
    if (!isSafeCommandLine(data))
        return failText(QString::fromLatin1(data), QString(), QObject::tr("Command contains a control character"));
    return downloadDataByModbusProtocol(device, kTextCommand, data, reply, expectedReplyBytes);
}

bool FuncCommManage::sendModbusASCIIData(const QString& device, const QString& text, QByteArray& reply,
                                         int expectedReplyBytes)
{
    if (text.isEmpty()) {
        m_errorMessage = communicationErrorTypeToStringMesssage(8);
        ZELLogger::writeLogInfo(2, tr("通信失败，发送数据为空"), false);
        return false;
    }
    return sendModbusASCIIData(device, text.toLatin1(), reply, expectedReplyBytes);
}

bool FuncCommManage::sendModbusASCIIData(const QString& device, const QString& text, QString& reply)
{
    QByteArray raw;
    if (!sendModbusASCIIData(device, text, raw))
        return false;
    reply = QString::fromLatin1(raw);
    return true;
}

bool FuncCommManage::uploadSplitModbusASCIIData(const QString& command, const QString& reply, QString& value,
                                                QString& unit, const QString& dataType)
{
    const QString normalized = normalizeCommand(command);
    const QStringList lines = reply.split(QStringLiteral("\r\n"));
    const QString replyError = communicationErrorTypeToStringMesssage(DeviceBase::ERR_REPLY_COMMAND);
    if (lines.size() < 3)
        return failText(command, reply, replyError);
    const QString echo = lines.at(0);
    if (echo.compare(normalized, Qt::CaseInsensitive) != 0
        && firstWord(echo).compare(firstWord(normalized), Qt::CaseInsensitive) != 0)
        return failText(command, reply, replyError);
    if (isStringType(dataType)) {
        QString text = lines.at(1).trimmed();
        for (int i = 2; i < lines.size() - 1; ++i)
            text += QStringLiteral("\r\n") + lines.at(i);
        value = text;
        unit.clear();
        return true;
    }
    const QStringList parts = lines.at(1).split(QLatin1Char('['));
    const QString number = parts.value(0).trimmed();
    bool ok = false;
    number.toDouble(&ok);
    if (!ok) {
        const QString reason = lines.at(1).isEmpty() ? QObject::tr("Return value is null") : lines.at(1);
        return failText(command, reply, reason);
    }
    value = number;
    unit = parts.size() > 1 ? parts.at(1).trimmed().remove(QLatin1Char(']')) : QString();
    return true;
}

bool FuncCommManage::uploadModbusASCIIData(const QString& device, const QString& command, QString& value,
                                           QString& unit, const QString& dataType)
{
    m_errorMessage.clear();
    QByteArray raw;
    if (!sendModbusASCIIData(device, command, raw))
        return false;
    return uploadSplitModbusASCIIData(command, QString::fromLatin1(raw), value, unit, dataType);
}

bool FuncCommManage::downloadModbusASCIIData(const QString& device, const QString& command)
{
    m_errorMessage.clear();
    QString reply;
    if (!sendModbusASCIIData(device, command, reply))
        return false;
    const QString normalized = normalizeCommand(command);
    const QStringList lines = reply.split(QStringLiteral("\r\n"));
    const QString replyError = communicationErrorTypeToStringMesssage(DeviceBase::ERR_REPLY_COMMAND);
    if (lines.size() < 2 || firstWord(lines.first()).compare(firstWord(normalized), Qt::CaseInsensitive) != 0
        || lines.last().compare(QLatin1String("-->"), Qt::CaseInsensitive) != 0)
        return failText(command, reply, replyError);
    // Lines between the echo and the prompt are the drive's refusal; empty
    // ones carry nothing and acknowledge like a bare prompt.
    QString reason;
    for (int i = 1; i < lines.size() - 1; ++i) {
        if (!lines.at(i).isEmpty())
            reason += QLatin1Char(' ') + lines.at(i);
    }
    if (!reason.isEmpty())
        return failText(command, reply, reason);
    return true;
}

bool FuncCommManage::uploadDiscontinuousAddressDataByModbusASCII(std::shared_ptr<Parameter> section,
                                                                 const Items& items, const QString& device)
{
    if (!section)
        return true;
    for (auto& element : section->valueElements) {
        const TarselMonitor::ParameterItemInfo* it = addressedItem(items, element.identifier);
        if (!it)
            continue;
        const QString command = it->address + QStringLiteral("\r\n");
        m_errorMessage.clear();
        QByteArray raw;
        if (!sendModbusASCIIData(device, command, raw))
            return false;
        QString value;
        QString unit;
        if (!uploadSplitModbusASCIIData(command, QString::fromLatin1(raw), value, unit, it->dataType))
            return false;
        element.value = value;
        element.extraText = unit;
    }
    return true;
}

bool FuncCommManage::uploadDiscontinuousAddressDataByModbusASCII(std::shared_ptr<Parameter> section,
                                                                 const Items& items, const QString& device,
                                                                 QByteArray& raw)
{
    if (!section)
        return true;
    for (const auto& element : section->valueElements) {
        const TarselMonitor::ParameterItemInfo* it = addressedItem(items, element.identifier);
        if (!it)
            continue;
        if (!sendModbusASCIIData(device, it->address + QStringLiteral("\r\n"), raw))
            return false;
    }
    return true;
}

bool FuncCommManage::downloadDiscontinuousAddressDataByModbusASCII(std::shared_ptr<Parameter> section,
                                                                   const Items& items, const QString& device)
{
    if (!section)
        return true;
    for (const auto& element : section->valueElements) {
        const TarselMonitor::ParameterItemInfo* it = addressedItem(items, element.identifier);
        if (!it)
            continue;
        if (!downloadModbusASCIIData(device, it->address + QLatin1Char(' ') + element.value + QStringLiteral("\r\n")))
            return false;
    }
    return true;
}

} // namespace ZELStudio
