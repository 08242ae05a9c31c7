#pragma once

// Where the project store and the project commands send the messages they
// show the user. The default shows a modal critical message box without a
// parent (on the GUI thread; from another thread it is queued there); in a
// process without a widget application, and whenever a headless sink is
// set, messages are only logged (and, for the headless sink, kept so that
// tests can read them).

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
};

class MessageBoxSink : public IMessageSink
{
public:
    void critical(const QString& title, const QString& text) override;
    void information(const QString& title, const QString& text) override;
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
    // The sink in use; a MessageBoxSink until another is set.
    static std::shared_ptr<IMessageSink> sink();
    // A null sink restores the default.
    static void setSink(std::shared_ptr<IMessageSink> sink);
    // Logs the message and hands it to the sink.
    static void critical(const QString& title, const QString& text);
    static void information(const QString& title, const QString& text);
};

} // namespace ZELStudio
