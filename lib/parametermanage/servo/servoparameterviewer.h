#pragma once

// The right-hand widget of a servo drive's parameter table: pages of tree
// views (one per parameter group plus the fixed pages), the user-role combo
// box with its login, the version warning and the read/write buttons that
// follow the link state.

#include "devicebase.h"
#include "devicefunctionbase.h"
#include "hardwareconfiguration.h"
#include "parameterworkbook.h"
#include "servocomparebaselineentry.h"
#include "sharedmetatypes.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

#include <atomic>
#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTimer;
class QTreeView;

namespace ZELStudio {

class CustomProgressDialog;
class OperationProgress;
class ParameterDelegation;
class ParameterWorkQueue;
class ParameterMonitorManager;
class ServoParameterCompareDialog;
class ParameterViewerManager;
class TreeModel;

class ServoParameterViewer : public QWidget, public DeviceFunctionBase
{
    Q_OBJECT
public:
    explicit ServoParameterViewer(QWidget* parent = nullptr);
    ~ServoParameterViewer() override;

    void setDeviceName(const QString& name) override;

    // The workbook state (column names, units, option lists, version).
    ParameterWorkbook& workbook() { return m_workbook; }
    const ParameterWorkbook& workbook() const { return m_workbook; }

    // First load: the role combo box, then the default page set of the
    // device group and model the project holds for the device name; on
    // text-command drives the version and role controls go.
    void loadData();
    // The project's description of the device name: its group ("servo",
    // "vfd") and model name. False, both empty, when the project has none.
    bool getDeviceInfo(QString& group, QString& name) const;
    // Builds the default page set from the model's workbook.
    bool buildFromWorkbook(const QString& group, const QString& model);
    // Rebuilds the current page set from the workbook of a table version.
    bool loadAppointVersionParameterTable(const QString& version);
    // Compares the drive's table version with the loaded one, loads the
    // version's workbook on a mismatch and shows the warning while they
    // still differ. An empty drive version hides the warning.
    void checkTableVersion(const QString& driveVersion);
    // The drive's table version from the description's version section,
    // read over the link; empty on failure (logged) or without the section.
    QString readParameterTableVersion();

    void onlineState();
    void offlineState();
    // The link record taken from the communication library when shown.
    TarselMonitor::DeviceBase::DeviceBaseInfo deviceBaseInfo() const { return m_deviceBaseInfo; }
    ParameterViewerManager* parameterChannel() const { return m_pParameterViewerManager; }
    ParameterMonitorManager* monitorManager() const { return m_pParameterMonitorManager; }

    // Worker operations. Each runs on the viewer's one worker thread, after
    // every operation queued before it has returned; the GUI thread never
    // waits for them. An operation reads a snapshot taken on the GUI thread
    // and hands every change of a model back to the GUI thread (queued).
    // The form with a name runs that slot of the viewer ("exportWorkbook()").
    void threadOperation(std::function<void()> operation);
    bool threadOperation(const char* slot);
    // Operations queued or running.
    int pendingOperations() const;
    bool isBreakRequested() const;
    // Whether long operations show the progress dialog (off during the
    // firmware download's backup and restore).
    void setIsShowOperatorProgress(bool show);
    CustomProgressDialog* progressDialog() const;

    // Live monitoring: wanted while shown and online, paused by a device
    // scan and by every worker operation.
    bool isMonitoring() const;
    void setDeviceConnectType(DeviceConnectInfo::ConnectMode mode) { m_connectMode = mode; }
    DeviceConnectInfo::ConnectMode deviceConnectType() const { return m_connectMode; }
    bool isViewerOnline() const { return m_bIsOnline; }

    // Pages.
    QTabWidget* currentTabWidget() const;
    QTreeView* currentTreeView() const;
    void addCommonPage();
    void initTabWidget(QWidget* page, const QVector<QString>& titles, const QVector<QStringList>& pageRows,
                       const QStringList& nonDefaultRows);
    void insertTabItem(QTabWidget* tabWidget, int index, const QString& title, const QStringList& headers,
                       const QStringList& rows);
    int addNewTabItem(QTabWidget* tabWidget, int index, const QString& title, const QStringList& headers,
                      const QStringList& rows);
    void showTabPage(QTabWidget* tabWidget);
    bool isTreeViewHaveItemShow(int index) const;
    void clearAllGroupParameter();
    void setCurrentTab(const QString& title);
    void setCurrentTab(int index);
    void setContrastTab();
    void setFrequentlyUsedTab();
    int totalParameterCount() const { return m_nTotalParameterCount; }
    QMap<QTreeView*, QPointer<TreeModel>> treeViewModels() const { return m_mapTreeViewModel; }

