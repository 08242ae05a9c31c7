// Loading the debug information of a large program against readelf and
// dwarfdump dumping the same file, measured in the same run.

#include "debugsolution.h"
#include "elfparser.h"
#include "iectables.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

using namespace ZELStudio;

namespace {

constexpr int kVariables = 5000;
constexpr int kBlocks = 500;
constexpr int kElements = 10000;
constexpr int kNesting = 15000;

// One function nesting kNesting blocks, each with a variable of its own.
QByteArray nestedSource()
{
    QByteArray c = "int CONFIG__GVL__SINK;\nvoid deep(void)\n{\n";
    for (int i = 0; i < kNesting; ++i)
        c += "{ volatile int v" + QByteArray::number(i) + " = CONFIG__GVL__SINK;\n";
    return c + QByteArray("}\n").repeated(kNesting) + "}\n";
}

QByteArray source()
{
    QByteArray c = "typedef short IEC_INT;\ntypedef unsigned char IEC_BOOL;\n"
                   "typedef struct { IEC_INT value; IEC_BOOL flags; } __IEC_INT_t;\n"
                   "typedef struct { IEC_BOOL value; IEC_BOOL flags; } __IEC_BOOL_t;\n"
                   "typedef struct { __IEC_BOOL_t IN; __IEC_INT_t PV; __IEC_INT_t CV; __IEC_BOOL_t Q; } CTU;\n"
                   "typedef struct { IEC_INT table[" + QByteArray::number(kElements) + "]; } __ARRAY_OF_IEC_INT_"
                   + QByteArray::number(kElements) + "__0;\ntypedef struct {\n";
    for (int i = 0; i < kVariables; ++i)
        c += "    __IEC_INT_t V" + QByteArray::number(i) + ";\n";
    for (int i = 0; i < kBlocks; ++i)
        c += "    CTU F" + QByteArray::number(i) + ";\n";
    c += "    __ARRAY_OF_IEC_INT_" + QByteArray::number(kElements) + "__0 BIG;\n} MAIN;\n"
         "MAIN RESOURCE1__INST;\nint step(void)\n{\n    RESOURCE1__INST.V0.value++;\n    return RESOURCE1__INST.V1.value;\n}\n";
    return c;
}

// Runs a program under GNU time with its output discarded; wall time and
// peak memory (KiB) of that process.
bool runTool(const QString& program, const QStringList& args, const QString& scratch, double& ms, long& peakKb)
{
    const QString report = scratch + QStringLiteral("/peak.txt");
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral("/usr/bin/time"), QStringList{"-f", "%M", "-o", report, program} + args);
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        return false;
    ms = double(timer.nsecsElapsed()) / 1e6;
    QFile file(report);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    peakKb = file.readAll().trimmed().toLong();
    return peakKb > 0;
}

// The load itself, in a process of its own: prints the record count and the
// load time.
int load(const QString& so, const QString& rows)
{
    VarMap declared;
    auto& main = declared["INST"];
    for (int i = 0; i < kVariables; ++i) {
        VariableInfo v;
        v.name = "V" + std::to_string(i);
        v.typeCode = INT;
        v.byteLen = 2;
        main.push_back(v);
    }
    for (int i = 0; i < kBlocks; ++i) {
        VariableInfo v;
        v.name = "F" + std::to_string(i);
        v.isFunctionBlock = v.isStruct = true;
        main.push_back(v);
    }
    VariableInfo big;
    big.name = "BIG";
    big.isArray = true;
    main.push_back(big);
    QElapsedTimer timer;
    timer.start();
    DebugSolution solution;
    solution.setVarMap(declared);
    solution.setElfFile(so.toStdString());
    solution.setIecToCFile(rows.toStdString());
    solution.setDeviceName("MC1");
    if (!solution.init())
        return 1;
    std::printf("%zu %.1f\n", solution.getVarInfo().at("INST").size(), double(timer.nsecsElapsed()) / 1e6);
    return 0;
}

