#include "interfacemodesettingview1.h"

#include "haldenuimanager.h"
#include "wizardformparts.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {

const QString kSection = QStringLiteral("InterfaceModeParameter");
const QString kInterfaceMode = QStringLiteral("InterfaceMode");
const QString kPictures = QStringLiteral(":/resource/images/ConfigurationWizard/Shutdown/");

QToolButton* modeButton(QWidget* parent, const char* name, bool checked)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(150, 200);
    button->setCheckable(true);
    button->setChecked(checked);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return button;
}

QIcon twoStateIcon(const QString& stem, const QSize& size)
{
    QIcon icon;
    icon.addFile(kPictures + stem + QStringLiteral("_Sel.png"), size, QIcon::Normal, QIcon::On);
    icon.addFile(kPictures + stem + QStringLiteral("_NSel.png"), size, QIcon::Normal, QIcon::Off);
    return icon;
}

} // namespace

void Ui_InterfaceModeSettingView1::setupUi(QWidget* form)
{
    stackedWidget = WizardForm::singlePageStack(form, QStringLiteral("InterfaceModeSettingView1"), page,
                                                verticalLayout_2, 20);
    frameRotationDirection = new QFrame(page);
    frameRotationDirection->setObjectName(QStringLiteral("frameRotationDirection"));
    frameRotationDirection->setFrameShape(QFrame::NoFrame);
    horizontalLayout_2 = new QHBoxLayout(frameRotationDirection);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(15);
    toolButtonSerial = modeButton(frameRotationDirection, "toolButtonSerial", true);
    toolButtonBus = modeButton(frameRotationDirection, "toolButtonBus", false);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout_2->addWidget(toolButtonSerial);
    horizontalLayout_2->addWidget(toolButtonBus);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_2->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    verticalLayout_2->addWidget(frameRotationDirection);
    verticalLayout_2->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    QMetaObject::connectSlotsByName(form);
}

InterfaceModeSettingView1::InterfaceModeSettingView1(QWidget* parent)
    : BaseInstallWizardView(parent)
    , ui(new Ui_InterfaceModeSettingView1)
{
    ui->setupUi(this);
    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setExclusive(true);
    m_buttonGroup->addButton(ui->toolButtonSerial, 0);
    m_buttonGroup->addButton(ui->toolButtonBus, 1);
    initInterfaceModeToolButtonStyle();
    connect(m_buttonGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &InterfaceModeSettingView1::onInterfaceModeButtonClicked);
    addStackedWidget(ui->stackedWidget);
}

InterfaceModeSettingView1::~InterfaceModeSettingView1()
{
    delete ui;
}

void InterfaceModeSettingView1::initInterfaceModeToolButtonStyle()
{
    HaldenUIManager* theme = HaldenUIManager::instance();
    const QString style =
        QStringLiteral("QToolButton {  color: %1; background-color: %2; border-radius: 2px;  border: 1px solid %1; "
                       "font: normal 12px \"Microsoft YaHei\";  padding-top: 60px; padding-bottom: 50px;  "
                       "text-align: center; border-style: solid;}QToolButton:hover, QToolButton:pressed { "
                       "background-color: %3; }QToolButton:checked {  color: %4; background-color: %2; border: 2px "
                       "solid %5;  font: bold 14px \"Microsoft YaHei\";}")
            .arg(theme->getColorValue(QStringLiteral("QPUSHBUTTON_FONT_BKGROUND_DISABLED")),
                 theme->getColorValue(QStringLiteral("QTOOLBUTTON_BKGROUND_NORMAL")),
                 theme->getColorValue(QStringLiteral("QTOOLBUTTON_BKGROUND_HOVER")),
                 theme->getColorValue(QStringLiteral("QTOOLBUTTON_FONT_BKGROUND_NORMAL")),
                 theme->getColorValue(QStringLiteral("MAIN_FRAME_COLOR")));
    const QSize serialSize(63, 37);
    const QSize busSize(115, 37);
    ui->toolButtonSerial->setIcon(twoStateIcon(QStringLiteral("Serial"), serialSize));
    ui->toolButtonSerial->setIconSize(serialSize);
    ui->toolButtonBus->setIcon(twoStateIcon(QStringLiteral("EtherCAT"), busSize));
    ui->toolButtonBus->setIconSize(busSize);
    for (QToolButton* button : {ui->toolButtonSerial, ui->toolButtonBus}) {
        button->setAutoRaise(false);
        button->setStyleSheet(style);
    }
}

void InterfaceModeSettingView1::initLanguageText()
{
    ui->toolButtonSerial->setText(tr("Serial/Pulse"));
    ui->toolButtonBus->setText(QStringLiteral("EtherCAT"));
}

void InterfaceModeSettingView1::loadData()
{
    const QString mode = getParameterValue(kSection, kInterfaceMode);
    if (mode == QLatin1String("0"))
        ui->toolButtonSerial->setChecked(true);
    else if (mode == QLatin1String("1"))
        ui->toolButtonBus->setChecked(true);
    updateInterfaceModeCache();
    applyAddressToolTips({{ui->toolButtonSerial, kSection, kInterfaceMode}, {ui->toolButtonBus, kSection, kInterfaceMode}});
}

void InterfaceModeSettingView1::onInterfaceModeButtonClicked(QAbstractButton*)
{
    updateInterfaceModeCache();
}

void InterfaceModeSettingView1::updateInterfaceModeCache()
{
    QString value = QStringLiteral("0");
    if (!ui->toolButtonSerial->isChecked() && ui->toolButtonBus->isChecked())
        value = QStringLiteral("1");
    if (value != getParameterValue(kSection, kInterfaceMode))
        modifyParameterValue(kSection, kInterfaceMode, value);
}

bool InterfaceModeSettingView1::download()
{
    return downloadSection(kSection);
}

bool InterfaceModeSettingView1::upload()
{
    return uploadSection(kSection);
}

} // namespace ZELStudio
