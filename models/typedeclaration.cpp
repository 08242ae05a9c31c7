#include "typedeclaration.h"

#include <QRegularExpression>

namespace ZELStudio {

namespace {

// The text without (* *) and // comments.
QString withoutComments(const QString& text)
{
    static const QRegularExpression comments(QStringLiteral("\\(\\*.*?\\*\\)|//[^\\n]*"),
                                             QRegularExpression::DotMatchesEverythingOption);
    QString result = text;
    return result.replace(comments, QStringLiteral(" "));
}

// Where token first stands outside brackets and quoted strings; -1 when
// it does not.
int topLevelIndex(const QString& text, const QString& token)
{
    int depth = 0;
    QChar quote;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            quote = c;
        else if (c == QLatin1Char('[') || c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(']') || c == QLatin1Char(')'))
            --depth;
        else if (depth == 0 && text.midRef(i, token.size()) == token)
            return i;
    }
    return -1;
}

} // namespace

QString TypeDeclaration::text() const
{
    QString result = QStringLiteral("TYPE %1 : %2").arg(name, type);
    if (!initialValue.isEmpty())
        result += QStringLiteral(" := ") + initialValue;
    return result + QStringLiteral(";\nEND_TYPE\n");
}

bool TypeDeclaration::parse(const QString& text, TypeDeclaration& declaration)
{
    static const QRegularExpression frame(QStringLiteral("^\\s*TYPE\\s+([A-Za-z_][A-Za-z0-9_]*)\\s*:(.*);\\s*"
                                                         "END_TYPE\\s*;?\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption
                                              | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = frame.match(withoutComments(text));
    if (!match.hasMatch())
        return false;
    const QString body = match.captured(2);
    // One declaration only: a second one would leave a ";" behind.
    if (topLevelIndex(body, QStringLiteral(";")) >= 0)
        return false;
    const int assignment = topLevelIndex(body, QStringLiteral(":="));
    const QString type = (assignment < 0 ? body : body.left(assignment)).simplified();
    const QString initial = assignment < 0 ? QString() : body.mid(assignment + 2).trimmed();
    if (type.isEmpty() || (assignment >= 0 && initial.isEmpty()))
        return false;
    declaration.name = match.captured(1);
    declaration.type = type;
    declaration.initialValue = initial;
    return true;
}

QString TypeDeclaration::renamed(const QString& text, const QString& newName)
{
    // Comments may stand before the keyword.
    static const QRegularExpression head(QStringLiteral("^((?:\\s|\\(\\*.*?\\*\\)|//[^\\n]*)*TYPE\\s+)"
                                                        "[A-Za-z_][A-Za-z0-9_]*"),
                                         QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = head.match(text);
    if (!match.hasMatch())
        return text;
    return match.captured(1) + newName + text.mid(match.capturedEnd());
}

bool ArrayTypeText::parse(const QString& text, ArrayTypeText& array)
{
    static const QRegularExpression head(QStringLiteral("^\\s*ARRAY\\s*\\["),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = head.match(text);
    if (!match.hasMatch())
        return false;
    const int close = text.indexOf(QLatin1Char(']'), match.capturedEnd());
    if (close < 0)
        return false;
    static const QRegularExpression of(QStringLiteral("^\\s*OF\\s+(\\S.*)$"),
                                       QRegularExpression::CaseInsensitiveOption
                                           | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch element = of.match(text.mid(close + 1));
    if (!element.hasMatch())
        return false;
    std::vector<std::pair<QString, QString>> dimensions;
    for (const QString& range : text.mid(match.capturedEnd(), close - match.capturedEnd()).split(QLatin1Char(','))) {
        const int dots = range.indexOf(QLatin1String(".."));
        if (dots < 0)
            return false;
        const QString lower = range.left(dots).trimmed();
        const QString upper = range.mid(dots + 2).trimmed();
        if (lower.isEmpty() || upper.isEmpty())
            return false;
        dimensions.emplace_back(lower, upper);
    }
    array.dimensions = std::move(dimensions);
    array.elementType = element.captured(1).trimmed();
    return true;
}

} // namespace ZELStudio
