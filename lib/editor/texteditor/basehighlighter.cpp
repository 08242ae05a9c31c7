#include "basehighlighter.h"

#include "basestyle.h"
#include "languageparser.h"

#include "helpers/validationExpressions.h"

#include <QWidget>

namespace ZELEditor {

QString BaseHighlighter::numberPattern()
{
    return QStringLiteral("(?<=\\b|\\s|^)(?i)(?:(?:(?:(?:(?:\\d+(?:'\\d+)*)?"
                          "\\.(?:\\d+(?:'\\d+)*)(?:e[+-]?(?:\\d+(?:'\\d+)*))?)|"
                          "(?:(?:\\d+(?:'\\d+)*)\\.(?:e[+-]?(?:\\d+(?:'\\d+)*))?)|"
                          "(?:(?:\\d+(?:'\\d+)*)(?:e[+-]?(?:\\d+(?:'\\d+)*)))|"
                          "(?:0x(?:[0-9a-f]+(?:'[0-9a-f]+)*)?\\.(?:[0-9a-f]+(?:'[0-9a-f]+)*)"
                          "(?:p[+-]?(?:\\d+(?:'\\d+)*)))|(?:0x(?:[0-9a-f]+(?:'[0-9a-f]+)*)"
                          "\\.?(?:p[+-]?(?:\\d+(?:'\\d+)*))))[lf]?)|(?:(?:(?:[0-9]\\d*(?:'\\d+)*)|"
                          "(?:0[0-7]*(?:'[0-7]+)*)|(?:0x[0-9a-f]+(?:'[0-9a-f]+)*)|"
                          "(?:0b[01]+(?:'[01]+)*))(?:u?l{0,2}|l{0,2}u?)))(?=\\b|\\s|$)");
}

BaseHighlighter::BaseHighlighter(LanguageParser* parser, QWidget* parent,
                                 ZELLibManage::LibManagerViewer* libManager)
    : QSyntaxHighlighter(static_cast<QObject*>(parent)), m_libManager(libManager)
{
    initHighlighter(parser);
    m_wordRules = m_languageRules;
    wordRulesChanged();
}

void BaseHighlighter::initHighlighter(LanguageParser* parser)
{
    if (parser) {
        const QStringList sections = parser->baseKeys();
        for (const QString& section : sections) {
            const QStringList words = parser->baseNames(section);
            for (const QString& word : words) {
                HighlightRule rule;
                rule.pattern = QRegularExpression(QStringLiteral("\\b%1\\b").arg(word),
                                                  QRegularExpression::CaseInsensitiveOption);
                rule.format = section;
                m_languageRules.insert(word, rule);
            }
        }
    }
    m_fixedRules.push_back({QRegularExpression(numberPattern()), QStringLiteral("Number")});
    m_fixedRules.push_back({ZELStudio::reVarAddress, QStringLiteral("HardwareAddress")});
    m_fixedRules.push_back({QRegularExpression(QStringLiteral("(\\w+)(?=(\\s*(:=|=>)[^\\(]*(,|\\))))")),
                            QStringLiteral("Parameter")});
    // The drive script language cuts a line at its first semicolon.
    m_fixedRules.push_back({QRegularExpression(QStringLiteral(";[^\\n]*")), QStringLiteral("Comment")});
}

QTextCharFormat BaseHighlighter::formatOf(const QString& style) const
{
    return m_style ? m_style->getTextFormat(style) : QTextCharFormat();
}

void BaseHighlighter::applyRule(const HighlightRule& rule, const QString& upper, bool record,
                                std::vector<HighlightRule>* cache)
{
    QRegularExpressionMatchIterator it = rule.pattern.globalMatch(upper);
    if (!it.hasNext())
        return;
    if (record && cache)
        cache->push_back(rule);
    const QTextCharFormat format = formatOf(rule.format);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        setFormat(m.capturedStart(), m.capturedLength(), format);
    }
}

void BaseHighlighter::highlightBlock(const QString& text)
{
    // Matching runs on an upper-case copy; formats go to the same positions,
    // so the copy must keep the length (full case mapping may not).
    QString upper = text.toUpper();
    if (upper.size() != text.size()) {
        upper = text;
        for (QChar& c : upper)
            c = c.toUpper();
    }
    const int blockNumber = currentBlock().blockNumber();

    const QTextCharFormat error = formatOf(QStringLiteral("Error"));
    QRegularExpressionMatchIterator invalid = ZELStudio::reInvalidStr.globalMatch(upper);
    while (invalid.hasNext()) {
        const QRegularExpressionMatch m = invalid.next();
        setFormat(m.capturedStart(), m.capturedLength(), error);
    }

    const auto cached = m_debugState ? m_ruleCache.constFind(blockNumber) : m_ruleCache.constEnd();
    if (m_debugState && cached != m_ruleCache.constEnd()) {
        for (const HighlightRule& rule : cached.value())
            applyRule(rule, upper, false, nullptr);
    } else {
        std::vector<HighlightRule>* cache = nullptr;
        if (m_debugState) {
            m_ruleCache[blockNumber].clear();
            cache = &m_ruleCache[blockNumber];
        }
        if (m_debugState) {
            // The first pass over a line records the rules that matched it.
            for (const HighlightRule& rule : qAsConst(m_wordRules))
                applyRule(rule, upper, true, cache);
        } else {
            applyWordRules(upper);
        }
        for (const HighlightRule& rule : m_fixedRules)
            applyRule(rule, upper, m_debugState, cache);
    }

    setCurrentBlockState(0);
    int start = 0;
    if (previousBlockState() != 1)
        start = m_commentStart.match(upper).capturedStart();
    const QTextCharFormat comment = formatOf(QStringLiteral("Comment"));
    while (start >= 0) {
        const QRegularExpressionMatch end = m_commentEnd.match(upper, start);
        int length = 0;
        if (!end.hasMatch()) {
            setCurrentBlockState(1);
            length = upper.length() - start;
        } else {
            length = end.capturedEnd() - start;
        }
        setFormat(start, length, comment);
        start = m_commentStart.match(upper, start + length).capturedStart();
    }
}