// The ELF reader alone over the nested program, in a process of its own.
int loadNested(const QString& so)
{
    ELFParser parser;
    parser.setElfFile(so.toStdString());
    return parser.init() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--load")
        return load(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 3 && QByteArray(argv[1]) == "--load-nested")
        return loadNested(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString gcc = QStandardPaths::findExecutable(QStringLiteral("gcc"));
    const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
    const QString dwarfdump = QStandardPaths::findExecutable(QStringLiteral("dwarfdump"));
    if (gcc.isEmpty() || readelf.isEmpty() || dwarfdump.isEmpty() || !QFile::exists(QStringLiteral("/usr/bin/time"))) {
        std::fprintf(stderr, "gcc, readelf, dwarfdump and GNU time are needed\n");
        return 1;
    }
    const QString c = dir.filePath(QStringLiteral("POUS.c"));
    const QString so = dir.filePath(QStringLiteral("plc_app.so"));
    const QString rows = dir.filePath(QStringLiteral("iectoc.txt"));
    QFile file(c);
    if (!file.open(QIODevice::WriteOnly) || file.write(source()) < 0)
        return 1;
    file.close();
    QFile(rows).open(QIODevice::WriteOnly);
    if (QProcess::execute(gcc, {"-O0", "-gdwarf-4", "-shared", "-fPIC", c, "-o", so}) != 0)
        return 1;

    double loadMs = 0, readelfMs = 0, dwarfdumpMs = 0;
    long loadKb = 0, readelfKb = 0, dwarfdumpKb = 0;
    const QString self = QCoreApplication::applicationFilePath();
    if (!runTool(self, {"--load", so, rows}, dir.path(), loadMs, loadKb)
        || !runTool(readelf, {"--debug-dump=info", so}, dir.path(), readelfMs, readelfKb)
        || !runTool(dwarfdump, {"-i", so}, dir.path(), dwarfdumpMs, dwarfdumpKb))
        return 1;
    QProcess inner;
    inner.start(self, {"--load", so, rows});
    inner.waitForFinished(600000);
    const QList<QByteArray> figures = inner.readAllStandardOutput().trimmed().split(' ');
    std::printf("debug information of %d variables, %d function blocks, a %d-element array: %s records, "
                "load alone %s ms\n",
                kVariables, kBlocks, kElements, figures.value(0).constData(), figures.value(1).constData());
    std::printf("load process %8.1f ms  peak %ld KiB\n", loadMs, loadKb);
    std::printf("readelf      %8.1f ms  peak %ld KiB\n", readelfMs, readelfKb);
    std::printf("dwarfdump    %8.1f ms  peak %ld KiB\n", dwarfdumpMs, dwarfdumpKb);
    std::printf("time ratio load/readelf %.2f, load/dwarfdump %.2f\n", loadMs / readelfMs, loadMs / dwarfdumpMs);
    std::printf("memory ratio load/readelf %.2f, load/dwarfdump %.2f\n", double(loadKb) / double(readelfKb),
                double(loadKb) / double(dwarfdumpKb));

    // Nesting row: blocks nested far deeper than any real program.
    const QString nestedC = dir.filePath(QStringLiteral("nested.c"));
    const QString nestedSo = dir.filePath(QStringLiteral("nested.so"));
    QFile nested(nestedC);
    if (!nested.open(QIODevice::WriteOnly) || nested.write(nestedSource()) < 0)
        return 1;
    nested.close();
    if (QProcess::execute(gcc, {"-O0", "-gdwarf-4", "-shared", "-fPIC", nestedC, "-o", nestedSo}) != 0)
        return 1;
    double nestedMs = 0, nestedReadelfMs = 0;
    long nestedKb = 0, nestedReadelfKb = 0;
    if (!runTool(self, {"--load-nested", nestedSo}, dir.path(), nestedMs, nestedKb)
        || !runTool(readelf, {"--debug-dump=info", nestedSo}, dir.path(), nestedReadelfMs, nestedReadelfKb))
        return 1;
    std::printf("nesting: %d nested blocks\n", kNesting);
    std::printf("load process %8.1f ms  peak %ld KiB\n", nestedMs, nestedKb);
    std::printf("readelf      %8.1f ms  peak %ld KiB\n", nestedReadelfMs, nestedReadelfKb);
    std::printf("nesting time ratio load/readelf %.2f, memory ratio %.2f\n", nestedMs / nestedReadelfMs,
                double(nestedKb) / double(nestedReadelfKb));
    return 0;
}
