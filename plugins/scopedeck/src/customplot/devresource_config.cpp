// Recorder configuration of the live device source: the request primitives
// and the per-family sequences that prepare a capture.

#include "devresource.h"

#include "deviceparsemanage.h"
#include "log.h"

#include <QDebug>
#include <QEventLoop>
#include <QTimer>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace TarselMonitor {

namespace {
const QString kTrace = QStringLiteral("TraceParameter");
const QString kTrigger = QStringLiteral("TriggerSettingsParameter");
const QByteArray kPrompt("\r\n-->");

QByteArray be16(quint16 value)
{
    QByteArray out(2, '\0');
    qToBigEndian<quint16>(value, out.data());
    return out;
}

QString hexText(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// A register address as the description writes it: "0x" hexadecimal, else
// decimal.
bool parseAddress(const QString& text, quint16& address)
{
    bool ok = false;
    const QString t = text.trimmed();
    const uint value = t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? t.mid(2).toUInt(&ok, 16)
                                                                              : t.toUInt(&ok, 10);
    address = quint16(value);
    return ok;
}

// A text the drive takes as one quoted word: no control characters, quotes
// or blanks inside, and not empty.
bool isPlainWord(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QLatin1Char('"') || c.isSpace())
            return false;
    }
    return true;
}
} // namespace

// ---- Parameter cache --------------------------------------------------------

QString DevResource::memberValue(const QString& parameter, const QString& member) const
{
    if (!m_deviceParseManage)
        return QString();
    return m_deviceParseManage->getIdentifierValue(QString(), parameter, member);
}

QString DevResource::memberAddressText(const QString& parameter, const QString& member) const
{
    if (!m_deviceParseManage)
        return QString();
    return m_deviceParseManage->getParamterItemCustomData(QString(), parameter, member).modbusAddress;
}

int DevResource::memberWidth(const QString& parameter, const QString& member) const
{
    if (!m_deviceParseManage)
        return 0;
    return int(m_deviceParseManage->getParamterItemCustomData(QString(), parameter, member).byteSize.toUInt());
}

QString DevResource::frequencyMember() const
{
    return isTriggerScope() ? QStringLiteral("TriggerSamplingFrequency") : QStringLiteral("ConSamplingFrequency");
}

// ---- Request primitives ------------------------------------------------------

DeviceBase::ErrorType DevResource::sendRegisterRequest(quint8 code, const QByteArray& payload,
                                                       DeviceBase::CommandBaseFrame& reply, int station)
{
    const DeviceBase::DeviceBaseInfo link = getLinkedDevice(m_deviceName);
    DeviceBase::CommandBaseFrame frame;
    frame.commandCode = code;
    frame.data = payload;
    frame.dataLength = payload.size();
    if (code == DeviceBase::UDAP_CMD_e) {
        // The record read is a command of the drive's own protocol.
        frame.udapCommand = code;
        frame.serviceCode = payload.isEmpty() ? 0 : quint8(payload.at(0));
    }
    if (link.protocolType == DeviceBase::MODBUS_RTU) {
        frame.rtuFunction = code;
        frame.rtuAddress = station >= 0 ? quint8(station) : link.slaveAddress;
    } else if (link.protocolType == DeviceBase::MODBUS_TCP) {
        frame.tcpFunction = code;
        if (station >= 0)
            frame.tcpUnitId = quint8(station);
    }
    DeviceBase::ErrorType error = DeviceBase::ERR_OK;
    const qint64 id = groupAndSendSync(m_deviceName, frame, error, reply, ZELDebugger::PrependPrece, false, true);
    if (id == -1 && error == DeviceBase::ERR_OK)
        error = DeviceBase::ErrorType(10);
    return error;
}

