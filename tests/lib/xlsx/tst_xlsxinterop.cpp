#include "xlsxdocument.h"

#include "missingtool.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace QXlsx;

// Checks against other spreadsheet producers and consumers: openpyxl
// (python3-openpyxl) and LibreOffice (libreoffice-calc-nogui). Skipped when
// they are not installed.
class TestXlsxInterop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ourWorkbookOpensInOpenpyxl();
    void openpyxlWorkbookReadsBack();
    void libreOfficeReadsOurWorkbook();
    void libreOfficeWorkbookReadsBack();

private:
    QJsonObject runPython(const QByteArray &script, const QStringList &arguments);
    bool runLibreOffice(const QString &format, const QString &file, const QString &outDir);
    void writeSample(const QString &file);

    QTemporaryDir m_dir;
    QString m_python;
    QString m_office;
};

// Comma separated, double quotes, UTF-8.
static const QString CsvUtf8 = QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1");

static const QByteArray DumpScript = R"PY(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
out = {"sheets": wb.sheetnames, "active": wb.active.title, "data": {}}
for ws in wb.worksheets:
    # The used range first: iterating the rows makes cells from A1 on.
    used = {"min_row": ws.min_row, "max_row": ws.max_row, "min_col": ws.min_column, "max_col": ws.max_column}
    cells = {}
    for row in ws.iter_rows():
        for c in row:
            if c.value is not None:
                v = c.value
                cells[c.coordinate] = [type(v).__name__, v if isinstance(v, (bool, int, float, str)) else str(v)]
    out["data"][ws.title] = {"cells": cells, "min_row": used["min_row"], "max_row": used["max_row"],
                             "min_col": used["min_col"], "max_col": used["max_col"],
                             "merged": sorted(str(r) for r in ws.merged_cells.ranges),
                             "widths": {k: v.width for k, v in ws.column_dimensions.items() if v.customWidth},
                             "formats": {c.coordinate: [c.number_format, c.alignment.horizontal, c.font.sz,
                                         c.font.color.rgb if c.font.color is not None else None]
                                         for row in ws.iter_rows() for c in row if c.has_style}}
print(json.dumps(out))
)PY";

static const QByteArray MakeScript = R"PY(
import json, sys, openpyxl
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Sheet1"
ws["A1"] = "Version:v2.0"
ws["A2"] = 12.5
ws["B2"] = True
ws["C2"] = "文本 with <specials> & \"quotes\""
ws["A4"] = "after the empty row"
ws["B4"] = -7
ws["D5"] = False
ws["C6"] = "  spaced  "
ws2 = wb.create_sheet("Sheet1 (2)")
ws2["B2"] = "second"
ws2["C3"] = 3.25e-7
ws2["A1"] = "=1+2"
ws3 = wb.create_sheet("Offset")
ws3["C3"] = 1
ws3["E7"] = "corner"
wb.save(sys.argv[1])
out = {"sheets": wb.sheetnames, "data": {}}
for w in wb.worksheets:
    # The used range first: iterating the rows makes cells from A1 on.
    used = {"min_row": w.min_row, "max_row": w.max_row, "min_col": w.min_column, "max_col": w.max_column}
    cells = {}
    for row in w.iter_rows(min_row=used["min_row"], min_col=used["min_col"]):
        for c in row:
            if c.value is not None:
                cells[c.coordinate] = [type(c.value).__name__, c.value]
    out["data"][w.title] = dict(cells=cells, **used)
print(json.dumps(out))
)PY";

