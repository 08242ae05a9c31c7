#include "diagramnodeitem.h"

#include "diagramcombobox.h"
#include "diagramtheme.h"
#include "inputLineEdit.h"
#include "nodecontentwidget.h"

#include <QDoubleSpinBox>
#include <QFontMetricsF>
#include <QPushButton>

namespace {

double textWidth(const QString& text)
{
    return QFontMetricsF(titleFont()).horizontalAdvance(text);
}

} // namespace

DiagramNodeItem::DiagramNodeItem(const DiagramNodeDef& def, int minWidth, QGraphicsItem* parent)
    : QGraphicsProxyWidget(parent)
    , m_def(def)
    , m_nodeWidth(calcNodeWidth(def, minWidth))
{
    m_content = new NodeContentWidget(def, int(m_nodeWidth));
    setFlag(QGraphicsItem::ItemIsSelectable, false);
    setFlag(QGraphicsItem::ItemClipsChildrenToShape, false);
    setFocusPolicy(Qt::StrongFocus);
    setZValue(NODE_Z);
    setWidget(m_content);
    m_content->setAttribute(Qt::WA_OpaquePaintEvent, true);
    resize(m_nodeWidth, NODE_HEIGHT);
    // The proxy follows its widget's visibility, and a new widget counts as
    // hidden: a node is shown until its view hides it.
    setVisible(true);
    for (DiagramComboBox* box : m_content->findChildren<DiagramComboBox*>())
        box->setHostProxy(this);
}

DiagramNodeItem::DiagramNodeItem(const DiagramNodeDef& def, QGraphicsItem* parent)
    : DiagramNodeItem(def, DEFAULT_MIN_WIDTH, parent)
{
}

int DiagramNodeItem::calcUnitWidth(const QString& unit)
{
    if (unit.isEmpty())
        return 0;
    return int(textWidth(unit)) + UNIT_EXTRA_PADDING;
}

int DiagramNodeItem::calcNodeWidth(const DiagramNodeDef& def, int minWidth)
{
    const double title = textWidth(def.title) + 2 * TITLE_H_PADDING;
    const double base = minWidth > 0 ? minWidth : DEFAULT_MIN_WIDTH;
    const double wide = qMax(title, base);
    const double unitRoom = def.showUnit && !def.unit.isEmpty() ? textWidth(def.unit) + 86 : 80;
    return int(qMax(wide, unitRoom)) + 2;
}

int DiagramNodeItem::calcNodeWidth(const DiagramNodeDef& def)
{
    return calcNodeWidth(def, DEFAULT_MIN_WIDTH);
}

QPointF DiagramNodeItem::topCenter() const
{
    return mapToScene(QPointF(m_nodeWidth / 2, 0));
}

QPointF DiagramNodeItem::bottomCenter() const
{
    return mapToScene(QPointF(m_nodeWidth / 2, NODE_HEIGHT));
}

QPointF DiagramNodeItem::leftCenter() const
{
    return mapToScene(QPointF(0, NODE_HEIGHT / 2));
}

QPointF DiagramNodeItem::rightCenter() const
{
    return mapToScene(QPointF(m_nodeWidth, NODE_HEIGHT / 2));
}

InputLineEdit* DiagramNodeItem::lineEditWidget() const
{
    return m_content ? m_content->findChild<InputLineEdit*>() : nullptr;
}

DiagramComboBox* DiagramNodeItem::comboBoxWidget() const
{
    return m_content ? m_content->findChild<DiagramComboBox*>() : nullptr;
}

QPushButton* DiagramNodeItem::pushButtonWidget() const
{
    return m_content ? m_content->findChild<QPushButton*>() : nullptr;
}

QString DiagramNodeItem::valueText() const
{
    if (!m_content)
        return QString();
    QWidget* editor = m_content->editorWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        return edit->text();
    if (auto* box = qobject_cast<QComboBox*>(editor))
        return box->currentText();
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(editor))
        return QString::number(spin->value(), 'f', qBound(0, m_def.decimals, 15));
    if (auto* button = qobject_cast<QPushButton*>(editor))
        return button->text();
    return m_def.value;
}
