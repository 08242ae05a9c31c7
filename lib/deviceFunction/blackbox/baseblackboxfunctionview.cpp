#include "baseblackboxfunctionview.h"

#include "blackboxfunctionfactory.h"
#include "connector.h"
#include "globalsignalmanager.h"
#include "qsingleton.h"
#include "slotstructure.h"
#include "store/zelparsermanager.h"
#include "toastTipWidget.h"

namespace ZELStudio {

BaseBlackBoxFunctionView::BaseBlackBoxFunctionView(std::shared_ptr<HardwareConfiguration> hw, QWidget* parent)
    : QWidget(parent), DeviceFunctionBase(hw), GroupUnpackBase()
{
    if (ZELDebugger::StateMachine::sm_pInstance)
        connect(ZELDebugger::StateMachine::sm_pInstance, &ZELDebugger::StateMachine::machineEventChanged, this,
                &BaseBlackBoxFunctionView::machineEventChangedSlot);
    connect(QSingleton<GlobalSignalManager>::getInstance(), &GlobalSignalManager::updateChannelParameterOptionSignal,
            this, &BaseBlackBoxFunctionView::updateChannelParameterOptionSlot);
}

BaseBlackBoxFunctionView::~BaseBlackBoxFunctionView() = default;

BaseBlackBoxFunctionView* BaseBlackBoxFunctionView::getBlackBoxFunctionView(const QString& deviceName,
                                                                            std::shared_ptr<HardwareConfiguration> hw,
                                                                            std::shared_ptr<Connector> connector,
                                                                            QWidget* parent)
{
    if (!hw || !connector || !connector->slotData)
        return nullptr;
    if (connector->moduleType != QString::number(kFunctionId))
        return nullptr;
    const auto& slot = *connector->slotData;
    BaseBlackBoxFunctionView* page =
        BlackBoxFunctionFactory::createBlackBoxFunctionView(deviceName, slot.type, slot.id, slot.version, parent);
    if (!page)
        return nullptr;
    page->setTreeNodeIsShow(connector->strexplicit.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
    if (!slot.slotName.isEmpty())
        page->setTreeNodeShowText(
            QSingleton<ZELParserManager>::getInstance()->getLanguageString(hw, slot.slotName, slot.slotName));
    page->loadData();
    return page;
}

void BaseBlackBoxFunctionView::showMessageTipsSlot(bool success, const QString& info)
{
    emit messageShown(success, info);
    ToastTipWidget::showTip(this, info, success, 1000);
}

void BaseBlackBoxFunctionView::machineEventChangedSlot(ZELDebugger::StateMachine::MachineState state)
{
    if (state == ZELDebugger::StateMachine::Online && !getDeviceBootMode() && isDebugDevice())
        onlineState();
    else
        offlineState();
}

void BaseBlackBoxFunctionView::updateChannelParameterOptionSlot(const QString&) {}

} // namespace ZELStudio
