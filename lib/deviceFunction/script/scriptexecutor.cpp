#include "scriptexecutor.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QTimer>

namespace ZELStudio {

namespace {

constexpr int kStepMilliseconds = 2;
constexpr int kPausedStepMilliseconds = 100;

} // namespace

ScriptExecutor::ScriptExecutor(QObject* parent) : QThread(parent)
{
    qRegisterMetaType<ZELStudio::CompileError>("ZELStudio::CompileError");
    qRegisterMetaType<QList<ZELStudio::CompileError>>("QList<ZELStudio::CompileError>");
}

ScriptExecutor::~ScriptExecutor()
{
    requestStop();
    emit executionStopped();
    // The thread may be blocked in a request that only this (the GUI)
    // thread would answer. Dropping the posted call releases it with an
    // empty answer; the run then sees the stop and ends.
    while (!wait(5)) {
        if (m_requestPending && parent())
            QCoreApplication::removePostedEvents(parent(), QEvent::MetaCall);
    }
}

void ScriptExecutor::trace(const QString& text)
{
    qDebug().noquote() << text;
}

// ---------------------------------------------------------------- run control

void ScriptExecutor::startExecution()
{
    if (!m_errors.isEmpty()) {
        emit outputError(QStringLiteral("Script contains %1 errors, cannot execute").arg(m_errors.size()), -1);
        return;
    }
    if (m_running || isRunning() || m_lines.isEmpty())
        return;
    m_stop = false;
    m_paused = false;
    m_currentLine = 0;
    start();
}

void ScriptExecutor::pauseExecution()
{
    m_paused = true;
    emit executionPaused();
}

void ScriptExecutor::resumeExecution()
{
    m_paused = false;
    emit executionResumed();
}

void ScriptExecutor::requestStop()
{
    {
        QMutexLocker lock(&m_wakeMutex);
        m_stop = true;
        m_paused = false;
    }
    m_wake.wakeAll();
}

void ScriptExecutor::stopExecution()
{
    requestStop();
    emit executionStopped();
}

void ScriptExecutor::setPlotDoneFlag(bool done)
{
    {
        QMutexLocker lock(&m_wakeMutex);
        m_plotDone = done;
    }
    m_wake.wakeAll();
}

void ScriptExecutor::stopOnError()
{
    stopExecution();
}

void ScriptExecutor::run()
{
    m_stepTimer = new QTimer;
    m_stepTimer->setSingleShot(true);
    connect(m_stepTimer, &QTimer::timeout, this, &ScriptExecutor::onTimeout, Qt::DirectConnection);
    m_running = true;
    emit executionStarted();
    emit debugInfo(QStringLiteral("Script execution started"));
    processNextCommand();
    exec();
    delete m_stepTimer;
    m_stepTimer = nullptr;
    m_running = false;
    m_paused = false;
    emit debugInfo(QStringLiteral("Script execution ended"));
}

void ScriptExecutor::onTimeout()
{
    processNextCommand();
}

void ScriptExecutor::processNextCommand()
{
    if (m_stop) {
        trace(QStringLiteral("Execution stopped"));
        quit();
        return;
    }
    if (m_currentLine >= m_lines.size()) {
        trace(QStringLiteral("All commands executed"));
        emit executionFinished();
        quit();
        return;
    }
    if (m_paused) {
        m_stepTimer->start(kPausedStepMilliseconds);
        return;
    }
    const QString line = m_lines.at(m_currentLine);
    const QString trimmed = line.trimmed();
    const QList<Token> tokens =
        trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) ? QList<Token>() : tokenizeLine(line, m_currentLine);
    if (tokens.isEmpty()) {
        ++m_currentLine;
        emit progressChanged(m_currentLine, m_lines.size());
        emit currentLineChanged(m_currentLine);
        m_stepTimer->start(kStepMilliseconds);
        return;
    }
    emit currentLineChanged(m_currentLine + 1);
    const QString second = tokens.size() > 1 ? tokens.at(1).value : QString();
    const CommandType kind = tokens.first().type;
    switch (kind) {
    case CommandType::Delay: executeDelay(second); break;
    case CommandType::Var: executeVar(tokens); break;
    case CommandType::Variable: executeAssign(tokens); break;
    case CommandType::If: executeIf(tokens); break;
    case CommandType::While: executeWhile(tokens); break;
    case CommandType::EndWhile: executeEndWhile(); break;
    case CommandType::Goto: executeGoto(second); break;
    case CommandType::Message: executeMessage(second); break;
    case CommandType::Print: {
        QString text;
        for (int i = 1; i < tokens.size(); ++i)
            text += tokens.at(i).value == QLatin1String("-") ? tokens.at(i).value : tokens.at(i).value + QLatin1Char(' ');
        executePrint(text.trimmed());
        break;
    }
    case CommandType::Record: executeRecord(tokens); break;
    case CommandType::Plot: executePlot(); break;
    case CommandType::PlotContinuous: executePlotContinuous(); break;
    case CommandType::StopPlot: executeStopPlot(); break;
    case CommandType::ClearOutput: executeClearOutput(); break;
    case CommandType::SavePlotFile: executeSavePlot(tokens); break;
    case CommandType::SysValue: executeSysValue(tokens); break;
    case CommandType::Round: executeRound(tokens); break;
    case CommandType::DriveCommand: executeDriveCommand(line); break;
    case CommandType::Connect:
    case CommandType::EndIf:
    case CommandType::Label:
    case CommandType::Unknown:
        break;
    }
    if (kind != CommandType::EndWhile && kind != CommandType::Goto)
        ++m_currentLine;
    emit progressChanged(m_currentLine, m_lines.size());
    m_stepTimer->start(kStepMilliseconds);
}

