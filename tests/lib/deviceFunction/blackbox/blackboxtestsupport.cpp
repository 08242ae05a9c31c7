#include "blackboxtestsupport.h"

#include "apppaths.h"
#include "xlsxdocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace BlackboxTest {

const QStringList& header()
{
    static const QStringList names = {QStringLiteral("Param No"), QStringLiteral("Description"),
                                      QStringLiteral("Description_en"), QStringLiteral("Unit"),
                                      QStringLiteral("Data Type"), QStringLiteral("AccessLevel")};
    return names;
}

QStringList row(int paramNo, const QString& unit, const QString& type, const QString& access)
{
    return {QString::number(paramNo), QStringLiteral("通道%1").arg(paramNo), QStringLiteral("Channel %1").arg(paramNo),
            unit, type, access};
}

QString workbookPath(const QString& family, const QString& model)
{
    return ZELStudio::AppPaths::userDataFile(QStringLiteral("parameter/%1/%2/%2_BlackBox.xlsx").arg(family, model));
}

bool writeWorkbook(const QString& path, const QStringList& header, const QList<Sheet>& sheets)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    QXlsx::Document document;
    document.addSheet(QStringLiteral("About"));
    document.write(1, 1, QStringLiteral("free text"));
    for (const Sheet& sheet : sheets) {
        document.addSheet(sheet.name);
        document.selectSheet(sheet.name);
        document.write(1, 1, QStringLiteral("black box channels"));
        for (int c = 0; c < header.size(); ++c)
            document.write(3, c + 1, header.at(c));
        for (int r = 0; r < sheet.rows.size(); ++r)
            for (int c = 0; c < sheet.rows.at(r).size(); ++c)
                if (!sheet.rows.at(r).at(c).isEmpty())
                    document.write(4 + r, c + 1, sheet.rows.at(r).at(c));
    }
    return document.saveAs(path);
}

bool writeServoWorkbook()
{
    const auto user = [](int paramNo, const char* type) {
        return row(paramNo, QStringLiteral("A"), QLatin1String(type), QStringLiteral("REG_ACCLVL_USER"));
    };
    QList<QStringList> rows;
    for (int p = 1; p <= 16; ++p)
        rows << user(p, "UINT16");
    rows << user(17, "INT32");
    for (int p = 18; p <= 34; ++p)
        rows << user(p, "UINT8");
    rows << row(40, QStringLiteral("A"), QStringLiteral("UINT16"), QStringLiteral("REG_ACCLVL_REV"));
    rows << user(41, "INT8");
    rows << row(42, QStringLiteral("A"), QStringLiteral("UINT16"), QStringLiteral("REG_ACCLVL_ENG"));
    rows << user(43, "INT32");
    return writeWorkbook(workbookPath(QStringLiteral("SERVO"), QStringLiteral("M1")), header(),
                         {{QStringLiteral("COMMON"), rows}});
}

} // namespace BlackboxTest
