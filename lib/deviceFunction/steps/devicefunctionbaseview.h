#pragma once

// The common base of the drive function views the project tree opens for
// a drive: online/offline presentation on link state changes, toasts, a
// modal progress dialog driven by signals from a worker, the watcher of
// the view's background task and an error overlay over the content.
// Its static createFunctionView is the factory of drive functions by id.

#include "devicefunctionbase.h"
#include "customProgressDialog.h"
#include "statemachine.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QWidget>

#include <atomic>
#include <memory>

class QLabel;

namespace ZELStudio {

class Connector;


class DeviceFunctionBaseView : public QWidget, public DeviceFunctionBase
{
    Q_OBJECT
public:
    DeviceFunctionBaseView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw,
                           QWidget* parent = nullptr);
    ~DeviceFunctionBaseView() override;

    // The view of a drive function connector, with its tree node data set
    // and its data loaded; null when the id is unknown or nothing is made.
    static DeviceFunctionBaseView* createFunctionView(const QString& deviceName,
                                                      std::shared_ptr<HardwareConfiguration> hw,
                                                      std::shared_ptr<Connector> connector, QWidget* parent);

    virtual void loadData() {}
    virtual bool download() { return true; }
    virtual bool upload() { return true; }
    virtual void initLanguageText() = 0;
    virtual void onlineState() = 0;
    virtual void offlineState() = 0;

    // The type code of the view's description (the function id), or -1.
    int getModuleType() const;

    void showContentError(const QString& text);
    void clearContentError();
    bool hasContentError() const;
    QString contentErrorMessage() const { return m_contentErrorMessage; }

    bool isBreakRequested() const { return m_bBreakProcess.load(); }
    QFutureWatcher<void>& futureWatcher() { return m_futureWatcher; }
    CustomProgressDialog* progressDialog() const { return m_progressDialog; }

signals:
    void showTimerMessageTipsSignal(bool success, const QString& info);
    void showProgressBarSignal(const QString& tips, bool show);
    void updateProgressBarValueSignal(const QString& text);

public slots:
    void machineEventChangedSlot(ZELDebugger::StateMachine::MachineState state);
    void showTimerMessageTipsSlot(bool success, const QString& info);
    virtual void stopCollect() {}
    void stopAutoTuneSlot(const QString& deviceName);
    void showProgressBarSlot(const QString& tips, bool show);
    void onBreakProcessBar();
    virtual void subThreadFinished() {}

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // Polled by the view's worker; set by the dialog's interrupt and by a
    // closing view, so a worker never outlives its view.
    std::atomic<bool> m_bBreakProcess{false};
    QFutureWatcher<void> m_futureWatcher;
    QPointer<CustomProgressDialog> m_progressDialog;
    QLabel* m_contentErrorLabel = nullptr;
    QString m_contentErrorMessage;

private:
    void layContentErrorOver();
};

} // namespace ZELStudio
