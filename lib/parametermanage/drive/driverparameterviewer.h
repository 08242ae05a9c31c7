#pragma once

// The frequency converter's parameter page: one list per parameter group
// read from the drive's own parameter directory, the "Contrast" list of
// parameters whose value differs from the default, "Frequently used", and
// the reads and writes of values. Every exchange with the drive runs on the
// page's worker queue; a worker works on a snapshot of rows taken here and
// hands every change of a list back to the GUI thread (queued).

#include "driveparameterlink.h"
#include "driveparameterworkbook.h"
#include "parametercompareinfo.h"

#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <functional>

class QAction;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListView;
class QStringListModel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTimer;
class QTreeView;

class SearchLineEdit;

namespace ZELStudio {

class CustomProgressDialog;
class OperationProgress;
class ParameterDelegation;
class ParameterWorkQueue;
class TreeModel;

class DriverParameterViewer : public QWidget
{
    Q_OBJECT
public:
    // Questions and tips go through these, so that tests answer them.
    using QuestionSeam = std::function<bool(QWidget* parent, const QString& title, const QString& text)>;
    using TipSeam = std::function<void(QWidget* host, bool success, const QString& text)>;
    static void setQuestionSeam(QuestionSeam seam);
    static void setTipSeam(TipSeam seam);

    explicit DriverParameterViewer(QWidget* parent = nullptr);
    ~DriverParameterViewer() override;

    // Stores the name and builds the page for the device the project holds.
    void setDeviceName(const QString& name);
    QString deviceName() const { return m_deviceName; }
    QString deviceKind() const;
    // The project's description of the device: its kind ("vfd", "motor")
    // and model name. False, both empty, without one.
    bool getDeviceInfo(QString& kind, QString& model) const;

    // Columns.
    void addNames(const QStringList& headers);
    int findIndexByName(const QString& header) const;
    QStringList columnNames() const { return m_listHeaders; }

    // Lists.
    QTabWidget* currentTabWidget() const;
    QTreeView* currentTreeView() const;
    TreeModel* currentModel() const;
    TreeModel* listModel(const QString& title) const;
    QStringList listTitles() const;
    int totalParameterCount() const { return m_nTotalParameterCount; }
    DriveDirectoryCounts directoryCounts() const { return m_counts; }

    // Worker.
    int pendingOperations() const;
    bool isBreakRequested() const;
    CustomProgressDialog* progressDialog() const;
    bool isQueryTimerActive() const;
    void setQueryInterval(int ms) { m_queryInterval = ms; }
    quint16 speedValue() const { return m_speedValue; }

    // Workbooks.
    static QString getCommonParamConfigFilePath(const QString& kind, const QString& model);
    bool readParameterColNameByFile(const QString& path);
    bool checkFileIsValid() const;
    void parseLocalFile(const QString& path, QVector<QString>& names, QVector<QStringList>& rows,
                        QStringList& differing) const;
    bool readParameterConfigFile(const QString& path, QTabWidget* page);
    QString importPath() const { return m_importPath; }
    QString exportPath() const { return m_exportPath; }

    // Comparisons.
    QStringList getParamProListFromFile(const QString& path) const;
    QList<ParameterCompareInfo> getParameterCompareInfoFromFiles(const QString& leftPath, const QStringList& leftHeaders,
                                                                 const QString& rightPath,
                                                                 const QStringList& rightHeaders);
    bool checkFileContent(const QString& path, int pageIndex);
    QList<ParameterCompareInfo> compareInfos() const { return m_compareInfos; }
    // Models the comparisons made and still hold.
    int comparisonModelCount() const { return m_compareModels.size(); }

    static QString commonTitle();
    static QString contrastTitle();
    static QString frequentlyUsedTitle();
    static QString searchResultsTitle();

signals:
    void showMessageTipsSignals(bool success, const QString& text);
    void startTimerSingals(bool run);
    void showProgressSignal(bool visible);
    void updateProgressValueSignal(const QString& text);
    void tabContentSignal(int index, const QString& name, const QStringList& headers, const QStringList& rows);
    void onTabListAdd(const QString& name);
    void clearGroupItems();
    void onCurrentTabChanged(const QString& name);
    void uploadAllQuestion(bool ret, const QString& sn);
    // The last queued operation has returned.
    void operationsFinished();
    void showCompareSignal();

public slots:
    void setCurrentTab(const QString& title);
    void setFrequentlyUsedTab();
    void setContrastTab();
    void insertTabItem(int index, const QString& name, const QStringList& headers, const QStringList& rows);
    void clearParamTab();
    void showMessageTipsSlot(bool success, const QString& text);
    void showProgressSlot(bool visible);
    void onBreakProcess();
    void startTimer(bool run);
    void setScopeState(bool running);
    void setOperatorLimits(bool enabled);
    void onUploadAllQuestion(bool ret, const QString& sn);

