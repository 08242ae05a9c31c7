#include "wizardplaceholderpage.h"

#include "wizardprocessbtnbar.h"

#include <QLabel>
#include <QVBoxLayout>

WizardPlaceholderPage::WizardPlaceholderPage(const QString& pageClass, bool lastStep, QWidget* parent)
    : WizardBaseWidget(parent)
{
    setObjectName(pageClass);
    auto* note = new QLabel(tr("This step is not available in this version."), this);
    note->setAlignment(Qt::AlignCenter);
    auto* bar = new WizardProcessBtnBar(this);
    bar->setObjectName(QStringLiteral("btnBar"));
    if (lastStep)
        bar->setWizardEndState();
    else
        bar->setWizardProcessingState();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note, 1);
    layout->addWidget(bar);
    connect(bar, &WizardProcessBtnBar::onBackClicked, this, &WizardPlaceholderPage::onBackStep);
    connect(bar, &WizardProcessBtnBar::onNextClicked, this, &WizardPlaceholderPage::onNextStep);
    connect(bar, &WizardProcessBtnBar::onCompleteClicked, this, &WizardPlaceholderPage::onCompleteStep);
}

void WizardPlaceholderPage::onBackStep()
{
    requestBackStep();
}

void WizardPlaceholderPage::onNextStep()
{
    requestNextStep();
}

void WizardPlaceholderPage::onCompleteStep()
{
    emit finishWizard();
}

void WizardPlaceholderPage::onGetDefaultValue()
{
    if (auto* bar = processBar())
        bar->setNextBtnState(true);
}

void WizardPlaceholderPage::showEvent(QShowEvent* event)
{
    startShowProtocol();
    WizardBaseWidget::showEvent(event);
}
