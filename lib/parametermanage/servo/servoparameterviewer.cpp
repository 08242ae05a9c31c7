#include "servoparameterviewer.h"

#include "commcontroller.h"
#include "customProgressDialog.h"
#include "devicemanager.h"
#include "globalsignalmanager.h"
#include "inputpassworddialog.h"
#include "log.h"
#include "parameterdelegation.h"
#include "parametermonitormanager.h"
#include "parametertableform.h"
#include "parametertableuserpermissionsmanager.h"
#include "parameterworkqueue.h"
#include "parameterviewermanager.h"
#include "qsingleton.h"
#include "toastTipWidget.h"
#include "treemodel.h"
#include "store/zelparsermanager.h"

#include <QComboBox>
#include <QCoreApplication>

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {

const char* const kSection = "ParameterTableParameter";
const char* const kUserPermissions = "UserPermissions";

ParameterTableUserPermissionsManager* permissions()
{
    return QSingleton<ParameterTableUserPermissionsManager>::getInstance();
}

using ParameterTableForm::makeButton;

} // namespace

ServoParameterViewer::ServoParameterViewer(QWidget* parent)
    : QWidget(parent)
    , DeviceFunctionBase(nullptr)
{
    // Failed lists cross threads queued and are watched by their signature.
    qRegisterMetaType<QVector<ParameterTableInfo>>("QVector<ParameterTableInfo>");
    m_pParameterViewerManager = new ParameterViewerManager(this, this);
    m_pParameterMonitorManager = new ParameterMonitorManager(this);
    m_pParameterDelegation = new ParameterDelegation(this);
    m_pWorkQueue = new ParameterWorkQueue(QStringLiteral("ServoParameterWorker"), this);
    connect(m_pWorkQueue, &ParameterWorkQueue::idle, this, &ServoParameterViewer::operationsIdle);
    m_pProgress = new OperationProgress(this);
    connect(this, &ServoParameterViewer::updateProgressValueSignal, m_pProgress, &OperationProgress::setValue);
    buildForm();
    connect(this, &ServoParameterViewer::showMessageTipsSignals, this, &ServoParameterViewer::showMessageTipsSlot);
    connect(this, &ServoParameterViewer::showProgressSignal, this, &ServoParameterViewer::showProgressSlot);
    // Values arrive from the worker in the order they were read.
    connect(this, &ServoParameterViewer::modifyParamValueSignal, this,
            QOverload<QByteArray, QByteArray>::of(&ServoParameterViewer::modifyParamValue), Qt::QueuedConnection);
    connect(this, &ServoParameterViewer::showParameterOperatorFailedTipsDialogSignal, this,
            &ServoParameterViewer::showParameterOperatorFailedTipsDialogSlot, Qt::QueuedConnection);
    connect(m_pParameterDelegation, &ParameterDelegation::modifyParamValue, this,
            QOverload<const QModelIndex&, const QString&>::of(&ServoParameterViewer::modifyParamValue));
    connect(m_pParameterDelegation, &ParameterDelegation::parameterSendClicked, this,
            &ServoParameterViewer::parameterSendClicked);
    connect(m_pParameterMonitorManager, &ParameterMonitorManager::sendParameterValueSignal, this,
            &ServoParameterViewer::sendParameterValueSlot);
    if (ZELDebugger::CommController::sm_pInstance)
        connect(ZELDebugger::CommController::sm_pInstance, &ZELDebugger::CommController::isStartScanDevice, this,
                &ServoParameterViewer::disableTimer);
    connect(m_pParameterMonitorManager, &ParameterMonitorManager::parameterReadFinish, this,
            [this] { startMonitorParameters(isVisible() && m_bIsOnline); });
    connect(QSingleton<GlobalSignalManager>::getInstance(), &GlobalSignalManager::getParameterTableInfoSignal, this,
            &ServoParameterViewer::getParameterTableInfoSlot);
    labelVerInconsistentTips->hide();
    m_pMonitorTimer = new QTimer(this);
    m_pMonitorTimer->setSingleShot(true);
    connect(m_pMonitorTimer, &QTimer::timeout, this, &ServoParameterViewer::timerMonitorParameters);
    for (QPushButton* button : readWriteButtons())
        button->setEnabled(false);
}

ServoParameterViewer::~ServoParameterViewer()
{
    // Operations never wait for the GUI thread, so waiting for the worker
    // here cannot deadlock; the stop flag cuts a long one short.
    m_pProgress->requestBreak();
    delete m_pWorkQueue;
    if (m_pParameterViewerManager)
        m_pParameterViewerManager->clearAllCommandByCaller(DeviceName());
    if (m_pParameterMonitorManager)
        m_pParameterMonitorManager->clearAllCommandByCaller(DeviceName());
}

