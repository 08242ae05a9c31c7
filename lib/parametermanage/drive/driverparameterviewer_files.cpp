// The page's workbooks: the default workbook read at build, the import
// ("Load") and the export ("Export").
#include "driverparameterviewer.h"

#include "driveparameterworkbook.h"
#include "log.h"
#include "parameterdelegation.h"
#include "parameterfilechooser.h"
#include "parameterfileloaddialog.h"
#include "parameterworkqueue.h"
#include "treemodel.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QListView>
#include <QStackedWidget>
#include <QStringListModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>

#include <atomic>
#include <memory>

namespace ZELStudio {

QString DriverParameterViewer::getCommonParamConfigFilePath(const QString& kind, const QString& model)
{
    return DriveParameterWorkbook::defaultWorkbookPath(kind, model);
}

bool DriverParameterViewer::readParameterColNameByFile(const QString& path)
{
    addNames(DriveParameterWorkbook::columnsOf(DriveParameterWorkbook::readRawHeader(path)));
    if (checkFileIsValid())
        return true;
    m_listHeaders.clear();
    return false;
}

bool DriverParameterViewer::checkFileIsValid() const
{
    return DriveParameterWorkbook::hasRequiredColumns(m_listHeaders);
}

void DriverParameterViewer::parseLocalFile(const QString& path, QVector<QString>& names, QVector<QStringList>& rows,
                                           QStringList& differing) const
{
    const DriveParameterWorkbook::Parsed parsed = DriveParameterWorkbook::parse(path, m_listHeaders);
    names = parsed.sheetNames;
    rows = parsed.rows;
    differing = parsed.differingRows;
}

bool DriverParameterViewer::readParameterConfigFile(const QString& path, QTabWidget* page)
{
    QVector<QString> names;
    QVector<QStringList> rows;
    QStringList differing;
    parseLocalFile(path, names, rows, differing);
    page->setObjectName(QStringLiteral("ParameterTabViewer"));
    page->tabBar()->setExpanding(true);
    // The lists are reached through the group tree.
    page->tabBar()->hide();
    if (!differing.isEmpty() && !names.contains(contrastTitle()))
        insertTabItem(0, contrastTitle(), m_listHeaders, differing);
    for (int i = 0; i < names.size(); ++i) {
        insertTabItem(page->count(), names.at(i), m_listHeaders, rows.at(i));
        if (!isSpecialList(names.at(i)))
            emit onTabListAdd(names.at(i));
    }
    QString current = names.contains(frequentlyUsedTitle()) ? frequentlyUsedTitle() : QString();
    if (current.isEmpty() && page->count() > 0)
        current = page->tabText(0);
    if (!current.isEmpty()) {
        setCurrentTab(current);
        emit onCurrentTabChanged(current);
    }
    return true;
}

bool DriverParameterViewer::isSpecialList(const QString& title)
{
    // Lists of their own, never parameter groups of the group tree.
    return title == frequentlyUsedTitle() || title == contrastTitle() || title == searchResultsTitle();
}

bool DriverParameterViewer::chooseImportFile()
{
    const QStringList pages = m_pParamTypeModel->stringList();
    if (pages.size() == 1) {
        const QString path =
            ParameterFileChooser::openFile(QString(), QString(), ParameterFileChooser::workbookFilter());
        if (path.isEmpty())
            return false;
        m_importPath = path;
        m_nPageIndex = 0;
        return true;
    }
    ParameterFileLoadDialog dialog;
    dialog.setGroupList(pages);
    // An empty group list gives no page to load into.
    if (dialog.exec() != QDialog::Accepted || dialog.getGroupIndex() < 0)
        return false;
    m_importPath = dialog.getFilePath();
    m_nPageIndex = dialog.getGroupIndex();
    return true;
}

void DriverParameterViewer::setFileChoiceRow(int pageIndex)
{
    const QModelIndex row = m_pParamTypeModel->index(pageIndex);
    paramTypeView->setCurrentIndex(row);
    if (pageIndex >= 0 && pageIndex < stackedWidget->count())
        stackedWidget->setCurrentIndex(pageIndex);
}

void DriverParameterViewer::on_btnLoadFile_clicked()
{
    if (!chooseImportFile())
        return;
    QElapsedTimer clock;
    clock.start();
    setFileChoiceRow(m_nPageIndex);
    const QString path = m_importPath;
    post([this, path] { importParamsFile(path); });
    ZELLogger::writeLogInfo(static_cast<unsigned long long>(clock.elapsed()),
                            QStringLiteral("ParameterViewer::loadFile"), 0);
}

void DriverParameterViewer::importParamsFile(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        tip(false, tr("File not exist"));
        emit startTimerSingals(true);
        return;
    }
    const QStringList columns = DriveParameterWorkbook::columnsOf(DriveParameterWorkbook::readRawHeader(path));
    if (!DriveParameterWorkbook::hasRequiredColumns(columns)) {
        // The page's columns were never touched: they stay as they were.
        tip(false, tr("File content error"));
        emit startTimerSingals(true);
        return;
    }
    emit showProgressSignal(true);
    const DriveParameterWorkbook::Parsed parsed = DriveParameterWorkbook::parse(path, columns);
    QMetaObject::invokeMethod(
        this, [this, columns, parsed] { applyImport(columns, parsed.sheetNames, parsed.rows, parsed.differingRows); },
        Qt::QueuedConnection);
    // The lists are built in the GUI thread in this order, after the page
    // was emptied there.
    const int sheets = parsed.sheetNames.size();
    for (int i = 0; i < sheets; ++i) {
        const QString& name = parsed.sheetNames.at(i);
        emit tabContentSignal(i, name, columns, parsed.rows.at(i));
        if (!isSpecialList(name))
            emit onTabListAdd(name);
        if (m_pProgress->breakRequested())
            break;
        emit updateProgressValueSignal(QString::number(100.0 * (i + 1) / sheets, 'f', 0));
    }
    // An exported workbook brings its own "Contrast": no second one.
    if (!parsed.differingRows.isEmpty() && !parsed.sheetNames.contains(contrastTitle()))
        emit tabContentSignal(0, contrastTitle(), columns, parsed.differingRows);
    emit startTimerSingals(true);
    emit showProgressSignal(false);
    QMetaObject::invokeMethod(this, [this] { m_pLastTreeView = currentTreeView(); }, Qt::QueuedConnection);
}

