#include "devicelinkerstatuswidget.h"
#include "debugmanager.h"
#include "debugmodule.h"

#include "devicefunctionbase.h"
#include "devicelistmanager.h"
#include "devicemanager.h"
#include "globalsignalmanager.h"
#include "haldenuimanager.h"
#include "log.h"
#include "onlineframes.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>

namespace ZELStudio {

using TarselMonitor::DeviceBase;
using ZELDebugger::StateMachine;

namespace {
StateMachine* machine()
{
    return StateMachine::sm_pInstance;
}
bool autoConnect()
{
    return QSingleton<GlobalSignalManager>::getInstance()->getAutoConnectDevice();
}
ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}
} // namespace

DeviceLinkerStatusWidget::DeviceLinkerStatusWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DeviceLinkerStatusWidget"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 0, 3, 0);
    m_labelDevice = new QLabel(this);
    m_labelStatus = new QLabel(this);
    layout->addWidget(m_labelDevice);
    layout->addWidget(m_labelStatus);

    m_box = new QMessageBox(this);
    m_box->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    m_box->setWindowTitle(tr("Warning"));
    m_box->setText(tr("The online device does not match the currently debugged device model in the project tree"));
    m_box->setIcon(QMessageBox::Warning);
    m_box->setModal(false);
    m_box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    m_box->setDefaultButton(QMessageBox::Yes);
    m_box->button(QMessageBox::Yes)->setText(tr("Yes"));
    m_box->button(QMessageBox::No)->setText(tr("No"));
    connect(m_box, &QMessageBox::buttonClicked, this, &DeviceLinkerStatusWidget::onMsgBoxButtonClicked);

    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &DeviceLinkerStatusWidget::onLinkTimeout);

    if (machine()) {
        connect(machine(), &StateMachine::machineEventChanged, this, &DeviceLinkerStatusWidget::checkLogState);
        if (machine()->getCurrentState() == StateMachine::Online)
            setLinkerEnabledState();
        else
            setLinkerDisenabledState();
    }
}

DeviceLinkerStatusWidget::~DeviceLinkerStatusWidget()
{
    m_timer.stop();
    waitCommandQuit();
}

QString DeviceLinkerStatusWidget::currentDevice() const
{
    return m_deviceProvider ? m_deviceProvider() : m_device;
}

void DeviceLinkerStatusWidget::setStatusColour(const char* themeKey)
{
    QPalette palette = m_labelStatus->palette();
    palette.setColor(QPalette::Window, QColor(HaldenUIManager::instance()->getColorValue(QLatin1String(themeKey))));
    m_labelStatus->setAutoFillBackground(true);
    m_labelStatus->setPalette(palette);
}

void DeviceLinkerStatusWidget::hideBox()
{
    if (m_box && m_box->isVisible())
        m_box->hide();
}

QString DeviceLinkerStatusWidget::getDeviceConnInfoString(const QString& deviceName) const
{
    auto description = store()->getMainConfiguration(deviceName);
    auto manager = TarselMonitor::DeviceManager::getInstance(deviceName);
    if (!description || !manager)
        return QString();
    const DeviceBase::DeviceBaseInfo info = manager->getDeviceInfo();
    if (description->connectInfo.connectMode != DeviceConnectInfo::Serial)
        return QStringLiteral("TCP/IP:") + QString::fromStdString(info.ipAddress);
    return QStringLiteral("USB:") + QString::fromStdString(info.portName);
}

void DeviceLinkerStatusWidget::setCurrentDeviceLinkerText()
{
    m_device = currentDevice();
    if (m_device.isEmpty()) {
        // No device is chosen for debugging yet: a coloured status without
        // a device or text would be a bare red strip in the status bar.
        m_labelDevice->clear();
        m_labelStatus->clear();
        m_labelStatus->setAutoFillBackground(false);
        return;
    }
    m_labelDevice->setText(QStringLiteral("[") + m_device + QStringLiteral("]"));
    const QString link = getDeviceConnInfoString(m_device);
    if (!link.isEmpty()) {
        m_labelStatus->setText(link);
        return;
    }
    setStatusColour("MAIN_RED_COLOR");
    m_labelStatus->setText(tr("Device not connected"));
}

void DeviceLinkerStatusWidget::setLinkerEnabledState()
{
    setStatusColour("MAIN_GREEN_COLOR");
    setCurrentDeviceLinkerText();
}

void DeviceLinkerStatusWidget::setLinkerDisenabledState()
{
    setStatusColour("MAIN_RED_COLOR");
    setCurrentDeviceLinkerText();
}

void DeviceLinkerStatusWidget::updateState()
{
    setCurrentDeviceLinkerText();
    if (!m_timer.isActive())
        m_timer.start(kHeartbeatMs);
}

