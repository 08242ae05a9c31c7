#include "mathexpressionparser.h"

#include <QVector>

namespace ZELStudio {

QList<MathExpressionParser::Token> MathExpressionParser::tokenize(const QString& expression)
{
    QList<Token> tokens;
    QString operand;
    auto endOperand = [&] {
        if (operand.isEmpty())
            return;
        Token token;
        const QChar first = operand.at(0);
        token.type = (first == QLatin1Char('$') || first.isLetter()) ? Token::Name : Token::Number;
        token.text = operand;
        tokens << token;
        operand.clear();
    };
    for (const QChar ch : expression) {
        if (ch.isDigit() || ch == QLatin1Char('.') || ch.isLetter() || ch == QLatin1Char('$')) {
            operand += ch;
        } else if (ch == QLatin1Char('+') || ch == QLatin1Char('-') || ch == QLatin1Char('*')
                   || ch == QLatin1Char('/')) {
            endOperand();
            Token token;
            token.type = Token::Operator;
            token.text = ch;
            token.precedence = getPrecedence(token.text);
            tokens << token;
        } else if (ch == QLatin1Char('(') || ch == QLatin1Char(')')) {
            endOperand();
            Token token;
            token.type = ch == QLatin1Char('(') ? Token::LeftParen : Token::RightParen;
            token.text = ch;
            tokens << token;
        } else if (ch.isSpace()) {
            endOperand();
        }
        // Any other character is skipped: "2_0" reads as 20.
    }
    endOperand();
    return tokens;
}

int MathExpressionParser::getPrecedence(const QString& op)
{
    if (op == QLatin1String("+") || op == QLatin1String("-"))
        return 1;
    if (op == QLatin1String("*") || op == QLatin1String("/"))
        return 2;
    return 0;
}

QList<MathExpressionParser::Token> MathExpressionParser::toRPN(const QList<Token>& tokens)
{
    QList<Token> output;
    QList<Token> stack;
    for (const Token& token : tokens) {
        switch (token.type) {
        case Token::Number:
        case Token::Name:
            output << token;
            break;
        case Token::Operator:
            while (!stack.isEmpty() && stack.last().type != Token::LeftParen
                   && stack.last().precedence >= token.precedence)
                output << stack.takeLast();
            stack << token;
            break;
        case Token::LeftParen:
            stack << token;
            break;
        case Token::RightParen:
            while (!stack.isEmpty() && stack.last().type != Token::LeftParen)
                output << stack.takeLast();
            if (!stack.isEmpty())
                stack.removeLast();
            break;
        }
    }
    while (!stack.isEmpty())
        output << stack.takeLast();
    return output;
}

double MathExpressionParser::evaluateRPN(const QList<Token>& rpn, const QHash<QString, double>& variables)
{
    QVector<double> stack;
    for (const Token& token : rpn) {
        switch (token.type) {
        case Token::Number:
            stack << token.text.toDouble();
            break;
        case Token::Name:
            if (!variables.contains(token.text))
                throw MathExpressionError(QStringLiteral("Undefined variable: %1").arg(token.text));
            stack << variables.value(token.text);
            break;
        case Token::Operator: {
            if (stack.size() < 2)
                throw MathExpressionError(QStringLiteral("Operator missing operand"));
            const double b = stack.takeLast();
            const double a = stack.takeLast();
            if (token.text == QLatin1String("+")) {
                stack << a + b;
            } else if (token.text == QLatin1String("-")) {
                stack << a - b;
            } else if (token.text == QLatin1String("*")) {
                stack << a * b;
            } else {
                if (b == 0)
                    throw MathExpressionError(QStringLiteral("Division by zero error"));
                stack << a / b;
            }
            break;
        }
        case Token::LeftParen:
        case Token::RightParen:
            break;
        }
    }
    if (stack.size() != 1)
        throw MathExpressionError(QStringLiteral("Expression format error"));
    return stack.first();
}

double MathExpressionParser::parse(const QString& expression, const QHash<QString, double>& variables)
{
    return evaluateRPN(toRPN(tokenize(expression)), variables);
}

} // namespace ZELStudio
