#pragma once

// The speed loop page: the velocity controller type of the section
// "SpeedLoopParameter" above the speed loop diagram of that type.

#include "controlmodelooppageview.h"

namespace ZELStudio {

// The description's folder and the diagram file of a "VELCONTROLMODE"
// value; empty without a folder or for a type without a diagram.
QString speedLoopDiagramConfigPath(const std::shared_ptr<HardwareConfiguration>& config, int mode);

class SpeedLoopPageView : public ControlModeLoopPageView
{
    Q_OBJECT
public:
    explicit SpeedLoopPageView(QWidget* parent = nullptr);

protected:
    QString diagramConfigPath(int mode) const override;
    void prepareDiagramEditors() override;
};

} // namespace ZELStudio
