#include "driverparametermainviewer.h"
#include "driverparameterviewer.h"
#include "driveparametercompare.h"
#include "driveparameterworkbook.h"

#include "apppaths.h"
#include "commcontroller.h"
#include "converterfixture.h"
#include "hardwareconfiguration.h"
#include "parametercomparedialog.h"
#include "parameterfilechooser.h"
#include "paramfileselectdialog.h"
#include "treemodel.h"
#include "workbookfixture.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using ZELStudio::DriverParameterMainViewer;
using ZELStudio::DriverParameterViewer;
using ZELStudio::DriveParameterWorkbook;
using ZELStudio::ParameterCompareDialog;
using ZELStudio::ParameterCompareInfo;
using ZELStudio::ParameterFileChooser;
using ZELStudio::TreeModel;
using WorkbookFixture::defaultPath;
using WorkbookFixture::pageOf;
using WorkbookFixture::row;
using WorkbookFixture::Sheet;

namespace {

QString title(const char* key)
{
    return QCoreApplication::translate("QObject", key);
}

QString cell(TreeModel* model, int r, const char* header)
{
    const int column = model->findIndexByName(title(header));
    return column < 0 ? QString() : model->data(model->index(r, column), Qt::EditRole).toString();
}

// The headers of the cells marked in a row.
QStringList marked(TreeModel* model, int r)
{
    QStringList headers;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (model->data(model->index(r, c), TreeModel::DiffFlagRole).value<QColor>() == QColor(255, 255, 0))
            headers << model->getHeader().at(c);
    }
    return headers;
}


// Runs act on the comparison dialog once it shows, and closes it.
struct DialogWatch : QObject {
    int seen = 0;
    QTimer timer;
    explicit DialogWatch(std::function<void(ParameterCompareDialog*)> act)
    {
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, [this, act] {
            auto* dialog = qobject_cast<ParameterCompareDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            ++seen;
            dialog->fillTabs();
            act(dialog);
            dialog->done(0);
        });
        timer.start();
    }
};

} // namespace

class TestDriveParameterCompare : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void ruleMarksTheRightCells();
    void importCompareOfAPage();
    void fileCompareNeedsTheSameHeaderWidth();
    void onlineCompareWaitsForTheUpload();

private:
    WorkbookFixture::Answers m_answers;
    QList<QPair<bool, QString>>& m_tips = m_answers.tips;
    QString& m_chosen = m_answers.chosen;
    QTemporaryDir m_dir;
};

void TestDriveParameterCompare::initTestCase()
{
    WorkbookFixture::answerThePage(&m_answers);
}

void TestDriveParameterCompare::init()
{
    m_tips.clear();
    m_chosen.clear();
}

