#include "programdownloadstatus_seam.h"

namespace ZELStudio {

ProgramDownLoadStatus::ProgramDownLoadStatus(QWidget* parent)
    : QLabel(parent)
{
}

} // namespace ZELStudio
