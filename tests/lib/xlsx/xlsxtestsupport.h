#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// Raw zip access for building fixture workbooks part by part and for
// looking inside what the library wrote.
namespace XlsxTestSupport {

using Parts = QMap<QString, QByteArray>;

bool writeZip(const QString &path, const Parts &parts);
Parts readZip(const QString &path);

// A minimal but complete workbook: the given sheets (name -> sheetData
// inner XML) plus optional shared strings items and styles part.
Parts workbookParts(const QList<QPair<QString, QByteArray>> &sheets, const QByteArray &sharedStringItems = {},
                    int activeTab = 0);

} // namespace XlsxTestSupport
