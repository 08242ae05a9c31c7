#pragma once

#include "xlsxxmloutline.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QVector>

namespace QXlsx {
namespace Internal {

// The most characters a cell holds (Excel's own limit). A text read from a
// file is never held past it: a longer one is damage or a crafted file, and
// the reader stops with an error (reader.hasError()) instead.
constexpr int MaxCellTextLength = 32767;

// Reads the text of the element the reader stands on, its children's text
// included, up to its end, like readElementText(IncludeChildElements), but
// raises an error on the reader and gives false as soon as the text grows
// past limit characters.
bool readBoundedText(QXmlStreamReader &reader, int limit, QString *text);

// Reads an <si>/<is> string item up to its end: the plain text of all its
// runs, phonetic guides left out. Sets *rich when the item has runs. A text
// of more than MaxCellTextLength characters raises an error on the reader
// and gives an empty text.
QString readStringItem(QXmlStreamReader &reader, bool *rich);
// "_x000D_" style escapes of characters XML cannot carry.
QString decodeEscapes(const QString &text);
QString encodeEscapes(const QString &text);
// <t> element (with xml:space="preserve" where spaces would otherwise be lost).
void appendTextElement(QByteArray *out, const QString &prefix, const QString &text);

// The workbook's shared string table as read from the file.
class SharedStrings
{
public:
    // Items of one table at most, the workbook's bound on cells.
    static constexpr int MaxItems = 10000000;

    // False (with a reason) for a broken table or one with over MaxItems.
    bool load(const QByteArray &xml, QString *error);
    int count() const { return m_items.size(); }
    QString at(int index) const { return m_items.at(index); }
    bool isLoaded() const { return !m_original.isEmpty(); }

    // Builds the table to save: the file's items unchanged (so sheets saved
    // verbatim keep pointing at the right text) followed by new ones.
    class Builder
    {
    public:
        explicit Builder(const SharedStrings &table);
        int indexOf(const QString &text);
        bool save(QByteArray *out, QString *error) const;

    private:
        const SharedStrings &m_table;
        QHash<QString, int> m_index;
        QStringList m_added;
        bool m_indexed = false;
    };

private:
    QByteArray m_original;
    XmlOutline m_outline;
    QStringList m_items;
    QVector<bool> m_rich;
};

} // namespace Internal
} // namespace QXlsx