void TestXlsxInterop::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString python = QStandardPaths::findExecutable("python3", {"/usr/bin", "/usr/local/bin"});
    if (!python.isEmpty()) {
        QProcess probe;
        probe.start(python, {"-c", "import openpyxl"});
        if (probe.waitForFinished(60000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            m_python = python;
    }
    m_office = QStandardPaths::findExecutable("soffice");
    if (m_office.isEmpty())
        m_office = QStandardPaths::findExecutable("libreoffice");
}

QJsonObject TestXlsxInterop::runPython(const QByteArray &script, const QStringList &arguments)
{
    const QString scriptFile = m_dir.filePath("script.py");
    QFile out(scriptFile);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(script);
    out.close();
    QProcess process;
    process.start(m_python, QStringList{scriptFile} + arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        qWarning() << process.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

bool TestXlsxInterop::runLibreOffice(const QString &format, const QString &file, const QString &outDir)
{
    QProcess process;
    const QString profile = QUrl::fromLocalFile(m_dir.filePath("office-profile")).toString();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", m_dir.path());
    process.setProcessEnvironment(environment);
    process.start(m_office, {"-env:UserInstallation=" + profile, "--headless", "--norestore", "--convert-to", format,
                             "--outdir", outDir, file});
    if (!process.waitForFinished(240000)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void TestXlsxInterop::writeSample(const QString &file)
{
    Document doc;
    QVERIFY(doc.addSheet("Data"));
    QVERIFY(doc.addSheet("参数"));
    QVERIFY(doc.addSheet("Sheet1 (2)"));
    QVERIFY(doc.selectSheet("Data"));
    Format title;
    title.setFontColor(Qt::black);
    title.setFontSize(11);
    title.setHorizontalAlignment(Format::AlignLeft);
    QVERIFY(doc.write(1, 1, "time(s)", title));
    QVERIFY(doc.write(1, 2, "  电流 <A> & \"B\"  ", title));
    QVERIFY(doc.write(1, 3, "=not a formula"));
    Format integer;
    integer.setNumberFormat("0");
    for (int row = 2; row <= 6; ++row) {
        QVERIFY(doc.write(row, 1, row * 0.001, integer));
        QVERIFY(doc.write(row, 2, QString::number(row * 1.5, 'f', 3)));
        QVERIFY(doc.write(row, 3, row % 2 == 0));
    }
    QVERIFY(doc.mergeCells(CellRange("E1:G1")));
    QVERIFY(doc.setColumnWidth(1, 2, 16));
    QVERIFY(doc.selectSheet("参数"));
    QVERIFY(doc.write(3, 2, 42));
    QVERIFY(doc.selectSheet("Data"));
    QVERIFY(doc.saveAs(file));
}

void TestXlsxInterop::ourWorkbookOpensInOpenpyxl()
{
    if (m_python.isEmpty())
        VELMORA_SKIP_MISSING_TOOL("python3-openpyxl is not installed");
    const QString file = m_dir.filePath("ours.xlsx");
    writeSample(file);
    const QJsonObject dump = runPython(DumpScript, {file});
    QVERIFY(!dump.isEmpty());
    QCOMPARE(dump.value("sheets").toArray().toVariantList(), (QVariantList{"Data", "参数", "Sheet1 (2)"}));
    QCOMPARE(dump.value("active").toString(), QStringLiteral("Data"));

    const QJsonObject data = dump.value("data").toObject().value("Data").toObject();
    const QJsonObject cells = data.value("cells").toObject();
    QCOMPARE(cells.value("A1").toArray().at(1).toString(), QStringLiteral("time(s)"));
    QCOMPARE(cells.value("B1").toArray().at(1).toString(), QStringLiteral("  电流 <A> & \"B\"  "));
    QCOMPARE(cells.value("C1").toArray().at(0).toString(), QStringLiteral("str"));
    QCOMPARE(cells.value("C1").toArray().at(1).toString(), QStringLiteral("=not a formula"));
    QCOMPARE(cells.value("A3").toArray().at(1).toDouble(), 0.003);
    QCOMPARE(cells.value("B3").toArray().at(1).toString(), QStringLiteral("4.500"));
    QCOMPARE(cells.value("C4").toArray().at(0).toString(), QStringLiteral("bool"));
    QCOMPARE(cells.value("C4").toArray().at(1).toBool(), true);
    QCOMPARE(cells.size(), 3 + 5 * 3);
    QCOMPARE(data.value("max_row").toInt(), 6);
    QCOMPARE(data.value("merged").toArray().toVariantList(), QVariantList{"E1:G1"});
    QCOMPARE(data.value("widths").toObject().value("A").toDouble(), 16.0);
    const QJsonObject formats = data.value("formats").toObject();
    QCOMPARE(formats.value("A2").toArray().at(0).toString(), QStringLiteral("0"));
    QCOMPARE(formats.value("A1").toArray().at(1).toString(), QStringLiteral("left"));
    QCOMPARE(formats.value("A1").toArray().at(2).toDouble(), 11.0);
    QCOMPARE(formats.value("A1").toArray().at(3).toString(), QStringLiteral("FF000000"));

    const QJsonObject second = dump.value("data").toObject().value("参数").toObject();
    QCOMPARE(second.value("cells").toObject().value("B3").toArray().at(1).toDouble(), 42.0);
}

void TestXlsxInterop::openpyxlWorkbookReadsBack()
{
    if (m_python.isEmpty())
        VELMORA_SKIP_MISSING_TOOL("python3-openpyxl is not installed");
    const QString file = m_dir.filePath("theirs.xlsx");
    const QJsonObject made = runPython(MakeScript, {file});
    QVERIFY(!made.isEmpty());
    Document doc(file);
    QVERIFY2(doc.isLoaded(), qPrintable(doc.errorString()));
    QCOMPARE(QVariant(doc.sheetNames()).toList(), made.value("sheets").toArray().toVariantList());
    for (const QString &name : doc.sheetNames()) {
        const QJsonObject expected = made.value("data").toObject().value(name).toObject();
        if (name == QLatin1String("Offset")) { // a used range that does not start at A1
            QCOMPARE(expected.value("min_row").toInt(), 3);
            QCOMPARE(expected.value("min_col").toInt(), 3);
        }
        Worksheet *sheet = doc.sheet(name);
        const CellRange range = sheet->dimension();
        QCOMPARE(range.firstRow(), expected.value("min_row").toInt());
        QCOMPARE(range.lastRow(), expected.value("max_row").toInt());
        QCOMPARE(range.firstColumn(), expected.value("min_col").toInt());
        QCOMPARE(range.lastColumn(), expected.value("max_col").toInt());
        const QJsonObject cells = expected.value("cells").toObject();
        int found = 0;
        for (int row = range.firstRow(); row <= range.lastRow(); ++row) {
            for (int column = range.firstColumn(); column <= range.lastColumn(); ++column) {
                const QString ref = CellReference(row, column).toString();
                const Cell *cell = sheet->cellAt(row, column);
                const QJsonArray want = cells.value(ref).toArray();
                if (want.isEmpty()) {
                    QVERIFY2(!cell, qPrintable(name + "!" + ref));
                    continue;
                }
                ++found;
                QVERIFY2(cell, qPrintable(name + "!" + ref));
                const QString type = want.at(0).toString();
                if (type == "bool")
                    QCOMPARE(cell->value(), QVariant(want.at(1).toBool()));
                else if (type == "int" || type == "float")
                    QCOMPARE(cell->value(), QVariant(want.at(1).toDouble()));
                else if (want.at(1).toString().startsWith('='))
                    QCOMPARE(cell->formula(), want.at(1).toString().mid(1)); // no cached value from openpyxl
                else
                    QCOMPARE(cell->value(), QVariant(want.at(1).toString()));
            }
        }
        QCOMPARE(found, cells.size());
    }
}

void TestXlsxInterop::libreOfficeReadsOurWorkbook()
{
    if (m_office.isEmpty())
        VELMORA_SKIP_MISSING_TOOL("LibreOffice is not installed");
    const QString file = m_dir.filePath("forcsv.xlsx");
    writeSample(file);
    const QString outDir = m_dir.filePath("csv");
    QVERIFY(runLibreOffice(CsvUtf8, file, outDir));
    QFile csv(QDir(outDir).filePath("forcsv.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.at(0).trimmed(), QStringLiteral("\"time(s)\",\"  电流 <A> & \"\"B\"\"  \",\"=not a formula\""));
    // Column A carries number format "0", so it shows rounded; text is quoted.
    QCOMPARE(lines.at(1).trimmed(), QStringLiteral("0,\"3.000\",TRUE"));
    QCOMPARE(lines.at(2).trimmed(), QStringLiteral("0,\"4.500\",FALSE"));
}

void TestXlsxInterop::libreOfficeWorkbookReadsBack()
{
    if (m_office.isEmpty())
        VELMORA_SKIP_MISSING_TOOL("LibreOffice is not installed");
    // A workbook as LibreOffice writes it, made from ours.
    const QString file = m_dir.filePath("source.xlsx");
    writeSample(file);
    const QString outDir = m_dir.filePath("lo");
    QDir().mkpath(outDir);
    QVERIFY(runLibreOffice("xlsx:Calc MS Excel 2007 XML", file, outDir));
    const QString converted = QDir(outDir).filePath("source.xlsx");
    Document doc(converted);
    QVERIFY2(doc.isLoaded(), qPrintable(doc.errorString()));
    QCOMPARE(doc.sheetNames(), (QStringList{"Data", "参数", "Sheet1 (2)"}));
    Worksheet *data = doc.sheet("Data");
    QCOMPARE(data->read(1, 2), QVariant(QStringLiteral("  电流 <A> & \"B\"  ")));
    QCOMPARE(data->read(3, 1), QVariant(0.003));
    QCOMPARE(data->read(3, 2), QVariant(QStringLiteral("4.500")));
    QCOMPARE(data->read(5, 3), QVariant(false));
    QCOMPARE(data->mergedCells(), QList<CellRange>{CellRange("E1:G1")});
    QCOMPARE(doc.sheet("参数")->read(3, 2), QVariant(42.0));

    // Change it and hand it back to LibreOffice.
    QVERIFY(data->write(2, 2, QStringLiteral("changed")));
    QVERIFY(doc.save());
    const QString csvDir = m_dir.filePath("lo-csv");
    QVERIFY(runLibreOffice(CsvUtf8, converted, csvDir));
    QFile csv(QDir(csvDir).filePath("source.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 6);
    QVERIFY2(lines.at(1).startsWith("0,\"changed\",TRUE"), qPrintable(lines.at(1)));
}

QTEST_GUILESS_MAIN(TestXlsxInterop)
#include "tst_xlsxinterop.moc"
