#include "texteditorviewer.h"

#include "basecompleter.h"
#include "basehighlighter.h"
#include "basestyle.h"
#include "commenttoggleaction.h"
#include "editormargin.h"

#include "base/haldenuimanager.h"
#include "base/qsingleton.h"
#include "base/zelconfig.h"
#include "log/log.h"
#include "statemachine.h"
#include "zelundomanager.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDebug>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolTip>
#include <QUndoStack>
#include <QWheelEvent>

namespace ZELEditor {

namespace {

ZELStudio::ZELUndoManager* undoManager()
{
    return ZELStudio::QSingleton<ZELStudio::ZELUndoManager>::getInstance();
}

// Compares (line, column) positions line first.
bool notAfter(const QPair<int, int>& a, const QPair<int, int>& b)
{
    return a.first < b.first || (a.first == b.first && a.second <= b.second);
}

} // namespace

TextEditorViewer::TextEditorViewer(QWidget* parent, EditorType type, const QString& text,
                                   const QString& instName, bool refactorPreview)
    : QPlainTextEdit(text, parent),
      m_editorType(type),
      m_instName(instName),
      m_refactorPreview(refactorPreview),
      m_lastText(text)
{
    m_margin = new EditorMargin(this);
    const QChar pairs[][2] = {{'(', ')'}, {'{', '}'}, {'[', ']'}, {'"', '"'}, {'\'', '\''}};
    for (const auto& pair : pairs) {
        Brackets b;
        b.leftChar = pair[0];
        b.rightChar = pair[1];
        m_brackets.append(b);
    }
    setObjectName(QStringLiteral("TextEditorViewer"));

    m_undoStack = new QUndoStack(this);
    m_undoStack->setUndoLimit(20);
    undoManager()->addStack(m_undoStack);

    connect(document(), &QTextDocument::undoAvailable, this, &TextEditorViewer::undoAvailable);
    connect(document(), &QTextDocument::redoAvailable, this, &TextEditorViewer::redoAvailable);

    loadFoldKeyWord();
    m_foldPending = false;
    initEditor();

    m_changeTimer.setInterval(600);
    m_foldTimer.setInterval(200);
    m_timerUpdateHighlight.setInterval(80);
    for (QTimer* timer : {&m_changeTimer, &m_foldTimer, &m_timerUpdateHighlight})
        timer->setTimerType(Qt::PreciseTimer);

    if (QAction* toggle = commentToggleAction())
        addAction(toggle);
}

TextEditorViewer::~TextEditorViewer()
{
    // A fold computation still running reads this editor's input copy and
    // writes its temporary result: let it end before the members go.
    m_foldFuture.waitForFinished();
}

void TextEditorViewer::initEditor()
{
    QFont font = ZELConfig::getCurrentFont();
    font.setPixelSize(12);
    setFont(font);
    setWordWrapMode(QTextOption::NoWrap);
    if (m_replaceTab)
        setTabReplaceSize(m_tabReplace.size());
    setMouseTracking(true);
    updateLeftMarginWidth(0);

    // Any style id outside 0-2 (a user-editable setting) gets the default
    // scheme: every highlight step reads its formats from the scheme.
    setBaseStyle(BaseStyle::styleForUiType(ZELConfig::getUIStyleType()));

    connect(this, &QPlainTextEdit::blockCountChanged, this, &TextEditorViewer::updateLeftMarginWidth);
    connect(this, &QPlainTextEdit::updateRequest, this, &TextEditorViewer::updateLeftMargin);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TextEditorViewer::updateExtraSelectionOne);
    connect(this, &QPlainTextEdit::selectionChanged, this, &TextEditorViewer::updateExtraSelectionTwo);
    if (!isView()) {
        connect(this, &TextEditorViewer::changeFinished, this, &TextEditorViewer::updateFold);
        connect(this, &QPlainTextEdit::textChanged, this, &TextEditorViewer::changeToStartTimer);
        connect(&m_changeTimer, &QTimer::timeout, this, &TextEditorViewer::onTimeout);
    }
    connect(&m_foldTimer, &QTimer::timeout, this, &TextEditorViewer::onFoldTimeout);
    connect(&m_timerUpdateHighlight, &QTimer::timeout, this, &TextEditorViewer::onHighlightTimeOut);
}

