// PLC trace configuration of the live device source: the PLC samples the
// traced variables in its own tasks; before a capture it is told each trace
// task's rate and each variable's area, address and length, resolved through
// the debug information of the loaded program.

#include "devresource.h"

#include "base/qsingleton.h"
#include "debugmanager.h"
#include "debugsolution.h"
#include "log.h"
#include "statemachine.h"
#include "store/zelparsermanager.h"

#include <QtEndian>

namespace TarselMonitor {

namespace {
constexpr quint8 kTraceGroup = 0x60;
constexpr quint8 kStartTrace = 0x21;
constexpr quint8 kStopTrace = 0x22;
constexpr quint8 kSamplingConf = 0x02;
constexpr quint8 kVariableList = 0x20;

QByteArray le32(quint32 value)
{
    QByteArray out(4, '\0');
    qToLittleEndian<quint32>(value, out.data());
    return out;
}

// Area numbers of the PLC's trace request (as in the debugger's reads).
quint8 traceArea(qint32 areaCode)
{
    switch (areaCode) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case 4: return 4;
    default: return 3;
    }
}

int taskPosition(const std::vector<std::shared_ptr<ZELStudio::Task>>& tasks, const QString& name)
{
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i] && tasks[i]->name == name)
            return int(i) + 1;
    }
    return 0;
}
} // namespace

DeviceBase::ErrorType DevResource::sendTraceCommand(quint8 code, const QByteArray& payload, QByteArray* reply)
{
    DeviceBase::CommandBaseFrame frame;
    frame.udapCommand = kTraceGroup;
    frame.commandCode = kTraceGroup;
    frame.udapParam1 = code;
    frame.serviceCode = code;
    frame.data = payload;
    frame.dataLength = payload.size();
    DeviceBase::ErrorType error = DeviceBase::ERR_OK;
    DeviceBase::CommandBaseFrame answer;
    groupAndSendSync(m_deviceName, frame, error, answer, ZELDebugger::PrependPrece, false, true);
    if (reply)
        *reply = answer.data;
    return error;
}

bool DevResource::taskHasPlcChannel(const QString& name) const
{
    for (const QSharedPointer<Channel>& channel : m_channels) {
        if (channel && channel->ChParam().plc.taskName == name)
            return true;
    }
    return false;
}

int DevResource::getValidTaskNum(const QMap<QString, ScopeTaskInfo>& tasks) const
{
    int count = 0;
    for (const ScopeTaskInfo& task : tasks) {
        if (taskHasPlcChannel(task.plcTaskName))
            ++count;
    }
    return count;
}

bool DevResource::dateTypeCompare(const QString& typeName, const ZELStudio::DataType& type)
{
    static const QStringList names{QStringLiteral("BOOL"),  QStringLiteral("SINT"),  QStringLiteral("INT"),
                                   QStringLiteral("DINT"),  QStringLiteral("LINT"),  QStringLiteral("USINT"),
                                   QStringLiteral("UINT"),  QStringLiteral("UDINT"), QStringLiteral("ULINT"),
                                   QStringLiteral("BYTE"),  QStringLiteral("WORD"),  QStringLiteral("DWORD"),
                                   QStringLiteral("LWORD"), QStringLiteral("REAL"),  QStringLiteral("LREAL")};
    const int index = names.indexOf(typeName);
    return index >= 0 && index == int(type);
}

QString DevResource::plcLookupName(const ZELStudio::ParamInfoPLC& plc, QString& pouName)
{
    pouName = plc.instance.isEmpty() ? QStringLiteral("CONFIG") : plc.instance;
    QString name = plc.varName;
    if (pouName.toUpper() == QLatin1String("CONFIG"))
        name = QStringLiteral("CONFIG__") + plc.group + QStringLiteral("__") + plc.varName;
    pouName = pouName.toUpper();
    return name.toUpper();
}

bool DevResource::configChannalPLC()
{
    if (!ZELDebugger::StateMachine::sm_pInstance
        || ZELDebugger::StateMachine::sm_pInstance->getCurrentState() != ZELDebugger::StateMachine::Online)
        return false;
    return sendPLCSimpleConfCommand() && sendPLCChannelCommand();
}

