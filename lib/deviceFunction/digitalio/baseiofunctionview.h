#pragma once

// What every generation of a servo drive's digital I/O page (function
// 60007) shares: the page's place in the project tree, one asynchronous
// register read, the reaction to the link and a toast that any thread of
// the page can raise.

#include "devicefunctionbase.h"
#include "groupunpackbase.h"
#include "statemachine.h"

#include <QWidget>

#include <memory>

namespace ZELStudio {

class Connector;

class BaseIOFunctionView : public QWidget, public DeviceFunctionBase, public ZELDebugger::GroupUnpackBase
{
    Q_OBJECT
public:
    // The drive function id of digital I/O.
    static constexpr int kFunctionId = 60007;

    BaseIOFunctionView(std::shared_ptr<HardwareConfiguration> config, QWidget* parent);
    ~BaseIOFunctionView() override;

    // The loaded page of a drive's digital I/O node, or null; the caller
    // owns it.
    static BaseIOFunctionView* getIOFunctionView(const QString& name, std::shared_ptr<HardwareConfiguration> config,
                                                 std::shared_ptr<Connector> connector, QWidget* parent);

    virtual void loadData() = 0;
    virtual bool download() = 0;
    virtual bool upload() = 0;
    virtual void onlineState() {}
    virtual void offlineState() {}

    // Queues one read of holding registers (function 3) behind the
    // synchronous traffic; the request id, or -1 when it was refused. The
    // reply comes to handleData under that id.
    qint64 readHoldRegistersAsyn(int startAddress, int count);

signals:
    void showTimerMessageTipsSignal(bool success, QString info);

public slots:
    void showTimerMessageTipsSlot(bool success, const QString& info);

private slots:
    void machineEventChangedSlot(ZELDebugger::StateMachine::MachineState state);
};

} // namespace ZELStudio
