// Variables, drive words, arithmetic and conditions of drive scripts.

#include "scriptexecutor.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cmath>

namespace ZELStudio {

namespace {

const QString kVarComSeparator = QStringLiteral("#&#");

// The evaluator has no unary minus: a negative value enters an expression
// as a product.
QString negativeWrapper(double magnitude)
{
    return QStringLiteral("((0 - 1) * %1)").arg(QString::number(magnitude, 'g', 6));
}

// The leading minus signs of a word; empty for a word of minus signs only.
QString signPrefix(const QString& word)
{
    int count = 0;
    while (count < word.size() && word.at(count) == QLatin1Char('-'))
        ++count;
    return count == word.size() ? QString() : word.left(count);
}

} // namespace

void ScriptExecutor::setVariable(const QString& name, const QString& value)
{
    m_variables.insert(name, ScriptVariable{name, formatNumber(value)});
    emit variableChanged(name, value);
}

QString ScriptExecutor::getVariable(const QString& name) const
{
    return m_variables.value(name).value;
}

QString ScriptExecutor::formatNumber(const QString& text)
{
    double x = 0;
    if (text.isEmpty() || !readNumber(text, &x))
        return text;
    const double r = std::round(x);
    if (std::fabs(x - r) < 1e-10)
        return r == 0 ? QStringLiteral("0") : QString::number(r, 'f', 0);
    QString fixed = QString::number(x, 'f', 10);
    while (fixed.endsWith(QLatin1Char('0')))
        fixed.chop(1);
    if (fixed.endsWith(QLatin1Char('.')))
        fixed.chop(1);
    return fixed;
}

// One pass by match position, so that '$a' never replaces the start of '$ab'.
QString ScriptExecutor::expandVariables(const QString& text, bool wrapNegative) const
{
    static const QRegularExpression pattern(QStringLiteral("\\$[A-Za-z_][A-Za-z0-9_]*"));
    QString result;
    int done = 0;
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const auto known = m_variables.constFind(match.captured());
        if (known == m_variables.constEnd())
            continue;
        QString replacement = known->value;
        double number = 0;
        if (wrapNegative && readNumber(replacement, &number) && number < 0)
            replacement = negativeWrapper(-number);
        result += text.midRef(done, match.capturedStart() - done);
        result += replacement;
        done = match.capturedEnd();
    }
    result += text.midRef(done);
    return result;
}

bool ScriptExecutor::isVarCom(const QString& word) const
{
    const QString prefix = signPrefix(word);
    return m_varComs.contains(word.mid(prefix.size()).toLower());
}

QString ScriptExecutor::parseVarCom(const QString& text) const
{
    const QStringList words = text.split(QLatin1Char(' '));
    QString result;
    for (int i = 0; i < words.size(); ++i) {
        if (!result.isEmpty())
            result += kVarComSeparator;
        QString word = words.at(i);
        if (i + 1 < words.size() && isVarCom(word) && !isVarCom(words.at(i + 1))) {
            const QString joined = word + QLatin1Char(' ') + words.at(i + 1);
            if (isVarCom(joined)) {
                word = joined;
                ++i;
            }
        }
        result += word;
    }
    trace(QStringLiteral("parseVarCom: %1").arg(result));
    return result;
}

QString ScriptExecutor::readVarComValue(const QString& word)
{
    trace(QStringLiteral("Sending drive command: %1").arg(word));
    const QStringList reply = sendToDrive(word);
    if (reply.size() < 2)
        return QString();
    const QString line = reply.at(1);
    const int bracket = line.indexOf(QLatin1Char('['));
    return (bracket >= 0 ? line.left(bracket) : line).trimmed();
}

QStringList ScriptExecutor::sendToDrive(const QString& command)
{
    QStringList reply;
    m_requestPending = true;
    emit driveCommandReady(command, m_currentLine, reply);
    m_requestPending = false;
    return reply;
}