DeviceBase::ErrorType DevResource::readSingleHoldRegister(const QByteArray& address, const QByteArray& count,
                                                          QByteArray& data)
{
    const QByteArray payload = address + count;
    qDebug().noquote() << "readHoldRegisters : " << hexText(payload);
    DeviceBase::CommandBaseFrame reply;
    const DeviceBase::ErrorType error = sendRegisterRequest(3, payload, reply);
    if (error != DeviceBase::ERR_OK)
        return error;
    const int n = reply.data.isEmpty() ? -1 : int(qint8(reply.data.at(0)));
    if (n < 0 || n != reply.data.size() - 1)
        return DeviceBase::ERR_REPLY_LENGTH;
    data = reply.data.mid(1);
    return DeviceBase::ERR_OK;
}

DeviceBase::ErrorType DevResource::writeSingleHoldRegister(const QByteArray& address, const QByteArray& value,
                                                           QByteArray& reply)
{
    const QByteArray payload = address + value;
    qDebug().noquote() << "writeSingleHoldRegister : " << hexText(payload);
    DeviceBase::CommandBaseFrame frame;
    const DeviceBase::ErrorType error = sendRegisterRequest(6, payload, frame);
    reply = frame.data;
    return error;
}

DeviceBase::ErrorType DevResource::writeMultipleHoldRegister(const QByteArray& address, const QByteArray& quantity,
                                                             const QByteArray& data, QByteArray& reply)
{
    if (data.isEmpty() || data.size() % 2 != 0)
        return DeviceBase::ErrorType(4);
    const QByteArray payload = address + quantity + QByteArray(1, char(data.size())) + data;
    qDebug().noquote() << "writeMultipleHoldRegister : " << hexText(payload);
    DeviceBase::CommandBaseFrame frame;
    const DeviceBase::ErrorType error = sendRegisterRequest(16, payload, frame);
    reply = frame.data;
    return error;
}

bool DevResource::downloadDataByModbusProtocol(const QString& deviceName, char code, const QByteArray& data,
                                               QByteArray& reply)
{
    const DeviceBase::DeviceBaseInfo link = getDeviceInfo(deviceName);
    DeviceBase::CommandBaseFrame frame;
    frame.commandCode = quint8(code);
    switch (link.protocolType) {
    case DeviceBase::MODBUS_ASCII:
        frame.protocolType = DeviceBase::MODBUS_ASCII;
        frame.udapCommand = quint8(code);
        break;
    case DeviceBase::MODBUS_TCP:
        frame.tcpFunction = quint8(code);
        break;
    case DeviceBase::MODBUS_RTU:
        frame.rtuFunction = quint8(code);
        frame.rtuAddress = link.slaveAddress;
        break;
    default:
        ZELLogger::writeLogInfo(2, tr("通信失败，协议错误[%1]").arg(int(link.protocolType)), false);
        return false;
    }
    frame.data = data;
    frame.dataLength = data.size();
    DeviceBase::ErrorType error = DeviceBase::ERR_OK;
    DeviceBase::CommandBaseFrame answer;
    groupAndSendSync(deviceName, frame, error, answer, ZELDebugger::PrependPrece, false, true);
    if (error != DeviceBase::ERR_OK) {
        ZELLogger::writeLogInfo(2, tr("Modbus通信失败，错误码[%1]").arg(int(error)), false);
        return false;
    }
    reply = answer.data;
    return true;
}

bool DevResource::sendModbusASCIIData(const QString& deviceName, const QString& text, QByteArray& reply)
{
    if (text.isEmpty()) {
        ZELLogger::writeLogInfo(2, tr("通信失败，发送数据为空"), false);
        return false;
    }
    return downloadDataByModbusProtocol(deviceName, char(DeviceBase::TEXT_COMMAND), text.toLatin1(), reply);
}

void DevResource::handleData(DeviceBase::ErrorType, qint64, const DeviceBase::CommandBaseFrame&)
{
    // Every request of this source is synchronous.
}

// ---- Configuration -------------------------------------------------------------

