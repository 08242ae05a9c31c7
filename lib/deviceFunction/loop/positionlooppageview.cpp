#include "positionlooppageview.h"

#include "hardwareconfiguration.h"

namespace ZELStudio {

namespace {

LoopControlModeSetup positionLoopSetup()
{
    LoopControlModeSetup setup;
    setup.section = QStringLiteral("PositionLoopParameter");
    setup.identifier = QStringLiteral("POSCONTROLMODE");
    setup.labelText = QT_TRANSLATE_NOOP("ZELStudio::ControlModeLoopPageView", "Position controller type");
    setup.defaultMode = 0;
    setup.logName = QStringLiteral("PositionLoopPageView");
    return setup;
}

} // namespace

QString positionLoopDiagramConfigPath(const std::shared_ptr<HardwareConfiguration>& config, int mode)
{
    if (!config || config->devicePath.isEmpty())
        return QString();
    switch (mode) {
    case 0:
        return config->devicePath + QStringLiteral("/position_loop_linear.json");
    case 5:
        return config->devicePath + QStringLiteral("/position_loop_hd.json");
    default:
        return QString();
    }
}

PositionLoopPageView::PositionLoopPageView(QWidget* parent)
    : ControlModeLoopPageView(positionLoopSetup(), parent)
{
}

QString PositionLoopPageView::diagramConfigPath(int mode) const
{
    return positionLoopDiagramConfigPath(getHardwareConfiguration(), mode);
}

} // namespace ZELStudio
