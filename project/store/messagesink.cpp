#include "store/messagesink.h"

#include "log/log.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>

namespace ZELStudio {

namespace {

QMutex& sinkMutex()
{
    static QMutex mutex;
    return mutex;
}

std::shared_ptr<IMessageSink>& currentSink()
{
    static std::shared_ptr<IMessageSink> sink = std::make_shared<MessageBoxSink>();
    return sink;
}

void showBox(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.exec();
}

} // namespace

IMessageSink::~IMessageSink() = default;

void MessageBoxSink::critical(const QString& title, const QString& text)
{
    // Without a widget application there is nobody to show a box to.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (QThread::currentThread() == qApp->thread()) {
        showBox(title, text);
        return;
    }
    QMetaObject::invokeMethod(qApp, [title, text] { showBox(title, text); }, Qt::QueuedConnection);
}

void HeadlessMessageSink::critical(const QString& title, const QString& text)
{
    QMutexLocker lock(&m_mutex);
    m_titles << title;
    m_texts << text;
}

QStringList HeadlessMessageSink::messages() const
{
    QMutexLocker lock(&m_mutex);
    QStringList all;
    for (int i = 0; i < m_texts.size(); ++i)
        all << m_titles.at(i) + QLatin1Char('|') + m_texts.at(i);
    return all;
}

QStringList HeadlessMessageSink::texts() const
{
    QMutexLocker lock(&m_mutex);
    return m_texts;
}

void HeadlessMessageSink::clear()
{
    QMutexLocker lock(&m_mutex);
    m_titles.clear();
    m_texts.clear();
}

std::shared_ptr<IMessageSink> ProjectMessages::sink()
{
    QMutexLocker lock(&sinkMutex());
    return currentSink();
}

void ProjectMessages::setSink(std::shared_ptr<IMessageSink> sink)
{
    QMutexLocker lock(&sinkMutex());
    currentSink() = sink ? std::move(sink) : std::make_shared<MessageBoxSink>();
}

void ProjectMessages::critical(const QString& title, const QString& text)
{
    ZELLogger::writeLogInfo(2, QStringLiteral("Message shown: ") + text, false);
    sink()->critical(title, text);
}

} // namespace ZELStudio