// ---------------------------------------------------------------- control flow

QString ScriptExecutor::valuesFrom(const QList<Token>& tokens, int first, int last)
{
    if (last < 0 || last >= tokens.size())
        last = tokens.size() - 1;
    QStringList values;
    for (int i = first; i <= last; ++i)
        values << tokens.at(i).value;
    return values.join(QLatin1Char(' ')).trimmed();
}

void ScriptExecutor::executeIf(const QList<Token>& tokens)
{
    const int n = tokens.size();
    if (n < 4)
        return;
    static const QStringList operators{QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"),
                                       QStringLiteral("/"), QStringLiteral("="), QStringLiteral("<"),
                                       QStringLiteral(">"), QStringLiteral("!")};
    QString label;
    if (n > 4) {
        const QString fifth = tokens.at(4).value;
        if (!fifth.isEmpty() && !fifth.startsWith(QLatin1Char('#')) && !operators.contains(fifth)
            && !readNumber(fifth))
            label = fifth;
    }
    const QString condition = label.isEmpty() ? valuesFrom(tokens, 1) : valuesFrom(tokens, 1, 3);
    const bool holds = evaluateCondition(condition);
    if (!label.isEmpty()) {
        if (holds)
            executeGoto(label);
    } else if (!holds) {
        skipToEndIf();
    }
}

int ScriptExecutor::findBlockEnd(const QString& open, const QString& close) const
{
    int depth = 1;
    for (int i = m_currentLine + 1; i < m_lines.size(); ++i) {
        const QString line = m_lines.at(i).trimmed();
        if (line.startsWith(open, Qt::CaseInsensitive))
            ++depth;
        else if (line.startsWith(close, Qt::CaseInsensitive))
            --depth;
        if (depth == 0)
            return i;
    }
    return -1;
}

void ScriptExecutor::skipToEndIf()
{
    const int end = findBlockEnd(QStringLiteral("#if"), QStringLiteral("#end_if"));
    if (end >= 0) {
        m_currentLine = end;
        return;
    }
    emit outputError(QStringLiteral("Matching #end_if not found"), -1);
    stopOnError();
}

void ScriptExecutor::executeWhile(const QList<Token>& tokens)
{
    if (tokens.size() < 4)
        return;
    const QString condition = valuesFrom(tokens, 1);
    if (!m_loops.isEmpty() && m_loops.last().startLine == m_currentLine) {
        LoopInfo& loop = m_loops.last();
        ++loop.iteration;
        trace(QStringLiteral("Loop %1 iteration %2, condition: %3").arg(loop.level).arg(loop.iteration).arg(condition));
    } else {
        LoopInfo loop;
        loop.startLine = m_currentLine;
        loop.level = m_loops.size();
        loop.condition = condition;
        m_loops << loop;
        trace(QStringLiteral("Enter new loop, level: %1, condition: %2, line: %3")
                  .arg(loop.level)
                  .arg(condition)
                  .arg(m_currentLine));
    }
    if (!evaluateCondition(condition)) {
        const LoopInfo loop = m_loops.takeLast();
        trace(QStringLiteral("Loop %1 ended, total iterations: %2").arg(loop.level).arg(loop.iteration));
        skipToEndWhile();
    }
}

void ScriptExecutor::executeEndWhile()
{
    if (m_loops.isEmpty()) {
        addError(m_currentLine + 1, QStringLiteral("#end_while has no corresponding #while"), true);
        stopOnError();
        return;
    }
    const LoopInfo& loop = m_loops.last();
    trace(QStringLiteral("#end_while: Return to loop %1, condition: %2, iteration: %3")
              .arg(loop.level)
              .arg(loop.condition)
              .arg(loop.iteration));
    m_currentLine = loop.startLine;
}

void ScriptExecutor::skipToEndWhile()
{
    const int end = findBlockEnd(QStringLiteral("#while"), QStringLiteral("#end_while"));
    if (end >= 0) {
        m_currentLine = end;
        trace(QStringLiteral("Skip loop level %1, jump to line: %2").arg(m_loops.size()).arg(end));
        return;
    }
    emit outputError(QStringLiteral("Matching #end_while not found (current loop level: %1)").arg(m_loops.size()),
                     -1);
    stopOnError();
}

void ScriptExecutor::executeGoto(const QString& name)
{
    if (name.isEmpty())
        return;
    int index = findLabel(name);
    if (index < 0) {
        index = findLabelDynamically(name);
        if (index >= 0)
            m_labels.insert(name, index);
    }
    if (index < 0) {
        emit outputError(QStringLiteral("Label not found: %1").arg(name), -1);
        stopOnError();
        return;
    }
    m_currentLine = index;
    trace(QStringLiteral("Jump to label: %1, line: %2").arg(name).arg(index));
}

// A label line names the whole label: '#goto loop1' never lands on ':loop10'.
int ScriptExecutor::findLabel(const QString& name) const
{
    const auto known = m_labels.constFind(name);
    if (known != m_labels.constEnd())
        return known.value();
    const QString colon = QLatin1Char(':') + name;
    const QString word = QStringLiteral("#label ") + name;
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString line = m_lines.at(i).trimmed();
        if (line == colon || line == word)
            return i;
    }
    return -1;
}

int ScriptExecutor::findLabelDynamically(const QString& name) const
{
    const QString colon = QLatin1Char(':') + name;
    const QString word = QStringLiteral("#label ") + name;
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString line = m_lines.at(i).trimmed();
        if (line.compare(colon, Qt::CaseInsensitive) == 0 || line.compare(word, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool ScriptExecutor::labelExists(const QString& name) const
{
    return findLabelDynamically(name) >= 0;
}

} // namespace ZELStudio
