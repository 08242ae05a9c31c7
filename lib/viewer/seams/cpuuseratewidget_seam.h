#pragma once

// STAND-IN of the status bar's CpuUseRateWidget: the operations the main window calls.
// Built only while the online area does not build its own class of this
// name (see statusbarwidgets.h and this folder's CMakeLists).

#include <QLabel>
#include <QWidget>

namespace ZELStudio {

class CpuUseRateWidget : public QLabel
{
    Q_OBJECT
public:
    explicit CpuUseRateWidget(QWidget* parent = nullptr);
};

} // namespace ZELStudio
