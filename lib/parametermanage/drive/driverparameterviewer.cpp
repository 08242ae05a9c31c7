#include "driverparameterviewer.h"

#include "commcontroller.h"
#include "log.h"
#include "parameterdelegation.h"
#include "parametertableform.h"
#include "parameterworkqueue.h"
#include "qsingleton.h"
#include "search/searchviewwidget.h"
#include "store/zelparsermanager.h"
#include "toastTipWidget.h"
#include "treemodel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QStringListModel>
#include <QMenu>
#include <QMutexLocker>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <cmath>

namespace ZELStudio {

namespace {

DriverParameterViewer::QuestionSeam& questionSeam()
{
    static DriverParameterViewer::QuestionSeam seam = [](QWidget* parent, const QString& title, const QString& text) {
        return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
               == QMessageBox::Yes;
    };
    return seam;
}

DriverParameterViewer::TipSeam& tipSeam()
{
    static DriverParameterViewer::TipSeam seam = [](QWidget* host, bool success, const QString& text) {
        ToastTipWidget::showTip(host, text, success, 1000);
    };
    return seam;
}

QString header(const char* key)
{
    return QCoreApplication::translate("QObject", key);
}

// The translated column headers of a directory row.
QStringList rowHeaders()
{
    QStringList headers;
    for (const QString& name : DriveParameterDirectory::rowColumns())
        headers << header(name.toLatin1().constData());
    return headers;
}

QPushButton* makeButton(const char* objectName, const QString& text, QWidget* parent, int minWidth = 0)
{
    return ParameterTableForm::makeButton(objectName, text, parent, minWidth);
}

quint16 addressOf(const QString& text, bool* ok)
{
    return quint16(text.trimmed().toUInt(ok, 16));
}

bool isKind(const QString& kind, const char* name)
{
    return kind.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

void DriverParameterViewer::setQuestionSeam(QuestionSeam seam)
{
    questionSeam() = std::move(seam);
}

void DriverParameterViewer::setTipSeam(TipSeam seam)
{
    tipSeam() = std::move(seam);
}

QString DriverParameterViewer::commonTitle()
{
    return ParameterTableForm::commonTitle();
}

QString DriverParameterViewer::contrastTitle()
{
    return ParameterTableForm::contrastTitle();
}

QString DriverParameterViewer::frequentlyUsedTitle()
{
    return ParameterTableForm::frequentlyUsedTitle();
}

QString DriverParameterViewer::searchResultsTitle()
{
    return ParameterTableForm::searchResultsTitle();
}

DriverParameterViewer::DriverParameterViewer(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DriverParameterViewer"));
    resize(1073, 547);
    m_pWorkQueue = new ParameterWorkQueue(QStringLiteral("DriveParameterWorker"), this);
    connect(m_pWorkQueue, &ParameterWorkQueue::idle, this, &DriverParameterViewer::operationsFinished);
    m_pProgress = new OperationProgress(this);
    m_pParameterDelegation = new ParameterDelegation(this);
    buildForm();
    connect(this, &DriverParameterViewer::showMessageTipsSignals, this, &DriverParameterViewer::showMessageTipsSlot);
    connect(this, &DriverParameterViewer::startTimerSingals, this, &DriverParameterViewer::startTimer);
    connect(this, &DriverParameterViewer::showProgressSignal, this, &DriverParameterViewer::showProgressSlot);
    connect(this, &DriverParameterViewer::updateProgressValueSignal, m_pProgress, &OperationProgress::setValue);
    connect(this, &DriverParameterViewer::tabContentSignal, this, &DriverParameterViewer::insertTabItem);
    connect(this, &DriverParameterViewer::uploadAllQuestion, this, &DriverParameterViewer::onUploadAllQuestion);
    connect(this, &DriverParameterViewer::showCompareSignal, this, &DriverParameterViewer::showCompareSlots);
    connect(m_pParameterDelegation, &ParameterDelegation::modifyParamValue, this,
            QOverload<const QModelIndex&, const QString&>::of(&DriverParameterViewer::modifyParamValue));
    m_pQueryTimer = new QTimer(this);
    m_pQueryTimer->setSingleShot(true);
    connect(m_pQueryTimer, &QTimer::timeout, this, [this] {
        if (isKind(deviceKind(), "vfd"))
            post([this] { timerUpdate(); });
    });
    m_pStatusTimer = new QTimer(this);
    m_pStatusTimer->setInterval(20);
    connect(m_pStatusTimer, &QTimer::timeout, this, [this] {
        if (!isVisible())
            startTimer(false);
    });
}

DriverParameterViewer::~DriverParameterViewer()
{
    m_pQueryTimer->stop();
    m_pProgress->requestBreak();
    if (!m_deviceName.isEmpty())
        m_link.clearAllCommandByCaller(m_deviceName);
    // Operations never wait for the GUI thread: waiting for the running
    // one cannot deadlock.
    delete m_pWorkQueue;
}

void DriverParameterViewer::buildForm()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(3, 3, 3, 3);
    auto* top = new QHBoxLayout;
    labTableTip = new QLabel(tr("Current table") + QStringLiteral(": "), this);
    labTableTip->setObjectName(QStringLiteral("labTableTip"));
    labelTabName = ParameterTableForm::makeTabNameLabel(tr("基本功能参数"), this);
    labelTabName->setMinimumWidth(200);
    cbbSearchLookin = new QComboBox(this);
    cbbSearchLookin->setObjectName(QStringLiteral("cbbSearchLookin"));
    cbbSearchLookin->setMinimumWidth(80);
    cbbSearchLookin->addItems({tr("Current page"), tr("Global page")});
    cbbSearchLookin->setCurrentIndex(1);
    leSearch = new SearchLineEdit(this);
    leSearch->setObjectName(QStringLiteral("leSearch"));
    leSearch->setMinimumWidth(50);
    leSearch->setNormal();
    leSearch->setHolderTextForSearch();
    btnSearch = makeButton("btnSearch", tr("Find"), this, 50);
    btnRestore = makeButton("btnRestore", tr("Restore Default"), this, 75);
    for (QWidget* widget : {static_cast<QWidget*>(labTableTip), static_cast<QWidget*>(labelTabName),
                            static_cast<QWidget*>(cbbSearchLookin), static_cast<QWidget*>(leSearch),
                            static_cast<QWidget*>(btnSearch)})
        top->addWidget(widget);
    top->addStretch();
    top->addWidget(btnRestore);
    outer->addLayout(top);

    auto* body = new QHBoxLayout;
    paramTypeView = new QListView(this);
    paramTypeView->setObjectName(QStringLiteral("paramTypeView"));
    paramTypeView->setMaximumWidth(120);
    m_pParamTypeModel = new QStringListModel(this);
    paramTypeView->setModel(m_pParamTypeModel);
    body->addWidget(paramTypeView);
    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    QFont boldStack = stackedWidget->font();
    boldStack.setBold(true);
    stackedWidget->setFont(boldStack);
    body->addWidget(stackedWidget, 1);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 20, 0, 0);
    frameFreqSet = new QFrame(this);
    frameFreqSet->setObjectName(QStringLiteral("frameFreqSet"));
    frameFreqSet->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    frameFreqSet->setMinimumHeight(100);
    auto* freq = new QGridLayout(frameFreqSet);
    auto* speedLabel = new QLabel(tr("Set frequency") + QStringLiteral("(0.00-655.35)："), frameFreqSet);
    speedLabel->setObjectName(QStringLiteral("speedLabel"));
    speeddoubleSpinBox = new QDoubleSpinBox(frameFreqSet);
    speeddoubleSpinBox->setObjectName(QStringLiteral("speeddoubleSpinBox"));
    speeddoubleSpinBox->setMinimumWidth(60);
    speeddoubleSpinBox->setDecimals(2);
    speeddoubleSpinBox->setRange(0, 655.35);
    speeddoubleSpinBox->setSingleStep(1);
    speeddoubleSpinBox->setValue(0);
    speedWriteBtn = makeButton("speedWriteBtn", tr("Write"), frameFreqSet, 50);
    speedReadBtn = makeButton("speedReadBtn", tr("Read"), frameFreqSet, 50);
    freq->addWidget(speedLabel, 0, 0, 1, 3);
    freq->addWidget(speeddoubleSpinBox, 1, 0);
    freq->addWidget(new QLabel(QStringLiteral("Hz"), frameFreqSet), 1, 1);
    freq->addWidget(speedWriteBtn, 2, 0);
    freq->addWidget(speedReadBtn, 2, 1);
    frameFreqSet->hide();
    auto* all = new QGroupBox(tr("All Parameters Operate"), this);
    all->setObjectName(QStringLiteral("gBoxOperat"));
    auto* allGrid = new QGridLayout(all);
    allGrid->setContentsMargins(9, 9, 9, 9);
    btnLoadAll = makeButton("btnLoadAll", tr("Upload from device"), all, 80);
    btnUpdateAllParam = makeButton("btnUpdateAllParam", tr("Update all"), all, 80);
    allGrid->addWidget(btnLoadAll, 0, 0);
    allGrid->addWidget(btnUpdateAllParam, 0, 1);
    auto* page = new QGroupBox(tr("Current Page Operate"), this);
    page->setObjectName(QStringLiteral("gBoxCurrOperator"));
    auto* pageGrid = new QGridLayout(page);
    btnLoadSel = makeButton("btnLoadSel", tr("Upload Selected"), page);
    btnDownloadSel = makeButton("btnDownloadSel", tr("Download selected"), page);
    btnLoadCurrPageParam = makeButton("btnLoadCurrPageParam", tr("Update page"), page);
    btnUpdateSel = makeButton("btnUpdateSel", tr("Update selected"), page);
    pageGrid->addWidget(btnLoadSel, 1, 0);
    pageGrid->addWidget(btnDownloadSel, 1, 1);
    pageGrid->addWidget(btnLoadCurrPageParam, 2, 0);
    pageGrid->addWidget(btnUpdateSel, 2, 1);
    auto* file = new QGroupBox(tr("Import/Export"), this);
    file->setObjectName(QStringLiteral("gBoxFile"));
    auto* fileRow = new QHBoxLayout(file);
    btnLoadFile = makeButton("btnLoadFile", tr("Load"), file);
    btnExportFile = makeButton("btnExportFile", tr("Export"), file);
    fileRow->addWidget(btnLoadFile, 1);
    fileRow->addWidget(btnExportFile, 1);
    auto* compare = new QGroupBox(tr("Parameter compare"), this);
    compare->setObjectName(QStringLiteral("gBoxCompare"));
    auto* compareColumn = new QVBoxLayout(compare);
    btnOnlineContrast = makeButton("btnOnlineContrast", tr("Online Compare"), compare);
    btnImportContrast = makeButton("btnImportContrast", tr("Import compare"), compare);
    btnFileContrast = makeButton("btnFileContrast", tr("File compare"), compare);
    for (QPushButton* button : {btnOnlineContrast, btnImportContrast, btnFileContrast})
        compareColumn->addWidget(button);
    column->addWidget(frameFreqSet);
    column->addWidget(all);
    column->addWidget(page);
    column->addStretch();
    column->addWidget(file);
    column->addWidget(compare);
    body->addLayout(column);
    outer->addLayout(body, 1);

