#include "driverparametermainviewer.h"
#include "driverparameterviewer.h"
#include "driveparameterworkbook.h"

#include "apppaths.h"
#include "commcontroller.h"
#include "converterfixture.h"
#include "hardwareconfiguration.h"
#include "parameterfilechooser.h"
#include "treemodel.h"
#include "workbookfixture.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringListModel>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

using ZELStudio::DriverParameterMainViewer;
using ZELStudio::DriverParameterViewer;
using ZELStudio::DriveParameterWorkbook;
using ZELStudio::ParameterFileChooser;
using ZELStudio::TreeModel;
using WorkbookFixture::defaultPath;
using WorkbookFixture::pageOf;
using WorkbookFixture::row;
using WorkbookFixture::Sheet;

namespace {

QString cell(TreeModel* model, int r, const char* header)
{
    const int column = model->findIndexByName(QCoreApplication::translate("QObject", header));
    return column < 0 ? QString() : model->data(model->index(r, column), Qt::EditRole).toString();
}


// The page's lists: "title: Pr-No Address ReadOnly, ..." one a line, then
// the group tree's entries.
QString listsOf(DriverParameterMainViewer& page)
{
    QStringList out;
    DriverParameterViewer* viewer = page.viewer();
    for (const QString& title : viewer->listTitles()) {
        TreeModel* model = viewer->listModel(title);
        QStringList rows;
        for (int r = 0; r < model->rowCount(); ++r)
            rows << QStringLiteral("%1 %2 %3").arg(cell(model, r, "Pr-No"), cell(model, r, "Address"),
                                                   cell(model, r, "ReadOnly"));
        out << title + QStringLiteral(": ") + rows.join(QStringLiteral(", "));
    }
    QStringList groups;
    for (int i = 0; i < page.groupRootItem()->childCount(); ++i)
        groups << page.groupRootItem()->child(i)->text(0);
    out << QStringLiteral("groups: ") + groups.join(QStringLiteral(", "));
    return out.join(QLatin1Char('\n'));
}

const char* const kPython = "/usr/bin/python3";

} // namespace

class TestDriveParameterWorkbook : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void withoutDefaultWorkbookThePageIsEmpty();
    void rowsOfTheDefaultWorkbook_data();
    void rowsOfTheDefaultWorkbook();
    void importChecksTheFile_data();
    void importChecksTheFile();
    void exportWritesTheLayoutAndReimports();
    void workbookOfASpreadsheetToolLoads();
    void interruptedExportIsNoSuccess();

private:
    WorkbookFixture::Answers m_answers;
    QList<QPair<bool, QString>>& m_tips = m_answers.tips;
    QString& m_chosen = m_answers.chosen;
    QTemporaryDir m_dir;
};

void TestDriveParameterWorkbook::initTestCase()
{
    WorkbookFixture::answerThePage(&m_answers);
    // The shipped Chinese translation, where the program finds its languages.
    const QString zh = ZELStudio::AppPaths::userDataFile(QStringLiteral("language/orbitDesk_zh.qm"));
    QDir().mkpath(QFileInfo(zh).absolutePath());
    QFile::remove(zh);
    QVERIFY(QFile::copy(QStringLiteral(VELMORA_LANGUAGE_DIR "/orbitDesk_zh.qm"), zh));
    QTranslator check;
    QVERIFY(check.load(zh));
    QCOMPARE(check.translate("QObject", "Pr-No"), QStringLiteral("参数号"));
}

void TestDriveParameterWorkbook::init()
{
    m_tips.clear();
    m_chosen.clear();
}

