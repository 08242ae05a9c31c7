#include "basemotorsettingsfunctionview.h"

#include "baseautotunesteppageview.h"
#include "commcontroller.h"
#include "customdatadesc.h"
#include "log.h"

#include <QTimer>

namespace ZELStudio {

namespace {

const QString kStateSection = QStringLiteral("PhaseIdentificationStateParameter");
const QString kState = QStringLiteral("PhaseIdentificationState");
const QString kResultSection = QStringLiteral("PhaseIdentificationResultParameter");
const QString kAngleOffset = QStringLiteral("EncoderAngleOffset");

} // namespace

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

QString BaseMotorSettingsFunctionView::sectionOf(int functionCode)
{
    return functionCode == kStateTag ? kStateSection : kResultSection;
}

QString BaseMotorSettingsFunctionView::identifierOf(int functionCode)
{
    return functionCode == kStateTag ? kState : kAngleOffset;
}

void BaseMotorSettingsFunctionView::onPhaseIdentificationTimeOut()
{
    if (m_bStopAutoTune)
        return;
    pollState(kStateTag, getParamterItemCustomData(kStateSection, kState));
    startPhaseIdentificationTimer(true, kPollIntervalMs);
}

void BaseMotorSettingsFunctionView::onMonitorTimeOut()
{
    const QString title = tr("Phase identification");
    for (BaseAutoTuneStepPageView* page : qAsConst(m_listPageView)) {
        if (page->getStepText() != title || !page->isVisible())
            continue;
        const bool pending = m_monitorId != -1 && m_monitorSent.elapsed() <= m_monitorExpiryMs;
        if (!pending) {
            if (m_monitorId != -1) {
                ZELLogger::writeLogInfo(
                    2, tr("Angle read timed out without reply, request [%1]").arg(m_monitorId), false);
                forgetMonitorRead();
            }
            const CustomDataDesc item = getParamterItemCustomData(kResultSection, kAngleOffset);
            const qint64 id = readDataAsyn(kAngleTag, item.modbusAddress, item.byteSize.toInt(nullptr, 10),
                                           ZELDebugger::AppendBehind);
            if (id != -1) {
                m_monitorId = id;
                m_monitorExpiryMs = lastReadBudgetMs();
                m_monitorSent.start();
            }
        }
        break;
    }
    startMonitorTimer(true, kMonitorIntervalMs);
}

bool BaseMotorSettingsFunctionView::takeMonitorReply(qint64 id)
{
    if (id != m_monitorId)
        return false;
    m_monitorId = -1;
    return true;
}

void BaseMotorSettingsFunctionView::forgetMonitorRead()
{
    if (m_monitorId != -1)
        deleteCommFunctionCode(m_monitorId);
    m_monitorId = -1;
}

} // namespace ZELStudio
