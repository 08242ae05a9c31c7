#pragma once

#include "editorfold.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTimer>
#include <QVector>

class QRegularExpression;
class QUndoStack;

namespace ZELEditor {

class BaseCompleter;
class BaseHighlighter;
class BaseStyle;
class EditorMargin;

// The code editor every textual editor is built on: a plain text editor
// with a margin (numbers, alarms, folds, breakpoints), optional highlighter
// and completion popup, colours from a style scheme, keyword folding
// computed in the background, and a fixed set of editing keys.
//
// An editor made with an instance name or as a refactoring preview is a
// view: keys go straight to the base, it never refolds on edits and never
// takes over undo and redo.
class TextEditorViewer : public QPlainTextEdit
{
    Q_OBJECT
    friend class EditorMargin;

public:
    enum EditorType {
        SfcBody = 0,
        ProgramDeclaration = 1,
        FunctionBlockDeclaration = 2,
        FunctionDeclaration = 3,
        GlobalVariableList = 4,
        ProgramBody = 5,
        FunctionBlockBody = 6,
        FunctionBody = 7,
        StructType = 8,
        EnumType = 9
    };

    enum AlarmLevel { AlarmNote = 0, AlarmHint = 1, AlarmWarning = 2, AlarmError = 3 };

    struct EditorAlarmInformation
    {
        QPair<int, int> start; // 0-based line, column
        QPair<int, int> end;   // column exclusive
        QString message;
    };

    struct Brackets
    {
        QChar leftChar;
        QChar rightChar;
        bool autoComplete = true;
        bool autoDelete = true;
        bool tabSkip = true;
    };

    TextEditorViewer(QWidget* parent, EditorType type, const QString& text = QString(),
                     const QString& instName = QString(), bool refactorPreview = false);
    ~TextEditorViewer() override;

    // Configuration, called by the subclasses after construction.
    void setHighlighter(BaseHighlighter* highlighter);
    BaseHighlighter* highlighter() const { return m_highlighter; }
    void setCompleter(BaseCompleter* completer);
    BaseCompleter* completer() const { return m_completer; }
    void setBaseStyle(BaseStyle* style);
    BaseStyle* baseStyle() const { return m_baseStyle; }
    void setTabReplaceSize(int size);
    int tabReplaceSize() const { return m_tabReplace.size(); }
    bool replaceTab() const { return m_replaceTab; }
    void setReplaceTab(bool on) { m_replaceTab = on; }
    bool autoIndentation() const { return m_autoIndentation; }
    void setAutoIndentation(bool on) { m_autoIndentation = on; }
    void setHighlightReadOnlyLine(bool on) { m_highlightReadOnlyLine = on; }
    EditorType editorType() const { return m_editorType; }
    bool isView() const { return !m_instName.isEmpty() || m_refactorPreview; }

    // Marks.
    void setAlarm(AlarmLevel level, QPair<int, int> start, QPair<int, int> end, const QString& message);
    void clearAlarm();
    QVector<EditorAlarmInformation> alarms() const { return m_alarmInfos; }
    QString alarmTextAt(int line, int column) const;
    void highlightRefactorLine(int line, bool current);
    void setStyleUpdate();

    QChar charUnderCursor(int offset = 0) const;
    QString wordUnderCursor() const;
    QString textUnderCursor() const;

    // Online view hooks the margin asks for breakpoints; the ST body editor
    // overrides them, so the margin never needs to know its class.
    virtual QString getInstName() const { return m_instName; }
    virtual QString getDeviceName() const { return QString(); }
    virtual bool acceptsBreakpoints() const { return false; }

    EditorMargin* margin() const { return m_margin; }
    QUndoStack* undoStack() const { return m_undoStack; }

    // Visible range, reported by the margin on each paint.
    void setLineBeginPos(int pos) { m_lineBeginPos = pos; }
    void setLineEndPos(int pos) { m_lineEndPos = pos; }
    void setLineBeginIndex(int index) { m_lineBeginIndex = index; }
    void setLineEndIndex(int index) { m_lineEndIndex = index; }
    int lineBeginIndex() const { return m_lineBeginIndex; }
    int lineEndIndex() const { return m_lineEndIndex; }

    // Editing commands.
    void duplicate();
    void deleteLine();
    void indentSelect();
    void unindentSelect();
    void addStrInEachLineOfSelection(const QRegularExpression& re, const QString& s);
    bool removeStrInEachLineOfSelection(const QRegularExpression& re, bool force);

