#include "wizardlanguage.h"

#include "parameterresetsequence.h"
#include "store/zelparsermanager.h"
#include "wizardmessages.h"
#include "wizardprocessbtnbar.h"
#include "zelconfig.h"

#include "hardwareconfiguration.h"
#include "qsingleton.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const char* const NextStep = "SSCommandSource";

} // namespace

WizardLanguage::WizardLanguage(WizardBaseWidget* parent) : WizardBaseWidget(parent)
{
    setupUi();
    m_reset = new ParameterResetSequence(this, m_btnBar, {m_progressBar}, tr("Reset success"));
    connect(m_btnBar, &WizardProcessBtnBar::onBackClicked, this, &WizardLanguage::onBackStep);
    connect(m_btnBar, &WizardProcessBtnBar::onNextClicked, this, &WizardLanguage::onNextStep);
    connect(m_btnBar, &WizardProcessBtnBar::onCompleteClicked, this, &WizardLanguage::onCompleteStep);

    // The program's own language preselects the drive's; it is never
    // written from here.
    const QString setting = ZELConfig::getConfigData(QStringLiteral("Language/ProgramLanguageId"));
    if (!setting.isEmpty()) {
        bool ok = false;
        const int number = setting.trimmed().toInt(&ok);
        m_cbbLang->setCurrentIndex(ok && number == 1 ? 1 : 0);
        m_languageId = ok ? number : 0;
    }
    m_btnBar->setWizardStartState();
}

WizardLanguage::~WizardLanguage()
{
    m_reset->stop();
}

void WizardLanguage::setupUi()
{
    setObjectName(QStringLiteral("WizardLanguage"));
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frameBaseWizard"));
    frame->setFrameShape(QFrame::NoFrame);
    auto* labelTip = new QLabel(tr("Select device language") + QStringLiteral(":"), frame);
    labelTip->setObjectName(QStringLiteral("labelTip"));
    labelTip->setStyleSheet(QStringLiteral("#labelTip {font: 75 12pt \"微软雅黑\";}"));
    m_cbbLang = new QComboBox(frame);
    m_cbbLang->setObjectName(QStringLiteral("cbbLang"));
    m_cbbLang->setFixedWidth(150);
    m_cbbLang->setFocusPolicy(Qt::StrongFocus);
    auto* labTips = new QLabel(
        tr("Welcome to the Configuration Wizard.\nThis interface is mainly used to configure the language settings "
           "of the device.\nCurrently, the device only supports Chinese and English.\nIn other language modes, it "
           "will be presented in English mode by default! \nClick \"Next\" to take effect."),
        frame);
    labTips->setObjectName(QStringLiteral("labTips"));
    labTips->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* labelReset = new QLabel(tr("Reset parameters"), frame);
    labelReset->setObjectName(QStringLiteral("labelReset"));
    labelReset->setStyleSheet(QStringLiteral("#labelReset {font: 75 12pt \"微软雅黑\";}"));
    m_btnReset = new QPushButton(tr("Reset"), frame);
    m_btnReset->setObjectName(QStringLiteral("btnReset"));
    m_btnReset->setMaximumWidth(150);
    m_btnReset->setStyleSheet(WizardProcessBtnBar::buttonStyle("#ffffff", "#2966a7"));
    auto* labelResetTip = new QLabel(tr("Do you want to reset all parameters") + QStringLiteral("?   ")
                                         + tr("Click the \"Reset parameters\" button"),
                                     frame);
    labelResetTip->setObjectName(QStringLiteral("labelResetTip"));
    m_progressBar = new QProgressBar(frame);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setMinimumWidth(200);
    m_progressBar->setRange(0, 0);
    m_progressBar->hide();
    auto* frameLayout = new QVBoxLayout(frame);
    for (QWidget* widget : std::initializer_list<QWidget*>{labelTip, m_cbbLang, labTips, labelReset, m_btnReset,
                                                            labelResetTip, m_progressBar})
        frameLayout->addWidget(widget);
    frameLayout->addStretch();

    m_labelImage = new QLabel(this);
    m_labelImage->setObjectName(QStringLiteral("labelImage"));
    m_labelImage->setMinimumHeight(500);
    m_labelImage->setAlignment(Qt::AlignCenter);
    auto* row = new QHBoxLayout;
    row->addWidget(frame);
    row->addWidget(m_labelImage, 1);
    m_btnBar = new WizardProcessBtnBar(this);
    m_btnBar->setObjectName(QStringLiteral("btnBar"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(9, 9, 9, 9);
    layout->addLayout(row, 1);
    layout->addWidget(m_btnBar);

    QMetaObject::connectSlotsByName(this);
    m_cbbLang->addItem(tr("English"));
    m_cbbLang->addItem(tr("Chinese"));
}

QTimer* WizardLanguage::resetHoldTimer() const
{
    return m_reset->timer();
}

void WizardLanguage::on_cbbLang_currentIndexChanged(int index)
{
    if (index == 0 || index == 1)
        m_languageId = index;
}

void WizardLanguage::onBackStep() {}

void WizardLanguage::onCompleteStep()
{
    emit finishWizard();
}

void WizardLanguage::showDevicePicture()
{
    const auto description =
        ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance()->getMainConfiguration(WizardBaseWidget::deviceName());
    if (!description)
        return;
    QPixmap picture;
    if (!picture.loadFromData(QByteArray::fromBase64(description->device.info.image.toLatin1())))
        return;
    m_labelImage->setPixmap(picture.scaled(QSize(qMin(m_labelImage->width(), picture.width()),
                                                 qMin(m_labelImage->height(), picture.height())),
                                           Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void WizardLanguage::onGetDefaultValue()
{
    showDevicePicture();
    if (const ZELStudio::StructValueDesc* member = stepParam(QStringLiteral("languageZhSet"))) {
        const ZELStudio::StructValueDesc copy = *member;
        QPointer<WizardLanguage> self(this);
        Frame reply;
        const bool read = sendReadCommand(copy, reply);
        if (!self)
            return;
        if (read) {
            const quint32 value = replyValue(reply) & 0xFFFF;
            if (value == English) {
                m_cbbLang->setCurrentIndex(0);
                m_languageId = 0;
            } else if (value == Chinese) {
                m_cbbLang->setCurrentIndex(1);
                m_languageId = 1;
            }
        }
    }
    m_btnBar->setNextBtnState(true);
}

void WizardLanguage::onNextStep()
{
    const bool chinese = m_languageId == 1;
    const QString identifier = chinese ? QStringLiteral("languageZhSet") : QStringLiteral("languageEnSet");
    ZELStudio::StructValueDesc* member = stepParam(identifier);
    if (!member) {
        WizardMessages::showWarning(this, tr("Warning"), tr("Please link to device first"));
        return;
    }
    member->defaultValue = QString::number(chinese ? Chinese : English);
    const ZELStudio::StructValueDesc copy = *member;
    QPointer<WizardLanguage> self(this);
    Frame reply;
    const bool written = sendWriteCommand(copy, reply);
    if (!self)
        return;
    if (!written) {
        showMessageTips(false, QObject::tr("Parameter configuration failed"));
        return;
    }
    wizardStepProp()->nextIdentifier = QLatin1String(NextStep);
    requestNextStep();
}

void WizardLanguage::on_btnReset_clicked()
{
    m_reset->begin();
}

void WizardLanguage::showEvent(QShowEvent* event)
{
    startShowProtocol();
    WizardBaseWidget::showEvent(event);
}

void WizardLanguage::hideEvent(QHideEvent* event)
{
    m_reset->stop();
    WizardBaseWidget::hideEvent(event);
}
