#pragma once

#include <QMap>
#include <QVector>
#include <QWidget>

#include <functional>

namespace ZELEditor {

class BaseStyle;
class TextEditorViewer;

// The alarm record kept per margin line; level as TextEditorViewer::AlarmLevel.
struct MarginAlarmInformation
{
    int level = 0;
};

// The strip at the left of a code editor: alarm strip, line numbers, fold
// marks and, while the program is debugged online, breakpoints and the halt
// arrow. Columns left to right: breakpoint (one line high square), number,
// fold (one line high square).
class EditorMargin : public QWidget
{
    Q_OBJECT
public:
    enum BreakpointMode { BreakpointRing = 0, BreakpointSet = 1 };
    using BreakpointMap = QMap<unsigned long long, BreakpointMode>;
    // The PLC state of a device's debug session, or -1 when the debugger has
    // none for it. Installed by the online debugger.
    using PlcStateQuery = std::function<int(const QString& deviceName)>;

    explicit EditorMargin(TextEditorViewer* editor);

    void setBaseStyle(BaseStyle* style) { m_style = style; }
    BaseStyle* baseStyle() const { return m_style; }

    void updateMarginWidth();
    QSize sizeHint() const override;
    int findCurrentBlockNumber(int y) const;

    // Marks the 0-based lines firstLine up to but excluding endLine; a line
    // keeps the highest level given to it.
    void setAlarm(int level, int firstLine, int endLine, const QString& text);
    void clearAlarm();
    int alarmLevel(int line) const { return m_alarms.value(line).level; }
    bool hasAlarm(int line) const { return m_alarms.contains(line); }

    // line is 1-based.
    void manageBreakPoint(int line, bool add);
    void clearAllBreakPoint() { m_breakpoints.clear(); }
    BreakpointMap mapLineMode() const { return m_breakpoints; }

    void setEnterDebug(bool on);
    bool isEnterDebug() const { return m_debug; }
    // Only while debugging and for 0 to blockCount() (1-based; 0 = none).
    void setBreakLine(int line);
    int breakLine() const { return m_breakLine; }

    static void setPlcStateQuery(PlcStateQuery query);

    // Column geometry of the last width update, for painting and hit tests.
    int columnWidth(int column) const { return m_widths.value(column); }
    int columnLeft(int column) const { return m_lefts.value(column); }
    int lineHeight() const { return m_lineHeight; }

    void drawFold1(QPainter* painter, int top, bool folded);
    void drawFold2(QPainter* painter, int top, bool lastLine);
    void drawCircular(QPainter* painter, BreakpointMode mode, int top);
    void drawArrow(QPainter* painter, int top);

signals:
    // A request (1-based line) to set or clear a breakpoint.
    void handleBreakPoint(int line, bool add);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // The hook through which a breakpoint click asks the debugger whether the
    // device may take breakpoints now: its PLC state, -1 for no session.
    virtual int plcStateForBreakpoints(const QString& deviceName) const;

private:
    QColor alarmColor(int level) const;
    void setFoldPen(QPainter* painter) const;

    BaseStyle* m_style = nullptr;
    TextEditorViewer* m_editor = nullptr;
    QMap<int, MarginAlarmInformation> m_alarms;
    QVector<int> m_widths{0, 0, 0};
    QVector<int> m_lefts{0, 0, 0};
    BreakpointMap m_breakpoints;
    bool m_debug = false;
    int m_lineHeight = 0;
    int m_breakLine = 0;
};

} // namespace ZELEditor
