#pragma once

#include "xlsxformat.h"
#include "xlsxxmloutline.h"

#include <QByteArray>
#include <QVector>

namespace QXlsx {
namespace Internal {

// The workbook's style part. Saving keeps every style of the file at its
// index (cells of untouched sheets refer to them by number) and appends one
// cell style per new Format.
class Styles
{
public:
    Styles();
    bool load(const QByteArray &xml, QString *error);
    int cellStyleCount() const { return m_cellXfCount; }

    // xfIndexes receives the style index of each of formats, in order.
    bool save(const QVector<Format> &formats, QVector<int> *xfIndexes, QByteArray *out, QString *error) const;

private:
    struct Counts;
    QByteArray m_original;
    XmlOutline m_outline;
    int m_fontCount = 0;
    int m_cellXfCount = 0;
    int m_numFmtCount = 0;
    int m_maxNumFmtId = 0;
    QString m_fontName;
    QString m_fontSize;
};

} // namespace Internal
} // namespace QXlsx
