#include "debughelpthread.h"

namespace ZELStudio {

DebugHelpThread::DebugHelpThread(int fileIndex, const QString& deviceName, QObject* parent)
    : QThread(parent)
    , m_fileIndex(fileIndex)
    , m_deviceName(deviceName)
{
}

void DebugHelpThread::setDevice(int fileIndex, const QString& deviceName)
{
    m_fileIndex = fileIndex;
    m_deviceName = deviceName;
}

void DebugHelpThread::run()
{
    m_busy = true;
    const int index = m_fileIndex;
    emit handleElfDown(index, QString());
    m_busy = false;
}

} // namespace ZELStudio
