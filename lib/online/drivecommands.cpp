#include "drivecommands.h"

#include "devicemanager.h"
#include "extendtypes.h"
#include "globalsignalmanager.h"
#include "log.h"
#include "onlineframes.h"
#include "qsingleton.h"
#include "statemachine.h"
#include "store/zelparsermanager.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressBar>
#include <QSaveFile>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include "commcontroller.h"

namespace ZELStudio {

using TarselMonitor::DeviceBase;
using ZELDebugger::StateMachine;

namespace {
ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

int registerAddress(const QString& text, bool& ok)
{
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return text.mid(2).toInt(&ok, 16);
    return text.toInt(&ok, 10);
}

int typeRegisters(const QString& type)
{
    const QString t = type.section(QLatin1Char(':'), -1).toUpper();
    if (t == QLatin1String("DINT") || t == QLatin1String("UDINT") || t == QLatin1String("DWORD")
        || t == QLatin1String("REAL"))
        return 2;
    if (t == QLatin1String("LINT") || t == QLatin1String("ULINT") || t == QLatin1String("LWORD")
        || t == QLatin1String("LREAL"))
        return 4;
    return 1;
}
} // namespace

DriveCommands::DriveCommands(QWidget* window, QObject* parent) : QObject(parent), m_window(window)
{
    m_prompts.error = [this](const QString& text) { QMessageBox::critical(m_window, tr("Error"), text); };
    m_prompts.warning = [this](const QString& text) { QMessageBox::warning(m_window, tr("Warning"), text); };
    m_prompts.question = [this](const QString& title, const QString& text, bool withYesToAll) {
        const auto buttons = withYesToAll ? QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No
                                          : QMessageBox::Yes | QMessageBox::No;
        const auto answer = QMessageBox::question(m_window, title, text, buttons);
        return answer == QMessageBox::Yes ? Yes : answer == QMessageBox::YesToAll ? YesToAll : No;
    };
    m_prompts.saveFileName = [] {
        return QFileDialog::getSaveFileName(nullptr, tr("Save"), QString(), QStringLiteral("SSV file(*.ssv);; TXT file(*.txt)"));
    };
    m_prompts.openFileName = [this] {
        return QFileDialog::getOpenFileName(m_window, tr("Select import file"), QString(),
                                            QStringLiteral("SSV file(*.ssv);;TXT file(*.txt)"));
    };
}

DriveCommands::~DriveCommands()
{
    if (m_timer)
        m_timer->stop();
    delete m_progress;
    waitCommandQuit();
}

QString DriveCommands::device() const
{
    return m_deviceProvider ? m_deviceProvider() : QString();
}

bool DriveCommands::isOnline() const
{
    return StateMachine::sm_pInstance && StateMachine::sm_pInstance->getCurrentState() == StateMachine::Online;
}

bool DriveCommands::mayExchange(const QString& device) const
{
    if (isOnline())
        return true;
    if (!isSendingMotionStop())
        return false;
    TarselMonitor::DeviceManager::Ptr manager = TarselMonitor::DeviceManager::getInstance(device);
    return manager && manager->isAnyLinkOpen();
}

QString DriveCommands::exchangeError(int code) const
{
    if (code == DeviceBase::ERR_NOT_CONNECTED && !isOnline())
        return tr("Device not connected");
    return tr("Communication error %1").arg(code);
}

bool DriveCommands::isTextDrive(const QString& device) const
{
    return store()->isRX7TLCDeviceCategory(device);
}

void DriveCommands::showError(const QString& text)
{
    if (m_prompts.error)
        m_prompts.error(text);
}

QByteArray DriveCommands::functionPayload(const StructValueDesc& member, bool textDrive)
{
    if (textDrive)
        return member.defaultValue.toLatin1();
    bool ok = false;
    int size = member.stringByteSize.trimmed().toInt(&ok);
    if (member.stringByteSize.trimmed().isEmpty() || !ok)
        size = 2;
    size = qBound(0, size, 8);
    const qint64 value = member.defaultValue.trimmed().toLongLong();
    QByteArray bytes;
    for (int i = size - 1; i >= 0; --i)
        bytes.append(char((quint64(value) >> (8 * i)) & 0xFF));
    return bytes;
}

bool DriveCommands::parameterFileLines(const QStringList& fileLines, QStringList& commands, QString& error)
{
    commands.clear();
    for (const QString& line : fileLines) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1Char(';')))
            commands << trimmed;
    }
    if (commands.isEmpty()) {
        error = tr("File content error");
        return false;
    }
    return true;
}

