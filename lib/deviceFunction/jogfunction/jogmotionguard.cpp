#include "jogmotionguard.h"

#include <QCoreApplication>

namespace ZELStudio {

JogMotionGuard::Busy::Busy(JogMotionGuard& guard) : m_guard(guard)
{
    ++m_guard.m_busy;
}

JogMotionGuard::Busy::~Busy()
{
    if (--m_guard.m_busy > 0 || !m_guard.m_stopPending)
        return;
    m_guard.m_stopPending = false;
    m_guard.stop();
}

void JogMotionGuard::start(StopCommand stop)
{
    m_stop = std::move(stop);
}

bool JogMotionGuard::stop()
{
    if (m_busy > 0) {
        // The channel is waiting for a reply and would refuse the stop:
        // keep it for the end of the transfer (also when the transfer is
        // the start that arms this guard).
        m_stopPending = true;
        return false;
    }
    if (!m_stop)
        return true;
    // The stop may run from a destructor or an event that starts another
    // stop: take the command first so it is sent by one caller only.
    StopCommand command = std::move(m_stop);
    m_stop = nullptr;
    QString error;
    if (command(error))
        return true;
    error.clear();
    if (command(error))
        return true;
    m_stop = std::move(command);
    if (m_report) {
        const QString text = QCoreApplication::translate("ZELStudio::JogMotionGuard", "Stop motion failed");
        m_report(error.isEmpty() ? text : text + QStringLiteral("\r\n") + error);
    }
    return false;
}

} // namespace ZELStudio
