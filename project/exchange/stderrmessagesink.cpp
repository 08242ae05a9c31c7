#include "exchange/stderrmessagesink.h"

#include <cstdio>

namespace ZELStudio {

void StderrMessageSink::critical(const QString& title, const QString& text)
{
    // ProjectMessages has logged the message already.
    const QByteArray line = (title.isEmpty() ? text : title + QStringLiteral(": ") + text).toLocal8Bit();
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
}

void StderrMessageSink::information(const QString& title, const QString& text)
{
    critical(title, text);
}

ScopedMessageSink::ScopedMessageSink(std::shared_ptr<IMessageSink> sink)
    : m_previous(ProjectMessages::sink())
{
    ProjectMessages::setSink(std::move(sink));
}

ScopedMessageSink::~ScopedMessageSink()
{
    ProjectMessages::setSink(m_previous);
}

} // namespace ZELStudio
