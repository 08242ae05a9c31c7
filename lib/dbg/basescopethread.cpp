#include "basescopethread.h"

#include <QMutexLocker>

namespace TarselMonitor {

BaseScopeThread::BaseScopeThread(QObject* parent)
    : QThread(parent)
{
}

BaseScopeThread::~BaseScopeThread()
{
    // A derived loop may still run; ask it to end before the object goes.
    m_quit.store(true);
    wait();
}

void BaseScopeThread::quitThread(bool quit)
{
    m_quit.store(quit);
}

void BaseScopeThread::setStopState(bool stop)
{
    m_stop.store(stop);
}

void BaseScopeThread::setDeviceName(const QString& deviceName)
{
    QMutexLocker locker(&m_nameMutex);
    m_deviceName = deviceName;
}

QString BaseScopeThread::getDeviceName() const
{
    QMutexLocker locker(&m_nameMutex);
    return m_deviceName;
}

void BaseScopeThread::setHighBaud(const unsigned long& baud)
{
    m_highBaud.store(baud);
}

void BaseScopeThread::setLowBaud(const unsigned long& baud)
{
    m_lowBaud.store(baud);
}

void BaseScopeThread::run()
{
}

} // namespace TarselMonitor
