#pragma once

// The wizard's first step: the drive's picture, the language of the drive's
// own display and the reset of all drive parameters.

#include "wizardbasewidget.h"

class ParameterResetSequence;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class WizardProcessBtnBar;

class WizardLanguage : public WizardBaseWidget
{
    Q_OBJECT
public:
    static constexpr int Chinese = 768;
    static constexpr int English = 256;

    explicit WizardLanguage(WizardBaseWidget* parent = nullptr);
    ~WizardLanguage() override;

    int languageId() const { return m_languageId; }
    QTimer* resetHoldTimer() const;

public slots:
    void onBackStep() override;
    void onNextStep() override;
    void onCompleteStep() override;
    void onGetDefaultValue() override;
    void on_cbbLang_currentIndexChanged(int index);
    void on_btnReset_clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setupUi();
    void showDevicePicture();

    QComboBox* m_cbbLang = nullptr;
    QLabel* m_labelImage = nullptr;
    QPushButton* m_btnReset = nullptr;
    QProgressBar* m_progressBar = nullptr;
    WizardProcessBtnBar* m_btnBar = nullptr;
    ParameterResetSequence* m_reset = nullptr;
    int m_languageId = 0;
};
