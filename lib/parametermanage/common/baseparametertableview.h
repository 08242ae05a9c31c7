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

    QMessageBox* reconnectionBox() const { return m_reconnectionBox; }
    bool isReconnectionPending() const { return m_reconnectionPending; }

public slots:
    virtual void revScopeState(bool) {}
    virtual void onMessageBoxFinished(int) {}
    // A connected state marks a reconnection to ask about unless the
    // question is already on screen; any other state ends it.
    void machineEventChangedSlot(int state);

protected:
    void setReconnectionPending(bool pending) { m_reconnectionPending = pending; }

private:
    QMessageBox* m_reconnectionBox = nullptr;
    bool m_reconnectionPending = false;
};

} // namespace ZELStudio
