#pragma once

// Colours, fonts and style sheets of the diagram widgets. Every colour is
// asked from the theme manager by key on each call, with a fixed fallback,
// so a theme change needs no cache to be dropped.

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace ZELStudio {

// The theme colour under key; the fallback when it is empty or no colour.
QColor diagramThemeColor(const QString& key, const QColor& fallback);
// "MAIN_FRAME_COLOR", falling back to #008080.
QColor diagramMainFrameColor();

} // namespace ZELStudio

// The theme text under key, or the fallback text when it is empty.
QString diagramThemeColor(const QString& key, const QString& fallback);
// "Microsoft YaHei", 12 pixels, antialiased: every diagram text is measured in it.
QFont titleFont();
// The theme's main frame colour text, or the fallback colour's name.
QString diagramMainFrameColorValue();
QString diagramLineEditBorderColor();
// " font-family: \"Microsoft YaHei\"; font-size: 12px;"
QString diagramFontStyleSnippet();
QString diagramComboBoxStyleSheet(bool dimmed);
QString diagramComboPopupViewStyleSheet();
// Styles an editor by its class name ("QComboBox", "QPushButton",
// "QDoubleSpinBox"); any other name leaves the widget unchanged.
void applyEditorWidgetStyle(QWidget* widget, bool dimmed, const char* className);