QString ServoParameterViewer::nonDefaultTitle()
{
    return ParameterTableForm::nonDefaultTitle();
}

QString ServoParameterViewer::frequentlyUsedTitle()
{
    return ParameterTableForm::frequentlyUsedTitle();
}

QString ServoParameterViewer::searchResultsTitle()
{
    return ParameterTableForm::searchResultsTitle();
}

void ServoParameterViewer::buildForm()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(3, 3, 3, 3);
    auto* top = new QHBoxLayout;
    label_version = new QLabel(tr("Current version") + QStringLiteral(":"), this);
    label_version->setObjectName(QStringLiteral("label_version"));
    label_version_value = new QLabel(QStringLiteral("1.0.0.1"), this);
    label_version_value->setObjectName(QStringLiteral("label_version_value"));
    auto* tableTip = new QLabel(tr("Current table") + QStringLiteral(": "), this);
    tableTip->setObjectName(QStringLiteral("labTableTip"));
    labelTabName = ParameterTableForm::makeTabNameLabel(QString(), this);
    labelUserPermission = new QLabel(tr("User permissions") + QStringLiteral(": "), this);
    labelUserPermission->setObjectName(QStringLiteral("labelUserPermission"));
    comboBoxUserPermission = new QComboBox(this);
    comboBoxUserPermission->setObjectName(QStringLiteral("comboBoxUserPermission"));
    comboBoxUserPermission->setMinimumSize(80, 23);
    labelVerInconsistentTips = new QLabel(
        tr("Warning: The current parameter table version does not match the device. Please update the "
           "debugging software to the latest version."),
        this);
    labelVerInconsistentTips->setObjectName(QStringLiteral("labelVerInconsistentTips"));
    labelVerInconsistentTips->setStyleSheet(QStringLiteral("color:#E03C3C;"));
    labelVerInconsistentTips->hide();
    for (QWidget* widget : {static_cast<QWidget*>(label_version), static_cast<QWidget*>(label_version_value),
                            static_cast<QWidget*>(tableTip), static_cast<QWidget*>(labelTabName)})
        top->addWidget(widget);
    top->addStretch();
    top->addWidget(labelVerInconsistentTips);
    top->addWidget(labelUserPermission);
    top->addWidget(comboBoxUserPermission);
    outer->addLayout(top);

    auto* body = new QHBoxLayout;
    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    body->addWidget(stackedWidget, 1);
    auto* column = new QVBoxLayout;
    auto* all = new QGroupBox(tr("All Parameters Operate"), this);
    all->setObjectName(QStringLiteral("gBoxOperat"));
    auto* allLayout = new QVBoxLayout(all);
    btnUpdateAllParam = makeButton("btnUpdateAllParam", tr("Update all"), all);
    pushButtonDownloadAllSel = makeButton("pushButtonDownloadAllSel", tr("Download all selected"), all);
    btnDownloadAllParam = makeButton("btnDownloadAllParam", tr("Download all"), all);
    pushButtonUpdateAllSel = makeButton("pushButtonUpdateAllSel", tr("Update all selected"), all);
    for (QPushButton* button : {btnUpdateAllParam, pushButtonDownloadAllSel, btnDownloadAllParam, pushButtonUpdateAllSel})
        allLayout->addWidget(button);
    auto* page = new QGroupBox(tr("Current Page Operate"), this);
    page->setObjectName(QStringLiteral("gBoxCurrOperator"));
    auto* pageLayout = new QVBoxLayout(page);
    btnLoadCurrPageParam = makeButton("btnLoadCurrPageParam", tr("Update page"), page);
    btnDownloadCurrPageParam = makeButton("btnDownloadCurrPageParam", tr("Download page"), page);
    btnUpdateSel = makeButton("btnUpdateSel", tr("Update selected"), page);
    btnDownloadSel = makeButton("btnDownloadSel", tr("Download selected"), page);
    for (QPushButton* button : {btnLoadCurrPageParam, btnDownloadCurrPageParam, btnUpdateSel, btnDownloadSel})
        pageLayout->addWidget(button);
    auto* compare = new QGroupBox(tr("Parameter compare"), this);
    compare->setObjectName(QStringLiteral("gBoxCompare"));
    auto* compareLayout = new QVBoxLayout(compare);
    btnImportContrast = makeButton("btnImportContrast", tr("Import compare"), compare);
    btnFileContrast = makeButton("btnFileContrast", tr("File compare"), compare);
    compareLayout->addWidget(btnImportContrast);
    compareLayout->addWidget(btnFileContrast);
    column->addWidget(all);
    column->addWidget(page);
    column->addWidget(compare);
    column->addStretch();
    body->addLayout(column);
    outer->addLayout(body, 1);

    connect(comboBoxUserPermission, QOverload<int>::of(&QComboBox::activated), this,
            &ServoParameterViewer::on_comboBoxUserPermission_activated);
    const std::pair<QPushButton*, void (ServoParameterViewer::*)()> commands[] = {
        {btnUpdateAllParam, &ServoParameterViewer::on_btnUpdateAllParam_clicked},
        {btnLoadCurrPageParam, &ServoParameterViewer::on_btnLoadCurrPageParam_clicked},
        {btnUpdateSel, &ServoParameterViewer::on_btnUpdateSel_clicked},
        {pushButtonUpdateAllSel, &ServoParameterViewer::on_pushButtonUpdateAllSel_clicked},
        {btnDownloadAllParam, &ServoParameterViewer::on_btnDownloadAllParam_clicked},
        {btnDownloadCurrPageParam, &ServoParameterViewer::on_btnDownloadCurrPageParam_clicked},
        {btnDownloadSel, &ServoParameterViewer::on_btnDownloadSel_clicked},
        {pushButtonDownloadAllSel, &ServoParameterViewer::on_pushButtonDownloadAllSel_clicked},
        {btnImportContrast, &ServoParameterViewer::on_btnImportContrast_clicked},
        {btnFileContrast, &ServoParameterViewer::on_btnFileContrast_clicked}};
    for (const auto& command : commands)
        connect(command.first, &QPushButton::clicked, this, command.second);
}

