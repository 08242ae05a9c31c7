#pragma once

// The base of a drive's parameter-table page: the drive-function mix-in, the
// page's reconnection question and the link-state hooks the page overrides.

#include "devicefunctionbase.h"

#include <QWidget>

#include <memory>

class QMessageBox;

namespace ZELStudio {

class BaseParameterTableView : public QWidget, public DeviceFunctionBase
{
    Q_OBJECT
public:
    // Link state numbers as the state machine reports them; 3 is connected.
    static constexpr int ConnectedState = 3;
    // The construction connects the link state machine to
    // machineEventChangedSlot.

    explicit BaseParameterTableView(std::shared_ptr<HardwareConfiguration> hardwareConfiguration,
                                    QWidget* parent = nullptr);
    ~BaseParameterTableView() override;

    virtual void loadData() = 0;
    virtual void onlineState() {}
    virtual void offlineState() {}

    // The page of the device's parameter-table function (60002): the first
    // connector of that module type whose slot the factory can build gives
    // the page, its tree node and its protocol information; loaded, or null.
    // Defined in the factory's library (parametermanage_factory).
    static BaseParameterTableView* getParameterTableView(const QString& deviceName,
                                                         std::shared_ptr<HardwareConfiguration> device,
                                                         QWidget* parent);

    QMessageBox* reconnectionBox() const { return m_reconnectionBox; }
    bool isReconnectionPending() const { return m_refreshPending; }

public slots:
    virtual void revScopeState(bool) {}
    virtual void onMessageBoxFinished(int) {}
    // A connected state of the debugged device outside boot mode marks a
    // reconnection to ask about unless the question is already on screen;
    // any other state, boot mode or another device ends it.
    void machineEventChangedSlot(int state);

protected:
    void setReconnectionPending(bool pending) { m_refreshPending = pending; }

private:
    QMessageBox* m_reconnectionBox = nullptr;
};

} // namespace ZELStudio
