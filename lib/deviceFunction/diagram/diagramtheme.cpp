#include "diagramtheme.h"

#include "haldenuimanager.h"

#include <QWidget>

namespace ZELStudio {

QColor diagramThemeColor(const QString& key, const QColor& fallback)
{
    const QColor color(HaldenUIManager::instance()->getColorValue(key));
    return color.isValid() ? color : fallback;
}

QColor diagramMainFrameColor()
{
    return diagramThemeColor(QStringLiteral("MAIN_FRAME_COLOR"), QColor(0, 128, 128));
}

} // namespace ZELStudio

namespace {

// The list rules shared by the combo box sheet and its popup view sheet;
// prefix is "QComboBox " inside the combo box sheet, empty for the view.
QString listRules(const QString& prefix)
{
    return QStringLiteral("%1QAbstractItemView { border: 1px solid __BORDER__; color: __VIEW_COLOR__; "
                          "background: __VIEW_BG__; outline: 0; selection-color: __SEL_COLOR__; "
                          "selection-background-color: __SEL_BG__; }\n"
                          "%1QAbstractItemView::item { height: 24px; color: __ITEM_COLOR__; "
                          "background: __ITEM_BG__; }\n"
                          "%1QAbstractItemView::item:hover { color: __ITEM_HOVER_COLOR__; "
                          "background: __ITEM_HOVER_BG__; }\n"
                          "%1QAbstractItemView::item:selected, %1QAbstractItemView::item:selected:active, "
                          "%1QAbstractItemView::item:selected:!active { color: __ITEM_SEL_COLOR__; "
                          "background: __ITEM_SEL_BG__; }\n")
        .arg(prefix);
}

QString fillPlaceholders(QString sheet, bool dimmed)
{
    struct Entry {
        const char* placeholder;
        const char* key;
        const char* fallback;
    };
    static const Entry entries[] = {
        {"__BORDER__", "QCOMBOBOX_QABSTRACTITEMVIEW_BORDER_BKGROUND", "#C4CDD5"},
        {"__BG__", "QCOMBOBOX_BKGROUND", "white"},
        {"__DISABLED__", "QCOMBOBOX_FONT_BKGROUND_DISABLED", "#787878"},
        {"__ON_COLOR__", "QCOMBOBOX_ON_FONT_BKGROUND", "#212B36"},
        {"__ON_BG__", "QCOMBOBOX_ON_BKGROUND", "#C9E7E2"},
        {"__VIEW_COLOR__", "QCOMBOBOX_QABSTRACTITEMVIEW_FONT_BKGROUND", "#212B36"},
        {"__VIEW_BG__", "QCOMBOBOX_QABSTRACTITEMVIEW_BKGROUND", "white"},
        {"__SEL_COLOR__", "QCOMBOBOX_QABSTRACTITEMVIEW_SECTION_FONT_BKGROUND", "#11826C"},
        {"__SEL_BG__", "QCOMBOBOX_QABSTRACTITEMVIEW_SECTION_BKGROUND", "#C9E7E2"},
        {"__ITEM_COLOR__", "QLISTWIDGET_ITEM_FONT_BKGROUND_NORMAL", "#212B36"},
        {"__ITEM_BG__", "QLISTWIDGET_ITEM_BKGROUND_NORMAL", "white"},
        {"__ITEM_HOVER_COLOR__", "QLISTWIDGET_ITEM_FONT_BKGROUND_HOVER", "#11826C"},
        {"__ITEM_HOVER_BG__", "QLISTWIDGET_ITEM_BKGROUND_HOVER", "#C9E7E2"},
        {"__ITEM_SEL_COLOR__", "QLISTWIDGET_ITEM_FONT_BKGROUND_SELECTED", "#11826C"},
        {"__ITEM_SEL_BG__", "QLISTWIDGET_ITEM_BKGROUND_SELECTED", "#C9E7E2"},
    };
    sheet.replace(QStringLiteral("__TEXT__"),
                  dimmed ? diagramThemeColor(QStringLiteral("QCOMBOBOX_FONT_BKGROUND_DISABLED"),
                                             QStringLiteral("#787878"))
                         : diagramThemeColor(QStringLiteral("QCOMBOBOX_FONT_BKGROUND_NORMAL"),
                                             QStringLiteral("#212B36")));
    for (const Entry& entry : entries)
        sheet.replace(QLatin1String(entry.placeholder),
                      diagramThemeColor(QLatin1String(entry.key), QLatin1String(entry.fallback)));
    return sheet;
}

QString color(const char* key, const char* fallback)
{
    return diagramThemeColor(QLatin1String(key), QLatin1String(fallback));
}

} // namespace