void TestDriveParameterWorkbook::cleanupTestCase()
{
    if (ZELDebugger::CommController::sm_pInstance)
        ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestDriveParameterWorkbook::withoutDefaultWorkbookThePageIsEmpty()
{
    // A workbook lies one folder up: models that climb there find nothing.
    QVERIFY(QDir().mkpath(ZELStudio::AppPaths::userDataFile(QStringLiteral("parameter"))));
    QVERIFY(WorkbookFixture::write(ZELStudio::AppPaths::userDataFile(QStringLiteral("parameter/X.xlsx")),
                                   {{QStringLiteral("Basic"), {row("F0-00", "0x1", 1)}}}));
    QVERIFY(WorkbookFixture::write(defaultPath(QStringLiteral("X")), {{QStringLiteral("Basic"), {row("F0-00", "0x1", 1)}}}));
    QVERIFY(!DriveParameterWorkbook::defaultWorkbookPath(QStringLiteral("vfd"), QStringLiteral("X")).isEmpty());
    for (const QString& model : {QStringLiteral("MISSING"), QStringLiteral("../X"), QStringLiteral("..\\X"),
                                 QStringLiteral("a/X"), QStringLiteral("X") + QChar(0)}) {
        QVERIFY2(DriveParameterWorkbook::defaultWorkbookPath(QStringLiteral("vfd"), model).isEmpty(), qPrintable(model));
        QVERIFY(DriveParameterWorkbook::defaultWorkbookPath(QStringLiteral("vfd/.."), QStringLiteral("X")).isEmpty());
        auto page = pageOf(model);
        QCOMPARE(page->viewer()->listTitles(), QStringList());
        QCOMPARE(page->viewer()->stackedWidget->count(), 1);
        QCOMPARE(page->viewer()->m_pParamTypeModel->stringList(), QStringList{QStringLiteral("Common")});
        QCOMPARE(page->groupRootItem()->childCount(), 0);
    }
}

void TestDriveParameterWorkbook::rowsOfTheDefaultWorkbook_data()
{
    QTest::addColumn<QList<QVariantList>>("rows");
    QTest::addColumn<QString>("lists");
    QTest::newRow("address and number") << QList<QVariantList>{row("", "0x2b", 1, 1), row("F0-01", "7", 1, 1)}
                                        << "Basic: 00-2B 002B 0, F0-01 0007 0\ngroups: Basic";
    QTest::newRow("read-only texts") << QList<QVariantList>{row("A", "1", 1, 1, 0, "RW"), row("B", "2", 1, 1, 0, ""),
                                                            row("C", "3", 1, 1, 0, "0")}
                                     << "Basic: A 0001 1, B 0002 0, C 0003 0\ngroups: Basic";
    QTest::newRow("row 7 without address ends the sheet")
        << QList<QVariantList>{row("A", "1", 1, 1), row("B", "2", 1, 1), row("C", "3", 1, 1), row("D", "", 1, 1),
                               row("E", "5", 1, 1), row("F", "6", 1, 1)}
        << "Basic: A 0001 0, B 0002 0, C 0003 0\ngroups: Basic";
    QTest::newRow("equal values as numbers") << QList<QVariantList>{row("A", "1", "1.50", 1.5, 2), row("B", "2", 12, "012", 0)}
                                             << "Basic: A 0001 0, B 0002 0\ngroups: Basic";
    QTest::newRow("differing value") << QList<QVariantList>{row("A", "1", 1, 1), row("B", "2", "7", 6)}
                                     << "Contrast: B 0002 0\nBasic: A 0001 0, B 0002 0\ngroups: Basic";
    QTest::newRow("header only") << QList<QVariantList>{} << "groups: ";
}

void TestDriveParameterWorkbook::rowsOfTheDefaultWorkbook()
{
    QFETCH(QList<QVariantList>, rows);
    QFETCH(QString, lists);
    static int counter = 0;
    const QString model = QStringLiteral("M%1").arg(++counter);
    // Every workbook also has a "Frequently used" sheet, which the group
    // tree does not list.
    QVERIFY(WorkbookFixture::write(defaultPath(model), {{QStringLiteral("Basic"), rows},
                                                        {QStringLiteral("Frequently used"), {row("A", "1", 1, 1)}}}));
    auto page = pageOf(model);
    QCOMPARE(listsOf(*page), lists.replace(QStringLiteral("groups:"), QStringLiteral("Frequently used: A 0001 0\ngroups:")));
    QCOMPARE(page->viewer()->labelTabName->text(), QStringLiteral("Frequently used"));
}

void TestDriveParameterWorkbook::importChecksTheFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<bool>("chineseProgram");
    QTest::addColumn<QString>("lists");
    QTest::addColumn<QString>("tip");
    QStringList noRunSet = WorkbookFixture::standardHeader();
    noRunSet[0] = QStringLiteral("Mode");
    QStringList chinese = WorkbookFixture::standardHeader();
    chinese[1] = QStringLiteral("参数号");
    chinese[10] = QStringLiteral("值");
    const QString loaded = QStringLiteral("Loaded: L-01 0010 0\nFrequently used: L-01 0010 0\ngroups: Loaded");
    const QString kept = QStringLiteral("Basic: A 0001 0\ngroups: Basic");
    QTest::newRow("without RunSet") << "norunset.xlsx" << noRunSet << false << kept << "File content error";
    QTest::newRow("missing file") << "" << QStringList() << false << kept << "File not exist";
    QTest::newRow("English headers") << "english.xlsx" << WorkbookFixture::standardHeader() << false << loaded << QString();
    QTest::newRow("headers of the shipped Chinese translation") << "chinese.xlsx" << chinese << false << loaded << QString();
    // In Chinese "Frequently used" is another title: the sheet is a group.
    QTest::newRow("English headers in the Chinese program")
        << "english.xlsx" << WorkbookFixture::standardHeader() << true
        << "Loaded: L-01 0010 0\nFrequently used: L-01 0010 0\ngroups: Loaded, Frequently used" << QString();
}