QList<QPushButton*> ServoParameterViewer::readWriteButtons() const
{
    return {btnDownloadCurrPageParam, btnDownloadAllParam, btnUpdateAllParam, btnDownloadSel,
            btnLoadCurrPageParam, btnUpdateSel, pushButtonUpdateAllSel, pushButtonDownloadAllSel};
}

void ServoParameterViewer::setDeviceName(const QString& name)
{
    DeviceFunctionBase::setDeviceName(name);
    m_pParameterViewerManager->setDeviceName(name);
}

void ServoParameterViewer::onlineState()
{
    for (QPushButton* button : readWriteButtons())
        button->setEnabled(true);
    m_bIsOnline = true;
    if (!modifyPrivilegedMode())
        ZELLogger::writeLogInfo(2, QStringLiteral("进入特权模式失败"), false);
    checkTableVersion(readParameterTableVersion());
    startMonitorParameters(isVisible() && m_bIsOnline);
}

QString ServoParameterViewer::readParameterTableVersion()
{
    const QString section = QStringLiteral("ParameterTableVersionParameter");
    if (!getParameter(section))
        return QString();
    insertCommParameterItems(section, true);
    if (!uploadData(section)) {
        ZELLogger::writeLogInfo(2, tr("参数表版本读取失败"), false);
        return QString();
    }
    return getParameterValue(section, QStringLiteral("ParameterTableVersion"));
}

void ServoParameterViewer::offlineState()
{
    for (QPushButton* button : readWriteButtons())
        button->setEnabled(false);
    m_bIsOnline = false;
    labelVerInconsistentTips->hide();
    startMonitorParameters(false);
    withdrawQueuedCommands();
}

void ServoParameterViewer::withdrawQueuedCommands()
{
    if (ZELDebugger::CommController::sm_pInstance && !DeviceName().isEmpty()) {
        m_pParameterViewerManager->clearAllCommandByCaller(DeviceName());
        m_pParameterMonitorManager->clearAllCommandByCaller(DeviceName());
    }
    m_pParameterMonitorManager->clearInfo();
}

QTabWidget* ServoParameterViewer::currentTabWidget() const
{
    return qobject_cast<QTabWidget*>(stackedWidget->currentWidget());
}

QTreeView* ServoParameterViewer::currentTreeView() const
{
    QTabWidget* tabs = currentTabWidget();
    return tabs ? qobject_cast<QTreeView*>(tabs->currentWidget()) : nullptr;
}

void ServoParameterViewer::addCommonPage()
{
    auto* tabs = new QTabWidget;
    tabs->clear();
    tabs->setMovable(false);
    tabs->setTabsClosable(false);
    tabs->tabBar()->hide();
    stackedWidget->addWidget(tabs);
}

void ServoParameterViewer::readWorkbookPages(const QString& path, QVector<QString>& pages,
                                             QVector<QStringList>& rows, QStringList& nonDefault)
{
    m_workbook.readParameterConfigFile(path, pages, rows, nonDefault);
    m_pParameterDelegation->setMapComboItems(m_workbook.comboItems());
    label_version_value->setText(m_workbook.tableVersion());
}

