// Keys, editing commands and completion of the code text editor.
#include "texteditorviewer.h"

#include "basecompleter.h"
#include "basehighlighter.h"
#include "editormargin.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>

namespace ZELEditor {

namespace {

const QString kStopOutside = QStringLiteral("~!@#$%^&*()+{}|:<>?,/;'\\-=[]\"");
const QString kStopInside = QStringLiteral("~!@#$%^&*()+{}|:<>?/;'\\-=\"");
const QString kEndOfWord = QStringLiteral("~!@#$%^&*()+{}|:<>?,/;'\\-=[]\" ");

bool isEnterKey(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

// Modifiers without the keypad flag, so the keypad's Enter counts as Enter.
Qt::KeyboardModifiers plainModifiers(const QKeyEvent* e)
{
    return e->modifiers() & ~Qt::KeypadModifier;
}

// Selects from..to, keeping the cursor at the start when it was there.
void selectKeepingEnd(QTextCursor& cursor, int from, int to, bool cursorAtStart)
{
    if (cursorAtStart) {
        cursor.setPosition(to);
        cursor.setPosition(from, QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
    }
}

// The selected text with real line breaks.
QString selectedPlainText(const QTextCursor& cursor)
{
    return cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

// The lines a selection touches, read from the whole text, with the
// blocks they came from.
struct TouchedLines
{
    int selStart = 0;
    int selEnd = 0;
    bool atStart = false; // the cursor stands at the selection's start
    QTextBlock first;
    QTextBlock last;
    QStringList lines; // every line of the document
    int firstNumber = 0;
    int lastNumber = 0;
};

TouchedLines touchedLines(QTextDocument* document, const QTextCursor& cursor)
{
    TouchedLines touched;
    touched.atStart = cursor.hasSelection() && cursor.position() == cursor.selectionStart();
    touched.selStart = cursor.selectionStart();
    touched.selEnd = cursor.selectionEnd();
    touched.first = document->findBlock(touched.selStart);
    touched.last = document->findBlock(touched.selEnd);
    touched.lines = document->toPlainText().remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    touched.firstNumber = touched.first.blockNumber();
    touched.lastNumber = touched.last.blockNumber();
    return touched;
}

// Puts the touched lines, as edited, in place of their blocks (one edit).
void writeBack(QTextDocument* document, const TouchedLines& touched)
{
    QTextCursor edit(document);
    edit.setPosition(touched.first.position());
    edit.setPosition(touched.last.position() + touched.last.length() - 1, QTextCursor::KeepAnchor);
    edit.insertText(touched.lines.mid(touched.firstNumber, touched.lastNumber - touched.firstNumber + 1)
                        .join(QLatin1Char('\n')));
}

} // namespace

QChar TextEditorViewer::charUnderCursor(int offset) const
{
    const QTextCursor cursor = textCursor();
    const QString text = cursor.block().text();
    const int index = cursor.positionInBlock() + offset;
    if (index < 0 || index >= text.size())
        return QChar();
    return text.at(index);
}

QString TextEditorViewer::wordUnderCursor() const
{
    return textCursor().selectedText();
}

QString TextEditorViewer::textUnderCursor() const
{
    const QTextCursor cursor = textCursor();
    const QString left = cursor.block().text().left(cursor.positionInBlock());
    int depth = 0;
    int start = left.size();
    for (int i = left.size() - 1; i >= 0; --i) {
        const QChar c = left.at(i);
        if (c.isSpace())
            break;
        if (c == QLatin1Char(']')) {
            ++depth;
        } else if (c == QLatin1Char('[')) {
            if (depth == 0)
                break;
            --depth;
        } else if ((depth > 0 ? kStopInside : kStopOutside).contains(c)) {
            break;
        }
        start = i;
    }
    return left.mid(start);
}

// ----------------------------------------------------------------------- keys

void TextEditorViewer::keyPressEvent(QKeyEvent* e)
{
    if (isView()) {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    if (proceedCompleterBegin(e)) {
        proceedCompleterEnd(e);
        return;
    }
    if (handleEnter(e) || handleSomeShortcut(e))
        return;

    static const QRegularExpression leading(QStringLiteral("^\\s*"));
    const QString indentation = leading.match(textCursor().block().text()).captured(0);
    const bool plainEnter = isEnterKey(e) && plainModifiers(e) == Qt::NoModifier;
    const QString unit = indentUnit();

    if (m_autoIndentation && plainEnter) {
        if (charUnderCursor(-1) == QLatin1Char('{') && charUnderCursor(0) == QLatin1Char('}')) {
            insertPlainText(QStringLiteral("\n") + indentation + unit + QStringLiteral("\n") + indentation);
            QTextCursor cursor = textCursor();
            cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, indentation.size() + 1);
            setTextCursor(cursor);
            return;
        }
        if (charUnderCursor(-1) == QLatin1Char('{')) {
            insertPlainText(QStringLiteral("\n") + indentation + unit);
            return;
        }
    }
    if (deleteBrackets(e, indentation))
        return;
    if (completeBrackets(e)) {
        if (m_completer && m_completer->popup()->isVisible())
            m_completer->popup()->hide();
        return;
    }
    if (plainEnter) {
        insertPlainText(QStringLiteral("\n") + indentation.left(textCursor().positionInBlock()));
        return;
    }
    if (e->key() == Qt::Key_Escape && textCursor().hasSelection()) {
        QTextCursor cursor = textCursor();
        cursor.clearSelection();
        setTextCursor(cursor);
    }
    QPlainTextEdit::keyPressEvent(e);
    proceedCompleterEnd(e);
}

bool TextEditorViewer::handleEnter(QKeyEvent* e)
{
    if (!isEnterKey(e) || plainModifiers(e) == Qt::NoModifier)
        return false;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier);
    QTextCursor cursor = textCursor();
    const Qt::KeyboardModifiers mods = plainModifiers(e);
    if (mods == Qt::ControlModifier) {
        cursor.movePosition(QTextCursor::EndOfBlock);
        setTextCursor(cursor);
        keyPressEvent(&enter);
    } else if (mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (cursor.blockNumber() > 0) {
            cursor.movePosition(QTextCursor::PreviousBlock);
            cursor.movePosition(QTextCursor::EndOfBlock);
            setTextCursor(cursor);
            keyPressEvent(&enter);
        } else {
            cursor.movePosition(QTextCursor::StartOfBlock);
            cursor.insertText(QStringLiteral("\n"));
            cursor.movePosition(QTextCursor::PreviousBlock);
            cursor.movePosition(QTextCursor::EndOfBlock);
            setTextCursor(cursor);
        }
    } else if (mods == Qt::ShiftModifier) {
        keyPressEvent(&enter);
    } else {
        return false;
    }
    return true;
}

bool TextEditorViewer::handleSomeShortcut(QKeyEvent* e)
{
    const Qt::KeyboardModifiers mods = e->modifiers();
    if (e->key() == Qt::Key_Tab && mods == Qt::NoModifier) {
        if (textCursor().hasSelection()) {
            indentSelect();
            return true;
        }
        const QChar next = charUnderCursor(0);
        for (const Brackets& pair : qAsConst(m_brackets)) {
            if (pair.tabSkip && !next.isNull() && next == pair.rightChar) {
                moveCursor(QTextCursor::NextCharacter);
                return true;
            }
        }
        if (m_replaceTab) {
            insertPlainText(m_tabReplace);
            return true;
        }
        return false;
    }
    if (e->key() == Qt::Key_Backtab && mods == Qt::ShiftModifier) {
        unindentSelect();
        return true;
    }
    if (e->key() == Qt::Key_Delete && mods == Qt::ShiftModifier) {
        deleteLine();
        return true;
    }
    if (e->key() == Qt::Key_C && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        duplicate();
        return true;
    }
    return false;
}

bool TextEditorViewer::deleteBrackets(QKeyEvent* e, const QString& indentation)
{
    if (e->key() != Qt::Key_Backspace || e->modifiers() != Qt::NoModifier || textCursor().hasSelection())
        return false;
    const QChar prev = charUnderCursor(-1);
    const QChar next = charUnderCursor(0);
    for (const Brackets& pair : qAsConst(m_brackets)) {
        if (pair.autoDelete && !prev.isNull() && prev == pair.leftChar && next == pair.rightChar) {
            QTextCursor cursor = textCursor();
            cursor.movePosition(QTextCursor::Left);
            cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 2);
            cursor.removeSelectedText();
            setTextCursor(cursor);
            return true;
        }
    }
    const int column = textCursor().positionInBlock();
    if (column > indentation.size())
        return false;
    const int t = m_tabReplace.size();
    if (column <= 0 || t == 0)
        return false;
    int v = 0;
    int keep = 0;
    for (int i = 0; i < column; ++i) {
        if (indentation.at(i) == QLatin1Char('\t'))
            v = ((v + t) / t) * t;
        else
            ++v;
        if (v % t == 0 && i < column - 1)
            keep = i + 1;
    }
    QTextCursor cursor = textCursor();
    cursor.setPosition(cursor.block().position() + keep, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    setTextCursor(cursor);
    return true;
}

bool TextEditorViewer::completeBrackets(QKeyEvent* e)
{
    const QString typed = e->text();
    if (typed.size() != 1)
        return false;
    const QChar c = typed.at(0);
    for (const Brackets& pair : qAsConst(m_brackets)) {
        if (!pair.autoComplete)
            continue;
        QTextCursor cursor = textCursor();
        if (cursor.hasSelection()) {
            if (c != pair.leftChar)
                continue;
            const bool atStart = cursor.position() == cursor.selectionStart();
            const int start = cursor.selectionStart();
            const QString inner = selectedPlainText(cursor);
            cursor.insertText(QString(pair.leftChar) + inner + QString(pair.rightChar));
            selectKeepingEnd(cursor, start + 1, start + 1 + inner.size(), atStart);
            setTextCursor(cursor);
            return true;
        }
        if (c == pair.rightChar && charUnderCursor(0) == c) {
            moveCursor(QTextCursor::NextCharacter);
            return true;
        }
        if (c == pair.leftChar) {
            cursor.insertText(QString(pair.leftChar) + QString(pair.rightChar));
            cursor.movePosition(QTextCursor::Left);
            setTextCursor(cursor);
            return true;
        }
    }
    return false;
}

// ------------------------------------------------------------------ commands

void TextEditorViewer::duplicate()
{
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        const bool atStart = cursor.position() == cursor.selectionStart();
        const int start = cursor.selectionStart();
        const QString text = selectedPlainText(cursor);
        cursor.insertText(text + text);
        selectKeepingEnd(cursor, start + text.size(), start + 2 * text.size(), atStart);
        setTextCursor(cursor);
        return;
    }
    const int column = cursor.positionInBlock();
    const QString line = cursor.block().text();
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(line + QStringLiteral("\n") + line);
    cursor.setPosition(cursor.block().position() + column);
    setTextCursor(cursor);
}

void TextEditorViewer::deleteLine()
{
    QTextCursor cursor = textCursor();
    QTextDocument* doc = document();
    const QTextBlock first = doc->findBlock(cursor.selectionStart());
    const QTextBlock last = doc->findBlock(cursor.selectionEnd());
    const int column = cursor.positionInBlock();
    const int firstNumber = first.blockNumber();
    QTextCursor edit(doc);
    if (last.next().isValid()) {
        edit.setPosition(first.position());
        edit.setPosition(last.next().position(), QTextCursor::KeepAnchor);
    } else if (first.previous().isValid()) {
        const QTextBlock before = first.previous();
        edit.setPosition(before.position() + before.length() - 1);
        edit.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    } else {
        edit.select(QTextCursor::Document);
    }
    edit.removeSelectedText();
    const QTextBlock landing = doc->findBlockByNumber(qMin(firstNumber, doc->blockCount() - 1));
    cursor.setPosition(landing.position() + qMin(column, landing.length() - 1));
    setTextCursor(cursor);
}

void TextEditorViewer::addStrInEachLineOfSelection(const QRegularExpression& re, const QString& s)
{
    QTextCursor cursor = textCursor();
    TouchedLines touched = touchedLines(document(), cursor);
    QStringList& lines = touched.lines;
    for (int i = touched.firstNumber; i <= touched.lastNumber && i < lines.size(); ++i) {
        const QRegularExpressionMatch m = re.match(lines.at(i));
        if (m.hasMatch())
            lines[i].insert(m.capturedStart(), s);
    }
    writeBack(document(), touched);
    const int count = touched.lastNumber - touched.firstNumber + 1;
    selectKeepingEnd(cursor, touched.selStart + s.size(), touched.selEnd + count * s.size(), touched.atStart);
    setTextCursor(cursor);
}

bool TextEditorViewer::removeStrInEachLineOfSelection(const QRegularExpression& re, bool force)
{
    QTextCursor cursor = textCursor();
    TouchedLines touched = touchedLines(document(), cursor);
    QStringList& lines = touched.lines;
    const int firstNumber = touched.firstNumber;
    const int lastNumber = touched.lastNumber;
    // Block positions are read now: the edit below replaces these blocks.
    const int firstPosition = touched.first.position();
    const int lastPosition = touched.last.position();
    int removedTotal = 0;
    int removedFirst = 0;
    int removedBeforeLast = 0;
    for (int i = firstNumber; i <= lastNumber && i < lines.size(); ++i) {
        const QString captured = re.match(lines.at(i)).captured(1);
        if (captured.isEmpty() && !force)
            return false;
        if (captured.isEmpty())
            continue;
        const int at = lines.at(i).indexOf(captured);
        if (at < 0)
            continue;
        lines[i].remove(at, captured.size());
        if (i == firstNumber)
            removedFirst = captured.size();
        if (i < lastNumber)
            removedBeforeLast += captured.size();
        removedTotal += captured.size();
    }
    writeBack(document(), touched);
    const int newStart = qMax(touched.selStart - removedFirst, firstPosition);
    const int newEnd = qMax(touched.selEnd - removedTotal, lastPosition - removedBeforeLast);
    selectKeepingEnd(cursor, newStart, qMax(newStart, newEnd), touched.atStart);
    setTextCursor(cursor);
    return true;
}

void TextEditorViewer::indentSelect()
{
    addStrInEachLineOfSelection(QRegularExpression(QStringLiteral("^")), indentUnit());
}

void TextEditorViewer::unindentSelect()
{
    removeStrInEachLineOfSelection(
        QRegularExpression(QStringLiteral("^(\\t| {1,%1})").arg(m_tabReplace.size())), true);
}

void TextEditorViewer::toggleCommentBlock()
{
    if (!m_highlighter)
        return;
    const QString open = m_highlighter->startCommentBlockToken();
    const QString close = m_highlighter->endCommentBlockToken();
    if (open.isEmpty() || close.isEmpty())
        return;
    QTextCursor cursor = textCursor();
    const bool atStart = cursor.hasSelection() && cursor.position() == cursor.selectionStart();
    const int start = cursor.selectionStart();
    const QString selected = selectedPlainText(cursor);
    QString result;
    if (selected.startsWith(open) && selected.endsWith(close) && selected.size() >= open.size() + close.size())
        result = selected.mid(open.size(), selected.size() - open.size() - close.size());
    else
        result = open + selected + close;
    cursor.insertText(result);
    selectKeepingEnd(cursor, start, start + result.size(), atStart);
    setTextCursor(cursor);
}

// ----------------------------------------------------------------- completion

bool TextEditorViewer::proceedCompleterBegin(QKeyEvent* e)
{
    if (m_completer && m_completer->popup()->isVisible()) {
        switch (e->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            e->ignore();
            return true;
        default:
            break;
        }
    }
    return m_completer && (e->modifiers() & Qt::ControlModifier) && e->key() == Qt::Key_Space;
}

void TextEditorViewer::proceedCompleterEnd(QKeyEvent* e)
{
    if (!m_completer)
        return;
    QAbstractItemView* popup = m_completer->popup();
    if (!popup->isVisible() && e->key() == Qt::Key_Backspace)
        return;
    const bool ctrlOrShift = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    const bool forced = (e->modifiers() & Qt::ControlModifier) && e->key() == Qt::Key_Space;
    if (ctrlOrShift && !forced) {
        if (e->text().isEmpty() || e->key() == Qt::Key_Delete)
            return;
        switch (e->key()) {
        case Qt::Key_C:
        case Qt::Key_S:
        case Qt::Key_V:
        case Qt::Key_Y:
        case Qt::Key_Z:
            popup->hide();
            return;
        default:
            break;
        }
    } else if (!ctrlOrShift && e->key() == Qt::Key_Delete) {
        return;
    }
    const QString prefix = textUnderCursor();
    if (!forced) {
        const QString typed = e->text();
        if (typed.isEmpty() || prefix.isEmpty() || kEndOfWord.contains(typed.right(1))) {
            popup->hide();
            return;
        }
    }
    if (prefix != m_completer->completionPrefix()) {
        m_completer->setCompletionPrefix(prefix);
        m_completer->completionModel()->sort(0, Qt::AscendingOrder);
        popup->setCurrentIndex(m_completer->completionModel()->index(0, 0));
    }
    const QString tail = prefix.mid(prefix.lastIndexOf(QLatin1Char('.')) + 1);
    QTextCursor at = textCursor();
    at.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, tail.size());
    QRect rect = cursorRect(at);
    rect.translate(m_margin->geometry().right(), 0);
    rect.setWidth(popup->sizeHintForColumn(0) + popup->verticalScrollBar()->sizeHint().width());
    rect.translate(0, 5);
    m_completer->complete(rect);
}

void TextEditorViewer::insertCompletion(const QString& key)
{
    if (!m_completer || m_completer->widget() != this)
        return;
    const QString prefix = m_completer->completionPrefix();
    const QString tail = prefix.mid(prefix.lastIndexOf(QLatin1Char('.')) + 1);
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, tail.size());
    cursor.insertText(key);
    setTextCursor(cursor);
}

} // namespace ZELEditor