void TestDriveParameterWorkbook::importChecksTheFile()
{
    QFETCH(QString, file);
    QFETCH(QStringList, header);
    QFETCH(bool, chineseProgram);
    QFETCH(QString, lists);
    QFETCH(QString, tip);
    QTranslator chinese;
    if (chineseProgram) {
        QVERIFY(chinese.load(QStringLiteral(VELMORA_LANGUAGE_DIR "/orbitDesk_zh.qm")));
        QCoreApplication::installTranslator(&chinese);
    }
    const auto english = qScopeGuard([&] { QCoreApplication::removeTranslator(&chinese); });
    QVERIFY(WorkbookFixture::write(defaultPath(QStringLiteral("IMPORT")), {{QStringLiteral("Basic"), {row("A", "1", 1, 1)}}}));
    auto page = pageOf(QStringLiteral("IMPORT"));
    DriverParameterViewer* viewer = page->viewer();
    const QStringList before = viewer->columnNames();
    m_chosen = file.isEmpty() ? m_dir.filePath(QStringLiteral("absent.xlsx")) : m_dir.filePath(file);
    if (!file.isEmpty())
        QVERIFY(WorkbookFixture::write(m_chosen, {{QStringLiteral("Loaded"), {row("L-01", "0x10", 3, 3)}, header},
                                                  {QStringLiteral("Frequently used"), {row("L-01", "0x10", 3, 3)}, header}}));
    QSignalSpy finished(viewer, &DriverParameterViewer::operationsFinished);
    viewer->btnLoadFile->click();
    QVERIFY(finished.wait(20000));
    if (tip.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(listsOf(*page), lists, 10000);
        // The page's columns are the program's language's, whatever the file's.
        QCOMPARE(viewer->columnNames(), DriveParameterWorkbook::columnsOf(WorkbookFixture::standardHeader()));
        QCOMPARE(viewer->columnNames().at(1), chineseProgram ? QStringLiteral("参数号") : QStringLiteral("Pr-No"));
        QCOMPARE(m_tips, (QList<QPair<bool, QString>>()));
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(m_tips, (QList<QPair<bool, QString>>{{false, tip}}), 10000);
        QCOMPARE(viewer->columnNames(), before);
        QCOMPARE(listsOf(*page), lists);
    }
}