bool DevResource::sendPLCSimpleConfCommand()
{
    const auto tasks = ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance()->getTasks(m_deviceName);
    QByteArray payload(1, char(kSamplingConf));
    payload.append(char(getValidTaskNum(m_taskConf)));
    for (const ScopeTaskInfo& task : qAsConst(m_taskConf)) {
        if (!taskHasPlcChannel(task.plcTaskName))
            continue;
        const int number = taskPosition(tasks, task.plcTaskName);
        if (number == 0)
            continue;
        QByteArray record(19, '\0');
        record[0] = char(number);
        record[1] = char(task.mode);
        qToLittleEndian<quint16>(quint16(task.interval), record.data() + 2);
        payload.append(record);
    }
    return sendTraceCommand(kSamplingConf, payload, nullptr) == DeviceBase::ERR_OK;
}

bool DevResource::sendPLCChannelCommand()
{
    const auto tasks = ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance()->getTasks(m_deviceName);
    m_plcTotalBytes = 0;
    m_plcTaskSets.clear();
    const auto solution = ZELStudio::QSingleton<ZELStudio::DebugManager>::getInstance()->getCurDebugSolution();
    for (auto it = m_channels.cbegin(); it != m_channels.cend(); ++it) {
        if (!it.value())
            continue;
        const ZELStudio::ParamInfoPLC plc = it.value()->ChParam().plc;
        const QString channelText = QLatin1Char('\n') + tr("Channel") + QStringLiteral(": ")
                                    + QString::number(it.value()->nId());
        QString pouName;
        const QString name = plcLookupName(plc, pouName);
        ZELStudio::VariableInfo info;
        if (!solution || !solution->getOneVarInfo(pouName.toStdString(), name.toStdString(), info)) {
            warning(tr("Warning"), tr("Channel parameter name") + QLatin1Char(':') + plc.varName + QLatin1Char(' ')
                                       + tr("not exist or been modified") + channelText);
            return false;
        }
        CH_SET& set = m_plcTaskSets[plc.taskName];
        if (set.taskName.isEmpty()) {
            set.taskName = plc.taskName;
            set.taskNo = taskPosition(tasks, plc.taskName);
        }
        set.vars.append({it.key(), info});
        m_plcTotalBytes += int(info.byteLen);
        if (m_plcTotalBytes > kPlcTraceBytes) {
            warning(tr("Warning"), tr("Channel parameter total size exceeds maximum bytes") + QLatin1Char(':')
                                       + QString::number(kPlcTraceBytes) + QLatin1Char('!'));
            return false;
        }
        if (!dateTypeCompare(plc.dataType, ZELStudio::DataType(info.typeCode))) {
            warning(tr("Warning"), tr("Channel parameter name") + QLatin1Char(':') + plc.varName + QLatin1Char(' ')
                                       + tr("data type had been modified") + channelText);
            return false;
        }
    }

    QMap<QString, ScopeTaskInfo> enabled;
    for (const ScopeTaskInfo& task : qAsConst(m_taskConf)) {
        if (task.enable)
            enabled.insert(task.plcTaskName, task);
    }
    QByteArray payload(1, char(kVariableList));
    payload.append(char(getValidTaskNum(enabled)));
    for (const CH_SET& set : qAsConst(m_plcTaskSets)) {
        payload.append(char(set.taskNo)).append(char(set.vars.size()));
        for (int i = 0; i < set.vars.size(); ++i) {
            const ZELStudio::VariableInfo& variable = set.vars.at(i).second;
            payload.append(char(traceArea(variable.areaCode))).append(char(variable.byteLen & 0xFF));
            payload.append(le32(quint32(i))).append(le32(quint32(variable.address)));
        }
    }
    QByteArray reply;
    if (sendTraceCommand(kVariableList, payload, &reply) != DeviceBase::ERR_OK)
        return false;
    if (reply.size() <= 2 || quint8(reply.at(0)) != kVariableList)
        return false;
    for (int at = 2; at + 1 < reply.size(); at += 2) {
        if (reply.at(at + 1) != 0)
            continue;
        const int number = quint8(reply.at(at));
        if (number >= 1 && number <= int(tasks.size()) && tasks[size_t(number - 1)])
            warning(tr("Warning"), tr("Task parameter set failed") + QStringLiteral(": ") + tasks[size_t(number - 1)]->name);
        return false;
    }
    return true;
}

bool DevResource::startPLCCapture()
{
    return sendTraceCommand(kStartTrace, QByteArray(1, char(kStartTrace)), nullptr) == DeviceBase::ERR_OK;
}

bool DevResource::stopPLCCapture()
{
    if (sendTraceCommand(kStopTrace, QByteArray(1, char(kStopTrace)), nullptr) != DeviceBase::ERR_OK)
        return false;
    for (const SampleBuffer& buffer : qAsConst(m_containers)) {
        if (buffer) {
            buffer->first.clear();
            buffer->second.clear();
        }
    }
    return true;
}

} // namespace TarselMonitor