std::shared_ptr<StructValueDesc> DriveCommands::member(const QString& device, const QString& identifier,
                                                       QString& error) const
{
    auto item = store()->getStructValueDesc(store()->getMainConfiguration(device),
                                            QStringLiteral("ParameterFunctionStruct"), identifier);
    if (!item) {
        error = tr("Operator failed");
        return nullptr;
    }
    if (item->modbusAddress.trimmed().isEmpty()) {
        error = tr("Address error");
        return nullptr;
    }
    return item;
}

bool DriveCommands::textExchange(const QString& device, const QByteArray& line, QString& answer, QString& error)
{
    DeviceBase::ErrorType code = DeviceBase::ERR_OK;
    DeviceBase::CommandBaseFrame reply;
    groupAndSendSync(device, OnlineFrames::textRequest(line), code, reply, ZELDebugger::PrependPrece, false, true);
    if (code != DeviceBase::ERR_OK) {
        error = exchangeError(int(code));
        return false;
    }
    QByteArray raw = reply.data;
    const int nul = raw.indexOf('\0');
    if (nul >= 0)
        raw.truncate(nul);
    answer = QString::fromLatin1(raw);
    return true;
}

bool DriveCommands::sendCommWriteCommand(const QString& device, const QString& identifier, QString& error)
{
    error.clear();
    if (!mayExchange(device)) {
        error = tr("Device not connected");
        return false;
    }
    auto item = member(device, identifier, error);
    if (!item)
        return false;
    const QString address = item->modbusAddress.trimmed();
    const QByteArray payload = functionPayload(*item, isTextDrive(device));
    bool done = false;
    if (isTextDrive(device) || getDeviceInfo(device).protocolType == DeviceBase::MODBUS_ASCII) {
        const QByteArray line = payload.isEmpty() ? address.toLatin1() : address.toLatin1() + ' ' + payload;
        QString answer;
        done = textExchange(device, line, answer, error);
    } else {
        bool ok = false;
        const int reg = registerAddress(address, ok);
        if (ok) {
            DeviceBase::ErrorType code = DeviceBase::ERR_OK;
            DeviceBase::CommandBaseFrame reply;
            groupAndSendSync(device, OnlineFrames::modbusWriteRequest(reg, payload, getDeviceInfo(device)), code,
                             reply, ZELDebugger::PrependPrece, false, true);
            done = code == DeviceBase::ERR_OK;
            if (!done)
                error = exchangeError(int(code));
        } else {
            error = tr("Address error");
        }
    }
    if (!done && error.isEmpty())
        error = tr("Operator failed");
    return done;
}

bool DriveCommands::sendCommReadCommand(const QString& device, const QString& identifier, QString& value,
                                        QString& second, QString& error)
{
    value.clear();
    second.clear();
    error.clear();
    if (!mayExchange(device)) {
        error = tr("Device not connected");
        return false;
    }
    auto item = member(device, identifier, error);
    if (!item)
        return false;
    const QString address = item->modbusAddress.trimmed();
    bool done = false;
    if (isTextDrive(device) || getDeviceInfo(device).protocolType == DeviceBase::MODBUS_ASCII) {
        QString answer;
        done = textExchange(device, address.toLatin1(), answer, error);
        if (done) {
            // Echo line, value line, prompt: the value and its bracketed unit.
            const QStringList lines = answer.split(QStringLiteral("\r\n"));
            const QStringList parts = lines.value(1).trimmed().split(QLatin1Char('['));
            value = parts.value(0).trimmed();
            second = parts.value(1).remove(QLatin1Char(']')).trimmed();
        }
    } else {
        bool ok = false;
        const int reg = registerAddress(address, ok);
        if (!ok) {
            error = tr("Address error");
            return false;
        }
        const int count = typeRegisters(item->type);
        DeviceBase::ErrorType code = DeviceBase::ERR_OK;
        DeviceBase::CommandBaseFrame reply;
        groupAndSendSync(device, OnlineFrames::modbusReadRequest(reg, count, getDeviceInfo(device)), code, reply,
                         ZELDebugger::PrependPrece, false, true);
        QByteArray data;
        if (code != DeviceBase::ERR_OK) {
            error = exchangeError(int(code));
        } else if (!OnlineFrames::modbusReadData(reply, data) || data.size() != count * 2) {
            error = tr("The drive's reply is too short");
        } else {
            qint64 number = 0;
            // Registers arrive most significant byte first, least
            // significant register first.
            for (int r = count - 1; r >= 0; --r)
                number = (number << 16) | (quint8(data.at(2 * r)) << 8) | quint8(data.at(2 * r + 1));
            value = QString::number(number);
            done = true;
        }
    }
    if (!done && error.isEmpty())
        error = tr("Operator failed");
    return done;
}

