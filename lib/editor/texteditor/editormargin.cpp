#include "editormargin.h"

#include "basestyle.h"
#include "editorfold.h"
#include "texteditorviewer.h"

#include "base/zelconfig.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QWheelEvent>

namespace ZELEditor {

namespace {

EditorMargin::PlcStateQuery& plcStateQuery()
{
    static EditorMargin::PlcStateQuery query;
    return query;
}

QTextCharFormat styleFormat(const BaseStyle* style, const char* name)
{
    return style ? style->getTextFormat(QLatin1String(name)) : QTextCharFormat();
}

} // namespace

EditorMargin::EditorMargin(TextEditorViewer* editor) : QWidget(editor), m_editor(editor)
{
    connect(this, &EditorMargin::handleBreakPoint, editor, &TextEditorViewer::handledBreakPoint);
}

void EditorMargin::setPlcStateQuery(PlcStateQuery query)
{
    plcStateQuery() = std::move(query);
}

int EditorMargin::plcStateForBreakpoints(const QString& deviceName) const
{
    const PlcStateQuery& query = plcStateQuery();
    return query ? query(deviceName) : -1;
}

void EditorMargin::updateMarginWidth()
{
    m_lineHeight = qRound(m_editor->blockBoundingRect(m_editor->firstVisibleBlock()).height());
    const int digits = QString::number(m_editor->document()->blockCount()).size();
    m_widths = {m_lineHeight, (digits + 1) * QFontMetrics(m_editor->font()).horizontalAdvance(QLatin1Char('9')),
                m_lineHeight};
    m_lefts[1] = m_lefts[0] + m_widths[0];
    m_lefts[2] = m_lefts[1] + m_widths[1];
}

QSize EditorMargin::sizeHint() const
{
    if (!m_editor)
        return QWidget::sizeHint();
    return QSize(m_widths[0] + m_widths[1] + m_widths[2], 0);
}

int EditorMargin::findCurrentBlockNumber(int y) const
{
    QTextBlock block = m_editor->firstVisibleBlock();
    int n = block.blockNumber();
    const int top = qRound(m_editor->blockBoundingGeometry(block).top() + m_editor->contentOffset().y());
    int bottom = top + qRound(m_editor->blockBoundingRect(block).height());
    while (block.isValid()) {
        if (block.isVisible()) {
            if (bottom >= y)
                return n;
            bottom += qRound(m_editor->blockBoundingRect(block).height());
        }
        block = block.next();
        ++n;
    }
    return n;
}

void EditorMargin::setAlarm(int level, int firstLine, int endLine, const QString& text)
{
    Q_UNUSED(text);
    for (int i = firstLine; i < endLine; ++i) {
        auto it = m_alarms.find(i);
        if (it != m_alarms.end())
            it->level = qMax(it->level, level);
        else
            m_alarms.insert(i, MarginAlarmInformation{level});
    }
    update();
}

void EditorMargin::clearAlarm()
{
    m_alarms.clear();
    update();
}

void EditorMargin::manageBreakPoint(int line, bool add)
{
    const auto key = static_cast<unsigned long long>(static_cast<long long>(line));
    if (add)
        m_breakpoints.insert(key, BreakpointSet);
    else
        m_breakpoints.remove(key);
    update();
}

void EditorMargin::setEnterDebug(bool on)
{
    m_debug = on;
    if (!on)
        m_breakLine = 0;
    update();
}

void EditorMargin::setBreakLine(int line)
{
    if (!m_debug || line < 0 || line > m_editor->blockCount())
        return;
    m_breakLine = line;
    update();
}

QColor EditorMargin::alarmColor(int level) const
{
    switch (level) {
    case 0:
        return styleFormat(m_style, "Margin").foreground().color();
    case 1:
    case 2:
        return styleFormat(m_style, "Warning").underlineColor();
    case 3:
        return styleFormat(m_style, "Error").underlineColor();
    default:
        // Unknown levels are drawn like errors rather than not at all.
        return styleFormat(m_style, "Error").underlineColor();
    }
}

void EditorMargin::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, styleFormat(m_style, "Margin").background().color());

    QTextBlock block = m_editor->firstVisibleBlock();
    int n = block.blockNumber();
    m_editor->setLineBeginIndex(n);
    m_editor->setLineBeginPos(block.position());
    int top = qRound(m_editor->blockBoundingGeometry(block).top() + m_editor->contentOffset().y());
    int bottom = top + qRound(m_editor->blockBoundingRect(block).height());

    const QTextCharFormat current = styleFormat(m_style, "CurrentLineNumber");
    const QColor currentColor = current.foreground().color();
    const QColor numberColor = styleFormat(m_style, "LineNumber").foreground().color();
    const QFont plainFont = m_editor->font();
    QFont currentFont = plainFont;
    currentFont.setWeight(current.hasProperty(QTextFormat::FontWeight) ? current.fontWeight() : QFont::Normal);
    const int textHeight = QFontMetrics(plainFont).height();
    const int cursorBlock = m_editor->textCursor().blockNumber();
    const QMap<int, EditorFold>& folds = m_editor->foldMap();
    const QHash<int, bool>& foldLines = m_editor->foldLines();

    while (block.isValid() && top <= area.bottom()) {
        if (block.isVisible() && bottom >= area.top()) {
            const auto alarm = m_alarms.constFind(n);
            if (alarm != m_alarms.constEnd())
                painter.fillRect(QRect(m_lefts[0], top, 7, m_lineHeight), alarmColor(alarm->level));
            const bool isCurrent = n == cursorBlock;
            painter.setFont(isCurrent ? currentFont : plainFont);
            painter.setPen(isCurrent ? currentColor : numberColor);
            painter.drawText(QRect(m_lefts[1], top, m_widths[1], textHeight), Qt::AlignRight,
                             QString::number(n + 1));
            const auto fold = folds.constFind(n);
            if (fold != folds.constEnd())
                drawFold1(&painter, top, fold->folded);
            else if (foldLines.contains(n))
                drawFold2(&painter, top, foldLines.value(n));
            if (m_debug) {
                const auto mark = m_breakpoints.constFind(static_cast<unsigned long long>(n) + 1);
                if (mark != m_breakpoints.constEnd())
                    drawCircular(&painter, mark.value(), top);
                if (m_breakLine == n + 1)
                    drawArrow(&painter, top);
            }
        }
        if (block.isVisible()) {
            top = bottom;
            bottom = top + qRound(m_editor->blockBoundingRect(block).height());
        }
        m_editor->setLineEndPos(block.position() + block.length());
        m_editor->setLineEndIndex(n);
        block = block.next();
        ++n;
    }
    QWidget::paintEvent(event);
}