    connect(btnLoadAll, &QPushButton::clicked, this, &DriverParameterViewer::on_btnLoadAll_clicked);
    connect(btnUpdateAllParam, &QPushButton::clicked, this, &DriverParameterViewer::on_btnUpdateAllParam_clicked);
    connect(btnLoadCurrPageParam, &QPushButton::clicked, this,
            &DriverParameterViewer::on_btnLoadCurrPageParam_clicked);
    connect(btnUpdateSel, &QPushButton::clicked, this, &DriverParameterViewer::on_btnUpdateSel_clicked);
    connect(btnDownloadSel, &QPushButton::clicked, this, &DriverParameterViewer::on_btnDownloadSel_clicked);
    connect(btnLoadSel, &QPushButton::clicked, this, &DriverParameterViewer::on_btnLoadSel_clicked);
    connect(btnRestore, &QPushButton::clicked, this, &DriverParameterViewer::on_btnRestore_clicked);
    connect(speedWriteBtn, &QPushButton::clicked, this, &DriverParameterViewer::on_speedWriteBtn_clicked);
    connect(speedReadBtn, &QPushButton::clicked, this, &DriverParameterViewer::on_speedReadBtn_clicked);
    connect(btnSearch, &QPushButton::clicked, this, &DriverParameterViewer::on_btnSearch_clicked);
    connect(btnLoadFile, &QPushButton::clicked, this, &DriverParameterViewer::on_btnLoadFile_clicked);
    connect(btnExportFile, &QPushButton::clicked, this, &DriverParameterViewer::on_btnExportFile_clicked);
    connect(btnImportContrast, &QPushButton::clicked, this, &DriverParameterViewer::on_btnImportContrast_clicked);
    connect(btnOnlineContrast, &QPushButton::clicked, this, &DriverParameterViewer::on_btnOnlineContrast_clicked);
    connect(btnFileContrast, &QPushButton::clicked, this, &DriverParameterViewer::on_btnFileContrast_clicked);
    connect(leSearch, &QLineEdit::textChanged, this, &DriverParameterViewer::restoreSearchStatus);
}

QList<QPushButton*> DriverParameterViewer::operationButtons() const
{
    return {btnUpdateSel, btnDownloadSel, btnUpdateAllParam, btnLoadCurrPageParam, speedWriteBtn, speedReadBtn};
}

void DriverParameterViewer::setOperatorLimits(bool enabled)
{
    if (!m_bScopeRunning.load()) {
        for (QPushButton* button : {btnLoadAll, btnLoadSel, btnOnlineContrast})
            button->setEnabled(enabled);
    }
    for (QPushButton* button : operationButtons())
        button->setEnabled(enabled);
}

void DriverParameterViewer::setScopeState(bool running)
{
    for (QPushButton* button : {btnLoadAll, btnLoadSel, btnOnlineContrast})
        button->setEnabled(!running);
    m_bScopeRunning = running;
}

// ---- Device and columns ------------------------------------------------------

void DriverParameterViewer::setDeviceName(const QString& name)
{
    m_deviceName = name;
    m_link.setDeviceName(name);
    initViewByDefaultValues();
}

bool DriverParameterViewer::getDeviceInfo(QString& kind, QString& model) const
{
    return ParameterTableForm::projectDeviceInfo(m_deviceName, kind, model);
}

void DriverParameterViewer::initViewByDefaultValues()
{
    QString kind;
    QString model;
    if (getDeviceInfo(kind, model)) {
        QMutexLocker locker(&m_kindLock);
        m_deviceKind = kind;
    }
    if (isKind(deviceKind(), "vfd")) {
        for (QPushButton* button : {btnLoadAll, btnLoadSel, btnOnlineContrast})
            button->show();
    } else if (isKind(deviceKind(), "motor")) {
        for (QPushButton* button : {btnLoadAll, btnLoadSel, btnOnlineContrast})
            button->hide();
    }
    while (stackedWidget->count() > 0) {
        QWidget* old = stackedWidget->widget(0);
        stackedWidget->removeWidget(old);
        for (auto* view : old->findChildren<QTreeView*>())
            forgetView(view);
        old->deleteLater();
    }
    m_nTotalParameterCount = 0;
    m_pParamTypeModel->setStringList({commonTitle()});
    QTabWidget* page = addCommonPage();
    paramTypeView->setCurrentIndex(m_pParamTypeModel->index(0));
    paramTypeView->hide();
    // The model's default workbook gives the lists; without one the page
    // stays one empty "Common" page.
    const QString path = getCommonParamConfigFilePath(kind, model);
    if (!path.isEmpty() && readParameterColNameByFile(path))
        readParameterConfigFile(path, page);
}

QTabWidget* DriverParameterViewer::addCommonPage()
{
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("ParameterTabViewer"));
    tabs->setAccessibleName(commonTitle());
    connect(tabs, &QTabWidget::currentChanged, this, [this, tabs](int index) {
        if (index < 0 || tabs != currentTabWidget())
            return;
        labelTabName->setText(tabs->tabText(index));
        emit onCurrentTabChanged(tabs->tabText(index));
    });
    stackedWidget->addWidget(tabs);
    stackedWidget->setCurrentWidget(tabs);
    return tabs;
}

