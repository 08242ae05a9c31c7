// The ELF reader and its type walk over programs the stand-in IEC compiler
// and the device tool chains build, and over forged files.

#include "debugtestsupport.h"
#include "dwarfdump/dwarfcapture.h"
#include "debugsolution.h"
#include "elfparser.h"
#include "iectables.h"
#include "orbittesthelpers.h"

#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QtTest>

using namespace ZELStudio;

namespace {

const QByteArray kTypes = R"(TYPE
    COLOR : (RED, GREEN);
    INNER : STRUCT X : INT; Y : REAL; END_STRUCT;
    OUTER : STRUCT I : INNER; FLAG : BOOL; END_STRUCT;
END_TYPE
)";

const QByteArray kLocals = R"(    SHADE : COLOR := GREEN;
    NEG : ARRAY[-2..1] OF INT;
    CUBE : ARRAY[0..1, 1..2, 0..1] OF SINT;
    NEST : OUTER;
    DELAY : TON;
    LABEL : STRING := 'ready';
    PERIOD : TIME := T#250ms;
    COUNT : DINT;
)";

const QByteArray kBody = R"(    COUNT := COUNT + 1;
    NEG[-2] := GVL.X;
    CUBE[1, 2, 1] := 3;
    NEST.I.X := 4;
    DELAY(IN := SHADE = GREEN, PT := PERIOD);
)";

const VariableInfo* find(const std::vector<VariableInfo>& list, const std::string& name)
{
    for (const VariableInfo& v : list) {
        if (v.name == name)
            return &v;
    }
    return nullptr;
}

QStringList namesOf(const std::vector<VariableInfo>& list)
{
    QStringList names;
    for (const VariableInfo& v : list)
        names << QString::fromStdString(v.name);
    return names;
}

} // namespace