    // Lists: rows copied into "Frequently used", "Contrast" and "Search
    // results" stand once per address, in address order.
    void insertCommonValueItem(TreeModel* source, int row);
    void insertDifferentValueItem(TreeModel* source, int row);
    void deleteDifferentValueItem(const QString& address);
    void addCommonTreeItem();
    void addContrastTreeItem();
    void slotCustomContextMenu(const QPoint& pos);
    void selectPageAllParameters();
    void deletePageSelParameters();
    void deletePageAllParameters();
    int getCurrentPageSelectedItemCount() const;
    int contextMenuRow() const { return m_nCurrentRow; }
    void setContextMenuRow(int row) { m_nCurrentRow = row; }
    QString selectAllText() const;

    // Search.
    void on_btnSearch_clicked();
    void restoreSearchStatus(const QString& text);

    // Buttons.
    void on_btnLoadAll_clicked();
    void on_btnUpdateAllParam_clicked();
    void on_btnLoadCurrPageParam_clicked();
    void on_btnUpdateSel_clicked();
    void on_btnDownloadSel_clicked();
    void on_btnLoadSel_clicked();
    void on_btnRestore_clicked();
    void on_speedWriteBtn_clicked();
    void on_speedReadBtn_clicked();
    void on_btnLoadFile_clicked();
    void on_btnExportFile_clicked();
    void on_btnImportContrast_clicked();
    void on_btnOnlineContrast_clicked();
    void on_btnFileContrast_clicked();
    void checkFileContentSlots();
    void showCompareSlots();
    // A value taken over in the comparison dialog: tab is the entry's
    // position plus one, row the row of the entry's list.
    void updateParameterValueSlots(int tab, int row, const QString& address, const QString& value);
    // An edit of a value cell: the row is checked and marked to be written.
    void modifyParamValue(const QModelIndex& index, const QString& value);

protected:
    // Return or Enter searches in the search field and writes the checked
    // rows anywhere else.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct RowSnapshot
    {
        QPointer<TreeModel> model;
        int row = -1;
        QString address;
        QString prNo;
        QString dataType;
        int decimals = 0;
        QString value;
        QString minValue;
        QString maxValue;
        QString readOnly;
    };
    // Values read or written, or descriptions read again.
    enum class Transfer { Read, Write, Describe };

    void buildForm();
    void initViewByDefaultValues();
    QTabWidget* addCommonPage();
    QTreeView* addList(QTabWidget* tabs, int index, const QString& title, const QStringList& headers,
                       const QStringList& rows);
    void forgetView(QTreeView* view);
    QList<QPushButton*> operationButtons() const;
    QString cell(TreeModel* model, int row, const char* header) const;
    bool setCell(TreeModel* model, int row, const char* header, const QString& text);
    RowSnapshot snapshotRow(TreeModel* model, int row) const;
    QVector<RowSnapshot> snapshotRows(TreeModel* model, bool checkedOnly) const;
    bool isChecked(TreeModel* model, int row) const;
    void setChecked(TreeModel* model, int row, bool checked);
    void tip(bool success, const QString& text);
    // A yes-or-no question through the question seam.
    bool ask(const QString& title, const QString& text);

