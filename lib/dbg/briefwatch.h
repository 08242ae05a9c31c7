#pragma once

#include <QElapsedTimer>
#include <QThread>

namespace ZELDebugger {

// Looks at `ready` until it holds or `watchNs` nanoseconds have passed,
// yielding the processor between looks; true when it held. Threads of the
// dispatch call this before they sleep on a condition: over a fast link the
// awaited request or reply usually comes within a round trip, and a sleep
// would add a kernel wake-up to every request.
template <typename Ready>
bool watchBriefly(Ready ready, qint64 watchNs)
{
    if (watchNs <= 0)
        return ready();
    QElapsedTimer watch;
    watch.start();
    do {
        if (ready())
            return true;
        QThread::yieldCurrentThread();
    } while (watch.nsecsElapsed() < watchNs);
    return ready();
}

} // namespace ZELDebugger