bool DevResource::configChannalParams()
{
    switch (m_deviceType) {
    case DeviceBase::MODEL_SERVO: {
        if (isRX7TLCDevice())
            return configChannalSERVOForLC();
        if (m_channels.isEmpty())
            return false;
        for (auto it = m_channels.cbegin(); it != m_channels.cend(); ++it) {
            if (!it.value() || !configChannalSERVO(it.key(), it.value()->ChParam()))
                return false;
        }
        return configSamplingParams() && configTriggerOSCParams();
    }
    case DeviceBase::MODEL_VFD: {
        int slot = 1;
        bool result = false;
        for (auto it = m_channels.cbegin(); it != m_channels.cend(); ++it) {
            result = it.value() && configChannalVFD(it.key(), it.value()->ChParam(), slot);
            if (!result) {
                stopUartScopeThread(m_deviceName);
                return false;
            }
            // The converter takes a moment per slot.
            QEventLoop pause;
            QTimer::singleShot(20, &pause, &QEventLoop::quit);
            pause.exec();
        }
        return result;
    }
    case DeviceBase::MODEL_PLC:
    case DeviceBase::MODEL_MOTION:
        return configChannalPLC();
    default:
        return false;
    }
}

bool DevResource::configChannalSERVO(int, const ZELStudio::ChannalParamInfo& info)
{
    const ZELStudio::ParamInfoServo& servo = info.servo;
    const int station = int(quint8(servo.axisNo)) + 1;
    DeviceBase::CommandBaseFrame reply;
    DeviceBase::ErrorType error =
        sendRegisterRequest(6, QByteArray(servo.axisRegister, 2) + be16(quint16(servo.axisNo)), reply, station);
    if (error != DeviceBase::ERR_OK) {
        ZELLogger::writeLogInfo(2, tr("通道轴号%1配置错误，ErrorID:%2").arg(servo.axisNo).arg(int(error)), false);
        return false;
    }
    error = sendRegisterRequest(6, QByteArray(servo.paramRegister, 2) + be16(quint16(servo.paramNo)), reply, station);
    if (error != DeviceBase::ERR_OK) {
        ZELLogger::writeLogInfo(2, tr("通道参数号%1配置错误，ErrorID:%2").arg(servo.paramNo).arg(int(error)), false);
        return false;
    }
    return true;
}

bool DevResource::writeMember(const QString& parameter, const QString& member, const QString& failText,
                              bool required, const int* value)
{
    const QString addressText = memberAddressText(parameter, member);
    if (addressText.isEmpty())
        return !required;
    quint16 address = 0;
    if (!parseAddress(addressText, address)) {
        ZELLogger::writeLogInfo(2, QStringLiteral("%1: register address \"%2\" is no number").arg(member, addressText),
                                false);
        return false;
    }
    int number = 0;
    if (value) {
        number = *value;
    } else {
        const QString text = memberValue(parameter, member).trimmed();
        bool ok = true;
        if (!text.isEmpty())
            number = int(text.toLongLong(&ok, 10));
        if (!ok) {
            // Writing 0 in its place would set the recorder to something
            // nobody chose.
            ZELLogger::writeLogInfo(2, QStringLiteral("%1: value \"%2\" is no number").arg(member, text), false);
            return false;
        }
    }
    QByteArray reply;
    const DeviceBase::ErrorType error = writeSingleHoldRegister(be16(address), be16(quint16(number)), reply);
    if (error != DeviceBase::ERR_OK) {
        ZELLogger::writeLogInfo(2, failText.arg(int(error)), false);
        return false;
    }
    return true;
}

bool DevResource::configSamplingParams()
{
    if (!m_deviceParseManage)
        return false;
    const bool trigger = isTriggerScope();
    if (!writeMember(kTrace, trigger ? QStringLiteral("TriggerOSCSamplingMode") : QStringLiteral("ConOSCSamplingMode"),
                     tr("采样模式配置错误，ErrorID:%1"), false))
        return false;
    return writeMember(kTrace, frequencyMember(), tr("采样频率配置错误，ErrorID:%1"), true);
}

bool DevResource::configTriggerOSCParams()
{
    if (!isTriggerScope())
        return true;
    return configTriggerOSCParams(QStringLiteral("A")) && configTriggerOSCParams(QStringLiteral("B"));
}