void DeviceLinkerStatusWidget::updateHeartState(bool enable)
{
    if (enable)
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start(kHeartbeatMs);
}

void DeviceLinkerStatusWidget::showEvent(QShowEvent* event)
{
    setCurrentDeviceLinkerText();
    if (!m_timer.isActive())
        m_timer.start(kHeartbeatMs);
    QWidget::showEvent(event);
}

void DeviceLinkerStatusWidget::rearm()
{
    if (!m_timer.isActive())
        m_timer.start(kHeartbeatMs);
}

void DeviceLinkerStatusWidget::onLinkTimeout()
{
    if (!autoConnect()) {
        hideBox();
        m_lastLinkFlag = 1;
        return;
    }
    // Keep one request in flight: the reply re-arms the timer. A request
    // that never came back is given up after a while.
    if (m_inFlight >= 0 && QDateTime::currentMSecsSinceEpoch() - m_inFlightSince < kStaleRequestMs) {
        m_timer.start(kHeartbeatMs);
        return;
    }
    m_inFlight = -1;
    if (!sendLinkStateCommand())
        m_timer.start(kHeartbeatMs);
}

bool DeviceLinkerStatusWidget::sendLinkStateCommand()
{
    m_device = currentDevice();
    if (m_device.isEmpty())
        return false;
    const DeviceBase::CommandBaseFrame frame = store()->isRX7TLCDeviceCategory(m_device)
                                                   ? OnlineFrames::textRequest("ACTIVE", 1)
                                                   : OnlineFrames::linkStateRequest();
    const qint64 id = groupAndSend(m_device, frame, ZELDebugger::PrependPrece, false, true);
    if (id < 0)
        return false;
    m_inFlight = id;
    m_inFlightSince = QDateTime::currentMSecsSinceEpoch();
    return true;
}

void DeviceLinkerStatusWidget::commandWithdrawn(qint64 id, const DeviceBase::CommandBaseFrame&)
{
    if (id >= 0 && id == m_inFlight)
        m_inFlight = -1;
    rearm();
}

void DeviceLinkerStatusWidget::handleData(DeviceBase::ErrorType error, qint64 id,
                                          const DeviceBase::CommandBaseFrame& reply)
{
    // A failed request comes back with an empty frame: the heartbeat's own
    // failure is recognised by its request id.
    const bool ownHeartbeat = id >= 0 && id == m_inFlight;
    if (ownHeartbeat)
        m_inFlight = -1;
    if (!autoConnect()) {
        hideBox();
        m_lastLinkFlag = 1;
        return;
    }
    rearm();
    const bool textDrive = store()->isRX7TLCDeviceCategory(m_device);
    const bool linkState =
        error != DeviceBase::ERR_OK
            ? (ownHeartbeat || reply.udapCommand == OnlineFrames::kDebugGroup) && !textDrive
            : OnlineFrames::isReplyTo(reply, OnlineFrames::kDebugGroup, OnlineFrames::kLinkState);
    if (linkState) {
        if (error != DeviceBase::ERR_OK) {
            machine()->runMachine(StateMachine::LeaveOnline);
            hideBox();
            m_lastLinkFlag = 1;
            return;
        }
        if (machine()->getCurrentState() != StateMachine::Online) {
            m_lastLinkFlag = 1;
            logInByLink();
            return;
        }
        // A heartbeat reply without its state byte is malformed: ignored,
        // so that it cannot make the link flap.
        const int flag = OnlineFrames::payloadByte(reply, 1);
        if (flag < 0)
            return;
        if (flag == 1 && m_lastLinkFlag == 0) {
            updateHeartState(true);
            logoutToClearCommand(m_device);
            machine()->runMachine(StateMachine::LeaveOnline);
            rearm();
        }
        m_lastLinkFlag = flag;
        return;
    }
    const bool activePoll = error != DeviceBase::ERR_OK
                                ? ownHeartbeat && textDrive
                                : reply.udapCommand == OnlineFrames::kTextGroup && reply.serviceCode == 1;
    if (activePoll) {
        if (error != DeviceBase::ERR_OK) {
            machine()->runMachine(StateMachine::LeaveOnline);
            hideBox();
        } else if (machine()->getCurrentState() != StateMachine::Online) {
            logInByLink();
        }
    }
}

void DeviceLinkerStatusWidget::logInByLink()
{
    // The answering device logs the link in only when a log-in can start,
    // that is with the project open and the link idle. While a compile, a
    // download or another log-in holds the machine busy, a success from
    // here would skip that work's own end and leave the machine online
    // without any log-in: the next answer after the work is over logs in.
    if (!machine()->canMachineRun(StateMachine::StartLogin))
        return;
    machine()->runMachine(StateMachine::StartLogin);
    machine()->runMachine(StateMachine::LoginSucceeded);
}

