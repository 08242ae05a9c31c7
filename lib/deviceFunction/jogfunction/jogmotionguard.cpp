#include "jogmotionguard.h"

#include <QCoreApplication>

namespace ZELStudio {

void JogMotionGuard::start(StopCommand stop)
{
    m_stop = std::move(stop);
}

bool JogMotionGuard::stop()
{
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
