#include "baseparametertableview.h"

#include "statemachine.h"

#include <QMessageBox>

namespace ZELStudio {

BaseParameterTableView::BaseParameterTableView(std::shared_ptr<HardwareConfiguration> hardwareConfiguration,
                                               QWidget* parent)
    : QWidget(parent)
    , DeviceFunctionBase(std::move(hardwareConfiguration))
{
    m_reconnectionBox = new QMessageBox(QMessageBox::Question, tr("Warning"),
                                        tr("Detected device reconnection，update parameter table?"),
                                        QMessageBox::Yes | QMessageBox::No, this);
    m_reconnectionBox->setDefaultButton(QMessageBox::Yes);
    m_reconnectionBox->setWindowModality(Qt::WindowModal);
    connect(m_reconnectionBox, &QMessageBox::finished, this, &BaseParameterTableView::onMessageBoxFinished);
    if (auto* machine = ZELDebugger::StateMachine::sm_pInstance)
        connect(machine, &ZELDebugger::StateMachine::machineEventChanged, this,
                [this](ZELDebugger::StateMachine::MachineState state) { machineEventChangedSlot(int(state)); });
}

BaseParameterTableView::~BaseParameterTableView() = default;

void BaseParameterTableView::machineEventChangedSlot(int state)
{
    if (state == ConnectedState && !getDeviceBootMode() && isDebugDevice()) {
        if (!m_reconnectionBox->isVisible())
            m_refreshPending = true;
        onlineState();
        return;
    }
    m_refreshPending = false;
    offlineState();
}

} // namespace ZELStudio
