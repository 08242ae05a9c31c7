#include "parsearraystring.h"

#include <QRegularExpression>
#include <QStringList>

namespace ZELEditor {

namespace {

// Where the element type starts: behind the whole word OF that follows the
// bracket closing the dimension list. A bound named MAX_OFFSET must not
// end the dimensions. Without such a word, the first "OF" anywhere (or,
// without any, the text from its second character) as older texts read.
int elementTypeStart(const QString& text)
{
    int depth = 0;
    int closing = -1;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('[')) {
            ++depth;
        } else if (text.at(i) == QLatin1Char(']')) {
            if (--depth == 0) {
                closing = i;
                break;
            }
        }
    }
    if (closing >= 0) {
        static const QRegularExpression word(QStringLiteral("\\bOF\\b"), QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = word.match(text, closing + 1);
        if (match.hasMatch())
            return match.capturedStart() + 2;
    }
    const int of = text.toUpper().indexOf(QLatin1String("OF"));
    return of >= 0 ? of + 2 : 1;
}

} // namespace

void parseArrayString(const QString& text, ZELStudio::VarAttribute& declaration)
{
    declaration.arrayElementType = text.mid(elementTypeStart(text)).trimmed();

    const int open = text.indexOf(QLatin1Char('['));
    const int close = text.indexOf(QLatin1Char(']'));
    const QString dimensionText = text.mid(open + 1, close - open - 1);
    ZELStudio::VarAttribute::Bounds bounds;
    for (const QString& range : dimensionText.split(QLatin1Char(','), Qt::KeepEmptyParts)) {
        const QStringList pieces = range.split(QStringLiteral(".."), Qt::KeepEmptyParts);
        if (pieces.size() >= 2)
            bounds.emplace_back(pieces.at(0), pieces.at(1));
    }
    declaration.dimensions = bounds;
}

} // namespace ZELEditor
