#pragma once

#include "xlsxformuladata.h"
#include "xlsxxmloutline.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace QXlsx {
namespace Internal {

// One <sheet> entry of the workbook part.
struct SheetEntry
{
    QString name;
    int sheetId = 0;
    QString state;
    QString relationshipId;
};

// A defined name; scope is the index of its sheet at load time or -1.
struct DefinedName
{
    AttributeList attributes; // without localSheetId
    QString text;
    int scope = -1;
};

// The workbook part (xl/workbook.xml) as read, for rewriting its sheet list,
// active sheet, defined names and calculation flag while keeping the rest.
class WorkbookPart
{
public:
    bool load(const QByteArray &xml, QString *error);
    static QByteArray newWorkbookXml();

    QVector<SheetEntry> sheets;
    QVector<DefinedName> definedNames;
    int activeTab = 0;

    struct SaveSheet
    {
        SheetEntry entry;
        int loadedIndex = -1; // position in `sheets` when read from the file
    };
    bool save(const QVector<SaveSheet> &sheetsToWrite, int activeIndex, bool recalculate, QByteArray *out,
              QString *error) const;

private:
    QByteArray m_original;
    XmlOutline m_outline;
    ElementSpan m_firstWorkbookView;
};

} // namespace Internal
} // namespace QXlsx