    // Roles.
    int updateTreeItemShowHideByUserRole(QTreeView* view);
    bool isCanReadByUserRole(TreeModel* model, int row) const;
    bool isCanWriteByUserRole(TreeModel* model, int row) const { return isCanReadByUserRole(model, row); }
    // The same test as if the device had the given role.
    bool isCanReadByRole(TreeModel* model, int row, bool superAdmin) const;
    // Loads the role combo box from the description and starts at role 0
    // unless this process already logged in for the device.
    void loadUserRole();

    // The shown pages of the current tab widget as display texts, taken on
    // the GUI thread so that a writer on another thread never reads a model.
    QVector<ParameterWorkbook::ExportPage> exportSnapshot() const;
    // Writes the snapshot into the workbook at path without blocking the GUI
    // thread; reports "Export file successed" or "Export file failed".
    void exportToWorkbook(const QString& path);

    // One model row as a parameter record; false when the row has no key.
    bool getParameterInfo(TreeModel* model, int row, const QString& pageName, ParameterTableInfo& info) const;

    // ---- Reading and writing the drive ----
    // Reads or writes one row as the bulk operations do, found again by the
    // page's title and the row's address (decimal text); on a table with an
    // axis column the record's station picks among rows of one address.
    bool findParameterRowByAddress(const QString& pageName, const QString& address, TreeModel*& model, int& row,
                                   const QString& unitId = QString()) const;
    // Writing while the servo runs is refused, with the warning box; a
    // status that cannot be read does not block.
    bool isCanWriteByServoOnState();
    // Writes the description's privileged-mode set when the device's role is
    // the super administrator; true otherwise (nothing to write).
    bool modifyPrivilegedMode();
    // Why the row's value must not go to the drive, empty when it may: the
    // text must parse, lie within MinValue..MaxValue and fit DataLength.
    QString writeRefusal(TreeModel* model, int row, const QString& valueText) const;
    // Reads (operator type 0) or writes (1) the records' rows again on the
    // worker; what still fails is reported as the operation's failed list.
    void retryFailedParameters(int operatorType, const QVector<ParameterTableInfo>& records);

    // ---- Row selection ----
    int getCurrentPageSelectedItemCount(bool& hasUnreadable) const;
    int getAllPageSelectedItemCount(QMap<int, QVector<int>>& rows, bool& hasUnreadable) const;
    QAction* selectAllRowAction() const { return m_pSelectAllRowAction; }
    // The context menu of the current page at a position (the caller owns
    // it); null when no row is there.
    QMenu* buildContextMenu(const QPoint& pos);
    int currentMenuRow() const { return m_nCurrentRow; }

    // ---- Comparison and the non-default page ----
    bool collectCurrentParameterValuesByDisplayName(ServoCompareBaseline& out);
    void insertDifferentValueItem(TreeModel* model, int row);
    void deleteDifferentValueItem(const QString& key, const QString& axis = QString());
    void deleteContrastPageItems();