QString DriverParameterViewer::deviceKind() const
{
    QMutexLocker locker(&m_kindLock);
    return m_deviceKind;
}

void DriverParameterViewer::addNames(const QStringList& headers)
{
    m_listLastHeaders = m_listHeaders;
    m_listHeaders = headers;
}

int DriverParameterViewer::findIndexByName(const QString& name) const
{
    for (int i = 0; i < m_listHeaders.size(); ++i) {
        if (m_listHeaders.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// ---- Lists -----------------------------------------------------------------

QTabWidget* DriverParameterViewer::currentTabWidget() const
{
    return qobject_cast<QTabWidget*>(stackedWidget->currentWidget());
}

QTreeView* DriverParameterViewer::currentTreeView() const
{
    QTabWidget* tabs = currentTabWidget();
    return tabs ? qobject_cast<QTreeView*>(tabs->currentWidget()) : nullptr;
}

TreeModel* DriverParameterViewer::currentModel() const
{
    return m_mapTreeViewModel.value(currentTreeView());
}

TreeModel* DriverParameterViewer::listModel(const QString& title) const
{
    QTabWidget* tabs = currentTabWidget();
    if (!tabs)
        return nullptr;
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == title)
            return m_mapTreeViewModel.value(qobject_cast<QTreeView*>(tabs->widget(i)));
    }
    return nullptr;
}

QStringList DriverParameterViewer::listTitles() const
{
    QStringList titles;
    if (QTabWidget* tabs = currentTabWidget()) {
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i);
    }
    return titles;
}

QTreeView* DriverParameterViewer::addList(QTabWidget* tabs, int index, const QString& title,
                                          const QStringList& headers, const QStringList& rows)
{
    auto* view = new QTreeView(tabs);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    auto* model = new TreeModel(headers, rows, {}, view);
    // The selection sits on the parameter number wherever it stands.
    const int number = headers.indexOf(header("Pr-No"));
    if (number >= 0)
        model->setCheckColumn(number);
    view->setModel(model);
    view->setItemDelegate(m_pParameterDelegation);
    view->header()->setSectionsMovable(false);
    view->setAlternatingRowColors(true);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QTreeView::customContextMenuRequested, this, &DriverParameterViewer::slotCustomContextMenu);
    for (const char* hidden : {"RunSet", "Address", "Sign", "DecimalPoint", "ErrorFlag", "ActiveType",
                               "DisplayFormat", "AxisCommon", "AccessLevel"}) {
        const int column = headers.indexOf(header(hidden));
        if (column >= 0)
            view->setColumnHidden(column, true);
    }
    m_mapTreeViewModel.insert(view, model);
    tabs->insertTab(index, view, title);
    return view;
}

