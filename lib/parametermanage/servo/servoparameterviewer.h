#pragma once

// The right-hand widget of a servo drive's parameter table: pages of tree
// views (one per parameter group plus the fixed pages), the user-role combo
// box with its login, the version warning and the read/write buttons that
// follow the link state.

#include "devicefunctionbase.h"
#include "hardwareconfiguration.h"
#include "parameterworkbook.h"
#include "sharedmetatypes.h"

#include <QFuture>
#include <QMap>
#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTreeView;

namespace ZELStudio {

class ParameterDelegation;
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

    static QString nonDefaultTitle();
    static QString frequentlyUsedTitle();
    static QString searchResultsTitle();

signals:
    void onTabListAdd(int index, const QString& tabName);
    void clearGroupItems();
    void onCurrentTabChanged(const QString& tabName);
    void updateTreeItemShowHideSignal();
    void updateAllParametersRequested();
    void showMessageTipsSignals(bool success, const QString& info);
    void showProgressSignal(bool visible, const QString& tips);
    void updateProgressValueSignal(const QString& text);

public slots:
    void on_comboBoxUserPermission_activated(int index);
    // Reads the whole table; the read itself is handed on through
    // updateAllParametersRequested until the read operations live here.
    void on_btnUpdateAllParam_clicked();
    void onParamTabChanged(int index);
    // Answers the program-wide request for this device's table rows.
    void getParameterTableInfoSlot(const QString& deviceName);

private:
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
    bool m_bIsOnline = false;
    DeviceConnectInfo::ConnectMode m_connectMode = DeviceConnectInfo::Serial;
    ParameterDelegation* m_pParameterDelegation = nullptr;
    QTreeView* m_pLastTreeView = nullptr;
    QFuture<bool> m_exportFuture;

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
};

} // namespace ZELStudio
