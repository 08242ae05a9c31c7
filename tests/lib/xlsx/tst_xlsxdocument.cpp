#include "xlsxdocument.h"
#include "xlsxtestsupport.h"

#include "allocationpeak.h"

#include <QFile>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

#include <quazip5/quazip.h>
#include <quazip5/quazipfile.h>
#include <quazip5/quazipnewinfo.h>

using namespace QXlsx;
using XlsxTestSupport::Parts;

namespace {

// A comment of random letters: a hostile part made of one repeated element
// compresses far beyond any real workbook, and the reader refuses it for
// that before any other bound is reached. Comments between the elements
// keep such a part near the compression of real ones.
QByteArray noiseComment(quint32 &seed)
{
    QByteArray letters(16, Qt::Uninitialized);
    for (char &c : letters)
        c = char('a' + ((seed = seed * 1103515245u + 12345u) >> 16) % 26);
    return "<!--" + letters + "-->";
}

} // namespace

class TestXlsxDocument : public QObject
{
    Q_OBJECT

private slots:
    void newDocumentHasNoSheet();
    void unreadableFileGivesNoSheet_data();
    void unreadableFileGivesNoSheet();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void textIsNeverAFormula();
    void sheetNamesIgnoreCase();
    void invalidSheetNames_data();
    void invalidSheetNames();
    void replaceSheetSequence_data();
    void replaceSheetSequence();
    void deleteAndInsertKeepCurrentSheetSensible();
    void readsCommonCellKinds();
    void richTextReadsAsPlainText();
    void activeSheetIsCurrentAfterLoad();
    void changingOneCellKeepsEverythingElse();
    void changedSheetKeepsFormulasMergesWidthsAndStyles();
    void deletedSheetTakesItsPartsAlong();
    void formatsAndLayoutRoundTrip();
    void usedRangeComesFromTheCells();
    void presentCellsAreVisitedInOrder();
    void prefixedPartsStayPrefixed();
    void sizesFromTheFileAreBounded_data();
    void sizesFromTheFileAreBounded();
    void damagedPartsNeverGiveHalfAWorkbook();
    void columnSettingsAreRanges();
    void workbookCellsAreBounded_data();
    void workbookCellsAreBounded();
    void writeRefusesTextsACellCannotHold();
    void readRefusesTextsACellCannotHold_data();
    void readRefusesTextsACellCannotHold();
    void inflatedPartIsRefusedBeforeItIsHeld_data();
    void inflatedPartIsRefusedBeforeItIsHeld();
    void sheetChildrenAreBounded_data();
    void sheetChildrenAreBounded();
    void failedSaveLeavesOldFileWhole();
    void saveWithoutSheetOrPathFails();
    void documentsWorkOnWorkerThreads();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestXlsxDocument::presentCellsAreVisitedInOrder()
{
    Document doc;
    QVERIFY(doc.addSheet(QStringLiteral("s")));
    QVERIFY(doc.write(1048576, 16384, 3));
    QVERIFY(doc.write(2, 5, QStringLiteral("b")));
    QVERIFY(doc.write(2, 1, QStringLiteral("a")));
    QVERIFY(doc.write(3, 2, QVariant())); // a look without a value is left out
    QStringList seen;
    const bool complete = doc.currentWorksheet()->forEachCell([&seen](int row, int column, const Cell &cell) {
        seen << QStringLiteral("%1,%2=%3").arg(row).arg(column).arg(cell.value().toString());
        return true;
    });
    QVERIFY(complete);
    QCOMPARE(seen, (QStringList{"2,1=a", "2,5=b", "1048576,16384=3"}));

    int visits = 0;
    QVERIFY(!doc.currentWorksheet()->forEachCell([&visits](int, int, const Cell &) { return ++visits < 2; }));
    QCOMPARE(visits, 2);
}

void TestXlsxDocument::newDocumentHasNoSheet()
{
    Document doc;
    QVERIFY(doc.sheetNames().isEmpty());
    QVERIFY(!doc.currentWorksheet());
    QVERIFY(!doc.write(1, 1, 5));
    QVERIFY(!doc.cellAt(1, 1));
    QCOMPARE(doc.dimension().rowCount(), 0);
    QCOMPARE(doc.dimension().columnCount(), 0);

    Document missing(path("does-not-exist.xlsx"));
    QVERIFY(missing.sheetNames().isEmpty());
    QVERIFY(missing.errorString().isEmpty());
}

void TestXlsxDocument::unreadableFileGivesNoSheet_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("old binary xls") << "xls";
    QTest::newRow("zip that is no workbook") << "zip";
    QTest::newRow("truncated workbook") << "truncated";
    QTest::newRow("broken sheet xml") << "badsheet";
    QTest::newRow("sheet part missing") << "nosheetpart";
    QTest::newRow("text file") << "text";
    QTest::newRow("empty file") << "empty";
}

void TestXlsxDocument::unreadableFileGivesNoSheet()
{
    QFETCH(QString, kind);
    const QString file = path("unreadable-" + kind + ".xlsx");
    QFile::remove(file);
    Parts good = XlsxTestSupport::workbookParts({{"One", "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"},
                                                 {"Two", "<row r=\"1\"><c r=\"A1\"><v>2</v></c></row>"}});
    if (kind == "xls") {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(4096, '\0'));
    } else if (kind == "zip") {
        QVERIFY(XlsxTestSupport::writeZip(file, {{"readme.txt", "hello"}, {"data/values.xml", "<a/>"}}));
    } else if (kind == "truncated") {
        const QString whole = path("whole.xlsx");
        QVERIFY(XlsxTestSupport::writeZip(whole, good));
        QFile in(whole);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes.left(bytes.size() * 2 / 3));
    } else if (kind == "badsheet") {
        good["xl/worksheets/sheet2.xml"] = "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>2</v></row>";
        QVERIFY(XlsxTestSupport::writeZip(file, good));
    } else if (kind == "nosheetpart") {
        good.remove("xl/worksheets/sheet2.xml");
        QVERIFY(XlsxTestSupport::writeZip(file, good));
    } else {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        if (kind == "text")
            out.write("time(s),value\n0.1,2\n");
    }

    Document doc(file);
    QVERIFY(doc.sheetNames().isEmpty()); // nothing partial, not even sheet "One"
    QVERIFY(!doc.currentWorksheet());
    QVERIFY(!doc.isLoaded());
    QVERIFY(!doc.errorString().isEmpty());
    QCOMPARE(doc.dimension().columnCount(), 0);
}