void TextEditorViewer::setHighlighter(BaseHighlighter* highlighter)
{
    if (m_highlighter)
        m_highlighter->setDocument(nullptr);
    m_highlighter = highlighter;
    if (m_highlighter)
        m_highlighter->setBaseStyle(m_baseStyle);
}

void TextEditorViewer::setCompleter(BaseCompleter* completer)
{
    if (m_completer)
        disconnect(m_completer, nullptr, this, nullptr);
    m_completer = completer;
    if (!m_completer)
        return;
    m_completer->setWidget(this);
    connect(m_completer, QOverload<const QString&>::of(&QCompleter::activated), this,
            &TextEditorViewer::insertCompletion);
}

void TextEditorViewer::setBaseStyle(BaseStyle* style)
{
    m_baseStyle = style;
    m_margin->setBaseStyle(style);
    if (m_highlighter)
        m_highlighter->setBaseStyle(style);
    updateStyle();
}

void TextEditorViewer::setTabReplaceSize(int size)
{
    m_tabReplace = QString(size, QLatin1Char(' '));
    const QFontMetrics metrics(font());
    setTabStopDistance(metrics.horizontalAdvance(QString(size * 1000, QLatin1Char(' '))) / 1000.0);
}

QString TextEditorViewer::indentUnit() const
{
    return m_replaceTab ? m_tabReplace : QStringLiteral("\t");
}

// ------------------------------------------------------------ margin geometry

void TextEditorViewer::updateLeftMarginWidth(int)
{
    m_margin->updateMarginWidth();
    setViewportMargins(m_margin->sizeHint().width(), 0, 0, 0);
}

void TextEditorViewer::updateLeftMargin(const QRect& rect, int dy)
{
    m_margin->updateMarginWidth();
    if (dy != 0)
        m_margin->scroll(0, dy);
    else
        m_margin->update(0, rect.y(), m_margin->sizeHint().width(), rect.height());
    if (rect.contains(viewport()->rect()))
        updateLeftMarginWidth(0);
}

void TextEditorViewer::resizeEvent(QResizeEvent* e)
{
    QPlainTextEdit::resizeEvent(e);
    m_margin->updateMarginWidth();
    const QRect cr = contentsRect();
    m_margin->setGeometry(QRect(cr.left(), cr.top(), m_margin->sizeHint().width(), cr.height()));
}

// ---------------------------------------------------------- change detection

void TextEditorViewer::changeToStartTimer()
{
    const QString text = document()->toPlainText();
    if (text == m_lastText)
        return; // a format-only change (highlighting, inline values)
    m_changeTimer.start();
    m_lastText = text;
}

void TextEditorViewer::onTimeout()
{
    m_changeTimer.stop();
    emit changeFinished();
}

void TextEditorViewer::onHighlightTimeOut()
{
    if (!m_highlightReady)
        return;
    if (m_timerUpdateHighlight.isActive()) {
        m_timerUpdateHighlight.stop();
        ZELLogger::writeLogInfo(0, QStringLiteral("onHighlightTimeOut::m_timerUpdateHighlight.stop()"), false);
    }
    highlightVisibleContent();
}

void TextEditorViewer::highlightVisibleContent()
{
    if (!m_highlighter)
        return;
    const int first = qMax(m_lineBeginIndex - 2, 0);
    const int last = qMin(blockCount(), m_lineEndIndex + 2);
    for (int n = first; n < last; ++n)
        m_highlighter->rehighlightBlock(document()->findBlockByNumber(n));
}

// ----------------------------------------------------------------- selections

void TextEditorViewer::applySelections()
{
    setExtraSelections(m_cursorSelections + m_sameWordSelections + m_alarmSelections + m_refactorSelections);
}

void TextEditorViewer::setStyleUpdate()
{
    applySelections();
}

void TextEditorViewer::updateStyle()
{
    if (m_baseStyle) {
        const QTextCharFormat text = m_baseStyle->getTextFormat(QStringLiteral("Text"));
        const QTextCharFormat selection = m_baseStyle->getTextFormat(QStringLiteral("Selection"));
        setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: %1; selection-background-color: %2; color: %3; }")
                          .arg(text.background().color().name(), selection.background().color().name(),
                               text.foreground().color().name()));
    }
    updateExtraSelectionOne();
    updateExtraSelectionTwo();
}

