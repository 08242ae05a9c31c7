#pragma once

// Pulse-family wizard step "InputOutputSignalSetting": keeps its place in
// the step list with an empty page; its transfers succeed without traffic.

#include "baseinstallwizardview.h"

class QStackedWidget;
class QVBoxLayout;

namespace ZELStudio {

struct Ui_InputOutputSignalSettingWizardView {
    QStackedWidget* stackedWidget = nullptr;
    QWidget* page = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    void setupUi(QWidget* form);
};

class InputOutputSignalSettingWizardView : public BaseInstallWizardView
{
    Q_OBJECT
public:
    explicit InputOutputSignalSettingWizardView(QWidget* parent = nullptr);
    ~InputOutputSignalSettingWizardView() override;

    void loadData() override {}
    void saveData() override {}
    bool download() override { return true; }
    bool upload() override { return true; }
    void initLanguageText() override {}

private:
    Ui_InputOutputSignalSettingWizardView* ui = nullptr;
};

} // namespace ZELStudio
