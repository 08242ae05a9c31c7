// The code text editor: keys, commands, completion prefix, colours, zoom,
// the edit pause, alarms, the margin and the shared edit actions.
#include "basecompleter.h"
#include "basehighlighter.h"
#include "basestyle.h"
#include "commenttoggleaction.h"
#include "editormargin.h"
#include "texteditorviewer.h"

#include "base/qsingleton.h"
#include "base/zelconfig.h"
#include "menuactionmanager.h"
#include "zelundomanager.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFontDatabase>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTextBlock>
#include <QtTest>

#include "quietperiod.h"

using namespace ZELEditor;

namespace {

void place(TextEditorViewer& editor, int line, int column)
{
    QTextCursor cursor(editor.document()->findBlockByNumber(line));
    cursor.setPosition(cursor.block().position() + column);
    editor.setTextCursor(cursor);
}

void select(TextEditorViewer& editor, int anchor, int position)
{
    QTextCursor cursor(editor.document());
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}

QPair<int, int> cursorAt(const TextEditorViewer& editor)
{
    return {editor.textCursor().blockNumber(), editor.textCursor().positionInBlock()};
}

// An online ST view as the margin sees it, without the ST editor itself.
class OnlineView : public TextEditorViewer
{
public:
    OnlineView(const QString& text) : TextEditorViewer(nullptr, FunctionBlockBody, text, "Inst1") {}
    QString getDeviceName() const override { return QStringLiteral("PLC1"); }
    bool acceptsBreakpoints() const override { return true; }
};

void sendWheel(QWidget* target, int delta, Qt::KeyboardModifiers modifiers)
{
    QWheelEvent wheel(QPointF(5, 5), target->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

} // namespace

class TestTextEditorViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        ZELConfig::setConfigData("UIStyle/TypeId", "0");
    }