void TextEditorViewer::updateExtraSelectionOne()
{
    m_cursorSelections.clear();
    highlightCurrentLine();
    highlightBrackets();
    applySelections();
}

void TextEditorViewer::updateExtraSelectionTwo()
{
    m_sameWordSelections.clear();
    highlightSameSelections();
    applySelections();
}

void TextEditorViewer::highlightCurrentLine()
{
    if (isReadOnly() && !m_highlightReadOnlyLine)
        return;
    QTextEdit::ExtraSelection selection;
    selection.format = m_baseStyle ? m_baseStyle->getTextFormat(QStringLiteral("CurrentLine")) : QTextCharFormat();
    selection.format.setForeground(QBrush());
    selection.format.setProperty(QTextFormat::FullWidthSelection, true);
    selection.cursor = textCursor();
    selection.cursor.clearSelection();
    m_cursorSelections.append(selection);
}

void TextEditorViewer::highlightBrackets()
{
    const QChar next = charUnderCursor(0);
    const QChar prev = charUnderCursor(-1);
    QTextDocument* doc = document();
    const int cursorPos = textCursor().position();
    for (const Brackets& pair : qAsConst(m_brackets)) {
        int direction = 0;
        QChar raising, lowering;
        int position = 0;
        int besideCursor = 0;
        if (pair.leftChar == next) {
            direction = 1;
            raising = pair.leftChar;
            lowering = pair.rightChar;
            position = cursorPos;
            besideCursor = cursorPos;
        } else if (pair.rightChar == prev) {
            direction = -1;
            raising = pair.rightChar;
            lowering = pair.leftChar;
            position = cursorPos - 1;
            besideCursor = cursorPos - 1;
        } else {
            continue;
        }
        int depth = 1;
        const int limit = doc->characterCount() - 1;
        while (depth != 0) {
            position += direction;
            if (position < 0 || position >= limit)
                break;
            const QChar c = doc->characterAt(position);
            if (c == raising)
                ++depth;
            else if (c == lowering)
                --depth;
        }
        if (depth == 0) {
            const QTextCharFormat format =
                m_baseStyle ? m_baseStyle->getTextFormat(QStringLiteral("Parentheses")) : QTextCharFormat();
            for (int at : {position, besideCursor}) {
                QTextEdit::ExtraSelection selection;
                selection.format = format;
                selection.cursor = QTextCursor(doc);
                selection.cursor.setPosition(at);
                selection.cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
                m_cursorSelections.append(selection);
            }
        }
        return; // only the first qualifying pair is tried
    }
}

void TextEditorViewer::highlightSameSelections()
{
    const QTextCursor current = textCursor();
    const QString selected = current.selectedText();
    if (selected.isEmpty())
        return;
    static const QRegularExpression wordOrNumber(
        QStringLiteral("(?:[_a-zA-Z][_a-zA-Z0-9]*)|") +
        BaseHighlighter::numberPattern().replace(QStringLiteral("[0-9]\\d*"), QStringLiteral("[1-9]\\d*")));
    const QRegularExpressionMatch m = wordOrNumber.match(selected);
    if (!m.hasMatch() || m.capturedStart() != 0 || m.capturedLength() != selected.size())
        return;
    QTextCharFormat format;
    if (m_baseStyle)
        format.setBackground(m_baseStyle->getTextFormat(QStringLiteral("Selection")).background());
    QTextCursor found(document());
    while (true) {
        found = document()->find(selected, found, QTextDocument::FindCaseSensitively | QTextDocument::FindWholeWords);
        if (found.isNull())
            break;
        if (found.selectionStart() == current.selectionStart() && found.selectionEnd() == current.selectionEnd())
            continue;
        QTextEdit::ExtraSelection selection;
        selection.format = format;
        selection.cursor = found;
        m_sameWordSelections.append(selection);
    }
}

// --------------------------------------------------------------------- alarms

