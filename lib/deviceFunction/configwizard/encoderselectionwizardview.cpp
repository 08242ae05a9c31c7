#include "encoderselectionwizardview.h"

#include "wizardformparts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {

const QString kSection = QStringLiteral("EncodeTypeParameter");
const QString kEncodeType = QStringLiteral("EncodeType");
const QString kRotationDirection = QStringLiteral("RotationDirection");
const QString kColon = QStringLiteral("\uFF1A");

QGroupBox* fixedWidthBox(QWidget* parent, const char* name)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return box;
}

} // namespace

void Ui_EncoderSelectionWizardView::setupUi(QWidget* form)
{
    stackedWidget = WizardForm::singlePageStack(form, QStringLiteral("EncoderSelectionWizardView"), page,
                                                verticalLayout_2, 20);

    groupBoxEncoderSelect = fixedWidthBox(page, "groupBoxEncoderSelect");
    horizontalLayout = new QHBoxLayout(groupBoxEncoderSelect);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    labelEncoderType = new QLabel(groupBoxEncoderSelect);
    labelEncoderType->setObjectName(QStringLiteral("labelEncoderType"));
    labelEncoderType->setMinimumSize(0, 25);
    comboBoxEncoderType = new QComboBox(groupBoxEncoderSelect);
    comboBoxEncoderType->setObjectName(QStringLiteral("comboBoxEncoderType"));
    comboBoxEncoderType->setMinimumSize(100, 25);
    horizontalLayout->addWidget(labelEncoderType);
    horizontalLayout->addWidget(comboBoxEncoderType);

    groupBoxRotationDirection = fixedWidthBox(page, "groupBoxRotationDirection");
    horizontalLayout_2 = new QHBoxLayout(groupBoxRotationDirection);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    labelRotationDirection = new QLabel(groupBoxRotationDirection);
    labelRotationDirection->setObjectName(QStringLiteral("labelRotationDirection"));
    labelRotationDirection->setMinimumSize(0, 25);
    radioButtonCCW = new QRadioButton(groupBoxRotationDirection);
    radioButtonCCW->setObjectName(QStringLiteral("radioButtonCCW"));
    radioButtonCCW->setMinimumSize(0, 25);
    radioButtonCCW->setChecked(true);
    radioButtonCW = new QRadioButton(groupBoxRotationDirection);
    radioButtonCW->setObjectName(QStringLiteral("radioButtonCW"));
    radioButtonCW->setMinimumSize(0, 25);
    horizontalLayout_2->addWidget(labelRotationDirection);
    horizontalLayout_2->addWidget(radioButtonCCW);
    horizontalLayout_2->addWidget(radioButtonCW);

    verticalLayout_2->addWidget(groupBoxEncoderSelect);
    verticalLayout_2->addWidget(groupBoxRotationDirection);
    verticalLayout_2->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    QMetaObject::connectSlotsByName(form);
}

EncoderSelectionWizardView::EncoderSelectionWizardView(QWidget* parent)
    : BaseInstallWizardView(parent)
    , ui(new Ui_EncoderSelectionWizardView)
{
    ui->setupUi(this);
    addStackedWidget(ui->stackedWidget);
}

EncoderSelectionWizardView::~EncoderSelectionWizardView()
{
    delete ui;
}

void EncoderSelectionWizardView::initLanguageText()
{
    ui->groupBoxEncoderSelect->setTitle(tr("Position feedback mode selection"));
    ui->labelEncoderType->setText(tr("Position feedback mode") + kColon);
    ui->groupBoxRotationDirection->setTitle(tr("Rotation direction selection"));
    ui->labelRotationDirection->setText(tr("Rotation direction") + kColon);
    ui->radioButtonCCW->setText(tr("Using CCW as the forward rotation direction"));
    ui->radioButtonCW->setText(tr("Using CW as the forward rotation direction"));
}

void EncoderSelectionWizardView::loadData()
{
    fillComboBox(ui->comboBoxEncoderType, kSection, kEncodeType);
    if (ui->comboBoxEncoderType->currentIndex() >= 0)
        on_comboBoxEncoderType_activated(ui->comboBoxEncoderType->currentIndex());
    const QString direction = getParameterValue(kSection, kRotationDirection);
    if (direction == QLatin1String("0"))
        ui->radioButtonCCW->setChecked(true);
    if (direction == QLatin1String("1"))
        ui->radioButtonCW->setChecked(true);
    updateRotationDirectionCache();
}

void EncoderSelectionWizardView::on_comboBoxEncoderType_activated(int index)
{
    const QString value = ui->comboBoxEncoderType->itemData(index, Qt::UserRole).toString();
    if (value.compare(getParameterValue(kSection, kEncodeType), Qt::CaseInsensitive) == 0)
        return;
    modifyParameterValue(kSection, kEncodeType, value);
    emit modifyCacheSignals();
}

void EncoderSelectionWizardView::on_radioButtonCCW_clicked(bool)
{
    updateRotationDirectionCache();
}

void EncoderSelectionWizardView::on_radioButtonCW_clicked(bool)
{
    updateRotationDirectionCache();
}

void EncoderSelectionWizardView::updateRotationDirectionCache()
{
    QString value = QStringLiteral("0");
    if (!ui->radioButtonCCW->isChecked() && ui->radioButtonCW->isChecked())
        value = QStringLiteral("1");
    if (value == getParameterValue(kSection, kRotationDirection))
        return;
    modifyParameterValue(kSection, kRotationDirection, value);
    emit modifyCacheSignals();
}

bool EncoderSelectionWizardView::download()
{
    return downloadSection(kSection);
}

bool EncoderSelectionWizardView::upload()
{
    return uploadSection(kSection);
}

} // namespace ZELStudio
