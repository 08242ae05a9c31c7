#pragma once

#include "xlsxcontenttypes.h"
#include "xlsxpackage.h"
#include "xlsxsharedstrings.h"
#include "xlsxstyles.h"
#include "xlsxworkbookpart.h"
#include "xlsxworksheet.h"

#include <memory>
#include <vector>

namespace QXlsx {
namespace Internal {

struct DocumentData
{
    QString path;
    QString error;
    bool loaded = false;

    // The file as read; parts this library does not write are saved from here.
    Package package;
    ContentTypes contentTypes;
    QString workbookPartName = QStringLiteral("xl/workbook.xml");
    WorkbookPart workbook;
    QVector<Relationship> workbookRelationships;
    QString stylesPartName;
    QString sharedStringsPartName;
    SharedStrings strings;
    Styles styles;

    std::vector<std::unique_ptr<Worksheet>> sheets;
    QStringList deletedParts;   // parts of sheets read from the file and deleted since
    bool sheetsDeleted = false;
    int current = -1;
    int maxSheetId = 0;
};

} // namespace Internal
} // namespace QXlsx
