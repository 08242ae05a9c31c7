#pragma once

#include "devicefunctionbase.h"
#include "groupunpackbase.h"
#include "statemachine.h"

#include <QWidget>

#include <memory>

namespace ZELStudio {

class Connector;

// The drive function of a servo's black box (fault recorder): the page the
// project tree opens for the function id 60005.
class BaseBlackBoxFunctionView : public QWidget, public DeviceFunctionBase, public ZELDebugger::GroupUnpackBase
{
    Q_OBJECT

public:
    static constexpr int kFunctionId = 60005;

    BaseBlackBoxFunctionView(std::shared_ptr<HardwareConfiguration> hw, QWidget* parent = nullptr);
    ~BaseBlackBoxFunctionView() override;

    // The page of a black box connector, a child of parent, loaded; null
    // when the connector is another function or its version has no page.
    static BaseBlackBoxFunctionView* getBlackBoxFunctionView(const QString& deviceName,
                                                             std::shared_ptr<HardwareConfiguration> hw,
                                                             std::shared_ptr<Connector> connector, QWidget* parent);

    virtual void loadData() = 0;
    virtual bool download() = 0;
    virtual bool upload() = 0;
    virtual void onlineState() {}
    virtual void offlineState() {}
    // Every request of the page waits for its reply.
    void handleData(TarselMonitor::DeviceBase::ErrorType, qint64,
                    const TarselMonitor::DeviceBase::CommandBaseFrame&) override
    {
    }

signals:
    // Every tip the page shows, as it shows it.
    void messageShown(bool success, const QString& info);

public slots:
    void showMessageTipsSlot(bool success, const QString& info);

private slots:
    void machineEventChangedSlot(ZELDebugger::StateMachine::MachineState state);
    virtual void updateChannelParameterOptionSlot(const QString& deviceName);
};

} // namespace ZELStudio
