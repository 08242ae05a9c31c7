#ifndef WORKTIMER_H
#define WORKTIMER_H

#include <QElapsedTimer>
#include <QObject>



// Time a command spends in its own work, for the timing lines of the log.
// Time the user spends in a modal dialog (a question, a file dialog, the
// upgrade list) is not work: "openProject ... executed:12000ms" while the
// user read a prompt would show up as a slow operation at error level.
// Whatever blocks the watched main window counts as dialog time.
class WorkTimer
{
public:
    void start();
    void restart() { start(); }
    // Milliseconds since start() without the time the watched window was
    // blocked by a modal dialog meanwhile.
    qint64 elapsed() const;

    // Starts counting the time `window` is blocked by modal dialogs (one
    // window per process: the main window). Idempotent for one window.
    static void watchWindow(QObject* window);
    // Total milliseconds the watched window has been blocked so far,
    // including a block still running.
    static qint64 blockedMs();

private:
    QElapsedTimer m_timer;
    qint64 m_blockedAtStart = 0;
};

// Event filter behind WorkTimer::watchWindow: WindowBlocked starts a
// blocked span, WindowUnblocked ends it.
class ModalTimeFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

#endif // WORKTIMER_H
