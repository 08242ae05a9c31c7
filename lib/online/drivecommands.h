#pragma once

// The drive commands of the Debug menu: enable, disable, emergency stop,
// factory restore, software reset, fault clearing, save to the drive, the
// drive's own configuration command, and the export and import of the
// drive's parameters as a text file. Each names a member of the drive
// description's "ParameterFunctionStruct"; the member gives the register
// address or text command, the type, the default and the byte size.
//
// Transfers are synchronous requests on the drive's link: text lines on a
// text-command drive, Modbus register reads and writes otherwise.

#include "groupunpackbase.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QProgressBar;
class QTimer;
class QWidget;

namespace ZELStudio {

class StructValueDesc;

class DriveCommands : public QObject, public ZELDebugger::GroupUnpackBase
{
    Q_OBJECT
public:
    enum Answer { No = 0, Yes = 1, YesToAll = 2 };

    // What the commands ask and show; the defaults are message boxes and
    // file dialogs over the window.
    struct Prompts {
        std::function<void(const QString& text)> error;
        std::function<void(const QString& text)> warning;
        // Yes/No, or Yes/Yes to all/No when withYesToAll.
        std::function<Answer(const QString& title, const QString& text, bool withYesToAll)> question;
        std::function<QString()> saveFileName;
        std::function<QString()> openFileName;
    };

    explicit DriveCommands(QWidget* window, QObject* parent = nullptr);
    ~DriveCommands() override;

    void setPrompts(Prompts prompts) { m_prompts = std::move(prompts); }
    void setDeviceNameProvider(std::function<QString()> provider) { m_deviceProvider = std::move(provider); }
    // Steps of the parameter import run this far apart.
    void setStepIntervalMs(int ms) { m_stepMs = ms; }

    // The payload of a function member: its default as Latin-1 on a
    // text-command drive; otherwise the default as a decimal 64-bit integer
    // in the member's byte size (2 when empty), most significant byte first.
    static QByteArray functionPayload(const StructValueDesc& member, bool textDrive);
    // The command lines of a parameter file: trimmed, non-empty, not
    // starting with ";". False with tr("File content error") when none.
    static bool parameterFileLines(const QStringList& fileLines, QStringList& commands, QString& error);

    bool sendCommWriteCommand(const QString& device, const QString& identifier, QString& error);
    bool sendCommReadCommand(const QString& device, const QString& identifier, QString& value, QString& second,
                             QString& error);
    bool sendCommReadCommand(const QString& device, const QString& identifier, QString& value, QString& error);
    bool sendCommRestoreCommand(const QString& device, const QString& line, QString& error);
    void startSendingComm(const QStringList& lines);
    bool isSending() const;
    int sentLineCount() const { return m_sent; }

    void handleData(TarselMonitor::DeviceBase::ErrorType, qint64,
                    const TarselMonitor::DeviceBase::CommandBaseFrame&) override {}

public slots:
    void emergencyStopTriggerAction();
    void cancelEmergencyStopTriggerAction();
    void softwareResetTriggerAction();
    void enabledTriggerAction();
    void disbledTriggerAction();
    void restoreFactoryTriggerAction();
    void saveToDriveTriggerAction();
    void driveConfigTriggerAction();
    void saveToPCTriggerAction();
    void restoreFileTriggerAction();
    void faultClearTriggerAction();
    // Switches the automatic connection; returns the state it ends in.
    // Switching off is refused while a device activity runs (the warning
    // says which); switching off leaves online and closes the links.
    bool autoConnectDeviceTriggeredAction(bool checked);

signals:
    // The software reset took the drive offline; the window stops the
    // oscilloscope and pauses the polls around it.
    void driveRestarting(const QString& device);
    // The link heartbeat is to run (false) or stop (true), as the link
    // status widget's updateHeartState.
    void heartbeatPaused(bool paused);

private:
    QString device() const;
    bool isOnline() const;
    // Online, or sending a motion stop, which also goes out offline while
    // a connection to the drive is open.
    bool mayExchange(const QString& device) const;
    // The text of a failed exchange; a stop refused offline because the
    // connection is closed reads as not connected.
    QString exchangeError(int code) const;
    std::shared_ptr<StructValueDesc> member(const QString& device, const QString& identifier, QString& error) const;
    bool isTextDrive(const QString& device) const;
    // One text line to the drive; the whole answer (echo and prompt lines
    // included) in answer.
    bool textExchange(const QString& device, const QByteArray& line, QString& answer, QString& error);
    bool writeSimple(const QString& identifier);
    void sendStep();
    void showError(const QString& text);

    QPointer<QWidget> m_window;
    Prompts m_prompts;
    std::function<QString()> m_deviceProvider;
    QStringList m_lines;
    int m_index = 0;
    int m_sent = 0;
    bool m_ignoreErrors = false;
    int m_stepMs = 10;
    QTimer* m_timer = nullptr;
    QProgressBar* m_progress = nullptr;
};

} // namespace ZELStudio