void TextEditorViewer::setAlarm(AlarmLevel level, QPair<int, int> start, QPair<int, int> end, const QString& message)
{
    if (!notAfter(start, end))
        return;
    m_alarmInfos.append({start, end, message});

    QTextCursor cursor(document());
    const QTextBlock startBlock = document()->findBlockByNumber(start.first);
    const QTextBlock endBlock = document()->findBlockByNumber(end.first);
    cursor.setPosition(startBlock.position() + qBound(0, start.second, qMax(0, startBlock.length() - 1)));
    cursor.setPosition(endBlock.position() + qBound(0, end.second, qMax(0, endBlock.length() - 1)),
                       QTextCursor::KeepAnchor);

    QTextCharFormat format = currentCharFormat();
    format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    const auto styleFormat = [this](const char* name) {
        return m_baseStyle ? m_baseStyle->getTextFormat(QLatin1String(name)) : QTextCharFormat();
    };
    switch (level) {
    case AlarmNote:
        format.setUnderlineColor(styleFormat("Text").foreground().color());
        format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        break;
    case AlarmHint:
        format.setUnderlineColor(styleFormat("Warning").underlineColor());
        format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        break;
    case AlarmWarning:
        format.setUnderlineColor(styleFormat("Warning").underlineColor());
        format.setUnderlineStyle(styleFormat("Warning").underlineStyle());
        break;
    case AlarmError:
        format.setUnderlineColor(styleFormat("Error").underlineColor());
        format.setUnderlineStyle(styleFormat("Error").underlineStyle());
        break;
    }
    QTextEdit::ExtraSelection selection;
    selection.cursor = cursor;
    selection.format = format;
    m_alarmSelections.append(selection);
    m_margin->setAlarm(level, start.first, end.first + 1, message);
    applySelections();
}

void TextEditorViewer::clearAlarm()
{
    if (m_alarmSelections.isEmpty())
        return;
    m_alarmSelections.clear();
    m_margin->clearAlarm();
    m_alarmInfos.clear();
    applySelections();
}

QString TextEditorViewer::alarmTextAt(int line, int column) const
{
    const QPair<int, int> at(line, column);
    QStringList messages;
    for (const EditorAlarmInformation& alarm : m_alarmInfos) {
        if (notAfter(alarm.start, at) && notAfter(at, alarm.end))
            messages << alarm.message;
    }
    return messages.join(QStringLiteral("; "));
}

bool TextEditorViewer::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const int marginRight = m_margin->geometry().right();
        if (help->pos().x() > marginRight) {
            const QTextCursor cursor = cursorForPosition(QPoint(help->pos().x() - marginRight, help->pos().y()));
            const QString text = alarmTextAt(cursor.blockNumber(), cursor.positionInBlock());
            if (text.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), text);
            return true;
        }
    }
    return QPlainTextEdit::event(e);
}

void TextEditorViewer::highlightRefactorLine(int line, bool current)
{
    QTextCursor cursor(document()->findBlockByNumber(line));
    setTextCursor(cursor);
    QTextEdit::ExtraSelection selection;
    selection.cursor = cursor;
    selection.format.setForeground(QBrush(Qt::red));
    selection.format.setProperty(QTextFormat::FullWidthSelection, true);
    const QString key = current ? QStringLiteral("MAIN_YELLOW_COLOR") : QStringLiteral("ST_TEXT_EDITOR_VIEW_HIGH_LIGHT_BKGROUND");
    QColor background;
    background.setNamedColor(HaldenUIManager::instance()->getColorValue(key));
    selection.format.setBackground(background);
    bool replaced = false;
    for (QTextEdit::ExtraSelection& existing : m_refactorSelections) {
        if (existing.cursor == cursor) {
            existing.format = selection.format;
            replaced = true;
        }
    }
    if (!replaced)
        m_refactorSelections.append(selection);
}

// ----------------------------------------------------------------- zoom, focus

