#pragma once

// Black box test data the project authors itself: channel workbooks
// written through our xlsx layer into the per-user parameter folder.

#include <QList>
#include <QString>
#include <QStringList>

namespace BlackboxTest {

struct Sheet
{
    QString name;
    QList<QStringList> rows; // data rows from row 4; an empty text leaves the cell empty
};

// "Param No", "Description", "Description_en", "Unit", "Data Type", "AccessLevel".
const QStringList& header();
// A channel row for header(): descriptions "通道<n>" and "Channel <n>".
QStringList row(int paramNo, const QString& unit = QStringLiteral("A"), const QString& type = QStringLiteral("UINT16"),
                const QString& access = QStringLiteral("REG_ACCLVL_ENG"));
// <per-user dir>/parameter/<family>/<model>/<model>_BlackBox.xlsx
QString workbookPath(const QString& family, const QString& model);
// A free first sheet, then the sheets with a title in row 1, the header in
// row 3 and the rows from row 4.
bool writeWorkbook(const QString& path, const QStringList& header, const QList<Sheet>& sheets);

// The catalogue of the fixture servo "M1" (family "SERVO"): user channels
// 1-16 UINT16, 17 and 43 INT32, 18-34 UINT8, 41 INT8; 40 reserved
// (REG_ACCLVL_REV), 42 engineering (REG_ACCLVL_ENG), all on axis 0.
bool writeServoWorkbook();

} // namespace BlackboxTest
