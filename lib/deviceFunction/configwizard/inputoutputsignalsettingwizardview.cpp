#include "inputoutputsignalsettingwizardview.h"

#include <QCoreApplication>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ZELStudio {

void Ui_InputOutputSignalSettingWizardView::setupUi(QWidget* form)
{
    // The page frame named the widget already; the page's form names it
    // after the page.
    form->setObjectName(QStringLiteral("InputOutputSignalSettingWizardView"));
    form->resize(400, 300);
    stackedWidget = new QStackedWidget(form);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    page = new QWidget();
    page->setObjectName(QStringLiteral("page"));
    verticalLayout_2 = new QVBoxLayout(page);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(10);
    stackedWidget->addWidget(page);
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
