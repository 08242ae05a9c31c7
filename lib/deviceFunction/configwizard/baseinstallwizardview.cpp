#include "baseinstallwizardview.h"

#include "parameterfiles.h"
#include "devicefactory.h"
#include "funccommmanage.h"
#include "log.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "toastTipWidget.h"
#include "wizardformparts.h"

#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {

// The parameter folder of a device type code.
QString deviceTypeText(const QString& typeCode)
{
    const int code = typeCode.toInt();
    if (DeviceFactory::isServoType(code))
        return QStringLiteral("SERVO");
    if (DeviceFactory::isVFDType(code))
        return QStringLiteral("VFD");
    return typeCode;
}

QPushButton* frameButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(100, 25);
    return button;
}

} // namespace

void Ui_BaseInstallWizardView::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("BaseInstallWizardView"));
    form->resize(922, 456);
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    scrollArea = new QScrollArea(form);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    verticalLayout_2 = new QVBoxLayout(scrollAreaWidgetContents);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(9, 9, 9, 9);
    groupBoxTitle = new QGroupBox(scrollAreaWidgetContents);
    groupBoxTitle->setObjectName(QStringLiteral("groupBoxTitle"));
    verticalLayout_3 = new QVBoxLayout(groupBoxTitle);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setContentsMargins(9, 9, 9, 9);
    verticalLayoutPage = new QVBoxLayout();
    verticalLayoutPage->setObjectName(QStringLiteral("verticalLayoutPage"));
    verticalLayoutPage->setSpacing(0);
    verticalLayout_3->addLayout(verticalLayoutPage);
    verticalLayout_2->addWidget(groupBoxTitle);
    scrollArea->setWidget(scrollAreaWidgetContents);
    verticalLayout->addWidget(scrollArea);

    frameBtn = WizardForm::buttonFrame(form, horizontalLayout);
    horizontalLayout->setSpacing(10);
    horizontalLayout->setContentsMargins(0, 6, 0, 6);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pushBtnPrevious = frameButton(frameBtn, "pushBtnPrevious");
    pushBtnNext = frameButton(frameBtn, "pushBtnNext");
    pushBtnUse = frameButton(frameBtn, "pushBtnUse");
    pushButtonUpload = frameButton(frameBtn, "pushButtonUpload");
    pushBtnCancel = frameButton(frameBtn, "pushBtnCancel");
    for (QPushButton* button : {pushBtnPrevious, pushBtnNext, pushBtnUse, pushButtonUpload, pushBtnCancel})
        horizontalLayout->addWidget(button);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(frameBtn);
}

BaseInstallWizardView::BaseInstallWizardView(QWidget* parent)
    : QWidget(parent)
    , DeviceFunctionBase(nullptr)
    , ui(new Ui_BaseInstallWizardView)
{
    ui->setupUi(this);
    ui->pushBtnCancel->hide();
    connect(ui->pushBtnPrevious, &QPushButton::clicked, this, &BaseInstallWizardView::onPushButtonPreviousClicked);
    connect(ui->pushBtnNext, &QPushButton::clicked, this, &BaseInstallWizardView::onPushButtonNextClicked);
    connect(ui->pushBtnUse, &QPushButton::clicked, this, &BaseInstallWizardView::onPushButtonUseClicked);
    connect(ui->pushButtonUpload, &QPushButton::clicked, this, &BaseInstallWizardView::onPushButtonUploadClicked);
    ui->pushBtnPrevious->setText(tr("Previous step"));
    ui->pushBtnNext->setText(tr("Next step"));
    ui->pushBtnUse->setText(tr("Download"));
    ui->pushButtonUpload->setText(tr("Upload"));
    ui->pushBtnCancel->setText(tr("Cancel"));
    applyTransferButtons();
}

BaseInstallWizardView::~BaseInstallWizardView()
{
    delete ui;
}

void BaseInstallWizardView::setGroupTitle(const QString& title)
{
    ui->groupBoxTitle->setTitle(title);
}

QString BaseInstallWizardView::groupTitle() const
{
    return ui->groupBoxTitle->title();
}

void BaseInstallWizardView::addStackedWidget(QStackedWidget* widget)
{
    if (!widget)
        return;
    m_stackedWidget = widget;
    m_pageCount = widget->count();
    ui->verticalLayoutPage->addWidget(widget);
    m_pageNum = 1;
    showSubPage(0);
    updateBtnState();
}

void BaseInstallWizardView::showSubPage(int index)
{
    if (m_stackedWidget && index >= 0 && index < m_pageCount)
        m_stackedWidget->setCurrentIndex(index);
}

void BaseInstallWizardView::updateBtnState()
{
    ui->pushBtnNext->setVisible(m_pageCount >= 2 && m_pageNum != m_pageCount);
    const bool last = m_pageNum == m_pageCount;
    ui->pushBtnUse->setVisible(last);
    ui->pushBtnPrevious->setEnabled(m_pageNum != 1);
    if (last)
        ui->pushBtnUse->setFocus();
}

void BaseInstallWizardView::onPushButtonNextClicked()
{
    if (m_pageNum == m_pageCount)
        return;
    ++m_pageNum;
    showSubPage(m_pageNum - 1);
    updateBtnState();
}

void BaseInstallWizardView::onPushButtonPreviousClicked()
{
    if (m_pageNum == 1)
        return;
    --m_pageNum;
    showSubPage(m_pageNum - 1);
    updateBtnState();
}

int BaseInstallWizardView::nextPageNum()
{
    if (m_pageNum == m_pageCount)
        return -1;
    ++m_pageNum;
    return m_pageNum - 1;
}

