#include "debugmodule.h"

#include "debugframes.h"
#include "debugmanager.h"
#include "debugsolution.h"
#include "hardwareconfiguration.h"
#include "log.h"
#include "onlinenames.h"
#include "qsingleton.h"
#include "simulatorquery.h"
#include "store/zelparsermanager.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>

namespace ZELDebugger {

using TarselMonitor::DeviceBase;

namespace {

ZELStudio::DebugManager* manager()
{
    return ZELStudio::QSingleton<ZELStudio::DebugManager>::getInstance();
}

ZELStudio::ZELParserManager* store()
{
    return ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance();
}

// text: a log line of the module's own, marked for translation.
void logFailure(const char* text, DeviceBase::ErrorType error)
{
    ZELLogger::writeLogInfo(2, ZELDebugger::DebugModule::tr(text).arg(int(error)), false);
}

quint16 keyOf(const DeviceBase::CommandBaseFrame& frame)
{
    return quint16(frame.udapCommand) << 8 | frame.serviceCode;
}

} // namespace

DebugModule::DebugModule(QObject* parent)
    : QObject(parent)
{
    const QDateTime now = QDateTime::currentDateTime();
    m_timeZone = qint8(now.offsetFromUtc() / 3600);
    qRegisterMetaType<std::vector<ZELStudio::BreakPointInfo>>();
    // The scan dialog asks whether the session works against the simulator.
    QPointer<DebugModule> self(this);
    TarselMonitor::DebuggerSimulatorQuery::set([self] { return self && self->getIsEnterSimulater(); });
}

DebugModule::~DebugModule()
{
    waitCommandQuit();
    delete m_breakTimer;
    delete m_varTimer;
}

QString DebugModule::currentDevice() const
{
    return QString::fromStdString(manager()->getCurDeviceName());
}

QString DebugModule::deviceKind() const
{
    const auto configuration = store()->getMainConfiguration(currentDevice());
    return configuration ? configuration->deviceCategory : QString();
}

qint64 DebugModule::send(const DeviceBase::CommandBaseFrame& frame, CommandPriority priority)
{
    const qint64 id = groupAndSend(currentDevice(), frame, priority, false, true);
    if (id >= 0)
        m_requestKeys.insert(id, keyOf(frame));
    return id;
}

void DebugModule::loginSuccess()
{
    readDeviceSerialNumber();
    readTimeZoneInfo();
    m_shownWidgets.clear();
    m_pendingReadIds.clear();
    clearPollingLists();
    if (auto solution = manager()->getCurDebugSolution())
        solution->buildFindMap();
    m_pollingEnabled = true;
    createDebugView();
    emit enterDebugMode();
    emit inOutConnect(true);
    if (!m_breakTimer) {
        m_breakTimer = new QTimer;
        m_breakTimer->setTimerType(Qt::PreciseTimer);
        connect(m_breakTimer, &QTimer::timeout, this, &DebugModule::loopRunBreak);
        connect(m_breakTimer, &QTimer::timeout, this, &DebugModule::getDeviceState);
    }
    if (!m_varTimer) {
        m_varTimer = new QTimer;
        m_varTimer->setTimerType(Qt::PreciseTimer);
        connect(m_varTimer, &QTimer::timeout, this, &DebugModule::loopRunVar);
        connect(m_varTimer, &QTimer::timeout, this, &DebugModule::updateVarInfo);
    }
    const QString kind = deviceKind();
    if (kind.compare(QLatin1String("plc"), Qt::CaseInsensitive) == 0
        || kind.compare(QLatin1String("Motion Control"), Qt::CaseInsensitive) == 0) {
        startTimer(m_varTimer, true, 200);
        startTimer(m_breakTimer, true, 500);
    }
}

void DebugModule::startTimer(QTimer* timer, bool start, int interval)
{
    if (!timer)
        return;
    if (timer->isActive())
        timer->stop();
    if (start && m_pollingEnabled)
        timer->start(interval);
}

void DebugModule::stopTimer()
{
    if (m_breakTimer)
        m_breakTimer->stop();
    if (m_varTimer)
        m_varTimer->stop();
    m_pollingEnabled = false;
    // Nobody reports the state any more: the editors show none.
    if (auto solution = manager()->getCurDebugSolution())
        solution->setDeviceState(ZELStudio::kPlcStateNone);
    emit inOutConnect(false);
}

void DebugModule::renameDevice(const QString& oldName, const QString& newName)
{
    const auto move = [&](auto& map) {
        if (map.contains(oldName))
            map.insert(newName, map.take(oldName));
    };
    move(m_instToBaseView);
    move(m_instToGVLView);
    move(m_instToDebugView);
    move(m_instToGVLDebugView);
    move(m_taskNames);
    move(m_prepared);
    // Tables keyed by the upper-case name.
    const auto moveUpper = [&](auto& map) {
        if (map.contains(oldName.toUpper()))
            map.insert(newName.toUpper(), map.take(oldName.toUpper()));
    };
    moveUpper(m_functionBlockUses);
    moveUpper(m_taskWatchDog);
    moveUpper(m_forced);
    moveUpper(m_constants);
}

void DebugModule::pouVariablesChangedSlot(const QString& deviceName, const QString& pouName,
                                          const QString& variableName, bool isPouChanged)
{
    emit pouVariablesChangedSignal(deviceName, pouName, variableName, isPouChanged);
}

void DebugModule::showCentralWidget(QWidget* widget, const QString& deviceName, const QString& nodeName)
{
    emit centralWidgetShow(widget, deviceName, nodeName);
}

// ---- device state, time zone, scan cycle

void DebugModule::getDeviceState()
{
    send(DebugFrames::commandRequest(DebugFrames::kControlGroup, DebugFrames::kState), AppendPrece);
}

void DebugModule::readTimeZoneInfo()
{
    if (deviceKind().compare(QLatin1String("plc"), Qt::CaseInsensitive) == 0)
        send(DebugFrames::commandRequest(DebugFrames::kControlGroup, DebugFrames::kTimeZone), AppendPrece);
}

QDateTime DebugModule::getDateByTimeZone(const QDateTime& time) const
{
    const qint32 seconds = qint32(time.toSecsSinceEpoch());
    return QDateTime::fromSecsSinceEpoch(qint64(seconds) + qint64(m_timeZone) * 3600);
}

void DebugModule::getScanCycleInfo()
{
    const CommandPriority priority = qobject_cast<QTimer*>(sender()) ? AppendBehind : AppendPrece;
    send(DebugFrames::commandRequest(DebugFrames::kControlGroup, DebugFrames::kScanCycle), priority);
    send(DebugFrames::commandRequest(DebugFrames::kControlGroup, DebugFrames::kScanCycleMore), priority);
}

// ---- device identity

bool DebugModule::readDeviceSerialNumber()
{
    return readDeviceSerialNumber(currentDevice());
}

bool DebugModule::readDeviceSerialNumber(const QString& device)
{
    DeviceBase::ErrorType error = DeviceBase::ERR_OK;
    DeviceBase::CommandBaseFrame reply;
    QString model;
    QString serial;
    if (store()->isRX7TLCDeviceCategory(device)) {
        groupAndSendSync(device, DebugFrames::driveInfoRequest(), error, reply, AppendPrece, false, true);
        if (error != DeviceBase::ERR_OK) {
            logFailure(QT_TR_NOOP("获取设备基本信息失败，错误码[%1]"), error);
            return false;
        }
        const QString text = DeviceBase::deviceText(reply.data.constData(), reply.data.size());
        for (const QString& line : text.split(QStringLiteral("\r\n"))) {
            const QStringList parts = line.split(QLatin1Char(':'));
            if (parts.size() < 2)
                continue;
            const QString key = parts.at(0).trimmed();
            if (key.compare(QLatin1String("Drive model number"), Qt::CaseInsensitive) == 0)
                model = parts.at(1).trimmed();
            else if (key.compare(QLatin1String("Product S/N"), Qt::CaseInsensitive) == 0)
                serial = parts.at(1).trimmed();
        }
    } else {
        groupAndSendSync(device, DebugFrames::commandRequest(DebugFrames::kControlGroup, DebugFrames::kIdentity),
                         error, reply, AppendPrece, false, true);
        if (error != DeviceBase::ERR_OK) {
            logFailure(QT_TR_NOOP("获取设备基本信息失败，错误码[%1]"), error);
            return false;
        }
        const QByteArray serialArea = reply.data.size() > 57 ? reply.data.mid(26, 32) : QByteArray(32, '\0');
        const QByteArray modelArea = reply.data.size() > 25 ? reply.data.mid(6, 20) : QByteArray(20, '\0');
        // Decoded with the device code page, as netvia32 and the scan dialog do.
        const auto upToZero = [](const QByteArray& bytes) { return DeviceBase::deviceText(bytes.constData(), bytes.size()); };
        const auto configuration = store()->getMainConfiguration(device);
        if (configuration && configuration->deviceCategory.compare(QLatin1String("servo"), Qt::CaseInsensitive) == 0) {
            serial = upToZero(serialArea);
            model = upToZero(modelArea);
        } else {
            serial = QString::fromLatin1(serialArea.mid(5, 12).toHex().toUpper());
        }
    }
    emit updateDeviceSerialNumber(device, serial);
    store()->modifyDeviceSerialNumber(device, serial);
    store()->modifyDeviceModel(device, model);
    return true;
}

// ---- reply dispatch

void DebugModule::handleData(DeviceBase::ErrorType error, qint64 requestId, const DeviceBase::CommandBaseFrame& reply)
{
    // The key the request was sent with: a failed reply may not carry it.
    const quint16 key = m_requestKeys.contains(requestId) ? m_requestKeys.take(requestId) : keyOf(reply);
    switch (key >> 8) {
    case DebugFrames::kControlGroup:
        handleControlReply(key, error, reply);
        break;
    case DebugFrames::kBreakGroup:
        handleBreakReply(key, error, reply);
        break;
    case DebugFrames::kDataGroup:
        if (key == 0x6502 || key == 0x6532) {
            if (error != DeviceBase::ERR_OK) {
                releaseRead(requestId);
                logFailure(key == 0x6502 ? QT_TR_NOOP("读取数据区非连续数据失败，错误码[%1]")
                                         : QT_TR_NOOP("非连续内存读失败，错误码[%1]"),
                           error);
            } else if (key == 0x6502) {
                parseDataNonCon(reply, requestId);
            } else {
                parseDeviceNonCon(reply, requestId);
            }
        }
        break;
    default:
        break;
    }
}

void DebugModule::handleControlReply(quint16 key, DeviceBase::ErrorType error, const DeviceBase::CommandBaseFrame& reply)
{
    const bool ok = error == DeviceBase::ERR_OK;
    // Run, stop and reset: the result code is printed when it is not 0,
    // so a refusal of the device is not hidden behind "success".
    const auto result = [this, &reply](const QString& success, void (DebugModule::*ack)(uint)) {
        uint32_t code = 0;
        if (!DebugFrames::readU32(reply.data, 1, code)) {
            ZELLogger::writeLogInfo(2, tr("Run control reply too short [%1]").arg(reply.data.size()), false);
            return;
        }
        emit printInfoSignals(code == 0 ? success : success + tr(" (code %1)").arg(code));
        emit(this->*ack)(code);
    };
    const auto command = [&](const QString& failed, const char* log, const QString& success,
                             void (DebugModule::*ack)(uint)) {
        if (ok) {
            result(success, ack);
            return;
        }
        emit printInfoSignals(failed);
        logFailure(log, error);
    };
    switch (key) {
    case 0x4033:
        command(tr("Reset failed"), QT_TR_NOOP("设备复位失败，错误码[%1]"), tr("Reset success"),
                &DebugModule::deviceResetAck);
        break;
    case 0x4034:
        command(tr("Run failed"), QT_TR_NOOP("设备运行失败，错误码[%1]"), tr("Run success"),
                &DebugModule::programRunAck);
        break;
    case 0x4035:
        command(tr("Stop failed"), QT_TR_NOOP("设备停止失败，错误码[%1]"), tr("Stop success"),
                &DebugModule::programStopAck);
        break;
    case 0x4036: {
        uint32_t state = 0;
        if (!ok)
            logFailure(QT_TR_NOOP("获取设备状态失败，错误码[%1]"), error);
        else if (!DebugFrames::readU8(reply.data, 1, state))
            ZELLogger::writeLogInfo(2, tr("Device state reply too short"), false);
        else {
            // The editors' margins read the state of their device's solution.
            if (auto solution = manager()->getCurDebugSolution())
                solution->setDeviceState(ZELStudio::E_PLC_STATE(state));
            emit getDeviceStateAck(uchar(state));
        }
        break;
    }
    case 0x4052: {
        uint32_t zone = 0;
        if (!ok)
            logFailure(QT_TR_NOOP("读取RTC时区失败，错误码[%1]"), error);
        else if (!DebugFrames::readU8(reply.data, 1, zone))
            ZELLogger::writeLogInfo(2, tr("RTC time zone reply too short"), false);
        else
            m_timeZone = qint8(int(zone) - 12);
        break;
    }
    default:
        break;
    }
}

// ---- task and function-block tables

void DebugModule::insertTaskIdAndNameInfo(const QString& deviceName, int taskId, const QString& taskName)
{
    m_taskNames[deviceName].insert(taskId, taskName);
}

QString DebugModule::getTaskName(const QString& deviceName, int taskId) const
{
    return m_taskNames.value(deviceName).value(taskId);
}

QMap<int, QString> DebugModule::getTaskIdAndNameInfo(const QString& deviceName) const
{
    return m_taskNames.value(deviceName);
}

void DebugModule::removeTaskIdAndNameInfo(const QString& deviceName)
{
    m_taskNames.remove(deviceName);
}

void DebugModule::clearTaskIdAndNameInfo()
{
    m_taskNames.clear();
}

void DebugModule::insertTaskWatchDogInfo(const QString& deviceName, int taskType, int taskNumber,
                                         std::shared_ptr<ZELStudio::Task> task)
{
    m_taskWatchDog[deviceName.toUpper()][taskType].insert(taskNumber, std::move(task));
}

DebugModule::TaskWatchDogMap DebugModule::getTaskWatchDogInfo(const QString& deviceName) const
{
    return m_taskWatchDog.value(deviceName.toUpper());
}

void DebugModule::removeTaskWatchDogInfo(const QString& deviceName)
{
    m_taskWatchDog.remove(deviceName.toUpper());
}

void DebugModule::clearTaskWatchDogInfo()
{
    m_taskWatchDog.clear();
}

void DebugModule::insertFunctionBlockUseInfoMap(const QString& deviceName, const QString& pouName,
                                                const QString& useInfo)
{
    m_functionBlockUses[deviceName.toUpper()][pouName.toUpper()].insert(useInfo);
}

QSet<QString> DebugModule::getFunctionBlockUseInfo(const QString& deviceName, const QString& fbName) const
{
    return m_functionBlockUses.value(deviceName.toUpper()).value(fbName.toUpper());
}

void DebugModule::setFunctionBlockUseInfo(const QString& deviceName, const QMap<QString, QSet<QString>>& uses)
{
    QMap<QString, QSet<QString>> upper;
    for (auto it = uses.cbegin(); it != uses.cend(); ++it)
        upper.insert(it.key().toUpper(), it.value());
    m_functionBlockUses.insert(deviceName.toUpper(), upper);
}

// ---- forced and constant variables

namespace {

QSet<QString> upperKeys(const QSet<QString>& keys)
{
    QSet<QString> upper;
    for (const QString& key : keys)
        upper.insert(key.toUpper());
    return upper;
}

} // namespace

bool DebugModule::isForceValue(const QString& deviceName, const QString& scope, const QString& name) const
{
    return m_forced.value(deviceName.toUpper()).contains(ZELEditor::OnlineNames::key(scope, name));
}

bool DebugModule::isConstantValue(const QString& deviceName, const QString& scope, const QString& name) const
{
    return m_constants.value(deviceName.toUpper()).contains(ZELEditor::OnlineNames::key(scope, name));
}

void DebugModule::setForcedVariables(const QString& deviceName, const QSet<QString>& keys)
{
    m_forced.insert(deviceName.toUpper(), upperKeys(keys));
}

void DebugModule::setConstantVariables(const QString& deviceName, const QSet<QString>& keys)
{
    m_constants.insert(deviceName.toUpper(), upperKeys(keys));
}

} // namespace ZELDebugger
