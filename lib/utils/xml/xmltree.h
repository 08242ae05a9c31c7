#pragma once

// A read-only element tree of an outside XML file, for readers that only
// walk elements, read attributes and take element texts. It reads what the
// DOM reader reads, to the same names, attribute values and texts
// (character data exactly as written, line ends and attribute whitespace
// included; runs of white space alone between markup dropped; CDATA kept),
// without building DOM nodes: plain UTF-8 files are read in one pass over
// their bytes; anything that pass does not judge itself (a document type,
// another encoding, names beyond ASCII, damaged text) goes through the DOM
// reader and is copied from its document, so a file that reader refuses
// gives an empty tree here too.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

class QDomDocument;
class QDomElement;

class XmlTree
{
    struct Attribute;

public:
    // A handle on one element of a tree; null when there is none. Valid as
    // long as its tree is neither changed nor destroyed.
    class Element
    {
    public:
        Element() = default;

        bool isNull() const { return !m_tree; }
        // The name as written, prefix included; empty for a null element.
        QString tagName() const;
        bool hasAttribute(const QString& name) const;
        QString attribute(const QString& name, const QString& fallback = QString()) const;
        // The first child element (with that tag, when one is given).
        Element firstChildElement(const QString& tag = QString()) const;
        // The enclosing element; null for the root.
        Element parentNode() const;
        // The line of the end of the element's start tag, as the DOM reader
        // counts it (LF, CR LF and a lone CR each end a line); -1 for null.
        int lineNumber() const;
        Element nextSiblingElement(const QString& tag = QString()) const;
        // Whether the element has any child node: an element, kept character
        // data, CDATA, a comment or an instruction (as the DOM reader counts).
        bool hasChildNodes() const { return childNodeCount() > 0; }
        int childNodeCount() const;
        // The i-th child node when it is an element; null for the others.
        Element childNode(int i) const;
        // Every character data below the element in document order; an empty
        // (not null) text for an element without any, null for a null one.
        QString text() const;
        // text(), except for an element whose only content is literal white
        // space (which text() drops, like the DOM reader): that white space.
        QString fullText() const;

        bool operator==(const Element& other) const { return m_tree == other.m_tree && m_index == other.m_index; }
        bool operator!=(const Element& other) const { return !(*this == other); }

    private:
        friend class XmlTree;
        Element(const XmlTree* tree, int index) : m_tree(tree), m_index(index) {}
        const Attribute* findAttribute(const QString& name) const;
        // The first element of the sibling chain from index on with that tag.
        Element firstFrom(int index, const QString& tag) const;

        const XmlTree* m_tree = nullptr;
        int m_index = -1;
    };

    // Replaces the tree with the content of xml; false (and an empty tree)
    // when the DOM reader would refuse it, nesting deeper than
    // XmlBounds::MaxDepth included.
    bool load(const QByteArray& xml);
    // The tree of a document the DOM reader built, or of one element of it.
    void copy(const QDomDocument& document);
    void copy(const QDomElement& element);
    // After copy(document) of the document read from xml: the blank texts
    // fullText() gives, which the DOM reader dropped.
    void addBlankTexts(const QByteArray& xml);
    // The one-pass reading alone: false, with an empty tree, whenever it
    // leaves the judgement to the DOM reader.
    bool readDirect(const QByteArray& xml);
    void clear();

    Element root() const { return m_nodes.isEmpty() ? Element() : Element(this, 0); }

private:
    struct Node
    {
        QString name;
        int firstAttribute = 0;
        int attributeCount = 0;
        int firstChild = -1;
        int nextSibling = -1;
        // The texts below the element: m_texts[firstText, endText).
        int firstText = 0;
        int endText = 0;
        // The child nodes: m_slots[firstSlot, firstSlot + slotCount), each the
        // index of an element or -1 for another node.
        int firstSlot = 0;
        int slotCount = 0;
        int parent = -1;
        int line = -1;
    };
    struct Attribute
    {
        QString name;
        QString value;
    };
    class Reader;

    QVector<Node> m_nodes;
    QVector<Attribute> m_attributes;
    QVector<QString> m_texts;
    QVector<int> m_slots;
    // Element index -> its white space alone, for elements holding nothing else.
    QHash<int, QString> m_blankTexts;
};
