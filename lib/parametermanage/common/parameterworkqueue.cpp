#include "parameterworkqueue.h"

#include "customProgressDialog.h"

#include <QMainWindow>
#include <QPointer>
#include <QThread>
#include <QWidget>

namespace ZELStudio {

ParameterWorkQueue::ParameterWorkQueue(const QString& threadName, QObject* parent)
    : QObject(parent)
    , m_threadName(threadName)
{
}

ParameterWorkQueue::~ParameterWorkQueue()
{
    if (m_thread) {
        m_thread->quit();
        m_thread->wait();
        delete m_thread;
    }
}

void ParameterWorkQueue::post(std::function<void()> operation)
{
    if (!m_thread) {
        m_thread = new QThread;
        m_thread->setObjectName(m_threadName);
        m_context = new QObject;
        m_context->moveToThread(m_thread);
        connect(m_thread, &QThread::finished, m_context, &QObject::deleteLater);
        m_thread->start();
    }
    ++m_pending;
    // Posted events of one receiver run in order: an operation starts only
    // after the one before it has returned.
    QMetaObject::invokeMethod(
        m_context,
        [this, operation] {
            operation();
            QMetaObject::invokeMethod(this, &ParameterWorkQueue::returned, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void ParameterWorkQueue::returned()
{
    const bool last = m_pending.fetch_sub(1) == 1;
    emit operationReturned();
    if (last)
        emit idle();
}

OperationProgress::OperationProgress(QWidget* owner)
    : QObject(owner)
    , m_owner(owner)
{
}

CustomProgressDialog* OperationProgress::dialog() const
{
    return m_dialog.data();
}

void OperationProgress::show(bool visible, const QString& tips)
{
    auto* open = dialog();
    if (!visible) {
        if (open)
            open->done(QDialog::Accepted);
        return;
    }
    m_break = false;
    if (!m_enabled)
        return;
    if (!open) {
        open = new CustomProgressDialog(m_owner);
        open->setTips(tips);
        m_dialog = open;
        connect(open, &CustomProgressDialog::interruptProcess, this, &OperationProgress::requestBreak);
        connect(open, &QDialog::finished, this, [this, open](int result) {
            if (result != QDialog::Accepted)
                return;
            if (m_dialog == open)
                m_dialog = nullptr;
            open->deleteLater();
        });
    }
    if (auto* window = qobject_cast<QMainWindow*>(m_owner->window()))
        open->setGeometry(window->geometry());
    open->setWindowModality(Qt::ApplicationModal);
    open->open();
}

void OperationProgress::setValue(const QString& percentage)
{
    if (auto* open = dialog())
        open->updateProgressValueSlot(percentage);
}

} // namespace ZELStudio
