#include "readerinput.h"

#include "fuzzprocess.h"

#include "edsparser.h"
#include "hardwareconfiguration.h"
#include "ethercatxmlparser.h"
#include "parser/xmlparser.h"
#include "plcopenproject.h"
#include "xlsxdocument.h"
#include "xlsxworksheet.h"

#include "commands/recentprojectlist.h"
#include "compilation.h"
#include "devicebase.h"
#include "devicemanager.h"
#include "oscilloscopedataparse.h"

#include "declarationparser.h"
#include "diagramconfigparser.h"
#include "diagrammodel.h"
#include "elfparser.h"
#include "faultdictionarymanager.h"
#include "fileresource.h"
#include "firmwareimagecheck.h"
#include "frequencyresponsefile.h"
#include "groupunpackbase.h"
#include "loopconfigparser.h"
#include "loopdiagrammodel.h"
#include "parameterworkbook.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QtEndian>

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

// A device record as the project file and the clipboard stream it.
bool readDeviceStream(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_5_15);
    ZELStudio::HardwareConfiguration configuration;
    stream >> configuration;
    return stream.status() == QDataStream::Ok && stream.atEnd();
}

// The checks a reply from a device passes before it is used: the first
// byte picks protocol (its low three bits) and command kind (bit 3), the
// rest is the reply.
bool readNetviaFrame(const QByteArray& bytes)
{
    using TarselMonitor::DeviceBase;
    if (bytes.isEmpty())
        return false;
    const auto protocol = DeviceBase::PROTOCOLTYPE((uchar(bytes[0]) & 7) % 7);
    const auto type = DeviceBase::COMMANDTYPE((uchar(bytes[0]) >> 3) & 1);
    const QByteArray reply = bytes.mid(1);
    const bool complete = DeviceBase::check_lan_command(reply.constData(), uint(reply.size()), protocol, type);
    DeviceBase::CommandBaseFrame frame;
    frame.toStruct(reply.constData(), reply.size(), protocol, type);
    if (frame.data.size() != frame.dataLength || frame.data.size() > reply.size())
        std::abort();
    const bool crc = reply.size() >= 2
                     && DeviceBase::check_crc_rtu(reinterpret_cast<const uchar*>(reply.constData()),
                                                  reply.size() - 2, uchar(reply[reply.size() - 1]),
                                                  uchar(reply[reply.size() - 2]));
    QList<DeviceBase::ScopeBaseFrame> frames;
    const int added = TarselMonitor::DeviceManager::parseUdpScopeDatagram(reply, frames);
    if (added != frames.size())
        std::abort();
    return complete || crc || added > 0;
}

// The text-command drive's scope replies: a channel reply, then sample
// replies decoded with its table, as text and as rows.
bool readScopeReply(const QByteArray& bytes)
{
    ZELStudio::OscilloscopeDataParse parser(QStringLiteral("fuzz"));
    QByteArray samples;
    const bool rows = parser.analyzeScopeData(bytes, samples);
    if (rows && parser.getChannelByteLength() > 0 && samples.size() % parser.getChannelByteLength() != 0)
        std::abort();
    QString text;
    parser.analyzeScopeData(bytes, text);
    return rows;
}

int compileOnStack(void* argument)
{
    const auto* source = static_cast<const std::string*>(argument);
    orbit::Program program;
    std::string problem;
    if (!orbit::parsePrelude(program, problem))
        std::abort();
    orbit::Diagnostics diagnostics;
    orbit::GeneratedFiles files;
    return orbit::compileSource(program, *source, orbit::Target::MotionX86, -1, diagnostics, files) ? 1 : 0;
}

// The structured text compiler, in memory, on the large stack the program
// gives it.
bool compileText(const QByteArray& bytes)
{
    std::string source(bytes.constData(), size_t(bytes.size()));
    return orbit::runOnLargeStack(compileOnStack, &source) == 1;
}

bool readRecentList(const QByteArray& bytes)
{
    bool ok = false;
    const QVector<QString> paths =
        ZELStudio::RecentProjectList::readFile(writeScratch(QStringLiteral("recentlist.txt"), bytes), &ok);
    if (!ok && !paths.isEmpty())
        std::abort();
    return ok;
}

// A zip archive (an xlsx workbook) by its first bytes.
bool isZip(const QByteArray& bytes)
{
    return bytes.startsWith("PK\x03\x04");
}

bool readLoopDiagram(const QByteArray& bytes)
{
    LoopDiagramModel model;
    QString error;
    return LoopConfigParser::loadFromJson(bytes, &model, &error);
}

bool readLimitDiagram(const QByteArray& bytes)
{
    DiagramModel model;
    QString error;
    return DiagramConfigParser::loadFromJson(bytes, &model, &error);
}