void DriverParameterViewer::forgetView(QTreeView* view)
{
    m_mapTreeViewModel.remove(view);
    if (m_pLastTreeView == view)
        m_pLastTreeView = nullptr;
}

void DriverParameterViewer::insertTabItem(int index, const QString& name, const QStringList& headers,
                                          const QStringList& rows)
{
    QTabWidget* tabs = currentTabWidget();
    if (!tabs)
        return;
    const int at = qBound(0, index, tabs->count());
    QTreeView* view = addList(tabs, at, name, headers, rows);
    if (name != contrastTitle())
        m_nTotalParameterCount += m_mapTreeViewModel.value(view)->rowCount();
    if (tabs->count() == 1)
        tabs->setCurrentIndex(0);
}

void DriverParameterViewer::clearParamTab()
{
    clearLists(true);
}

void DriverParameterViewer::clearLists(bool keepFrequentlyUsed)
{
    QTabWidget* tabs = currentTabWidget();
    if (!tabs)
        return;
    for (int i = tabs->count() - 1; i >= 0; --i) {
        if (keepFrequentlyUsed && tabs->tabText(i) == frequentlyUsedTitle())
            continue;
        auto* view = qobject_cast<QTreeView*>(tabs->widget(i));
        tabs->removeTab(i);
        forgetView(view);
        if (view)
            view->deleteLater();
    }
}

void DriverParameterViewer::setCurrentTab(const QString& title)
{
    QTabWidget* tabs = currentTabWidget();
    if (!tabs)
        return;
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == title) {
            tabs->setCurrentIndex(i);
            labelTabName->setText(title);
            return;
        }
    }
}

void DriverParameterViewer::setFrequentlyUsedTab()
{
    setCurrentTab(frequentlyUsedTitle());
}

void DriverParameterViewer::setContrastTab()
{
    setCurrentTab(contrastTitle());
}

QString DriverParameterViewer::cell(TreeModel* model, int row, const char* name) const
{
    const int column = model ? model->findIndexByName(header(name)) : -1;
    return column < 0 ? QString() : model->data(model->index(row, column), Qt::EditRole).toString();
}

bool DriverParameterViewer::setCell(TreeModel* model, int row, const char* name, const QString& text)
{
    const int column = model ? model->findIndexByName(header(name)) : -1;
    return column >= 0 && model->setData(model->index(row, column), text, Qt::EditRole);
}

bool DriverParameterViewer::isChecked(TreeModel* model, int row) const
{
    return model && model->isChecked(model->index(row, model->checkBoxColumn()));
}

void DriverParameterViewer::setChecked(TreeModel* model, int row, bool checked)
{
    if (model)
        model->setData(model->index(row, model->checkBoxColumn()), checked ? Qt::Checked : Qt::Unchecked,
                       Qt::CheckStateRole);
}

DriverParameterViewer::RowSnapshot DriverParameterViewer::snapshotRow(TreeModel* model, int row) const
{
    RowSnapshot snapshot;
    snapshot.model = model;
    snapshot.row = row;
    snapshot.address = cell(model, row, "Address");
    snapshot.prNo = cell(model, row, "Pr-No");
    snapshot.dataType = cell(model, row, "DataType");
    snapshot.decimals = cell(model, row, "DecimalPoint").toInt();
    snapshot.value = TreeModel::valueCode(cell(model, row, "Value"));
    snapshot.minValue = cell(model, row, "MinValue");
    snapshot.maxValue = cell(model, row, "MaxValue");
    snapshot.readOnly = cell(model, row, "ReadOnly");
    return snapshot;
}

QVector<DriverParameterViewer::RowSnapshot> DriverParameterViewer::snapshotRows(TreeModel* model,
                                                                                bool checkedOnly) const
{
    QVector<RowSnapshot> rows;
    if (!model)
        return rows;
    for (int row = model->rowCount() - 1; row >= 0; --row) {
        if (!checkedOnly || isChecked(model, row))
            rows << snapshotRow(model, row);
    }
    return rows;
}

// ---- Tips, progress, timers --------------------------------------------------

void DriverParameterViewer::tip(bool success, const QString& text)
{
    emit showMessageTipsSignals(success, text);
}

bool DriverParameterViewer::ask(const QString& title, const QString& text)
{
    return questionSeam()(this, title, text);
}

void DriverParameterViewer::showMessageTipsSlot(bool success, const QString& text)
{
    tipSeam()(this, success, text);
}

void DriverParameterViewer::showProgressSlot(bool visible)
{
    m_pProgress->show(visible);
}

void DriverParameterViewer::onBreakProcess()
{
    m_pProgress->requestBreak();
}

int DriverParameterViewer::pendingOperations() const
{
    return m_pWorkQueue->pending();
}

bool DriverParameterViewer::isBreakRequested() const
{
    return m_pProgress->breakRequested();
}

CustomProgressDialog* DriverParameterViewer::progressDialog() const
{
    return m_pProgress->dialog();
}

bool DriverParameterViewer::isQueryTimerActive() const
{
    return m_pQueryTimer->isActive();
}

void DriverParameterViewer::startTimer(bool run)
{
    if (!run) {
        m_pQueryTimer->stop();
        return;
    }
    if (!m_pQueryTimer->isActive() && isVisible())
        m_pQueryTimer->start(m_queryInterval);
}

void DriverParameterViewer::post(std::function<void()> operation)
{
    startTimer(false);
    m_pWorkQueue->post(std::move(operation));
}

// ---- Show and hide -----------------------------------------------------------

void DriverParameterViewer::showEvent(QShowEvent* event)
{
    m_link.refreshLinkInfo();
    startTimer(false);
    QWidget::showEvent(event);
    if (m_deviceName.isEmpty())
        return;
    // The check talks to the drive: on the worker, never on this thread.
    post([this] {
        if (!isCanExecute())
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                setOperatorLimits(false);
                QTimer::singleShot(1000, this, [this] {
                    setOperatorLimits(true);
                    post([this] { initShow(); });
                    if (!m_pStatusTimer->isActive())
                        m_pStatusTimer->start();
                });
            },
            Qt::QueuedConnection);
    });
}

void DriverParameterViewer::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (leSearch->hasFocus())
            on_btnSearch_clicked();
        else
            on_btnDownloadSel_clicked();
    }
    QWidget::keyPressEvent(event);
}

