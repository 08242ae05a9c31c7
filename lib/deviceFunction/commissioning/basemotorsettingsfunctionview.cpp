#include "basemotorsettingsfunctionview.h"

#include "commcontroller.h"

#include <QTimer>

namespace ZELStudio {

BaseMotorSettingsFunctionView::BaseMotorSettingsFunctionView(const QString& deviceName,
                                                             std::shared_ptr<HardwareConfiguration> hw,
                                                             QWidget* parent)
    : BaseCommissioningFunctionView(deviceName, hw, parent)
{
    m_pMonitorTimer = new QTimer(this);
    m_pMonitorTimer->setSingleShot(true);
    m_pMonitorTimer->setTimerType(Qt::PreciseTimer);
    connect(m_pMonitorTimer, &QTimer::timeout, this, &BaseMotorSettingsFunctionView::onMonitorTimeOut);
    if (ZELDebugger::CommController* controller = ZELDebugger::CommController::sm_pInstance)
        connect(controller, &ZELDebugger::CommController::isStartScanDevice, this,
                &BaseMotorSettingsFunctionView::disableTimer);
}

bool BaseMotorSettingsFunctionView::enablePhaseIdentification(int value)
{
    const auto section = getParameter(QStringLiteral("PhaseIdentificationParameter"));
    return writeStartItem(getParamterItemCustomData(section, QStringLiteral("PhaseIdentification")),
                          QStringLiteral("PhaseIdentification"), value);
}

void BaseMotorSettingsFunctionView::startMonitorTimer(bool start, int msec)
{
    if (m_pMonitorTimer->isActive())
        m_pMonitorTimer->stop();
    if (start)
        m_pMonitorTimer->start(msec);
}

void BaseMotorSettingsFunctionView::disableTimer(bool disable)
{
    startMonitorTimer(!disable && isVisible() && isOnline(), kMonitorIntervalMs);
}

} // namespace ZELStudio