void DeviceLinkerStatusWidget::sendDeviceModeCommand()
{
    if (store()->isRX7TLCDeviceCategory(m_device)) {
        DeviceFunctionBase::setDeviceBootMode(false);
        return;
    }
    DeviceBase::ErrorType error = DeviceBase::ERR_OK;
    DeviceBase::CommandBaseFrame reply;
    groupAndSendSync(m_device, OnlineFrames::bootModeRequest(), error, reply, ZELDebugger::PrependPrece, false, true);
    if (error != DeviceBase::ERR_OK)
        return;
    const int mode = OnlineFrames::payloadByte(reply, 1);
    if (mode >= 0)
        DeviceFunctionBase::setDeviceBootMode(mode == 1);
}

bool DeviceLinkerStatusWidget::readDeviceSerialNumber(const QString& device)
{
    return QSingleton<DebugManager>::getInstance()->getDebugModule()->readDeviceSerialNumber(device);
}

bool DeviceLinkerStatusWidget::defaultModelCheck(const QString& device, QString& message)
{
    auto description = store()->getMainConfiguration(device);
    const QString tail = QStringLiteral("\n") + tr("Click 'Yes' to navigate to the new project.");
    if (!description) {
        ZELLogger::writeLogInfo(2, QStringLiteral("Device instance not found: %1").arg(device), false);
        message = tr("Failed to find device instance under project tree [%1] node. Please recreate the project!")
                      .arg(device)
                  + tail;
        return false;
    }
    readDeviceSerialNumber(device);
    const QString model = store()->getDeviceModel(device).trimmed();
    const QString serial = store()->getDeviceSerialNumber(device).trimmed();
    // The identity read records no model text for a PLC or a motion
    // controller, so there is no model to map; the scan has bound a device
    // of the project device's family already. Refusing here would end
    // every controller's session as a mismatch.
    const QString family = description->deviceCategory;
    if (model.isEmpty()
        && (family.compare(QLatin1String("PLC"), Qt::CaseInsensitive) == 0
            || family.compare(QLatin1String("Motion Control"), Qt::CaseInsensitive) == 0))
        return true;
    const QString mapped =
        QSingleton<DeviceListManager>::getInstance()->getDeviceNameByAppointModel(model, serial, QString());
    const QString projectName = description->device.info.name;
    if (projectName == mapped)
        return true;
    ZELLogger::writeLogInfo(2, QStringLiteral("Mapping the model to a device instance failed: %1 %2").arg(model, serial),
                            false);
    const QString projectModel = store()->getLanguageString(description, QStringLiteral("ModelName"), projectName);
    QString onlineModel = mapped;
    if (auto online = QSingleton<DeviceListManager>::getInstance()->getAppointNameDevice(mapped, QString()))
        onlineModel = store()->getLanguageString(online, QStringLiteral("ModelName"), mapped);
    if (onlineModel.isEmpty())
        onlineModel = model;
    message = tr("The current online device model [%1] does not match the device model [%3] in the project tree "
                 "node [%2]. Please recreate the project!")
                  .arg(onlineModel, device, projectModel)
              + tail;
    return false;
}

bool DeviceLinkerStatusWidget::checkLinkDevice()
{
    m_device = currentDevice();
    QString message;
    const bool fits = m_modelCheck ? m_modelCheck(m_device, message) : defaultModelCheck(m_device, message);
    if (fits)
        return true;
    if (m_box) {
        m_box->setText(message);
        if (!m_box->isVisible())
            m_box->show();
    }
    return false;
}

void DeviceLinkerStatusWidget::checkLogState(StateMachine::MachineState state)
{
    m_device = currentDevice();
    if (state == StateMachine::Online) {
        sendDeviceModeCommand();
        if (checkLinkDevice()) {
            hideBox();
            setLinkerEnabledState();
            emit onlineStateChanged(true);
        } else {
            DeviceFunctionBase::setDeviceBootMode(true);
            machine()->runMachine(StateMachine::LeaveOnline);
        }
        return;
    }
    if (state == StateMachine::NoProject)
        hideBox();
    setLinkerDisenabledState();
    emit onlineStateChanged(false);
    m_lastLinkFlag = 1;
}

void DeviceLinkerStatusWidget::onMsgBoxButtonClicked(QAbstractButton* button)
{
    if (m_box && button == m_box->button(QMessageBox::Yes) && m_newProject)
        m_newProject();
}

} // namespace ZELStudio