void DriverParameterViewer::hideEvent(QHideEvent* event)
{
    startTimer(false);
    if (!m_deviceName.isEmpty() && ZELDebugger::CommController::sm_pInstance)
        m_link.clearAllCommandByCaller(m_deviceName);
    QWidget::hideEvent(event);
}

void DriverParameterViewer::initShow()
{
    if (isKind(deviceKind(), "vfd")) {
        const bool ok = readSpeedValue();
        // The drive's serial number is not read: the question comes once.
        const QString serial = QStringLiteral("123456");
        if (m_sLastSerial.isEmpty()) {
            m_sLastSerial = serial;
            emit uploadAllQuestion(ok, serial);
        } else if (m_sLastSerial != serial) {
            m_sLastSerial = serial;
            emit uploadAllQuestion(true, serial);
        }
    } else if (isKind(deviceKind(), "motor")) {
        if (m_sLastSerial.isEmpty())
            m_sLastSerial = QStringLiteral("123456");
    }
    emit startTimerSingals(true);
}

void DriverParameterViewer::onUploadAllQuestion(bool ret, const QString&)
{
    if (!ret || m_bUploadAsked)
        return;
    m_bUploadAsked = true;
    if (ask(tr("Upload"), tr("Do you want to upload all parameters \nfrom online device") + "?"))
        on_btnLoadAll_clicked();
}

bool DriverParameterViewer::isCanExecute()
{
    if (!m_link.refreshLinkInfo())
        return false;
    if (m_bScopeRunning.load())
        return true;
    if (isKind(deviceKind(), "vfd"))
        return readSpeedValue();
    if (isKind(deviceKind(), "motor"))
        return m_link.probe();
    return false;
}

void DriverParameterViewer::timerUpdate()
{
    emit startTimerSingals(readSpeedValue());
}

void DriverParameterViewer::setSpeedValue(int raw)
{
    // A number being typed is not overwritten by a poll.
    if (speeddoubleSpinBox->hasFocus())
        return;
    m_speedValue = quint16(raw);
    speeddoubleSpinBox->setValue(raw / 100.0);
}

bool DriverParameterViewer::readSpeedValue()
{
    quint16 raw = 0;
    if (!m_link.readSetFrequency(raw))
        return false;
    QMetaObject::invokeMethod(this, [this, raw] { setSpeedValue(raw); }, Qt::QueuedConnection);
    return true;
}

void DriverParameterViewer::readFrequency()
{
    if (!readSpeedValue())
        tip(false, tr("Parameter read failed"));
}

// ---- Buttons ----------------------------------------------------------------

void DriverParameterViewer::on_btnLoadAll_clicked()
{
    QElapsedTimer clock;
    clock.start();
    startUpload();
    ZELLogger::writeLogInfo(static_cast<unsigned long long>(clock.elapsed()),
                            QStringLiteral("ParameterViewer::on_btnLoadAll_clicked"), 0);
}

void DriverParameterViewer::startUpload(std::function<void()> then)
{
    const bool converter = isKind(deviceKind(), "vfd");
    if (converter) {
        // The lists are reached through the group tree.
        if (QTabWidget* tabs = currentTabWidget())
            tabs->tabBar()->hide();
        addNames(rowHeaders());
    }
    postChecked([this, converter, then] {
        if (converter)
            uploadAllParams();
        if (then)
            then();
    });
}

void DriverParameterViewer::uploadAllParams()
{
    emit startTimerSingals(false);
    emit showProgressSignal(true);
    DriveDirectoryCounts counts;
    if (!m_link.readCounts(counts)) {
        emit showProgressSignal(false);
        tip(false, tr("Parameter group read failed"));
        emit startTimerSingals(true);
        return;
    }
    const QStringList headers = rowHeaders();
    QMetaObject::invokeMethod(
        this,
        [this, counts] {
            m_counts = counts;
            clearParamTab();
            emit clearGroupItems();
            m_nTotalParameterCount = 0;
        },
        Qt::QueuedConnection);
    QStringList inconsistent;
    QString failure;
    for (int group = 0; group <= counts.lastGroup; ++group) {
        QString name;
        if (!m_link.readGroupName(group, name)) {
            failure = tr("Parameter group description read failed");
            break;
        }
        int lastIndex = -1;
        if (!m_link.readLastIndex(counts, group, lastIndex)) {
            failure = tr("Parameter list read failed");
            break;
        }
        QStringList rows;
        for (int index = 0; index <= lastIndex; ++index) {
            const auto entry = m_link.readDescription(group, index);
            if (!entry) {
                // The upload goes on; the failure is reported once at the end.
                if (failure.isEmpty())
                    failure = tr("Parameter description read failed");
                break;
            }
            const QString row = DriveParameterDirectory::rowText(counts, group, index, *entry);
            rows << row;
            if (DriveParameterDirectory::isInconsistent(entry->value, entry->defaultValue))
                inconsistent << row;
        }
        emit tabContentSignal(group, name, headers, rows);
        emit onTabListAdd(name);
        if (m_pProgress->breakRequested())
            break;
        emit updateProgressValueSignal(QString::number(100.0 * (group + 1) / (counts.lastGroup + 1), 'f', 0));
    }
    if (!inconsistent.isEmpty())
        emit tabContentSignal(0, contrastTitle(), headers, inconsistent);
    emit showProgressSignal(false);
    if (!failure.isEmpty())
        tip(false, failure);
    emit startTimerSingals(true);
    QMetaObject::invokeMethod(this, [this] { m_pLastTreeView = currentTreeView(); }, Qt::QueuedConnection);
}

void DriverParameterViewer::postChecked(std::function<void()> operation)
{
    post([this, operation] {
        if (!isCanExecute()) {
            tip(false, tr("Device not connected"));
            return;
        }
        operation();
    });
}

void DriverParameterViewer::startTransfer(const QVector<RowSnapshot>& rows, Transfer transfer, bool needsSelection)
{
    postChecked([this, rows, transfer, needsSelection] {
        if (needsSelection && rows.isEmpty()) {
            tip(false, tr("Please select parameter"));
            emit startTimerSingals(true);
            return;
        }
        if (transfer == Transfer::Describe)
            loadSelectedRows(rows);
        else
            transferRows(rows, transfer);
    });
}