QString ScriptExecutor::expandVarCom(const QString& text, bool wrapNegative)
{
    QStringList parts = text.split(kVarComSeparator);
    for (int i = 0; i < parts.size(); ++i) {
        const QString prefix = signPrefix(parts.at(i));
        const QString word = parts.at(i).mid(prefix.size());
        if (isVarCom(word)) {
            const QString value = readVarComValue(word);
            if (value.isEmpty()) {
                if (m_stop)
                    break;
                continue;
            }
            QString part = prefix + value;
            if (readNumber(value)) {
                // Two minus signs cancel. The wrapper takes the value the
                // part stands for, so '-PFB' of a negative value is positive.
                part.remove(QStringLiteral("--"));
                double number = 0;
                if (wrapNegative && readNumber(part, &number) && number < 0)
                    part = negativeWrapper(-number);
            }
            parts[i] = part;
        } else if (readNumber(word)) {
            parts[i] = QString(prefix + word).remove(QStringLiteral("--"));
        }
    }
    return parts.join(QLatin1Char(' '));
}

double ScriptExecutor::evaluateExpressionSimple(const QString& expression)
{
    const bool wrap = expression.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() > 1
                      && !expression.startsWith(QLatin1Char('-'));
    const QString expanded = expandVariables(expression, wrap).trimmed();
    if (expanded.isEmpty())
        return 0;
    double value = 0;
    if (readNumber(expanded, &value))
        return value;
    if (expanded.startsWith(QLatin1Char('$'))) {
        readNumber(getVariable(expanded), &value);
        return value;
    }
    QHash<QString, double> numbers;
    for (const ScriptVariable& variable : qAsConst(m_variables)) {
        double number = 0;
        if (readNumber(variable.value, &number))
            numbers.insert(variable.name, number);
    }
    try {
        return MathExpressionParser::parse(expanded, numbers);
    } catch (const MathExpressionError& error) {
        emit outputError(QStringLiteral("Expression calculation error: %1, error: %2").arg(expanded, error.message()),
                         -1);
    } catch (...) {
        emit outputError(QStringLiteral("Cannot calculate expression: %1").arg(expanded), -1);
    }
    return 0;
}

bool ScriptExecutor::evaluateCondition(const QString& condition)
{
    const QString op = comparisonOf(condition);
    if (op.isEmpty()) {
        const QString value = expandVariables(condition, false);
        double number = 0;
        if (readNumber(value, &number))
            return number != 0;
        return !value.isEmpty();
    }
    const QString failed =
        QStringLiteral("Condition expression parsing failed (should have been detected during compilation): %1")
            .arg(condition);
    const QStringList parts = condition.split(op);
    if (parts.size() != 2) {
        emit outputWarning(failed, -1);
        return false;
    }
    const QString left = expandVariables(parts.at(0).trimmed(), false);
    const QString right = expandVariables(parts.at(1).trimmed(), false);
    double l = 0, r = 0;
    if (readNumber(left, &l) && readNumber(right, &r)) {
        const double tolerance = 1e-10 * std::max(std::fabs(l), std::fabs(r));
        if (op == QLatin1String(">"))
            return l > r;
        if (op == QLatin1String("<"))
            return l < r;
        if (op == QLatin1String(">="))
            return l >= r;
        if (op == QLatin1String("<="))
            return l <= r;
        if (op == QLatin1String("=="))
            return std::fabs(l - r) <= tolerance;
        return std::fabs(l - r) > tolerance;
    }
    if (op == QLatin1String("=="))
        return left == right;
    if (op == QLatin1String("!="))
        return left != right;
    emit outputWarning(failed, -1);
    return false;
}

void ScriptExecutor::executeSysValue(const QList<Token>& tokens)
{
    if (tokens.size() < 3)
        return;
    const QString kind = tokens.at(2).value.toUpper();
    QString value;
    if (kind == QLatin1String("TIME"))
        value = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    else if (kind == QLatin1String("DATE"))
        value = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    else
        value = QString::number(QRandomGenerator::global()->bounded(100));
    setVariable(tokens.at(1).value, value);
}

void ScriptExecutor::executeRound(const QList<Token>& tokens)
{
    if (tokens.size() < 3)
        return;
    bool ok = false;
    const int digits = tokens.at(2).value.toInt(&ok);
    if (!ok || digits < 0)
        return;
    const QString name = tokens.at(1).value;
    double value = 0;
    if (!readNumber(getVariable(name), &value))
        return;
    setVariable(name, QString::number(value, 'f', std::min(digits, 100)));
}

} // namespace ZELStudio
