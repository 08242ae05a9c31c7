#pragma once

// The common base of every jog page variant: a widget that is also a drive
// function, following the link state with its online and offline hooks,
// showing timed tips, keeping the mouse wheel from changing the value of
// combo and spin boxes, and the static entry the project tree calls for a
// jog connector of a device description.
//
// A jog motion runs only while the user holds it. The base calls the one
// stop hook, stopJogMotion(), when the window loses activation, the page is
// hidden or closed, and when the link goes offline; variants call it on
// button release, timeout, link error and from their own destructor (the
// base's destructor can no longer reach the variant).

#include "devicefunctionbase.h"
#include "statemachine.h"

#include <QMap>
#include <QVariant>
#include <QWidget>

#include <memory>

namespace ZELStudio {

class BaseDeviceFunctionStepPageView;
class Connector;
class HardwareConfiguration;

class BaseJogFunctionView : public QWidget, public DeviceFunctionBase
{
    Q_OBJECT
public:
    // The drive function id of jog.
    static constexpr int kJogFunctionId = 60004;

    BaseJogFunctionView(std::shared_ptr<HardwareConfiguration> device, QWidget* parent = nullptr);
    ~BaseJogFunctionView() override;

    // The loaded page of the connector's function version, a child of
    // parent; null when the connector is not the jog function or no variant
    // exists for its version.
    static BaseJogFunctionView* getJogFunctionView(const QString& deviceName,
                                                   std::shared_ptr<HardwareConfiguration> device,
                                                   std::shared_ptr<Connector> connector, QWidget* parent);

    virtual void loadData() = 0;
    virtual void initLanguageText() {}
    virtual bool upload() { return true; }
    virtual void onlineState() {}
    virtual void offlineState() {}
    // Stops a held motion; does nothing when none runs.
    virtual void stopJogMotion() {}

    // Installs the wheel filter on every combo and spin box existing now.
    void installCtrlEventFilter();
    bool eventFilter(QObject* watched, QEvent* event) override;

    const QMap<QVariant, BaseDeviceFunctionStepPageView*>& modePages() const { return m_modePages; }

public slots:
    void showTimerMessageTipsSlot(bool success, const QString& info);

protected:
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

    // The mode pages of the version-2 page by jog mode value; the map is
    // freed with the page, the pages go with their Qt parent.
    QMap<QVariant, BaseDeviceFunctionStepPageView*> m_modePages;

private slots:
    void machineEventChangedSlot(ZELDebugger::StateMachine::MachineState state);
};

} // namespace ZELStudio