bool ServoParameterViewer::buildFromWorkbook(const QString& group, const QString& model)
{
    m_workbook.setDeviceGroup(group);
    m_workbook.setModel(model);
    m_workbook.setTextCommandDrive(isRX7TLCDevice());
    if (group.isEmpty() || model.isEmpty())
        return false;
    m_nTotalParameterCount = 0;
    addCommonPage();
    const QString path = m_workbook.workbookPath(group, model, QString());
    if (path.isEmpty() || !m_workbook.readParameterColNameByFile(path))
        return false;
    QVector<QString> pages;
    QVector<QStringList> rows;
    QStringList nonDefault;
    readWorkbookPages(path, pages, rows, nonDefault);
    initTabWidget(stackedWidget->widget(stackedWidget->count() - 1), pages, rows, nonDefault);
    getParameterTableInfoSlot(DeviceName());
    return true;
}

bool ServoParameterViewer::loadAppointVersionParameterTable(const QString& version)
{
    QTabWidget* tabs = currentTabWidget();
    if (!tabs)
        return false;
    tabs->setObjectName(QStringLiteral("ParameterTabViewer"));
    tabs->tabBar()->setExpanding(true);
    tabs->tabBar()->hide();
    const QString group = m_workbook.deviceGroup();
    const QString model = m_workbook.model();
    if (group.isEmpty() || model.isEmpty())
        return false;
    const QString path = m_workbook.workbookPath(group, model, version);
    if (path.isEmpty())
        return false;
    if (!m_workbook.readParameterColNameByFile(path)) {
        m_workbook.restoreBackupNames();
        return false;
    }
    QVector<QString> pages;
    QVector<QStringList> rows;
    QStringList nonDefault;
    readWorkbookPages(path, pages, rows, nonDefault);
    clearAllGroupParameter();
    m_nTotalParameterCount = 0;
    initTabWidget(tabs, pages, rows, nonDefault);
    m_pLastTreeView = currentTreeView();
    emit QSingleton<GlobalSignalManager>::getInstance()->sendParameterComboxValueSignal(DeviceName(),
                                                                                      m_workbook.comboItems());
    getParameterTableInfoSlot(DeviceName());
    return true;
}

void ServoParameterViewer::checkTableVersion(const QString& driveVersion)
{
    // A rebuild would pull the pages from under a running operation's
    // snapshot and queued row changes; it waits for the operations to end.
    if (m_pWorkQueue->pending() > 0) {
        m_sDeferredVersion = driveVersion;
        m_bVersionDeferred = true;
        return;
    }
    m_bVersionDeferred = false;
    if (driveVersion.isEmpty()) {
        labelVerInconsistentTips->hide();
        return;
    }
    if (!m_workbook.versionMatches(driveVersion))
        loadAppointVersionParameterTable(driveVersion);
    labelVerInconsistentTips->setVisible(!m_workbook.versionMatches(driveVersion));
}

void ServoParameterViewer::initTabWidget(QWidget* page, const QVector<QString>& titles,
                                         const QVector<QStringList>& pageRows, const QStringList& nonDefaultRows)
{
    auto* tabs = qobject_cast<QTabWidget*>(page);
    if (!tabs)
        return;
    tabs->setObjectName(QStringLiteral("ParameterTabViewer"));
    tabs->tabBar()->setExpanding(true);
    tabs->tabBar()->hide();
    connect(tabs, &QTabWidget::currentChanged, this, &ServoParameterViewer::onParamTabChanged, Qt::UniqueConnection);
    const QStringList headers = m_workbook.columnNames();
    insertTabItem(tabs, 0, nonDefaultTitle(), headers, nonDefaultRows);
    for (int i = 0; i < titles.size() && i < pageRows.size(); ++i) {
        const int index = tabs->count();
        insertTabItem(tabs, index, titles.at(i), headers, pageRows.at(i));
        if (titles.at(i) != frequentlyUsedTitle())
            emit onTabListAdd(index, titles.at(i));
    }
    showTabPage(tabs);
}

void ServoParameterViewer::insertTabItem(QTabWidget* tabWidget, int index, const QString& title,
                                         const QStringList& headers, const QStringList& rows)
{
    const int count = addNewTabItem(tabWidget, index, title, headers, rows);
    if (title != nonDefaultTitle())
        m_nTotalParameterCount += count;
}

void ServoParameterViewer::setUpTreeView(QTreeView* view) const
{
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    view->header()->setSectionsMovable(false);
}

