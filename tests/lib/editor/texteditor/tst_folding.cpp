// Keyword folding: the regions found, folding nested regions in the
// document, and the background computation's scheduling and lifetime.
#include "editorfold.h"
#include "editormargin.h"
#include "texteditorviewer.h"

#include "base/zelconfig.h"

#include <QStandardPaths>
#include <QTextBlock>
#include <QtTest>

using namespace ZELEditor;

namespace {

const QStringList kStKeys = {"IF", "ELSIF", "ELSE", "CASE", "WHILE", "FOR", "REPEAT"};
const QStringList kDeclKeys = {"VAR", "VAR_INPUT", "VAR_OUTPUT", "VAR_IN_OUT", "VAR_TEMP", "VAR_GLOBAL", "TYPE", "STRUCT"};

// The regions as "start-end" texts, with the start keyword.
QStringList describe(const FoldResult& result)
{
    QStringList out;
    for (const EditorFold& f : result.regions)
        out << QString("%1:%2-%3").arg(f.startKey).arg(f.startLine).arg(f.endLine);
    return out;
}

FoldResult compute(const QString& text, const QStringList& keys, bool custom = false,
                   const QHash<QString, QStringList>& extra = {})
{
    TextEditorViewer::loadFoldKeyWord();
    FoldInput input;
    input.lines = text.split('\n');
    input.hidden = QVector<bool>(input.lines.size(), false);
    input.startKeys = keys;
    input.stopKeys = TextEditorViewer::foldKeyWordTable();
    for (auto it = extra.begin(); it != extra.end(); ++it)
        input.stopKeys.insert(it.key(), it.value());
    input.customFold = custom;
    return computeFoldRegions(input);
}

class StBody : public TextEditorViewer
{
public:
    explicit StBody(const QString& text) : TextEditorViewer(nullptr, FunctionBlockBody, text)
    {
        m_startKeyList = kStKeys;
    }
};

bool hidden(TextEditorViewer& editor, int line)
{
    return !editor.document()->findBlockByNumber(line).isVisible();
}

QString longProgram(int blocks)
{
    QString text;
    for (int i = 0; i < blocks; ++i)
        text += QString("IF a%1 THEN\n    x := %1;\nELSE\n    FOR i := 1 TO 3 DO\n        y := i;\n    END_FOR;\nEND_IF;\n").arg(i);
    return text;
}

} // namespace

