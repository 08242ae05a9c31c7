#include "commentednameitem.h"

#include "themecolor.h"

#include <QFontMetrics>
#include <QPainter>

namespace ZELEditor {

namespace {

QString commentLine(const QString& comment)
{
    return comment.isEmpty() ? QString() : QStringLiteral("(*") + comment + QStringLiteral("*)");
}

} // namespace

CommentedNameItem::CommentedNameItem(ItemType type, const QFont& font, int margin, BaseItem* parent)
    : BaseItem(parent)
    , margin(margin)
{
    itemType = type;
    this->font = font;
    setFlags(ItemIsSelectable | ItemIsFocusable);
}

QRectF CommentedNameItem::boundingRect() const
{
    if (cachedBoundingRect.width() == 0 && cachedBoundingRect.height() == 0) {
        const qreal p = penWidth;
        cachedBoundingRect = QRectF(m_rect.x() - p / 2, m_rect.y() - commentHeight - p / 2, m_rect.width() + p,
                                    m_rect.height() + commentHeight + p);
    }
    return cachedBoundingRect;
}

CommentedNameItem::Measure CommentedNameItem::measureName(const QString& name, const QString& text)
{
    varName = name;
    comment = text;
    const QFontMetrics metrics(font);
    const int oldCommentHeight = commentHeight;
    commentHeight = comment.isEmpty() ? 0 : metrics.height();
    if (oldCommentHeight != commentHeight) {
        prepareGeometryChange();
        cachedBoundingRect = QRectF();
    }
    const QString measured = varName.isEmpty() ? QStringLiteral("  ") : varName;
    const int advance = metrics.horizontalAdvance(measured);
    return {metrics.height(), qMax(metrics.horizontalAdvance(commentLine(comment)), advance), advance};
}

void CommentedNameItem::applyNameRect(const QRectF& rect)
{
    varName = varName.trimmed();
    setRect(rect);
    update();
}

void CommentedNameItem::paintNameAndComment(QPainter* painter, bool frame, bool accepted)
{
    QPen pen;
    pen.setWidth(penWidth);
    if (frame) {
        QPen framePen(accepted ? themeColor(QStringLiteral("MAIN_YELLOW_COLOR")) : QColor(Qt::red));
        framePen.setWidth(2);
        painter->setPen(framePen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(m_rect);
    }
    const QColor text = themeColor(QStringLiteral("BASE_GRAPHICSSCENE_TEXT_BKGROUND_NORMAL"));
    if (isSelected()) {
        pen.setStyle(Qt::DashLine);
        pen.setColor(text);
        painter->setPen(pen);
        painter->setBrush(themeColor(QStringLiteral("SFC_PINK_BLOCK_ITEM")));
        painter->drawRect(m_rect);
    }
    pen.setStyle(Qt::SolidLine);
    pen.setColor(text);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->setFont(font);
    painter->drawText(m_rect, Qt::AlignCenter, varName);
    if (!comment.isEmpty()) {
        pen.setColor(Qt::darkGray);
        painter->setPen(pen);
        painter->drawText(QRectF(m_rect.x(), m_rect.y() - commentHeight, m_rect.width(), commentHeight),
                          Qt::AlignCenter, commentLine(comment));
    }
}

} // namespace ZELEditor