// A fault dictionary: an INI file (its first character "[") or the
// comma-separated fault list of a workbook; the model part of the name
// decides nothing here.
bool readFaultDictionary(const QByteArray& bytes)
{
    const bool ini = bytes.trimmed().startsWith('[');
    const QString name = ini ? QStringLiteral("M1_FaultList.ini") : QStringLiteral("FaultsM1_FaultList.csv");
    ZELStudio::FaultDictionaryManager dictionary(scratch()->filePath(QStringLiteral("no-dictionaries")), QString());
    if (!dictionary.parseFaultDictionaryFile(writeScratch(name, bytes)))
        return false;
    for (const QString& model : dictionary.getProductModelNameList())
        dictionary.getFaultNumberList(model);
    return !dictionary.getProductModelNameList().isEmpty();
}

// A drive model's parameter workbook: its header, then its sheets.
bool readParameterWorkbook(const QByteArray& bytes)
{
    const QString path = writeScratch(QStringLiteral("parameters.xlsx"), bytes);
    ZELStudio::ParameterWorkbook workbook;
    workbook.setDeviceGroup(QStringLiteral("servo"));
    if (!workbook.readParameterColNameByFile(path))
        return false;
    QVector<QString> pages;
    QVector<QStringList> rows;
    QStringList nonDefault;
    workbook.parseLocalFile(path, pages, rows, nonDefault, true);
    if (pages.size() != rows.size())
        std::abort();
    return !pages.isEmpty();
}

// The mechanical analysis result file, as text or as a workbook.
bool readFrequencyResponse(const QByteArray& bytes)
{
    QVector<double> x;
    QList<QVector<double>> y;
    int samplingFrequency = -1;
    const bool read = isZip(bytes)
        ? ZELStudio::FrequencyResponseFile::readXlsx(writeScratch(QStringLiteral("response.xlsx"), bytes), x, y,
                                                     samplingFrequency)
        : ZELStudio::FrequencyResponseFile::readCsv(writeScratch(QStringLiteral("response.csv"), bytes), x, y,
                                                    samplingFrequency);
    if (read && (y.size() != 2 || y.at(0).size() != x.size() || y.at(1).size() != x.size()))
        std::abort();
    return read;
}

// A recorded trace of the oscilloscope, as text or as a workbook.
bool readTrace(const QByteArray& bytes)
{
    TarselMonitor::FileResource source;
    bool read = false;
    QObject::connect(&source, &TarselMonitor::FileResource::readFinished, [&read](bool ok) { read = ok; });
    source.setDataFile(writeScratch(isZip(bytes) ? QStringLiteral("trace.xlsx") : QStringLiteral("trace.csv"), bytes));
    source.getContainerValue();
    return read;
}

// The debug information of a compiled program.
bool readElf(const QByteArray& bytes)
{
    ZELStudio::ELFParser parser;
    parser.setElfFile(writeScratch(QStringLiteral("plc_app.so"), bytes).toStdString());
    return parser.init() && !parser.getTagInfoMap().empty();
}

// A declaration text as the variable editor reads it: VAR sections of one
// declaration per line, each against the names accepted before it.
bool readDeclarations(const QByteArray& bytes)
{
    ZELEditor::DeclarationParser parser(QStringLiteral("MC1"), nullptr);
    ZELEditor::DeclaredNames names;
    parser.beginWalk();
    int accepted = 0;
    bool inSection = false;
    for (const QString& raw : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("//")))
            continue;
        QString category, flag;
        if (!inSection && line.startsWith(QLatin1String("VAR"), Qt::CaseInsensitive)) {
            if (!ZELEditor::DeclarationParser::handleVarStart(line, category, flag))
                return false;
            inSection = true;
            continue;
        }
        if (line.startsWith(QLatin1String("END_VAR"), Qt::CaseInsensitive)) {
            inSection = false;
            continue;
        }
        if (!inSection || !line.contains(QLatin1Char(';')))
            continue;
        ZELStudio::VarAttribute attribute;
        QString error;
        if (parser.handleOneVar(line, attribute, names, error)) {
            names.add(attribute.name);
            ++accepted;
        }
    }
    return accepted > 0;
}