    // Folding.
    static void loadFoldKeyWord();
    static QHash<QString, QStringList> foldKeyWordTable();
    static QStringList foldStartKeys();
    // Gives this editor its own fold keywords (also matched by prefix) and
    // adds them to the table shared by every editor.
    void setHashFoldList(const QHash<QString, QStringList>& table);
    QStringList startKeyList() const { return m_startKeyList; }
    const QMap<int, EditorFold>& foldMap() const { return m_foldMap; }
    const QHash<int, bool>& foldLines() const { return m_foldLines; }
    void handleFold(int line);
    bool isFoldComputing() const { return m_foldTimer.isActive(); }
    int foldComputationCount() const { return m_foldComputations; }

    void setHighlightReady(bool ready) { m_highlightReady = ready; }
    bool highlightReady() const { return m_highlightReady; }
    void startHighlightTimer() { m_timerUpdateHighlight.start(); }

    // The program-wide comment toggle (menu action id 76).
    static constexpr int CommentToggleActionId = 76;

signals:
    void fontChanged(QFont font);
    void codeGetFocus();
    void changeFinished();

public slots:
    void toggleCommentBlock();
    virtual void handledBreakPoint(int line, bool add);
    void undoAvailable(bool available);
    void redoAvailable(bool available);
    void updateFold();
    void changeToStartTimer();

protected slots:
    virtual void insertCompletion(const QString& key);

private slots:
    void updateLeftMarginWidth(int newBlockCount);
    void updateLeftMargin(const QRect& rect, int dy);
    void updateExtraSelectionOne();
    void updateExtraSelectionTwo();
    void clickUndoAction();
    void clickRedoAction();
    void onTimeout();
    void onFoldTimeout();
    void onHighlightTimeOut();

protected:
    virtual bool proceedCompleterBegin(QKeyEvent* e);
    virtual void proceedCompleterEnd(QKeyEvent* e);

    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

    bool handleEnter(QKeyEvent* e);
    bool handleSomeShortcut(QKeyEvent* e);
    bool deleteBrackets(QKeyEvent* e, const QString& indentation);
    bool completeBrackets(QKeyEvent* e);

    void highlightCurrentLine();
    void highlightBrackets();
    void highlightSameSelections();
    void highlightVisibleContent();
    void updateStyle();
    void initEditor();
    void applySelections();

    // Fold computation: takes its input on the GUI thread, runs on the
    // global pool, and writes only the temporary result.
    void startFoldComputation();
    void initFold();
    void foldAssign();

    QString indentUnit() const;

    BaseHighlighter* m_highlighter = nullptr;
    BaseStyle* m_baseStyle = nullptr;
    EditorMargin* m_margin = nullptr;
    BaseCompleter* m_completer = nullptr;
    bool m_replaceTab = true;
    bool m_autoIndentation = true;
    QString m_tabReplace = QStringLiteral("    ");
    EditorType m_editorType;
    bool m_highlightReadOnlyLine = false;
    QVector<EditorAlarmInformation> m_alarmInfos;
    QList<QTextEdit::ExtraSelection> m_cursorSelections;
    QList<QTextEdit::ExtraSelection> m_sameWordSelections;
    QList<QTextEdit::ExtraSelection> m_alarmSelections;
    QList<QTextEdit::ExtraSelection> m_refactorSelections;
    int m_lineBeginPos = 0;
    int m_lineEndPos = 0;
    int m_lineBeginIndex = 0;
    int m_lineEndIndex = 0;
    QStringList m_startKeyList;
    QUndoStack* m_undoStack = nullptr;
    QString m_instName;
    bool m_refactorPreview = false;
    QTimer m_timerUpdateHighlight;
    bool m_highlightReady = false;
    QVector<Brackets> m_brackets;
    QString m_lastText;
    QTimer m_changeTimer;

    QMap<int, EditorFold> m_foldMap;
    QHash<int, bool> m_foldLines;
    QMap<int, EditorFold> m_foldMapTemp;
    QHash<int, bool> m_foldLinesTemp;
    FoldInput m_foldInput;
    QFuture<void> m_foldFuture;
    QTimer m_foldTimer;
    bool m_foldPending = false;
    bool m_firstShow = true;
    bool m_customFold = false;
    int m_foldComputations = 0;

    static bool sm_bIsLoad;
    static QStringList sm_startKey;
    static QHash<QString, QStringList> sm_hashKeyWordFold;
};

} // namespace ZELEditor
