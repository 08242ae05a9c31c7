// The page's comparisons: "Import compare" (a page's lists against a
// workbook), "Online Compare" (the same after the drive's directory was
// uploaded) and "File compare" (two workbooks).
#include "driverparameterviewer.h"

#include "driveparametercompare.h"
#include "driveparameterworkbook.h"
#include "log.h"
#include "parametercomparedialog.h"
#include "paramfileselectdialog.h"
#include "parameterworkqueue.h"
#include "treemodel.h"

#include <QElapsedTimer>
#include <QHash>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeView>

namespace ZELStudio {

TreeModel* DriverParameterViewer::newListModel(const QStringList& headers, const QStringList& rows, bool checkBoxes)
{
    auto* model = new TreeModel(headers, rows, {}, this);
    const int number = model->findIndexByName(DriveParameterWorkbook::translated("Pr-No"));
    if (number >= 0)
        model->setCheckColumn(number);
    model->showCheckBox(checkBoxes);
    m_compareModels << model;
    return model;
}

void DriverParameterViewer::freeComparisonModels()
{
    m_compareInfos.clear();
    qDeleteAll(m_compareModels);
    m_compareModels.clear();
}

QStringList DriverParameterViewer::getParamProListFromFile(const QString& path) const
{
    QStringList headers = DriveParameterWorkbook::readRawHeader(path);
    if (!headers.isEmpty())
        headers << QStringLiteral("ErrorFlag");
    return headers;
}

bool DriverParameterViewer::checkFileContent(const QString& path, int pageIndex)
{
    // The flag belongs to an earlier operation, never to this comparison.
    m_pProgress->clearBreak();
    const DriveParameterWorkbook::Parsed parsed = DriveParameterWorkbook::parse(path, m_listHeaders);
    if (parsed.sheetNames.isEmpty())
        return false;
    // The models of the comparison before go with it.
    freeComparisonModels();
    QHash<QString, TreeModel*> sheets;
    for (int i = 0; i < parsed.sheetNames.size(); ++i) {
        if (!sheets.contains(parsed.sheetNames.at(i)))
            sheets.insert(parsed.sheetNames.at(i), newListModel(m_listHeaders, parsed.rows.at(i), true));
    }
    auto* tabs = qobject_cast<QTabWidget*>(stackedWidget->widget(pageIndex));
    for (int i = 0; tabs && i < tabs->count(); ++i) {
        const QString title = tabs->tabText(i);
        if (title == contrastTitle() || title == searchResultsTitle())
            continue;
        TreeModel* list = m_mapTreeViewModel.value(qobject_cast<QTreeView*>(tabs->widget(i)));
        if (list) {
            ParameterCompareInfo info;
            info.leftModel = newListModel(list->getHeader(), list->getData(), false);
            info.rightModel = sheets.value(title);
            info.tabName = title;
            DriveParameterCompare::compareWithTreeModel(info);
            m_compareInfos << info;
        }
        if (m_pProgress->breakRequested())
            break;
    }
    return true;
}

void DriverParameterViewer::checkFileContentSlots()
{
    const QStringList columns =
        DriveParameterWorkbook::columnsOf(DriveParameterWorkbook::readRawHeader(m_importPath));
    if (DriveParameterWorkbook::hasRequiredColumns(columns)) {
        addNames(columns);
        if (checkFileContent(m_importPath, m_nPageIndex)) {
            emit showCompareSignal();
            return;
        }
        // Back to the columns before this workbook's.
        m_listHeaders = m_listLastHeaders;
    }
    tip(false, tr("File content error"));
    emit startTimerSingals(true);
}

void DriverParameterViewer::runImportComparison()
{
    QElapsedTimer clock;
    clock.start();
    setFileChoiceRow(m_nPageIndex);
    checkFileContentSlots();
    ZELLogger::writeLogInfo(static_cast<unsigned long long>(clock.elapsed()),
                            QStringLiteral("ParameterViewer::on_btnImportContrast_clicked"), 0);
}

void DriverParameterViewer::on_btnImportContrast_clicked()
{
    if (chooseImportFile())
        runImportComparison();
}

void DriverParameterViewer::on_btnOnlineContrast_clicked()
{
    if (!chooseImportFile())
        return;
    // The comparison waits behind the upload on the worker, then runs here
    // on the lists the upload built.
    startUpload([this] {
        QMetaObject::invokeMethod(this, [this] { runImportComparison(); }, Qt::QueuedConnection);
    });
}

QList<ParameterCompareInfo> DriverParameterViewer::getParameterCompareInfoFromFiles(const QString& leftPath,
                                                                                   const QStringList& leftHeaders,
                                                                                   const QString& rightPath,
                                                                                   const QStringList& rightHeaders)
{
    // Each workbook is read through its own columns, whatever the page shows.
    const auto modelsOf = [this](const QString& path, const QStringList& headers) {
        QStringList raw = headers;
        raw.removeLast();
        const QStringList columns = DriveParameterWorkbook::columnsOf(raw);
        const DriveParameterWorkbook::Parsed parsed = DriveParameterWorkbook::parse(path, columns);
        QList<QPair<QString, TreeModel*>> models;
        for (int i = 0; i < parsed.sheetNames.size(); ++i)
            models << qMakePair(parsed.sheetNames.at(i), newListModel(columns, parsed.rows.at(i), true));
        return models;
    };
    const auto left = modelsOf(leftPath, leftHeaders);
    const auto right = modelsOf(rightPath, rightHeaders);
    QList<ParameterCompareInfo> infos;
    for (const auto& sheet : left) {
        ParameterCompareInfo info;
        info.leftModel = sheet.second;
        info.tabName = sheet.first;
        for (const auto& other : right) {
            if (other.first == sheet.first) {
                info.rightModel = other.second;
                break;
            }
        }
        DriveParameterCompare::compareWithTreeModel(info);
        infos << info;
    }
    return infos;
}

void DriverParameterViewer::on_btnFileContrast_clicked()
{
    QString leftPath;
    QString rightPath;
    {
        ParamFileSelectDialog choice(this);
        if (choice.exec() != QDialog::Accepted)
            return;
        leftPath = choice.LeftFilePath();
        rightPath = choice.RightFilePath();
    }
    if (leftPath.isEmpty() || rightPath.isEmpty())
        return;
    const QStringList leftHeaders = getParamProListFromFile(leftPath);
    const QStringList rightHeaders = getParamProListFromFile(rightPath);
    if (leftHeaders.size() != rightHeaders.size()) {
        tip(false, tr("Parameter property inconsistent"));
        return;
    }
    const int before = m_compareModels.size();
    const QList<ParameterCompareInfo> infos =
        getParameterCompareInfoFromFiles(leftPath, leftHeaders, rightPath, rightHeaders);
    {
        ParameterCompareDialog dialog(m_deviceName);
        dialog.setFileCompare(true);
        dialog.setParameterCompareInfo(infos);
        dialog.exec();
    }
    // The file comparison's models go with its dialog.
    while (m_compareModels.size() > before)
        delete m_compareModels.takeLast();
}

void DriverParameterViewer::showCompareSlots()
{
    ParameterCompareDialog dialog(m_deviceName);
    // The converter's rows mark a writable parameter with "0".
    dialog.setWritableMark(QStringLiteral("0"));
    dialog.setParameterCompareInfo(m_compareInfos);
    connect(&dialog, &ParameterCompareDialog::updateParameterValueSignals, this,
            &DriverParameterViewer::updateParameterValueSlots);
    dialog.exec();
}

void DriverParameterViewer::updateParameterValueSlots(int tab, int row, const QString& address, const QString& value)
{
    if (tab < 1 || tab > m_compareInfos.size())
        return;
    // The entry's list, found by its title wherever it stands among the tabs.
    TreeModel* model = listModel(m_compareInfos.at(tab - 1).tabName);
    if (!model)
        return;
    if (row < 0 || row >= model->rowCount() || cell(model, row, "Address").compare(address, Qt::CaseInsensitive) != 0) {
        row = -1;
        for (int i = 0; i < model->rowCount() && row < 0; ++i) {
            if (cell(model, i, "Address").compare(address, Qt::CaseInsensitive) == 0)
                row = i;
        }
    }
    if (row < 0)
        return;
    // Taken over, not yet written to the drive.
    setChecked(model, row, true);
    setCell(model, row, "ErrorFlag", QStringLiteral("2"));
    setCell(model, row, "Value", value);
}

} // namespace ZELStudio