    void enterBetweenBraces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("cursorLine");
        QTest::addColumn<int>("cursorColumn");
        QTest::newRow("braces") << "{}" << 1 << "{\n    \n}" << 1 << 4;
        QTest::newRow("indented braces") << "  {}" << 3 << "  {\n      \n  }" << 1 << 6;
        QTest::newRow("open brace") << "{" << 1 << "{\n    " << 1 << 4;
        QTest::newRow("inside leading blanks") << "    x" << 2 << "  \n    x" << 1 << 2;
        QTest::newRow("after text") << "  ab" << 4 << "  ab\n  " << 1 << 2;
    }
    void enterBetweenBraces()
    {
        QFETCH(QString, text);
        QFETCH(int, column);
        TextEditorViewer editor(nullptr, TextEditorViewer::ProgramBody, text);
        place(editor, 0, column);
        QTest::keyClick(&editor, Qt::Key_Return);
        QTEST(editor.toPlainText(), "result");
        QFETCH(int, cursorLine);
        QFETCH(int, cursorColumn);
        QCOMPARE(cursorAt(editor), qMakePair(cursorLine, cursorColumn));
    }

    void modifiedEnter()
    {
        TextEditorViewer editor(nullptr, TextEditorViewer::ProgramBody, "  ab\ncd");
        place(editor, 0, 1);
        QTest::keyClick(&editor, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(editor.toPlainText(), QStringLiteral("  ab\n  \ncd"));
        QCOMPARE(cursorAt(editor), qMakePair(1, 2));

        TextEditorViewer first(nullptr, TextEditorViewer::ProgramBody, "ab");
        place(first, 0, 1);
        QTest::keyClick(&first, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(first.toPlainText(), QStringLiteral("\nab"));
        QCOMPARE(cursorAt(first), qMakePair(0, 0));

        TextEditorViewer shift(nullptr, TextEditorViewer::ProgramBody, "ab");
        place(shift, 0, 1);
        QTest::keyClick(&shift, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(shift.toPlainText(), QStringLiteral("a\nb"));
    }

    void backspace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("result");
        QTest::newRow("six blanks") << "      x" << 6 << "    x";
        QTest::newRow("eight blanks") << "        x" << 8 << "    x";
        QTest::newRow("one blank") << " x" << 1 << "x";
        QTest::newRow("tab and blanks") << "\t  x" << 3 << "\tx";
        QTest::newRow("after text") << "    ab" << 6 << "    a";
        QTest::newRow("pair") << "f()" << 2 << "f";
        QTest::newRow("quotes") << "''" << 1 << "";
    }
    void backspace()
    {
        QFETCH(QString, text);
        QFETCH(int, column);
        TextEditorViewer editor(nullptr, TextEditorViewer::ProgramBody, text);
        place(editor, 0, column);
        QTest::keyClick(&editor, Qt::Key_Backspace);
        QTEST(editor.toPlainText(), "result");
    }

    void tabKeys()
    {
        TextEditorViewer editor(nullptr, TextEditorViewer::ProgramBody, "f(a)");
        place(editor, 0, 3);
        QTest::keyClick(&editor, Qt::Key_Tab);
        QCOMPARE(editor.toPlainText(), QStringLiteral("f(a)"));
        QCOMPARE(cursorAt(editor), qMakePair(0, 4));
        QTest::keyClick(&editor, Qt::Key_Tab);
        QCOMPARE(editor.toPlainText(), QStringLiteral("f(a)    "));

        TextEditorViewer lines(nullptr, TextEditorViewer::ProgramBody, "a\n\tb\n      c");
        select(lines, 0, lines.document()->characterCount() - 1);
        QTest::keyClick(&lines, Qt::Key_Tab);
        QCOMPARE(lines.toPlainText(), QStringLiteral("    a\n    \tb\n          c"));
        QTest::keyClick(&lines, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(lines.toPlainText(), QStringLiteral("a\n\tb\n      c"));
        QCOMPARE(lines.textCursor().selectionStart(), 0);
        QCOMPARE(lines.textCursor().selectionEnd(), 12);
        QTest::keyClick(&lines, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(lines.toPlainText(), QStringLiteral("a\nb\n  c"));
        QVERIFY(lines.textCursor().hasSelection());
    }

    void bracketsWhileTyping()
    {
        TextEditorViewer editor(nullptr, TextEditorViewer::ProgramBody, "abc");
        select(editor, 3, 1);
        QTest::keyClick(&editor, '(');
        QCOMPARE(editor.toPlainText(), QStringLiteral("a(bc)"));
        QCOMPARE(editor.textCursor().selectedText(), QStringLiteral("bc"));
        QCOMPARE(editor.textCursor().position(), 2);

        TextEditorViewer typing(nullptr, TextEditorViewer::ProgramBody, "");
        QTest::keyClicks(&typing, "f(x");
        QCOMPARE(typing.toPlainText(), QStringLiteral("f(x)"));
        QTest::keyClick(&typing, ')');
        QCOMPARE(typing.toPlainText(), QStringLiteral("f(x)"));
        QTest::keyClicks(&typing, "\"a\"");
        QCOMPARE(typing.toPlainText(), QStringLiteral("f(x)\"a\""));
        QCOMPARE(typing.textCursor().position(), 7);
    }

    void deleteLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("result");
        QTest::newRow("middle") << "a\nbb\nc" << 1 << "a\nc";
        QTest::newRow("last") << "a\nbb" << 1 << "a";
        QTest::newRow("only") << "abc" << 0 << "";
    }
    void deleteLine()
    {
        QFETCH(QString, text);
        QFETCH(int, line);
        TextEditorViewer editor(nullptr, TextEditorViewer::ProgramBody, text);
        place(editor, line, 1);
        QTest::keyClick(&editor, Qt::Key_Delete, Qt::ShiftModifier);
        QTEST(editor.toPlainText(), "result");
    }

    void duplicate()
    {
        TextEditorViewer editor(nullptr, TextEditorViewer::ProgramBody, "xaby");
        select(editor, 3, 1);
        QTest::keyClick(&editor, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(editor.toPlainText(), QStringLiteral("xababy"));
        QCOMPARE(editor.textCursor().selectedText(), QStringLiteral("ab"));
        QCOMPARE(editor.textCursor().position(), 3);

        TextEditorViewer line(nullptr, TextEditorViewer::ProgramBody, "abc\nz");
        place(line, 0, 2);
        line.duplicate();
        QCOMPARE(line.toPlainText(), QStringLiteral("abc\nabc\nz"));
        QCOMPARE(cursorAt(line), qMakePair(1, 2));
    }

    void toggleComment()
    {
        TextEditorViewer editor(nullptr, TextEditorViewer::ProgramBody, "a x b");
        editor.toggleCommentBlock(); // no highlighter: nothing happens
        QCOMPARE(editor.toPlainText(), QStringLiteral("a x b"));
        editor.setHighlighter(new BaseHighlighter(nullptr, &editor));
        select(editor, 2, 3);
        editor.toggleCommentBlock();
        QCOMPARE(editor.toPlainText(), QStringLiteral("a (*x*) b"));
        QCOMPARE(editor.textCursor().selectedText(), QStringLiteral("(*x*)"));
        editor.toggleCommentBlock();
        QCOMPARE(editor.toPlainText(), QStringLiteral("a x b"));
        QCOMPARE(editor.textCursor().selectedText(), QStringLiteral("x"));
        place(editor, 0, 0);
        editor.toggleCommentBlock();
        QCOMPARE(editor.toPlainText(), QStringLiteral("(**)a x b"));
        QCOMPARE(editor.textCursor().selectedText(), QStringLiteral("(**)"));
    }

    void completionPrefix_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("path") << "x := a.b.c" << "a.b.c";
        QTest::newRow("blank in subscript") << "arr[i, j" << "j";
        QTest::newRow("subscript") << "arr[i,j]" << "arr[i,j]";
        QTest::newRow("subscript then member") << "y := arr[i,j].x" << "arr[i,j].x";
        QTest::newRow("operator") << "a + b" << "b";
        QTest::newRow("open subscript") << "arr[i" << "i";
        QTest::newRow("underscore") << "(my_var" << "my_var";
    }
    void completionPrefix()
    {
        QFETCH(QString, text);
        TextEditorViewer editor(nullptr, TextEditorViewer::ProgramBody, text);
        place(editor, 0, text.size());
        QTEST(editor.textUnderCursor(), "prefix");
    }

    void completionReplacesTheLastStep()
    {
        TextEditorViewer editor(nullptr, TextEditorViewer::ProgramBody, "a.b.c");
        auto* completer = new BaseCompleter(nullptr, &editor);
        editor.setCompleter(completer);
        place(editor, 0, 5);
        completer->setCompletionPrefix(editor.textUnderCursor());
        emit completer->activated(QStringLiteral("Count"));
        QCOMPARE(editor.toPlainText(), QStringLiteral("a.b.Count"));
    }

    void typingOpensAndHidesThePopup()
    {
        TextEditorViewer editor(nullptr, TextEditorViewer::ProgramBody, "");
        auto* completer = new BaseCompleter(nullptr, &editor);
        completer->insertOneWord("motor", "motor", nullptr, SortOwnVariable);
        editor.setCompleter(completer);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QTest::keyClicks(&editor, "mo");
        QVERIFY(completer->popup()->isVisible());
        QCOMPARE(completer->completionPrefix(), QStringLiteral("mo"));
        QTest::keyClick(&editor, Qt::Key_S, Qt::ShiftModifier);
        QVERIFY(!completer->popup()->isVisible());
    }

    void viewPassesKeysUnchanged()
    {
        TextEditorViewer view(nullptr, TextEditorViewer::ProgramBody, "{}", QString(), true);
        QSignalSpy spy(&view, &TextEditorViewer::changeFinished);
        place(view, 0, 1);
        QTest::keyClick(&view, Qt::Key_Return);
        QTest::keyClick(&view, '(');
        QCOMPARE(view.toPlainText(), QStringLiteral("{\n(}"));
        quietPeriod(700);
        QCOMPARE(spy.count(), 0);
    }

    void defaultStyleSheet()
    {
        TextEditorViewer editor(nullptr, TextEditorViewer::ProgramBody);
        QCOMPARE(editor.styleSheet(),
                 QStringLiteral("QPlainTextEdit { background-color: #ffffff; selection-background-color: #c9e7e2; "
                                "color: #212b36; }"));
        QCOMPARE(editor.font().pixelSize(), 12);
    }

    // The style id is a user-editable setting; an unknown id must not leave
    // the editor, its margin and its highlighter without a scheme.
    void unknownStyleIdFallsBackToDefault()
    {
        ZELConfig::setConfigData("UIStyle/TypeId", "7");
        TextEditorViewer editor(nullptr, TextEditorViewer::ProgramBody, "if (a) then\nx");
        ZELConfig::setConfigData("UIStyle/TypeId", "0");
        QCOMPARE(editor.baseStyle(), BaseStyle::defaultStyle());
        QCOMPARE(editor.margin()->baseStyle(), BaseStyle::defaultStyle());
        editor.setAlarm(TextEditorViewer::AlarmError, {0, 0}, {1, 1}, "bad");
        place(editor, 0, 3);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.margin()->repaint();
    }

    void zoom()
    {
        TextEditorViewer editor(nullptr, TextEditorViewer::ProgramBody, "x");
        QSignalSpy spy(&editor, &TextEditorViewer::fontChanged);
        sendWheel(editor.viewport(), 120, Qt::ControlModifier);
        QCOMPARE(editor.font().pixelSize(), 13);
        sendWheel(editor.viewport(), -240, Qt::ControlModifier);
        QCOMPARE(editor.font().pixelSize(), 12);
        QCOMPARE(spy.count(), 2);
        const QList<int> sizes = QFontDatabase::standardSizes();
        QFont big = editor.font();
        big.setPixelSize(sizes.last());
        editor.setFont(big);
        sendWheel(editor.viewport(), 120, Qt::ControlModifier);
        QCOMPARE(editor.font().pixelSize(), sizes.last());
        QFont small = editor.font();
        small.setPixelSize(sizes.first());
        editor.setFont(small);
        sendWheel(editor.viewport(), -120, Qt::ControlModifier);
        QCOMPARE(editor.font().pixelSize(), sizes.first());
        QCOMPARE(spy.count(), 2);
        sendWheel(editor.viewport(), 120, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(editor.font().pixelSize(), sizes.first());
    }

    void changeFinishedAfterAPause()
    {
        TextEditorViewer editor(nullptr, TextEditorViewer::ProgramBody, "abc");
        QSignalSpy spy(&editor, &TextEditorViewer::changeFinished);
        place(editor, 0, 3);
        QTest::keyClick(&editor, 'd');
        QTest::qWait(300);
        QTest::keyClick(&editor, 'e');
        QTest::qWait(300);
        QCOMPARE(spy.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 2000);
        quietPeriod(700);
        QCOMPARE(spy.count(), 1);
        // A format-only change is no edit.
        QTextCursor cursor(editor.document());
        cursor.select(QTextCursor::Document);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.mergeCharFormat(bold);
        quietPeriod(700);
        QCOMPARE(spy.count(), 1);
    }

    void alarms()
    {
        TextEditorViewer editor(nullptr, TextEditorViewer::ProgramDeclaration, "l0\nl1\nl2 abc\nl3 def\nl4\n");
        editor.setAlarm(TextEditorViewer::AlarmWarning, {3, 0}, {2, 0}, "ignored");
        QVERIFY(editor.alarms().isEmpty());
        editor.setAlarm(TextEditorViewer::AlarmHint, {2, 0}, {4, 2}, "first");
        editor.setAlarm(TextEditorViewer::AlarmError, {3, 1}, {3, 4}, "second");
        EditorMargin* margin = editor.margin();
        QCOMPARE(margin->alarmLevel(2), 1);
        QCOMPARE(margin->alarmLevel(3), 3);
        QCOMPARE(margin->alarmLevel(4), 1);
        QVERIFY(!margin->hasAlarm(1));
        editor.setAlarm(TextEditorViewer::AlarmHint, {3, 0}, {3, 1}, "third");
        QCOMPARE(margin->alarmLevel(3), 3);
        QCOMPARE(editor.alarmTextAt(3, 2), QStringLiteral("first; second"));
        QCOMPARE(editor.alarmTextAt(3, 1), QStringLiteral("first; second; third"));
        QCOMPARE(editor.alarmTextAt(4, 3), QString());
        editor.clearAlarm();
        QVERIFY(editor.alarms().isEmpty());
        QVERIFY(!margin->hasAlarm(3));
    }

    void marginNumberColumn()
    {
        TextEditorViewer editor(nullptr, TextEditorViewer::ProgramBody, QString("\n").repeated(8));
        const int nine = QFontMetrics(editor.font()).horizontalAdvance('9');
        QCOMPARE(editor.blockCount(), 9);
        editor.margin()->updateMarginWidth();
        QCOMPARE(editor.margin()->columnWidth(1), 2 * nine);
        editor.appendPlainText("x");
        QCOMPARE(editor.blockCount(), 10);
        QCOMPARE(editor.margin()->columnWidth(1), 3 * nine);
        QCOMPARE(editor.margin()->columnLeft(2), editor.margin()->columnWidth(0) + 3 * nine);
    }

    void marginBreakpointsAndHaltLine()
    {
        TextEditorViewer editor(nullptr, TextEditorViewer::ProgramBody, "a\nb\nc");
        EditorMargin* margin = editor.margin();
        margin->setBreakLine(2);
        QCOMPARE(margin->breakLine(), 0); // not debugging
        margin->setEnterDebug(true);
        margin->setBreakLine(2);
        QCOMPARE(margin->breakLine(), 2);
        margin->setBreakLine(editor.blockCount() + 1);
        QCOMPARE(margin->breakLine(), 2);
        margin->manageBreakPoint(7, true);
        margin->manageBreakPoint(7, true);
        QCOMPARE(margin->mapLineMode().size(), 1);
        QCOMPARE(margin->mapLineMode().value(7), EditorMargin::BreakpointSet);
        margin->setEnterDebug(false);
        QCOMPARE(margin->breakLine(), 0);
        QCOMPARE(margin->mapLineMode().size(), 1);
        margin->manageBreakPoint(7, false);
        QVERIFY(margin->mapLineMode().isEmpty());
    }

    void breakpointClicks()
    {
        OnlineView view("x := 1;\n\ny := 2;");
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        EditorMargin* margin = view.margin();
        margin->setEnterDebug(true);
        QSignalSpy spy(margin, &EditorMargin::handleBreakPoint);
        const int row = margin->lineHeight();
        const int top = int(view.document()->documentMargin());
        const auto click = [&](int line, int x) {
            QTest::mouseRelease(margin, Qt::LeftButton, Qt::NoModifier, QPoint(x, top + line * row + row / 2));
        };
        int state = 1;
        EditorMargin::setPlcStateQuery([&state](const QString& device) { return device == "PLC1" ? state : -1; });
        click(0, 2);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.last().at(0).toInt(), 1);
        QCOMPARE(spy.last().at(1).toBool(), true);
        click(1, 2); // empty line
        QCOMPARE(spy.count(), 1);
        margin->manageBreakPoint(3, true);
        click(2, margin->columnLeft(1)); // the number column's edge counts
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last().at(1).toBool(), false);
        click(0, margin->columnLeft(1) + 3); // inside the number column
        QCOMPARE(spy.count(), 2);
        state = 3; // a PLC state that takes no breakpoints
        click(0, 2);
        QCOMPARE(spy.count(), 2);
        EditorMargin::setPlcStateQuery(nullptr);
        state = 1;
        click(0, 2);
        QCOMPARE(spy.count(), 2);
    }

    void numberClickSelectsTheLine()
    {
        TextEditorViewer editor(nullptr, TextEditorViewer::ProgramBody, "aa\nbbb\ncc");
        editor.resize(300, 300);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        EditorMargin* margin = editor.margin();
        const int row = margin->lineHeight();
        const int top = int(editor.document()->documentMargin());
        QTest::mousePress(margin, Qt::LeftButton, Qt::NoModifier, QPoint(margin->columnLeft(1) + 1, top + row + row / 2));
        QCOMPARE(editor.textCursor().selectedText(), QStringLiteral("bbb"));
        QTest::mousePress(margin, Qt::LeftButton, Qt::NoModifier, QPoint(margin->columnLeft(1) + 1, 250));
        QCOMPARE(editor.textCursor().selectedText(), QStringLiteral("cc"));
    }

    void marksOfTheCursor()
    {
        TextEditorViewer editor(nullptr, TextEditorViewer::ProgramBody, "(a) abc + abc + abcd");
        const QBrush parentheses = BaseStyle::defaultStyle()->getTextFormat("Parentheses").background();
        const QBrush selection = BaseStyle::defaultStyle()->getTextFormat("Selection").background();
        place(editor, 0, 0);
        int brackets = 0;
        for (const QTextEdit::ExtraSelection& s : editor.extraSelections())
            brackets += s.format.background() == parentheses ? 1 : 0;
        QCOMPARE(brackets, 2);
        select(editor, 4, 7);
        int same = 0;
        for (const QTextEdit::ExtraSelection& s : editor.extraSelections())
            same += (s.format.background() == selection && !s.format.hasProperty(QTextFormat::FullWidthSelection)) ? 1 : 0;
        QCOMPARE(same, 1);
    }

    // The program-wide actions act on the focused editor; the comment toggle
    // is registered under id 76 so that it is reachable at all.
    void sharedActionsFollowTheFocus()
    {
        ZELStudio::ZELUndoManager* manager = ZELStudio::QSingleton<ZELStudio::ZELUndoManager>::getInstance();
        QAction undo("Undo"), redo("Redo"), copyAction("Copy"), cut("Cut"), paste("Paste"), all("All");
        manager->setUndoRedoAction(&undo, &redo);
        manager->setCopyPasteAction(&cut, &copyAction, &paste);
        manager->setSelectAllAction(&all);

        QAction* toggle = commentToggleAction();
        QVERIFY(toggle);
        QCOMPARE(ZELStudio::QSingleton<ZELStudio::MenuActionManager>::getInstance()->actionById(76), toggle);
        QCOMPARE(toggle->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_Slash));

        QWidget window;
        auto* first = new TextEditorViewer(&window, TextEditorViewer::ProgramBody, "one");
        auto* second = new TextEditorViewer(&window, TextEditorViewer::ProgramBody, "two");
        first->setHighlighter(new BaseHighlighter(nullptr, first));
        second->setHighlighter(new BaseHighlighter(nullptr, second));
        second->move(0, 200);
        window.resize(400, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        second->setFocus();
        QTRY_VERIFY(second->hasFocus());
        select(*second, 0, 3);
        toggle->trigger();
        QCOMPARE(second->toPlainText(), QStringLiteral("(*two*)"));
        QCOMPARE(first->toPlainText(), QStringLiteral("one"));
        QVERIFY(undo.isEnabled());
        undo.trigger();
        QCOMPARE(second->toPlainText(), QStringLiteral("two"));

        first->setFocus();
        QTRY_VERIFY(first->hasFocus());
        all.trigger();
        QCOMPARE(first->textCursor().selectedText(), QStringLiteral("one"));
        QTest::keyClick(first, Qt::Key_Slash, Qt::ControlModifier);
        QCOMPARE(first->toPlainText(), QStringLiteral("(*one*)"));
        QCOMPARE(second->toPlainText(), QStringLiteral("two"));
        // Undo follows the focus: the second editor's history is untouched.
        undo.trigger();
        QCOMPARE(first->toPlainText(), QStringLiteral("one"));
        QCOMPARE(second->toPlainText(), QStringLiteral("two"));
        manager->setUndoRedoAction(nullptr, nullptr);
        manager->setCopyPasteAction(nullptr, nullptr, nullptr);
        manager->setSelectAllAction(nullptr);
    }
};

QTEST_MAIN(TestTextEditorViewer)
#include "tst_texteditorviewer.moc"