    static QString nonDefaultTitle();
    static QString frequentlyUsedTitle();
    static QString searchResultsTitle();

signals:
    void onTabListAdd(int index, const QString& tabName);
    void clearGroupItems();
    void onCurrentTabChanged(const QString& tabName);
    void updateTreeItemShowHideSignal();
    void showParameterOperatorFailedTipsDialogSignal(int operatorType, QVector<ParameterTableInfo> records);
    void showMessageTipsSignals(bool success, const QString& info);
    void showProgressSignal(bool visible, const QString& tips);
    void updateProgressValueSignal(const QString& text);
    // The last worker operation queued so far has returned.
    void operationsFinished();
    // A value the parameter channel read or wrote: the value bytes and the
    // address bytes it used. Emitted on the worker thread.
    void modifyParamValueSignal(QByteArray buffer, QByteArray address);

public slots:
    void on_comboBoxUserPermission_activated(int index);
    // Reading: every page, the current page, its checked rows, the checked
    // rows of every page, the row under the context menu.
    void on_btnUpdateAllParam_clicked();
    void on_btnLoadCurrPageParam_clicked();
    void on_btnUpdateSel_clicked();
    void updateSelectTreeItem();
    void on_pushButtonUpdateAllSel_clicked();
    void updateCurrentTreeItem();
    // Writing, in the same five forms.
    void on_btnDownloadAllParam_clicked();
    void on_btnDownloadCurrPageParam_clicked();
    void on_btnDownloadSel_clicked();
    void on_pushButtonDownloadAllSel_clicked();
    void downloadCurrentTreeItem();
    // Failed rows: the dialog, and its Retry on a pool thread.
    void showParameterOperatorFailedTipsDialogSlot(int operatorType, QVector<ParameterTableInfo> records);
    // The value display: shows a transferred value in the row being
    // transferred (else the current page's row of that address), marks the
    // row done ("ErrorFlag" 0), unchecks it and keeps the non-default page.
    void modifyParamValue(QByteArray buffer, QByteArray address);
    // An edit in a value cell: the row is checked and marked "2".
    void modifyParamValue(const QModelIndex& index, const QString& value);
    void setCurrentModifyInfo(int row, const QString& value);
    void updateParameterValueSlots(int currentIndex, int rowIndex, const QString& address, const QString& value);
    void parameterSendClicked(const QModelIndex& index);
    void sendCommandParameter(const QModelIndex& index);
    // The single-row write of "Download Current Row" (row and value as set
    // by setCurrentModifyInfo), on the worker.
    void modifyParameterValueSlots();
    // Values of the parameter monitor shown in the current page's rows.
    void sendParameterValueSlot(const QMap<QVariant, QByteArray>& mapValue);
    // Row selection, context menu and deletion.
    void selectCurrentPageParameters(bool checked);
    void selectedCurrentPage();
    void unSelectedCurrentPage();
    void selectedAllPage();
    void unSelectedAllPage();
    void checkedAllPageSlots();
    void uncheckedAllPageSlots();
    void treeItemClicked(const QModelIndex& index);
    void slotCustomContextMenu(const QPoint& pos);
    void selectPageAllParameters();
    void deleteCurrentTreeItem();
    void deleteCurrentSelectParamValueSlots();
    void deletePageSelParameters();
    void deletePageAllParameters();
    // Comparison.
    void on_btnImportContrast_clicked();
    void on_btnFileContrast_clicked();
    void refreshContrastPageAfterRetry();
    void onParamTabChanged(int index);
    // Answers the program-wide request for this device's table rows.
    void getParameterTableInfoSlot(const QString& deviceName);
    void showMessageTipsSlot(bool success, const QString& info);
    // Opens the progress dialog (modal, without a nested event loop) or
    // closes it.
    void showProgressSlot(bool visible, const QString& tips = QString());
    void onBreakProcess();
    // A device scan pauses monitoring; its end restarts it when shown.
    void disableTimer(bool disable);
    void startMonitorParameters(bool start);
    // One monitoring round; the reads themselves come with live monitoring.
    void timerMonitorParameters();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void operationsIdle();
    // One row of a transfer as the worker needs it, taken on the GUI thread
    // so that the worker never reads a model.
    struct RowTransfer {
        QPointer<TreeModel> model;
        int row = 0;
        int tab = -1;          // made current before the row (-1: leave)
        QString pageName;
        QByteArray address;
        QByteArray data;       // register count (read) or value (write)
        char function = 3;
        int station = 1;
        QString type;
        QString key;           // the row key the value display matches
        QString refusal;       // the row fails with this, nothing is sent
        bool transfer = true;  // false: only a progress step
        bool stopTest = true;
        bool needsPrivilege = false;
        int progress = 0;      // numerator of the progress step after it
        ParameterTableInfo info;
        bool hasInfo = false;
    };
    struct TransferPlan {
        QString title;
        int operatorType = 0;
        int denominator = 0;
        bool privileged = false;
        QString privilegeEntered;
        QString privilegeLeft;
        int restoreTab = -1;
        bool showProgress = true;
        bool retry = false;      // records keep going when the link is lost
        bool empty = false;      // nothing to do: refused before it started
        QVector<RowTransfer> rows;
    };
    enum class Walk { AllPages, CurrentPage, CheckedCurrentPage, CheckedAllPages };
    bool planRow(TreeModel* model, int row, int station, const QString& pageName, bool write, RowTransfer& out,
                 const QString* value = nullptr) const;
    int rowStation(TreeModel* model, int row, int pageStation) const;
    TransferPlan plan(Walk walk, bool write, const QString& title);
    void startTransfer(Walk walk, bool write, const QString& title);
    void runTransfer(const TransferPlan& plan);
    bool transferRow(const RowTransfer& row, QString& error);
    void reportFailed(int operatorType, const QVector<ParameterTableInfo>& failed);
    void setRowChecked(const QPointer<TreeModel>& model, int row, bool checked);
    void setCurrentTabFromWorker(int tab);
    bool enterPrivilegedMode();
    void startPlan(const TransferPlan& plan);
    bool askAdministratorLogin();
    // False, with the tip "Device not connected", while offline.
    bool isOnlineOrTell();
    // The row the worker transfers next, for the value display.
    void setTransferTarget(const QPointer<TreeModel>& model, int row, const QString& pageName);
    QString rowKey(TreeModel* model, int row) const;
    void keepNonDefaultPage(TreeModel* model, int row, const QString& pageTitle, bool fromTransfer);
    bool equalsDefault(TreeModel* model, int row, const QString& value) const;
    void uploadAllParametersForCompare(ServoParameterCompareDialog* dialog);
    QTreeView* nonDefaultView() const;
    QByteArray getParameterAddress(TreeModel* model, int row) const;
    void setRowResult(const QPointer<TreeModel>& model, int row, bool ok);
    void withdrawQueuedCommands();
    void buildForm();
    void readWorkbookPages(const QString& path, QVector<QString>& pages, QVector<QStringList>& rows,
                           QStringList& nonDefault);
    bool accessLevelHides(const QString& accessLevel, bool superAdmin) const;
    void setUpTreeView(QTreeView* view) const;
    QList<QPushButton*> readWriteButtons() const;

