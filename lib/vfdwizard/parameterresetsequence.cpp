#include "parameterresetsequence.h"

#include "log.h"
#include "wizardbasewidget.h"
#include "wizardprocessbtnbar.h"

#include <QPointer>
#include <QTimer>

ParameterResetSequence::ParameterResetSequence(WizardBaseWidget* page, WizardProcessBtnBar* bar,
                                               const QList<QWidget*>& busy, const QString& successText)
    : QObject(page), m_page(page), m_bar(bar), m_busy(busy), m_successText(successText)
{
    m_timer = new QTimer(this);
    m_timer->setSingleShot(false);
    m_timer->setInterval(PollIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &ParameterResetSequence::onResetHold);
}

void ParameterResetSequence::endBusy()
{
    for (QWidget* widget : m_busy)
        widget->hide();
    m_bar->setNextBtnState(true);
}

void ParameterResetSequence::begin()
{
    for (QWidget* widget : m_busy)
        widget->show();
    m_bar->setNextBtnState(false);
    QPointer<ParameterResetSequence> self(this);
    const bool started = start();
    if (!self || started)
        return;
    endBusy();
    m_page->showMessageTips(false, QObject::tr("Parameter configuration failed"));
}

bool ParameterResetSequence::start()
{
    const ZELStudio::StructValueDesc* command = m_page->stepParam(QStringLiteral("resetParameters"));
    if (!command) {
        ZELLogger::writeLogInfo(2, QStringLiteral("No \"resetParameters\" in the wizard step of %1")
                                       .arg(m_page->deviceName()), false);
        return false;
    }
    QPointer<ParameterResetSequence> self(this);
    WizardBaseWidget::Frame reply;
    const ZELStudio::StructValueDesc copy = *command;
    const bool written = m_page->sendWriteCommand(copy, reply);
    if (!self)
        return false;
    const bool timedOut = m_page->lastFailure() == ZELStudio::DescribedParameterAccess::Failure::Request
        && m_page->lastError() == TarselMonitor::DeviceBase::ERR_TIMEOUT;
    if (!written && !timedOut)
        return false;
    m_timer->start(PollIntervalMs);
    return true;
}

void ParameterResetSequence::stop()
{
    m_timer->stop();
}

bool ParameterResetSequence::isPolling() const
{
    return m_timer->isActive();
}

void ParameterResetSequence::onResetHold()
{
    // A tick during the previous tick's waited read would only be refused.
    if (m_polling)
        return;
    m_polling = true;
    ZELStudio::StructValueDesc probe;
    probe.modbusAddress = QStringLiteral("0x0000");
    probe.decimalPoint = QStringLiteral("0");
    probe.stringByteSize = QStringLiteral("2");
    QPointer<ParameterResetSequence> self(this);
    WizardBaseWidget::Frame reply;
    const bool answered = m_page->sendReadCommand(probe, reply);
    if (!self)
        return;
    m_polling = false;
    if (!answered || !m_timer->isActive())
        return;
    m_timer->stop();
    endBusy();
    emit driveAnswered();
    if (self)
        m_page->showMessageTips(true, m_successText);
}
