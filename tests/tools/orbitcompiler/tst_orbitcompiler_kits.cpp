// The compiler with its runtime kits and the GNU tool chains, as the build
// pipeline runs them: the motion controller's "plc_app.so" through "make.sh"
// (built, loaded and cycled here), the PLC's "task.elf"/"task.bin", and the
// debug information the debugger reads from both.
#include "orbittesthelpers.h"

#include <QFileInfo>
#include <QLibrary>
#include <QtTest>

#include <cstring>

#include "missingtool.h"

using namespace orbittest;

namespace {

quint64 byteSize(const DwarfInfo &info, quint64 offset)
{
    for (int i = 0; i < 8 && offset; ++i) {
        const Die d = info.dies.value(offset);
        if (d.attrs.contains("DW_AT_byte_size"))
            return d.attrs.value("DW_AT_byte_size").toULongLong(nullptr, 0);
        offset = d.typeRef();
    }
    return 0;
}

const Die *findByName(const DwarfInfo &info, const QString &tag, const QString &name)
{
    for (auto it = info.dies.cbegin(); it != info.dies.cend(); ++it)
        if (it->tag == tag && it->name() == name)
            return &*it;
    return nullptr;
}

// The structure a typedef names, or 0.
quint64 structureOf(const DwarfInfo &info, const QString &typedefName)
{
    const Die *t = findByName(info, "DW_TAG_typedef", typedefName);
    return t ? t->typeRef() : 0;
}

// Offset of a member of a structure, and the member's type.
bool member(const DwarfInfo &info, quint64 structure, const QString &name, quint64 &offset, quint64 &type)
{
    auto it = info.dies.find(structure);
    if (it == info.dies.end())
        return false;
    for (++it; it != info.dies.end() && it->level > info.dies.value(structure).level; ++it) {
        if (it->tag == "DW_TAG_member" && it->name() == name) {
            offset = it->attrs.value("DW_AT_data_member_location").toULongLong(nullptr, 0);
            type = it->typeRef();
            return true;
        }
    }
    return false;
}

// What the debugger's type walk relies on, one line per fact:
// the way from each storage variable to its structure, and value sizes.
QStringList summary(const DwarfInfo &info)
{
    QStringList lines;
    for (const Die &d : info.dies) {
        if (d.tag != "DW_TAG_variable" || d.attrs.contains("DW_AT_declaration"))
            continue;
        const QString name = d.name();
        if (!name.startsWith("RESOURCE1__") && !name.startsWith("CONFIG__"))
            continue;
        QStringList parts{name};
        quint64 t = d.typeRef();
        for (int i = 0; i < 6 && t; ++i) {
            const Die td = info.dies.value(t);
            if (td.tag == "DW_TAG_pointer_type") {
                parts << "pointer";
            } else if (td.tag == "DW_TAG_typedef") {
                parts << "typedef:" + td.name();
            } else {
                parts << QString(td.tag).remove("DW_TAG_").remove("_type");
                break;
            }
            t = td.typeRef();
        }
        lines << parts.join(' ');
    }
    for (const char *name : {"IEC_TIME", "IEC_STRING", "TIMESPEC"}) {
        const Die *t = findByName(info, "DW_TAG_typedef", name);
        lines << QString("%1 %2").arg(name).arg(t ? byteSize(info, t->typeRef()) : 0);
    }
    for (const char *name : {"__IEC_TIME_t", "__IEC_STRING_t"}) {
        quint64 offset = 0, type = 0;
        const bool found = member(info, structureOf(info, name), "value", offset, type);
        lines << QString("%1.value %2").arg(name).arg(found ? byteSize(info, type) : 0);
    }
    lines.sort();
    return lines;
}

QStringList golden(const QString &name, const QStringList &actual)
{
    QStringList lines = QString::fromUtf8(readAll(QStringLiteral(VELMORA_TEST_DATA_DIR) + "/" + name))
                            .split('\n', Qt::SkipEmptyParts);
    lines.sort();
    if (lines != actual)
        qInfo().noquote() << "actual summary:\n" + actual.join('\n');
    return lines;
}

QString unitVersion(const DwarfInfo &info, const QString &file)
{
    for (const QString &u : info.unitVersions)
        if (u.section(' ', 0, 0).endsWith("/" + file))
            return u.section(' ', 1, 1);
    return QString();
}

int breakHits = 0;
int lastBreakLine = 0;
void onBreak(int line, void *) { ++breakHits; lastBreakLine = line; }

} // namespace

