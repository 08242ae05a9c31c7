#include "devresource.h"

#include "base/globalsignalmanager.h"
#include "base/qsingleton.h"
#include "devicemanager.h"
#include "deviceparsemanage.h"
#include "log.h"
#include "statemachine.h"
#include "store/zelparsermanager.h"

#include <QDateTime>
#include <QThread>
#include <QtConcurrent>

#include <cmath>

namespace TarselMonitor {

namespace {
ZELStudio::ZELParserManager* store()
{
    return ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance();
}
} // namespace

DevResource::DevResource(QString deviceName, QSharedPointer<QbrCustomPlot> plot)
    : m_deviceName(std::move(deviceName))
    , m_plot(std::move(plot))
{
    qRegisterMetaType<ScopeTaskInfo>("TarselMonitor::ScopeTaskInfo");
    qRegisterMetaType<DeviceBase::ScopeBaseFrame>("TarselMonitor::DeviceBase::sScopeBaseFrame");
    currentDeviceType(m_deviceType);
    m_displayTimer.setInterval(kDisplayTickMs);
    m_watchdogTimer.setInterval(kSilenceLimitMs);
    // A coarse tick may come early and find the silence a hair short of
    // the limit, doubling the time to the report.
    m_watchdogTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_displayTimer, &QTimer::timeout, this, &DevResource::timerSlot, Qt::UniqueConnection);
    connect(&m_watchdogTimer, &QTimer::timeout, this, &DevResource::timerJudgeSlot, Qt::UniqueConnection);
    // Trigger workers emit these; the slots run on this object's thread.
    connect(this, &DevResource::updateTriggerOscPlotSignal, this, &DevResource::updateTriggerOscPlotSlot,
            Qt::QueuedConnection);
    connect(this, &DevResource::updateTriggerscopeDataSignal, this, &DevResource::updateTriggerscopeDataSlot,
            Qt::QueuedConnection);
    auto* bus = ZELStudio::QSingleton<ZELStudio::GlobalSignalManager>::getInstance();
    connect(bus, &ZELStudio::GlobalSignalManager::sendOSCChannelInfoSignal, this,
            [this](const QString& device, QMap<int, ZELStudio::OSCChannelInfo> info) {
                sendOSCChannelInfoSlot(device, info);
            });
    connect(bus, &ZELStudio::GlobalSignalManager::setScriptTriggerOscSignal, this,
            [this](const QString& device) { setScriptTriggerOscSlot(device); });
}

DevResource::~DevResource()
{
    m_stopTriggerWait.store(true);
    waitTriggerWorker();
    clearAllCommandByCaller(m_deviceName);
    waitCommandQuit();
    m_displayTimer.stop();
    m_watchdogTimer.stop();
    if (m_scopeDataProcess) {
        // It lives on the decoder thread: that thread deletes it on its way out.
        m_scopeDataProcess->deleteLater();
        m_scopeDataProcess = nullptr;
    }
    if (m_processThread) {
        m_processThread->quit();
        m_processThread->wait();
    }
}

void DevResource::currentDeviceType(DeviceBase::DEVICEMODELTYPE& type) const
{
    const auto description = store()->getMainConfiguration(m_deviceName);
    if (!description)
        return;
    const QString category = description->deviceCategory;
    if (category.compare(QLatin1String("plc"), Qt::CaseInsensitive) == 0)
        type = DeviceBase::MODEL_PLC;
    else if (category.compare(QLatin1String("servo"), Qt::CaseInsensitive) == 0)
        type = DeviceBase::MODEL_SERVO;
    else if (category.compare(QLatin1String("Motion Control"), Qt::CaseInsensitive) == 0)
        type = DeviceBase::MODEL_MOTION;
    else if (category.compare(QLatin1String("vfd"), Qt::CaseInsensitive) == 0)
        type = DeviceBase::MODEL_VFD;
    else
        type = DeviceBase::MODEL_OTHER;
}

bool DevResource::isRX7TLCDevice() const
{
    return store()->isRX7TLCDeviceCategory(m_deviceName);
}

