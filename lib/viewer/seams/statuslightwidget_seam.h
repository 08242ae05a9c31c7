#pragma once

// STAND-IN of the status bar's StatusLightWidget: the operations the main window calls.
// Built only while the online area does not build its own class of this
// name (see statusbarwidgets.h and this folder's CMakeLists).

#include <QLabel>
#include <QWidget>

namespace ZELStudio {

class StatusLightWidget : public QWidget
{
    Q_OBJECT
public:
    StatusLightWidget(const QString& caption, QWidget* parent = nullptr);
    // 0 green, 1 yellow, 2 red; an unchanged colour is ignored.
    void updateLightColor(unsigned char color);
    int lightColor() const { return m_color; }

private:
    QLabel* m_caption = nullptr;
    QLabel* m_light = nullptr;
    int m_color = -1;
};

} // namespace ZELStudio
