#include "store/messagesink.h"

#include "log/log.h"

namespace ZELStudio {

namespace {

QMutex& sinkMutex()
{
    static QMutex mutex;
    return mutex;
}

std::shared_ptr<IMessageSink>& currentSink()
{
    static std::shared_ptr<IMessageSink> sink = std::make_shared<LogOnlyMessageSink>();
    return sink;
}

} // namespace

IMessageSink::~IMessageSink() = default;

void IMessageSink::information(const QString&, const QString&) {}

bool IMessageSink::opensWindows() const
{
    return false;
}

void LogOnlyMessageSink::critical(const QString&, const QString&)
{
    // ProjectMessages has written it to the log.
}

void HeadlessMessageSink::critical(const QString& title, const QString& text)
{
    QMutexLocker lock(&m_mutex);
    m_titles << title;
    m_texts << text;
}

void HeadlessMessageSink::information(const QString& title, const QString& text)
{
    critical(title, text);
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
    currentSink() = sink ? std::move(sink) : std::make_shared<LogOnlyMessageSink>();
}

void ProjectMessages::critical(const QString& title, const QString& text)
{
    ZELLogger::writeLogInfo(2, QStringLiteral("Message shown: ") + text, false);
    sink()->critical(title, text);
}

void ProjectMessages::information(const QString& title, const QString& text)
{
    ZELLogger::writeLogInfo(0, QStringLiteral("Message shown: ") + text, false);
    sink()->information(title, text);
}

} // namespace ZELStudio