void EditorMargin::setFoldPen(QPainter* painter) const
{
    const int style = ZELConfig::getUIStyleType();
    if (style == 0 || style == 1)
        painter->setPen(Qt::black);
    else if (style == 2)
        painter->setPen(Qt::white);
}

void EditorMargin::drawFold1(QPainter* painter, int top, bool folded)
{
    painter->save();
    setFoldPen(painter);
    const int m = m_lineHeight / 5;
    const QRect box(m_lefts[2] + m, top + m, m_widths[2] - 2 * m, m_lineHeight - 2 * m);
    painter->drawRect(box);
    const int k = m_lineHeight / 6;
    const int boxRight = box.left() + box.width() - 1;
    const int middle = box.top() + box.height() / 2;
    painter->drawLine(box.left() + k, middle, boxRight - k, middle);
    if (folded) {
        const int boxBottom = box.top() + box.height() - 1;
        const int x = box.left() + box.width() / 2;
        painter->drawLine(x, box.top() + k, x, boxBottom - k);
    }
    painter->restore();
}

void EditorMargin::drawFold2(QPainter* painter, int top, bool lastLine)
{
    painter->save();
    setFoldPen(painter);
    const int c = m_lefts[2] + m_widths[2] / 2;
    painter->drawLine(c, top, c, top + m_lineHeight);
    if (lastLine)
        painter->drawLine(c, top + m_lineHeight, m_lefts[2] + m_widths[2] - m_widths[2] / 4, top + m_lineHeight);
    painter->restore();
}