// A firmware file as the download dialog checks it, against the kind its
// own first byte names (so the checks behind the kind run), and as the
// device link reads a file of that kind for the transfer: a plain image
// stripped of its header, a CPU package split into its two parts. The
// parts must lie within the file, and for a file that passed the check the
// link must read the header and the data the check saw.
bool checkAndReadFirmware(const QByteArray& bytes)
{
    using TarselMonitor::FileHeaderInfo;
    using TarselMonitor::kFileHeaderSize;
    const auto type = TarselMonitor::ProgramType(bytes.isEmpty() ? 0 : qint32(qint8(bytes.at(0))));
    FileHeaderInfo checked;
    const bool passed = FirmwareImageCheck::checkFile(writeScratch(QStringLiteral("image.bin"), bytes), type, checked)
                        == FirmwareImageCheck::Verdict::Passed;
    if (passed && FirmwareImageCheck::versionText(checked).size() != 12)
        std::abort();
    if (type == TarselMonitor::ProgramCpuFirmware) {
        FileHeaderInfo outer, first, second;
        QByteArray firstPart, secondPart;
        if (ZELDebugger::GroupUnpackBase::splitAPPBinFile(bytes, outer, first, second, firstPart, secondPart)) {
            if (quint32(firstPart.size()) != first.dataLength || quint32(secondPart.size()) != second.dataLength
                || quint64(first.dataLength) + second.dataLength + 2 * kFileHeaderSize > outer.dataLength
                || quint64(outer.dataLength) + kFileHeaderSize > quint64(bytes.size()))
                std::abort();
            if (passed && (outer.dataLength != checked.dataLength || outer.version != checked.version))
                std::abort();
        }
    } else if (type == TarselMonitor::ProgramArm || type == TarselMonitor::ProgramUserFile
               || type == TarselMonitor::ProgramFpga || type == TarselMonitor::ProgramOptionBoard) {
        QByteArray raw = bytes;
        FileHeaderInfo header;
        const bool taken = ZELDebugger::GroupUnpackBase::getRawData(type, raw, header);
        if (taken && (raw != bytes.mid(kFileHeaderSize) || quint32(raw.size()) < header.dataLength))
            std::abort();
        if (passed
            && (!taken || header.type != checked.type || header.dataLength != checked.dataLength
                || header.version != checked.version || header.md5 != checked.md5))
            std::abort();
    }
    return passed;
}

// A fuzzer cannot write a digest, so each input is also tried with its
// length field and digest made right: that file passes the check, and what
// lies behind the digest (the package's nested headers above all) is read.
bool readFirmware(const QByteArray& bytes)
{
    const bool passed = checkAndReadFirmware(bytes);
    if (bytes.size() >= TarselMonitor::kFileHeaderSize
        && bytes.size() <= TarselMonitor::kFileHeaderSize + FirmwareImageCheck::kMaxImageBytes) {
        const QByteArray data = bytes.mid(TarselMonitor::kFileHeaderSize);
        QByteArray sealed = bytes;
        qToLittleEndian<quint32>(quint32(data.size()), sealed.data() + 1);
        sealed.replace(9, 16, QCryptographicHash::hash(data, QCryptographicHash::Md5));
        if (!checkAndReadFirmware(sealed))
            std::abort();
    }
    return passed;
}

} // namespace

QStringList readers()
{
    return {QStringLiteral("xlsx"),        QStringLiteral("esi"),         QStringLiteral("eds"),
            QStringLiteral("plcopen"),     QStringLiteral("devicexml"),   QStringLiteral("devicestream"),
            QStringLiteral("netviaframe"), QStringLiteral("scope"),       QStringLiteral("stcompiler"),
            QStringLiteral("recentlist"),  QStringLiteral("loopdiagram"), QStringLiteral("limitdiagram"),
            QStringLiteral("faultdictionary"), QStringLiteral("parameterworkbook"),
            QStringLiteral("frequencyresponse"), QStringLiteral("trace"), QStringLiteral("elf"),
            QStringLiteral("declaration"), QStringLiteral("firmware")};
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
    if (reader == QLatin1String("devicestream"))
        return readDeviceStream(bytes);
    if (reader == QLatin1String("netviaframe"))
        return readNetviaFrame(bytes);
    if (reader == QLatin1String("scope"))
        return readScopeReply(bytes);
    if (reader == QLatin1String("stcompiler"))
        return compileText(bytes);
    if (reader == QLatin1String("recentlist"))
        return readRecentList(bytes);
    if (reader == QLatin1String("loopdiagram"))
        return readLoopDiagram(bytes);
    if (reader == QLatin1String("limitdiagram"))
        return readLimitDiagram(bytes);
    if (reader == QLatin1String("faultdictionary"))
        return readFaultDictionary(bytes);
    if (reader == QLatin1String("parameterworkbook"))
        return readParameterWorkbook(bytes);
    if (reader == QLatin1String("frequencyresponse"))
        return readFrequencyResponse(bytes);
    if (reader == QLatin1String("trace"))
        return readTrace(bytes);
    if (reader == QLatin1String("elf"))
        return readElf(bytes);
    if (reader == QLatin1String("declaration"))
        return readDeclarations(bytes);
    if (reader == QLatin1String("firmware"))
        return readFirmware(bytes);
    std::fprintf(stderr, "no reader named %s\n", qPrintable(reader));
    std::abort();
}

} // namespace ReaderFuzz