int ServoParameterViewer::addNewTabItem(QTabWidget* tabWidget, int index, const QString& title,
                                        const QStringList& headers, const QStringList& rows)
{
    if (!tabWidget)
        return 0;
    auto* view = new QTreeView(tabWidget);
    setUpTreeView(view);
    auto* model = new TreeModel(headers, rows, m_workbook.comboItems(), view);
    view->setModel(model);
    static const char* const hidden[] = {"Address", "DisplayFormat", "AxisCommon", "AccessLevel", "RunSet",
                                         "ErrorFlag", "Sign", "DataType", "DecimalPoint", "axisNumber",
                                         "DataLength"};
    for (const char* name : hidden) {
        const int column = headers.indexOf(ParameterWorkbook::translatedName(name));
        if (column >= 0)
            view->setColumnHidden(column, true);
    }
    const std::pair<const char*, int> widths[] = {{"Description", 200}, {"Value", 140}, {"DisplayName", 110},
                                                  {"DefaultValue", 110}, {"ActiveType", 130},
                                                  {"AsciiName", 130}, {"CANopen/EtherCAT", 150}};
    for (const auto& width : widths) {
        const int column = headers.indexOf(ParameterWorkbook::translatedName(width.first));
        if (column >= 0)
            view->setColumnWidth(column, width.second);
    }
    view->setItemDelegate(m_pParameterDelegation);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QTreeView::clicked, this, &ServoParameterViewer::treeItemClicked);
    connect(view, &QTreeView::customContextMenuRequested, this, &ServoParameterViewer::slotCustomContextMenu);
    view->viewport()->installEventFilter(this);
    m_mapTreeViewModel.insert(view, model);
    tabWidget->insertTab(index, view, title);
    tabWidget->setCurrentWidget(view);
    updateTreeItemShowHideByUserRole(view);
    return model->rowCount();
}

bool ServoParameterViewer::isTreeViewHaveItemShow(int index) const
{
    QTabWidget* tabs = currentTabWidget();
    if (!tabs || index < 0 || index >= tabs->count())
        return true;
    auto* view = qobject_cast<QTreeView*>(tabs->widget(index));
    if (!view || !m_mapTreeViewShowCount.contains(view))
        return true;
    return m_mapTreeViewShowCount.value(view) > 0;
}

void ServoParameterViewer::showTabPage(QTabWidget* tabWidget)
{
    if (!tabWidget)
        return;
    for (int i = 0; i < tabWidget->count(); ++i) {
        if (tabWidget->tabText(i) == nonDefaultTitle())
            continue;
        auto* view = qobject_cast<QTreeView*>(tabWidget->widget(i));
        const bool shows = !view || !m_mapTreeViewShowCount.contains(view) || m_mapTreeViewShowCount.value(view) > 0;
        if (!shows)
            continue;
        tabWidget->setCurrentIndex(i);
        labelTabName->setText(tabWidget->tabText(i));
        emit onCurrentTabChanged(tabWidget->tabText(i));
        return;
    }
}

void ServoParameterViewer::onParamTabChanged(int index)
{
    QTabWidget* tabs = currentTabWidget();
    if (!tabs)
        return;
    const QString title = tabs->tabText(index);
    labelTabName->setText(title);
    emit onCurrentTabChanged(title);
    if (auto* view = qobject_cast<QTreeView*>(tabs->widget(index)))
        view->clearSelection();
}

void ServoParameterViewer::clearAllGroupParameter()
{
    QTabWidget* tabs = currentTabWidget();
    if (!tabs)
        return;
    for (int i = tabs->count() - 1; i >= 0; --i) {
        auto* view = qobject_cast<QTreeView*>(tabs->widget(i));
        tabs->removeTab(i);
        m_mapTreeViewModel.remove(view);
        m_mapTreeViewShowCount.remove(view);
        if (view)
            view->deleteLater();
    }
    emit clearGroupItems();
}

void ServoParameterViewer::setCurrentTab(const QString& title)
{
    for (int p = 0; p < stackedWidget->count(); ++p) {
        auto* tabs = qobject_cast<QTabWidget*>(stackedWidget->widget(p));
        if (!tabs)
            continue;
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == title) {
                tabs->setCurrentIndex(i);
                break;
            }
        }
    }
    labelTabName->setText(title);
}

void ServoParameterViewer::setCurrentTab(int index)
{
    QTabWidget* tabs = currentTabWidget();
    if (!tabs)
        return;
    if (index >= 0 && index < tabs->count())
        tabs->setCurrentIndex(index);
    labelTabName->setText(tabs->tabText(index));
}

void ServoParameterViewer::setContrastTab()
{
    setCurrentTab(nonDefaultTitle());
}

void ServoParameterViewer::setFrequentlyUsedTab()
{
    setCurrentTab(frequentlyUsedTitle());
    labelTabName->setText(tr("Frequently used"));
}