class TestOrbitCompilerKits : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_tmp;
    QString m_readelf;

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        m_readelf = QStandardPaths::findExecutable("readelf");
    }

    void motionControllerBuild()
    {
        const QString gcc = QStandardPaths::findExecutable("gcc");
        const QString make = QStandardPaths::findExecutable("make");
        if (gcc.isEmpty() || make.isEmpty() || m_readelf.isEmpty())
            VELMORA_SKIP_MISSING_TOOL("gcc, make or readelf is not installed");
        QVERIFY(QFile::exists(kitPath() + "/ubuntu/libplcrt.a"));

        // The tool chain under the name the build files use.
        const QString tools = m_tmp.path() + "/x86_64-tools";
        QDir().mkpath(tools);
        QVERIFY(QFile::link(gcc, tools + "/x86_64-unknown-linux-gnu-gcc"));
        const QString work = m_tmp.path() + "/motion/build";
        const QString lib = m_tmp.path() + "/motion/tmp/compiler/lib";
        QDir().mkpath(work);
        Run c = compile("51202", {"-g", "-m", "-I", lib, "-T", work, sample("run")});
        QCOMPARE(c.exitCode, 0);
        QVERIFY(QFile::exists(lib + "/ubuntu/libplcrt.a"));
        QVERIFY(QFile::exists(lib + "/HaldenStudio/libs/components/plc_runtime.h"));
        QVERIFY(writeText(work + "/Makefile", makefile("51202", work, tools, lib)));
        QVERIFY(writeText(work + "/make.sh", "#!/bin/bash\nexport PATH=/usr/local/bin:/usr/bin:$PATH\nmake -j -f '" +
                                                 (work + "/Makefile").toUtf8() + "'"));
        Run m = runProgram("/bin/bash", {work + "/make.sh"}, m_tmp.path(), 120000);
        QVERIFY2(m.exitCode == 0, m.out.constData());
        QVERIFY(QFile::exists(work + "/plc_app.so"));

        // Debug information: POUS.c in DWARF 4, every storage name in the
        // offset file inside the zone, the golden type shapes.
        const QString so = work + "/plc_app.so";
        const DwarfInfo info = readDwarf(m_readelf, so);
        QCOMPARE(unitVersion(info, "POUS.c"), QString("4"));
        const QStringList zone = sectionFields(m_readelf, so, ".VARIABLE_ZONE");
        QVERIFY(zone.size() > 3);
        const qulonglong zoneSize = zone[3].toULongLong(nullptr, 16);
        QVERIFY(zoneSize > 0 && zoneSize <= 65536);
        const auto offsets = readOffsets(work + "/varoffset.txt");
        int storage = 0;
        for (const Die &d : info.dies) {
            const QString name = d.name();
            if (d.tag != "DW_TAG_variable" || !(name.startsWith("CONFIG__") || name.startsWith("RESOURCE1__")))
                continue;
            ++storage;
            QVERIFY2(offsets.contains(name), qPrintable(name));
            QVERIFY2(offsets.value(name) < zoneSize, qPrintable(name));
        }
        QCOMPARE(storage, offsets.size());
        const QStringList shapes = summary(info);
        QCOMPARE(shapes, golden("dwarf_51202.txt", shapes));

        // Load the program as the simulated PLC does and run it.
        QLibrary plc(so);
        QVERIFY2(plc.load(), qPrintable(plc.errorString()));
        auto plcInit = reinterpret_cast<int (*)()>(plc.resolve("plc_init"));
        auto plcCycle = reinterpret_cast<int (*)(int, long long)>(plc.resolve("plc_cycle"));
        auto plcZone = reinterpret_cast<unsigned char *(*)()>(plc.resolve("plc_zone"));
        auto plcZoneSize = reinterpret_cast<unsigned (*)()>(plc.resolve("plc_zone_size"));
        auto setBreak = reinterpret_cast<int (*)(int, int)>(plc.resolve("plc_set_breakpoint"));
        auto setHandler = reinterpret_cast<void (*)(void (*)(int, void *), void *)>(plc.resolve("plc_set_break_handler"));
        QVERIFY(plcInit && plcCycle && plcZone && plcZoneSize && setBreak && setHandler);
        QCOMPARE(qulonglong(plcZoneSize()), zoneSize);
        QCOMPARE(plcInit(), 0);
        auto value = [&](const char *name, int size) {
            qint64 v = 0;
            std::memcpy(&v, plcZone() + offsets.value(QString("CONFIG__GVL__") + name), size);
            if (size < 8 && (v >> (size * 8 - 1)) & 1)
                v -= qint64(1) << (size * 8);
            return v;
        };
        QCOMPARE(value("QUOTIENT", 4), qint64(7)); // initial value, before the first cycle

        // A breakpoint is a line of "POUS.c": the row of "GVL.SUM := SUM;".
        const int stLine = readAll(sample("run")).left(readAll(sample("run")).indexOf("GVL.SUM := SUM;")).count('\n') + 1;
        int sumLine = 0;
        for (const QByteArray &row : readAll(work + "/iectoc.txt").split('\n')) {
            const QList<QByteArray> f = row.split(' ');
            if (f.size() == 6 && f[2].toInt() == stLine)
                sumLine = f[4].toInt();
        }
        QVERIFY(sumLine > 0);
        QVERIFY(QString::fromUtf8(readAll(work + "/POUS.c")).split('\n')[sumLine - 1].contains("CONFIG__GVL__SUM"));
        breakHits = 0;
        setHandler(onBreak, nullptr);
        QCOMPARE(setBreak(sumLine, 1), 0);

        for (int cycle = 1; cycle <= 3; ++cycle)
            QCOMPARE(plcCycle(0, cycle * 10000000LL), 0);
        QCOMPARE(plcCycle(5, 0), -1);
        QCOMPARE(breakHits, 3);
        QCOMPARE(lastBreakLine, sumLine);
        setHandler(nullptr, nullptr);

        QCOMPARE(value("CYCLES", 4), qint64(3));
        QCOMPARE(value("SUM", 4), qint64(10));      // FOR with EXIT at 4
        QCOMPARE(value("SCALED", 4), qint64(9));    // default FACTOR 3
        QCOMPARE(value("DOUBLED", 4), qint64(6));   // output by "=>"
        QCOMPARE(value("COUNT", 2), qint64(6));     // function block state kept
        QCOMPARE(value("CASEHIT", 2), qint64(200)); // CASE range 2..3
        QCOMPARE(value("TEXTLEN", 2), qint64(5));   // 'ab' + 3 x 'c'
        QCOMPARE(value("LIMIT2", 2), qint64(20));   // structure member [10, 2(20)]
        QCOMPARE(value("QUOTIENT", 4), qint64(0));  // division by zero gives 0
        QCOMPARE(value("EDGES", 2), qint64(1));     // one rising edge
        QCOMPARE(value("WRAPPED", 1), qint64(-126)); // 130 as SINT
        QCOMPARE(value("ELAPSEDMS", 4), qint64(30));
        QCOMPARE(value("LOOPS", 2), qint64(0));     // a FOR with step 0 does not loop
        QCOMPARE(value("EDGELOOPS", 2), qint64(8)); // a FOR up to the type's end stops
        QCOMPARE(value("NULLREAD", 4), qint64(0));  // a null reference reads nothing, no trap
        QCOMPARE(value("REFREAD", 4), qint64(3));
        QCOMPARE(value("DOUBLED2", 2), qint64(30)); // EXTENDS: the base body twice per call
        QCOMPARE(value("CALLS", 2), qint64(3));

        // The task object's diagnosis, found through the debug information
        // the way the debugger finds CONFIG___TASKOBJ__MAIN.DIAGNOSIS_PARAM.CYCLE_COUNT.
        quint64 diagOffset = 0, diagType = 0, countOffset = 0, countType = 0;
        QVERIFY(member(info, structureOf(info, "PLCTASKITEM"), "DIAGNOSIS_PARAM", diagOffset, diagType));
        QVERIFY(member(info, info.dies.value(diagType).typeRef(), "CYCLE_COUNT", countOffset, countType));
        QCOMPARE(byteSize(info, countType), quint64(8));
        qint64 cycles = 0;
        std::memcpy(&cycles, plcZone() + offsets.value("CONFIG___TASKOBJ__MAIN") + diagOffset + countOffset, 8);
        QCOMPARE(cycles, qint64(3));
        plc.unload();
    }

    // A chart as the SFC editor writes it, run for seven cycles: steps,
    // simultaneous branches, N and P actions and a BOOL variable as action.
    void chartRuns()
    {
        const QString gcc = QStandardPaths::findExecutable("gcc");
        const QString make = QStandardPaths::findExecutable("make");
        if (gcc.isEmpty() || make.isEmpty() || m_readelf.isEmpty())
            VELMORA_SKIP_MISSING_TOOL("gcc, make or readelf is not installed");
        const QString tools = m_tmp.path() + "/chart-tools";
        QDir().mkpath(tools);
        QVERIFY(QFile::link(gcc, tools + "/x86_64-unknown-linux-gnu-gcc"));
        const QString work = m_tmp.path() + "/chart/build";
        const QString lib = m_tmp.path() + "/chart/lib";
        QDir().mkpath(work);
        Run c = compile("51202", {"-g", "-m", "-I", lib, "-T", work, sample("chart")});
        QCOMPARE(c.exitCode, 0);
        QVERIFY(writeText(work + "/Makefile", makefile("51202", work, tools, lib)));
        Run m = runProgram(make, {"-s", "-f", work + "/Makefile"}, m_tmp.path(), 120000);
        QVERIFY2(m.exitCode == 0, m.out.constData());
        const QString so = work + "/plc_app.so";
        const DwarfInfo info = readDwarf(m_readelf, so);

        QLibrary plc(so);
        QVERIFY2(plc.load(), qPrintable(plc.errorString()));
        auto plcInit = reinterpret_cast<int (*)()>(plc.resolve("plc_init"));
        auto plcCycle = reinterpret_cast<int (*)(int, long long)>(plc.resolve("plc_cycle"));
        auto plcZone = reinterpret_cast<unsigned char *(*)()>(plc.resolve("plc_zone"));
        QVERIFY(plcInit && plcCycle && plcZone);
        const auto offsets = readOffsets(work + "/varoffset.txt");
        QCOMPARE(plcInit(), 0);
        for (int cycle = 1; cycle <= 7; ++cycle)
            QCOMPARE(plcCycle(0, cycle * 10000000LL), 0);
        auto global = [&](const char *name) {
            qint16 v = 0;
            std::memcpy(&v, plcZone() + offsets.value(QString("CONFIG__GVL__") + name), 2);
            return int(v);
        };
        // Each action also runs once in the cycle after it became inactive (final scan).
        QCOMPARE(global("CYCLE"), 7);
        QCOMPARE(global("FILLS"), 4);  // cycles 1, 2, final scan in 3, then 7
        QCOMPARE(global("PULSES"), 3); // pulse in 1, final scan in 2, pulse in 7
        QCOMPARE(global("HEATS"), 4);  // cycles 3, 4, 5, final scan in 6

        // The step flags as the online view reads them: "__step_list[n].X".
        quint64 listOffset = 0, listType = 0, tableOffset = 0, tableType = 0, xOffset = 0, xType = 0;
        QVERIFY(member(info, structureOf(info, "MAIN"), "__step_list", listOffset, listType));
        QVERIFY(member(info, info.dies.value(listType).typeRef(), "table", tableOffset, tableType));
        const quint64 element = info.dies.value(tableType).typeRef();
        QVERIFY(member(info, info.dies.value(element).typeRef(), "X", xOffset, xType));
        const quint64 stride = byteSize(info, element);
        QCOMPARE(stride, quint64(20));
        quint64 stateOffset = 0, stateType = 0;
        QVERIFY(member(info, structureOf(info, "__SFC_ACTION"), "state", stateOffset, stateType));
        const unsigned char *instance = plcZone() + offsets.value("RESOURCE1__MAIN_INST2");
        QList<int> active;
        for (int i = 0; i < 4; ++i)
            active << instance[listOffset + tableOffset + i * stride];
        QCOMPARE(active, (QList<int>{0, 1, 0, 0})); // Fill is active again
        plc.unload();
    }

    void plcBuild()
    {
        const QString armGcc = QStandardPaths::findExecutable("arm-none-eabi-gcc");
        const QString make = QStandardPaths::findExecutable("make");
        if (armGcc.isEmpty() || make.isEmpty() || m_readelf.isEmpty())
            VELMORA_SKIP_MISSING_TOOL("the arm-none-eabi tool chain or make is not installed");
        if (!QFile::exists(kitPath() + "/gcc/libapp/libplcrt.a"))
            VELMORA_SKIP_MISSING_TOOL("the microcontroller kit was not built (no tool chain at configure time)");
        const QString work = m_tmp.path() + "/plc/build";
        const QString lib = m_tmp.path() + "/plc/tmp/compiler/lib";
        QDir().mkpath(work);
        Run c = compile("50001", {"-C", "-I", lib, "-T", work, sample("plc")});
        QCOMPARE(c.exitCode, 0);
        for (const char *f : {"stm32h743IO.lds", "gcc/libc.a", "gcc/libm.a", "gcc/libgcc/libgcc.a", "gcc/libgcc/libnosys.a",
                              "gcc/libapp/libplcrt.a"})
            QVERIFY2(QFile::exists(lib + "/" + f), f);
        QVERIFY(writeText(work + "/Makefile", makefile("50001", work, QFileInfo(armGcc).absolutePath(), lib)));
        Run m = runProgram(make, {"-j", "-f", work + "/Makefile", "-s"}, m_tmp.path(), 120000);
        QCOMPARE(m.exitCode, 0);
        // The pipeline shows any make output as a failure: the build is silent.
        QCOMPARE(m.out + m.err, QByteArray());
        const QString elf = work + "/task.elf";
        QVERIFY(QFile::exists(elf));

        const QStringList sections = sectionNames(m_readelf, elf);
        const int logic = sections.indexOf(".PLCUserLogic"), bss = sections.indexOf(".bss"),
                  zone = sections.indexOf(".VARIABLE_ZONE");
        QVERIFY(logic >= 0 && bss > logic && zone > bss);
        const QStringList zoneLine = sectionFields(m_readelf, elf, ".VARIABLE_ZONE");
        QVERIFY(zoneLine.size() > 3);
        QCOMPARE(zoneLine[0], QString("NOBITS"));
        QCOMPARE(zoneLine[1], QString("2008f800"));
        const qulonglong zoneSize = zoneLine[3].toULongLong(nullptr, 16);

        // The zone holds exactly the program's storage.
        const QString nm = QStandardPaths::findExecutable("arm-none-eabi-nm");
        QVERIFY(!nm.isEmpty());
        Run symbols = runProgram(nm, {"-S", elf});
        qulonglong end = 0x2008f800;
        QStringList stored;
        for (const QString &line : QString::fromUtf8(symbols.out).split('\n')) {
            const QStringList f = line.split(' ', Qt::SkipEmptyParts);
            if (f.size() == 4 && (f[3].startsWith("CONFIG__") || f[3].startsWith("RESOURCE1__"))) {
                stored << f[3];
                end = qMax(end, f[0].toULongLong(nullptr, 16) + f[1].toULongLong(nullptr, 16));
            }
        }
        stored.sort();
        QCOMPARE(stored, (QStringList{"CONFIG__GVL__ENABLE", "CONFIG__GVL__SETPOINT", "RESOURCE1__MAIN_INST1"}));
        QCOMPARE(zoneSize, end - 0x2008f800);

        const DwarfInfo info = readDwarf(m_readelf, elf);
        QCOMPARE(unitVersion(info, "POUS.c"), QString("4"));
        const QStringList shapes = summary(info);
        QCOMPARE(shapes, golden("dwarf_50001.txt", shapes));

        Run bin = runProgram(make, {"-f", work + "/Makefile", "-s", work + "/task.bin"}, m_tmp.path());
        QCOMPARE(bin.exitCode, 0);
        const qint64 binSize = QFileInfo(work + "/task.bin").size();
        QVERIFY(binSize > 0 && binSize < 1024 * 1024);
    }

    void armMotionControllerObjects()
    {
        const QString armGcc = QStandardPaths::findExecutable("arm-linux-gnueabihf-gcc");
        if (armGcc.isEmpty() || m_readelf.isEmpty())
            VELMORA_SKIP_MISSING_TOOL("the arm-linux-gnueabihf tool chain is not installed");
        if (!QFile::exists(kitPath() + "/arm/libplcrt.a"))
            VELMORA_SKIP_MISSING_TOOL("the ARM Linux kit was not built");
        const QString work = m_tmp.path() + "/arm/build";
        const QString lib = m_tmp.path() + "/arm/lib";
        QDir().mkpath(work);
        Run c = compile("51201", {"-m", "-I", lib, "-T", work, sample("run")});
        QCOMPARE(c.exitCode, 0);
        QVERIFY(QFile::exists(lib + "/arm/libplcrt.a"));
        const QStringList flags = {"-Wall", "-fPIC", "-gdwarf-4", "-w", "-I", lib, "-mthumb", "-march=armv7-a",
                                   "-mfloat-abi=hard", "-mfpu=vfpv3-d16"};
        for (const char *unit : {"POUS", "resource1"}) {
            Run cc = runProgram(armGcc, QStringList(flags) << "-c" << work + "/" + unit + ".c" << "-o" << work + "/" + unit + ".o");
            QVERIFY2(cc.exitCode == 0, cc.err.constData());
        }
        Run link = runProgram(armGcc, {"-shared", "-o", work + "/plc_app.so", work + "/POUS.o", work + "/resource1.o",
                                       lib + "/arm/libplcrt.a"});
        QVERIFY2(link.exitCode == 0, link.err.constData());
        Run header = runProgram(m_readelf, {"-h", work + "/plc_app.so"});
        QVERIFY(header.out.contains("ARM"));
        // 32-bit pointers: the layout the compiler placed storage by was checked
        // by the static assertions while compiling; the offsets differ from x86-64.
        const auto offsets = readOffsets(work + "/varoffset.txt");
        QVERIFY(offsets.contains("RESOURCE1__MAIN_INST1"));
    }
};

QTEST_GUILESS_MAIN(TestOrbitCompilerKits)
#include "tst_orbitcompiler_kits.moc"
