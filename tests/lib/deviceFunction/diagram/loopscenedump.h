#pragma once

// A loop diagram scene as text, one line per top-level item: its kind, the
// node id of a block, position, size and z, and a wire's points. Golden
// files hold the dumps of the shipped templates.

#include "diagramnodeitem.h"
#include "loopoperatoritem.h"
#include "loopsignallabelitem.h"
#include "loopsumitem.h"

#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QStringList>

namespace LoopSceneDump {

inline QString number(double value)
{
    const double rounded = qRound(value * 10) / 10.0;
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', 1);
}

inline QString point(const QPointF& p)
{
    return number(p.x()) + QLatin1Char(',') + number(p.y());
}

inline QString kindAndId(QGraphicsItem* item)
{
    if (auto* block = dynamic_cast<DiagramNodeItem*>(item))
        return QStringLiteral("param ") + block->nodeDef().id;
    if (auto* sum = dynamic_cast<LoopSumItem*>(item))
        return QStringLiteral("sum ") + sum->inputs().join(QString());
    if (auto* label = dynamic_cast<LoopSignalLabelItem*>(item))
        return QStringLiteral("signal ") + LoopSignalLabelItem::displayText(label->title(), label->unit());
    if (auto* op = dynamic_cast<LoopOperatorItem*>(item))
        return QStringLiteral("operator ") + op->text();
    if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
        return QStringLiteral("wirelabel ") + text->toPlainText();
    if (dynamic_cast<QGraphicsPolygonItem*>(item))
        return QStringLiteral("arrow");
    if (dynamic_cast<QGraphicsPathItem*>(item))
        return QStringLiteral("wire");
    return QStringLiteral("other");
}

inline QString itemLine(QGraphicsItem* item)
{
    const QRectF rect = item->sceneBoundingRect();
    QString line = kindAndId(item) + QStringLiteral(" pos=") + point(item->pos()) + QStringLiteral(" size=")
                   + number(rect.width()) + QLatin1Char('x') + number(rect.height()) + QStringLiteral(" z=")
                   + number(item->zValue()) + (item->isVisible() ? QString() : QStringLiteral(" hidden"));
    QStringList points;
    if (auto* path = dynamic_cast<QGraphicsPathItem*>(item)) {
        const QPainterPath p = item->mapToScene(path->path());
        for (int i = 0; i < p.elementCount(); ++i)
            points << point(p.elementAt(i));
    } else if (auto* polygon = dynamic_cast<QGraphicsPolygonItem*>(item)) {
        for (const QPointF& at : item->mapToScene(polygon->polygon()))
            points << point(at);
    }
    if (!points.isEmpty())
        line += QStringLiteral(" points=") + points.join(QLatin1Char(' '));
    return line;
}

// Top-level items, bottom to top; the scene rectangle first.
inline QString dump(const QGraphicsScene& scene)
{
    const QRectF r = scene.sceneRect();
    QStringList lines{QStringLiteral("scene ") + point(r.topLeft()) + QLatin1Char(' ') + number(r.width()) + QLatin1Char('x')
                      + number(r.height())};
    for (QGraphicsItem* item : scene.items(Qt::AscendingOrder)) {
        if (!item->parentItem())
            lines << itemLine(item);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace LoopSceneDump
