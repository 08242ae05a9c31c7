#pragma once

#include "xlsxpackage.h"

#include <QMap>

namespace QXlsx {
namespace Internal {

namespace ContentType {
extern const char Workbook[];
extern const char Worksheet[];
extern const char Styles[];
extern const char SharedStrings[];
extern const char Relationships[];
}

// [Content_Types].xml: the type of every part, by extension or by name.
class ContentTypes
{
public:
    bool load(const QByteArray &xml);
    QString typeOf(const QString &partName) const;
    // Types for exactly the parts of package; `assigned` gives types for
    // parts written anew (part name -> type).
    QByteArray save(const Package &package, const QMap<QString, QString> &assigned) const;

private:
    QMap<QString, QString> m_defaults;  // lower-case extension -> type
    QMap<QString, QString> m_overrides; // part name without leading "/" -> type
};

} // namespace Internal
} // namespace QXlsx
