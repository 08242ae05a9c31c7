#pragma once

// Where the project store and the project commands send the messages they
// show the user. Every message is logged; the sink decides who else sees
// it. The store has no widgets: the program puts the message-box sink
// (MessageBoxSink, with the project dialogs) in place at start. Until then,
// and after setSink(nullptr), messages are only logged; the headless sink
// also keeps them so that tests can read them.

#include <QMutex>
#include <QString>
#include <QStringList>

#include <memory>

namespace ZELStudio {

class IMessageSink
{
public:
    virtual ~IMessageSink();
    // A critical message with a single OK button; title and text are
    // already translated.
    virtual void critical(const QString& title, const QString& text) = 0;
    // The outcome of a command that worked; a sink that shows only
    // failures leaves it in the log.
    virtual void information(const QString& title, const QString& text);
    // True for a sink that opens a window the user must answer; a command
    // that runs without a visible window puts another in its place.
    virtual bool opensWindows() const;
};

// The default: the message is in the log already, nobody else sees it.
class LogOnlyMessageSink : public IMessageSink
{
public:
    void critical(const QString& title, const QString& text) override;
};

class HeadlessMessageSink : public IMessageSink
{
public:
    void critical(const QString& title, const QString& text) override;
    // Kept with the critical ones, in the order they came.
    void information(const QString& title, const QString& text) override;

    // "title|text" of every message so far, oldest first.
    QStringList messages() const;
    QStringList texts() const;
    void clear();

private:
    mutable QMutex m_mutex;
    QStringList m_titles;
    QStringList m_texts;
};

class ProjectMessages
{
public:
    // The sink in use; a LogOnlyMessageSink until another is set.
    static std::shared_ptr<IMessageSink> sink();
    // A null sink restores the default.
    static void setSink(std::shared_ptr<IMessageSink> sink);
    // Logs the message and hands it to the sink.
    static void critical(const QString& title, const QString& text);
    static void information(const QString& title, const QString& text);
};

} // namespace ZELStudio