    // Worker side: they run on the queue and touch no widget or model.
    void post(std::function<void()> operation);
    // The operation after the connection check; "Device not connected"
    // when it fails.
    void postChecked(std::function<void()> operation);
    void startTransfer(const QVector<RowSnapshot>& rows, Transfer transfer, bool needsSelection);
    bool isCanExecute();
    void uploadAllParams();
    void transferRows(const QVector<RowSnapshot>& rows, Transfer transfer);
    void loadSelectedRows(const QVector<RowSnapshot>& rows);
    void timerUpdate();
    void initShow();
    // Reads "Set frequency" and hands it to the spin box; false when the
    // read failed.
    bool readSpeedValue();
    void readFrequency();
    // GUI side: the results the worker hands back.
    // Whether the snapshot's row still holds the same parameter.
    bool isSameRow(const RowSnapshot& row) const;
    void applyTransfer(const RowSnapshot& row, bool ok, const QByteArray& value, Transfer transfer);
    void applyDescription(const RowSnapshot& row, const DriveParamEntry& entry);
    void updateContrast(TreeModel* model, int row);
    void setSpeedValue(int raw);
    // then runs on the worker after a successful upload.
    void startUpload(std::function<void()> then = {});
    // The workbook and page to load or compare with: false when cancelled.
    bool chooseImportFile();
    static bool isSpecialList(const QString& title);
    // Removes the current page's lists, "Frequently used" kept or not.
    void clearLists(bool keepFrequentlyUsed);
    void importParamsFile(const QString& path);
    void applyImport(const QStringList& columns, const QVector<QString>& names, const QVector<QStringList>& rows,
                     const QStringList& differing);
    // Runs operation on the worker and waits, the GUI thread polling.
    void waitForWorker();
    TreeModel* newListModel(const QStringList& headers, const QStringList& rows, bool checkBoxes);
    void freeComparisonModels();
    void runImportComparison();
    void setFileChoiceRow(int pageIndex);
    // Copies a source row into the special list of that title: 1 when a
    // row was added, 0 when one was replaced, -1 when nothing was copied.
    int insertSpecialRow(TreeModel* source, int row, const QString& title, const QString& keyword = QString());
    void finishSearch(const QVector<QPair<QPointer<TreeModel>, int>>& matches, const QString& keyword);

    DriveParameterLink m_link;
    ParameterWorkQueue* m_pWorkQueue = nullptr;
    OperationProgress* m_pProgress = nullptr;
    ParameterDelegation* m_pParameterDelegation = nullptr;
    QString m_deviceName;
    mutable QMutex m_kindLock; // the workers read the kind
    QString m_deviceKind;
    QStringList m_listHeaders;
    QStringList m_listLastHeaders;
    QMap<QTreeView*, QPointer<TreeModel>> m_mapTreeViewModel;
    int m_nTotalParameterCount = 0;
    DriveDirectoryCounts m_counts;
    QTreeView* m_pLastTreeView = nullptr;
    quint16 m_speedValue = 0;
    QTimer* m_pQueryTimer = nullptr;
    QTimer* m_pStatusTimer = nullptr;
    int m_queryInterval = 5000;
    std::atomic<bool> m_bScopeRunning{false};
    QString m_sLastSerial;
    bool m_bUploadAsked = false;
    int m_nCurrentRow = -1;
    QAction* m_pSelectAllRowAction = nullptr;
    QString m_importPath;
    int m_nPageIndex = 0;
    QString m_exportPath;
    QList<ParameterCompareInfo> m_compareInfos;
    QList<TreeModel*> m_compareModels;

public:
    // The form, by the object names the rest of the page uses.
    QLabel* labTableTip = nullptr;
    QLabel* labelTabName = nullptr;
    QComboBox* cbbSearchLookin = nullptr;
    SearchLineEdit* leSearch = nullptr;
    QPushButton* btnSearch = nullptr;
    QPushButton* btnRestore = nullptr;
    // The page list: one entry, "Common"; hidden once built.
    QListView* paramTypeView = nullptr;
    QStringListModel* m_pParamTypeModel = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QFrame* frameFreqSet = nullptr;
    QDoubleSpinBox* speeddoubleSpinBox = nullptr;
    QPushButton* speedWriteBtn = nullptr;
    QPushButton* speedReadBtn = nullptr;
    QPushButton* btnLoadAll = nullptr;
    QPushButton* btnUpdateAllParam = nullptr;
    QPushButton* btnLoadSel = nullptr;
    QPushButton* btnDownloadSel = nullptr;
    QPushButton* btnLoadCurrPageParam = nullptr;
    QPushButton* btnUpdateSel = nullptr;
    QPushButton* btnLoadFile = nullptr;
    QPushButton* btnExportFile = nullptr;
    QPushButton* btnOnlineContrast = nullptr;
    QPushButton* btnImportContrast = nullptr;
    QPushButton* btnFileContrast = nullptr;
};

} // namespace ZELStudio
