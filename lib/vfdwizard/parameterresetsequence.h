#pragma once

// The reset of all drive parameters: the description's reset command, then
// a read of register 0000 every second until the drive answers again. The
// language page and the restore page run it alike.

#include <QList>
#include <QObject>
#include <QString>

class QTimer;
class QWidget;
class WizardBaseWidget;
class WizardProcessBtnBar;

class ParameterResetSequence : public QObject
{
    Q_OBJECT
public:
    static constexpr int PollIntervalMs = 1000;

    // busy: shown while the reset runs; successText: the toast when the
    // drive answers again.
    ParameterResetSequence(WizardBaseWidget* page, WizardProcessBtnBar* bar, const QList<QWidget*>& busy,
                           const QString& successText);

    // What the page's reset button does: busy shown, Next off, start();
    // a refused start ends at once with the failure toast.
    void begin();

    // Writes the reset command and starts polling. False, with nothing
    // polled, when the command is missing from the description or the drive
    // refused it; a write that timed out still polls (a resetting drive may
    // not answer).
    bool start();
    void stop();
    bool isPolling() const;
    QTimer* timer() const { return m_timer; }

signals:
    // The drive answered again after the reset.
    void driveAnswered();

private slots:
    void onResetHold();

private:
    void endBusy();

    WizardBaseWidget* m_page;
    WizardProcessBtnBar* m_bar;
    QList<QWidget*> m_busy;
    QString m_successText;
    QTimer* m_timer;
    bool m_polling = false;
};
