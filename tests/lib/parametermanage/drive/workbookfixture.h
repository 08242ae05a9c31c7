#pragma once

// Converter parameter workbooks written by our xlsx layer as the page
// exports them: A1 the sheet's title, row 3 the headers, rows from row 4;
// and converter pages of a project device of a model, whose default
// workbook lies where the program looks first.

#include "apppaths.h"
#include "converterfixture.h"
#include "driverparametermainviewer.h"
#include "hardwareconfiguration.h"
#include "xlsxdocument.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <QVariantList>

#include <memory>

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

// A converter page of a project device of that model.
inline std::unique_ptr<ZELStudio::DriverParameterMainViewer> pageOf(const QString& model,
                                                                    const QString& name = ConverterTest::uniqueName("vfd"))
{
    auto description = DbgTest::projectDevice(name, QStringLiteral("vfd"), {});
    description->device.info.name = model;
    DbgTest::addToProject(description);
    return std::make_unique<ZELStudio::DriverParameterMainViewer>(name, nullptr);
}

// The model's default workbook in the per-user data folder.
inline QString defaultPath(const QString& model)
{
    const QString path = ZELStudio::AppPaths::userDataFile(QStringLiteral("parameter/vfd/%1.xlsx").arg(model));
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

// What the converter page and its comparison dialog say, and the file the
// test chooses for every file dialog; questions are answered No.
struct Answers {
    QList<QPair<bool, QString>> tips;
    QString chosen;
};
void answerThePage(Answers* answers);

} // namespace WorkbookFixture