bool DevResource::isPlcFamily() const
{
    return m_deviceType == DeviceBase::MODEL_PLC || m_deviceType == DeviceBase::MODEL_MOTION;
}

DeviceBase::DeviceBaseInfo DevResource::getLinkedDevice(const QString& deviceName) const
{
    if (const DeviceManager::Ptr manager = DeviceManager::getInstance(deviceName))
        return manager->getDeviceInfo();
    return DeviceBase::DeviceBaseInfo();
}

quint16 DevResource::getDefinedSimpleRate(const QString& deviceName)
{
    const auto description = store()->getMainConfiguration(deviceName);
    if (!description)
        return 0;
    bool ok = false;
    const uint rate = store()
                          ->getIdentifierValue(description, QString(), QStringLiteral("CommunicationSettingBaudrate"),
                                               QStringLiteral("ScopeSimpleRate"))
                          .toUInt(&ok, 10);
    return ok ? quint16(rate) : 0;
}

// ---- Capture control --------------------------------------------------------

bool DevResource::start()
{
    if (!configChannalParams())
        return false;
    if (!startCapture())
        return false;
    enabledUpdateTimer(true);
    return true;
}

bool DevResource::stop()
{
    const bool result = stopCapture();
    enabledUpdateTimer(false);
    if (m_scopeDataProcess) {
        m_scopeDataProcess->deleteLater();
        m_scopeDataProcess = nullptr;
    }
    m_frequency = 0;
    m_frameList.clear();
    m_oscChannelInfo.clear();
    return result;
}

bool DevResource::startCapture()
{
    switch (m_deviceType) {
    case DeviceBase::MODEL_SERVO: {
        if (!startServoCapture())
            return false;
        m_oscChannelInfo.clear();
        m_frameList.clear();
        if (m_scopeDataProcess)
            m_scopeDataProcess->clearPauseData(true);
        m_plcStartTime = 0;
        m_lastFrameTime = QDateTime::currentMSecsSinceEpoch();
        setScope();
        if (isTriggerScope()) {
            // A new worker only after the previous one has ended.
            m_stopTriggerWait.store(true);
            waitTriggerWorker();
            m_stopTriggerWait.store(false);
            if (isRX7TLCDevice()) {
                m_triggerWorker = QtConcurrent::run([this] { startTriggerScopeForLC(); });
            } else {
                const TriggerPlan plan = makeTriggerPlan();
                m_triggerWorker = QtConcurrent::run([this, plan] { startTriggerScope(plan); });
            }
            return true;
        }
        return startScopeThread(m_deviceName, m_protocolType, m_protocolInfo);
    }
    case DeviceBase::MODEL_VFD:
        clearAllCommandByDevice(m_deviceName);
        m_frameList.clear();
        m_lastFrameTime = QDateTime::currentMSecsSinceEpoch();
        setScope();
        return startUartScopeThread(m_deviceName);
    case DeviceBase::MODEL_PLC:
    case DeviceBase::MODEL_MOTION:
        if (!startPLCCapture())
            return false;
        m_frameList.clear();
        if (m_scopeDataProcess)
            m_scopeDataProcess->clearPauseData(true);
        m_plcStartTime = 0;
        m_lastFrameTime = QDateTime::currentMSecsSinceEpoch();
        setScope();
        startUdpScopeThread(m_deviceName);
        return true;
    default:
        return false;
    }
}

bool DevResource::stopCapture()
{
    switch (m_deviceType) {
    case DeviceBase::MODEL_SERVO:
        if (isTriggerScope())
            m_stopTriggerWait.store(true);
        else
            stopScopeThread(m_deviceName, m_protocolType, m_protocolInfo);
        return stopServoCapture();
    case DeviceBase::MODEL_VFD:
        return stopUartScopeThread(m_deviceName);
    case DeviceBase::MODEL_PLC:
    case DeviceBase::MODEL_MOTION:
    {
        stopUdpScopeThread(m_deviceName);
        const bool stopped = stopPLCCapture();
        if (stopped)
            m_plcStartTime = 0;
        return stopped;
    }
    default:
        return true;
    }
}