void DriverParameterViewer::applyImport(const QStringList& columns, const QVector<QString>& names,
                                        const QVector<QStringList>&, const QStringList&)
{
    addNames(columns);
    startTimer(false);
    QTabWidget* tabs = currentTabWidget();
    if (!tabs)
        return;
    tabs->tabBar()->hide();
    // The file's own "Frequently used" replaces the page's; without one the
    // page keeps its list.
    clearLists(!names.contains(frequentlyUsedTitle()));
    emit clearGroupItems();
    m_nTotalParameterCount = 0;
}

void DriverParameterViewer::waitForWorker()
{
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [this, &loop] {
        if (pendingOperations() == 0)
            loop.quit();
    });
    poll.start(100);
    if (pendingOperations() > 0)
        loop.exec();
}

void DriverParameterViewer::on_btnExportFile_clicked()
{
    ZELLogger::writeLogInfo(0, QStringLiteral("ParameterViewer::on_exportParam_clicked"), false);
    if (!m_bScopeRunning.load()) {
        if (ask(tr("Question"), tr("Update all parameters") + QStringLiteral("?"))) {
            auto connected = std::make_shared<std::atomic<bool>>(false);
            post([this, connected] { *connected = isCanExecute(); });
            waitForWorker();
            if (!*connected) {
                tip(false, tr("Device not connected"));
                return;
            }
            // The export writes the values just read.
            on_btnUpdateAllParam_clicked();
            waitForWorker();
        }
    }
    QString kind;
    QString model;
    if (!getDeviceInfo(kind, model)) {
        tip(false, tr("Export file failed"));
        return;
    }
    QString name = model;
    const QStringList pages = m_pParamTypeModel->stringList();
    if (pages.size() > 1 && paramTypeView->currentIndex().isValid())
        name += QStringLiteral("_") + paramTypeView->currentIndex().data().toString();
    const QString path = ParameterFileChooser::saveFile(QString(), name + QStringLiteral(".xlsx"),
                                                        QStringLiteral("*.xlsx"));
    if (path.isEmpty())
        return;
    m_exportPath = path;
    // The lists' texts are taken here; the worker only writes them.
    QVector<DriveParameterWorkbook::ExportList> lists;
    int total = 0;
    if (QTabWidget* tabs = currentTabWidget()) {
        for (int i = 0; i < tabs->count(); ++i) {
            TreeModel* model = m_mapTreeViewModel.value(qobject_cast<QTreeView*>(tabs->widget(i)));
            DriveParameterWorkbook::ExportList list{tabs->tabText(i), {}};
            for (int row = 0; model && row < model->rowCount(); ++row) {
                QStringList cells;
                for (int column = 0; column + 1 < model->columnCount(); ++column)
                    cells << model->data(model->index(row, column), Qt::EditRole).toString();
                list.rows << cells;
            }
            total += list.rows.size();
            lists << list;
        }
    }
    const QStringList columns = m_listHeaders.isEmpty() && !lists.isEmpty() && currentModel()
                                    ? currentModel()->getHeader()
                                    : m_listHeaders;
    post([this, path, lists, total, columns] {
        emit showProgressSignal(true);
        bool interrupted = false;
        const bool saved = DriveParameterWorkbook::write(
            path, columns, lists,
            [this, total](int written) {
                emit updateProgressValueSignal(QString::number(100.0 * written / qMax(1, total), 'f', 0));
                return !m_pProgress->breakRequested();
            },
            &interrupted);
        emit showProgressSignal(false);
        // An interrupted export keeps what it wrote but is no success.
        if (saved && !interrupted)
            tip(true, tr("Export file successed"));
        else
            tip(false, tr("Export file failed"));
        emit startTimerSingals(true);
    });
}

} // namespace ZELStudio
