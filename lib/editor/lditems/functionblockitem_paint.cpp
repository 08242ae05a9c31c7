// Drawing of a function block: breakpoint mark, box, title, pin names and,
// online, the values of the pin variables.

#include "basegraphicsscene.h"
#include "functionblockitem.h"
#include "iecitem.h"
#include "libmanagerviewer.h"
#include "lineitem.h"
#include "themecolor.h"
#include "variablemanager.h"

#include <QFontMetrics>
#include <QPainter>

namespace ZELEditor {

void FunctionBlockItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    QPen pen(Qt::black);
    pen.setWidth(penWidth);
    BaseGraphicsScene* scene = baseScene();
    const bool current = scene && scene->currentBaseItem() == this;
    const bool online = scene && !scene->getInstName().isEmpty();
    if (expandItem && !expandItem->isVisible() && scene && (online || scene->getRefactorState()))
        expandItem->show();

    const QRectF box = boxRect();
    const QRectF mark = box.adjusted(-breakMarkMargin, -breakMarkMargin, breakMarkMargin, breakMarkMargin);
    paintBreakMark(painter, mark, pen);

    QColor fill;
    pen.setColor(Qt::black);
    if (isSelected() || current) {
        fill = themeColor(QStringLiteral("SFC_PINK_BLOCK_ITEM"));
        pen.setColor(themeColor(QStringLiteral("FB_BROWN_BLOCK_ITEM")));
        pen.setWidth(penWidth + 2);
    }
    if (!isSelected()) {
        selectTypeName = false;
        fill = themeColor(QStringLiteral("SFC_BLUE_BLOCK_ITEM"));
        pen.setColor(Qt::black);
    }
    if (online) {
        for (BaseItem* in : itemIn) {
            if (scene->getItemValue(in, true) == QLatin1String("TRUE")) {
                pen.setColor(Qt::green);
                break;
            }
        }
    }
    if (refactorItem && !refactorState && refactorObjType != -1) {
        pen.setColor(Qt::red);
        pen.setWidth(penWidth + 2);
    }
    painter->setPen(pen);
    painter->setBrush(fill);
    painter->setFont(font);
    painter->drawRect(box);

    pen = QPen(Qt::black);
    pen.setWidth(penWidth);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->save();
    const bool known = !scene || !scene->getLibManagerViewer()
                       || scene->getLibManagerViewer()->isValidFunctionBlockName(typeName);
    if (!refactorItem && typeName.compare(QLatin1String("execute"), Qt::CaseInsensitive) != 0
        && (!known || typeName.contains(QLatin1String("???"))))
        pen.setColor(Qt::red);
    const QRectF title(box.x(), box.y() + verticalGap, box.width(), titleExtraHeight + titleHeight);
    if (selectTypeName) {
        QPen dash(Qt::black);
        dash.setStyle(Qt::DashLine);
        painter->setPen(dash);
        painter->setBrush(themeColor(QStringLiteral("SFC_PINK_BLOCK_ITEM")));
        painter->drawRect(QRectF(box.x() + 5, title.y(), box.width() - 10, title.height()));
        pen.setColor(Qt::black);
    }
    painter->setPen(pen);
    painter->drawText(title, Qt::AlignCenter, typeName);
    painter->restore();

    const qreal half = singlePinHeight * 0.5;
    for (const auto& pin : qAsConst(inputPins)) {
        if (!pin->lineItem)
            continue;
        const qreal y = pin->lineItem->pos().y();
        painter->drawText(QRectF(box.x() + leftTextMargin, y - half, box.width(), singlePinHeight),
                          Qt::AlignLeft | Qt::AlignVCenter, pin->name);
    }
    for (const auto& pin : qAsConst(outputPins)) {
        if (!pin->lineItem)
            continue;
        const qreal y = pin->lineItem->pos().y();
        painter->drawText(QRectF(box.x(), y - half, box.width() - rightTextMargin, singlePinHeight),
                          Qt::AlignRight | Qt::AlignVCenter, pin->name);
    }
    if (online)
        paintOnlineValues(painter);
    painter->restore();
}

void FunctionBlockItem::paintOnlineValues(QPainter* painter)
{
    BaseGraphicsScene* scene = baseScene();
    VariableManager* manager = scene->getVarManager();
    QFont small = font;
    small.setPointSize(qMax(1, font.pointSize() - 3));
    painter->setFont(small);
    const QColor frame = themeColor(QStringLiteral("MAIN_FRAME_COLOR"));
    painter->setPen(frame);
    painter->setBrush(Qt::NoBrush);
    const QFontMetrics metrics(small);

    auto drawPin = [&](const FunctionBlockPin& pin, bool input) {
        BaseItem* box = pin.expressionItem;
        if (!box || !box->isVisible() || !pin.lineItem)
            return;
        const QString name = box->getVarNameExplicit().toUpper();
        if (name.isEmpty())
            return;
        const QString current = manager ? manager->getCurrentVarValue(scene->getInstName().toUpper(), name) : QString();
        const QString lookup = box->onlineLookupName(name);
        const QString prepared = manager ? manager->getVarPreparedValue(scene->getInstName(), lookup).first : QString();
        const QString preparedText = QStringLiteral("<%1>").arg(prepared);
        const QRectF r = pin.lineItem->rect();
        const QPointF p = pin.lineItem->pos();
        const qreal left = input ? p.x() : p.x() - r.width();
        const qreal y0 = r.y() + p.y() + r.height() * 0.5;
        const int a = qMax(metrics.horizontalAdvance(current), static_cast<int>(r.width()));
        const int wV = metrics.horizontalAdvance(QStringLiteral("<>")) + a;
        const int wQ = qMax(metrics.horizontalAdvance(preparedText), static_cast<int>(r.width()));
        const QRectF valueRect(left - (wV - r.width()) * 0.5, y0 - metrics.height(), wV, metrics.height());
        const QRectF preparedRect(left - (wQ - r.width()) * 0.5, y0 + 1, wQ, metrics.height());
        if (box->getBindVarDataType().toUpper() == QLatin1String("BOOL")) {
            auto boxed = [&](const QRectF& rect, const QString& value, const QString& text) {
                if (value != QLatin1String("TRUE") && value != QLatin1String("FALSE"))
                    return;
                painter->setPen(Qt::NoPen);
                painter->setBrush(value == QLatin1String("TRUE") ? QColor(Qt::blue) : QColor(Qt::red));
                painter->drawRect(rect);
                painter->setPen(Qt::white);
                painter->drawText(rect, Qt::AlignCenter, text);
                painter->setBrush(Qt::NoBrush);
                painter->setPen(frame);
            };
            boxed(preparedRect, prepared, preparedText);
            notePreparedValue(prepared);
            boxed(valueRect, current, current);
        } else {
            if (!prepared.isEmpty())
                painter->drawText(preparedRect, Qt::AlignCenter, preparedText);
            painter->drawText(valueRect, Qt::AlignCenter, current);
        }
        const QPointF iconAt(static_cast<int>((r.width() - sm_iconWidth) * 0.5 + left),
                             static_cast<int>(valueRect.y() - sm_iconHeight));
        if (scene->isForceValue(lookup)) {
            initPixmapForce(font);
            painter->drawPixmap(iconAt, iconForce());
        }
        if (scene->isConstantValue(lookup)) {
            initPixmapConstant(font);
            painter->drawPixmap(iconAt, iconConstant());
        }
    };
    for (const auto& pin : qAsConst(inputPins))
        drawPin(*pin, true);
    for (const auto& pin : qAsConst(outputPins))
        drawPin(*pin, false);
}

} // namespace ZELEditor