void TestXlsxDocument::valuesRoundTrip_data()
{
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("chinese") << QVariant(QStringLiteral("参数表不存在")) << QVariant(QStringLiteral("参数表不存在"));
    QTest::newRow("outer spaces") << QVariant(QStringLiteral("  padded  ")) << QVariant(QStringLiteral("  padded  "));
    QTest::newRow("xml specials") << QVariant(QStringLiteral("a<b & c>\"d\" 'e'")) << QVariant(QStringLiteral("a<b & c>\"d\" 'e'"));
    QTest::newRow("line breaks and tabs") << QVariant(QStringLiteral("one\ntwo\tthree\r\n")) << QVariant(QStringLiteral("one\ntwo\tthree\r\n"));
    QTest::newRow("escape look-alike") << QVariant(QStringLiteral("_x0041_ stays")) << QVariant(QStringLiteral("_x0041_ stays"));
    QTest::newRow("control character") << QVariant(QStringLiteral("bell\x07")) << QVariant(QStringLiteral("bell\x07"));
    QTest::newRow("number text") << QVariant(QStringLiteral("0.001000000")) << QVariant(QStringLiteral("0.001000000"));
    QTest::newRow("double") << QVariant(0.1) << QVariant(0.1);
    QTest::newRow("negative") << QVariant(-3.5) << QVariant(-3.5);
    QTest::newRow("large") << QVariant(1.5e300) << QVariant(1.5e300);
    QTest::newRow("tiny") << QVariant(1.2345678901234567e-300) << QVariant(1.2345678901234567e-300);
    QTest::newRow("int") << QVariant(42) << QVariant(42.0);
    QTest::newRow("qint64") << QVariant(qint64(9007199254740993LL)) << QVariant(9007199254740992.0);
    QTest::newRow("true") << QVariant(true) << QVariant(true);
    QTest::newRow("false") << QVariant(false) << QVariant(false);
}

void TestXlsxDocument::valuesRoundTrip()
{
    QFETCH(QVariant, written);
    QFETCH(QVariant, expected);
    const QString file = path("roundtrip.xlsx");
    {
        Document doc(file + ".none");
        QVERIFY(doc.addSheet("Values"));
        QVERIFY(doc.write(3, 2, written));
        QVERIFY(doc.write("C7", written)); // also through a text reference
        QVERIFY2(doc.saveAs(file), qPrintable(doc.errorString()));
    }
    Document doc(file);
    QCOMPARE(doc.sheetNames(), QStringList{"Values"});
    for (const CellReference &ref : {CellReference(3, 2), CellReference("C7")}) {
        const Cell *cell = doc.cellAt(ref);
        QVERIFY(cell);
        QCOMPARE(cell->value().userType(), expected.userType());
        QCOMPARE(cell->value(), expected);
    }
    QCOMPARE(doc.dimension(), CellRange("B3:C7"));
}

void TestXlsxDocument::textIsNeverAFormula()
{
    const QString file = path("equals.xlsx");
    {
        Document doc;
        QVERIFY(doc.addSheet());
        QVERIFY(doc.write(1, 1, QStringLiteral("=SUM(B1:B2)")));
        QVERIFY(doc.write(1, 2, QStringLiteral("=1+")));
        QVERIFY(doc.saveAs(file));
    }
    const Parts parts = XlsxTestSupport::readZip(file);
    const QByteArray sheetXml = parts.value("xl/worksheets/sheet1.xml");
    QVERIFY(!sheetXml.isEmpty());
    QVERIFY(!sheetXml.contains("<f>"));
    QVERIFY(!sheetXml.contains("<f "));
    Document doc(file);
    QVERIFY(!doc.cellAt(1, 1)->hasFormula());
    QCOMPARE(doc.cellAt(1, 1)->type(), Cell::Type::String);
    QCOMPARE(doc.read(1, 1).toString(), QStringLiteral("=SUM(B1:B2)"));
    QCOMPARE(doc.read(1, 2).toString(), QStringLiteral("=1+"));
}

void TestXlsxDocument::sheetNamesIgnoreCase()
{
    Document doc;
    QVERIFY(doc.addSheet("Data"));
    QVERIFY(!doc.addSheet("DATA"));
    QVERIFY(!doc.insertSheet(0, "data"));
    QVERIFY(doc.addSheet("Other"));
    QVERIFY(!doc.renameSheet("Other", "dAtA"));
    QVERIFY(doc.renameSheet("other", "OTHER")); // its own name in another case
    QCOMPARE(doc.sheetNames(), (QStringList{"Data", "OTHER"}));
    QVERIFY(doc.selectSheet("data"));
    QCOMPARE(doc.currentWorksheet()->name(), QStringLiteral("Data"));
    QVERIFY(doc.sheet("DaTa"));
    QVERIFY(!doc.selectSheet("Missing"));
    QVERIFY(doc.deleteSheet("DATA"));
    QCOMPARE(doc.sheetNames(), QStringList{"OTHER"});

    // Generated names skip taken ones in any case.
    Document generated;
    QVERIFY(generated.addSheet("sheet2"));
    QVERIFY(generated.addSheet());
    QCOMPARE(generated.sheetNames(), (QStringList{"sheet2", "Sheet3"}));
}

void TestXlsxDocument::invalidSheetNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("too long") << QString(32, QLatin1Char('x'));
    QTest::newRow("slash") << "a/b";
    QTest::newRow("bracket") << "a[1]";
    QTest::newRow("question mark") << "why?";
    QTest::newRow("star") << "*";
    QTest::newRow("colon") << "a:b";
    QTest::newRow("backslash") << "a\\b";
    QTest::newRow("leading apostrophe") << "'quoted";
    QTest::newRow("line feed") << "two\nlines";
}

void TestXlsxDocument::invalidSheetNames()
{
    QFETCH(QString, name);
    Document doc;
    QVERIFY(!doc.addSheet(name));
    QVERIFY(doc.addSheet("ok"));
    QVERIFY(!doc.renameSheet("ok", name));
    QCOMPARE(doc.sheetNames(), QStringList{"ok"});
}

void TestXlsxDocument::replaceSheetSequence_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("new file") << QStringList() << QStringList{"sheet1"};
    QTest::newRow("file with Data and sheet1") << QStringList{"Data", "sheet1"} << QStringList{"Data", "sheet1"};
    QTest::newRow("file with Sheet1 in capitals") << QStringList{"Sheet1", "Data"} << QStringList{"Data", "sheet1"};
}

void TestXlsxDocument::replaceSheetSequence()
{
    // The export sequence of the trace and frequency-response pages.
    QFETCH(QStringList, existing);
    QFETCH(QStringList, expected);
    const QString file = path("replace.xlsx");
    QFile::remove(file);
    if (!existing.isEmpty()) {
        Document doc;
        for (const QString &name : existing) {
            QVERIFY(doc.addSheet(name));
            QVERIFY(doc.write(1, 1, "old " + name));
        }
        QVERIFY(doc.saveAs(file));
    }
    {
        Document doc(file);
        Format integer;
        integer.setNumberFormat("0");
        const bool renamed = doc.renameSheet("sheet1", "sheet1_tmpNewName");
        QCOMPARE(renamed, existing.contains("sheet1", Qt::CaseInsensitive));
        QVERIFY(doc.addSheet("sheet1"));
        QVERIFY(doc.selectSheet("sheet1"));
        QVERIFY(doc.write(1, 1, "time(s)"));
        QVERIFY(doc.write(2, 1, "0.001000000", integer));
        if (renamed)
            QVERIFY(doc.deleteSheet("sheet1_tmpNewName"));
        QVERIFY(doc.saveAs(file));
    }
    Document doc(file);
    QCOMPARE(doc.sheetNames(), expected);
    QCOMPARE(doc.sheet("sheet1")->read(1, 1).toString(), QStringLiteral("time(s)"));
    QCOMPARE(doc.sheet("sheet1")->read(2, 1).toString(), QStringLiteral("0.001000000"));
    if (existing.contains("Data"))
        QCOMPARE(doc.sheet("Data")->read(1, 1).toString(), QStringLiteral("old Data"));
}

