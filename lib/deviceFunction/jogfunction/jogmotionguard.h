#pragma once

// The hold-to-run rule of every jog page: a motion that runs only while the
// user holds it must end whenever the hold ends or the page loses the user
// (release, deactivation, hide, close, timeout, offline, link error). A page
// arms the guard with the command that ends its motion when the motion
// starts; every such event calls stop(). A stop the drive refuses is sent
// once more at once; when that fails too the failure is reported and the
// motion counts as still running, so the next event tries again.
//
// A page's drive transfers are synchronous and its channel refuses a second
// request while one waits; the events that ask for a stop (offline, hide)
// can arrive inside that wait. The page marks each transfer with a Busy
// scope: a stop asked inside one is kept and sent as soon as the outermost
// scope ends, never dropped.

#include <QString>

#include <functional>

namespace ZELStudio {

class JogMotionGuard
{
public:
    // Sends the stop; false with the error text when the drive refused it.
    using StopCommand = std::function<bool(QString& error)>;
    using Report = std::function<void(const QString& error)>;

    // Marks a running transfer of the page for as long as it lives.
    class Busy
    {
    public:
        explicit Busy(JogMotionGuard& guard);
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        JogMotionGuard& m_guard;
    };

    void setReport(Report report) { m_report = std::move(report); }
    // A motion runs from now on; stop ends it.
    void start(StopCommand stop);
    bool isRunning() const { return static_cast<bool>(m_stop); }
    // Ends the running motion; true when none runs or the stop went through.
    // Inside a transfer the stop is kept for the end of the transfer and the
    // result is false.
    bool stop();
    // A stop was asked during the running transfers: a start prepared in
    // them must not go out.
    bool isStopPending() const { return m_stopPending; }
    bool isBusy() const { return m_busy > 0; }

private:
    StopCommand m_stop;
    Report m_report;
    int m_busy = 0;
    bool m_stopPending = false;
};

// The part of a jog page that runs motions: its guard and the stop every
// event that ends a hold calls.
class JogMotionPage
{
public:
    virtual ~JogMotionPage() = default;
    // Stops the running motion; does nothing when none runs.
    virtual void stopJogMotion() { m_motion.stop(); }
    // Armed by the page when a motion starts.
    JogMotionGuard& jogMotion() { return m_motion; }

protected:
    JogMotionGuard m_motion;
};

} // namespace ZELStudio