class TestFolding : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        ZELConfig::setConfigData("UIStyle/TypeId", "0");
        TextEditorViewer::loadFoldKeyWord();
    }

    void regions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("regions");
        QTest::newRow("if branches")
            << "IF a THEN\n x := 1;\nELSIF b THEN\n x := 2;\nELSE\n x := 3;\nEND_IF;" << kStKeys
            << QStringList{"IF:0-1", "ELSIF:2-3", "ELSE:4-5"};
        QTest::newRow("indented lower case") << "  if a then\n  x := 1;\n  end_if;" << kStKeys << QStringList{"IF:0-1"};
        QTest::newRow("keyword further right") << "x := 1; (* IF *)\ny;\nEND_IF;" << kStKeys << QStringList{};
        QTest::newRow("var_input is not var") << "VAR_INPUT\n a : INT;\nEND_VAR" << kDeclKeys
                                              << QStringList{"VAR_INPUT:0-1"};
        QTest::newRow("program instance") << "PROGRAM P1 WITH T1 : MainProg;\nx\nEND_PROGRAM"
                                          << TextEditorViewer::foldStartKeys() << QStringList{};
        QTest::newRow("program body") << "PROGRAM MainProg\nx\nEND_PROGRAM" << TextEditorViewer::foldStartKeys()
                                      << QStringList{"PROGRAM:0-1"};
        QTest::newRow("end function block is not end function")
            << "FUNCTION f\nx\nEND_FUNCTION_BLOCK\nEND_FUNCTION" << TextEditorViewer::foldStartKeys()
            << QStringList{"FUNCTION:0-2"};
        QTest::newRow("unterminated") << "WHILE a DO\nx := 1;" << kStKeys << QStringList{};
        QTest::newRow("one-line if") << "IF a THEN b := 1; END_IF;\nc;\nELSE\nd;\nEND_IF;" << kStKeys
                                     << QStringList{"IF:0-1", "ELSE:2-3"};
        QTest::newRow("empty lines belong") << "FOR i := 1 TO 2 DO\n\nx;\n\nEND_FOR;" << kStKeys
                                            << QStringList{"FOR:0-3"};
        QTest::newRow("empty body") << "REPEAT\nEND_REPEAT;" << kStKeys << QStringList{"REPEAT:0-0"};
        QTest::newRow("nested") << "IF a THEN\n IF b THEN\n  x;\n END_IF;\n y;\nEND_IF;" << kStKeys
                                << QStringList{"IF:0-4", "IF:1-2"};
    }
    void regions()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, regions);
        QCOMPARE(describe(compute(text, keys)), regions);
    }

    void lineMarks()
    {
        const FoldResult r = compute("IF a THEN\n IF b THEN\n  x;\n END_IF;\n y;\nEND_IF;", kStKeys);
        QCOMPARE(r.lines.value(2), true);  // end of the inner region
        QCOMPARE(r.lines.value(4), true);  // end of the outer region
        QCOMPARE(r.lines.value(3), false);
        QVERIFY(r.lines.contains(1));
        QVERIFY(!r.lines.contains(0));
    }

    void customKeywordsMatchByPrefix()
    {
        const QHash<QString, QStringList> table = {{"#BEGIN", {"#END"}}};
        QCOMPARE(describe(compute("#BEGIN\nx\n#END", {"#BEGIN"}, true, table)), QStringList({"#BEGIN:0-1"}));
        QCOMPARE(describe(compute("#BEGIN\nx\n#END", {"#BEGIN"}, false, table)), QStringList());
    }

    void foldedIsReadBackFromVisibility()
    {
        TextEditorViewer::loadFoldKeyWord();
        FoldInput input;
        input.lines = QString("IF a THEN\nx;\nEND_IF;").split('\n');
        input.hidden = {false, true, false};
        input.startKeys = kStKeys;
        input.stopKeys = TextEditorViewer::foldKeyWordTable();
        QVERIFY(computeFoldRegions(input).regions.value(0).folded);
    }

    void setHashFoldListSharesTheTable()
    {
        TextEditorViewer editor(nullptr, TextEditorViewer::ProgramBody);
        editor.setHashFoldList({{"$BLOCK", {"$ENDBLOCK"}}});
        QCOMPARE(editor.startKeyList(), QStringList({"$BLOCK"}));
        QCOMPARE(TextEditorViewer::foldKeyWordTable().value("$BLOCK"), QStringList({"$ENDBLOCK"}));
        QCOMPARE(TextEditorViewer::foldKeyWordTable().value("IF"), QStringList({"ELSIF", "ELSE", "END_IF"}));
    }

    void foldAndUnfoldNested()
    {
        StBody editor("IF a THEN\n IF b THEN\n  x;\n END_IF;\n y;\nEND_IF;");
        editor.resize(400, 300);
        editor.show();
        QTRY_COMPARE(editor.foldMap().size(), 2);
        editor.handleFold(1);
        QVERIFY(hidden(editor, 2));
        QVERIFY(!hidden(editor, 3));
        editor.handleFold(0);
        for (int line = 1; line <= 4; ++line)
            QVERIFY(hidden(editor, line));
        QVERIFY(!hidden(editor, 0) && !hidden(editor, 5));
        editor.handleFold(0);
        QVERIFY(!hidden(editor, 1));
        QVERIFY(hidden(editor, 2)); // the nested region stays folded
        QVERIFY(!hidden(editor, 3) && !hidden(editor, 4));
        QVERIFY(editor.foldMap().value(1).folded);
        QVERIFY(!editor.foldMap().value(0).folded);
        editor.handleFold(1);
        QVERIFY(!hidden(editor, 2));
    }

    void foldClickInTheMargin()
    {
        StBody editor("IF a THEN\n x;\n y;\nEND_IF;\nz;");
        editor.resize(400, 300);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QTRY_COMPARE(editor.foldMap().size(), 1);
        EditorMargin* margin = editor.margin();
        const int top = int(editor.document()->documentMargin());
        QTest::mousePress(margin, Qt::LeftButton, Qt::NoModifier,
                          QPoint(margin->columnLeft(2) + 2, top + margin->lineHeight() / 2));
        QVERIFY(hidden(editor, 1) && hidden(editor, 2));
        // The row after number 1 now shows number 4.
        QCOMPARE(margin->findCurrentBlockNumber(top + margin->lineHeight() + margin->lineHeight() / 2), 3);
    }

    void requestDuringAComputationRunsOnceMore()
    {
        StBody editor(longProgram(3000));
        QTRY_VERIFY(!editor.isFoldComputing());
        const int before = editor.foldComputationCount();
        editor.updateFold();
        QVERIFY(editor.isFoldComputing());
        editor.updateFold();
        editor.updateFold();
        QTRY_VERIFY_WITH_TIMEOUT(!editor.isFoldComputing(), 20000);
        QCOMPARE(editor.foldComputationCount(), before + 2);
        QCOMPARE(editor.foldMap().size(), 3000 * 3);
    }

    void editsRefoldAfterThePause()
    {
        StBody editor("x;");
        QTRY_VERIFY(!editor.isFoldComputing());
        QTextCursor cursor(editor.document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText("\nWHILE a DO\n b;\nEND_WHILE;");
        QTRY_COMPARE_WITH_TIMEOUT(editor.foldMap().size(), 1, 3000);
        QCOMPARE(editor.foldMap().first().startLine, 1);
    }

    // The editor may be closed while its fold computation runs.
    void destroyedWhileComputing()
    {
        for (int round = 0; round < 3; ++round) {
            auto* editor = new StBody(longProgram(4000));
            editor->updateFold();
            editor->setPlainText("IF a THEN\nEND_IF;");
            delete editor;
        }
    }
};

QTEST_MAIN(TestFolding)
#include "tst_folding.moc"
