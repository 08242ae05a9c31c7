#include "classictreestyle.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

QStyle* ClassicTreeStyle::instance()
{
    static QPointer<QStyle> style;
    if (!style && qApp) {
        style = QStyleFactory::create(QStringLiteral("windows"));
        // Widgets are all gone before the application is; the style goes
        // with it.
        if (style)
            style->setParent(qApp);
    }
    return style;
}

void ClassicTreeStyle::apply(QWidget* widget)
{
    if (!widget)
        return;
    if (QStyle* style = instance())
        widget->setStyle(style);
}
