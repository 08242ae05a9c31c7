// Loading, cutting into words and checking of drive scripts.

#include "scriptexecutor.h"

namespace ZELStudio {

namespace {

const QStringList& twoCharOperators()
{
    static const QStringList list{QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("!="),
                                  QStringLiteral("=="), QStringLiteral("+="), QStringLiteral("-="),
                                  QStringLiteral("*="), QStringLiteral("/=")};
    return list;
}

const QString& oneCharOperators()
{
    static const QString list = QStringLiteral("<>=+-*/!");
    return list;
}

} // namespace

QString ScriptExecutor::comparisonOf(const QString& condition)
{
    static const QStringList order{QStringLiteral(">="), QStringLiteral("<="), QStringLiteral("=="),
                                   QStringLiteral("!="), QStringLiteral(">"),  QStringLiteral("<")};
    for (const QString& op : order) {
        if (condition.contains(op))
            return op;
    }
    return QString();
}

bool ScriptExecutor::readNumber(const QString& text, double* value)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (ok && value)
        *value = number;
    return ok;
}

void ScriptExecutor::loadScript(const QString& script)
{
    m_rawLines.clear();
    m_lines.clear();
    m_errors.clear();
    m_variables.clear();
    m_labels.clear();
    m_loops.clear();
    m_currentLine = 0;
    setScript(script);
    compileScript();
    emit debugInfo(QStringLiteral("Script compilation completed, total %1 lines, %2 errors")
                       .arg(m_rawLines.size())
                       .arg(m_errors.size()));
}

void ScriptExecutor::setScript(const QString& script)
{
    m_rawLines = script.split(QLatin1Char('\n'));
}

QString ScriptExecutor::trimComment(const QString& line)
{
    const int at = line.indexOf(QLatin1Char(';'));
    return (at >= 0 ? line.left(at) : line).trimmed();
}

void ScriptExecutor::compileScript()
{
    int balance = 0;
    int lastLoopLine = -1;
    m_lines.clear();
    for (const QString& raw : qAsConst(m_rawLines)) {
        const QString line = trimComment(raw.simplified());
        if (line.startsWith(QLatin1String("#while"), Qt::CaseInsensitive)) {
            ++balance;
            lastLoopLine = m_lines.size();
        } else if (line.startsWith(QLatin1String("#end_while"), Qt::CaseInsensitive)) {
            --balance;
            lastLoopLine = m_lines.size();
        }
        m_lines << line;
    }
    for (int i = 0; i < m_lines.size(); ++i) {
        const QList<Token> tokens = tokenizeLine(m_lines.at(i), i);
        if (tokens.size() >= 2 && tokens.first().type == CommandType::Label) {
            const QString name = tokens.at(1).value;
            if (m_labels.contains(name))
                addError(i + 1, QStringLiteral("Duplicate label: %1").arg(name), true);
            else
                m_labels.insert(name, i);
        }
        if (i == lastLoopLine && balance != 0)
            addError(i + 1, QStringLiteral("While End_While mismatch"), true);
        validateLine(tokens, i);
    }
    if (!m_errors.isEmpty())
        emit compileErrorsDetected(m_errors);
    emit debugInfo(QStringLiteral("Compilation completed, found %1 errors").arg(m_errors.size()));
}

QList<Token> ScriptExecutor::tokenizeLine(const QString& line, int index) const
{
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty())
        return {};
    return advancedTokenize(trimmed, index);
}

CommandType ScriptExecutor::identifyCommand(const QString& word)
{
    static const QList<QPair<QString, CommandType>> words{
        {QStringLiteral("delay"), CommandType::Delay},
        {QStringLiteral("var"), CommandType::Var},
        {QStringLiteral("if"), CommandType::If},
        {QStringLiteral("end_if"), CommandType::EndIf},
        {QStringLiteral("while"), CommandType::While},
        {QStringLiteral("end_while"), CommandType::EndWhile},
        {QStringLiteral("label"), CommandType::Label},
        {QStringLiteral("goto"), CommandType::Goto},
        {QStringLiteral("message"), CommandType::Message},
        {QStringLiteral("print"), CommandType::Print},
        {QStringLiteral("connect"), CommandType::Connect},
        {QStringLiteral("record"), CommandType::Record},
        {QStringLiteral("plotc"), CommandType::PlotContinuous},
        {QStringLiteral("plot"), CommandType::Plot},
        {QStringLiteral("stopplot"), CommandType::StopPlot},
        {QStringLiteral("clearoutput"), CommandType::ClearOutput},
        {QStringLiteral("saveplotfile"), CommandType::SavePlotFile},
        {QStringLiteral("sysvalue"), CommandType::SysValue},
        {QStringLiteral("round"), CommandType::Round},
    };
    const QString lower = word.toLower();
    for (const auto& entry : words) {
        if (lower.startsWith(entry.first))
            return entry.second;
    }
    return CommandType::Unknown;
}

