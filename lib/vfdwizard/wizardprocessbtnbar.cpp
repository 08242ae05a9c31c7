#include "wizardprocessbtnbar.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

QString WizardProcessBtnBar::buttonStyle(const char* text, const char* background)
{
    return QStringLiteral("QPushButton{color:%1; background-color:%2; border:1px solid #2966a7; border-radius:2px;"
                          " font:normal 12px \"Microsoft YaHei\";}"
                          "QPushButton:hover, QPushButton:pressed{background-color:#c4e7fd;}"
                          "QPushButton:disabled{color:#919EAB; background-color:#C4CDD5;}")
        .arg(QLatin1String(text), QLatin1String(background));
}

WizardProcessBtnBar::WizardProcessBtnBar(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WizardProcessBtnBar"));
    m_btnBack = new QPushButton(tr("Back Step"), this);
    m_btnBack->setObjectName(QStringLiteral("btnBack"));
    m_btnBack->setStyleSheet(buttonStyle("#000000", "#ffffff"));
    m_btnNext = new QPushButton(tr("Next Step"), this);
    m_btnNext->setObjectName(QStringLiteral("btnNext"));
    m_btnNext->setStyleSheet(buttonStyle("#ffffff", "#2966a7"));
    m_btnComplete = new QPushButton(this);
    m_btnComplete->setObjectName(QStringLiteral("btnComplete"));
    m_btnComplete->setStyleSheet(buttonStyle("#000000", "#ffffff"));
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : {m_btnBack, m_btnNext, m_btnComplete}) {
        button->setMinimumSize(75, 23);
        row->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    connect(m_btnBack, &QPushButton::clicked, this, [this] { click(m_btnBack, &WizardProcessBtnBar::onBackClicked); });
    connect(m_btnNext, &QPushButton::clicked, this, [this] { click(m_btnNext, &WizardProcessBtnBar::onNextClicked); });
    connect(m_btnComplete, &QPushButton::clicked, this,
            [this] { click(m_btnComplete, &WizardProcessBtnBar::onCompleteClicked); });
}

void WizardProcessBtnBar::click(QPushButton* button, void (WizardProcessBtnBar::*signal)())
{
    int& serial = button == m_btnBack ? m_backSerial : button == m_btnNext ? m_nextSerial : m_completeSerial;
    button->setEnabled(false);
    const int mine = ++serial;
    QPointer<WizardProcessBtnBar> self(this);
    emit(this->*signal)();
    if (!self)
        return;
    // A page that set the button itself meanwhile (a reset that keeps Next
    // off until the drive answers) decides; otherwise it comes back.
    QPointer<QPushButton> target(button);
    QTimer::singleShot(1000, this, [this, target, mine, &serial] {
        if (target && serial == mine)
            target->setEnabled(true);
    });
}

void WizardProcessBtnBar::setWizardStartState()
{
    m_btnBack->setVisible(false);
    m_btnNext->setVisible(true);
    m_btnComplete->setText(tr("Cancel"));
    m_btnComplete->setVisible(true);
}

void WizardProcessBtnBar::setWizardProcessingState()
{
    m_btnBack->setVisible(true);
    m_btnNext->setVisible(true);
    m_btnComplete->setText(tr("Cancel"));
    m_btnComplete->setVisible(true);
}

void WizardProcessBtnBar::setWizardEndState()
{
    m_btnBack->setVisible(true);
    m_btnNext->setVisible(false);
    m_btnComplete->setText(tr("Complete"));
    m_btnComplete->setVisible(true);
}

void WizardProcessBtnBar::setGroupEndState()
{
    m_btnBack->setVisible(true);
    m_btnNext->setVisible(true);
    m_btnComplete->setVisible(true);
}

void WizardProcessBtnBar::setNextBtnState(bool enabled)
{
    ++m_nextSerial;
    m_btnNext->setEnabled(enabled);
}

void WizardProcessBtnBar::setBackBtnState(bool enabled)
{
    ++m_backSerial;
    m_btnBack->setEnabled(enabled);
}