bool DriveCommands::sendCommReadCommand(const QString& device, const QString& identifier, QString& value,
                                        QString& error)
{
    value.clear();
    error.clear();
    if (!mayExchange(device)) {
        error = tr("Device not connected");
        return false;
    }
    auto item = member(device, identifier, error);
    if (!item)
        return false;
    if (!(isTextDrive(device) || getDeviceInfo(device).protocolType == DeviceBase::MODBUS_ASCII)) {
        QString second;
        return sendCommReadCommand(device, identifier, value, second, error);
    }
    const bool done = textExchange(device, item->modbusAddress.trimmed().toLatin1(), value, error);
    if (!done && error.isEmpty())
        error = tr("Operator failed");
    return done;
}

bool DriveCommands::sendCommRestoreCommand(const QString& device, const QString& line, QString& error)
{
    error.clear();
    if (!isOnline()) {
        error = tr("Device not connected");
        return false;
    }
    QString answer;
    const bool done = textExchange(device, line.toLatin1(), answer, error);
    if (!done && error.isEmpty())
        error = tr("Operator failed");
    return done;
}

bool DriveCommands::writeSimple(const QString& identifier)
{
    QString error;
    if (sendCommWriteCommand(device(), identifier, error))
        return true;
    showError(error);
    return false;
}

void DriveCommands::emergencyStopTriggerAction()
{
    // Stops the drive: sent also offline while the connection is open.
    MotionStop stop(*this);
    writeSimple(QStringLiteral("EmergencyStop"));
}

void DriveCommands::cancelEmergencyStopTriggerAction()
{
    writeSimple(QStringLiteral("CancelEmergencyStop"));
}

void DriveCommands::driveConfigTriggerAction()
{
    writeSimple(QStringLiteral("DriveConfig"));
}

void DriveCommands::saveToDriveTriggerAction()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const bool done = sendCommWriteCommand(device(), QStringLiteral("SaveToDrive"), error);
    QApplication::restoreOverrideCursor();
    if (!done)
        showError(error);
}

void DriveCommands::enabledTriggerAction()
{
    if (!writeSimple(QStringLiteral("ServoEnable")))
        return;
    QThread::msleep(100);
    QString value, second, error;
    if (!sendCommReadCommand(device(), QStringLiteral("ServoOnStatus"), value, second, error)) {
        showError(error);
        return;
    }
    if (value.toInt() != 1)
        showError(tr("Driver enable failed"));
}

void DriveCommands::disbledTriggerAction()
{
    QString answer, error;
    bool sent = false;
    {
        // Switches the servo off: sent also offline while the connection is
        // open.
        MotionStop stop(*this);
        sent = sendCommReadCommand(device(), QStringLiteral("ServoDisable"), answer, error);
    }
    if (!sent) {
        showError(error);
        return;
    }
    const QString trimmed = answer.trimmed();
    // The drive answers with its echo line, a text and the prompt: the text
    // is what is compared.
    const QStringList lines = answer.split(QStringLiteral("\r\n"));
    const QString text = lines.size() >= 3 ? lines.mid(1, lines.size() - 2).join(QStringLiteral("\r\n")).trimmed()
                                           : trimmed;
    if (text.compare(QLatin1String("Driver is disabled"), Qt::CaseInsensitive) != 0)
        showError(text.isEmpty() ? tr("Driver disabled failed") : answer);
}