bool DevResource::configTriggerOSCParams(const QString& object)
{
    const QString x = object.compare(QLatin1String("B"), Qt::CaseInsensitive) == 0 ? QStringLiteral("B")
                                                                                    : QStringLiteral("A");
    const QString objectMember = QStringLiteral("TriggerObj") + x;
    if (memberValue(kTrigger, objectMember).isEmpty())
        return true;
    if (!writeMember(kTrigger, objectMember, tr("触发示波-触发对象%1配置错误，ErrorID:%2").arg(x), false))
        return false;
    if (!writeMember(kTrigger, QStringLiteral("TriggerAxisNo") + x,
                     tr("触发示波-触发对象%1轴号错误，ErrorID:%2").arg(x), false))
        return false;
    if (!writeMember(kTrigger, QStringLiteral("TriggerCond") + x,
                     tr("触发示波-触发对象%1触发方式错误，ErrorID:%2").arg(x), false))
        return false;
    if (!writeTriggerValue(QStringLiteral("TriggerValue") + x, x))
        return false;
    if (x != QLatin1String("B"))
        return true;
    if (!writeMember(kTrigger, QStringLiteral("ConditionalRelation"), tr("触发示波-触发关系配置错误，ErrorID:%1"),
                     false))
        return false;
    bool ok = false;
    const int percent = memberValue(kTrigger, QStringLiteral("PreTriggerSetting")).trimmed().toInt(&ok, 10);
    if (!ok && !memberValue(kTrigger, QStringLiteral("PreTriggerSetting")).trimmed().isEmpty()) {
        ZELLogger::writeLogInfo(2, QStringLiteral("PreTriggerSetting: value is no number"), false);
        return false;
    }
    const QString mode = memberValue(kTrace, QStringLiteral("TriggerOSCSamplingMode"));
    int value = percent;
    if (mode == QLatin1String("1") || mode == QLatin1String("2") || mode == QLatin1String("3")
        || mode == QLatin1String("4"))
        value = int(std::floor(double(percent) * recordPoints(mode) / 100.0 + 0.5)) - 1;
    value = qMax(0, value);
    return writeMember(kTrigger, QStringLiteral("PreTriggerSetting"), tr("触发示波-预触发设定错误，ErrorID:%1"), false,
                       &value);
}

bool DevResource::writeTriggerValue(const QString& member, const QString& object)
{
    const QString addressText = memberAddressText(kTrigger, member);
    if (addressText.isEmpty())
        return true;
    const QString failText = tr("触发示波-触发对象%1触发值错误，ErrorID:%2").arg(object);
    quint16 address = 0;
    const int width = memberWidth(kTrigger, member);
    const QString text = memberValue(kTrigger, member).trimmed();
    if (!parseAddress(addressText, address) || width > 8) {
        ZELLogger::writeLogInfo(2, QStringLiteral("%1: register \"%2\" of width %3 cannot be written")
                                       .arg(member, addressText).arg(width), false);
        return false;
    }
    if (width <= 2) {
        int value = 0;
        return writeMember(kTrigger, member, failText, false, text.isEmpty() ? &value : nullptr);
    }
    bool ok = true;
    qint64 integer = text.isEmpty() ? 0 : text.toLongLong(&ok, 10);
    unsigned char raw[8] = {};
    if (ok) {
        qToLittleEndian<qint64>(integer, raw);
    } else {
        const double real = text.toDouble(&ok);
        if (!ok) {
            ZELLogger::writeLogInfo(2, QStringLiteral("%1: value \"%2\" is no number").arg(member, text), false);
            return false;
        }
        qToLittleEndian<double>(real, raw);
    }
    // Least significant register first, each register big-endian.
    QByteArray data;
    for (int i = 0; i + 1 < width; i += 2)
        data.append(char(raw[i + 1])).append(char(raw[i]));
    QByteArray reply;
    const DeviceBase::ErrorType error = writeMultipleHoldRegister(be16(address), be16(quint16(width / 2)), data, reply);
    if (error != DeviceBase::ERR_OK) {
        ZELLogger::writeLogInfo(2, failText.arg(int(error)), false);
        return false;
    }
    return true;
}

