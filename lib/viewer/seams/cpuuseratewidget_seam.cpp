#include "cpuuseratewidget_seam.h"

namespace ZELStudio {

CpuUseRateWidget::CpuUseRateWidget(QWidget* parent)
    : QLabel(parent)
{
}

} // namespace ZELStudio