void DriverParameterViewer::on_btnUpdateAllParam_clicked()
{
    ZELLogger::writeLogInfo(0, QStringLiteral("ParameterViewer::loadAllParam"), false);
    QVector<RowSnapshot> rows;
    if (QTabWidget* tabs = currentTabWidget()) {
        for (int i = 0; i < tabs->count(); ++i) {
            const QString title = tabs->tabText(i);
            if ((i == 0 && title == contrastTitle()) || title == searchResultsTitle())
                continue;
            TreeModel* model = m_mapTreeViewModel.value(qobject_cast<QTreeView*>(tabs->widget(i)));
            for (int row = 0; model && row < model->rowCount(); ++row)
                rows << snapshotRow(model, row);
        }
    }
    startTransfer(rows, Transfer::Read, false);
}

void DriverParameterViewer::on_btnLoadCurrPageParam_clicked()
{
    ZELLogger::writeLogInfo(0, QStringLiteral("ParameterViewer::loadParam"), false);
    if (currentTreeView())
        startTransfer(snapshotRows(currentModel(), false), Transfer::Read, false);
}

void DriverParameterViewer::on_btnUpdateSel_clicked()
{
    ZELLogger::writeLogInfo(0, QStringLiteral("ParameterViewer::on_pushButtonLoadSelect_clicked"), false);
    if (stackedWidget->count() > 0)
        startTransfer(snapshotRows(currentModel(), true), Transfer::Read, false);
}

void DriverParameterViewer::on_btnDownloadSel_clicked()
{
    ZELLogger::writeLogInfo(0, QStringLiteral("ParameterViewer::on_pushButtonDownload_clicked"), false);
    if (currentTreeView())
        startTransfer(snapshotRows(currentModel(), true), Transfer::Write, true);
}

void DriverParameterViewer::on_btnLoadSel_clicked()
{
    ZELLogger::writeLogInfo(0, QStringLiteral("ParameterViewer::on_pushButtonLoadSelect_clicked"), false);
    if (stackedWidget->count() > 0)
        startTransfer(snapshotRows(currentModel(), true), Transfer::Describe, true);
}

void DriverParameterViewer::on_speedWriteBtn_clicked()
{
    ZELLogger::writeLogInfo(0, QStringLiteral("ParameterViewer::on_speedBtn_clicked"), false);
    const quint16 raw = DriveParameterDirectory::frequencyRaw(speeddoubleSpinBox->value());
    const quint16 before = m_speedValue;
    postChecked([this, raw, before] {
        const auto restore = [this, before] {
            QMetaObject::invokeMethod(this, [this, before] { speeddoubleSpinBox->setValue(before / 100.0); },
                                      Qt::QueuedConnection);
        };
        if (!m_link.writeSetFrequency(raw)) {
            restore();
            emit showProgressSignal(false);
            tip(false, tr("Parameter modification failed"));
        } else if (readSpeedValue()) {
            emit showProgressSignal(false);
        } else {
            restore();
            emit showProgressSignal(false);
            tip(false, tr("Parameter read failed"));
        }
        emit startTimerSingals(true);
    });
}

void DriverParameterViewer::on_speedReadBtn_clicked()
{
    post([this] { readFrequency(); });
}

void DriverParameterViewer::on_btnRestore_clicked()
{
    emit clearGroupItems();
    initViewByDefaultValues();
    tip(true, tr("Restore default successful"));
}

void DriverParameterViewer::modifyParamValue(const QModelIndex& index, const QString& value)
{
    auto* model = qobject_cast<TreeModel*>(const_cast<QAbstractItemModel*>(index.model()));
    if (!model)
        return;
    const int row = index.row();
    setChecked(model, row, true);
    setCell(model, row, "ErrorFlag", QStringLiteral("2"));
    setCell(model, row, "Value", value);
}

// ---- Transfers -----------------------------------------------------------------

void DriverParameterViewer::transferRows(const QVector<RowSnapshot>& rows, Transfer transfer)
{
    emit showProgressSignal(true);
    int done = 0;
    for (const RowSnapshot& row : rows) {
        ++done;
        bool ok = false;
        bool addressOk = false;
        const quint16 address = addressOf(row.address, &addressOk);
        QByteArray value;
        if (transfer == Transfer::Read) {
            // An unknown type reads one register.
            const int count = qMax(1, DriveParameterDirectory::registerCount(row.dataType));
            ok = addressOk && m_link.readRegisters(address, count, value);
        } else if (row.readOnly.trimmed() == QLatin1String("0")) {
            const auto bytes = DriveParameterDirectory::valueBytes(row.dataType, row.value, row.decimals,
                                                                   row.minValue, row.maxValue);
            ok = addressOk && bytes && m_link.writeValue(address, *bytes);
            if (ok)
                value = *bytes;
        } else {
            // Read-only rows are only unchecked.
            QMetaObject::invokeMethod(
                this, [this, row] { setChecked(row.model, row.row, false); }, Qt::QueuedConnection);
            continue;
        }
        QMetaObject::invokeMethod(
            this, [this, row, ok, value, transfer] { applyTransfer(row, ok, value, transfer); },
            Qt::QueuedConnection);
        if (m_pProgress->breakRequested())
            break;
        emit updateProgressValueSignal(QString::number(100.0 * done / qMax(1, int(rows.size())), 'f', 0));
    }
    emit showProgressSignal(false);
    emit startTimerSingals(true);
}

void DriverParameterViewer::applyTransfer(const RowSnapshot& row, bool ok, const QByteArray& value,
                                          Transfer transfer)
{
    if (!isSameRow(row))
        return;
    TreeModel* model = row.model;
    if (!ok) {
        setCell(model, row.row, "ErrorFlag", QStringLiteral("1"));
        return;
    }
    if (transfer == Transfer::Read) {
        const bool signedValue = row.minValue.trimmed().toDouble() < 0;
        setCell(model, row.row, "Value",
                DriveParameterDirectory::valueText(row.dataType, value, signedValue, row.decimals));
    }
    setCell(model, row.row, "ErrorFlag", QStringLiteral("0"));
    setChecked(model, row.row, false);
    updateContrast(model, row.row);
}

bool DriverParameterViewer::isSameRow(const RowSnapshot& row) const
{
    // The list may have been rebuilt meanwhile: only the same row is changed.
    TreeModel* model = row.model;
    return model && row.row < model->rowCount() && cell(model, row.row, "Address") == row.address;
}

void DriverParameterViewer::updateContrast(TreeModel* model, int row)
{
    if (model == listModel(contrastTitle()))
        return;
    if (cell(model, row, "Value") != cell(model, row, "DefaultValue"))
        insertDifferentValueItem(model, row);
    else
        deleteDifferentValueItem(cell(model, row, "Address"));
}

