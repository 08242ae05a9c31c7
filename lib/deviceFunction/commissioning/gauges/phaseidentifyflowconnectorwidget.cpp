#include "phaseidentifyflowconnectorwidget.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace ZELStudio {

namespace {

const char* const kParamCard = "frameParamCard";
const char* const kStatusCard = "frameStatusCard";
const char* const kAngleCard = "frameAngleCard";
const char* const kStatusResultConnector = "flowConnectorStatusResult";

int halfOfSum(int a, int b)
{
    return static_cast<int>((static_cast<qint64>(a) + b) / 2);
}

} // namespace

PhaseIdentifyFlowConnectorWidget::PhaseIdentifyFlowConnectorWidget(ConnectorType type, QWidget* parent)
    : QWidget(parent)
    , m_type(type)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    applyWidthRule();
}

void PhaseIdentifyFlowConnectorWidget::setLineColor(const QColor& color)
{
    if (!color.isValid() || color == m_lineColor)
        return;
    m_lineColor = color;
    update();
}

void PhaseIdentifyFlowConnectorWidget::setHintTextColor(const QColor& color)
{
    if (!color.isValid() || color == m_hintTextColor)
        return;
    m_hintTextColor = color;
    update();
}

void PhaseIdentifyFlowConnectorWidget::setConnectorType(ConnectorType type)
{
    if (type == m_type)
        return;
    m_type = type;
    applyWidthRule();
    updateGeometry();
    update();
}

void PhaseIdentifyFlowConnectorWidget::setHintText(const QString& text)
{
    if (text == m_hintText)
        return;
    m_hintText = text;
    applyWidthRule();
    updateGeometry();
    update();
}

void PhaseIdentifyFlowConnectorWidget::setHintPosition(HintPosition position)
{
    if (position == m_hintPosition)
        return;
    m_hintPosition = position;
    update();
}

void PhaseIdentifyFlowConnectorWidget::updateFixedWidth()
{
    applyWidthRule();
    updateGeometry();
}

int PhaseIdentifyFlowConnectorWidget::widthFor(ConnectorType type, bool hasHint, int hintAdvance)
{
    if (type != Arrow || !hasHint)
        return kBlankWidth;
    return std::max(hintAdvance + 20, 50) + 10;
}

void PhaseIdentifyFlowConnectorWidget::applyWidthRule()
{
    const int advance = m_hintText.isEmpty() ? 0 : fontMetrics().horizontalAdvance(m_hintText);
    setFixedWidth(widthFor(m_type, !m_hintText.isEmpty(), advance));
}

int PhaseIdentifyFlowConnectorWidget::resolveLineY(int height) const
{
    const int fallback = height / 2;
    QWidget* parent = parentWidget();
    if (!parent || !isArrow())
        return fallback;

    // The cards may sit deeper than our parent; their centres are mapped
    // through the common window so nesting does not shift the line.
    QWidget* top = window();
    auto cardY = [&](const char* name, bool& found) {
        auto* card = parent->findChild<QFrame*>(QLatin1String(name));
        found = card != nullptr;
        if (!card)
            return 0;
        const QRect geometry = card->geometry();
        const QPoint center(halfOfSum(geometry.left(), geometry.right()),
                            halfOfSum(geometry.top(), geometry.bottom()));
        QWidget* cardParent = card->parentWidget();
        if (cardParent == parent)
            return mapFrom(parent, center).y();
        return mapFrom(top, cardParent->mapTo(top, center)).y();
    };
    bool hasParam = false;
    bool hasStatus = false;
    bool hasAngle = false;
    const int paramY = cardY(kParamCard, hasParam);
    const int statusY = cardY(kStatusCard, hasStatus);
    const int angleY = cardY(kAngleCard, hasAngle);

    if (objectName() == QLatin1String(kStatusResultConnector) && hasStatus && hasAngle)
        return halfOfSum(statusY, angleY);
    if (hasParam && hasStatus)
        return halfOfSum(paramY, statusY);
    if (hasStatus)
        return statusY;
    if (hasParam)
        return paramY;
    return fallback;
}

bool PhaseIdentifyFlowConnectorWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        // Stop watching a former parent: its layout no longer moves us.
        if (m_watchedParent && m_watchedParent != parentWidget()) {
            m_watchedParent->removeEventFilter(this);
            m_watchedParent = nullptr;
        }
        update();
        break;
    case QEvent::Show:
    case QEvent::Resize:
    case QEvent::LayoutRequest:
        update();
        break;
    case QEvent::FontChange:
        applyWidthRule();
        updateGeometry();
        update();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool PhaseIdentifyFlowConnectorWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget()) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::LayoutRequest:
        case QEvent::Show:
            update();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PhaseIdentifyFlowConnectorWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (QWidget* parent = parentWidget()) {
        // Qt keeps one entry per filter object, so a later show adds none.
        parent->installEventFilter(this);
        m_watchedParent = parent;
    }
    applyWidthRule();
    updateGeometry();
    update();
}

void PhaseIdentifyFlowConnectorWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int y = resolveLineY(height());
    if (!isArrow())
        return;

    drawHintText(painter, y, w);

    painter.setPen(QPen(QBrush(m_lineColor), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(0, y), QPointF(w - kArrowHeadLength, y));
    drawArrowHead(painter, QPointF(w, y));
}

void PhaseIdentifyFlowConnectorWidget::drawArrowHead(QPainter& painter, const QPointF& tip) const
{
    const QPolygonF head({tip, QPointF(tip.x() - kArrowHeadLength, tip.y() - kArrowHeadHalfHeight),
                          QPointF(tip.x() - kArrowHeadLength, tip.y() + kArrowHeadHalfHeight)});
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(m_lineColor));
    painter.drawPolygon(head);
}

void PhaseIdentifyFlowConnectorWidget::drawHintText(QPainter& painter, int lineY, int width) const
{
    if (m_hintText.isEmpty())
        return;
    painter.setPen(m_hintTextColor);
    painter.setFont(font());
    const int h = QFontMetrics(font()).height();
    const int top = m_hintPosition == HintAbove ? lineY - kHintGap - h : lineY + kHintGap;
    painter.drawText(QRect(0, top, width, h), Qt::AlignCenter, m_hintText);
}

} // namespace ZELStudio