bool ServoParameterViewer::accessLevelHides(const QString& accessLevel, bool superAdmin) const
{
    if (accessLevel.compare(QLatin1String("REG_ACCLVL_REV"), Qt::CaseInsensitive) == 0)
        return true;
    return !superAdmin && accessLevel.compare(QLatin1String("REG_ACCLVL_ENG"), Qt::CaseInsensitive) == 0;
}

int ServoParameterViewer::updateTreeItemShowHideByUserRole(QTreeView* view)
{
    if (!view || !m_mapTreeViewModel.contains(view))
        return 0;
    TreeModel* model = m_mapTreeViewModel.value(view);
    if (!model)
        return 0;
    const int column = model->findIndexByName(ParameterWorkbook::translatedName("AccessLevel"));
    if (column < 0)
        return model->rowCount();
    const bool superAdmin = permissions()->isSuperAdminRole(DeviceName());
    int shown = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString level = model->data(model->index(row, column), Qt::EditRole).toString();
        const bool hide = accessLevelHides(level, superAdmin);
        view->setRowHidden(row, QModelIndex(), hide);
        if (!hide)
            ++shown;
    }
    m_mapTreeViewShowCount.insert(view, shown);
    return shown;
}

bool ServoParameterViewer::isCanReadByUserRole(TreeModel* model, int row) const
{
    return isCanReadByRole(model, row, permissions()->isSuperAdminRole(DeviceName()));
}

bool ServoParameterViewer::isCanReadByRole(TreeModel* model, int row, bool superAdmin) const
{
    if (!model)
        return true;
    const int readOnly = model->findIndexByName(ParameterWorkbook::translatedName("ReadOnly"));
    if (readOnly >= 0) {
        const QModelIndex cell = model->index(row, readOnly);
        if (cell.isValid() && model->data(cell, Qt::EditRole).toString().isEmpty())
            return false;
    }
    const int access = model->findIndexByName(ParameterWorkbook::translatedName("AccessLevel"));
    if (access < 0)
        return true;
    const QString level = model->data(model->index(row, access), Qt::EditRole).toString();
    return !accessLevelHides(level, superAdmin);
}

void ServoParameterViewer::loadUserRole()
{
    fillComboBox(comboBoxUserPermission, QString::fromLatin1(kSection), QString::fromLatin1(kUserPermissions));
    // A cached super-administrator role without a login in this process
    // would open the engineering rows to anyone holding the project file.
    const bool cachedAdmin = getParameterValue(QString::fromLatin1(kSection), QString::fromLatin1(kUserPermissions))
                                 .toInt() == ParameterTableUserPermissionsManager::SuperAdministrator;
    const bool loggedIn = permissions()->isSuperAdminRole(DeviceName());
    if (!(cachedAdmin && loggedIn)) {
        permissions()->setUserRole(DeviceName(), ParameterTableUserPermissionsManager::OrdinaryUser);
        modifyParameterValue(QString::fromLatin1(kSection), QString::fromLatin1(kUserPermissions),
                             QStringLiteral("0"));
        const int ordinary = comboBoxUserPermission->findData(QStringLiteral("0"));
        if (ordinary >= 0)
            comboBoxUserPermission->setCurrentIndex(ordinary);
    }
    if (comboBoxUserPermission->currentIndex() >= 0)
        on_comboBoxUserPermission_activated(comboBoxUserPermission->currentIndex());
}