QString diagramThemeColor(const QString& key, const QString& fallback)
{
    const QString value = HaldenUIManager::instance()->getColorValue(key);
    return value.isEmpty() ? fallback : value;
}

QFont titleFont()
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QString diagramMainFrameColorValue()
{
    const QString value = HaldenUIManager::instance()->getColorValue(QStringLiteral("MAIN_FRAME_COLOR"));
    return value.isEmpty() ? ZELStudio::diagramMainFrameColor().name() : value;
}

QString diagramLineEditBorderColor()
{
    return color("QLINE_EDIT_BORDER_BKGROUND", "#C4CDD5");
}

QString diagramFontStyleSnippet()
{
    return QStringLiteral(" font-family: \"Microsoft YaHei\"; font-size: 12px;");
}

QString diagramComboBoxStyleSheet(bool dimmed)
{
    const QString sheet = QStringLiteral("QComboBox { font: normal 12px \"Microsoft YaHei\"; border-radius: 3px; "
                                         "border: 1px solid __BORDER__; color: __TEXT__; background: __BG__; "
                                         "padding: 1px 4px; }\n"
                                         "QComboBox:disabled { color: __DISABLED__; }\n"
                                         "QComboBox:on { color: __ON_COLOR__; background: __ON_BG__; }\n")
        + listRules(QStringLiteral("QComboBox "));
    return fillPlaceholders(sheet, dimmed);
}

QString diagramComboPopupViewStyleSheet()
{
    return fillPlaceholders(listRules(QString()), false);
}

void applyEditorWidgetStyle(QWidget* widget, bool dimmed, const char* className)
{
    if (!widget || !className)
        return;
    const QLatin1String name(className);
    QString sheet;
    if (name == QLatin1String("QComboBox")) {
        sheet = diagramComboBoxStyleSheet(dimmed);
    } else if (name == QLatin1String("QPushButton")) {
        sheet = QStringLiteral("QPushButton { color: %1; background: %2; border-radius: 2px; border: 1px solid %3; "
                               "font: normal 12px \"Microsoft YaHei\"; padding-left: 3px; padding-right: 3px; "
                               "min-height: 25px; }\n"
                               "QPushButton:hover { color: %4; background: %5; }\n"
                               "QPushButton:pressed { color: %6; background: %7; }\n"
                               "QPushButton:disabled { color: %8; background: %9; }")
                    .arg(color("QTABBAR_FONT_COLOR_NORMAL", "white"), diagramMainFrameColorValue(),
                         color("QPUSHBUTTON_BORDER_BKGROUND_NORMAL", "#C4CDD5"),
                         color("QPUSHBUTTON_FONT_BKGROUND_HOVER", "#212B36"),
                         color("QPUSHBUTTON_BKGROUND_HOVER", "#C9E7E2"),
                         color("QPUSHBUTTON_FONT_BKGROUND_PRESSED", "#212B36"),
                         color("QPUSHBUTTON_BKGROUND_PRESSED", "#A8D5CE"),
                         color("QPUSHBUTTON_FONT_BKGROUND_DISABLED", "#919EAB"),
                         color("QPUSHBUTTON_BKGROUND_DISABLED", "#C4CDD5"));
    } else if (name == QLatin1String("QDoubleSpinBox")) {
        sheet = QStringLiteral("QDoubleSpinBox { border: 1px solid %1; color: %2; background: %3;%4 "
                               "padding: 1px 2px; border-radius: 0px; }")
                    .arg(color("QSPINBOX_BORDER_BKGROUND_NORMAL", "#C4CDD5"),
                         dimmed ? color("QSPINBOX_FONT_BKGROUND_DISABLED", "#787878")
                                : color("QSPINBOX_FONT_BKGROUND_NORMAL", "#212B36"),
                         color("QSPINBOX_BKGROUND_NORMAL", "white"), diagramFontStyleSnippet());
    } else {
        return;
    }
    widget->setStyleSheet(sheet);
    widget->setAttribute(Qt::WA_StyledBackground, true);
}