void DriveCommands::restoreFactoryTriggerAction()
{
    if (!m_prompts.question
        || m_prompts.question(tr("Tips"), tr("Are you sure you want to perform the restore factory settings operation?"),
                              false)
               != Yes)
        return;
    auto answerText = [](const QString& answer) {
        const QStringList lines = answer.split(QStringLiteral("\r\n"));
        return lines.size() >= 3 ? lines.mid(1, lines.size() - 2).join(QStringLiteral("\r\n")).trimmed()
                                 : answer.trimmed();
    };
    QString answer, error;
    if (!sendCommReadCommand(device(), QStringLiteral("PasswordProtect"), answer, error)) {
        showError(error);
        return;
    }
    QString text = answerText(answer);
    if (text.compare(QLatin1String("Password Protection Inactive"), Qt::CaseInsensitive) != 0) {
        showError(text.isEmpty() ? tr("Operator failed") : answer);
        return;
    }
    if (!sendCommReadCommand(device(), QStringLiteral("FactoryRestoreSet"), answer, error)) {
        showError(error);
        return;
    }
    text = answerText(answer);
    if (text.compare(QLatin1String("JQX Parameter recover success"), Qt::CaseInsensitive) != 0)
        showError(text.isEmpty() ? tr("Operator failed") : answer);
}

void DriveCommands::softwareResetTriggerAction()
{
    const QString name = device();
    const QString question = tr("Are you sure you want to perform the software reset operation?");
    if (isTextDrive(name)) {
        if (!isOnline()) {
            showError(tr("Device not connected"));
            return;
        }
        if (m_prompts.question && m_prompts.question(tr("Tips"), question, false) == Yes) {
            QString error;
            sendCommWriteCommand(name, QStringLiteral("SoftwareReset"), error);
        }
        return;
    }
    QString value, second, error;
    if (!sendCommReadCommand(name, QStringLiteral("ServoOnStatus"), value, second, error)) {
        showError(error);
        return;
    }
    if (value.toInt() == 2) {
        if (m_prompts.warning)
            m_prompts.warning(tr("The servo is in a running and cannot be operated"));
        return;
    }
    if (!m_prompts.question || m_prompts.question(tr("Tips"), question, false) != Yes)
        return;
    if (!sendCommWriteCommand(name, QStringLiteral("SoftwareReset"), error)) {
        showError(error);
        return;
    }
    if (!isOnline())
        return;
    emit driveRestarting(name);
    auto* controller = ZELDebugger::CommController::sm_pInstance;
    if (controller)
        emit controller->isStartScanDevice(true);
    logoutToClearCommand(name);
    StateMachine::sm_pInstance->runMachine(StateMachine::LeaveOnline);
    QThread::msleep(500);
    if (controller)
        emit controller->isStartScanDevice(false);
}

void DriveCommands::faultClearTriggerAction()
{
    if (!isOnline()) {
        showError(tr("Device not connected"));
        return;
    }
    emit QSingleton<GlobalSignalManager>::getInstance()->clearFaultSignal(device());
}

bool DriveCommands::autoConnectDeviceTriggeredAction(bool checked)
{
    GlobalSignalManager* bus = QSingleton<GlobalSignalManager>::getInstance();
    if (bus->getAutoConnectDevice() == checked)
        return checked;
    const QString name = device();
    if (name.isEmpty()) {
        if (m_prompts.warning)
            m_prompts.warning(tr("No device selected"));
        return bus->getAutoConnectDevice();
    }
    if (checked) {
        bus->setAutoConnectDevice(true);
        emit heartbeatPaused(false);
        return true;
    }
    QString refusal;
    if (bus->getOscStartState())
        refusal = tr("The oscilloscope is running and cannot be used");
    else if (bus->getMechanicalAnalysisStartState())
        refusal = tr("The mechanical analysis is running and cannot be used");
    else if (bus->getAutoTuneStartState())
        refusal = tr("The auto tune is running and cannot be used");
    else if (bus->getPointMotionStartState())
        refusal = tr("The point motion is running and cannot be used");
    if (!refusal.isEmpty()) {
        if (m_prompts.warning)
            m_prompts.warning(refusal);
        return true;
    }
    bus->setAutoConnectDevice(false);
    if (auto* controller = ZELDebugger::CommController::sm_pInstance)
        emit controller->isStartScanDevice(true);
    logoutToClearCommand(name);
    if (isOnline())
        StateMachine::sm_pInstance->runMachine(StateMachine::LeaveOnline);
    if (auto manager = TarselMonitor::DeviceManager::getInstance(name)) {
        manager->closeInstanceLink(DeviceBase::COMMAND_UDAP);
        manager->closeInstanceLink(DeviceBase::COMMAND_MODBUS);
    }
    return false;
}