void EditorMargin::drawCircular(QPainter* painter, BreakpointMode mode, int top)
{
    if (mode != BreakpointRing && mode != BreakpointSet)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const int m = m_lineHeight / 10;
    const QRect r(m_lefts[0] + m, top + m, m_widths[0] - 2 * m, m_lineHeight - 2 * m);
    if (mode == BreakpointRing) {
        painter->setPen(QPen(Qt::red, 2));
        painter->setBrush(Qt::NoBrush);
    } else {
        painter->setPen(QPen(Qt::red, 1));
        painter->setBrush(QBrush(Qt::red));
    }
    painter->drawEllipse(r);
    painter->restore();
}

void EditorMargin::drawArrow(QPainter* painter, int top)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(styleFormat(m_style, "Margin").foreground().color());
    painter->setBrush(QBrush(Qt::yellow));
    const int h = m_lineHeight;
    const int yc = top + h / 2;
    const int t = h / 6;
    const int u = h / 3;
    const int xt = m_lefts[1] - t;
    const int xb = xt - u;
    const int xs = xb - u;
    const QPoint points[] = {{xs, yc - t}, {xb, yc - t}, {xb, yc - u}, {xt, yc},
                             {xb, yc + u}, {xb, yc + t}, {xs, yc + t}};
    painter->drawPolygon(points, 7);
    painter->restore();
}

void EditorMargin::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        const int x = qRound(event->localPos().x());
        const int y = qRound(event->localPos().y());
        if (x >= m_lefts[1] && x <= m_lefts[2]) {
            const int n = findCurrentBlockNumber(y);
            QTextCursor cursor = m_editor->textCursor();
            cursor.movePosition(QTextCursor::Start);
            cursor.movePosition(QTextCursor::NextBlock, QTextCursor::MoveAnchor, n);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            m_editor->setTextCursor(cursor);
            update();
        } else if (x > m_lefts[2]) {
            const int n = findCurrentBlockNumber(y);
            if (m_editor->foldMap().contains(n))
                m_editor->handleFold(n);
        }
    }
    QWidget::mousePressEvent(event);
}

void EditorMargin::mouseReleaseEvent(QMouseEvent* event)
{
    const int x = qRound(event->localPos().x());
    const int y = qRound(event->localPos().y());
    if (event->button() == Qt::LeftButton && m_debug && x <= m_lefts[1]) {
        const int n = findCurrentBlockNumber(y);
        const bool onLine = n < m_editor->blockCount();
        const bool onlineView = m_editor->acceptsBreakpoints() && !m_editor->getInstName().isEmpty();
        if (onLine && onlineView) {
            const int state = plcStateForBreakpoints(m_editor->getDeviceName());
            if (state >= 0 && state <= 2) {
                const int line = n + 1;
                if (m_breakpoints.contains(static_cast<unsigned long long>(line)))
                    emit handleBreakPoint(line, false);
                else if (!m_editor->document()->findBlockByNumber(n).text().trimmed().isEmpty())
                    emit handleBreakPoint(line, true);
            }
        }
    }
    QWidget::mouseReleaseEvent(event);
}

void EditorMargin::wheelEvent(QWheelEvent* event)
{
    // The editor scrolls or zooms; the event is not passed on as well, which
    // would let the editor handle the same notch a second time.
    m_editor->wheelEvent(event);
    event->accept();
}

} // namespace ZELEditor
