#pragma once

// The page of a known wizard step whose own page is not built yet: it
// moves on, back and finishes like a step page and changes nothing.

#include "wizardbasewidget.h"

class WizardPlaceholderPage : public WizardBaseWidget
{
    Q_OBJECT
public:
    // The page class the step stands for names the page object.
    WizardPlaceholderPage(const QString& pageClass, bool lastStep, QWidget* parent = nullptr);

public slots:
    void onBackStep() override;
    void onNextStep() override;
    void onCompleteStep() override;
    void onGetDefaultValue() override;

protected:
    void showEvent(QShowEvent* event) override;
};