void DevResource::waitTriggerWorker()
{
    if (m_triggerWorker.isRunning())
        m_triggerWorker.waitForFinished();
}

void DevResource::enabledUpdateTimer(bool enable)
{
    if (!enable) {
        m_displayTimer.stop();
        m_watchdogTimer.stop();
        return;
    }
    if (!m_displayTimer.isActive())
        m_displayTimer.start();
    if (!m_watchdogTimer.isActive())
        m_watchdogTimer.start();
}

void DevResource::timerSlot()
{
    if (!isTriggerScope())
        emit dataArrived();
}

void DevResource::timerJudgeSlot()
{
    if (isTriggerScope())
        return;
    if (QDateTime::currentMSecsSinceEpoch() - m_lastFrameTime < qint64(kSilenceLimitMs))
        return;
    enabledUpdateTimer(false);
    emit scopeAbnormalStoped();
    if (ZELDebugger::StateMachine::sm_pInstance
        && ZELDebugger::StateMachine::sm_pInstance->getCurrentState() == ZELDebugger::StateMachine::Online)
        warning(tr("Warning"), tr("Continuous oscilloscope timeout occurs and stops displaying waves"));
}

// ---- Data path ----------------------------------------------------------------

void DevResource::scopeData(const DeviceBase::ScopeBaseFrame& frame)
{
    m_lastFrameTime = QDateTime::currentMSecsSinceEpoch();
    ++m_receivedFrames;
    m_frameList.append(frame);
    processData();
}

void DevResource::processData()
{
    if (m_frameList.isEmpty())
        return;
    if (!m_scopeDataProcess) {
        m_scopeDataProcess = new ScopeDataProcess(m_deviceType, m_plot);
        if (!m_processThread)
            m_processThread = new QThread(this);
        m_scopeDataProcess->moveToThread(m_processThread);
        if (!m_processThread->isRunning())
            m_processThread->start(QThread::InheritPriority);
        if (m_deviceType == DeviceBase::MODEL_SERVO) {
            m_scopeDataProcess->setLCChannelInfo(m_oscChannelInfo);
            m_scopeDataProcess->setChannalInfo(m_channels, m_containers, nullptr);
            servoFrequency(m_frequency);
        } else if (m_deviceType == DeviceBase::MODEL_VFD) {
            m_scopeDataProcess->setChannalInfo(m_channels, m_containers, nullptr);
            VFDFrequency(m_channels, m_frequency);
        } else {
            m_scopeDataProcess->setChannalInfo(m_channels, m_containers, &m_plcTaskSets);
        }
    }
    if (m_frequency > 0)
        m_scopeDataProcess->setFrequency(unsigned(m_frequency));
    const DeviceBase::ScopeBaseFrame frame = m_frameList.takeFirst();
    m_scopeDataProcess->setData(frame.data, frame.errorCode == 0, m_pause);
}

void DevResource::clearPauseData(bool all)
{
    if (m_scopeDataProcess)
        m_scopeDataProcess->clearPauseData(all);
}

void DevResource::updateTriggerscopeDataSlot(DeviceBase::ScopeBaseFrame data)
{
    scopeData(data);
}

void DevResource::sendOSCChannelInfoSlot(QString deviceName, QMap<int, ZELStudio::OSCChannelInfo> mapOSCChannelInfo)
{
    if (deviceName.compare(m_deviceName, Qt::CaseInsensitive) == 0)
        m_oscChannelInfo = mapOSCChannelInfo;
}

void DevResource::setScriptTriggerOscSlot(QString deviceName)
{
    if (deviceName.compare(m_deviceName, Qt::CaseInsensitive) == 0)
        m_scriptTriggerOsc.store(true);
}

void DevResource::critical(const QString& title, const QString& text)
{
    if (!m_prompts.critical)
        m_prompts = ScopePrompts::widgetPrompts(m_plot.data());
    m_prompts.critical(title, text);
}

void DevResource::warning(const QString& title, const QString& text)
{
    if (!m_prompts.warning)
        m_prompts = ScopePrompts::widgetPrompts(m_plot.data());
    m_prompts.warning(title, text);
}

} // namespace TarselMonitor
