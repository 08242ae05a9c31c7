#pragma once

// The speed loop page: the velocity controller type of the section
// "SpeedLoopParameter" above the speed loop diagram of that type.

#include "controlmodelooppageview.h"

namespace ZELStudio {

// The description's folder and the diagram file of a "VELCONTROLMODE"
// value; empty without a folder or for a type without a diagram.
QString speedLoopDiagramConfigPath(const std::shared_ptr<HardwareConfiguration>& config, int mode);

class SpeedLoopNotchPopup;

class SpeedLoopPageView : public ControlModeLoopPageView
{
    Q_OBJECT
public:
    explicit SpeedLoopPageView(QWidget* parent = nullptr);

    // Null until the cached "NOTCHCOUNT" is a positive number.
    SpeedLoopNotchPopup* notchPopup() const { return m_notchPopup; }
    void ensureNotchPopup();
    void applyNotchPopupUiConfig();

protected:
    QString diagramConfigPath(int mode) const override;
    void prepareDiagramEditors() override;
    void loadExtraEditors() override { applyNotchPopupUiConfig(); }
    void appendExtraTips(QVector<DeviceFunctionAddressTipBinding>& targets) override;
    bool uploadExtras(bool interactive) override;
    bool downloadExtras() override;

private slots:
    void onNotchDisplayClicked();

private:
    void prepareNotchPopupEditors();

    SpeedLoopNotchPopup* m_notchPopup = nullptr;
};

} // namespace ZELStudio
