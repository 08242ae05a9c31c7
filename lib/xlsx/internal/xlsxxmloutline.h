#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QVector>
#include <QXmlStreamReader>

namespace QXlsx {
namespace Internal {

// Character positions of one element in a part's text, as QXmlStreamReader
// counts them (QChar units of the decoded text). The reader reports reliable
// positions only for the ends of tags (it reads ahead over a '<' and counts
// whitespace before the root into it), so start and contentEnd are exact only
// after resolveSpan() has looked at the text.
struct ElementSpan
{
    QString qualifiedName;
    QString localName;
    qint64 start = -1;        // '<' of the start tag
    qint64 startTagEnd = -1;  // just after the start tag's '>'
    qint64 contentEnd = -1;   // '<' of the end tag (== startTagEnd when self-closing)
    qint64 end = -1;          // just after the element
    bool selfClosing = false;

    bool isValid() const { return start >= 0 && end >= start; }
};

// The root element and its direct children with their positions, gathered
// while a part is parsed, so that a part can later be rewritten by changing
// only the pieces this library understands and copying the rest verbatim.
class XmlOutline
{
public:
    // Feed every token: offsetBefore is characterOffset() before readNext(),
    // depth the element depth of the token (root is 1).
    void startElement(const QXmlStreamReader &reader, int depth, qint64 offsetBefore, qint64 offsetAfter);
    void endElement(int depth, qint64 offsetBefore, qint64 offsetAfter);

    const ElementSpan &root() const { return m_root; }
    const QVector<ElementSpan> &children() const { return m_children; }
    const ElementSpan *child(const QString &localName) const;
    // Position of the first child named like one of localNames; -1 if none.
    qint64 firstChildStart(const QStringList &localNames) const;
    QString prefix() const; // "x:" when the root is written "x:worksheet", else ""
    QString namespacePrefix(const QString &namespaceUri) const; // declared on the root
    // Real parts have a few dozen children; a part with more than
    // MaxChildren is refused (isComplete() false) rather than outlined.
    static constexpr int MaxChildren = 10000;
    bool isOverfull() const { return m_overfull; }
    bool isComplete() const { return m_root.end >= 0 && !m_overfull; }
    // Makes every start and contentEnd exact; false when the text does not
    // match what was recorded.
    bool resolve(const QString &text);

private:
    ElementSpan m_root;
    QVector<ElementSpan> m_children;
    QXmlStreamNamespaceDeclarations m_rootNamespaces;
    bool m_overfull = false;
};

// Decodes a part for splicing. Parts are UTF-8 (a byte-order mark is dropped);
// UTF-16 parts are converted so that the reader and the splicer agree.
QByteArray normalizedXml(const QByteArray &raw);

// A stream reader over a part that decodes it a chunk at a time: given the
// bytes whole, QXmlStreamReader first decodes all of them into one string
// twice their size.
class PartReader
{
public:
    explicit PartReader(const QByteArray &xml);
    PartReader(const PartReader &) = delete;
    PartReader &operator=(const PartReader &) = delete;

    QXmlStreamReader &reader() { return m_reader; }

private:
    QBuffer m_buffer;
    QXmlStreamReader m_reader;
};

// Applies replacements at character positions of a text and gives UTF-8.
class TextSplicer
{
public:
    explicit TextSplicer(const QString &text) : m_text(text) {}
    void replace(qint64 start, qint64 end, const QByteArray &utf8);
    void insert(qint64 position, const QByteArray &utf8) { replace(position, position, utf8); }
    const QString &text() const { return m_text; }
    QString slice(qint64 start, qint64 end) const { return m_text.mid(int(start), int(end - start)); }
    bool result(QByteArray *out) const; // false when edits overlap

private:
    struct Edit { qint64 start; qint64 end; QByteArray text; };
    QString m_text;
    QVector<Edit> m_edits;
};

// Sets (or with a null value removes) one attribute in a start tag's text.
QString setTagAttribute(const QString &tag, const QString &name, const QString &value);
// "<x:fonts a='1'/>" -> "<x:fonts a='1'>"
QString openedTag(const QString &tag);
// Checks that the text at a span really is the element recorded there.
bool spanMatches(const QString &text, const ElementSpan &span);
// Finds the exact '<' of the start and end tags from the tag ends.
bool resolveSpan(const QString &text, ElementSpan *span);

QByteArray xmlEscaped(const QString &text, bool attribute);

} // namespace Internal
} // namespace QXlsx
