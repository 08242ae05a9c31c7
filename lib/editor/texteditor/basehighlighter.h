#pragma once

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <vector>

namespace ZELLibManage {
class LibManagerViewer;
}

namespace ZELEditor {

class BaseStyle;
class LanguageParser;

// One highlighting rule: what to find and the style name to paint it with.
struct HighlightRule
{
    QRegularExpression pattern;
    QString format;
};

// The syntax highlighter of every code editor. Rules come from a language
// parser's word lists, a fixed list (numbers, hardware addresses, call
// parameters, ";" line comments) and words the editors add while the user
// works. On top it marks characters not allowed in program text and block
// comments "(* ... *)" that may span lines (block state 1 = inside one).
class BaseHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    BaseHighlighter(LanguageParser* parser, QWidget* parent = nullptr,
                    ZELLibManage::LibManagerViewer* libManager = nullptr);

    void initHighlighter(LanguageParser* parser);

    void setBaseStyle(BaseStyle* style) { m_style = style; }
    BaseStyle* baseStyle() const { return m_style; }

    QString commentLineToken() const { return m_lineCommentToken; }
    QString startCommentBlockToken() const { return m_blockCommentStart; }
    QString endCommentBlockToken() const { return m_blockCommentEnd; }
    void setCommentLineToken(const QString& token) { m_lineCommentToken = token; }
    void setStartCommentBlockToken(const QString& token) { m_blockCommentStart = token; }
    void setEndCommentBlockToken(const QString& token) { m_blockCommentEnd = token; }

    // word may be a pattern fragment (inserted unescaped). An existing word
    // keeps its rule unless style is "BaseVariable".
    void insertOneWord(const QString& word, const QString& style);
    // Words already in the table are skipped.
    void insertSomeWord(const QStringList& words, const QString& style);
    void removeOneWord(const QString& word);
    void removeSomeWord(const QStringList& words);
    // Removes every word starting with prefix (case-sensitive).
    void removeWords(const QString& prefix);
    // Back to the language's own words; added fixed rules stay.
    void clearHighlightRule();
    void addHighlightRule(const std::vector<HighlightRule>& rules);
    // While on, a line's first highlighting records the rules that matched
    // it and later passes over that line apply only those.
    void setDebugState(bool on);
    QStringList allKeywords() const { return m_wordRules.keys(); }
    // Word rules are matched by one pass over each line's words; this turns
    // that off and runs every word's own pattern instead, which gives the
    // same formats (the tests compare the two).
    void setWordPatternMatching(bool on) { m_wordPatterns = on; }

    ZELLibManage::LibManagerViewer* libManager() const { return m_libManager; }

    // The number literal pattern shared with the editor's same-word marks.
    static QString numberPattern();

protected:
    void highlightBlock(const QString& text) override;

private:
    QTextCharFormat formatOf(const QString& style) const;
    void applyRule(const HighlightRule& rule, const QString& upper, bool record, std::vector<HighlightRule>* cache);
    void applyWordRules(const QString& upper);
    void rebuildWordIndex();
    void wordRulesChanged() { m_wordIndexValid = false; }

    // The word rules by upper-case word, each word's rules in the order the
    // patterns would run (the last that applies wins, as it would paint
    // last). Rules whose word is not a plain identifier keep their pattern.
    struct WordEntry
    {
        QString style;
        bool notAfterPoint = false;   // a qualified name's member is not the word
    };
    QHash<QString, QVector<WordEntry>> m_wordIndex;
    bool m_hasPatternOnlyWords = false;
    bool m_wordIndexValid = false;
    bool m_wordPatterns = false;

    BaseStyle* m_style = nullptr;
    QString m_lineCommentToken = QStringLiteral("//");
    QString m_blockCommentStart = QStringLiteral("(*");
    QString m_blockCommentEnd = QStringLiteral("*)");
    QHash<QString, HighlightRule> m_wordRules;
    QHash<QString, HighlightRule> m_languageRules;
    std::vector<HighlightRule> m_fixedRules;
    QRegularExpression m_commentStart{QStringLiteral("\\(\\*")};
    QRegularExpression m_commentEnd{QStringLiteral("\\*\\)")};
    ZELLibManage::LibManagerViewer* m_libManager = nullptr;
    bool m_debugState = false;
    QMap<int, std::vector<HighlightRule>> m_ruleCache;
};

} // namespace ZELEditor
