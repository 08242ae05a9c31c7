#include "speedlooppageview.h"

#include "diagramcombobox.h"
#include "diagramnodeitem.h"
#include "hardwareconfiguration.h"
#include "inputLineEdit.h"
#include "loopdiagramview.h"
#include "speedloopnotchpopup.h"

#include <QPushButton>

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
        if (DiagramComboBox* combo = item->comboBoxWidget()) {
            if (item->nodeDef().valueBinding.isEmpty())
                continue;
            const QSignalBlocker blocker(combo);
            fillComboBox(combo, kSection, item->nodeDef().valueBinding);
        } else if (QPushButton* button = item->pushButtonWidget()) {
            // A reload never connects a button twice.
            disconnect(button, &QPushButton::clicked, this, nullptr);
            if (item->nodeDef().id.compare(QLatin1String("notchFilter"), Qt::CaseInsensitive) == 0)
                connect(button, &QPushButton::clicked, this, &SpeedLoopPageView::onNotchDisplayClicked);
        }
    }
}

void SpeedLoopPageView::ensureNotchPopup()
{
    if (m_notchPopup)
        return;
    m_notchPopup = new SpeedLoopNotchPopup(this);
    m_notchPopup->setHost(this, kSection);
}

void SpeedLoopPageView::applyNotchPopupUiConfig()
{
    bool ok = false;
    const int count = getParameterValue(kSection, QStringLiteral("NOTCHCOUNT")).toInt(&ok, 10);
    if (!ok || count <= 0)
        return;
    ensureNotchPopup();
    // Exactly "1": a leading zero does not count.
    const bool adaptive = getParameterValue(kSection, QStringLiteral("ANFSUPPORT")) == QLatin1String("1");
    const int linked = getParameterValue(kSection, QStringLiteral("ANFLINKNOTCH")).toInt(nullptr, 10);
    m_notchPopup->applyUiConfig(count, adaptive, linked);
    prepareNotchPopupEditors();
    m_notchPopup->refreshFromCache();
    installCtrlEventFilter();
}

void SpeedLoopPageView::prepareNotchPopupEditors()
{
    if (!m_notchPopup)
        return;
    auto fill = [this](QComboBox* combo, const QString& identifier) {
        if (!combo)
            return;
        const QSignalBlocker blocker(combo);
        fillComboBox(combo, kSection, identifier);
    };
    for (const NotchColumnWidgets& column : m_notchPopup->columns())
        fill(column.modeCombo, column.modeIdentifier);
    fill(m_notchPopup->adaptiveColumn().enableCombo, m_notchPopup->adaptiveColumn().enableIdentifier);
    fill(m_notchPopup->adaptiveColumn().methodCombo, m_notchPopup->adaptiveColumn().methodIdentifier);
}

void SpeedLoopPageView::onNotchDisplayClicked()
{
    if (!m_notchPopup)
        return;
    if (m_notchPopup->isVisible()) {
        m_notchPopup->raise();
        return;
    }
    auto* anchor = qobject_cast<QWidget*>(sender());
    m_notchPopup->showNear(anchor ? anchor : this);
}

void SpeedLoopPageView::appendExtraTips(QVector<DeviceFunctionAddressTipBinding>& targets)
{
    if (!m_notchPopup)
        return;
    auto add = [&targets](QWidget* widget, const QString& identifier) {
        if (widget)
            targets.append({widget, kSection, identifier});
    };
    for (const NotchColumnWidgets& column : m_notchPopup->columns()) {
        add(column.modeCombo, column.modeIdentifier);
        add(column.bwEdit, column.bwIdentifier);
        add(column.centerEdit, column.centerIdentifier);
        add(column.depthEdit, column.depthIdentifier);
    }
    const AdaptiveColumnWidgets& adaptive = m_notchPopup->adaptiveColumn();
    add(adaptive.enableCombo, adaptive.enableIdentifier);
    add(adaptive.methodCombo, adaptive.methodIdentifier);
    add(adaptive.freqMinEdit, adaptive.freqMinIdentifier);
    add(adaptive.magThreshEdit, adaptive.magThreshIdentifier);
}

bool SpeedLoopPageView::uploadExtras(bool interactive)
{
    return m_notchPopup ? m_notchPopup->uploadFromDevice(interactive) : true;
}

bool SpeedLoopPageView::downloadExtras()
{
    return m_notchPopup ? m_notchPopup->downloadToDevice(true) : true;
}

} // namespace ZELStudio