void TextEditorViewer::wheelEvent(QWheelEvent* e)
{
    viewport()->update();
    if (e->modifiers() != Qt::ControlModifier) {
        QPlainTextEdit::wheelEvent(e);
        return;
    }
    const QList<int> sizes = QFontDatabase::standardSizes();
    if (sizes.isEmpty()) {
        qDebug() << "QFontDatabase::standardSizes() is empty";
        return;
    }
    QFont zoomed = font();
    const int before = zoomed.pixelSize();
    const QPoint delta = e->angleDelta();
    const int step = qAbs(delta.x()) > qAbs(delta.y()) ? delta.x() : delta.y();
    int size = before;
    if (step > 0)
        size = qMin(before + 1, sizes.last());
    else if (step < 0)
        size = qMax(before - 1, sizes.first());
    e->accept();
    if (size == before)
        return;
    zoomed.setPixelSize(size);
    setFont(zoomed);
    if (m_completer && m_completer->popup())
        m_completer->popup()->setFont(zoomed);
    emit fontChanged(zoomed);
}

void TextEditorViewer::focusInEvent(QFocusEvent* e)
{
    ZELStudio::ZELUndoManager* manager = undoManager();
    if (!isView()) {
        m_undoStack->setActive(true);
        if (QAction* undo = manager->getUndoAction()) {
            undo->setEnabled(document()->isUndoAvailable());
            connect(undo, &QAction::triggered, this, &TextEditorViewer::clickUndoAction, Qt::UniqueConnection);
        }
        if (QAction* redo = manager->getRedoAction()) {
            redo->setEnabled(document()->isRedoAvailable());
            connect(redo, &QAction::triggered, this, &TextEditorViewer::clickRedoAction, Qt::UniqueConnection);
        }
    }
    QAction* toggle = commentToggleAction();
    QAction* cut = manager->getCutAction();
    QAction* copyAction = manager->getCopyAction();
    QAction* pasteAction = manager->getPasteAction();
    QAction* selectAllAction = manager->getSelectAllAction();
    for (QAction* action : {cut, copyAction, pasteAction, selectAllAction, toggle}) {
        if (action)
            disconnect(action, &QAction::triggered, nullptr, nullptr);
    }
    if (toggle)
        connect(toggle, &QAction::triggered, this, &TextEditorViewer::toggleCommentBlock);
    if (copyAction)
        connect(copyAction, &QAction::triggered, this, &QPlainTextEdit::copy);
    if (pasteAction)
        connect(pasteAction, &QAction::triggered, this, &QPlainTextEdit::paste);
    if (cut)
        connect(cut, &QAction::triggered, this, &QPlainTextEdit::cut);
    if (selectAllAction)
        connect(selectAllAction, &QAction::triggered, this, &QPlainTextEdit::selectAll);
    if (m_completer)
        m_completer->setWidget(this);
    QPlainTextEdit::focusInEvent(e);
}

void TextEditorViewer::focusOutEvent(QFocusEvent* e)
{
    ZELStudio::ZELUndoManager* manager = undoManager();
    if (QAction* undo = manager->getUndoAction())
        disconnect(undo, &QAction::triggered, this, &TextEditorViewer::clickUndoAction);
    if (QAction* redo = manager->getRedoAction())
        disconnect(redo, &QAction::triggered, this, &TextEditorViewer::clickRedoAction);
    QPlainTextEdit::focusOutEvent(e);
}

void TextEditorViewer::undoAvailable(bool available)
{
    if (QAction* undo = undoManager()->getUndoAction())
        undo->setEnabled(available);
}

void TextEditorViewer::redoAvailable(bool available)
{
    if (QAction* redo = undoManager()->getRedoAction())
        redo->setEnabled(available);
}

void TextEditorViewer::clickUndoAction()
{
    if (document()->isUndoAvailable())
        document()->undo();
}

void TextEditorViewer::clickRedoAction()
{
    if (document()->isRedoAvailable())
        document()->redo();
}

void TextEditorViewer::mousePressEvent(QMouseEvent* e)
{
    ZELDebugger::StateMachine* machine = ZELDebugger::StateMachine::sm_pInstance;
    if (machine && machine->getCurrentState() == ZELDebugger::StateMachine::ProjectOpen && !m_undoStack->isActive())
        m_undoStack->setActive(true);
    QPlainTextEdit::mousePressEvent(e);
}

void TextEditorViewer::handledBreakPoint(int line, bool add)
{
    Q_UNUSED(line);
    Q_UNUSED(add);
}

} // namespace ZELEditor
