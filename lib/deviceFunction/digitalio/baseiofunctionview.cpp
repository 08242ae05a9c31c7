#include "baseiofunctionview.h"

#include "toastTipWidget.h"

namespace ZELStudio {

using TarselMonitor::DeviceBase;

BaseIOFunctionView::BaseIOFunctionView(std::shared_ptr<HardwareConfiguration> config, QWidget* parent)
    : QWidget(parent), DeviceFunctionBase(std::move(config)), GroupUnpackBase()
{
    if (ZELDebugger::StateMachine::sm_pInstance) {
        connect(ZELDebugger::StateMachine::sm_pInstance, &ZELDebugger::StateMachine::machineEventChanged, this,
                &BaseIOFunctionView::machineEventChangedSlot);
    }
    connect(this, &BaseIOFunctionView::showTimerMessageTipsSignal, this,
            &BaseIOFunctionView::showTimerMessageTipsSlot);
}

BaseIOFunctionView::~BaseIOFunctionView() = default;

qint64 BaseIOFunctionView::readHoldRegistersAsyn(int startAddress, int count)
{
    QByteArray data;
    data.append(char((startAddress >> 8) & 0xFF)).append(char(startAddress & 0xFF));
    data.append(char((count >> 8) & 0xFF)).append(char(count & 0xFF));
    const DeviceBase::DeviceBaseInfo info = getDeviceInfo(m_deviceName);
    DeviceBase::CommandBaseFrame frame;
    frame.commandCode = 3;
    if (info.protocolType == DeviceBase::MODBUS_TCP) {
        frame.tcpUnitId = getAxisIndex();
        frame.tcpFunction = 3;
    } else if (info.protocolType == DeviceBase::MODBUS_RTU) {
        frame.rtuAddress = info.slaveAddress;
        frame.rtuFunction = 3;
    }
    frame.data = data;
    frame.dataLength = data.size();
    // The whole 64-bit id: cut to 32 bits, ids from 2^31 on would no
    // longer match their replies.
    return groupAndSend(m_deviceName, frame, ZELDebugger::AppendBehind, false, true);
}

void BaseIOFunctionView::machineEventChangedSlot(ZELDebugger::StateMachine::MachineState state)
{
    if (state == ZELDebugger::StateMachine::Online && !getDeviceBootMode() && isDebugDevice()) {
        clearCommFunctionCode();
        onlineState();
        return;
    }
    offlineState();
}

void BaseIOFunctionView::showTimerMessageTipsSlot(bool success, const QString& info)
{
    ToastTipWidget::showTip(this, info, success, 1000);
}

} // namespace ZELStudio
