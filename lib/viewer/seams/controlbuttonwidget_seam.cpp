#include "controlbuttonwidget_seam.h"

namespace ZELStudio {

ControlButtonWidget::ControlButtonWidget(QWidget* parent)
    : QWidget(parent)
{
}

} // namespace ZELStudio