QList<Token> ScriptExecutor::advancedTokenize(const QString& line, int index) const
{
    QList<Token> tokens;
    auto makeToken = [&](const QString& word) {
        Token token;
        token.text = word;
        token.value = word;
        token.line = index;
        if (word.startsWith(QLatin1Char('#'))) {
            token.value = word.mid(1);
            token.type = identifyCommand(token.value);
        } else if (word.startsWith(QLatin1Char('$'))) {
            token.type = CommandType::Variable;
        } else if (word.startsWith(QLatin1Char(':'))) {
            token.type = CommandType::Label;
        } else if (!readNumber(word) && !twoCharOperators().contains(word)
                   && !(word.size() == 1 && oneCharOperators().contains(word))) {
            token.type = CommandType::DriveCommand;
        }
        tokens << token;
    };
    QString pending;
    auto endWord = [&] {
        if (!pending.isEmpty())
            makeToken(pending);
        pending.clear();
    };
    bool inQuote = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar ch = line.at(i);
        if (ch == QLatin1Char('"')) {
            if (!inQuote) {
                endWord();
                pending = ch;
                inQuote = true;
            } else {
                pending += ch;
                endWord();
                inQuote = false;
            }
            continue;
        }
        if (inQuote) {
            pending += ch;
            continue;
        }
        if (ch == QLatin1Char(' ')) {
            endWord();
        } else if (ch == QLatin1Char('#') || ch == QLatin1Char('$') || ch == QLatin1Char(':')) {
            endWord();
            pending = ch;
        } else if (i + 1 < line.size() && twoCharOperators().contains(line.mid(i, 2))) {
            endWord();
            makeToken(line.mid(i, 2));
            ++i;
        } else if (oneCharOperators().contains(ch)) {
            endWord();
            makeToken(QString(ch));
        } else {
            pending += ch;
        }
    }
    endWord();
    analyzeLineStructure(tokens);
    return tokens;
}

void ScriptExecutor::analyzeLineStructure(QList<Token>& tokens)
{
    if (tokens.size() < 3)
        return;
    const QString first = tokens.first().value.toLower();
    if (first == QLatin1String("if")) {
        tokens.first().type = CommandType::If;
    } else if (first == QLatin1String("print")) {
        if (tokens.size() == 3 && tokens.at(1).value == QLatin1String("-")) {
            tokens[2].value.prepend(QLatin1Char('-'));
            tokens.removeAt(1);
        }
    } else if (tokens.at(1).value == QLatin1String("=")) {
        tokens.first().type = CommandType::Variable;
        if (tokens.size() == 4 && tokens.at(2).value == QLatin1String("-")) {
            tokens[3].value.prepend(QLatin1Char('-'));
            tokens.removeAt(2);
        }
    }
}

