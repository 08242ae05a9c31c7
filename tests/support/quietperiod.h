#pragma once

// A check that something does NOT happen (no second restart, no reply to a
// withdrawn request, no report of a stranger's datagram) needs a window in
// which the fault would show. This is that window: bounded, and named so it
// is never mistaken for a wait on an outcome, which always waits on the
// event itself with a deadline (QTRY_*_WITH_TIMEOUT, QSignalSpy::wait).
// Events are processed throughout, so a fault that posts or queues shows.

#include <QtTest/QTest>

inline void quietPeriod(int milliseconds)
{
    QTest::qWait(milliseconds);
}
