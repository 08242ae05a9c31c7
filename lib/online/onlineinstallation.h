#pragma once

// Puts the online commands into a main window: the Debug menu's drive
// commands (ids 80-90) go to DriveCommands; login, logout, run, stop and
// the three resets get Debug menu entries of their own (no registry id
// names them); the window is locked while a login runs. The window owns
// the returned object (it is a child of the window).

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace ZELStudio {

class DriveCommands;
class OnlineDebugCommands;
class ProgramConsistencyChecker;

class OnlineInstallation : public QObject
{
    Q_OBJECT
public:
    QWidget* loadingDialog() const;

    struct WindowSide {
        QWidget* window = nullptr;
        QMenu* debugMenu = nullptr;
        // The registered action of a menu id, or null.
        std::function<QAction*(int id)> action;
        // The device chosen for online debugging.
        std::function<QString()> debugDevice;
        // A line for the system information pane.
        std::function<void(const QString&)> systemInfo;
        // The registry's enable rules of an event (3 log-in, 4 log-out,
        // 8 log-in with the commands disabled).
        std::function<void(int behaviour)> operationBehavior;
        // Entered (true) or left (false) the online state by a login.
        std::function<void(bool online)> onlineChanged;
        // A status light (0 program state, 1 fault, 2 forced values):
        // shown or hidden, colour 0 green, 1 yellow, 2 red, -1 unchanged.
        std::function<void(int light, bool visible, int colour)> light;
        // The CPU load widget (level and text).
        std::function<void(unsigned char level, const QString& text)> cpuLoad;
        // Stops what runs on the device (oscilloscope, mechanical analysis,
        // auto tuning, point motion) before a logout or a project change.
        std::function<void(const QString& device)> stopActivities;
    };

    explicit OnlineInstallation(const WindowSide& side);

    DriveCommands* driveCommands() const { return m_drive; }
    OnlineDebugCommands* debugCommands() const { return m_debug; }
    // The Debug menu entries without a registry id, by object name:
    // "actionLogin", "actionLogout", "actionRun", "actionStop",
    // "actionColdReset", "actionHotReset", "actionInitValueReset",
    // "actionStep", "actionDeleteAllBreakpoints", "actionSimulator".
    QAction* entry(const QString& objectName) const;

    // Resets ask first; answered Yes they are handed to the debugger.
    void setResetConfirm(std::function<bool(const QString& question)> confirm) { m_confirm = std::move(confirm); }
    // Login failures (default: a critical box over the window).
    void setErrorPresenter(std::function<void(const QString& title, const QString& text)> show)
    {
        m_showError = std::move(show);
    }

public slots:
    // The debugger's reports while online: program state (0 running,
    // 1 stopped, 2 paused), fault state (0 none, 1 fault, 2 warning), CPU
    // load and whether values are forced.
    void handleDeviceState(unsigned char state);
    void handleFaultState(unsigned char state);
    void handleCpuUseRate(unsigned char state, const QString& cpuUseRate);
    void showForceValueTipSlot(bool show);
    // The non-modal "reconnection" busy overlay over the window (closes
    // itself after 5 s; never while the device is in its boot loader).
    void onShowHideLoadingDialog(bool show);
    // Before another project is installed or the project closes: pauses the
    // polls, switches auto connect off (leaving online) or closes the links.
    void releaseOnlineResource();

signals:
    // Cold 1, hot 2, initial values 3: for the debugger.
    void deviceResetRequested(int mode);

private:
    void addEntry(const char* objectName, const QString& text, std::function<void()> run);
    // The debug session follows the login, the program commands and the
    // resets; its reports reach the status lights.
    void connectSession();
    void addSessionEntries();
    void reset(const char* logText, const QString& question, int mode);

    WindowSide m_side;
    DriveCommands* m_drive = nullptr;
    OnlineDebugCommands* m_debug = nullptr;
    std::function<bool(const QString&)> m_confirm;
    std::function<void(const QString&, const QString&)> m_showError;
    QPointer<QWidget> m_loading;
};

} // namespace ZELStudio
