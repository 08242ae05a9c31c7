#pragma once

// Converter parameter workbooks written by our xlsx layer as the page
// exports them: A1 the sheet's title, row 3 the headers, rows from row 4.

#include "xlsxdocument.h"

#include <QList>
#include <QStringList>
#include <QVariantList>

namespace WorkbookFixture {

// The headers an exported converter workbook carries.
inline QStringList standardHeader()
{
    return {"RunSet", "Pr-No", "Address", "Description", "Unit", "Sign", "DecimalPoint", "MaxValue", "MinValue",
            "DefaultValue", "Value", "ReadOnly", "DataType"};
}

// One row in the standard header's order.
inline QVariantList row(const QVariant& number, const QVariant& address, const QVariant& value,
                        const QVariant& defaults = 0, const QVariant& decimals = 0, const QVariant& readOnly = 0,
                        const QString& description = QStringLiteral("d"))
{
    return {1, number, address, description, QStringLiteral("Hz"), 0, decimals, 1000, 0, defaults, value, readOnly,
            QStringLiteral("INT16")};
}

struct Sheet {
    QString name;
    QList<QVariantList> rows;
    QStringList header = standardHeader();
};

inline bool write(const QString& path, const QList<Sheet>& sheets)
{
    QXlsx::Document book;
    for (const Sheet& sheet : sheets) {
        if (!book.addSheet(sheet.name))
            return false;
        book.write(1, 1, sheet.name);
        for (int c = 0; c < sheet.header.size(); ++c)
            book.write(3, c + 1, sheet.header.at(c));
        for (int r = 0; r < sheet.rows.size(); ++r) {
            for (int c = 0; c < sheet.rows.at(r).size(); ++c)
                book.write(r + 4, c + 1, sheet.rows.at(r).at(c));
        }
    }
    return book.saveAs(path);
}

} // namespace WorkbookFixture