bool ScriptExecutor::validateLine(const QList<Token>& tokens, int index)
{
    const int n = tokens.size();
    if (n == 0)
        return true;
    const int line = index + 1;
    auto fail = [&](const QString& message) {
        addError(line, message, true);
        return false;
    };
    auto failAll = [&](const QStringList& messages) {
        for (const QString& message : messages)
            addError(line, message, true);
        return messages.isEmpty();
    };
    switch (tokens.first().type) {
    case CommandType::Delay:
        return n >= 2 || fail(QStringLiteral("#delay command requires time parameter"));
    case CommandType::Var:
        return (n >= 2 && tokens.at(1).value.startsWith(QLatin1Char('$')))
               || fail(QStringLiteral("#var command requires a variable name"));
    case CommandType::If: {
        if (n < 4)
            return fail(QStringLiteral("#if command requires a condition and operator"));
        if (n == 4)
            return fail(QStringLiteral("Missing lable"));
        const QString label = tokens.at(4).value;
        if (label.startsWith(QLatin1Char('$')))
            return fail(QStringLiteral("Not a valid lable"));
        QStringList values;
        for (int i = 1; i < n - 1; ++i)
            values << tokens.at(i).value;
        if (!failAll(validateConditionExpression(values.join(QLatin1Char(' ')), index)))
            return false;
        return labelExists(label) || fail(QStringLiteral("Label not found: %1").arg(label));
    }
    case CommandType::While: {
        if (n < 4)
            return fail(QStringLiteral("#while command requires a condition and operator"));
        return failAll(validateConditionExpression(valuesFrom(tokens, 1), index));
    }
    case CommandType::Goto: {
        if (n < 2)
            return fail(QStringLiteral("#goto command requires a label name"));
        const QString label = tokens.at(1).value;
        if (!labelExists(label))
            return fail(QStringLiteral("Label not found: %1").arg(label));
        if (label.startsWith(QLatin1Char('$')))
            return fail(QStringLiteral("Not a valid lable"));
        return true;
    }
    default:
        return true;
    }
}

QStringList ScriptExecutor::validateConditionExpression(const QString& condition, int) const
{
    QString error;
    if (isConditionOperatorValid(condition, error))
        return {};
    return {error};
}

bool ScriptExecutor::isConditionOperatorValid(const QString& condition, QString& error)
{
    const QString op = comparisonOf(condition);
    if (!op.isEmpty()) {
        const QStringList parts = condition.split(op);
        if (parts.size() != 2) {
            error = QStringLiteral("Condition expression format error: should be 'left operand %1 right operand'")
                        .arg(op);
            return false;
        }
        const QString left = parts.at(0).trimmed();
        const QString right = parts.at(1).trimmed();
        if (left.isEmpty()) {
            error = QStringLiteral("Condition expression missing left operand");
            return false;
        }
        if (right.isEmpty()) {
            error = QStringLiteral("Condition expression missing right operand");
            return false;
        }
        if (!isValidOperand(left)) {
            error = QStringLiteral("Left operand invalid: '%1' (should be a number or a variable starting with $)")
                        .arg(left);
            return false;
        }
        if (!isValidOperand(right)) {
            error = QStringLiteral("Right operand invalid: '%1' (should be a number or a variable starting with $)")
                        .arg(right);
            return false;
        }
        return true;
    }
    QStringList found;
    for (const QString& illegal : {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"), QStringLiteral("/"),
                                   QStringLiteral("&"), QStringLiteral("|"), QStringLiteral("^"), QStringLiteral("~")}) {
        if (condition.contains(illegal))
            found << illegal;
    }
    if (found.isEmpty())
        return true;
    error = QStringLiteral("Condition expression contains illegal operators: %1 (only supports: >, <, >=, <=, ==, !=)")
                .arg(found.join(QStringLiteral(", ")));
    return false;
}

bool ScriptExecutor::isValidOperand(const QString& word)
{
    if (word.isEmpty())
        return false;
    if (readNumber(word))
        return true;
    if (word.startsWith(QLatin1Char('$')) && word.size() > 1) {
        for (int i = 1; i < word.size(); ++i) {
            const QChar ch = word.at(i);
            const bool ascii = ch.unicode() < 128;
            const bool ok = ascii ? (ch.isLetterOrNumber() || ch == QLatin1Char('_')) : ch.isLetterOrNumber();
            if (!ok)
                return false;
        }
        return true;
    }
    if (word.size() >= 2) {
        const QChar first = word.at(0);
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && word.endsWith(first))
            return true;
    }
    return false;
}

void ScriptExecutor::addError(int line, const QString& message, bool isError)
{
    CompileError error;
    error.line = line;
    error.message = message;
    error.isError = isError;
    m_errors << error;
    const QString text = QStringLiteral("Line %1: %2").arg(line).arg(message);
    if (isError)
        emit outputError(text, line);
    else
        emit outputWarning(text, line);
}

} // namespace ZELStudio