int BaseInstallWizardView::previousPageNum()
{
    if (m_pageNum == 1)
        return -1;
    --m_pageNum;
    return m_pageNum - 1;
}

void BaseInstallWizardView::changePage(int index)
{
    if (!m_stackedWidget)
        return;
    showSubPage(index);
    updateBtnState();
}

void BaseInstallWizardView::updateStackedWidgetCount()
{
    if (!m_stackedWidget)
        return;
    m_pageCount = m_stackedWidget->count();
    if (m_pageCount < m_pageNum)
        m_pageNum = 1;
    showSubPage(m_pageNum - 1);
    updateBtnState();
}

void BaseInstallWizardView::showTimerMessageTipsSlot(bool success, const QString& info)
{
    ToastTipWidget::showTip(this, info, success, 1000);
}

void BaseInstallWizardView::showTransferError()
{
    QString text = getFuncCommManage() ? getFuncCommManage()->getErrorMessage() : QString();
    if (text.isEmpty())
        text = tr("Operator failed");
    QMessageBox::critical(this, tr("Error"), text, QMessageBox::Ok);
}

bool BaseInstallWizardView::runTransfer(bool isUpload, bool& alive)
{
    QPointer<BaseInstallWizardView> self(this);
    m_transferRunning = true;
    applyTransferButtons();
    const bool ok = isUpload ? upload() : download();
    alive = !self.isNull();
    if (!alive)
        return false;
    m_transferRunning = false;
    if (ok && isUpload)
        m_readSinceOnline = true;
    applyTransferButtons();
    return ok;
}

void BaseInstallWizardView::onPushButtonUseClicked()
{
    if (m_transferRunning)
        return;
    bool alive = true;
    const bool ok = runTransfer(false, alive);
    if (!alive)
        return;
    if (!ok) {
        showTransferError();
        return;
    }
    showTimerMessageTipsSlot(true, tr("Operator successful"));
    QPointer<BaseInstallWizardView> self(this);
    emit clickUseSignals(m_name);
    if (!self)
        return;
    m_pageNum = 1;
    if (m_pageCount > 0)
        showSubPage(0);
    updateBtnState();
}

void BaseInstallWizardView::onPushButtonUploadClicked()
{
    if (m_transferRunning)
        return;
    bool alive = true;
    const bool ok = runTransfer(true, alive);
    if (!alive)
        return;
    if (ok)
        showTimerMessageTipsSlot(true, tr("Operator successful"));
    else
        showTransferError();
}

void BaseInstallWizardView::onlineState()
{
    m_online = true;
    applyTransferButtons();
}

void BaseInstallWizardView::offlineState()
{
    m_online = false;
    m_readSinceOnline = false;
    applyTransferButtons();
}

void BaseInstallWizardView::setReadSinceOnline(bool read)
{
    m_readSinceOnline = read;
    applyTransferButtons();
}

void BaseInstallWizardView::applyTransferButtons()
{
    const bool idle = m_online && !m_transferRunning;
    ui->pushButtonUpload->setEnabled(idle);
    ui->pushBtnUse->setEnabled(idle && m_readSinceOnline);
}

bool BaseInstallWizardView::downloadSection(const QString& section)
{
    insertCommParameterItems(getParameter(section), true);
    return downloadData(section);
}

bool BaseInstallWizardView::uploadSection(const QString& section)
{
    insertCommParameterItems(getParameter(section), true);
    const bool ok = uploadData(section);
    loadData();
    return ok;
}

QString BaseInstallWizardView::parameterValueConfigPath() const
{
    auto configuration = QSingleton<ZELParserManager>::getInstance()->getMainConfiguration(DeviceName());
    if (!configuration)
        return QString();
    const QString type = deviceTypeText(configuration->device.identification.type);
    const QString name = configuration->device.info.name;
    const QString path = ParameterFiles::find(type, name, QStringLiteral("ParameterValueConfig.ini"));
    if (path.isEmpty())
        ZELLogger::writeLogInfo(1, QStringLiteral("Wizard: no parameter value file of \"%1\"/\"%2\"").arg(type, name),
                                false);
    return path;
}

bool BaseInstallWizardView::initParameterValueConfig()
{
    if (!m_valueConfig.isEmpty())
        return true;
    const QString path = parameterValueConfigPath();
    if (path.isEmpty() || !QFile::exists(path))
        return false;
    QSettings ini(path, QSettings::IniFormat);
    for (const QString& group : ini.childGroups()) {
        ParameterValueConfigInfo entry;
        ini.beginGroup(group);
        for (const QString& key : ini.childKeys()) {
            const QVariant value = ini.value(key);
            QString text;
            if (value.type() == QVariant::StringList)
                text = value.toStringList().join(QLatin1Char(','));
            else if (value.canConvert<QString>())
                text = value.toString();
            if (key.compare(QLatin1String("MinimumResistanceValue"), Qt::CaseInsensitive) == 0)
                entry.minimumResistanceValue = text;
        }
        ini.endGroup();
        m_valueConfig.insert(group.toUpper(), entry);
    }
    return true;
}

bool BaseInstallWizardView::getValueFromParameterValueConfig(const QString& key, QString& value)
{
    initParameterValueConfig();
    const QString model = QSingleton<ZELParserManager>::getInstance()->getDeviceModel(DeviceName());
    for (auto it = m_valueConfig.constBegin(); it != m_valueConfig.constEnd(); ++it) {
        if (!model.contains(it.key(), Qt::CaseInsensitive))
            continue;
        if (key.compare(QLatin1String("MinimumResistanceValue"), Qt::CaseInsensitive) != 0)
            return false;
        value = it.value().minimumResistanceValue;
        return true;
    }
    return false;
}

} // namespace ZELStudio