void TestDriveParameterCompare::cleanupTestCase()
{
    if (ZELDebugger::CommController::sm_pInstance)
        ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestDriveParameterCompare::ruleMarksTheRightCells()
{
    const QStringList headers = DriveParameterWorkbook::columnsOf(WorkbookFixture::standardHeader());
    const auto lineOf = [](const QVariantList& cells) {
        QStringList fields;
        for (const QVariant& v : cells)
            fields << v.toString();
        return (fields << QStringLiteral("0")).join(QLatin1Char('\t'));
    };
    TreeModel left(headers,
                   {lineOf(row("A", "0001", 1, 1, 0, 0, "speed")), lineOf(row("A2", "0001", 5, 1)),
                    lineOf(row("B", "0002", 2, 2))},
                   {});
    TreeModel right(headers,
                    {lineOf(row("A", "0001", 1, 1, 0, 0, "Speed")), lineOf(row("X", "0009", 1, 1)),
                     lineOf(row("other number", "0002", 2, 2))},
                    {});
    ParameterCompareInfo info{&left, &right, QStringLiteral("Basic"), false};
    ZELStudio::DriveParameterCompare::compareWithTreeModel(info);
    QVERIFY(info.hasDifference);
    // The first left row of an address is the one compared; letter case counts.
    QCOMPARE(marked(&right, 0), QStringList{title("Description")});
    QCOMPARE(marked(&right, 1).size(), 7);
    QVERIFY(marked(&right, 1).contains(title("Pr-No")));
    QCOMPARE(marked(&right, 2), QStringList());
    QVERIFY(marked(&left, 0).isEmpty());
    ParameterCompareInfo alone{&left, nullptr, QStringLiteral("Basic"), true};
    ZELStudio::DriveParameterCompare::compareWithTreeModel(alone);
    QVERIFY(!alone.hasDifference);
}

void TestDriveParameterCompare::importCompareOfAPage()
{
    QVERIFY(WorkbookFixture::write(defaultPath(QStringLiteral("CMP")),
                                   {{QStringLiteral("Basic"), {row("A", "1", 1, 1), row("B", "2", 2, 2), row("C", "3", 3, 3, 0, 1)}},
                                    {QStringLiteral("Frequently used"), {row("A", "1", 1, 1)}},
                                    {QStringLiteral("Mine"), {row("M", "9", 7, 6)}}}));
    auto page = pageOf(QStringLiteral("CMP"));
    DriverParameterViewer* viewer = page->viewer();
    QCOMPARE(viewer->listTitles(), (QStringList{"Contrast", "Basic", "Frequently used", "Mine"}));
    m_chosen = m_dir.filePath(QStringLiteral("compare.xlsx"));
    QVERIFY(WorkbookFixture::write(m_chosen, {{QStringLiteral("Basic"), {row("A", "1", 10, 1), row("C", "3", 30, 3, 0, 1), row("X", "8", 1, 1)}},
                                              {QStringLiteral("Contrast"), {row("A", "1", 10, 1)}},
                                              {QStringLiteral("Frequently used"), {row("A", "1", 1, 1)}}}));
    // An interruption of an earlier operation does not cut this comparison short.
    viewer->onBreakProcess();
    QStringList tabs;
    DialogWatch watch([&](ParameterCompareDialog* dialog) {
        for (int i = 0; i < dialog->rightTabs()->count(); ++i)
            tabs << dialog->rightTabs()->tabText(i);
        dialog->on_pushButtonUpdateAllItem_clicked();
    });
    viewer->btnImportContrast->click();
    QCOMPARE(watch.seen, 1);
    // "Contrast" never takes part; "Mine" has no sheet and so no right side.
    QCOMPARE(tabs, (QStringList{"Basic*", "Frequently used", "Mine"}));
    const QList<ParameterCompareInfo> infos = viewer->compareInfos();
    QCOMPARE(infos.size(), 3);
    QVERIFY(!infos.at(2).rightModel && !infos.at(2).hasDifference);
    QCOMPARE(marked(infos.at(0).rightModel, 0), QStringList{title("Value")});
    QCOMPARE(marked(infos.at(0).rightModel, 2).size(), 7);
    // Taken over into the page's own list: the writable row only, marked to be written.
    TreeModel* basic = viewer->listModel(QStringLiteral("Basic"));
    QCOMPARE(cell(basic, 0, "Value"), QStringLiteral("10"));
    QCOMPARE(cell(basic, 0, "ErrorFlag"), QStringLiteral("2"));
    QCOMPARE(cell(basic, 2, "Value"), QStringLiteral("3"));
    QVERIFY(m_tips.contains(qMakePair(true, QStringLiteral("Update completed, 2 of 3 taken over"))));
    // The next comparison frees the models of this one.
    const int models = viewer->comparisonModelCount();
    QVERIFY(models > 0);
    viewer->btnImportContrast->click();
    QCOMPARE(watch.seen, 2);
    QCOMPARE(viewer->comparisonModelCount(), models);
    // A workbook without "RunSet": refused, the columns stay.
    const QStringList columns = viewer->columnNames();
    Sheet bad{QStringLiteral("Basic"), {row("A", "1", 1, 1)}};
    bad.header[0] = QStringLiteral("Mode");
    QVERIFY(WorkbookFixture::write(m_chosen, {bad}));
    m_tips.clear();
    viewer->btnImportContrast->click();
    QCOMPARE(watch.seen, 2);
    QCOMPARE(m_tips, (QList<QPair<bool, QString>>{{false, QStringLiteral("File content error")}}));
    QCOMPARE(viewer->columnNames(), columns);
}

void TestDriveParameterCompare::fileCompareNeedsTheSameHeaderWidth()
{
    auto page = pageOf(QStringLiteral("NONE"));
    DriverParameterViewer* viewer = page->viewer();
    const QString left = m_dir.filePath(QStringLiteral("left.xlsx"));
    const QString right = m_dir.filePath(QStringLiteral("right.xlsx"));
    const QString wide = m_dir.filePath(QStringLiteral("wide.xlsx"));
    QVERIFY(WorkbookFixture::write(left, {{QStringLiteral("Basic"), {row("A", "1", 1, 1)}}}));
    QVERIFY(WorkbookFixture::write(right, {{QStringLiteral("Basic"), {row("A", "1", 2, 1)}}}));
    Sheet widened{QStringLiteral("Basic"), {row("A", "1", 1, 1) << "x"}};
    widened.header << QStringLiteral("AccessLevel");
    QVERIFY(WorkbookFixture::write(wide, {widened}));
    QCOMPARE(viewer->getParamProListFromFile(left).size(), 14);
    QCOMPARE(viewer->getParamProListFromFile(wide).size(), 15);
    QString second = wide;
    QTimer chooser;
    // The two paths typed into the file choice dialog.
    connect(&chooser, &QTimer::timeout, this, [&] {
        if (auto* dialog = qobject_cast<ParamFileSelectDialog*>(QApplication::activeModalWidget())) {
            dialog->lineEditLeft->setText(left);
            dialog->lineEditRight->setText(second);
            dialog->btnOk->click();
        }
    });
    chooser.start(10);
    bool frameShown = true;
    DialogWatch watch([&](ParameterCompareDialog* dialog) {
        frameShown = dialog->topFrame()->isVisibleTo(dialog);
        QCOMPARE(dialog->rightTabs()->tabText(0), QStringLiteral("Basic*"));
    });
    viewer->btnFileContrast->click();
    QCOMPARE(m_tips, (QList<QPair<bool, QString>>{{false, QStringLiteral("Parameter property inconsistent")}}));
    QCOMPARE(watch.seen, 0);
    second = right;
    viewer->btnFileContrast->click();
    QCOMPARE(watch.seen, 1);
    QVERIFY(!frameShown);
    // Its models went with the dialog.
    QCOMPARE(viewer->comparisonModelCount(), 0);
}

void TestDriveParameterCompare::onlineCompareWaitsForTheUpload()
{
    DbgTest::goOnline();
    ConverterTest::Converter vfd;
    QVERIFY(vfd.load("vfd1.json"));
    QVERIFY(vfd.bindSerial());
    auto page = pageOf(QStringLiteral("NONE"), vfd.name);
    DriverParameterViewer* viewer = page->viewer();
    m_chosen = m_dir.filePath(QStringLiteral("online.xlsx"));
    QVERIFY(WorkbookFixture::write(m_chosen, {{QStringLiteral("Motor"), {row("H0-07", "0307", 1, 1)}}}));
    QStringList tabs;
    DialogWatch watch([&](ParameterCompareDialog* dialog) {
        for (int i = 0; i < dialog->rightTabs()->count(); ++i)
            tabs << dialog->rightTabs()->tabText(i);
    });
    viewer->btnOnlineContrast->click();
    QTRY_COMPARE_WITH_TIMEOUT(watch.seen, 1, 30000);
    // The comparison saw the lists of the drive's directory.
    QVERIFY2(tabs.contains(QStringLiteral("Motor*")), qPrintable(tabs.join(QLatin1Char(','))));
    QVERIFY(tabs.contains(QStringLiteral("Basic function")));
    QCOMPARE(viewer->compareInfos().value(tabs.indexOf(QStringLiteral("Motor*"))).leftModel->rowCount(), 8);
    DbgTest::goOffline();
}

QTEST_MAIN(TestDriveParameterCompare)
#include "tst_driveparametercompare.moc"
