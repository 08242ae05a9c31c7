// The text-command form of a row: drives of the RX7T-LC family take one
// command line per value instead of holding registers.

#include "iodigitalitem.h"

#include "funccommmanage.h"
#include "log/log.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "switchButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>

namespace ZELStudio {

using TarselMonitor::DeviceBase;

QString IODigitalItem::commandOf(const IOItemAddressStruct& addresses, IOItemOperatorType kind) const
{
    switch (kind) {
    case OperatorState:
        return addresses.stateCommand;
    case OperatorFunction:
        return addresses.functionCommand;
    case OperatorPolarity:
        return addresses.polarityCommand;
    case OperatorForce:
        break;
    }
    return QString();
}

bool IODigitalItem::sendReadSingleAsciiCommand(IOItemAddressStruct addresses, IOItemOperatorType kind)
{
    const QString command = commandOf(addresses, kind);
    if (command.isEmpty() || !m_commManage)
        return false;
    QString value;
    QString second;
    if (!m_commManage->uploadModbusASCIIData(m_deviceName, command, value, second, QString()))
        return false;
    applyValue(kind, static_cast<unsigned short>(value.trimmed().toInt()), true);
    return true;
}

void IODigitalItem::sendWriteSingleAsciiCommand(IOItemAddressStruct addresses, IOItemOperatorType kind,
                                                unsigned short value)
{
    const QString command = commandOf(addresses, kind);
    const bool ok = !command.isEmpty() && m_commManage
                    && m_commManage->downloadModbusASCIIData(
                        m_deviceName, QStringLiteral("%1 %2\r\n").arg(command).arg(unsigned(value)));
    if (!ok) {
        showSettingFailed();
        restoreAfterFailure(kind, false);
        return;
    }
    acceptWrite(kind, value);
    if (kind == OperatorFunction || kind == OperatorPolarity)
        updateIOState();
}

bool IODigitalItem::updateDataAsyn()
{
    for (const QString& command : {m_addresses.functionCommand, m_addresses.polarityCommand, m_addresses.stateCommand}) {
        if (!downloadDataByModbusProtocol(m_deviceName, char(DeviceBase::TEXT_COMMAND), command + QStringLiteral("\r\n")))
            return false;
    }
    return true;
}

bool IODigitalItem::downloadDataByModbusProtocol(const QString& deviceName, char functionCode, const QString& text)
{
    const DeviceBase::DeviceBaseInfo info = getDeviceInfo(deviceName);
    DeviceBase::CommandBaseFrame frame;
    frame.commandCode = uint8_t(functionCode);
    switch (info.protocolType) {
    case DeviceBase::MODBUS_RTU:
        frame.rtuFunction = uint8_t(functionCode);
        frame.rtuAddress = info.slaveAddress;
        break;
    case DeviceBase::MODBUS_TCP:
        frame.tcpFunction = uint8_t(functionCode);
        break;
    case DeviceBase::MODBUS_ASCII:
        frame.udapCommand = uint8_t(functionCode);
        frame.protocolType = DeviceBase::MODBUS_ASCII;
        break;
    default:
        ZELLogger::writeLogInfo(2, tr("通信失败，协议错误[%1]").arg(int(info.protocolType)), false);
        return false;
    }
    frame.data = text.toLatin1();
    frame.dataLength = frame.data.size();
    return groupAndSend(deviceName, frame, ZELDebugger::AppendBehind, false, true) != -1;
}

void IODigitalItem::handleData(DeviceBase::ErrorType error, qint64, const DeviceBase::CommandBaseFrame& reply)
{
    if (error != 0 || reply.udapCommand != DeviceBase::TEXT_COMMAND)
        return;
    const QString text = QString::fromLatin1(reply.data);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    const QString echoed = lines.isEmpty() ? QString() : lines.first().split(QLatin1Char(' ')).first();
    const auto matches = [&echoed](const QString& command) {
        return echoed.compare(command.split(QLatin1Char(' ')).first(), Qt::CaseInsensitive) == 0;
    };
    QString value;
    QString second;
    if (matches(m_addresses.functionCommand)
        && m_commManage
        && m_commManage->uploadSplitModbusASCIIData(m_addresses.functionCommand, text, value, second, QString())) {
        updateIOFunction(value.toInt());
        return;
    }
    if (matches(m_addresses.polarityCommand)
        && m_commManage
        && m_commManage->uploadSplitModbusASCIIData(m_addresses.polarityCommand, text, value, second, QString())) {
        updateIOPolarity(value.toInt());
        return;
    }
    if (matches(m_addresses.stateCommand)
        && m_commManage
        && m_commManage->uploadSplitModbusASCIIData(m_addresses.stateCommand, text, value, second, QString()))
        updateIOState(value.toInt() != 0);
}

void IODigitalItem::applyAddressToolTips()
{
    if (!QSingleton<ZELParserManager>::getInstance()->isRX7TLCDeviceCategory(m_deviceName))
        return;
    const auto tip = [](QWidget* widget, const QString& command) {
        const QString text = command.trimmed();
        widget->setToolTip(text);
        widget->setAttribute(Qt::WA_AlwaysShowToolTips, !text.isEmpty());
    };
    tip(m_function, m_addresses.functionCommand);
    tip(m_polarity, m_addresses.polarityCommand);
    tip(m_state, m_addresses.stateCommand);
}

} // namespace ZELStudio