void DriverParameterViewer::loadSelectedRows(const QVector<RowSnapshot>& rows)
{
    emit showProgressSignal(true);
    DriveDirectoryCounts counts;
    if (!m_link.readCounts(counts)) {
        emit showProgressSignal(false);
        emit startTimerSingals(true);
        tip(false, tr("Update failed, please try again"));
        return;
    }
    int done = 0;
    QStringList failed;
    for (const RowSnapshot& row : rows) {
        ++done;
        const auto place = DriveParameterDirectory::groupOfParameterNumber(counts, row.prNo);
        const auto entry = place ? m_link.readDescription(place->first, place->second) : std::nullopt;
        if (!entry) {
            // Every row that cannot be read is reported, the last group's too.
            failed << row.prNo;
        } else {
            const DriveParamEntry parsed = *entry;
            QMetaObject::invokeMethod(
                this, [this, row, parsed] { applyDescription(row, parsed); }, Qt::QueuedConnection);
        }
        if (m_pProgress->breakRequested())
            break;
        emit updateProgressValueSignal(QString::number(100.0 * done / qMax(1, int(rows.size())), 'f', 0));
    }
    emit showProgressSignal(false);
    if (!failed.isEmpty())
        tip(false, tr("Parameter description read failed") + QStringLiteral(": ") + failed.join(QStringLiteral(", ")));
    emit startTimerSingals(true);
}

void DriverParameterViewer::applyDescription(const RowSnapshot& row, const DriveParamEntry& entry)
{
    if (!isSameRow(row))
        return;
    TreeModel* model = row.model;
    setCell(model, row.row, "RunSet", QString::number(entry.runSet));
    setCell(model, row.row, "Unit", entry.unit);
    setCell(model, row.row, "DecimalPoint", QString::number(entry.decimals));
    setCell(model, row.row, "MaxValue", DriveParameterDirectory::fixed(entry.maxValue, entry.decimals));
    setCell(model, row.row, "MinValue", DriveParameterDirectory::fixed(entry.minValue, entry.decimals));
    setCell(model, row.row, "DefaultValue", DriveParameterDirectory::fixed(entry.defaultValue, entry.decimals));
    setCell(model, row.row, "Value", DriveParameterDirectory::fixed(entry.value, entry.decimals));
    setCell(model, row.row, "ReadOnly", QString::number(entry.readOnly));
    setChecked(model, row.row, false);
}

// ---- Special lists, context menu, search ------------------------------------------

int DriverParameterViewer::insertSpecialRow(TreeModel* source, int row, const QString& title, const QString& keyword)
{
    if (!source || row < 0 || row >= source->rowCount())
        return -1;
    QTabWidget* tabs = currentTabWidget();
    if (!tabs || tabs->count() == 0)
        return -1;
    QStringList fields;
    for (int column = 0; column < source->columnCount(); ++column)
        fields << source->data(source->index(row, column), Qt::EditRole).toString();
    const QString key = cell(source, row, "Address");
    TreeModel* target = nullptr;
    for (int i = tabs->count() - 1; i >= 0 && !target; --i) {
        if (tabs->tabText(i) == title)
            target = m_mapTreeViewModel.value(qobject_cast<QTreeView*>(tabs->widget(i)));
    }
    if (!target) {
        QTreeView* view = addList(tabs, tabs->count(), title, m_listHeaders.isEmpty() ? source->getHeader()
                                                                                       : m_listHeaders,
                                  {});
        target = m_mapTreeViewModel.value(view);
    }
    int place = target->rowCount();
    bool replace = false;
    for (int i = 0; i < target->rowCount(); ++i) {
        const QString address = cell(target, i, "Address");
        if (address == key) {
            place = i;
            replace = true;
            break;
        }
        if (address > key) {
            place = i;
            break;
        }
    }
    if (!replace)
        target->insertRows(place, 1);
    for (int column = 0; column < fields.size() && column < target->columnCount(); ++column) {
        const QModelIndex index = target->index(place, column);
        target->setData(index, fields.at(column), Qt::EditRole);
        if (!keyword.isEmpty() && fields.at(column).contains(keyword, Qt::CaseInsensitive))
            target->setDataDiffFlag(index, true);
    }
    return replace ? 0 : 1;
}

void DriverParameterViewer::insertCommonValueItem(TreeModel* source, int row)
{
    insertSpecialRow(source, row, frequentlyUsedTitle());
}

void DriverParameterViewer::insertDifferentValueItem(TreeModel* source, int row)
{
    insertSpecialRow(source, row, contrastTitle());
}

void DriverParameterViewer::deleteDifferentValueItem(const QString& address)
{
    TreeModel* contrast = listModel(contrastTitle());
    for (int i = 0; contrast && i < contrast->rowCount(); ++i) {
        if (cell(contrast, i, "Address") == address) {
            contrast->removeRows(i, 1);
            return;
        }
    }
}

void DriverParameterViewer::addCommonTreeItem()
{
    ZELLogger::writeLogInfo(0, QStringLiteral("ParameterViewer::addCommonTreeItem"), false);
    if (currentTreeView() && currentModel())
        insertCommonValueItem(currentModel(), m_nCurrentRow);
}

void DriverParameterViewer::addContrastTreeItem()
{
    ZELLogger::writeLogInfo(0, QStringLiteral("ParameterViewer::addContrastTreeItem"), false);
    if (currentTreeView() && currentModel())
        insertDifferentValueItem(currentModel(), m_nCurrentRow);
}

QString DriverParameterViewer::selectAllText() const
{
    return m_pSelectAllRowAction ? m_pSelectAllRowAction->text() : tr("Select All Row");
}

void DriverParameterViewer::selectPageAllParameters()
{
    TreeModel* model = currentModel();
    const bool select = selectAllText() == tr("Select All Row");
    for (int row = 0; model && row < model->rowCount(); ++row)
        setChecked(model, row, select);
    if (m_pSelectAllRowAction)
        m_pSelectAllRowAction->setText(select ? tr("Unselect All Row") : tr("Select All Row"));
}

void DriverParameterViewer::deletePageSelParameters()
{
    TreeModel* model = currentModel();
    for (int row = model ? model->rowCount() - 1 : -1; row >= 0; --row) {
        if (isChecked(model, row))
            model->removeRows(row, 1);
    }
    if (m_pSelectAllRowAction)
        m_pSelectAllRowAction->setText(tr("Select All Row"));
}

