#pragma once

// The position loop page: the position controller type of the section
// "PositionLoopParameter" above the position loop diagram of that type.

#include "controlmodelooppageview.h"

namespace ZELStudio {

// The description's folder and the diagram file of a "POSCONTROLMODE"
// value; empty without a folder or for a type without a diagram.
QString positionLoopDiagramConfigPath(const std::shared_ptr<HardwareConfiguration>& config, int mode);

class PositionLoopPageView : public ControlModeLoopPageView
{
    Q_OBJECT
public:
    explicit PositionLoopPageView(QWidget* parent = nullptr);

protected:
    QString diagramConfigPath(int mode) const override;
};

} // namespace ZELStudio
