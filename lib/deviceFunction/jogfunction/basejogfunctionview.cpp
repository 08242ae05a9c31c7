#include "basejogfunctionview.h"

#include "basedevicefunctionsteppageview.h"
#include "connector.h"
#include "jogfunctionfactory.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "toastTipWidget.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHideEvent>

namespace ZELStudio {

BaseJogFunctionView::BaseJogFunctionView(std::shared_ptr<HardwareConfiguration> device, QWidget* parent)
    : QWidget(parent)
    , DeviceFunctionBase(device)
{
    if (ZELDebugger::StateMachine::sm_pInstance) {
        connect(ZELDebugger::StateMachine::sm_pInstance, &ZELDebugger::StateMachine::machineEventChanged, this,
                &BaseJogFunctionView::machineEventChangedSlot);
    }
}

BaseJogFunctionView::~BaseJogFunctionView() = default;

BaseJogFunctionView* BaseJogFunctionView::getJogFunctionView(const QString& deviceName,
                                                             std::shared_ptr<HardwareConfiguration> device,
                                                             std::shared_ptr<Connector> connector, QWidget* parent)
{
    if (!device || !connector || !connector->slotData)
        return nullptr;
    if (connector->moduleType != QString::number(kJogFunctionId))
        return nullptr;
    const SlotStructure& slot = *connector->slotData;
    BaseJogFunctionView* page =
        JogFunctionFactory::createJogFunctionView(deviceName, slot.type, slot.id, slot.version, parent);
    if (!page)
        return nullptr;
    page->setTreeNodeIsShow(connector->strexplicit.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
    if (!slot.slotName.isEmpty()) {
        page->setTreeNodeShowText(
            QSingleton<ZELParserManager>::getInstance()->getLanguageString(device, slot.slotName, slot.slotName));
    }
    page->initLanguageText();
    page->loadData();
    return page;
}

void BaseJogFunctionView::installCtrlEventFilter()
{
    installWheelBlockFilter(this, this);
}

bool BaseJogFunctionView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && isWheelGuarded(watched))
        return true;
    return QObject::eventFilter(watched, event);
}

void BaseJogFunctionView::showTimerMessageTipsSlot(bool success, const QString& info)
{
    ToastTipWidget::showTip(this, info, success, 1000);
}

void BaseJogFunctionView::hideEvent(QHideEvent* event)
{
    stopJogMotion();
    QWidget::hideEvent(event);
}

void BaseJogFunctionView::closeEvent(QCloseEvent* event)
{
    stopJogMotion();
    QWidget::closeEvent(event);
}

void BaseJogFunctionView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        stopJogMotion();
    QWidget::changeEvent(event);
}

void BaseJogFunctionView::machineEventChangedSlot(ZELDebugger::StateMachine::MachineState state)
{
    if (state == ZELDebugger::StateMachine::Online && !getDeviceBootMode() && isDebugDevice()) {
        onlineState();
        return;
    }
    stopJogMotion();
    offlineState();
}

} // namespace ZELStudio
