#include "expressionScanner.h"

#include "validationExpressions.h"

#include <cctype>

namespace ZELStudio {

namespace {

enum class CharClass { Blank, Operator, WordChar, Other };

CharClass classify(QChar c)
{
    const ushort code = c.unicode();
    if ((code >= 9 && code <= 13) || code == 32 || code == 0x85 || code == 0xA0 || code == 0 || c.isSpace())
        return CharClass::Blank;
    static const QString operators = QStringLiteral("/:~!+-*%<=>&^|?();,");
    if (operators.contains(c))
        return CharClass::Operator;
    if ((code < 128 && (std::isalnum(code) != 0)) || c.isLetterOrNumber() || c == QLatin1Char('.')
        || c == QLatin1Char('_') || c == QLatin1Char('[') || c == QLatin1Char(']'))
        return CharClass::WordChar;
    return CharClass::Other;
}

// The backward scan. The word being collected may already sit at the front
// of parts (a name written directly after "]"); it then grows in place.
class BackwardScanner
{
public:
    explicit BackwardScanner(std::vector<std::pair<QString, bool>>& parts)
        : parts_(parts)
        , fresh_(parts.empty())
    {
    }

    // Returns false when the scan ends at this character.
    bool step(QChar c)
    {
        if (fresh_)
            emptyWord();
        const CharClass kind = classify(c);
        if (kind == CharClass::Blank || kind == CharClass::Operator) {
            gap_ = true;
            if (!fresh_ && wordValid()) {
                addWord();
                emptyWord();
            }
            return true;
        }
        if (kind == CharClass::Other) {
            if (depth_ > 0)
                return true;
            if (word_.isEmpty() || !wordValid())
                return false;
            addWord();
            fresh_ = true;
            gap_ = false;
            return true;
        }
        if (c == QLatin1Char(']')) {
            gap_ = false;
            if (fresh_)
                ++depth_;
            else if (wordValid())
                addWord();
            return true;
        }
        if (c == QLatin1Char('[')) {
            if (depth_ > 0) {
                --depth_;
                indexed_ = true;
                fresh_ = true;
                gap_ = false;
                return true;
            }
            if (wordValid())
                addWord();
            return false;
        }
        if (c == QLatin1Char('.')) {
            if (depth_ == 0) {
                if (!word_.isEmpty() && !wordValid())
                    return false;
                if (wordValid())
                    addWord();
            }
            fresh_ = true;
            gap_ = false;
            return true;
        }
        // Any other word character.
        if (!fresh_ && gap_)
            return false;
        word_.prepend(c);
        if (wordInParts_)
            parts_.front().first = word_;
        fresh_ = false;
        gap_ = false;
        return true;
    }

    void finish()
    {
        if (!fresh_ && depth_ == 0 && wordValid())
            addWord();
    }

private:
    bool wordValid() const { return !word_.isEmpty() && isValidWord(word_); }

    void addWord()
    {
        if (wordInParts_)
            return;
        parts_.insert(parts_.begin(), {word_, indexed_});
        indexed_ = false;
        wordInParts_ = true;
    }

    void emptyWord()
    {
        word_.clear();
        wordInParts_ = false;
    }

    std::vector<std::pair<QString, bool>>& parts_;
    QString word_;
    bool fresh_;
    bool gap_ = false;
    bool indexed_ = false;
    bool wordInParts_ = false;
    int depth_ = 0;
};

} // namespace

void findCompleteExpr(QString& text, int position, std::vector<std::pair<QString, bool>>& parts)
{
    const int start = position >= text.size() ? text.size() - 1 : position;
    if (start < 0)
        return;
    BackwardScanner scanner(parts);
    for (int i = start; i >= 0; --i)
        if (!scanner.step(text.at(i)))
            return;
    scanner.finish();
}

} // namespace ZELStudio
