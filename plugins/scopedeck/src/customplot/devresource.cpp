#include "devresource.h"

#include "log.h"

namespace TarselMonitor {

DevResource::DevResource(QString deviceName, QSharedPointer<QbrCustomPlot> plot)
    : m_deviceName(std::move(deviceName)), m_plot(std::move(plot))
{
    qRegisterMetaType<ScopeTaskInfo>("TarselMonitor::ScopeTaskInfo");
}

DevResource::~DevResource() = default;

bool DevResource::start()
{
    ZELLogger::writeLogInfo(1, QStringLiteral("Live capture of %1 is not available").arg(m_deviceName), false);
    return false;
}

bool DevResource::stop()
{
    m_paused = false;
    return true;
}

void DevResource::clearPauseData(bool all)
{
    Q_UNUSED(all);
}

} // namespace TarselMonitor
