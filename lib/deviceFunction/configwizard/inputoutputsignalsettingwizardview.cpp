#include "inputoutputsignalsettingwizardview.h"

#include "wizardformparts.h"

#include <QCoreApplication>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ZELStudio {

void Ui_InputOutputSignalSettingWizardView::setupUi(QWidget* form)
{
    stackedWidget = WizardForm::singlePageStack(form, QStringLiteral("InputOutputSignalSettingWizardView"), page,
                                                verticalLayout_2, 10);
    form->resize(400, 300);
    form->setWindowTitle(QCoreApplication::translate("InputOutputSignalSettingWizardView", "Form"));
    QMetaObject::connectSlotsByName(form);
}

InputOutputSignalSettingWizardView::InputOutputSignalSettingWizardView(QWidget* parent)
    : BaseInstallWizardView(parent)
    , ui(new Ui_InputOutputSignalSettingWizardView)
{
    ui->setupUi(this);
    addStackedWidget(ui->stackedWidget);
}

InputOutputSignalSettingWizardView::~InputOutputSignalSettingWizardView()
{
    delete ui;
}

} // namespace ZELStudio
