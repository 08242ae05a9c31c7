#include "deviceparametermonitorviewer.h"

#include "commcontroller.h"
#include "dataTypeConversion.h"
#include "devicefunctionbase.h"
#include "funccommmanage.h"
#include "globalsignalmanager.h"
#include "haldenuimanager.h"
#include "log.h"
#include "onlineframes.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTextCodec>

namespace ZELStudio {

using TarselMonitor::DeviceBase;
using ZELDebugger::StateMachine;

namespace {
ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}
const QByteArray kFieldbusQuery("ECSENDSDO 24672 0\r\n");
} // namespace

DeviceParameterMonitorViewer::KindInfo DeviceParameterMonitorViewer::kindInfo(int kind)
{
    switch (kind) {
    case 11:
        return {QT_TR_NOOP("Servo run status"), nullptr, "ServoOnStatus", "ACTIVE", 1, "std:WORD", 0, 0, true};
    case 12:
        return {QT_TR_NOOP("Motor speed"), "rpm", "MotorSpeed", "V", 1, "std:INT", 0, 40, false};
    case 13:
        return {QT_TR_NOOP("Torque command"), "%", "TorqueCommand", nullptr, 1, "std:INT", 1, 40, false};
    case 14:
        return {QT_TR_NOOP("Absolute position counter"), "p", "AbsolutePositionCounter", "PFB", 4, "std:LINT", 0, 80,
                false};
    case 15:
        return {QT_TR_NOOP("Phase current value"), "A", "PhaseCurrent", "I", 1, "std:WORD", 2, 40, false};
    case 17:
        return {QT_TR_NOOP("Servo operation mode"), nullptr, nullptr, "OPMODE", 1, "std:WORD", 0, 0, true};
    case 18:
        return {QT_TR_NOOP("Servo operation mode"), nullptr, nullptr, "COMMODE", 1, "std:WORD", 0, 0, true};
    default:
        return {QT_TR_NOOP("unknown"), nullptr, nullptr, nullptr, 1, "std:WORD", 0, 0, false};
    }
}