bool DevResource::showCommandAnswer(const QByteArray& answer, bool recoff)
{
    QString text = QString::fromLatin1(answer);
    const QString bare = QString(text).remove(QString::fromLatin1(kPrompt));
    const bool accepted = recoff ? bare.compare(QLatin1String("RECOFF"), Qt::CaseInsensitive) == 0
                                 : answer == kPrompt;
    if (!accepted)
        critical(tr("Error"), QString(bare).replace(QLatin1String("\r\n"), QLatin1String(" - ")));
    return accepted;
}

bool DevResource::configChannalSERVOForLC()
{
    const bool trigger = isTriggerScope();
    if (m_scriptTriggerOsc.load()) {
        qDebug() << "Script Trigger OSC";
        if (!trigger)
            m_scriptTriggerOsc.store(false);
        return true;
    }
    // Every text goes into a command line: a line break or quote in it would
    // end or split the command the drive runs.
    QStringList names;
    for (auto it = m_channels.cbegin(); it != m_channels.cend(); ++it) {
        const QString name = it.value() ? it.value()->ChParam().servo.description : QString();
        if (!isPlainWord(name)) {
            critical(tr("Error"), tr("The channel name \"%1\" cannot be sent to the drive").arg(name));
            return false;
        }
        names << QLatin1Char('"') + name;
    }
    const QString frequency = memberValue(kTrace, frequencyMember()).trimmed();
    QString channelCommand;
    QString triggerCommand;
    QStringList words{frequency};
    if (trigger) {
        const QString objectText = memberValue(kTrigger, QStringLiteral("TriggerObj")).trimmed();
        const QStringList parts{memberValue(kTrigger, QStringLiteral("SamplingPoint")).trimmed(),
                                memberValue(kTrigger, QStringLiteral("TriggerValue")).trimmed(),
                                memberValue(kTrigger, QStringLiteral("ReservedPoint")).trimmed(),
                                memberValue(kTrigger, QStringLiteral("TriggerCond")).trimmed()};
        const bool bare = objectText.compare(QLatin1String("IMM"), Qt::CaseInsensitive) == 0
                          || objectText.compare(QLatin1String("CMD"), Qt::CaseInsensitive) == 0
                          || objectText.compare(QLatin1String("FLT"), Qt::CaseInsensitive) == 0;
        words << parts.at(0) << objectText;
        if (!bare)
            words << parts.mid(1);
        channelCommand = QStringLiteral("RECORD %1 %2 %3\r\n").arg(frequency, parts.at(0), names.join(QLatin1Char(' ')));
        triggerCommand = bare ? QStringLiteral("RECTRIG \"%1\r\n").arg(objectText)
                              : QStringLiteral("RECTRIG \"%1 %2 %3 %4\r\n")
                                    .arg(objectText, parts.at(1), parts.at(2), parts.at(3));
    } else {
        channelCommand = QStringLiteral("RECORD %1 0 %2\r\n").arg(frequency, names.join(QLatin1Char(' ')));
        triggerCommand = QStringLiteral("RECTRIG \"IMM\r\n");
    }
    for (const QString& word : qAsConst(words)) {
        if (!isPlainWord(word)) {
            critical(tr("Error"), tr("The recorder setting \"%1\" cannot be sent to the drive").arg(word));
            return false;
        }
    }

    QByteArray answer;
    if (!sendModbusASCIIData(m_deviceName, QStringLiteral("RECOFF\r\n"), answer)) {
        critical(tr("Error"), tr("Operator failed"));
        return false;
    }
    if (!showCommandAnswer(answer, true))
        return false;
    qDebug().noquote() << "channelSet : " << channelCommand;
    qDebug().noquote() << "triggerSet : " << triggerCommand;
    for (const QString& command : {channelCommand, triggerCommand}) {
        if (!sendModbusASCIIData(m_deviceName, command, answer)) {
            critical(tr("Error"), tr("Operator failed"));
            return false;
        }
        if (!showCommandAnswer(answer, false))
            return false;
    }
    return true;
}

