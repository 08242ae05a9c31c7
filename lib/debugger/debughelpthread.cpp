#include "debughelpthread.h"

#include "debugmanager.h"
#include "debugsolution.h"

#include "base/qsingleton.h"

namespace ZELStudio {

namespace {
constexpr double kZoneBytes = 65536.0;
}

DebugHelpThread::DebugHelpThread(int fileIndex, const QString& deviceName, QObject* parent)
    : QThread(parent)
    , m_fileIndex(fileIndex)
    , m_deviceName(deviceName)
{
}

DebugHelpThread::~DebugHelpThread()
{
    wait();
}

void DebugHelpThread::setDevice(int fileIndex, const QString& deviceName)
{
    m_fileIndex = fileIndex;
    m_deviceName = deviceName;
}

QString DebugHelpThread::zoneUseText(quint32 size)
{
    const float percentage = float(double(size) * 100.0 / kZoneBytes);
    return tr("Variable zone used percentage") + QStringLiteral(": ") + QString::number(percentage, 'f', 2)
           + QStringLiteral("%");
}

void DebugHelpThread::run()
{
    m_busy = true;
    const int index = m_fileIndex;
    DebugManager* manager = QSingleton<DebugManager>::getInstance();
    const std::shared_ptr<DebugSolution> solution = manager->getDebugSolution(m_deviceName.toStdString());
    QString text;
    if (solution && solution->init())
        text = zoneUseText(solution->getSize());
    emit handleElfDown(index, text);
    m_busy = false;
}

} // namespace ZELStudio