    ParameterWorkbook m_workbook;
    QMap<QTreeView*, QPointer<TreeModel>> m_mapTreeViewModel;
    QMap<QTreeView*, int> m_mapTreeViewShowCount;
    int m_nTotalParameterCount = 0;
    std::atomic<bool> m_bIsOnline{false};
    DeviceConnectInfo::ConnectMode m_connectMode = DeviceConnectInfo::Serial;
    ParameterDelegation* m_pParameterDelegation = nullptr;
    QTreeView* m_pLastTreeView = nullptr;
    ParameterViewerManager* m_pParameterViewerManager = nullptr;
    ParameterMonitorManager* m_pParameterMonitorManager = nullptr;
    TarselMonitor::DeviceBase::DeviceBaseInfo m_deviceBaseInfo;
    ParameterWorkQueue* m_pWorkQueue = nullptr;
    OperationProgress* m_pProgress = nullptr;
    QTimer* m_pMonitorTimer = nullptr;
    bool m_bMonitorWanted = false;
    bool m_bScanRunning = false;
    // A drive version that arrived while an operation ran; checked after it.
    QString m_sDeferredVersion;
    bool m_bVersionDeferred = false;
    int m_nCurrentRow = -1;
    int m_nModifyRow = -1;
    QString m_sModifyValue;
    bool m_bCtrlPressed = false;
    QAction* m_pSelectAllRowAction = nullptr;
    QStringList m_listContrastDeleteItems;
    QPointer<TreeModel> m_transferModel;
    int m_nTransferRow = -1;
    QString m_sTransferPage;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    // The form, by the object names the rest of the table uses.
    QLabel* label_version = nullptr;
    QLabel* label_version_value = nullptr;
    QLabel* labelTabName = nullptr;
    QLabel* labelUserPermission = nullptr;
    QComboBox* comboBoxUserPermission = nullptr;
    QLabel* labelVerInconsistentTips = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QPushButton* btnUpdateAllParam = nullptr;
    QPushButton* pushButtonDownloadAllSel = nullptr;
    QPushButton* btnDownloadAllParam = nullptr;
    QPushButton* pushButtonUpdateAllSel = nullptr;
    QPushButton* btnLoadCurrPageParam = nullptr;
    QPushButton* btnDownloadCurrPageParam = nullptr;
    QPushButton* btnUpdateSel = nullptr;
    QPushButton* btnDownloadSel = nullptr;
    QPushButton* btnImportContrast = nullptr;
    QPushButton* btnFileContrast = nullptr;
};

} // namespace ZELStudio
