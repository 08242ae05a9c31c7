// The statements of drive scripts that wait, set variables, talk to the
// drive, print and ask for plots.

#include "scriptexecutor.h"

#include <QElapsedTimer>
#include <QRegularExpression>

namespace ZELStudio {

namespace {

constexpr int kDefaultDelayMilliseconds = 1000;

bool containsArithmetic(const QString& text)
{
    for (const QChar ch : text) {
        if (ch == QLatin1Char('+') || ch == QLatin1Char('-') || ch == QLatin1Char('*') || ch == QLatin1Char('/'))
            return true;
    }
    return false;
}

} // namespace

qint64 ScriptExecutor::delayMilliseconds(const QString& argument)
{
    if (argument.isEmpty())
        return kDefaultDelayMilliseconds;
    bool ok = false;
    const int plain = argument.toInt(&ok, 10);
    if (ok && plain > 0)
        return plain;
    static const QRegularExpression pattern(QStringLiteral("([0-9]+)(ms|s)?"));
    const QRegularExpressionMatch match = pattern.match(argument);
    if (!match.hasMatch())
        return kDefaultDelayMilliseconds;
    const qint64 digits = match.captured(1).toLongLong(&ok);
    if (!ok)
        return kDefaultDelayMilliseconds;
    return match.captured(2) == QLatin1String("s") ? digits * 1000 : digits;
}

void ScriptExecutor::executeDelay(const QString& argument)
{
    const qint64 delay = argument.isEmpty() ? m_defaultDelay : delayMilliseconds(argument);
    trace(QStringLiteral("Execute delay: %1 ms").arg(delay));
    // The wait sleeps until its end unless a stop wakes it (a pause does
    // not), so a long delay costs no CPU and still ends at once on Stop.
    QElapsedTimer clock;
    clock.start();
    {
        QMutexLocker lock(&m_wakeMutex);
        while (!m_stop) {
            const qint64 left = delay - clock.elapsed();
            if (left <= 0)
                break;
            m_wake.wait(&m_wakeMutex, static_cast<unsigned long>(left));
        }
    }
    trace(QStringLiteral("elapsed: %1 ms").arg(clock.elapsed()));
}

void ScriptExecutor::executeVar(const QList<Token>& tokens)
{
    const int n = tokens.size();
    if (n < 2)
        return;
    const QString name = tokens.at(1).value;
    QString value = QStringLiteral("0");
    if (n > 3 && tokens.at(2).value == QLatin1String("="))
        value = expandVariables(valuesFrom(tokens, 3), false);
    m_variables.insert(name, ScriptVariable{name, value});
    emit variableChanged(name, value);
}

void ScriptExecutor::executeAssign(const QList<Token>& tokens)
{
    const int n = tokens.size();
    if (n < 3)
        return;
    const QString name = tokens.first().value;
    QString right = valuesFrom(tokens, 2);
    QString value;
    const QString third = tokens.at(2).value;
    if (n == 3 && third.startsWith(QLatin1Char('-'))) {
        double result = 0;
        if (!readNumber(third, &result)) {
            double magnitude = 0;
            if (readNumber(expandVariables(third.mid(1), false), &magnitude)) {
                result = -magnitude;
            } else {
                const QString expanded = expandVarCom(parseVarCom(right), false);
                trace(QStringLiteral("executeAssign1: %1").arg(right));
                result = evaluateExpressionSimple(expanded);
            }
        }
        value = formatNumber(QString::number(result, 'f', 10));
    } else if (!containsArithmetic(right)) {
        const QString expanded = expandVarCom(parseVarCom(right), false);
        trace(QStringLiteral("executeAssign3: %1").arg(expanded));
        value = expandVariables(expanded, false);
    } else {
        if (right.startsWith(QLatin1String("- ")))
            right.replace(0, 2, QStringLiteral("-"));
        const QString form = parseVarCom(right);
        const bool wrap = form.split(QStringLiteral("#&#")).size() > 1;
        const QString expanded = expandVarCom(form, wrap);
        trace(QStringLiteral("executeAssign2: %1").arg(expanded));
        value = formatNumber(QString::number(evaluateExpressionSimple(expanded), 'f', 10));
    }
    if (!m_stop && isVarCom(name)) {
        const QString command = name + QStringLiteral(" = ") + value;
        sendToDrive(command);
        trace(QStringLiteral("Sending drive command: %1").arg(command));
    }
    setVariable(name, value);
}

void ScriptExecutor::executeMessage(const QString& word)
{
    const QString message = expandVariables(word, false);
    emit outputMessage(message);
    trace(QStringLiteral("Show message: %1").arg(message));
}

void ScriptExecutor::executePrint(const QString& text)
{
    const QString result = expandVarCom(parseVarCom(expandVariables(text, false)), false);
    emit outputMessage(result);
    trace(QStringLiteral("Print: %1").arg(result));
}

void ScriptExecutor::executeDriveCommand(const QString& line)
{
    QString text = expandVariables(line, false);
    text.replace(QLatin1Char('='), QStringLiteral(" = "));
    text = text.simplified();
    const QString form = parseVarCom(text);
    QStringList words = form.split(QStringLiteral("#&#"));
    QString command = form;
    if (words.size() > 1) {
        const QString first = words.takeFirst();
        const QString rest = expandVarCom(words.join(QStringLiteral("#&#")), false);
        if (m_stop)
            return;
        command = first + QLatin1Char(' ') + rest;
    }
    sendToDrive(command);
    trace(QStringLiteral("Sending drive command: %1").arg(command));
}

void ScriptExecutor::executeRecord(const QList<Token>& tokens)
{
    trace(QStringLiteral("Execute #record command"));
    QString params;
    for (int i = 1; i < tokens.size(); ++i)
        params += tokens.at(i).value + QLatin1Char(' ');
    emit recordRequested(params.trimmed());
}

void ScriptExecutor::waitForPlot(int checkMilliseconds)
{
    QMutexLocker lock(&m_wakeMutex);
    while (!m_plotDone && !m_stop)
        m_wake.wait(&m_wakeMutex, static_cast<unsigned long>(checkMilliseconds));
}

void ScriptExecutor::executePlot()
{
    trace(QStringLiteral("Execute #plot command"));
    setPlotDoneFlag(false);
    m_requestPending = true;
    emit plotRequested();
    m_requestPending = false;
    waitForPlot(50);
}

void ScriptExecutor::executePlotContinuous()
{
    trace(QStringLiteral("Execute #plotc command"));
    setPlotDoneFlag(false);
    emit plotContinuousRequested();
    waitForPlot(1);
}

void ScriptExecutor::executeStopPlot()
{
    trace(QStringLiteral("Execute #stopplot command"));
    emit stopPlotRequested();
}

void ScriptExecutor::executeClearOutput()
{
    trace(QStringLiteral("Execute #clearoutput command"));
    emit clearOutputRequested();
}

void ScriptExecutor::executeSavePlot(const QList<Token>& tokens)
{
    const QString fileName = tokens.size() > 1 ? tokens.at(1).value : QString();
    trace(QStringLiteral("Execute #saveplotfile command, filename: %1").arg(fileName));
    emit savePlotRequested(fileName);
}

} // namespace ZELStudio
