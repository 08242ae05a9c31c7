#pragma once

// Messages of a command-line run: the main window stays hidden there, so
// nothing may open a modal box. They go to stderr and the log instead.

#include "store/messagesink.h"

#include <memory>

namespace ZELStudio {

class StderrMessageSink : public IMessageSink
{
public:
    void critical(const QString& title, const QString& text) override;
    void information(const QString& title, const QString& text) override;
};

// Puts a sink in place for the life of the guard and restores the one
// before when it ends.
class ScopedMessageSink
{
public:
    explicit ScopedMessageSink(std::shared_ptr<IMessageSink> sink);
    ~ScopedMessageSink();
    ScopedMessageSink(const ScopedMessageSink&) = delete;
    ScopedMessageSink& operator=(const ScopedMessageSink&) = delete;

private:
    std::shared_ptr<IMessageSink> m_previous;
};

} // namespace ZELStudio
