#pragma once

// The arithmetic of script expressions: numbers, names, + - * / and
// parentheses, left-associative, without unary minus (a negative number is
// written as "((0 - 1) * x)"). Errors are thrown as MathExpressionError.

#include <QHash>
#include <QList>
#include <QString>

#include <stdexcept>

namespace ZELStudio {

class MathExpressionError : public std::runtime_error
{
public:
    explicit MathExpressionError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

class MathExpressionParser
{
public:
    struct Token
    {
        enum Type { Number, Operator, Name, LeftParen, RightParen };
        Type type = Number;
        QString text;
        int precedence = 0;
    };

    static QList<Token> tokenize(const QString& expression);
    static int getPrecedence(const QString& op);
    static QList<Token> toRPN(const QList<Token>& tokens);
    static double evaluateRPN(const QList<Token>& rpn, const QHash<QString, double>& variables);
    static double parse(const QString& expression, const QHash<QString, double>& variables);
};

} // namespace ZELStudio