class TestElfParser : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_readelf;

    // Builds project text for the x86-64 motion controller (51202) as the
    // build pipeline does; returns the error, or an empty text.
    QString buildMotion(const QString& root, const QByteArray& project)
    {
        const QString gcc = QStandardPaths::findExecutable(QStringLiteral("gcc"));
        const QString make = QStandardPaths::findExecutable(QStringLiteral("make"));
        if (gcc.isEmpty() || make.isEmpty())
            return QStringLiteral("missing");
        const QString tools = root + "/tools", work = root + "/build", lib = root + "/lib";
        QDir().mkpath(tools);
        QDir().mkpath(work);
        if (!QFile::exists(tools + "/x86_64-unknown-linux-gnu-gcc"))
            QFile::link(gcc, tools + "/x86_64-unknown-linux-gnu-gcc");
        if (!orbittest::writeText(root + "/project.st", project))
            return QStringLiteral("cannot write the project");
        const auto c = orbittest::runProgram(orbittest::compilerPath("51202"),
                                             {"-g", "-m", "-I", lib, "-T", work, root + "/project.st"});
        if (c.exitCode != 0)
            return QString::fromUtf8("compile failed: " + c.out);
        if (!orbittest::writeText(work + "/Makefile", orbittest::makefile("51202", work, tools, lib)))
            return QStringLiteral("cannot write the Makefile");
        const auto m = orbittest::runProgram(make, {"-s", "-f", work + "/Makefile"}, root, 120000);
        return m.exitCode == 0 ? QString() : QString::fromUtf8("make failed: " + m.out + m.err);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
    }

    void motionControllerProgram()
    {
        const QString root = m_dir.filePath(QStringLiteral("motion"));
        const QString error = buildMotion(root, kTypes + orbittest::programWithGlobals({"X : INT", "SPEED : LREAL"},
                                                                                         kLocals, kBody));
        if (error == QLatin1String("missing") || m_readelf.isEmpty())
            VELMORA_SKIP_MISSING_TOOL("gcc, make or readelf is not installed");
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString so = root + "/build/plc_app.so";
        const auto offsets = orbittest::readOffsets(root + "/build/varoffset.txt");
        QVERIFY(offsets.contains("RESOURCE1__MAIN_INST1"));

        ELFParser parser;
        parser.setElfFile(so.toStdString());
        parser.setVarOffsetFile((root + "/build/varoffset.txt").toStdString());
        parser.setDeviceName("MC1");
        QVERIFY(parser.init());
        const QStringList zone = orbittest::sectionFields(m_readelf, so, ".VARIABLE_ZONE");
        QVERIFY(zone.size() > 3);
        QCOMPARE(qulonglong(parser.getSize()), zone[3].toULongLong(nullptr, 16));

        const auto& vars = parser.getInternalVars();
        QVERIFY(vars.count("MAIN_INST1"));
        QVERIFY(vars.count("CONFIG"));
        const auto& main = vars.at("MAIN_INST1");
        const auto& config = vars.at("CONFIG");

        // Globals sit at their offsets of the zone.
        const VariableInfo* x = find(config, "CONFIG__GVL__X");
        QVERIFY(x);
        QCOMPARE(x->typeCode, qint32(INT));
        QCOMPARE(x->byteLen, 2u);
        QCOMPARE(qulonglong(quint32(x->address)), offsets.value("CONFIG__GVL__X"));
        const VariableInfo* speed = find(config, "CONFIG__GVL__SPEED");
        QVERIFY(speed);
        QCOMPARE(speed->typeCode, qint32(LREAL));
        QCOMPARE(qulonglong(quint32(speed->address)), offsets.value("CONFIG__GVL__SPEED"));

        // Every member lies at the instance's zone offset plus its member
        // offset in the DWARF structure.
        const orbittest::DwarfInfo info = orbittest::readDwarf(m_readelf, so);
        const quint64 base = offsets.value("RESOURCE1__MAIN_INST1");
        auto memberOffset = [&info](const QString& name) -> qint64 {
            for (auto it = info.dies.cbegin(); it != info.dies.cend(); ++it) {
                if (it->tag == "DW_TAG_typedef" && it->name() == "MAIN") {
                    auto s = info.dies.find(it->typeRef());
                    const int level = s->level;
                    for (++s; s != info.dies.cend() && s->level > level; ++s) {
                        if (s->tag == "DW_TAG_member" && s->name() == name)
                            return s->attrs.value("DW_AT_data_member_location").toLongLong(nullptr, 0);
                    }
                }
            }
            return -1;
        };
        for (const char* name : {"SHADE", "COUNT", "LABEL", "PERIOD"}) {
            const VariableInfo* v = find(main, name);
            QVERIFY2(v, name);
            QCOMPARE(qint64(quint32(v->address)), qint64(base) + memberOffset(QString::fromLatin1(name)));
        }
        const VariableInfo* shade = find(main, "SHADE");
        QCOMPARE(shade->typeCode, qint32(22));
        QCOMPARE(shade->enumTypeName, std::string("COLOR"));
        QCOMPARE(shade->enumItems.size(), size_t(2));
        QCOMPARE(shade->enumItems[0].label, std::string("RED"));
        QCOMPARE(shade->enumItems[0].value, 0u);
        QCOMPARE(shade->enumItems[1].label, std::string("GREEN"));
        QCOMPARE(shade->enumItems[1].value, 1u);
        QCOMPARE(find(main, "LABEL")->typeCode, qint32(STRING));
        QCOMPARE(find(main, "LABEL")->byteLen, 127u);
        QCOMPARE(find(main, "PERIOD")->typeCode, qint32(TIME));
        QCOMPARE(find(main, "PERIOD")->byteLen, 8u);
        QCOMPARE(find(main, "COUNT")->typeCode, qint32(DINT));

        // ARRAY[-2..1]: four elements from -2, two bytes apart.
        const qint64 negAt = qint64(base) + memberOffset(QStringLiteral("NEG"));
        for (int i = -2; i <= 1; ++i) {
            const VariableInfo* e = find(main, "NEG[" + std::to_string(i) + "]");
            QVERIFY2(e, qPrintable(QString::number(i)));
            QCOMPARE(e->typeCode, qint32(INT));
            QCOMPARE(qint64(quint32(e->address)), negAt + (i + 2) * 2);
        }
        QVERIFY(!find(main, "NEG[2]"));
        // Three dimensions, lower bounds 0, 1, 0, in declaration order.
        const QStringList names = namesOf(main);
        const QStringList cube = names.filter(QStringLiteral("CUBE["));
        QCOMPARE(cube, (QStringList{"CUBE[0,1,0]", "CUBE[0,1,1]", "CUBE[0,2,0]", "CUBE[0,2,1]", "CUBE[1,1,0]",
                                    "CUBE[1,1,1]", "CUBE[1,2,0]", "CUBE[1,2,1]"}));
        QCOMPARE(qint64(quint32(find(main, "CUBE[1,2,1]")->address)),
                 qint64(base) + memberOffset(QStringLiteral("CUBE")) + 7);
        // Nested structures and a function block instance.
        QVERIFY(find(main, "NEST.I.X"));
        QCOMPARE(find(main, "NEST.I.Y")->typeCode, qint32(REAL));
        QCOMPARE(find(main, "NEST.FLAG")->typeCode, qint32(BOOL));
        QVERIFY(find(main, "DELAY.IN"));
        QCOMPARE(find(main, "DELAY.PT")->typeCode, qint32(TIME));
        // Bookkeeping members give nothing.
        QVERIFY(names.filter(QStringLiteral("flags")).isEmpty());
        QVERIFY(parser.getFunctionBlockUses().count({"TON", "MAIN_INST1.DELAY"}));

        // The whole solution: a motion controller's breakpoints are "POUS.c"
        // lines, and declared variables take the compiler's addresses.
        const QList<QByteArray> row = orbittest::readAll(root + "/build/iectoc.txt").split('\n').first().simplified().split(' ');
        QCOMPARE(row.size(), 6);
        DebugSolution solution;
        LineMap lines;
        lines["MAIN"][1] = LineInfo{row[2].toUInt(), row[3].toUInt(), 0};
        solution.setLineMap(lines);
        VarMap declared;
        VariableInfo count;
        count.name = "COUNT";
        count.typeCode = DINT;
        count.byteLen = 4;
        declared["MAIN_INST1"] = {count};
        solution.setVarMap(declared);
        solution.setElfFile(so.toStdString());
        solution.setIecToCFile((root + "/build/iectoc.txt").toStdString());
        solution.setVarOffsetFile((root + "/build/varoffset.txt").toStdString());
        solution.setDeviceName("MC1");
        QVERIFY(solution.init());
        BreakPointInfo point;
        QVERIFY(solution.getBreakInfo("MAIN", 1, point));
        QCOMPARE(point.address, row[4].toUInt());
        QCOMPARE(solution.getOneVarInfo("MAIN_INST1", "COUNT")->address, find(main, "COUNT")->address);
        solution.buildFindMap();
        QVERIFY(solution.getOneVarInfo("MAIN_INST1.COUNT"));
        QVERIFY(!solution.getOneVarInfo("MAIN_INST1.NEG[-2]")); // NEG is not declared
    }

    void microcontrollerProgram()
    {
        const QString armGcc = QStandardPaths::findExecutable(QStringLiteral("arm-none-eabi-gcc"));
        const QString make = QStandardPaths::findExecutable(QStringLiteral("make"));
        if (armGcc.isEmpty() || make.isEmpty() || m_readelf.isEmpty())
            VELMORA_SKIP_MISSING_TOOL("the arm-none-eabi tool chain or make is not installed");
        if (!QFile::exists(orbittest::kitPath() + "/gcc/libapp/libplcrt.a"))
            VELMORA_SKIP_MISSING_TOOL("the microcontroller kit was not built (no tool chain at configure time)");
        const QString work = m_dir.filePath(QStringLiteral("plc/build"));
        const QString lib = m_dir.filePath(QStringLiteral("plc/lib"));
        QDir().mkpath(work);
        const auto c = orbittest::compile("50001", {"-C", "-I", lib, "-T", work,
                                                    QStringLiteral(VELMORA_ORBIT_DATA_DIR) + "/plc/project.st"});
        QCOMPARE(c.exitCode, 0);
        QVERIFY(orbittest::writeText(work + "/Makefile",
                                     orbittest::makefile("50001", work, QFileInfo(armGcc).absolutePath(), lib)));
        const auto m = orbittest::runProgram(make, {"-f", work + "/Makefile", "-s"}, m_dir.path(), 120000);
        QVERIFY2(m.exitCode == 0, m.err.constData());
        const QString elf = work + "/task.elf";

        // Every entry of the ten tags readelf lists is captured.
        const QMap<int, int> tags = debugtest::readelfCapturedTagCounts(elf);
        QVERIFY(tags.value(0x34) > 0);
        QCOMPARE(debugtest::capturedTagCounts(elf), tags);

        ELFParser parser;
        parser.setElfFile(elf.toStdString());
        QVERIFY(parser.init());
        const QStringList zone = orbittest::sectionFields(m_readelf, elf, ".VARIABLE_ZONE");
        QCOMPARE(qulonglong(parser.getSize()), zone[3].toULongLong(nullptr, 16));
        const QStringList logic = orbittest::sectionFields(m_readelf, elf, ".PLCUserLogic");
        const QStringList bss = orbittest::sectionFields(m_readelf, elf, ".bss");
        QCOMPARE(qulonglong(parser.getTextSectionSize()),
                 bss[1].toULongLong(nullptr, 16) + bss[3].toULongLong(nullptr, 16) - logic[1].toULongLong(nullptr, 16));

        const QMap<QString, quint64> symbols = debugtest::readelfSymbols(elf);
        const auto& config = parser.getInternalVars().at("CONFIG");
        for (const char* name : {"CONFIG__GVL__ENABLE", "CONFIG__GVL__SETPOINT"}) {
            const VariableInfo* v = find(config, name);
            QVERIFY2(v, name);
            QCOMPARE(quint64(quint32(v->address)), symbols.value(QString::fromLatin1(name)));
        }
        QCOMPARE(find(config, "CONFIG__GVL__SETPOINT")->typeCode, qint32(LREAL));
        // The instance's records lie inside its storage, in walk order.
        const auto& main = parser.getInternalVars().at("MAIN_INST1");
        QVERIFY(!main.empty());
        const quint64 base = symbols.value("RESOURCE1__MAIN_INST1");
        quint32 last = 0;
        for (const VariableInfo& v : main) {
            QVERIFY(quint64(quint32(v.address)) >= base);
            QVERIFY(quint32(v.address) >= last);
            last = quint32(v.address);
        }
        QCOMPARE(quint64(quint32(main.front().address)), base); // the first member at offset 0
        // Every C line of "POUS.c" with code has a range.
        LineDebugInfo line;
        bool anyLine = false;
        for (quint32 l = 1; l < 2000 && !anyLine; ++l)
            anyLine = parser.getLineAssemble(l, line);
        QVERIFY(anyLine);
        QVERIFY(line.startAddress <= line.endAddress);
    }

    void forgedTypes()
    {
        // Shapes no generator writes but a damaged or foreign file may hold.
        const QByteArray source = R"(
typedef short IEC_INT;
typedef long long IEC_LTIME;
typedef struct { IEC_INT value; unsigned char flags; } __IEC_INT_t;
typedef struct { IEC_LTIME value; unsigned char flags; } __IEC_LTIME_t;
typedef struct { IEC_INT table[2][2][2][2]; } __ARRAY_OF_IEC_INT_2_2_2_2__0__0__0__0;
typedef struct { unsigned char table[2147483649UL]; } __ARRAY_OF_IEC_BYTE_2147483649__0;
struct NODE { struct NODE* next; __IEC_INT_t v; };
typedef struct {
    __IEC_INT_t A;
    __IEC_LTIME_t L;
    __IEC_INT_t B;
    __ARRAY_OF_IEC_INT_2_2_2_2__0__0__0__0 Q;
    __IEC_INT_t C;
    struct NODE N;
    __ARRAY_OF_IEC_BYTE_2147483649__0* BIG;
} MAIN;
MAIN RESOURCE1__INST;
__IEC_INT_t CONFIG__G1;
__IEC_INT_t CONFIG__G2;
int OTHER;
)";
        const QString so = m_dir.filePath(QStringLiteral("forged.so"));
        const QString error = debugtest::buildC(m_dir.path(), QStringLiteral("forged.c"), source, so);
        if (error == QLatin1String("gcc is not installed") || m_readelf.isEmpty())
            VELMORA_SKIP_MISSING_TOOL("gcc or readelf is not installed");
        QVERIFY2(error.isEmpty(), qPrintable(error));
        ELFParser parser;
        parser.setElfFile(so.toStdString());
        QVERIFY(parser.init());
        const auto& inst = parser.getInternalVars().at("INST");
        QCOMPARE(namesOf(inst), (QStringList{"A", "L", "B", "C", "N.v"}));
        const QMap<QString, quint64> symbols = debugtest::readelfSymbols(so);
        const quint32 base = quint32(symbols.value("RESOURCE1__INST"));
        QCOMPARE(quint32(inst[0].address), base);
        QCOMPARE(inst[0].typeCode, qint32(INT));
        QCOMPARE(inst[0].byteLen, 2u);
        // LTIME has no table entry: a BOOL of one byte, yet B keeps its place.
        QCOMPARE(inst[1].typeCode, qint32(BOOL));
        QCOMPARE(inst[1].byteLen, 1u);
        QCOMPARE(quint32(inst[1].address), base + 8);
        QCOMPARE(quint32(inst[2].address), base + 24);
        QCOMPARE(quint32(inst[3].address), base + 24 + 4 + 32);
        // The globals follow one another by the wrapper's whole size.
        const auto& config = parser.getInternalVars().at("CONFIG");
        QCOMPARE(namesOf(config), (QStringList{"CONFIG__G1", "CONFIG__G2"}));
        QCOMPARE(quint64(quint32(config[0].address)), symbols.value("CONFIG__G1"));
        QCOMPARE(quint64(quint32(config[1].address)), symbols.value("CONFIG__G2"));
        QVERIFY(!parser.getInternalVars().count("OTHER"));
    }

    void rowsOfOneLineSpanItsCode()
    {
        const QByteArray source = "int v;\nvoid f(void)\n{\n    int i;\n    for (i = 0; i < 3; ++i) v += i;\n}\n";
        const QString so = m_dir.filePath(QStringLiteral("loop.so"));
        const QString error = debugtest::buildC(m_dir.path(), QStringLiteral("POUS.c"), source, so);
        if (error == QLatin1String("gcc is not installed"))
            VELMORA_SKIP_MISSING_TOOL("gcc is not installed");
        QVERIFY2(error.isEmpty(), qPrintable(error));
        std::vector<uint64_t> addresses; // of line 5, in table order
        {
            std::lock_guard<std::mutex> lock(captureMutex());
            QCOMPARE(solveextrainfo(so.toUtf8().constData()), int(CaptureDone));
            for (int64_t i = 0; i < lineinfocount; ++i) {
                if (lineinfo_pous[i].line == 5)
                    addresses.push_back(lineinfo_pous[i].address);
            }
            freeCapturedLists();
        }
        QVERIFY(addresses.size() >= 2);
        ELFParser parser;
        parser.setElfFile(so.toStdString());
        QVERIFY(parser.init());
        LineDebugInfo line;
        QVERIFY(parser.getLineAssemble(5, line));
        QCOMPARE(line.line, 5u);
        QCOMPARE(quint64(line.startAddress), quint64(addresses.front()));
        QCOMPARE(quint64(line.endAddress), quint64(addresses.back()));
        QVERIFY(line.startAddress != line.endAddress);
        QVERIFY(!parser.getLineAssemble(1000, line));
    }

    void pointerInstancesTakeTheirBaseFromTheOffsetFile()
    {
        const QByteArray source = R"(
typedef short IEC_INT;
typedef struct { IEC_INT value; unsigned char flags; } __IEC_INT_t;
typedef struct { __IEC_INT_t A; __IEC_INT_t B; } MAIN;
MAIN* RESOURCE1__P;
MAIN* RESOURCE1__Q;
__IEC_INT_t* CONFIG__G;
)";
        const QString so = m_dir.filePath(QStringLiteral("pointers.so"));
        const QString error = debugtest::buildC(m_dir.path(), QStringLiteral("pointers.c"), source, so);
        if (error == QLatin1String("gcc is not installed") || m_readelf.isEmpty())
            VELMORA_SKIP_MISSING_TOOL("gcc or readelf is not installed");
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString offsets = m_dir.filePath(QStringLiteral("pointers.txt"));
        QVERIFY(debugtest::writeFile(offsets, "RESOURCE1__P 100\nCONFIG__G 40\n"));
        ELFParser parser;
        parser.setElfFile(so.toStdString());
        parser.setVarOffsetFile(offsets.toStdString());
        QVERIFY(parser.init());
        const auto& vars = parser.getInternalVars();
        QCOMPARE(vars.at("P").at(0).address, 100);
        QCOMPARE(vars.at("P").at(1).address, 104);
        // Not in the file: the pointer's own address stays the base.
        const quint32 q = quint32(debugtest::readelfSymbols(so).value(QStringLiteral("RESOURCE1__Q")));
        QVERIFY(q != 0);
        QCOMPARE(quint32(vars.at("Q").at(0).address), q);
        QCOMPARE(quint32(vars.at("Q").at(1).address), q + 4);
        QCOMPARE(vars.at("CONFIG").at(0).name, std::string("CONFIG__G"));
        QCOMPARE(vars.at("CONFIG").at(0).address, 40);
    }

    void filesThatCannotBeRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("loads");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("not an ELF") << QByteArray("plain text, no program\n") << false;
        QTest::newRow("truncated") << QByteArray("\x7f" "ELF\x02\x01\x01", 7) << false;
    }
    void filesThatCannotBeRead()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, loads);
        const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
        if (!content.isEmpty())
            QVERIFY(debugtest::writeFile(path, content));
        ELFParser parser;
        parser.setElfFile(path.toStdString());
        QCOMPARE(parser.init(), loads);
        QVERIFY(parser.getInternalVars().empty());
        QCOMPARE(parser.getSize(), 0u);
    }

    void programWithoutDebugInformation()
    {
        const QString so = m_dir.filePath(QStringLiteral("plain.so"));
        const QString error = debugtest::buildC(m_dir.path(), QStringLiteral("plain.c"), "int CONFIG__X;\n", so,
                                                {QStringLiteral("-shared"), QStringLiteral("-fPIC"), QStringLiteral("-g0")});
        if (error == QLatin1String("gcc is not installed"))
            VELMORA_SKIP_MISSING_TOOL("gcc is not installed");
        QVERIFY2(error.isEmpty(), qPrintable(error));
        ELFParser parser;
        parser.setElfFile(so.toStdString());
        QVERIFY(parser.init());
        QVERIFY(parser.getTagInfoMap().empty());
        const auto& vars = parser.getInternalVars();
        QVERIFY(vars.empty() || vars.at("CONFIG").empty());
    }

    // A program whose function nests 15,000 blocks loads at once, and the
    // globals declared after it are read.
    void deeplyNestedBlocks()
    {
        QByteArray source = "int CONFIG__GVL__BEFORE;\nvoid deep(void)\n{\n";
        for (int i = 0; i < 15000; ++i)
            source += "{ volatile int v" + QByteArray::number(i) + " = CONFIG__GVL__BEFORE;\n";
        source += QByteArray("}\n").repeated(15000) + "}\nint CONFIG__GVL__AFTER;\n";
        const QString so = m_dir.filePath(QStringLiteral("deep.so"));
        const QString error = debugtest::buildC(m_dir.path(), QStringLiteral("deep.c"), source, so);
        if (error == QLatin1String("gcc is not installed"))
            VELMORA_SKIP_MISSING_TOOL("gcc is not installed");
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QElapsedTimer timer;
        timer.start();
        ELFParser parser;
        parser.setElfFile(so.toStdString());
        QVERIFY(parser.init());
        // Generous for a loaded machine; the walk it replaces took minutes.
        QVERIFY2(timer.elapsed() < 60000, qPrintable(QString::number(timer.elapsed())));
        const auto& config = parser.getInternalVars().at("CONFIG");
        QVERIFY(find(config, "CONFIG__GVL__BEFORE"));
        QVERIFY(find(config, "CONFIG__GVL__AFTER"));
    }

    void lowerBoundsFromTheTypedefName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("dimensions");
        QTest::addColumn<QList<int>>("bounds");
        QTest::newRow("two") << "__ARRAY_OF_IEC_INT_3_2__1__0" << 2 << QList<int>{1, 0};
        QTest::newRow("negative") << "__ARRAY_OF_IEC_INT_4__m2" << 1 << QList<int>{-2};
        QTest::newRow("none") << "MATRIX" << 2 << QList<int>{0, 0};
        QTest::newRow("only a leading mark") << "__ARRAY" << 1 << QList<int>{0};
        QTest::newRow("not a number") << "__ARRAY_OF_X__abc" << 1 << QList<int>{0};
        QTest::newRow("three") << "__ARRAY_OF_IEC_SINT_2_2_2__0__1__m5" << 3 << QList<int>{0, 1, -5};
    }
    void lowerBoundsFromTheTypedefName()
    {
        QFETCH(QString, name);
        QFETCH(int, dimensions);
        QFETCH(QList<int>, bounds);
        const std::vector<int32_t> got = ELFParser::lowerBounds(name.toStdString(), size_t(dimensions));
        QCOMPARE(QList<int>(got.begin(), got.end()), bounds);
    }

    void variableOffsetFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("varoffset.txt"));
        QVERIFY(debugtest::writeFile(path, "CONFIG__A 0\nCONFIG__B 16\nCONFIG__A 99\nRESOURCE1__X 32 CONFIG__C x 5\n"));
        const auto offsets = ELFParser::readVarOffsets(path.toStdString());
        QCOMPARE(offsets.size(), size_t(3));
        QCOMPARE(offsets.at("CONFIG__A"), 0u); // the first pair of a name counts
        QCOMPARE(offsets.at("CONFIG__B"), 16u);
        QCOMPARE(offsets.at("RESOURCE1__X"), 32u);
        QVERIFY(ELFParser::readVarOffsets(m_dir.filePath(QStringLiteral("none.txt")).toStdString()).empty());
    }
};

QTEST_GUILESS_MAIN(TestElfParser)
#include "tst_elfparser.moc"