namespace {

// The characters of a word as the patterns' "\\b" sees them.
bool isWordChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_';
}

bool isPlainWord(const QString& word)
{
    if (word.isEmpty())
        return false;
    for (const QChar c : word) {
        if (!isWordChar(c))
            return false;
    }
    return true;
}

} // namespace

void BaseHighlighter::rebuildWordIndex()
{
    m_wordIndex.clear();
    m_hasPatternOnlyWords = false;
    for (auto it = m_wordRules.cbegin(); it != m_wordRules.cend(); ++it) {
        const QString& word = it.key();
        const QString pattern = it.value().pattern.pattern();
        // Only the three forms the word rules are made in are indexed; any
        // other rule keeps its pattern.
        const bool notAfterPoint = pattern == QStringLiteral("(?<!\\.)\\b%1\\b").arg(word);
        const bool plain = notAfterPoint || pattern == QStringLiteral("\\b%1\\b").arg(word)
                           || pattern == QStringLiteral("\\b%1\\b").arg(word.toUpper());
        if (!plain || !isPlainWord(word)) {
            m_hasPatternOnlyWords = true;
            continue;
        }
        m_wordIndex[word.toUpper()].append({it.value().format, notAfterPoint});
    }
    m_wordIndexValid = true;
}

void BaseHighlighter::applyWordRules(const QString& upper)
{
    if (!m_wordIndexValid)
        rebuildWordIndex();
    if (m_wordPatterns || m_hasPatternOnlyWords) {
        // Interleaved with rules of other forms, only the patterns' own order
        // gives the same result.
        for (const HighlightRule& rule : qAsConst(m_wordRules))
            applyRule(rule, upper, false, nullptr);
        return;
    }
    QHash<QString, QTextCharFormat> formats;
    const QChar* text = upper.constData();
    const int length = upper.size();
    int start = 0;
    while (start < length) {
        if (!isWordChar(text[start])) {
            ++start;
            continue;
        }
        int end = start + 1;
        while (end < length && isWordChar(text[end]))
            ++end;
        const auto found = m_wordIndex.constFind(QString::fromRawData(text + start, end - start));
        if (found != m_wordIndex.constEnd()) {
            const bool afterPoint = start > 0 && text[start - 1] == QLatin1Char('.');
            for (int i = found->size() - 1; i >= 0; --i) {
                const WordEntry& entry = found->at(i);
                if (entry.notAfterPoint && afterPoint)
                    continue;
                auto format = formats.find(entry.style);
                if (format == formats.end())
                    format = formats.insert(entry.style, formatOf(entry.style));
                setFormat(start, end - start, *format);
                break;
            }
        }
        start = end;
    }
}

void BaseHighlighter::insertOneWord(const QString& word, const QString& style)
{
    if (m_wordRules.contains(word) && style != QLatin1String("BaseVariable"))
        return;
    HighlightRule rule;
    rule.pattern = QRegularExpression(QStringLiteral("(?<!\\.)\\b%1\\b").arg(word),
                                      QRegularExpression::CaseInsensitiveOption |
                                          QRegularExpression::InvertedGreedinessOption);
    rule.format = style;
    m_wordRules.insert(word, rule);
    wordRulesChanged();
}

void BaseHighlighter::insertSomeWord(const QStringList& words, const QString& style)
{
    for (const QString& word : words) {
        if (m_wordRules.contains(word))
            continue;
        HighlightRule rule;
        rule.pattern = QRegularExpression(QStringLiteral("\\b%1\\b").arg(word.toUpper()));
        rule.format = style;
        m_wordRules.insert(word, rule);
    }
    wordRulesChanged();
}

void BaseHighlighter::removeOneWord(const QString& word)
{
    m_wordRules.remove(word);
    wordRulesChanged();
}

void BaseHighlighter::removeSomeWord(const QStringList& words)
{
    for (const QString& word : words)
        m_wordRules.remove(word);
    wordRulesChanged();
}

void BaseHighlighter::removeWords(const QString& prefix)
{
    for (auto it = m_wordRules.begin(); it != m_wordRules.end();) {
        if (it.key().startsWith(prefix, Qt::CaseSensitive))
            it = m_wordRules.erase(it);
        else
            ++it;
    }
    wordRulesChanged();
}

void BaseHighlighter::clearHighlightRule()
{
    m_wordRules = m_languageRules;
    wordRulesChanged();
}

void BaseHighlighter::addHighlightRule(const std::vector<HighlightRule>& rules)
{
    m_fixedRules.insert(m_fixedRules.end(), rules.begin(), rules.end());
}

void BaseHighlighter::setDebugState(bool on)
{
    m_debugState = on;
    if (on)
        m_ruleCache.clear();
}

} // namespace ZELEditor