bool DevResource::configChannalVFD(int, const ZELStudio::ChannalParamInfo& info, int& slot)
{
    const ZELStudio::ParamInfoVFD& vfd = info.vfd;
    if (vfd.flags >= 0x80)
        return false;
    const QString type = vfd.dataType;
    if (type == QLatin1String("UINT32") || type == QLatin1String("INT32") || type == QLatin1String("FLOAT")) {
        if (!setVFDMultiParam(vfd, slot))
            return false;
        slot += 2;
        return true;
    }
    if (!setVFDSingleParam(vfd, slot))
        return false;
    slot += 1;
    return true;
}

bool DevResource::setVFDSingleParam(const ZELStudio::ParamInfoVFD& info, int slot)
{
    const DeviceBase::DeviceBaseInfo link = getLinkedDevice(m_deviceName);
    if (link.linkType != DeviceBase::LINK_UART)
        return false;
    DeviceBase::CommandBaseFrame frame;
    frame.commandCode = 0x75;
    frame.rtuFunction = 0x75;
    frame.rtuAddress = link.slaveAddress;
    frame.data = QByteArray(1, char(slot)) + QByteArray(1, char(info.prefix)) + QByteArray(info.code, 2);
    frame.dataLength = 4;
    DeviceBase::ErrorType error = DeviceBase::ERR_OK;
    DeviceBase::CommandBaseFrame reply;
    groupAndSendSync(m_deviceName, frame, error, reply, ZELDebugger::PrependPrece, true, true);
    return error == DeviceBase::ERR_OK;
}

void DevResource::splitWData(const ZELStudio::ParamInfoVFD& info, char& high, char& low)
{
    const quint16 code = quint16((quint8(info.code[0]) << 8) | quint8(info.code[1])) + 2;
    high = char(code >> 8);
    low = char(code & 0xFF);
}

bool DevResource::setVFDMultiParam(const ZELStudio::ParamInfoVFD& info, int slot)
{
    if (!setVFDSingleParam(info, slot))
        return false;
    ZELStudio::ParamInfoVFD second = info;
    splitWData(info, second.code[0], second.code[1]);
    return setVFDSingleParam(second, slot + 1);
}

void DevResource::VFDFrequency(const ChannelMap& channels, int& frequency) const
{
    if (const quint16 rate = getDefinedSimpleRate(m_deviceName)) {
        frequency = rate;
        return;
    }
    int registers = 0;
    for (const QSharedPointer<Channel>& channel : channels) {
        if (!channel)
            continue;
        const QString type = channel->ChParam().vfd.dataType;
        if (type == QLatin1String("UINT8") || type == QLatin1String("INT8") || type == QLatin1String("UINT16")
            || type == QLatin1String("INT16"))
            registers += 1;
        else if (type == QLatin1String("UINT32") || type == QLatin1String("INT32") || type == QLatin1String("FLOAT"))
            registers += 2;
        else if (type == QLatin1String("UINT64") || type == QLatin1String("INT64"))
            registers += 4;
    }
    if (registers <= 4)
        frequency = 5000;
    else if (registers <= 8)
        frequency = 2500;
    else if (registers <= 19)
        frequency = 1000;
}

bool DevResource::servoFrequency(int& frequency) const
{
    bool dividerOk = false;
    bool cycleOk = false;
    const int divider = memberValue(kTrace, frequencyMember()).trimmed().toInt(&dividerOk, 10);
    const double cycle = m_sampleMinCycleTime.trimmed().toDouble(&cycleOk);
    // A zero or negative divider or cycle would give no usable time base.
    if (!dividerOk || !cycleOk || divider < 1 || !(cycle > 0.0))
        return false;
    frequency = int(std::lround(1000000.0 / (cycle * divider)));
    return true;
}

int DevResource::recordPoints(const QString& modeText)
{
    if (modeText == QLatin1String("1"))
        return 512;
    if (modeText == QLatin1String("2"))
        return 1024;
    if (modeText == QLatin1String("3"))
        return 2048;
    if (modeText == QLatin1String("4"))
        return 4096;
    return 1;
}

} // namespace TarselMonitor