void TestXlsxDocument::deleteAndInsertKeepCurrentSheetSensible()
{
    Document doc;
    QVERIFY(doc.addSheet("A"));
    QVERIFY(doc.addSheet("B"));
    QVERIFY(doc.addSheet("C"));
    QCOMPARE(doc.currentWorksheet()->name(), QStringLiteral("C"));
    QVERIFY(doc.insertSheet(0, "First"));
    QCOMPARE(doc.sheetNames(), (QStringList{"First", "A", "B", "C"}));
    QCOMPARE(doc.currentWorksheet()->name(), QStringLiteral("First"));
    QVERIFY(doc.selectSheet("B"));
    QVERIFY(doc.deleteSheet("A"));
    QCOMPARE(doc.currentWorksheet()->name(), QStringLiteral("B"));
    QVERIFY(doc.deleteSheet("B"));
    QVERIFY(doc.currentWorksheet());
    QVERIFY(doc.deleteSheet("First"));
    QVERIFY(doc.deleteSheet("C"));
    QVERIFY(!doc.currentWorksheet());
    QVERIFY(!doc.deleteSheet("C"));
    QVERIFY(!doc.write(1, 1, 1));
}

static Parts featureWorkbook()
{
    // A workbook as spreadsheet programs write it: styles, a shared formula,
    // merged cells, column widths, rich text, inline strings, booleans,
    // errors, a defined name scoped to a sheet and a calculation chain.
    const QByteArray sst = "<si><t>Name</t></si>"
                           "<si><r><rPr><b/></rPr><t>Bold</t></r><r><t xml:space=\"preserve\"> part</t></r>"
                           "<rPh sb=\"0\" eb=\"1\"><t>ruby</t></rPh></si>"
                           "<si><t>Value</t></si>"
                           "<si><t>line_x000D__x000A_break _x005F_x0041_</t></si>";
    Parts parts = XlsxTestSupport::workbookParts(
        {{"Params",
          "<row r=\"1\" ht=\"30\" customHeight=\"1\"><c r=\"A1\" s=\"1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>2</v></c></row>"
          "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>1</v></c><c r=\"B2\"><v>1.5</v></c></row>"
          "<row r=\"4\"><c r=\"A4\" t=\"inlineStr\"><is><t>inline</t></is></c><c r=\"B4\" t=\"b\"><v>1</v></c>"
          "<c r=\"C4\" t=\"e\"><v>#DIV/0!</v></c></row>"
          "<row r=\"5\"><c r=\"B5\"><f t=\"shared\" ref=\"B5:B6\" si=\"0\">B2*2</f><v>3</v></c>"
          "<c r=\"C5\" t=\"str\"><f>A1&amp;\"x\"</f><v>Namex</v></c></row>"
          "<row r=\"6\"><c r=\"B6\"><f t=\"shared\" si=\"0\"/><v>0</v></c></row>"},
         {"Other", "<row r=\"1\"><c r=\"A1\"><v>7</v></c><c r=\"B1\" s=\"1\"><f>A1*2</f><v>14</v></c>"
                   "<c r=\"C1\" t=\"s\"><v>3</v></c></row>"}},
        sst, 1);
    const QByteArray main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    // Full sheet parts with elements around the cell data.
    QByteArray params = parts.value("xl/worksheets/sheet1.xml");
    params.replace("<sheetData>", "<sheetPr><tabColor rgb=\"FFFF0000\"/></sheetPr><dimension ref=\"A1:C6\"/>"
                                  "<sheetViews><sheetView workbookViewId=\"0\">"
                                  "<pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" state=\"frozen\"/>"
                                  "</sheetView></sheetViews><cols><col min=\"1\" max=\"2\" width=\"20.5\" customWidth=\"1\"/></cols>"
                                  "<sheetData>");
    params.replace("</sheetData>", "</sheetData><mergeCells count=\"1\"><mergeCell ref=\"A1:A2\"/></mergeCells>"
                                   "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>");
    parts["xl/worksheets/sheet1.xml"] = params;
    parts["xl/styles.xml"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><styleSheet xmlns=\"" + main + "\">"
        "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"0.000\"/></numFmts>"
        "<fonts count=\"2\"><font><sz val=\"10\"/><name val=\"Arial\"/></font><font><b/><sz val=\"10\"/><name val=\"Arial\"/></font></fonts>"
        "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill></fills>"
        "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
        "<cellXfs count=\"2\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
        "<xf numFmtId=\"164\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\" applyNumberFormat=\"1\"/></cellXfs>"
        "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
        "</styleSheet>";
    parts["xl/calcChain.xml"] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><calcChain xmlns=\"" + main
        + "\"><c r=\"B5\" i=\"1\"/><c r=\"B1\" i=\"2\"/></calcChain>";
    parts["xl/workbook.xml"].replace("</sheets>", "</sheets><definedNames>"
                                                  "<definedName name=\"_xlnm.Print_Area\" localSheetId=\"1\">Other!$A$1:$B$1</definedName>"
                                                  "<definedName name=\"Gain\">Params!$B$2</definedName></definedNames>"
                                                  "<calcPr calcId=\"191029\"/>");
    parts["xl/workbook.xml"].replace("<workbook ", "<workbook xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" ");
    parts["xl/_rels/workbook.xml.rels"].replace(
        "</Relationships>",
        "<Relationship Id=\"rIdT\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
        "<Relationship Id=\"rIdC\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain\" Target=\"calcChain.xml\"/>"
        "</Relationships>");
    parts["[Content_Types].xml"].replace(
        "</Types>",
        "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
        "<Override PartName=\"/xl/calcChain.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/>"
        "</Types>");
    return parts;
}

void TestXlsxDocument::readsCommonCellKinds()
{
    const QString file = path("features.xlsx");
    QVERIFY(XlsxTestSupport::writeZip(file, featureWorkbook()));
    Document doc(file);
    QVERIFY2(doc.isLoaded(), qPrintable(doc.errorString()));
    QCOMPARE(doc.sheetNames(), (QStringList{"Params", "Other"}));
    Worksheet *params = doc.sheet("Params");
    QCOMPARE(params->read(1, 1), QVariant(QStringLiteral("Name")));
    QCOMPARE(params->read(2, 2), QVariant(1.5));
    QCOMPARE(params->read(4, 1), QVariant(QStringLiteral("inline")));
    QCOMPARE(params->read(4, 2), QVariant(true));
    QCOMPARE(params->read(4, 3), QVariant(QStringLiteral("#DIV/0!")));
    QCOMPARE(params->cellAt(4, 3)->type(), Cell::Type::Error);
    QVERIFY(params->cellAt(5, 2)->hasFormula());
    QCOMPARE(params->cellAt(5, 2)->formula(), QStringLiteral("B2*2"));
    QCOMPARE(params->read(5, 2), QVariant(3.0)); // the cached result
    QCOMPARE(params->read(5, 3), QVariant(QStringLiteral("Namex")));
    QVERIFY(!params->cellAt(3, 1)); // the empty row
    QVERIFY(!params->cellAt(100, 100));
    QCOMPARE(params->dimension(), CellRange("A1:C6"));
    QCOMPARE(params->mergedCells(), QList<CellRange>{CellRange("A1:A2")});
    QCOMPARE(params->columnWidth(2), 20.5);
    QCOMPARE(params->columnWidth(3), 0.0);
    QCOMPARE(doc.sheet("Other")->read(1, 3), QVariant(QStringLiteral("line\r\nbreak _x0041_")));
}

void TestXlsxDocument::richTextReadsAsPlainText()
{
    const QString file = path("rich.xlsx");
    QVERIFY(XlsxTestSupport::writeZip(file, featureWorkbook()));
    Document doc(file);
    QCOMPARE(doc.sheet("Params")->read(2, 1), QVariant(QStringLiteral("Bold part"))); // no phonetic text
}

void TestXlsxDocument::activeSheetIsCurrentAfterLoad()
{
    const QString file = path("active.xlsx");
    QVERIFY(XlsxTestSupport::writeZip(file, featureWorkbook())); // activeTab 1
    {
        Document doc(file);
        QCOMPARE(doc.currentWorksheet()->name(), QStringLiteral("Other"));
        QCOMPARE(doc.read(1, 1), QVariant(7.0));
        QVERIFY(doc.selectSheet("Params"));
        QVERIFY(doc.saveAs(file));
    }
    Document doc(file);
    QCOMPARE(doc.currentWorksheet()->name(), QStringLiteral("Params"));
    // Only the active sheet carries the selection mark, or programs open the
    // workbook with several sheets grouped.
    const Parts parts = XlsxTestSupport::readZip(file);
    QVERIFY(parts.value("xl/worksheets/sheet1.xml").contains("tabSelected=\"1\""));
    QVERIFY(!parts.value("xl/worksheets/sheet2.xml").contains("tabSelected"));
}

void TestXlsxDocument::changingOneCellKeepsEverythingElse()
{
    const QString file = path("change-one.xlsx");
    const Parts original = featureWorkbook();
    QVERIFY(XlsxTestSupport::writeZip(file, original));
    {
        Document doc(file);
        QVERIFY(doc.sheet("Other")->write(3, 3, 99));
        QVERIFY(doc.save());
    }
    const Parts saved = XlsxTestSupport::readZip(file);
    // The untouched sheet is byte for byte what the file had, and the styles
    // and strings it refers to by number are still at their places.
    QCOMPARE(saved.value("xl/worksheets/sheet1.xml"), original.value("xl/worksheets/sheet1.xml"));
    QVERIFY(saved.value("xl/styles.xml").contains("formatCode=\"0.000\""));
    QVERIFY(saved.value("xl/sharedStrings.xml").contains("<rPh"));
    QVERIFY(!saved.contains("xl/calcChain.xml"));
    QVERIFY(!saved.value("[Content_Types].xml").contains("calcChain"));
    QVERIFY(saved.value("xl/workbook.xml").contains("fullCalcOnLoad=\"1\""));
    QVERIFY(saved.value("xl/workbook.xml").contains("localSheetId=\"1\""));
    QVERIFY(saved.value("xl/workbook.xml").contains("xmlns:mc="));

    Document before;
    Document doc(file);
    QVERIFY(doc.isLoaded());
    QCOMPARE(doc.sheetNames(), (QStringList{"Params", "Other"}));
    QCOMPARE(doc.sheet("Other")->read(3, 3), QVariant(99.0));
    QCOMPARE(doc.sheet("Other")->read(1, 1), QVariant(7.0));
    QCOMPARE(doc.sheet("Other")->cellAt(1, 2)->formula(), QStringLiteral("A1*2"));
    QCOMPARE(doc.sheet("Params")->read(2, 1), QVariant(QStringLiteral("Bold part")));
    QCOMPARE(doc.sheet("Params")->dimension(), CellRange("A1:C6"));
}

void TestXlsxDocument::changedSheetKeepsFormulasMergesWidthsAndStyles()
{
    const QString file = path("change-params.xlsx");
    QVERIFY(XlsxTestSupport::writeZip(file, featureWorkbook()));
    {
        Document doc(file);
        Worksheet *params = doc.sheet("Params");
        QVERIFY(params->write(2, 2, 2.5));
        QVERIFY(params->write(7, 1, QStringLiteral("added")));
        QVERIFY(doc.save());
    }
    const QByteArray xml = XlsxTestSupport::readZip(file).value("xl/worksheets/sheet1.xml");
    QVERIFY(xml.contains("<tabColor rgb=\"FFFF0000\"/>"));
    QVERIFY(xml.contains("state=\"frozen\""));
    QVERIFY(xml.contains("<pageMargins"));
    QVERIFY(xml.contains("ht=\"30\""));
    QVERIFY(xml.contains("<dimension ref=\"A1:C7\"/>"));
    QVERIFY(xml.contains("<c r=\"A1\" s=\"1\" t=\"s\"><v>0</v></c>")); // its style and string kept
    QVERIFY(xml.contains("<f t=\"shared\" ref=\"B5:B6\" si=\"0\">B2*2</f>"));
    QVERIFY(xml.contains("<f t=\"shared\" si=\"0\"/>"));
    // The order the format demands: dimension, views, cols, data, merges, margins.
    const int dimension = xml.indexOf("<dimension"), views = xml.indexOf("<sheetViews"), cols = xml.indexOf("<cols"),
              data = xml.indexOf("<sheetData"), merges = xml.indexOf("<mergeCells"), margins = xml.indexOf("<pageMargins");
    QVERIFY(dimension < views && views < cols && cols < data && data < merges && merges < margins);

    Document doc(file);
    Worksheet *params = doc.sheet("Params");
    QCOMPARE(params->read(2, 2), QVariant(2.5));
    QCOMPARE(params->read(7, 1), QVariant(QStringLiteral("added")));
    QCOMPARE(params->read(2, 1), QVariant(QStringLiteral("Bold part")));
    QCOMPARE(params->read(4, 3), QVariant(QStringLiteral("#DIV/0!")));
    QCOMPARE(params->read(5, 3), QVariant(QStringLiteral("Namex")));
    QCOMPARE(params->cellAt(5, 3)->formula(), QStringLiteral("A1&\"x\""));
    QCOMPARE(params->mergedCells(), QList<CellRange>{CellRange("A1:A2")});
    QCOMPARE(params->columnWidth(1), 20.5);

    // Overwriting the cell that defines a shared formula leaves its other
    // cells with their values but without a dangling reference.
    QVERIFY(params->write(5, 2, 1.0));
    QVERIFY(doc.save());
    const QByteArray after = XlsxTestSupport::readZip(file).value("xl/worksheets/sheet1.xml");
    QVERIFY(!after.contains("si=\"0\""));
    Document reread(file);
    QCOMPARE(reread.sheet("Params")->read(6, 2), QVariant(0.0));
}

void TestXlsxDocument::deletedSheetTakesItsPartsAlong()
{
    const QString file = path("delete.xlsx");
    Parts parts = featureWorkbook();
    // A drawing hangs off the second sheet.
    parts["xl/worksheets/_rels/sheet2.xml.rels"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing\" Target=\"../drawings/drawing1.xml\"/>"
        "</Relationships>";
    parts["xl/drawings/drawing1.xml"] = "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\"/>";
    parts["[Content_Types].xml"].replace("</Types>", "<Override PartName=\"/xl/drawings/drawing1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.drawing+xml\"/></Types>");
    QVERIFY(XlsxTestSupport::writeZip(file, parts));
    {
        Document doc(file);
        QVERIFY(doc.deleteSheet("Other"));
        QVERIFY(doc.save());
    }
    const Parts saved = XlsxTestSupport::readZip(file);
    QVERIFY(!saved.contains("xl/worksheets/sheet2.xml"));
    QVERIFY(!saved.contains("xl/drawings/drawing1.xml"));
    QVERIFY(!saved.value("[Content_Types].xml").contains("drawing1"));
    // The print area of the deleted sheet goes with it; the workbook name stays.
    QVERIFY(!saved.value("xl/workbook.xml").contains("Print_Area"));
    QVERIFY(saved.value("xl/workbook.xml").contains("name=\"Gain\""));
    QVERIFY(saved.value("xl/workbook.xml").contains("activeTab=\"0\""));
    Document doc(file);
    QCOMPARE(doc.sheetNames(), QStringList{"Params"});
    QCOMPARE(doc.sheet("Params")->read(2, 2), QVariant(1.5));
}

void TestXlsxDocument::formatsAndLayoutRoundTrip()
{
    const QString file = path("formats.xlsx");
    {
        Document doc;
        QVERIFY(doc.addSheet("HMI"));
        Format format;
        format.setFontColor(Qt::black);
        format.setFontSize(11);
        format.setHorizontalAlignment(Format::AlignLeft);
        QVERIFY(doc.write(1, 1, "Title", format));
        QVERIFY(doc.mergeCells(CellRange(1, 1, 1, 4)));
        QVERIFY(doc.mergeCells(CellRange(1, 1, 1, 4))); // the same range again is no change
        QVERIFY(!doc.mergeCells(CellRange(1, 3, 2, 5))); // overlapping
        QVERIFY(!doc.mergeCells(CellRange(2, 2, 2, 2))); // one cell
        QVERIFY(doc.setColumnWidth(1, 3, 18));
        QVERIFY(!doc.setColumnWidth(0, 12));
        QVERIFY(!doc.setColumnWidth(1, 300));
        Format integer;
        integer.setNumberFormat("0");
        QVERIFY(doc.write(2, 1, 12.7, integer));
        Format custom;
        custom.setNumberFormat("0.0000");
        QVERIFY(doc.write(2, 2, 12.7, custom));
        QVERIFY(doc.write(2, 3, 1.0, format)); // a look already used
        QVERIFY(doc.saveAs(file));
    }
    const QByteArray styles = XlsxTestSupport::readZip(file).value("xl/styles.xml");
    QVERIFY(styles.contains("<alignment horizontal=\"left\"/>"));
    QVERIFY(styles.contains("rgb=\"FF000000\""));
    QVERIFY(styles.contains("<numFmt numFmtId=\"164\" formatCode=\"0.0000\"/>"));
    QVERIFY(styles.contains("<xf numFmtId=\"1\""));
    QVERIFY(styles.contains("<cellXfs count=\"4\">"));
    Document doc(file);
    Worksheet *sheet = doc.sheet("HMI");
    QCOMPARE(sheet->mergedCells(), QList<CellRange>{CellRange("A1:D1")});
    QCOMPARE(sheet->columnWidth(2), 18.0);
    QCOMPARE(sheet->columnWidth(4), 0.0);
    QCOMPARE(sheet->read(2, 1), QVariant(12.7)); // the look does not change the value
}

void TestXlsxDocument::usedRangeComesFromTheCells()
{
    const QString file = path("range.xlsx");
    Parts parts = XlsxTestSupport::workbookParts(
        {{"S", "<row r=\"3\"><c r=\"C3\"><v>1</v></c></row><row r=\"8\"><c r=\"B8\" s=\"0\"/><c r=\"E8\"><v>2</v></c></row>"}});
    // A stale dimension element must not be believed.
    parts["xl/worksheets/sheet1.xml"].replace("<sheetData>", "<dimension ref=\"A1:XFD1048576\"/><sheetData>");
    QVERIFY(XlsxTestSupport::writeZip(file, parts));
    Document doc(file);
    QCOMPARE(doc.dimension(), CellRange("C3:E8"));
    QCOMPARE(doc.dimension().rowCount(), 6);
    QCOMPARE(doc.dimension().columnCount(), 3);
    QVERIFY(!doc.cellAt(8, 2));
    // Clearing cells shrinks the range.
    QVERIFY(doc.write(8, 5, QVariant()));
    QCOMPARE(doc.dimension(), CellRange("C3:C3"));
    QVERIFY(doc.write(3, 3, QString()));
    QCOMPARE(doc.dimension().rowCount(), 0);
}

void TestXlsxDocument::prefixedPartsStayPrefixed()
{
    // Some producers bind the main namespace to a prefix ("x:worksheet").
    const QString file = path("prefixed.xlsx");
    Parts parts = XlsxTestSupport::workbookParts({{"P", ""}}, "<x:si><x:t>hello</x:t></x:si>");
    const QByteArray main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    parts["xl/worksheets/sheet1.xml"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<x:worksheet xmlns:x=\"" + main + "\">"
        "<x:sheetData><x:row r=\"1\"><x:c r=\"A1\" t=\"s\"><x:v>0</x:v></x:c></x:row></x:sheetData>"
        "<x:pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
        "</x:worksheet>";
    parts["xl/sharedStrings.xml"] = "<?xml version=\"1.0\"?>\n<x:sst xmlns:x=\"" + main
        + "\" count=\"1\"><x:si><x:t>hello</x:t></x:si></x:sst>";
    QByteArray workbook = parts.value("xl/workbook.xml");
    workbook.replace("<workbook xmlns=", "<x:workbook xmlns:x=").replace("</workbook>", "</x:workbook>");
    workbook.replace("<bookViews>", "<x:bookViews>").replace("</bookViews>", "</x:bookViews>");
    workbook.replace("<workbookView", "<x:workbookView").replace("<sheets>", "<x:sheets>");
    workbook.replace("</sheets>", "</x:sheets>").replace("<sheet ", "<x:sheet ");
    parts["xl/workbook.xml"] = workbook;
    QVERIFY(XlsxTestSupport::writeZip(file, parts));
    {
        Document doc(file);
        QVERIFY2(doc.isLoaded(), qPrintable(doc.errorString()));
        QCOMPARE(doc.read(1, 1), QVariant(QStringLiteral("hello")));
        QVERIFY(doc.write(2, 2, QStringLiteral("world")));
        QVERIFY(doc.mergeCells(CellRange("C3:D3")));
        QVERIFY(doc.addSheet("New"));
        QVERIFY(doc.save());
    }
    const Parts saved = XlsxTestSupport::readZip(file);
    const QByteArray sheet = saved.value("xl/worksheets/sheet1.xml");
    QVERIFY(sheet.contains("<x:c r=\"B2\" t=\"s\"><x:v>1</x:v></x:c>"));
    QVERIFY(sheet.contains("<x:mergeCells count=\"1\"><x:mergeCell ref=\"C3:D3\"/></x:mergeCells><x:pageMargins"));
    QVERIFY(saved.value("xl/sharedStrings.xml").contains("<x:si><x:t>world</x:t></x:si></x:sst>"));
    QVERIFY(saved.value("xl/workbook.xml").contains("<x:sheet name=\"New\""));
    Document doc(file);
    QCOMPARE(doc.sheetNames(), (QStringList{"P", "New"}));
    QCOMPARE(doc.sheet("P")->read(2, 2), QVariant(QStringLiteral("world")));
    QCOMPARE(doc.sheet("P")->read(1, 1), QVariant(QStringLiteral("hello")));
}

void TestXlsxDocument::sizesFromTheFileAreBounded_data()
{
    QTest::addColumn<QByteArray>("sheetData");
    QTest::addColumn<QByteArray>("strings");
    QTest::addColumn<bool>("readable");
    QTest::newRow("huge declared string count") << QByteArray("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>")
                                                << QByteArray("<si><t>x</t></si>") << true;
    QTest::newRow("column past XFD") << QByteArray("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>") << QByteArray() << false;
    QTest::newRow("row past the last") << QByteArray("<row r=\"1048577\"><c r=\"A1048577\"><v>1</v></c></row>") << QByteArray() << false;
    QTest::newRow("row number overflow") << QByteArray("<row r=\"99999999999\"><c><v>1</v></c></row>") << QByteArray() << false;
    QTest::newRow("string index past the table") << QByteArray("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>4000000000</v></c></row>")
                                                 << QByteArray("<si><t>x</t></si>") << false;
    QTest::newRow("negative string index") << QByteArray("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>-1</v></c></row>")
                                           << QByteArray("<si><t>x</t></si>") << false;
    QTest::newRow("cells without references") << QByteArray("<row><c><v>1</v></c><c><v>2</v></c></row><row><c><v>3</v></c></row>")
                                              << QByteArray() << true;
}

void TestXlsxDocument::sizesFromTheFileAreBounded()
{
    QFETCH(QByteArray, sheetData);
    QFETCH(QByteArray, strings);
    QFETCH(bool, readable);
    const QString file = path("bounded.xlsx");
    Parts parts = XlsxTestSupport::workbookParts({{"S", sheetData}}, strings);
    parts["xl/sharedStrings.xml"].replace("<sst ", "<sst count=\"4000000000\" uniqueCount=\"4000000000\" ");
    QVERIFY(XlsxTestSupport::writeZip(file, parts));
    Document doc(file);
    QCOMPARE(doc.isLoaded(), readable);
    QCOMPARE(doc.sheetNames().size(), readable ? 1 : 0);
    if (QByteArray(QTest::currentDataTag()) == "cells without references") {
        QCOMPARE(doc.read(1, 2), QVariant(2.0));
        QCOMPARE(doc.read(2, 1), QVariant(3.0));
    }
}

// <col> ranges are kept as ranges: a file repeating a setting for every
// column many times costs one entry, and partial changes split ranges.
void TestXlsxDocument::columnSettingsAreRanges()
{
    const QString file = path("columns.xlsx");
    Parts parts = XlsxTestSupport::workbookParts({{"S", QByteArray("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>")}});
    QByteArray cols = "<cols>";
    quint32 seed = 99;
    for (int i = 0; i < 100000; ++i)
        cols += "<col min=\"1\" max=\"16384\" width=\"" + QByteArray::number(i % 7 + 1) + "\"/>" + noiseComment(seed);
    cols += "<col min=\"5\" max=\"9\" width=\"20\" hidden=\"1\"/></cols>";
    QByteArray &sheet = parts["xl/worksheets/sheet1.xml"];
    QVERIFY(sheet.contains("<sheetData"));
    sheet.replace("<sheetData", cols + "<sheetData");
    QVERIFY(XlsxTestSupport::writeZip(file, parts));
    {
        Document doc(file);
        QVERIFY2(doc.isLoaded(), qPrintable(doc.errorString()));
        Worksheet *read = doc.sheet("S");
        const double last = 99999 % 7 + 1;
        QCOMPARE(read->columnWidth(1), last);
        QCOMPARE(read->columnWidth(5), 20.0);
        QCOMPARE(read->columnWidth(9), 20.0);
        QCOMPARE(read->columnWidth(16384), last);
        QVERIFY(read->setColumnWidth(8, 12, 3));
        QCOMPARE(read->columnWidth(7), 20.0);
        QCOMPARE(read->columnWidth(8), 3.0);
        QCOMPARE(read->columnWidth(12), 3.0);
        QCOMPARE(read->columnWidth(13), last);
        QVERIFY(doc.save());
    }
    const QByteArray written = XlsxTestSupport::readZip(file).value("xl/worksheets/sheet1.xml");
    const QByteArray w = QByteArray::number(99999 % 7 + 1);
    QVERIFY2(written.contains("<cols><col min=\"1\" max=\"4\" width=\"" + w + "\"/>"
                              "<col min=\"5\" max=\"7\" width=\"20\" hidden=\"1\"/>"
                              "<col min=\"8\" max=\"9\" width=\"3\" hidden=\"1\" customWidth=\"1\"/>"
                              "<col min=\"10\" max=\"12\" width=\"3\" customWidth=\"1\"/>"
                              "<col min=\"13\" max=\"16384\" width=\"" + w + "\"/></cols>"),
             written.left(written.indexOf("<sheetData")).constData());
}

void TestXlsxDocument::workbookCellsAreBounded_data()
{
    QTest::addColumn<qint64>("cells");
    QTest::addColumn<bool>("readable");
    QTest::newRow("10,000,000 cells") << qint64(10000000) << true;
    QTest::newRow("one more") << qint64(10000001) << false;
}

// The bound counts the cells of all sheets together: two sheets of half
// the cells each, then one more.
void TestXlsxDocument::workbookCellsAreBounded()
{
    QFETCH(qint64, cells);
    QFETCH(bool, readable);
    quint32 seed = 12345;
    const auto rowOf = [&seed](int count) {
        QByteArray row = "<row>";
        for (int i = 0; i < count; i += 64)
            row += noiseComment(seed) + QByteArray("<c/>").repeated(qMin(64, count - i));
        return row + "</row>";
    };
    const auto sheetOf = [&rowOf](qint64 count) {
        QByteArray data;
        for (qint64 i = 0; i < count / 16384; ++i)
            data += rowOf(16384);
        if (count % 16384)
            data += rowOf(int(count % 16384));
        return data;
    };
    const QString file = path("cells.xlsx");
    Parts parts = XlsxTestSupport::workbookParts({{"A", sheetOf(cells / 2)}, {"B", sheetOf(cells - cells / 2)}});
    QVERIFY(XlsxTestSupport::writeZip(file, parts));
    parts.clear();
    Document doc(file);
    QCOMPARE(doc.isLoaded(), readable);
    if (!readable)
        QVERIFY2(doc.errorString().contains(QStringLiteral("more than 10000000 cells in the workbook")),
                 qPrintable(doc.errorString()));
}

void TestXlsxDocument::readRefusesTextsACellCannotHold_data()
{
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<QByteArray>("sharedItem");
    QTest::addColumn<int>("length"); // of the text read; 0: refused
    const QByteArray full(32767, 'a');
    const QByteArray over(32768, 'a');
    QTest::newRow("inline, full") << "<c r=\"A1\" t=\"inlineStr\"><is><t>" + full + "</t></is></c>" << QByteArray() << 32767;
    QTest::newRow("inline, one more") << "<c r=\"A1\" t=\"inlineStr\"><is><t>" + over + "</t></is></c>" << QByteArray() << 0;
    QTest::newRow("inline runs, one more")
        << "<c r=\"A1\" t=\"inlineStr\"><is><r><t>" + full + "</t></r><r><t>b</t></r></is></c>" << QByteArray() << 0;
    QTest::newRow("escaped, full") << "<c r=\"A1\" t=\"inlineStr\"><is><t>" + QByteArray("_x0041_").repeated(32767)
                                         + "</t></is></c>"
                                   << QByteArray() << 32767;
    QTest::newRow("shared, full") << QByteArray("<c r=\"A1\" t=\"s\"><v>0</v></c>") << "<si><t>" + full + "</t></si>" << 32767;
    QTest::newRow("shared, one more") << QByteArray("<c r=\"A1\" t=\"s\"><v>0</v></c>") << "<si><t>" + over + "</t></si>" << 0;
    QTest::newRow("formula text result, one more") << "<c r=\"A1\" t=\"str\"><v>" + over + "</v></c>" << QByteArray() << 0;
    QTest::newRow("formula, one more") << "<c r=\"A1\"><f>" + over + "</f><v>1</v></c>" << QByteArray() << 0;
}

// No cell text is read past what a cell can hold.
void TestXlsxDocument::readRefusesTextsACellCannotHold()
{
    QFETCH(QByteArray, cell);
    QFETCH(QByteArray, sharedItem);
    QFETCH(int, length);
    const QString file = path("long_text.xlsx");
    QVERIFY(XlsxTestSupport::writeZip(file, XlsxTestSupport::workbookParts({{"S", "<row r=\"1\">" + cell + "</row>"}}, sharedItem)));
    Document doc(file);
    QCOMPARE(doc.isLoaded(), length > 0);
    if (length == 0) {
        QVERIFY2(doc.errorString().contains(QStringLiteral("a cell text longer than 32767 characters")),
                 qPrintable(doc.errorString()));
        return;
    }
    QCOMPARE(doc.read(1, 1).toString().size(), length);
}

void TestXlsxDocument::inflatedPartIsRefusedBeforeItIsHeld_data()
{
    QTest::addColumn<quint32>("claimedSize");
    QTest::addColumn<int>("padding");
    QTest::addColumn<bool>("claimsFileAsCompressed");
    QTest::addColumn<QString>("refusal");
    const QString ratio = QStringLiteral("inflates to more than 100 times its compressed size");
    QTest::newRow("honest directory") << quint32(0) << 0 << false << ratio;
    QTest::newRow("directory says 1 MiB") << quint32(1024 * 1024) << 0 << false
                                          << QStringLiteral("damaged part xl/worksheets/sheet1.xml");
    // A part that does not compress lends the file its size; the sheet is
    // still judged by its own compressed size.
    QTest::newRow("padded by an incompressible part") << quint32(0) << 6 << false << ratio;
    QTest::newRow("padded, directory gives the sheet the file's size") << quint32(0) << 6 << true << ratio;
}

// A half-megabyte file whose sheet inflates to 500 MiB: refused, having held
// a small part of it at most, whether the archive's directory tells its
// real size or lies.
void TestXlsxDocument::inflatedPartIsRefusedBeforeItIsHeld()
{
    QFETCH(quint32, claimedSize);
    QFETCH(int, padding);
    QFETCH(bool, claimsFileAsCompressed);
    QFETCH(QString, refusal);
    if (!AllocationPeak::available())
        QSKIP("allocation peaks are measured in the sanitizer build only");
    const QString file = path("inflated.xlsx");
    Parts parts = XlsxTestSupport::workbookParts({{"S", QByteArray()}});
    const QByteArray sheet = parts.take("xl/worksheets/sheet1.xml");
    if (padding) {
        QByteArray noise(padding * 1024 * 1024, Qt::Uninitialized);
        quint32 seed = 777;
        for (char &c : noise)
            c = char((seed = seed * 1103515245u + 12345u) >> 24);
        parts.insert("xl/media/noise.bin", noise);
    }
    QVERIFY(XlsxTestSupport::writeZip(file, parts));
    {
        // Streamed into the archive so that the test itself never holds it.
        QuaZip zip(file);
        QVERIFY(zip.open(QuaZip::mdAdd));
        QuaZipFile part(&zip);
        QVERIFY(part.open(QIODevice::WriteOnly, QuaZipNewInfo("xl/worksheets/sheet1.xml")));
        const int split = sheet.indexOf("</sheetData>");
        QVERIFY(split > 0);
        part.write(sheet.left(split));
        const QByteArray row = "<row>" + QByteArray("<c/>").repeated(16384) + "</row>";
        const QByteArray block = row.repeated(16);
        qint64 written = 0;
        while (written < qint64(500) * 1024 * 1024)
            written += part.write(block);
        part.write(sheet.mid(split));
        part.close();
        zip.close();
        QCOMPARE(zip.getZipError(), ZIP_OK);
    }
    QVERIFY2(QFileInfo(file).size() < (padding + 1) * 1024 * 1024, qPrintable(QString::number(QFileInfo(file).size())));
    if (claimedSize || claimsFileAsCompressed) {
        // Every central directory entry of the sheet gets the false size.
        QFile zipFile(file);
        QVERIFY(zipFile.open(QIODevice::ReadWrite));
        QByteArray bytes = zipFile.readAll();
        const QByteArray entry("PK\x01\x02", 4);
        int patched = 0;
        for (int at = bytes.indexOf(entry); at >= 0; at = bytes.indexOf(entry, at + 4)) {
            const int nameLength = uchar(bytes[at + 28]) | uchar(bytes[at + 29]) << 8;
            if (bytes.mid(at + 46, nameLength) != "xl/worksheets/sheet1.xml")
                continue;
            const int field = claimedSize ? 24 : 20; // uncompressed or compressed size
            const quint32 claimed = claimedSize ? claimedSize : quint32(bytes.size());
            for (int i = 0; i < 4; ++i)
                bytes[at + field + i] = char(claimed >> (8 * i));
            ++patched;
        }
        QCOMPARE(patched, 1);
        QVERIFY(zipFile.seek(0));
        QCOMPARE(zipFile.write(bytes), qint64(bytes.size()));
    }

    AllocationPeak::Scope scope;
    {
        Document doc(file);
        QVERIFY(!doc.isLoaded());
        QVERIFY2(doc.errorString().contains(refusal), qPrintable(doc.errorString()));
    }
    QVERIFY2(scope.peak() < qint64(64) * 1024 * 1024, qPrintable(QString::number(scope.peak())));
    // The measurement itself sees a large block, so the bound above can fail.
    QByteArray large(80 * 1024 * 1024, 'x');
    QVERIFY(scope.peak() >= large.size());
}

void TestXlsxDocument::sheetChildrenAreBounded_data()
{
    QTest::addColumn<int>("extra");
    QTest::addColumn<bool>("readable");
    QTest::newRow("100 unknown children") << 100 << true;
    QTest::newRow("200,000 unknown children") << 200000 << false;
}

// Unknown children of the worksheet are kept for saving them verbatim; a
// real sheet has a few dozen, a hostile one is refused, not outlined.
void TestXlsxDocument::sheetChildrenAreBounded()
{
    QFETCH(int, extra);
    QFETCH(bool, readable);
    const QString file = path("children.xlsx");
    Parts parts = XlsxTestSupport::workbookParts({{"S", QByteArray("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>")}});
    QByteArray children;
    quint32 seed = 7;
    for (int i = 0; i < extra; ++i)
        children += "<extLst/>" + noiseComment(seed);
    parts["xl/worksheets/sheet1.xml"].replace("</worksheet>", children + "</worksheet>");
    QVERIFY(XlsxTestSupport::writeZip(file, parts));
    Document doc(file);
    QCOMPARE(doc.isLoaded(), readable);
    if (readable)
        QCOMPARE(doc.read(1, 1), QVariant(1.0));
    else
        QVERIFY2(doc.errorString().contains(QStringLiteral("more than 10000 elements in the worksheet")),
                 qPrintable(doc.errorString()));
}

void TestXlsxDocument::writeRefusesTextsACellCannotHold()
{
    Document doc;
    QVERIFY(doc.addSheet("S"));
    QVERIFY(doc.write(1, 1, QString(Worksheet::MaxTextLength, QLatin1Char('x'))));
    QVERIFY(!doc.write(1, 2, QString(Worksheet::MaxTextLength + 1, QLatin1Char('x'))));
    QVERIFY(!doc.write(1, 3, QByteArray(Worksheet::MaxTextLength + 1, 'x')));
    QCOMPARE(doc.read(1, 1).toString().size(), Worksheet::MaxTextLength);
    QVERIFY(!doc.read(1, 2).isValid());
}

void TestXlsxDocument::damagedPartsNeverGiveHalfAWorkbook()
{
    // Every part cut short at several places: the result is either the whole
    // workbook (a part the reader may do without) or no sheet at all, and a
    // loaded one still saves and reads back.
    const Parts good = featureWorkbook();
    const QString file = path("damaged.xlsx");
    const QString resaved = path("damaged-resaved.xlsx");
    for (auto it = good.cbegin(); it != good.cend(); ++it) {
        for (int fraction : {0, 1, 2, 3, 5, 8}) {
            Parts parts = good;
            parts[it.key()] = it.value().left(it.value().size() * fraction / 9);
            QVERIFY(XlsxTestSupport::writeZip(file, parts));
            Document doc(file);
            const QString where = it.key() + " cut at " + QString::number(fraction) + "/9";
            if (!doc.isLoaded()) {
                QVERIFY2(doc.sheetNames().isEmpty(), qPrintable(where));
                continue;
            }
            QCOMPARE(doc.sheetNames(), (QStringList{"Params", "Other"}));
            QVERIFY2(doc.sheet("Params")->write(9, 9, "x"), qPrintable(where));
            QVERIFY2(doc.saveAs(resaved), qPrintable(where + ": " + doc.errorString()));
            Document reread(resaved);
            QVERIFY2(reread.isLoaded(), qPrintable(where + ": " + reread.errorString()));
            QCOMPARE(reread.sheet("Params")->read(9, 9), QVariant(QStringLiteral("x")));
        }
    }
}

void TestXlsxDocument::failedSaveLeavesOldFileWhole()
{
    const QString file = path("atomic.xlsx");
    {
        Document doc;
        QVERIFY(doc.addSheet("Keep"));
        QVERIFY(doc.write(1, 1, "old content"));
        QVERIFY(doc.saveAs(file));
    }
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray before = in.readAll();
    in.close();

    Document big;
    QVERIFY(big.addSheet("Big"));
    for (int row = 1; row <= 20000; ++row)
        QVERIFY(big.write(row, 1, QStringLiteral("text %1 that does not compress to nothing %2").arg(row).arg(row * 7919)));

    // Writes past 64 KiB fail, as on a full disk.
    struct rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 64 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved_ok = big.saveAs(file);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!saved_ok);
    QVERIFY(!big.errorString().isEmpty());
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll(), before);
    in.close();
    // No temporary file left beside it.
    QCOMPARE(QDir(m_dir.path()).entryList({"atomic*"}, QDir::Files), QStringList{"atomic.xlsx"});
    Document doc(file);
    QCOMPARE(doc.read(1, 1), QVariant(QStringLiteral("old content")));
}

void TestXlsxDocument::saveWithoutSheetOrPathFails()
{
    Document empty;
    QVERIFY(!empty.saveAs(path("empty.xlsx")));
    QVERIFY(!QFile::exists(path("empty.xlsx")));
    QVERIFY(!empty.errorString().isEmpty());
    Document unnamed;
    QVERIFY(unnamed.addSheet());
    QVERIFY(!unnamed.save());
    QVERIFY(!unnamed.saveAs(path("no-such-dir/x.xlsx")));
    QVERIFY(!unnamed.errorString().isEmpty());
}

void TestXlsxDocument::documentsWorkOnWorkerThreads()
{
    QList<QThread *> threads;
    QVector<bool> results(4, false);
    for (int t = 0; t < 4; ++t) {
        threads.append(QThread::create([this, t, &results] {
            const QString file = path(QStringLiteral("thread%1.xlsx").arg(t));
            Document doc(file);
            doc.addSheet("sheet1");
            for (int row = 1; row <= 500; ++row)
                doc.write(row, 1, row * t);
            bool ok = doc.saveAs(file);
            Document reread(file);
            ok = ok && reread.read(500, 1) == QVariant(500.0 * t);
            results[t] = ok;
        }));
        threads.last()->start();
    }
    for (QThread *thread : threads) {
        QVERIFY(thread->wait(60000));
        delete thread;
    }
    QCOMPARE(results, QVector<bool>(4, true));
}

QTEST_GUILESS_MAIN(TestXlsxDocument)
#include "tst_xlsxdocument.moc"
