#pragma once

// A wizard page that resets all drive parameters and waits until the drive
// answers again. No step of the container's table shows it.

#include "wizardbasewidget.h"

class ParameterResetSequence;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class WizardProcessBtnBar;

class WizardRestoreParameter : public WizardBaseWidget
{
    Q_OBJECT
public:
    explicit WizardRestoreParameter(WizardBaseWidget* parent = nullptr);
    ~WizardRestoreParameter() override;

    QTimer* resetHoldTimer() const;

public slots:
    void onBackStep() override;
    void onNextStep() override;
    void onCompleteStep() override;
    void onGetDefaultValue() override;
    void on_btnRestore_clicked();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void initViewer();
    void showProgress(bool shown);

    QLabel* m_labelProcess = nullptr;
    QProgressBar* m_progressBar = nullptr;
    WizardProcessBtnBar* m_btnBar = nullptr;
    ParameterResetSequence* m_reset = nullptr;
};
