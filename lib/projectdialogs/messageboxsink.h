#pragma once

// The program's sink for the messages of the project store and the project
// commands: a modal message box without a parent, critical or information,
// with a single OK button. A message from another thread is queued to the
// GUI thread; in a process without a widget application it stays in the
// log only. The program puts it in place at start.

#include "store/messagesink.h"

namespace ZELStudio {

class MessageBoxSink : public IMessageSink
{
public:
    void critical(const QString& title, const QString& text) override;
    void information(const QString& title, const QString& text) override;
    bool opensWindows() const override;
};

} // namespace ZELStudio
