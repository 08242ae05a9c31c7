#include "speedlooppageview.h"

#include "diagramcombobox.h"
#include "diagramnodeitem.h"
#include "hardwareconfiguration.h"
#include "loopdiagramview.h"

namespace ZELStudio {

namespace {

const QString kSection = QStringLiteral("SpeedLoopParameter");

LoopControlModeSetup speedLoopSetup()
{
    LoopControlModeSetup setup;
    setup.section = kSection;
    setup.identifier = QStringLiteral("VELCONTROLMODE");
    setup.labelText = QT_TRANSLATE_NOOP("ZELStudio::ControlModeLoopPageView", "Velocity controller type");
    setup.defaultMode = 1;
    setup.tipComboNodes = true;
    setup.pollAfterFailedModeReload = true;
    return setup;
}

} // namespace

QString speedLoopDiagramConfigPath(const std::shared_ptr<HardwareConfiguration>& config, int mode)
{
    if (!config || config->devicePath.isEmpty())
        return QString();
    switch (mode) {
    case 0:
        return config->devicePath + QStringLiteral("/speed_loop_pi.json");
    case 1:
        return config->devicePath + QStringLiteral("/speed_loop_pdff.json");
    case 2:
        return config->devicePath + QStringLiteral("/speed_loop_pole.json");
    case 7:
        return config->devicePath + QStringLiteral("/speed_loop_hd.json");
    default:
        return QString();
    }
}

SpeedLoopPageView::SpeedLoopPageView(QWidget* parent)
    : ControlModeLoopPageView(speedLoopSetup(), parent)
{
}

QString SpeedLoopPageView::diagramConfigPath(int mode) const
{
    return speedLoopDiagramConfigPath(getHardwareConfiguration(), mode);
}

void SpeedLoopPageView::prepareDiagramEditors()
{
    for (DiagramNodeItem* item : diagramView()->paramNodeItems()) {
        if (!item)
            continue;
        DiagramComboBox* combo = item->comboBoxWidget();
        if (!combo || item->nodeDef().valueBinding.isEmpty())
            continue;
        const QSignalBlocker blocker(combo);
        fillComboBox(combo, kSection, item->nodeDef().valueBinding);
    }
}

} // namespace ZELStudio