void DriverParameterViewer::deletePageAllParameters()
{
    if (TreeModel* model = currentModel())
        model->removeRows(0, model->rowCount());
    if (m_pSelectAllRowAction)
        m_pSelectAllRowAction->setText(tr("Select All Row"));
}

int DriverParameterViewer::getCurrentPageSelectedItemCount() const
{
    TreeModel* model = currentModel();
    int count = 0;
    for (int row = 0; model && row < model->rowCount(); ++row)
        count += isChecked(model, row) ? 1 : 0;
    return count;
}

void DriverParameterViewer::slotCustomContextMenu(const QPoint& pos)
{
    QTreeView* view = currentTreeView();
    TreeModel* model = currentModel();
    if (!view || !model)
        return;
    const QModelIndex index = view->indexAt(pos);
    if (!index.isValid())
        return;
    m_nCurrentRow = index.row();
    const bool frequent = currentTabWidget()->tabText(currentTabWidget()->currentIndex()) == frequentlyUsedTitle();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("Update Current Row"), this, &DriverParameterViewer::on_btnUpdateSel_clicked);
    if (cell(model, m_nCurrentRow, "ReadOnly") == QLatin1String("0")) {
        menu->addAction(tr("Download Current Row"), this, [this, model] {
            // The row under the cursor alone, checked or not.
            startTransfer({snapshotRow(model, m_nCurrentRow)}, Transfer::Write, false);
        });
    }
    if (frequent) {
        menu->addAction(tr("Delete Current Row"), this, [this, model] {
            if (m_nCurrentRow >= 0 && m_nCurrentRow < model->rowCount())
                model->removeRows(m_nCurrentRow, 1);
        });
    }
    menu->addSeparator();
    if (!frequent) {
        menu->addAction(tr("Add Current Row to Frequently used"), this, &DriverParameterViewer::addCommonTreeItem);
        menu->addAction(tr("Add Current Row to Inconsistent"), this, &DriverParameterViewer::addContrastTreeItem);
    } else {
        menu->addSeparator();
        if (!m_pSelectAllRowAction) {
            m_pSelectAllRowAction = new QAction(tr("Select All Row"), this);
            connect(m_pSelectAllRowAction, &QAction::triggered, this, &DriverParameterViewer::selectPageAllParameters);
        }
        m_pSelectAllRowAction->setEnabled(model->rowCount() > 0);
        menu->addAction(m_pSelectAllRowAction);
        menu->addAction(tr("Delete Selected Row"), this, &DriverParameterViewer::deletePageSelParameters);
        menu->addAction(tr("Delete All Row"), this, &DriverParameterViewer::deletePageAllParameters);
    }
    menu->popup(view->viewport()->mapToGlobal(pos));
}

void DriverParameterViewer::on_btnSearch_clicked()
{
    const QString keyword = leSearch->text();
    if (keyword.isEmpty())
        return;
    QTabWidget* tabs = currentTabWidget();
    if (!tabs)
        return;
    if (tabs->tabText(tabs->currentIndex()) != searchResultsTitle())
        m_pLastTreeView = currentTreeView();
    TreeModel* results = listModel(searchResultsTitle());
    if (!results)
        results = m_mapTreeViewModel.value(addList(tabs, tabs->count(), searchResultsTitle(), m_listHeaders, {}));
    setCurrentTab(searchResultsTitle());
    results->removeRows(0, results->rowCount());
    // The texts to search, taken here; the worker only compares them.
    struct Source {
        QPointer<TreeModel> model;
        QVector<QStringList> rows;
    };
    QVector<Source> sources;
    const auto take = [this](TreeModel* model) {
        Source source{model, {}};
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList texts;
            for (const char* name : {"Pr-No", "Description", "Unit", "MaxValue", "MinValue", "DefaultValue", "Value"})
                texts << cell(model, row, name);
            source.rows << texts;
        }
        return source;
    };
    if (cbbSearchLookin->currentIndex() == 0) {
        if (TreeModel* last = m_mapTreeViewModel.value(m_pLastTreeView))
            sources << take(last);
    } else {
        for (int i = 0; i < tabs->count(); ++i) {
            TreeModel* model = m_mapTreeViewModel.value(qobject_cast<QTreeView*>(tabs->widget(i)));
            if (model && model != results)
                sources << take(model);
        }
    }
    if (sources.isEmpty())
        return;
    btnSearch->setEnabled(false);
    post([this, sources, keyword] {
        emit showProgressSignal(true);
        int total = 0;
        for (const Source& source : sources)
            total += source.rows.size();
        QVector<QPair<QPointer<TreeModel>, int>> matches;
        int done = 0;
        for (const Source& source : sources) {
            if (m_pProgress->breakRequested())
                break;
            for (int row = 0; row < source.rows.size(); ++row) {
                ++done;
                for (const QString& text : source.rows.at(row)) {
                    if (text.contains(keyword, Qt::CaseInsensitive)) {
                        matches << qMakePair(source.model, row);
                        break;
                    }
                }
                emit updateProgressValueSignal(QString::number(100.0 * done / qMax(1, total), 'f', 0));
            }
        }
        emit showProgressSignal(false);
        QMetaObject::invokeMethod(this, [this, matches, keyword] { finishSearch(matches, keyword); },
                                  Qt::QueuedConnection);
        emit startTimerSingals(true);
    });
    btnSearch->setEnabled(true);
}

void DriverParameterViewer::finishSearch(const QVector<QPair<QPointer<TreeModel>, int>>& matches,
                                         const QString& keyword)
{
    int found = 0;
    for (const auto& match : matches) {
        if (match.first && insertSpecialRow(match.first, match.second, searchResultsTitle(), keyword) == 1)
            ++found;
    }
    if (found > 0)
        tip(true, tr("Number of matching parameters found") + QStringLiteral(" : ") + QString::number(found));
    else
        tip(false, tr("No matching parameters found"));
}

void DriverParameterViewer::restoreSearchStatus(const QString&)
{
    QTabWidget* tabs = currentTabWidget();
    if (!tabs || tabs->tabText(tabs->currentIndex()) != searchResultsTitle())
        return;
    if (TreeModel* results = listModel(searchResultsTitle()))
        results->removeRows(0, results->rowCount());
    if (m_pLastTreeView && tabs->indexOf(m_pLastTreeView) >= 0)
        tabs->setCurrentWidget(m_pLastTreeView);
}

} // namespace ZELStudio
