#pragma once

// EtherCAT-family wizard step "InterfaceModeSelection": two picture
// buttons choose whether the drive takes its commands over the serial line
// and pulse inputs ("0") or over EtherCAT ("1"), the "InterfaceMode" of
// "InterfaceModeParameter". A click changes only the cache; Download
// writes the section.

#include "baseinstallwizardview.h"

class QAbstractButton;
class QButtonGroup;
class QFrame;
class QHBoxLayout;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace ZELStudio {

struct Ui_InterfaceModeSettingView1 {
    QStackedWidget* stackedWidget = nullptr;
    QWidget* page = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QFrame* frameRotationDirection = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QToolButton* toolButtonSerial = nullptr;
    QToolButton* toolButtonBus = nullptr;
    void setupUi(QWidget* form);
};

class InterfaceModeSettingView1 : public BaseInstallWizardView
{
    Q_OBJECT
public:
    explicit InterfaceModeSettingView1(QWidget* parent = nullptr);
    ~InterfaceModeSettingView1() override;

    void loadData() override;
    void saveData() override {}
    bool download() override;
    bool upload() override;
    void initLanguageText() override;

    void updateInterfaceModeCache();
    const Ui_InterfaceModeSettingView1* form() const { return ui; }

private slots:
    void onInterfaceModeButtonClicked(QAbstractButton* button);

private:
    void initInterfaceModeToolButtonStyle();

    Ui_InterfaceModeSettingView1* ui = nullptr;
    QButtonGroup* m_buttonGroup = nullptr;
};

} // namespace ZELStudio