void DriveCommands::saveToPCTriggerAction()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString parameters, version, error;
    const bool read = sendCommReadCommand(device(), QStringLiteral("SaveToPC"), parameters, error)
                      && sendCommReadCommand(device(), QStringLiteral("FirmwareVersionInfo"), version, error);
    QApplication::restoreOverrideCursor();
    if (!read) {
        showError(error);
        return;
    }
    const QString path = m_prompts.saveFileName ? m_prompts.saveFileName() : QString();
    if (path.isEmpty())
        return;
    // Written whole or not at all.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        showError(tr("Export file failed"));
        return;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    const QString title = m_window ? m_window->windowTitle() : QString();
    stream << QStringLiteral(";%1 version : %2").arg(title, QCoreApplication::applicationVersion()) << "\n";
    const QStringList versionLines = version.split(QStringLiteral("\r\n"));
    if (versionLines.size() > 2)
        for (int i = 1; i < versionLines.size() - 1; ++i)
            stream << ';' << versionLines.at(i) << "\n";
    const QStringList parameterLines = parameters.split(QStringLiteral("\r\n"));
    if (parameterLines.size() > 2)
        for (int i = 1; i < parameterLines.size() - 1; ++i)
            stream << parameterLines.at(i) << "\n";
    stream.flush();
    if (!file.commit())
        showError(tr("Export file failed"));
}

void DriveCommands::restoreFileTriggerAction()
{
    if (!isOnline()) {
        showError(tr("Device not connected"));
        return;
    }
    const QString path = m_prompts.openFileName ? m_prompts.openFileName() : QString();
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        showError(tr("File open failed"));
        return;
    }
    QTextStream stream(&file);
    QStringList all;
    while (!stream.atEnd())
        all << stream.readLine();
    QStringList lines;
    QString error;
    if (!parameterFileLines(all, lines, error)) {
        showError(error);
        return;
    }
    if (m_prompts.question
        && m_prompts.question(tr("Save to drive"), tr("Are all values written from the file to the drive?"), false)
               == Yes)
        startSendingComm(lines);
}

bool DriveCommands::isSending() const
{
    return m_timer && (m_timer->isActive() || m_index < m_lines.size());
}

void DriveCommands::startSendingComm(const QStringList& lines)
{
    if (m_timer && m_timer->isActive())
        m_timer->stop();
    m_lines = lines;
    m_index = 0;
    m_sent = 0;
    m_ignoreErrors = false;
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setSingleShot(true);
        connect(m_timer, &QTimer::timeout, this, &DriveCommands::sendStep);
    }
    if (!m_progress) {
        m_progress = new QProgressBar;
        m_progress->setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    }
    m_progress->setRange(0, lines.size());
    m_progress->setValue(0);
    if (lines.isEmpty())
        return;
    if (m_window) {
        const QRect frame = m_window->geometry();
        m_progress->setGeometry(frame.x() + (frame.width() - 300) / 2,
                                frame.y() + int((frame.height() - 20) * 0.4), 300, 20);
    }
    m_progress->show();
    m_timer->start(m_stepMs);
}

void DriveCommands::sendStep()
{
    if (m_index >= m_lines.size())
        return;
    const QString line = m_lines.at(m_index);
    ZELLogger::writeLogInfo(0, QStringLiteral("line is: %1 current line is: %2").arg(line).arg(m_index), false);
    QString error;
    const bool done = sendCommRestoreCommand(device(), line, error);
    if (done)
        ++m_sent;
    if (!done && !m_ignoreErrors) {
        const Answer answer = m_prompts.question
                                  ? m_prompts.question(tr("Error"),
                                                       error + QStringLiteral("\r\n")
                                                           + tr("Shall we continue the operation?"),
                                                       true)
                                  : No;
        if (answer == No) {
            m_progress->hide();
            m_index = m_lines.size();
            return;
        }
        if (answer == YesToAll)
            m_ignoreErrors = true;
    }
    ++m_index;
    if (m_index < m_lines.size()) {
        m_progress->setValue(m_index);
        m_timer->start(m_stepMs);
    } else {
        m_progress->hide();
    }
}

} // namespace ZELStudio
