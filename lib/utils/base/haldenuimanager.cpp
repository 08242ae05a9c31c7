#include "haldenuimanager.h"

#include "zelconfig.h"

#include <QSet>

HaldenUIManager::HaldenUIManager()
    : colorMap(colorsForStyle(ZELConfig::getUIStyleType()))
{
}

HaldenUIManager::~HaldenUIManager() = default;

HaldenUIManager* HaldenUIManager::instance()
{
    static HaldenUIManager manager;
    return &manager;
}

QMap<QString, QString>& HaldenUIManager::getColorMap()
{
    return colorMap;
}

QString HaldenUIManager::getColorValue(const QString& key)
{
    const auto found = colorMap.constFind(key);
    if (found != colorMap.constEnd())
        return found.value();
    // A misspelt key must not grow the map (the style sheets are built from
    // it); tell about each one once.
    static QSet<QString> reported;
    if (!reported.contains(key)) {
        reported.insert(key);
        qWarning("Unknown theme colour key: %s", qPrintable(key));
    }
    return QString();
}

QString HaldenUIManager::buildTreeViewQss(const QMap<QString, QString>& colors)
{
    const QString templ = QStringLiteral(
        "QTreeView{background: %1; font: normal 12px \"Microsoft YaHei\"; outline: 0px;}"
        "QTreeView::item{height: 22px;}"
        "QTreeView::item:hover{color: %2; border-style: none; background: %3;}"
        "QTreeView::item:selected{color: %4; border-style: none; background: %5;}"
        "QTreeView::item:disabled{color: %6;}");
    return templ.arg(colors.value(QStringLiteral("QTREE_WIDGET_BKGROUND")))
        .arg(colors.value(QStringLiteral("QTREE_WIDGET_ITEM_FONT_BKGROUND_HOVER")))
        .arg(colors.value(QStringLiteral("QTREE_WIDGET_ITEM_BKGROUND_HOVER")))
        .arg(colors.value(QStringLiteral("QTREE_WIDGET_ITEM_FONT_BKGROUND_SELECTED")))
        .arg(colors.value(QStringLiteral("QTREE_WIDGET_ITEM_BKGROUND_SELECTED")))
        .arg(colors.value(QStringLiteral("QTREE_WIDGET_ITEM_FONT_BKGROUND_DISABLED")));
}

QString HaldenUIManager::buildTableViewQss(const QMap<QString, QString>& colors)
{
    const QString templ = QStringLiteral(
        "QTableView{background:%1; border: 1px solid %2; outline:none; font-size:12px; "
        "font-family:%3; color:%4; gridline-color:%5;}"
        "QTableView::item{border:none; outline:none; height:22px;}"
        "QTableView::item:hover{color: %6; background: %7;}"
        "QTableView::item::selected{color: %8; background: %9;}");
    const QString border = colors.value(QStringLiteral("QLINE_EDIT_BORDER_BKGROUND"));
    return templ.arg(colors.value(QStringLiteral("COMMON_NORMAL_BKGROUND")))
        .arg(border)
        .arg(QStringLiteral("Microsoft YaHei"))
        .arg(colors.value(QStringLiteral("QTABLEWIDGET_ITEM_FONT_BKGROUND_NORMAL")))
        .arg(border)
        .arg(colors.value(QStringLiteral("QTABLEWIDGET_ITEM_FONT_BKGROUND_HOVER")))
        .arg(colors.value(QStringLiteral("QTABLEWIDGET_ITEM_BKGROUND_HOVER")))
        .arg(colors.value(QStringLiteral("QTABLEWIDGET_ITEM_FONT_BKGROUND_SELECTED")))
        .arg(colors.value(QStringLiteral("QTABLEWIDGET_ITEM_BKGROUND_SELECTED")));
}

QString HaldenUIManager::getCommonTreeViewQss()
{
    static const QString qss = buildTreeViewQss(instance()->getColorMap());
    return qss;
}

QString HaldenUIManager::getCommonTableViewQss()
{
    static const QString qss = buildTableViewQss(instance()->getColorMap());
    return qss;
}
