#include "titlebaricons.h"

#include "haldenuimanager.h"

#include <qtadvanceddocking/DockManager.h>
#include <qtadvanceddocking/IconProvider.h>

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace ZELStudio {

namespace {

QPixmap drawGlyph(TitleBarIcons::Glyph glyph, const QColor& colour, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = size / 16.0;
    QPen pen(colour, 1.6 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    switch (glyph) {
    case TitleBarIcons::TabsMenu: {
        QPainterPath triangle;
        triangle.moveTo(4 * unit, 6 * unit);
        triangle.lineTo(12 * unit, 6 * unit);
        triangle.lineTo(8 * unit, 11 * unit);
        triangle.closeSubpath();
        painter.setBrush(colour);
        painter.drawPath(triangle);
        break;
    }
    case TitleBarIcons::Detach:
        painter.drawRect(QRectF(5.5 * unit, 3.5 * unit, 7 * unit, 7 * unit));
        painter.drawPolyline(QPolygonF({QPointF(3.5 * unit, 7 * unit), QPointF(3.5 * unit, 12.5 * unit),
                                        QPointF(9 * unit, 12.5 * unit)}));
        break;
    case TitleBarIcons::Close:
        painter.drawLine(QPointF(4.5 * unit, 4.5 * unit), QPointF(11.5 * unit, 11.5 * unit));
        painter.drawLine(QPointF(11.5 * unit, 4.5 * unit), QPointF(4.5 * unit, 11.5 * unit));
        break;
    }
    return pixmap;
}

} // namespace

QIcon TitleBarIcons::icon(Glyph glyph, const QColor& colour)
{
    QIcon result;
    QColor disabled = colour;
    disabled.setAlphaF(0.45);
    for (int size : {16, 32}) {
        result.addPixmap(drawGlyph(glyph, colour, size), QIcon::Normal);
        result.addPixmap(drawGlyph(glyph, colour, size), QIcon::Active);
        result.addPixmap(drawGlyph(glyph, disabled, size), QIcon::Disabled);
    }
    return result;
}

void TitleBarIcons::install(const QColor& titleBarColour, const QColor& tabColour)
{
    ads::CIconProvider& provider = ads::CDockManager::iconProvider();
    provider.registerCustomIcon(ads::DockAreaMenuIcon, icon(TabsMenu, titleBarColour));
    provider.registerCustomIcon(ads::DockAreaUndockIcon, icon(Detach, titleBarColour));
    provider.registerCustomIcon(ads::DockAreaCloseIcon, icon(Close, titleBarColour));
    provider.registerCustomIcon(ads::TabCloseIcon, icon(Close, tabColour));
}

void TitleBarIcons::installForCurrentStyle()
{
    QColor tab(HaldenUIManager::instance()->getColorValue(QStringLiteral("CDOCK_WIDGET_TAB_LABEL_BKGROUND_NORMAL")));
    if (!tab.isValid())
        tab = QColor(Qt::black);
    install(QColor(Qt::white), tab);
}

} // namespace ZELStudio
