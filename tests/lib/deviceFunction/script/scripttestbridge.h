#pragma once

// Stands in for the workbench: answers a script's drive commands the way a
// text-command drive does (the echo, a value line such as "1000 [cnt]" for
// the words it knows, the prompt "-->") and records what was sent. It is
// the executor's parent, as the workbench is.

#include "scriptexecutor.h"

#include <QMap>
#include <QStringList>

namespace VelmoraTest {

class ScriptTestBridge : public QObject
{
    Q_OBJECT

public:
    explicit ScriptTestBridge(const QMap<QString, QString>& values = {}) : m_values(values)
    {
        executor = new ZELStudio::ScriptExecutor(this);
        QMap<QString, QString> words;
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            words.insert(it.key().toLower(), QString());
        words.insert(QStringLiteral("vlim"), QString());
        executor->setVarComs(words);
        connect(executor, &ZELStudio::ScriptExecutor::driveCommandReady, this, &ScriptTestBridge::answer,
                Qt::BlockingQueuedConnection);
        connect(executor, &ZELStudio::ScriptExecutor::outputMessage, this,
                [this](const QString& message) { messages << message; });
        connect(executor, &ZELStudio::ScriptExecutor::outputError, this,
                [this](const QString& error) { errors << error; });
        connect(executor, &ZELStudio::ScriptExecutor::outputWarning, this,
                [this](const QString& warning) { warnings << warning; });
        connect(executor, &ZELStudio::ScriptExecutor::executionFinished, this, [this] { finished = true; });
        connect(executor, &ZELStudio::ScriptExecutor::executionStopped, this, [this] { stopped = true; });
        connect(executor, &ZELStudio::ScriptExecutor::currentLineChanged, this,
                [this](int line) { lines << line; });
        connect(executor, &QThread::finished, this, [this] { ended = true; });
    }

    void answer(const QString& command, int, QStringList& reply)
    {
        commands << command;
        reply << command;
        const QString value = m_values.value(command.trimmed().toUpper());
        if (!value.isEmpty())
            reply << value;
        reply << QStringLiteral("-->");
    }

    ZELStudio::ScriptExecutor* executor = nullptr;
    QStringList commands;
    QStringList messages;
    QStringList errors;
    QStringList warnings;
    QList<int> lines;
    bool finished = false;
    bool stopped = false;
    bool ended = false;

private:
    QMap<QString, QString> m_values;
};

} // namespace VelmoraTest
