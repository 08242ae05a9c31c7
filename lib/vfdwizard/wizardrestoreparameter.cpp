#include "wizardrestoreparameter.h"

#include "parameterresetsequence.h"
#include "wizardprocessbtnbar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

WizardRestoreParameter::WizardRestoreParameter(WizardBaseWidget* parent) : WizardBaseWidget(parent)
{
    setObjectName(QStringLiteral("WizardRestoreParameter"));
    initViewer();
    m_reset = new ParameterResetSequence(this, m_btnBar, {m_labelProcess, m_progressBar}, tr("Reset success"));
    connect(m_btnBar, &WizardProcessBtnBar::onBackClicked, this, &WizardRestoreParameter::onBackStep);
    connect(m_btnBar, &WizardProcessBtnBar::onNextClicked, this, &WizardRestoreParameter::onNextStep);
    connect(m_btnBar, &WizardProcessBtnBar::onCompleteClicked, this, &WizardRestoreParameter::onCompleteStep);
}

WizardRestoreParameter::~WizardRestoreParameter()
{
    m_reset->stop();
}

void WizardRestoreParameter::initViewer()
{
    auto* labelRestore = new QLabel(tr("Do you want to reset all parameters") + QStringLiteral("?   ")
                                        + tr("Click the \"Reset parameters\" button"),
                                    this);
    labelRestore->setObjectName(QStringLiteral("labelRestore"));
    auto* btnRestore = new QPushButton(tr("Reset parameters"), this);
    btnRestore->setObjectName(QStringLiteral("btnRestore"));
    btnRestore->setMinimumSize(75, 23);
    m_labelProcess = new QLabel(tr("In resetting parameters"), this);
    m_labelProcess->setObjectName(QStringLiteral("labelProcess"));
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setMinimumWidth(200);
    m_progressBar->setRange(0, 0);
    m_btnBar = new WizardProcessBtnBar(this);
    m_btnBar->setObjectName(QStringLiteral("btnBar"));
    m_btnBar->setWizardProcessingState();

    auto* restoreRow = new QHBoxLayout;
    restoreRow->addStretch();
    restoreRow->addWidget(labelRestore);
    restoreRow->addWidget(btnRestore);
    restoreRow->addStretch();
    auto* progressRow = new QHBoxLayout;
    progressRow->addStretch();
    progressRow->addWidget(m_labelProcess);
    progressRow->addWidget(m_progressBar);
    progressRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(restoreRow);
    layout->addLayout(progressRow);
    layout->addStretch();
    layout->addWidget(m_btnBar);
    showProgress(false);
    QMetaObject::connectSlotsByName(this);
}

QTimer* WizardRestoreParameter::resetHoldTimer() const
{
    return m_reset->timer();
}

void WizardRestoreParameter::showProgress(bool shown)
{
    m_labelProcess->setVisible(shown);
    m_progressBar->setVisible(shown);
}

void WizardRestoreParameter::on_btnRestore_clicked()
{
    m_reset->begin();
}

void WizardRestoreParameter::hideEvent(QHideEvent* event)
{
    m_reset->stop();
    WizardBaseWidget::hideEvent(event);
}

void WizardRestoreParameter::onBackStep()
{
    requestBackStep();
}

void WizardRestoreParameter::onNextStep()
{
    wizardStepProp()->nextIdentifier = QStringLiteral("SSCommandSource");
    requestNextStep();
}

void WizardRestoreParameter::onCompleteStep()
{
    emit finishWizard();
}

void WizardRestoreParameter::onGetDefaultValue() {}
