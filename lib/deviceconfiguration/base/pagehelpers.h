#pragma once

// Small pieces the configuration pages share: the result box of an
// online button and the form building helpers.

#include <QString>

#include <initializer_list>

class QGridLayout;
class QWidget;

namespace ZELStudio {

// Full-width colon after a caption.
inline QString fullWidthColon()
{
    return QStringLiteral("\uFF1A");
}

// The result box of an online button: title "Information", one OK button,
// the critical icon for a failure, the information icon otherwise.
void showPageMessage(QWidget* parent, bool failure, const QString& text);

// A child widget with an object name (slots bind by these names).
template <typename W>
W* namedChild(QWidget* parent, const char* name)
{
    auto* widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Places each row's widgets in consecutive columns (null entries skip a
// column).
void addGridRows(QGridLayout* grid, std::initializer_list<std::initializer_list<QWidget*>> rows);

} // namespace ZELStudio
