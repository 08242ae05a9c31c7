#include "worktimer.h"

#include <QEvent>
#include <QPointer>


namespace {

// GUI thread only: blocking events arrive on the window's thread and the
// timing lines are written by the commands the window runs.
struct BlockedClock
{
    QElapsedTimer clock;
    qint64 total = 0;
    qint64 blockedSince = -1;
    QPointer<QObject> window;
    QPointer<ModalTimeFilter> filter;
};

BlockedClock& blockedClock()
{
    static BlockedClock state;
    if (!state.clock.isValid())
        state.clock.start();
    return state;
}

} // namespace

void WorkTimer::start()
{
    m_timer.start();
    m_blockedAtStart = blockedMs();
}

qint64 WorkTimer::elapsed() const
{
    if (!m_timer.isValid())
        return 0;
    const qint64 work = m_timer.elapsed() - (blockedMs() - m_blockedAtStart);
    return work < 0 ? 0 : work;
}

void WorkTimer::watchWindow(QObject* window)
{
    BlockedClock& state = blockedClock();
    if (!window || state.window == window)
        return;
    if (state.window && state.filter)
        state.window->removeEventFilter(state.filter);
    delete state.filter;
    state.blockedSince = -1;
    state.window = window;
    state.filter = new ModalTimeFilter(window);
    window->installEventFilter(state.filter);
}

qint64 WorkTimer::blockedMs()
{
    const BlockedClock& state = blockedClock();
    if (state.blockedSince < 0)
        return state.total;
    return state.total + (state.clock.elapsed() - state.blockedSince);
}

bool ModalTimeFilter::eventFilter(QObject* watched, QEvent* event)
{
    BlockedClock& state = blockedClock();
    if (watched == state.window) {
        if (event->type() == QEvent::WindowBlocked && state.blockedSince < 0) {
            state.blockedSince = state.clock.elapsed();
        } else if (event->type() == QEvent::WindowUnblocked && state.blockedSince >= 0) {
            state.total += state.clock.elapsed() - state.blockedSince;
            state.blockedSince = -1;
        }
    }
    return QObject::eventFilter(watched, event);
}