DeviceParameterMonitorViewer::DeviceParameterMonitorViewer(int kind, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_channel(new FuncCommManage(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DeviceParameterMonitorViewer"));
    setWindowTitle(QCoreApplication::translate("DeviceParameterMonitorViewer", "Form"));
    resize(60, 26);
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(3, 3, 3, 3);
    m_labelTip = new QLabel(this);
    m_labelInfo = new QLabel(this);
    m_labelUnit = new QLabel(this);
    for (QLabel* label : {m_labelTip, m_labelInfo, m_labelUnit}) {
        label->setSizePolicy(policy);
        label->setMinimumSize(0, 20);
        layout->addWidget(label);
    }
    m_labelInfo->setMinimumSize(30, 20);
    m_labelInfo->setAlignment(Qt::AlignCenter);

    if (auto* controller = ZELDebugger::CommController::sm_pInstance)
        connect(controller, &ZELDebugger::CommController::isStartScanDevice, this,
                &DeviceParameterMonitorViewer::disableTimer);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &DeviceParameterMonitorViewer::timerOut);
    initView();
    if (auto* machine = StateMachine::sm_pInstance)
        connect(machine, &StateMachine::machineEventChanged, this,
                &DeviceParameterMonitorViewer::machineEventChangedSlot);
    if (isOnline()) {
        onlineState();
    } else {
        hide();
        m_timer.stop();
        clearAllCommandByCaller(m_device);
    }
}

DeviceParameterMonitorViewer::~DeviceParameterMonitorViewer()
{
    m_timer.stop();
    waitCommandQuit();
    // The channel waits for its own request while the viewer is still whole.
    delete m_channel;
    m_channel = nullptr;
}

void DeviceParameterMonitorViewer::initView()
{
    const KindInfo info = kindInfo(m_kind);
    m_decimals = info.decimals;
    m_dataType = QString::fromLatin1(info.dataType);
    m_registers = info.registers;
    m_labelTip->setText(tr(info.title) + QStringLiteral(": "));
    m_labelUnit->setVisible(info.unit != nullptr);
    m_labelUnit->setText(info.unit ? QString::fromLatin1(info.unit) : QString());
    if (info.minWidth > 0)
        m_labelInfo->setMinimumWidth(info.minWidth);
    for (QLabel* label : {m_labelTip, m_labelInfo, m_labelUnit})
        label->setAttribute(Qt::WA_TransparentForMouseEvents, info.clickThrough);
}

QString DeviceParameterMonitorViewer::device() const
{
    return m_device;
}

bool DeviceParameterMonitorViewer::isTextDrive() const
{
    return !m_device.isEmpty() && store()->isRX7TLCDeviceCategory(m_device);
}

bool DeviceParameterMonitorViewer::isOnline() const
{
    return !DeviceFunctionBase::getDeviceBootMode() && StateMachine::sm_pInstance
           && StateMachine::sm_pInstance->getCurrentState() == StateMachine::Online;
}

void DeviceParameterMonitorViewer::onlineState()
{
    m_device = m_deviceProvider ? m_deviceProvider() : m_device;
    if ((m_kind == 18 || m_kind == 11) && isTextDrive())
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    m_timer.stop();
    m_inFlight = -1;
    m_timer.start(kPollMs);
}

void DeviceParameterMonitorViewer::offlineState()
{
    hide();
    m_timer.stop();
    m_inFlight = -1;
    clearAllCommandByCaller(m_device);
}

void DeviceParameterMonitorViewer::machineEventChangedSlot(StateMachine::MachineState state)
{
    if (state == StateMachine::Online && !DeviceFunctionBase::getDeviceBootMode())
        onlineState();
    else
        offlineState();
}

void DeviceParameterMonitorViewer::disableTimer(bool disable)
{
    if (disable)
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start(kPollMs);
}

void DeviceParameterMonitorViewer::showEvent(QShowEvent* event)
{
    if (!m_timer.isActive() && m_inFlight < 0)
        m_timer.start(kPollMs);
    QWidget::showEvent(event);
}

void DeviceParameterMonitorViewer::rearm()
{
    if (!m_timer.isActive())
        m_timer.start(kPollMs);
}

QString DeviceParameterMonitorViewer::getASCIICommand(int kind) const
{
    const KindInfo info = kindInfo(kind);
    if (!info.command || m_device.isEmpty())
        return QString();
    return QString::fromLatin1(info.command) + QStringLiteral("\r\n");
}

int DeviceParameterMonitorViewer::getAddress() const
{
    const KindInfo info = kindInfo(m_kind);
    if (m_device.isEmpty() || !info.registerOption)
        return -1;
    const QString value = store()->getEnumOptionValueByBaseExtendType(store()->getMainConfiguration(m_device),
                                                                      QStringLiteral("FunctionRegisterAddress"),
                                                                      QString::fromLatin1(info.registerOption));
    if (value.isEmpty())
        return -1;
    if (value.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return value.mid(2).toInt(nullptr, 16);
    return value.toInt(nullptr, 10);
}

qint64 DeviceParameterMonitorViewer::readHoldRegistersAsyn(int address, int count)
{
    const auto frame = OnlineFrames::modbusReadRequest(address, count, getDeviceInfo(m_device));
    return groupAndSend(m_device, frame, ZELDebugger::AppendBehind, false, true);
}

void DeviceParameterMonitorViewer::queueText(const QByteArray& command)
{
    const qint64 id = groupAndSend(m_device, OnlineFrames::textRequest(command), ZELDebugger::AppendBehind, false, true);
    if (id >= 0) {
        m_inFlight = id;
        m_inFlightSince = QDateTime::currentMSecsSinceEpoch();
    }
}

void DeviceParameterMonitorViewer::timerOut()
{
    if (!isOnline()) {
        m_timer.start(kPollMs);
        return;
    }
    if (m_inFlight >= 0 && QDateTime::currentMSecsSinceEpoch() - m_inFlightSince < kStaleRequestMs) {
        // The last request is still waiting: its reply re-arms the poll.
        return;
    }
    m_inFlight = -1;
    if (isTextDrive()) {
        const QString command = getASCIICommand();
        if (command.isEmpty())
            return;   // nothing to ask this drive for this kind
        queueText(command.toLatin1());
    } else {
        const int address = getAddress();
        if (address < 0)
            return;
        const qint64 id = readHoldRegistersAsyn(address, m_registers);
        if (id >= 0) {
            m_inFlight = id;
            m_inFlightSince = QDateTime::currentMSecsSinceEpoch();
        }
    }
    if (m_inFlight < 0)
        m_timer.start(kPollMs);
}

bool DeviceParameterMonitorViewer::decodeRegisters(int kind, const QByteArray& data, QString& text)
{
    const KindInfo info = kindInfo(kind);
    QByteArray bytes = data.size() >= 3 ? reverseModbusRegisterByteArray(data) : data;
    EndianSwap(bytes.data(), bytes.size());
    bool ok = false;
    QVariant value = byteArrayToValue(bytes, QString::fromLatin1(info.dataType), ok);
    if (!ok)
        value = byteArrayToValue(bytes, info.registers * 2, ok);
    if (!ok)
        return false;
    text = value.toString();
    if (info.decimals > 0) {
        double scaled = value.toDouble();
        for (int i = 0; i < info.decimals; ++i)
            scaled /= 10.0;
        text = QString::number(scaled, 'f', info.decimals);
    }
    return true;
}

QString DeviceParameterMonitorViewer::operationModeName(int number)
{
    switch (number) {
    case 0: return tr("Serial speed");
    case 2: return tr("Serial current");
    case 4: return tr("Transmission device/pulse sequence");
    case 7: return tr("Serial voltage");
    case 8: return tr("Serial position");
    default: return tr("unknown");
    }
}

QString DeviceParameterMonitorViewer::fieldbusModeName(int number)
{
    switch (number) {
    case 0: return QStringLiteral("EtherCAT");
    case 1: return QStringLiteral("EtherCAT PP");
    case 3: return QStringLiteral("EtherCAT PV");
    case 4: return QStringLiteral("EtherCAT PT");
    case 6: return QStringLiteral("EtherCAT HM");
    case 8: return QStringLiteral("EtherCAT CSP");
    case 9: return QStringLiteral("EtherCAT CSV");
    case 10: return QStringLiteral("EtherCAT CST");
    default: return tr("unknown");
    }
}

void DeviceParameterMonitorViewer::setInfoBackground(const char* themeKey)
{
    QPalette palette;
    const QColor colour = themeKey ? QColor(HaldenUIManager::instance()->getColorValue(QLatin1String(themeKey)))
                                   : QColor(Qt::transparent);
    palette.setColor(QPalette::Window, colour);
    if (m_labelInfo->palette().color(QPalette::Window) != colour || !m_labelInfo->autoFillBackground()) {
        m_labelInfo->setAutoFillBackground(true);
        m_labelInfo->setPalette(palette);
    }
}

void DeviceParameterMonitorViewer::showIfOnline()
{
    if (isOnline())
        show();
}

void DeviceParameterMonitorViewer::handleData(DeviceBase::ErrorType error, qint64 id,
                                              const DeviceBase::CommandBaseFrame& reply)
{
    if (id >= 0 && id == m_inFlight) {
        m_inFlight = -1;
        if (isOnline())
            rearm();
    }
    if (error != DeviceBase::ERR_OK) {
        ZELLogger::writeLogInfo(2, QStringLiteral("Live value %1: communication error %2").arg(m_kind).arg(int(error)),
                                false);
        return;
    }
    if (OnlineFrames::isTextReply(reply)) {
        handleText(reply.data);
        return;
    }
    if (!OnlineFrames::isModbusReadReply(reply))
        return;
    QByteArray data;
    if (!OnlineFrames::modbusReadData(reply, data) || data.isEmpty()) {
        ZELLogger::writeLogInfo(2, QStringLiteral("Live value %1: the returned data is wrong").arg(m_kind), false);
        return;
    }
    if (m_kind == 11) {
        quint64 value = 0;
        for (int i = 0; i < data.size() && i < 8; ++i)
            value = (value << 8) | quint8(data.at(i));
        static const char* const texts[] = {QT_TR_NOOP("Not prepared"), QT_TR_NOOP("Ready to complete"),
                                            QT_TR_NOOP("Running"), QT_TR_NOOP("Running error")};
        static const char* const colours[] = {nullptr, "MAIN_YELLOW_COLOR", "MAIN_GREEN_COLOR", "MAIN_RED_COLOR"};
        if (value < 4) {
            m_labelInfo->setText(tr(texts[value]));
            setInfoBackground(colours[value]);
        } else {
            m_labelInfo->setText(tr("unknown"));
            setInfoBackground(nullptr);
        }
    } else {
        QString text;
        if (!decodeRegisters(m_kind, data, text)) {
            ZELLogger::writeLogInfo(2, QStringLiteral("Live value %1: the returned data is wrong").arg(m_kind), false);
            return;
        }
        m_labelInfo->setText(text);
        if (m_kind == 14)
            emit QSingleton<GlobalSignalManager>::getInstance()->sendPositionValueSignal(m_device, text);
    }
    showIfOnline();
}

void DeviceParameterMonitorViewer::handleText(const QByteArray& payload)
{
    const QString text = OnlineFrames::deviceText(payload);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    if (lines.size() < 2)
        return;
    const QString echo = lines.at(0).trimmed() + QStringLiteral("\r\n");
    const QString valueLine = lines.at(1).trimmed();
    const QStringList parts = valueLine.split(QLatin1Char('['));
    const int number = parts.value(0).trimmed().toInt();
    if (echo == getASCIICommand()) {
        if (m_kind == 18) {
            queueText(number == 1 ? kFieldbusQuery : getASCIICommand(17).toLatin1());
            return;
        }
        if (m_kind == 17) {
            m_labelInfo->setText(operationModeName(number));
        } else if (m_kind == 11) {
            if (number == 0) {
                m_labelInfo->setText(tr("Disabled"));
                setInfoBackground("MAIN_YELLOW_COLOR");
            } else if (number == 1) {
                m_labelInfo->setText(tr("Enabled"));
                setInfoBackground("MAIN_GREEN_COLOR");
            } else {
                m_labelInfo->setText(tr("unknown"));
                setInfoBackground(nullptr);
            }
        } else {
            m_labelInfo->setText(parts.value(0).trimmed());
        }
        if (parts.size() > 1) {
            QString unit = parts.at(1);
            unit.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
            m_labelUnit->setText(unit.trimmed());
        }
        showIfOnline();
        if (m_kind == 14)
            emit QSingleton<GlobalSignalManager>::getInstance()->sendPositionValueSignal(m_device,
                                                                                         parts.value(0).trimmed());
        return;
    }
    if (echo == getASCIICommand(17)) {
        m_labelInfo->setText(operationModeName(number));
        showIfOnline();
    } else if (echo == QString::fromLatin1(kFieldbusQuery)) {
        m_labelInfo->setText(fieldbusModeName(number));
        showIfOnline();
    }
}

void DeviceParameterMonitorViewer::onServoStateActionSelected(bool enable)
{
    if (m_trigger)
        m_trigger(enable ? 83 : 84);
}

void DeviceParameterMonitorViewer::onServoSourceModeSelected(int mode)
{
    if (isOnline())
        applyServoSourceMode(mode);
}

void DeviceParameterMonitorViewer::applyServoSourceMode(int mode)
{
    const QString commMode = getASCIICommand().remove(QStringLiteral("\r\n"));
    const QString opMode = getASCIICommand(17).remove(QStringLiteral("\r\n"));
    auto fail = [this](const QString& error) {
        if (m_showError)
            m_showError(error);
        else
            QMessageBox::critical(this, tr("Error"), error);
    };
    // Reads and writes go through the drive function channel, which checks
    // the echo and the prompt and refuses control characters in the line.
    QString value, unit;
    auto read = [&](const QString& word) {
        return m_channel->uploadModbusASCIIData(m_device, word + QStringLiteral("\r\n"), value, unit, QString());
    };
    auto write = [&](const QString& word, int number) {
        return m_channel->downloadModbusASCIIData(m_device, QStringLiteral("%1 %2\r\n").arg(word).arg(number));
    };
    if (!read(commMode)) {
        fail(m_channel->getErrorMessage());
        return;
    }
    const int current = value.toInt();
    if (mode == 100) {
        if (current == 0 && !write(commMode, 1))
            fail(m_channel->getErrorMessage());
        return;
    }
    if (current == 1 && !write(commMode, 0)) {
        fail(m_channel->getErrorMessage());
        return;
    }
    if (!read(opMode)) {
        fail(m_channel->getErrorMessage());
        return;
    }
    if (value.toInt() != mode && !write(opMode, mode))
        fail(m_channel->getErrorMessage());
}

void DeviceParameterMonitorViewer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_kind == 18 && isTextDrive()) {
        QMenu menu;
        menu.addAction(tr("Serial current"))->setData(2);
        menu.addAction(tr("Serial speed"))->setData(0);
        menu.addAction(tr("Serial position"))->setData(8);
        menu.addSeparator();
        menu.addAction(tr("Fieldbus"))->setData(100);
        const QPoint top = mapToGlobal(QPoint(0, 0));
        if (QAction* chosen = menu.exec(QPoint(QCursor::pos().x(), top.y() - menu.sizeHint().height())))
            onServoSourceModeSelected(chosen->data().toInt());
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton && m_kind == 11 && isTextDrive()) {
        QMenu menu;
        menu.addAction(tr("Driver enabled"))->setData(true);
        menu.addAction(tr("Driver disabled"))->setData(false);
        const QPoint top = mapToGlobal(QPoint(0, 0));
        if (QAction* chosen = menu.exec(QPoint(QCursor::pos().x(), top.y() - menu.sizeHint().height())))
            onServoStateActionSelected(chosen->data().toBool());
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

} // namespace ZELStudio
