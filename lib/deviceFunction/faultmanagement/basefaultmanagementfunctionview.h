#pragma once

// The base of the fault management pages of a servo drive (function
// 60018): the 500 ms poll of the drive's current fault and warning codes,
// the current-fault tips window, the progress of the history read, and the
// page's reaction to the link, to device scans and to the main window's
// fault-clear command. The pages add their forms, tables, commands and the
// decoding of the poll replies.

#include "customProgressDialog.h"
#include "devicefunctionbase.h"
#include "faultinfotipsdialog.h"
#include "faultwarninginfo.h"
#include "groupunpackbase.h"
#include "statemachine.h"

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPointer>
#include <QWidget>

#include <atomic>
#include <memory>

class QStandardItemModel;
class QTableView;
class QTimer;

namespace ZELStudio {

class Connector;

class BaseFaultManagementFunctionView : public QWidget,
                                        public DeviceFunctionBase,
                                        public ZELDebugger::GroupUnpackBase
{
    Q_OBJECT
public:
    // The drive function id of fault management.
    static constexpr int kFunctionId = 60018;
    // The project-tree node kind of the fault management node.
    static constexpr int kNodeKind = 89;
    // Function code under which the poll's reads are recorded.
    static constexpr int kPollCode = 0;

    BaseFaultManagementFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw,
                                    QWidget* parent);
    ~BaseFaultManagementFunctionView() override;

    // The page of a drive's fault management node, loaded, or null; the
    // caller owns it.
    static BaseFaultManagementFunctionView* getFaultManagementFunctionView(
        const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw, std::shared_ptr<Connector> connector,
        QWidget* parent);

    static void initTabView(QTableView* table, QStandardItemModel* model);

    QString productModel() const { return m_productModel; }
    QString faultCodeAddress() const { return m_faultCodeAddress; }
    QString warningCodeAddress() const { return m_warningCodeAddress; }
    FaultInfoTipsDialog* faultTipsDialog() const { return m_faultTipsDialog; }
    bool isQueryRunning() const;
    bool refreshPending() const { return m_refreshPending; }
    // Whether reads of the current tick are still outstanding.
    bool pollPending() const { return !m_pollPending.isEmpty(); }

    virtual void loadData() = 0;
    virtual void initLanguageText() = 0;

signals:
    void showTimerMessageTipsSignal(bool success, const QString& info);
    void showProgressSignal(bool visible);
    void updateProgressValueSignal(const QString& text);
    void jumpBlackBoxAnalyzeSignal(const QString& deviceName);

public slots:
    void showTimerMessageTipsSlot(bool success, const QString& info);
    void showProgressSlot(bool visible);
    void onBreakProcess();
    virtual void onlineState() {}
    virtual void offlineState() {}

protected slots:
    void timerQueryLastFaultInfo();
    void disableTimer(bool disable);
    virtual void resetCurrentFaultSlot() {}

private slots:
    void machineEventChangedSlot(ZELDebugger::StateMachine::MachineState state);
    void jumpToFaultManageSlot();
    void clearFaultSlot(const QString& deviceName);

protected:
    void startTimer(bool start, int intervalMs);
    int getCurrentFaultType(int column, const QString& warningText) const;
    QString getFaultCode(const QModelIndex& index, int column) const;
    void updatePageInfo(const QModelIndex& index, int column);
    void updateFaultTipsDialog(const QList<FaultWarningInfo>& list);
    qint64 readHoldRegistersAsyn(const QByteArray& address, const QByteArray& count);
    void getCurrentWrnOrFlt(const QString& address, bool isFault = true);

    // Takes a reply off the reads of the current tick; false when it is
    // none of them. isFault tells the fault read from the warning read.
    bool takePollReply(qint64 requestId, bool& isFault);
    // Emits the device's fault state on the debugger.
    void emitFaultState(int state);
    // Stops the poll, withdraws the page's queued requests and waits for the
    // running ones; the pages' destructors call it first.
    void stopDeviceTraffic();

    std::atomic<bool> m_breakProcess{false};
    QStandardItemModel* m_faultModel = nullptr;
    QStandardItemModel* m_historyModel = nullptr;
    QStandardItemModel* m_monitorModel = nullptr;
    QTimer* m_queryTimer = nullptr;
    QString m_productModel;
    int m_currentPage = 0;
    int m_pageCount = 0;
    QString m_faultCodeAddress;
    QString m_warningCodeAddress;
    QPointer<CustomProgressDialog> m_progressDialog;
    QPointer<FaultInfoTipsDialog> m_faultTipsDialog;

private:
    bool addressToRegister(const QString& address, QByteArray& bytes);

    struct PollRead {
        qint64 sentAt = 0;
        bool isFault = true;
    };
    // Poll reads sent and not answered.
    QMap<qint64, PollRead> m_pollPending;
    QElapsedTimer m_clock;
    bool m_loggedBadAddress = false;
};

} // namespace ZELStudio