void ServoParameterViewer::on_comboBoxUserPermission_activated(int index)
{
    const QString section = QString::fromLatin1(kSection);
    const QString stored = getParameterValue(section, QString::fromLatin1(kUserPermissions));
    const QString chosen = comboBoxUserPermission->itemData(index, Qt::UserRole).toString();
    if (stored.compare(chosen, Qt::CaseInsensitive) == 0)
        return;
    const int role = chosen.toInt();
    if (role == ParameterTableUserPermissionsManager::SuperAdministrator) {
        if (!askAdministratorLogin()) {
            const int back = comboBoxUserPermission->findData(stored, Qt::UserRole, Qt::MatchExactly);
            if (back >= 0)
                comboBoxUserPermission->setCurrentIndex(back);
            return;
        }
    }
    permissions()->setUserRole(DeviceName(), role);
    modifyParameterValue(section, QString::fromLatin1(kUserPermissions), chosen);
    if (m_bIsOnline && role == ParameterTableUserPermissionsManager::SuperAdministrator && !modifyPrivilegedMode())
        ZELLogger::writeLogInfo(2, QStringLiteral("进入特权模式失败"), false);
    for (auto it = m_mapTreeViewModel.constBegin(); it != m_mapTreeViewModel.constEnd(); ++it)
        updateTreeItemShowHideByUserRole(it.key());
    emit updateTreeItemShowHideSignal();
    QTabWidget* tabs = currentTabWidget();
    if (tabs && tabs->currentIndex() >= 0 && !isTreeViewHaveItemShow(tabs->currentIndex()))
        showTabPage(tabs);
    if (m_bIsOnline && role == ParameterTableUserPermissionsManager::SuperAdministrator) {
        const auto answer = QMessageBox::question(
            this, tr("Warning"),
            tr("Do I need to update the parameter table after switching to super administrator privileges?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        if (answer == QMessageBox::Yes)
            on_btnUpdateAllParam_clicked();
    }
}

} // namespace ZELStudio

namespace ZELStudio {

QVector<ParameterWorkbook::ExportPage> ServoParameterViewer::exportSnapshot() const
{
    QVector<ParameterWorkbook::ExportPage> pages;
    QTabWidget* tabs = currentTabWidget();
    if (!tabs)
        return pages;
    for (int i = 0; i < tabs->count(); ++i) {
        ParameterWorkbook::ExportPage page{tabs->tabText(i), {}};
        TreeModel* model = m_mapTreeViewModel.value(qobject_cast<QTreeView*>(tabs->widget(i)));
        if (model) {
            for (int row = 0; row < model->rowCount(); ++row) {
                QStringList cells;
                for (int column = 0; column < model->columnCount(); ++column)
                    cells << model->data(model->index(row, column), Qt::DisplayRole).toString();
                page.rows << cells;
            }
        }
        pages << page;
    }
    return pages;
}

void ServoParameterViewer::exportToWorkbook(const QString& path)
{
    const QVector<ParameterWorkbook::ExportPage> pages = exportSnapshot();
    const ParameterWorkbook workbook = m_workbook;
    const int total = m_nTotalParameterCount;
    emit showProgressSignal(true, QString());
    // The writer works on the snapshot only; its reports reach the GUI
    // thread queued, in order.
    threadOperation([this, pages, workbook, total, path] {
        const bool saved = workbook.writeWorkbook(path, pages, [this, total](int written) {
            if (total > 0)
                emit updateProgressValueSignal(QString::number(100.0 * written / total, 'f', 0));
            return !m_pProgress->breakRequested();
        });
        emit showProgressSignal(false, QString());
        emit showMessageTipsSignals(saved, saved ? tr("Export file successed") : tr("Export file failed"));
    });
}

} // namespace ZELStudio

namespace ZELStudio {

bool ServoParameterViewer::getParameterInfo(TreeModel* model, int row, const QString& pageName,
                                            ParameterTableInfo& info) const
{
    if (!model || row < 0 || row >= model->rowCount())
        return false;
    const auto cell = [model, row](const char* name) {
        const int column = model->findIndexByName(ParameterWorkbook::translatedName(name));
        return column < 0 ? QString() : model->data(model->index(row, column), Qt::EditRole).toString();
    };
    info.displayName = cell("DisplayName");
    info.asciiName = cell("AsciiName");
    if (info.displayName.isEmpty() && info.asciiName.isEmpty())
        return false;
    info.description = cell("Description");
    info.value = cell("Value");
    info.unit = cell("Unit");
    bool ok = false;
    const int address = cell("Address").toInt(&ok, 16);
    info.address = ok ? QString::number(address) : QString();
    info.sign = cell("Sign");
    info.decimalPoint = cell("DecimalPoint");
    info.maxValue = cell("MaxValue");
    info.minValue = cell("MinValue");
    info.defaultValue = cell("DefaultValue");
    info.readOnly = cell("ReadOnly");
    info.runSet = cell("RunSet");
    info.dataLength = cell("DataLength");
    info.accessLevel = cell("AccessLevel");
    info.activeType = cell("ActiveType");
    info.dataType = cell("DataType");
    info.axisNum = cell("axisNumber");
    info.canopenEthercat = cell("CANopen/EtherCAT");
    info.errorMessage = cell("ErrorMessage");
    info.pageName = pageName;
    const int axis = info.axisNum.toInt(&ok);
    info.unitId = QString::number(ok ? axis + 1 : 1);
    return true;
}

void ServoParameterViewer::getParameterTableInfoSlot(const QString& deviceName)
{
    if (deviceName.compare(DeviceName(), Qt::CaseInsensitive) != 0)
        return;
    QVector<ParameterTableInfo> records;
    for (auto it = m_mapTreeViewModel.constBegin(); it != m_mapTreeViewModel.constEnd(); ++it) {
        TreeModel* model = it.value();
        auto* tabs = qobject_cast<QTabWidget*>(it.key()->parentWidget() ? it.key()->parentWidget()->parentWidget()
                                                                          : nullptr);
        const QString page = tabs ? tabs->tabText(tabs->indexOf(it.key())) : QString();
        for (int row = 0; model && row < model->rowCount(); ++row) {
            ParameterTableInfo info;
            if (getParameterInfo(model, row, page, info))
                records << info;
        }
    }
    emit QSingleton<GlobalSignalManager>::getInstance()->sendParameterTableInfoSignal(DeviceName(),
                                                                                    m_workbook.columnNames(), records);
}

} // namespace ZELStudio

namespace ZELStudio {

bool ServoParameterViewer::getDeviceInfo(QString& group, QString& name) const
{
    return ParameterTableForm::projectDeviceInfo(DeviceName(), group, name);
}

void ServoParameterViewer::loadData()
{
    loadUserRole();
    QString group;
    QString model;
    if (getDeviceInfo(group, model))
        m_workbook.setDeviceGroup(group);
    if (group.isEmpty() || model.isEmpty())
        ZELLogger::writeLogInfo(2, tr("设备组别或设备名为空"), false);
    else
        buildFromWorkbook(group, model);
    // Text-command drives have neither a table version nor roles.
    if (isRX7TLCDevice()) {
        for (QWidget* widget : {static_cast<QWidget*>(label_version), static_cast<QWidget*>(label_version_value),
                                static_cast<QWidget*>(labelUserPermission),
                                static_cast<QWidget*>(comboBoxUserPermission)})
            widget->hide();
    }
}

void ServoParameterViewer::threadOperation(std::function<void()> operation)
{
    m_pWorkQueue->post(std::move(operation));
    // Monitoring stays off until the queue is idle.
    startMonitorParameters(false);
}

int ServoParameterViewer::pendingOperations() const
{
    return m_pWorkQueue->pending();
}

bool ServoParameterViewer::isBreakRequested() const
{
    return m_pProgress->breakRequested();
}

void ServoParameterViewer::setIsShowOperatorProgress(bool show)
{
    m_pProgress->setEnabled(show);
}

CustomProgressDialog* ServoParameterViewer::progressDialog() const
{
    return m_pProgress->dialog();
}

bool ServoParameterViewer::threadOperation(const char* slot)
{
    QByteArray name(slot ? slot : "");
    const int paren = name.indexOf('(');
    if (paren > 0)
        name.truncate(paren);
    if (name.isEmpty() || metaObject()->indexOfMethod(QMetaObject::normalizedSignature(slot)) < 0)
        return false;
    threadOperation([this, name] { QMetaObject::invokeMethod(this, name.constData(), Qt::DirectConnection); });
    return true;
}

void ServoParameterViewer::operationsIdle()
{
    if (m_bVersionDeferred)
        checkTableVersion(m_sDeferredVersion);
    startMonitorParameters(isVisible() && m_bIsOnline);
    emit operationsFinished();
}

void ServoParameterViewer::showMessageTipsSlot(bool success, const QString& info)
{
    ToastTipWidget::showTip(this, info, success, 1000);
}

void ServoParameterViewer::showProgressSlot(bool visible, const QString& tips)
{
    m_pProgress->show(visible, tips);
}

void ServoParameterViewer::onBreakProcess()
{
    m_pProgress->requestBreak();
}

void ServoParameterViewer::disableTimer(bool disable)
{
    m_bScanRunning = disable;
    startMonitorParameters(!disable && isVisible() && m_bIsOnline);
}

void ServoParameterViewer::startMonitorParameters(bool start)
{
    m_bMonitorWanted = start;
    if (isMonitoring()) {
        if (!m_pMonitorTimer->isActive())
            m_pMonitorTimer->start(500);
    } else {
        m_pMonitorTimer->stop();
    }
}

bool ServoParameterViewer::isMonitoring() const
{
    return m_bMonitorWanted && !m_bScanRunning && m_pWorkQueue->pending() == 0;
}

void ServoParameterViewer::timerMonitorParameters()
{
    // Each round re-arms itself while monitoring stays wanted.
    if (isMonitoring())
        m_pMonitorTimer->start(500);
}

void ServoParameterViewer::showEvent(QShowEvent* event)
{
    if (auto manager = TarselMonitor::DeviceManager::getInstance(DeviceName())) {
        m_deviceBaseInfo = manager->getDeviceInfo();
        m_pParameterViewerManager->setDeviceBaseInfo(m_deviceBaseInfo);
    }
    QWidget::showEvent(event);
    startMonitorParameters(m_bIsOnline);
}

void ServoParameterViewer::hideEvent(QHideEvent* event)
{
    startMonitorParameters(false);
    withdrawQueuedCommands();
    QWidget::hideEvent(event);
}

} // namespace ZELStudio
