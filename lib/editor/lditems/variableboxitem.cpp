#include "variableboxitem.h"

#include "basegraphicsscene.h"
#include "lineitem.h"
#include "textitem.h"
#include "themecolor.h"
#include "variablemanager.h"

#include <QFontMetrics>
#include <QPainter>

namespace ZELEditor {

VariableBoxItem::VariableBoxItem(ItemType type, ItemAttr lineSide, ItemAttr attr, const QFont& font,
                                 ZELEditor::Section* section, BaseItem* parent)
    : BaseItem(parent)
{
    itemType = type;
    this->attr = attr;
    this->font = font;
    this->section = section;
    setFlags(ItemIsSelectable | ItemIsFocusable);
    setZValue(1);
    line = new LineItem(lineSide, QRectF(0, 0, lineLength, lineHeight), this);
    varTextItem = new TextItem(font, this);
}

QPen VariableBoxItem::beginBoxPaint(QPainter* painter) const
{
    QPen pen(themeColor(QStringLiteral("BASE_GRAPHICSSCENE_TEXT_BKGROUND_NORMAL")));
    pen.setWidth(penWidth);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->setFont(font);
    return pen;
}

void VariableBoxItem::paintSelection(QPainter* painter, const QRectF& box, QPen pen) const
{
    if (!isSelected())
        return;
    pen.setStyle(Qt::DashLine);
    painter->setPen(pen);
    painter->setBrush(themeColor(QStringLiteral("SFC_PINK_BLOCK_ITEM")));
    painter->drawRect(box);
}

bool VariableBoxItem::applyName(const QString& name, const QString& text, int extraBelow)
{
    const int before = static_cast<int>(varTextItem->rect().width());
    varName = name;
    comment = text;
    varTextItem->setVarName(name, text);
    const QRectF label = varTextItem->rect();
    aboveHeight = static_cast<int>(label.height() * 0.5);
    belowHeight = static_cast<int>(label.height() * 0.5 + extraBelow);
    if (before == static_cast<int>(label.width()))
        return false;
    relayout(label.width(), label.height());
    return true;
}

void VariableBoxItem::paintOnline(QPainter* painter, qreal right, const OnlineLayout& layout)
{
    BaseGraphicsScene* scene = baseScene();
    if (!scene || scene->getInstName().isEmpty())
        return;
    QFont small = font;
    small.setPointSize(qMax(1, font.pointSize() - 3));
    painter->setFont(small);
    painter->setPen(themeColor(QStringLiteral("MAIN_FRAME_COLOR")));
    painter->setBrush(Qt::NoBrush);
    VariableManager* manager = scene->getVarManager();
    const QString name = varNameExplicit.toUpper();
    const QString current = manager ? manager->getCurrentVarValue(scene->getInstName().toUpper(), name) : QString();
    const QString key = onlineLookupName(name);
    const QString prepared = manager ? manager->getVarPreparedValue(scene->getInstName(), key).first : QString();
    const QString preparedText = QStringLiteral("<%1>").arg(prepared);

    const QFontMetrics metrics(small);
    const int least = 2 * sm_sizeLD;
    const int valueWidth = qMax(least, metrics.horizontalAdvance(current));
    const int preparedWidth = qMax(least, metrics.horizontalAdvance(preparedText));
    const QRectF valueRect(right - (valueWidth == least ? lineLength : 0), layout.valueY, valueWidth, sm_textHeight);
    QRectF preparedRect(right - (preparedWidth == least ? lineLength : 0), layout.preparedY, preparedWidth,
                        sm_textHeight);
    QPointF at = preparedRect.topLeft();
    drawForceConstantIcons(painter, at, key);
    preparedRect.moveLeft(at.x());
    if (!prepared.isEmpty())
        painter->drawText(preparedRect, static_cast<int>(layout.preparedAlign), preparedText);
    notePreparedValue(prepared);
    if (!current.isEmpty())
        painter->drawText(valueRect, static_cast<int>(layout.valueAlign), current);
}

} // namespace ZELEditor
