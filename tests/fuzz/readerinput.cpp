#include "readerinput.h"

#include "fuzzprocess.h"

#include "edsparser.h"
#include "hardwareconfiguration.h"
#include "ethercatxmlparser.h"
#include "parser/xmlparser.h"
#include "plcopenproject.h"
#include "xlsxdocument.h"
#include "xlsxworksheet.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace ReaderFuzz {

namespace {

QTemporaryDir* scratch()
{
    return FuzzProcess::scratch(QStringLiteral("readerfuzz"));
}

QString writeScratch(const QString& name, const QByteArray& bytes)
{
    const QString path = scratch()->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::abort();
    }
    return path;
}

bool readWorkbook(const QByteArray& bytes)
{
    QXlsx::Document document(writeScratch(QStringLiteral("in.xlsx"), bytes));
    if (!document.isLoaded())
        return false;
    for (const QString& name : document.sheetNames()) {
        const QXlsx::Worksheet* sheet = document.sheet(name);
        if (!sheet)
            std::abort();
        sheet->forEachCell([](int, int, const QXlsx::Cell&) { return true; });
    }
    // What was read must also write (a read-only scratch is no fault here).
    document.saveAs(scratch()->filePath(QStringLiteral("out.xlsx")));
    return true;
}

// The XML readers open a file, then parse it into what they build; the
// file always opens (it was just written).
template <typename Parser, typename Result>
bool openAndParse(const QString& name, const QByteArray& bytes)
{
    Parser parser;
    if (!parser.open(writeScratch(name, bytes)))
        std::abort();
    return parser.parse(std::make_shared<Result>());
}

bool readEds(const QByteArray& bytes)
{
    return std::unique_ptr<DeviceDescription>(EdsParser().parseContent(bytes)) != nullptr;
}

} // namespace

QStringList readers()
{
    return {QStringLiteral("xlsx"), QStringLiteral("esi"), QStringLiteral("eds"), QStringLiteral("plcopen"),
            QStringLiteral("devicexml")};
}

void prepare()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    FuzzProcess::startApplication();
    scratch();
}

bool read(const QString& reader, const QByteArray& bytes)
{
    prepare();
    if (reader == QLatin1String("xlsx"))
        return readWorkbook(bytes);
    if (reader == QLatin1String("esi"))
        return openAndParse<ESIParser::EtherCatXmlParser, ESIParser::EtherCATInfo>(QStringLiteral("in.xml"), bytes);
    if (reader == QLatin1String("eds"))
        return readEds(bytes);
    if (reader == QLatin1String("plcopen"))
        return openAndParse<ZELStudio::XmlParser, ZELStudio::PLCOPENProject>(QStringLiteral("project.xml"), bytes);
    if (reader == QLatin1String("devicexml"))
        return openAndParse<ZELStudio::XmlParser, ZELStudio::HardwareConfiguration>(QStringLiteral("device.xml"),
                                                                                     bytes);
    std::fprintf(stderr, "no reader named %s\n", qPrintable(reader));
    std::abort();
}

} // namespace ReaderFuzz