void TestDriveParameterWorkbook::exportWritesTheLayoutAndReimports()
{
    QVERIFY(WorkbookFixture::write(defaultPath(QStringLiteral("EXPORT")),
                                   {{QStringLiteral("Basic"), {row("A", "1", 1, 1), row("B", "0x2", 5, 4)}},
                                    {QStringLiteral("Frequently used"), {row("A", "1", 1, 1)}}}));
    auto page = pageOf(QStringLiteral("EXPORT"));
    DriverParameterViewer* viewer = page->viewer();
    const QString before = listsOf(*page);
    // An existing workbook: its "Basic" sheet holds a head of its own and
    // more rows than the export writes.
    m_chosen = m_dir.filePath(QStringLiteral("export.xlsx"));
    QList<QVariantList> stale;
    for (int i = 0; i < 5; ++i)
        stale << row("OLD", QString::number(0x100 + i), 9, 9);
    Sheet kept{QStringLiteral("Basic"), stale};
    kept.header[0] = QStringLiteral("KeptHead");
    QVERIFY(WorkbookFixture::write(m_chosen, {kept}));
    QSignalSpy finished(viewer, &DriverParameterViewer::operationsFinished);
    viewer->btnExportFile->click();
    QVERIFY(finished.wait(20000));
    QTRY_COMPARE_WITH_TIMEOUT(m_tips, (QList<QPair<bool, QString>>{{true, QStringLiteral("Export file successed")}}), 10000);

    // What a spreadsheet tool sees.
    QProcess python;
    python.start(QString::fromLatin1(kPython), {QStringLiteral("-c"), QStringLiteral(R"PY(
import sys
from openpyxl import load_workbook
wb = load_workbook(sys.argv[1])
for ws in wb.worksheets:
    merged = ",".join(str(r) for r in ws.merged_cells.ranges)
    rows = [[("" if c is None else str(c)) for c in r] for r in ws.iter_rows(values_only=True)]
    print(ws.title, "|", merged, "|", rows[0][0], "|", ";".join(",".join(r) for r in rows[2:]))
)PY"), m_chosen});
    QVERIFY(python.waitForFinished(60000));
    QCOMPARE(python.exitCode(), 0);
    const QStringList sheets = QString::fromUtf8(python.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
    QCOMPARE(sheets.size(), 3);
    // The new "Contrast" goes first, the kept sheet keeps its head and loses
    // its old rows, a new sheet has its title merged over the columns.
    QVERIFY2(sheets.at(0).startsWith(QStringLiteral("Contrast | A1:M1 | Contrast | RunSet,Pr-No,Address,Description,Unit,Sign,DecimalPoint,MaxValue,MinValue,DefaultValue,Value,ReadOnly,DataType;1,B,0002,")), qPrintable(sheets.at(0)));
    QVERIFY2(sheets.at(1).startsWith(QStringLiteral("Basic |  | Basic | KeptHead,Pr-No,")), qPrintable(sheets.at(1)));
    QVERIFY2(sheets.at(1).contains(QStringLiteral(";1,A,0001,")) && sheets.at(1).contains(QStringLiteral(";1,B,0002,"))
                 && !sheets.at(1).contains(QStringLiteral("OLD")), qPrintable(sheets.at(1)));
    QVERIFY2(sheets.at(2).startsWith(QStringLiteral("Frequently used | A1:M1 | Frequently used | RunSet,")), qPrintable(sheets.at(2)));
    QVERIFY(!sheets.join(QString()).contains(QStringLiteral("ErrorFlag")));

    // Loaded back, the lists are the same.
    viewer->btnLoadFile->click();
    QVERIFY(finished.wait(20000));
    QTRY_COMPARE_WITH_TIMEOUT(listsOf(*page), before, 10000);
}

void TestDriveParameterWorkbook::workbookOfASpreadsheetToolLoads()
{
    QVERIFY(WorkbookFixture::write(defaultPath(QStringLiteral("FOREIGN")), {{QStringLiteral("Basic"), {row("A", "1", 1, 1)}}}));
    auto page = pageOf(QStringLiteral("FOREIGN"));
    DriverParameterViewer* viewer = page->viewer();
    // Number cells where our export writes texts, texts as inline strings
    // (ours are shared strings), an empty second sheet.
    m_chosen = m_dir.filePath(QStringLiteral("foreign.xlsx"));
    QProcess python;
    python.start(QString::fromLatin1(kPython), {QStringLiteral("-c"), QStringLiteral(R"PY(
import sys
from openpyxl import Workbook
wb = Workbook()
wb.active.title = "Run"
head = ["RunSet", "Pr-No", "Address", "Description", "Unit", "Sign", "DecimalPoint", "MaxValue", "MinValue",
        "DefaultValue", "Value", "ReadOnly", "DataType"]
for title, rows in (("Run", [[1, None, "0x2b", "Run mode", "", 0, 2, 600, 0, 1.5, "1.50", "RW", "UINT16"],
                             [1, "F0-02", 2, "Gain", "%", 0, 0, 100, 0, 12, "012", 0, "UINT16"],
                             [1, "F0-03", 3, "Offset", "%", 0, 0, 100, 0, 4, 5, 0, "UINT16"]]),
                    ("Empty", [])):
    ws = wb.active if title == "Run" else wb.create_sheet(title)
    ws["A1"] = title
    for c, text in enumerate(head, 1):
        ws.cell(row=3, column=c, value=text)
    for r, cells in enumerate(rows, 4):
        for c, value in enumerate(cells, 1):
            ws.cell(row=r, column=c, value=value)
wb.save(sys.argv[1])
)PY"), m_chosen});
    QVERIFY(python.waitForFinished(60000));
    QCOMPARE(python.exitCode(), 0);
    QSignalSpy finished(viewer, &DriverParameterViewer::operationsFinished);
    viewer->btnLoadFile->click();
    QVERIFY(finished.wait(20000));
    QTRY_COMPARE_WITH_TIMEOUT(listsOf(*page),
                              QStringLiteral("Contrast: F0-03 0003 0\nRun: 00-2B 002B 1, F0-02 0002 0, F0-03 0003 0\ngroups: Run"),
                              10000);
    QCOMPARE(cell(viewer->listModel(QStringLiteral("Run")), 0, "Description"), QStringLiteral("Run mode"));
    QCOMPARE(cell(viewer->listModel(QStringLiteral("Run")), 1, "Description"), QStringLiteral("Gain"));
    QCOMPARE(m_tips, (QList<QPair<bool, QString>>()));
}

void TestDriveParameterWorkbook::interruptedExportIsNoSuccess()
{
    QVERIFY(WorkbookFixture::write(defaultPath(QStringLiteral("STOP")),
                                   {{QStringLiteral("One"), {row("A", "1", 1, 1)}}, {QStringLiteral("Two"), {row("B", "2", 1, 1)}}}));
    auto page = pageOf(QStringLiteral("STOP"));
    DriverParameterViewer* viewer = page->viewer();
    m_chosen = m_dir.filePath(QStringLiteral("stopped.xlsx"));
    // Stopped after the first row: what was written is kept.
    connect(viewer, &DriverParameterViewer::updateProgressValueSignal, viewer, &DriverParameterViewer::onBreakProcess,
            Qt::DirectConnection);
    QSignalSpy finished(viewer, &DriverParameterViewer::operationsFinished);
    viewer->btnExportFile->click();
    QVERIFY(finished.wait(20000));
    QTRY_COMPARE_WITH_TIMEOUT(m_tips, (QList<QPair<bool, QString>>{{false, QStringLiteral("Export file failed")}}), 10000);
    QXlsx::Document book(m_chosen);
    QCOMPARE(book.sheetNames(), QStringList{QStringLiteral("One")});
}

QTEST_MAIN(TestDriveParameterWorkbook)
#include "tst_driveparameterworkbook.moc"
