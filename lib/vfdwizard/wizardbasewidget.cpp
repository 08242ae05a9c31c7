#include "wizardbasewidget.h"

#include "wizardmessages.h"
#include "wizardprocessbtnbar.h"

#include <QEvent>
#include <QTimer>

WizardBaseWidget::WizardBaseWidget(QWidget* parent)
    : QWidget(parent), m_step(std::make_shared<WizardStepStruct>()), m_context(std::make_shared<WizardContext>())
{
    m_showTimer = new QTimer(this);
    m_showTimer->setSingleShot(true);
    m_showTimer->setInterval(100);
    connect(m_showTimer, &QTimer::timeout, this, [this] { onGetDefaultValue(); });
}

WizardBaseWidget::~WizardBaseWidget()
{
    m_showTimer->stop();
}

void WizardBaseWidget::setWizardContext(std::shared_ptr<WizardContext> context)
{
    if (context)
        m_context = std::move(context);
}

ZELStudio::StructValueDesc* WizardBaseWidget::stepParam(const QString& identifier) const
{
    if (!m_step)
        return nullptr;
    for (auto& param : m_step->params) {
        if (param.identifier == identifier)
            return &param;
    }
    return nullptr;
}

quint32 WizardBaseWidget::replyValue(const Frame& reply)
{
    quint32 value = 0;
    for (int i = 1; i < reply.data.size() && i <= 4; ++i)
        value = (value << 8) | quint8(reply.data.at(i));
    return value;
}

void WizardBaseWidget::showMessageTips(bool success, const QString& text)
{
    WizardMessages::showResultToast(this, success, text);
}

void WizardBaseWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        setAttribute(Qt::WA_Mapped);
    QWidget::changeEvent(event);
}

WizardProcessBtnBar* WizardBaseWidget::processBar() const
{
    return findChild<WizardProcessBtnBar*>(QStringLiteral("btnBar"));
}

void WizardBaseWidget::startShowProtocol()
{
    if (auto* bar = processBar())
        bar->setNextBtnState(false);
    m_showTimer->start();
    setAttribute(Qt::WA_Mapped);
}

void WizardBaseWidget::requestNextStep()
{
    emit jumpToNextStep(m_step->nextIdentifier, m_step->identifier);
}

void WizardBaseWidget::requestBackStep()
{
    emit jumpToBackStep(m_step->backIdentifier, m_step->identifier);
}
