#pragma once

// Pulse-family wizard step "EncoderSelection": the encoder type (position
// feedback mode) and the forward rotation direction, both members of the
// drive parameter "EncodeTypeParameter". Every change goes into the cache
// at once; Download writes the whole section.

#include "baseinstallwizardview.h"

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QStackedWidget;
class QVBoxLayout;

namespace ZELStudio {

struct Ui_EncoderSelectionWizardView {
    // The stacked widget goes into the page frame's layout (addStackedWidget).
    QStackedWidget* stackedWidget = nullptr;
    QWidget* page = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QGroupBox* groupBoxEncoderSelect = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* labelEncoderType = nullptr;
    QComboBox* comboBoxEncoderType = nullptr;
    QGroupBox* groupBoxRotationDirection = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* labelRotationDirection = nullptr;
    QRadioButton* radioButtonCCW = nullptr;
    QRadioButton* radioButtonCW = nullptr;
    void setupUi(QWidget* form);
};

class EncoderSelectionWizardView : public BaseInstallWizardView
{
    Q_OBJECT
public:
    explicit EncoderSelectionWizardView(QWidget* parent = nullptr);
    ~EncoderSelectionWizardView() override;

    void loadData() override;
    void saveData() override {}
    bool download() override;
    bool upload() override;
    void initLanguageText() override;

    const Ui_EncoderSelectionWizardView* form() const { return ui; }

private slots:
    void on_comboBoxEncoderType_activated(int index);
    void on_radioButtonCCW_clicked(bool);
    void on_radioButtonCW_clicked(bool);

private:
    void updateRotationDirectionCache();

    Ui_EncoderSelectionWizardView* ui = nullptr;
};

} // namespace ZELStudio
