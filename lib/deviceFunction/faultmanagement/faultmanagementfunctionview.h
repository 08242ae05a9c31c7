#pragma once

// The fault management page of drives whose description gives the
// function version 0: the current fault from the register poll, named by
// the fault dictionary with its reason pages, its reset, and the drive's
// fault history with the operating values at each fault.

#include "basefaultmanagementfunctionview.h"
#include "onefaultinfoack.h"

#include <QFuture>
#include <QList>

class QHideEvent;
class QShowEvent;
class Ui_FaultManagementFunctionView;

namespace ZELStudio {

class FaultManagementFunctionView : public BaseFaultManagementFunctionView
{
    Q_OBJECT
public:
    FaultManagementFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hardware,
                                QWidget* parent);
    ~FaultManagementFunctionView() override;

    void loadData() override;
    void initLanguageText() override;
    void onlineState() override;
    void offlineState() override;
    void handleData(TarselMonitor::DeviceBase::ErrorType error, qint64 requestId,
                    const TarselMonitor::DeviceBase::CommandBaseFrame& reply) override;

    Ui_FaultManagementFunctionView* form() const { return ui; }
    QStandardItemModel* faultModel() const { return m_faultModel; }
    QStandardItemModel* historyModel() const { return m_historyModel; }
    bool isReadingHistory() const { return m_readingHistory; }

    // The history table as the export writes it: header and rows of
    // columns 1 .. 11, comma separated, a field holding a comma or a quote
    // quoted.
    static QString csvField(const QString& text);
    bool writeData2CsvFile(const QString& fileName);

    // Requests of the fault history (public for the benchmark and tests).
    int queryFaultCount(ZELDebugger::CommandPriority priority);
    bool queryFaultInfo(int first, int count, QList<TarselMonitor::OneFaultInfoAck>& records,
                        ZELDebugger::CommandPriority priority);

protected:
    void showEvent(QShowEvent* event) override;

protected slots:
    void resetCurrentFaultSlot() override;

private slots:
    void on_btnBlackBoxAnalyze_clicked();
    void on_btnFaultDic_clicked();
    void on_btnFaultDiagReset_clicked();
    void on_pushButtonPrePage_clicked();
    void on_pushButtonNextPage_clicked();
    void on_tableViewFaultDiag_clicked(const QModelIndex& index);
    void on_btnFaultHistoryUpdate_clicked();
    void on_btnFaultHistoryClear_clicked();
    void on_btnFaultHistoryExport_clicked();

private:
    // What the history worker hands back to the GUI thread.
    struct HistoryOutcome {
        enum Kind { Keep, Fill } kind = Keep;
        QList<TarselMonitor::OneFaultInfoAck> records;
        bool failed = false;
    };

    void updateTableViewData(const QList<TarselMonitor::OneFaultInfoAck>& records, bool history);
    bool updateLastFault(int code);
    // The selected fault row; the first row selected when none is.
    QModelIndex currentOrFirstFaultIndex();
    bool isFaultSame(int code);
    bool isCanReset() const;
    void updateFaultReason(const QModelIndex& index);
    // Appends the model's rows (the cells of the columns in brackets) under
    // a time stamp line to the device's package file of the category.
    void writePackageRows(const QStandardItemModel* model, int firstColumn, int lastColumn, int category);
    void evaluateCycle();
    HistoryOutcome updateFaultHistory();
    HistoryOutcome queryAllFaultInfo(int first, int count);
    void enableLater(QWidget* button);

    Ui_FaultManagementFunctionView* ui;
    QFuture<HistoryOutcome> m_historyFuture;
    // The values of the current poll cycle: -1 not read.
    qint64 m_cycleWarning = -1;
    qint64 m_cycleFault = -1;
    bool m_cycleFailed = false;
    bool m_readingHistory = false;
};

} // namespace ZELStudio
