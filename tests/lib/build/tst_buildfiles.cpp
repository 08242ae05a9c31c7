#include "buildfiles.h"
#include "helpers/storedCodeCipher.h"
#include "orbittesthelpers.h"
#include "pou.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace ZELStudio;
using namespace ZELStudio::BuildFiles;

namespace {

MakefileInput input(const QString& type, bool debug = false, bool sim = false)
{
    MakefileInput in;
    in.deviceType = type;
    in.workDir = QStringLiteral("/p/PLC1/build");
    in.makeDir = in.workDir;
    in.appDir = QStringLiteral("/app");
    in.libDir = QStringLiteral("/tmp/projectTmpDir7/compiler/lib");
    in.debug = debug;
    in.simulator = sim;
    return in;
}

std::shared_ptr<Task> task(const QString& name, int kind, const QString& offset, const QString& capture)
{
    auto t = std::make_shared<Task>();
    t->name = name;
    t->kind = kind;
    t->offset = offset;
    t->inputCapture = capture;
    return t;
}

bool writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestBuildFiles : public QObject
{
    Q_OBJECT
private slots:
    // The Makefiles the compiler's kit tests build with are the ones written here.
    void makefileMatchesKitTests_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("PLC") << "50001";
        QTest::newRow("motion x86") << "51202";
    }
    void makefileMatchesKitTests()
    {
        QFETCH(QString, type);
        MakefileInput in = input(type);
        const QString tools = toolDirectory(in);
        QCOMPARE(makefileText(in).toUtf8(), orbittest::makefile(type, in.workDir, tools, in.libDir));
    }

    void makefileVariants()
    {
        const QString plc = makefileText(input("50001"));
        QVERIFY(!plc.contains("-Map"));
        QVERIFY(plc.contains("GDIR=/app/arm/bin\nHDIR=/tmp/projectTmpDir7/compiler/lib\n"));
        const QString plcDebug = makefileText(input("50001", true));
        QVERIFY(plcDebug.contains("-o $@ -Map $(DIR)/out.map\n"));
        QVERIFY(plcDebug.contains("HDIR=/p/PLC1/build/lib\n"));

        const QString x86 = makefileText(input("51202"));
        QVERIFY(x86.contains("LIBAPP=$(wildcard $(HDIR)/ubuntu/*.a)\n"));
        QVERIFY(x86.contains("CC=x86_64-unknown-linux-gnu-gcc\n"));
        QVERIFY(x86.contains("GDIR=$(HOME)/work/x86_64-unknown-linux-gnu/bin\n"));
        QVERIFY(!x86.contains("-mthumb"));

        const QString arm = makefileText(input("51201"));
        QVERIFY(arm.contains("GDIR=/app/arm-linux/bin\n"));
        QVERIFY(arm.contains("CC=arm-linux-gnueabihf-gcc\n"));
        QVERIFY(arm.contains("LIBAPP=$(wildcard $(HDIR)/arm/*.a)\n"));
        QVERIFY(arm.contains("-mfpu=vfpv3-d16\n"));
        QCOMPARE(makefileText(input("51201", false, true)).toUtf8(),
                 orbittest::makefile("51202", "/p/PLC1/build", "$(HOME)/work/x86_64-unknown-linux-gnu/bin",
                                     input("51201").libDir));

        // Lines 1-4, 8, 9, 28 and 39-43, of which 41 and 42 belong to known types.
        const QStringList other = makefileText(input("12345")).split('\n');
        QCOMPARE(other, (QStringList{"DIR=/p/PLC1/build", "TMPDIR=/p/PLC1/build", "GDIR=",
                                     "HDIR=/tmp/projectTmpDir7/compiler/lib", "SRC=$(wildcard $(TMPDIR)/*.c)",
                                     "OBJ=$(patsubst %.c, %.o, $(SRC))", "$(TMPDIR)/%.o:$(TMPDIR)/%.c", "", "clean:",
                                     ".PHONY:clean ALL", ""}));
    }

    void customMakefileDefaults()
    {
        const QStringList lines = onsetMakefileText(input("51202"), OnsetSettings()).split('\n');
        QCOMPARE(lines.value(2), QString("GDIR=/app/arm/bin"));
        QCOMPARE(lines.value(3), QString("HDIR=/p/PLC1/build/lib"));
        QCOMPARE(lines.value(4), QString("SRC=$(wildcard $(TMPDIR)/*.c)"));
        QCOMPARE(lines.value(10), QString("OBJ=$(patsubst %.c, %.o, $(SRC))"));
        QVERIFY(lines.contains("\t$(GDIR)/$(LD) -T $(HDIR)/stm32h743IO.lds $^ $(LIBAPP) $(LIBM) $(LIBC) $(LIBNOSYS) "
                               "$(LIBGCC) -o $@ -Map $(DIR)/out.map"));
        QCOMPARE(lines.size(), 27 + 4 + 1); // four lines carry an empty line after them

        OnsetSettings own;
        own.cflags = "-O0";
        own.gccDir = "/opt/gcc";
        own.libDir = "/opt/lib";
        own.platformFlags = "-mcpu=cortex-m4";
        own.ldsFilePath = "/opt/x.lds";
        const QString text = onsetMakefileText(input("50001"), own);
        QVERIFY(text.contains("GDIR=/opt/gcc\nHDIR=/opt/lib\n"));
        QVERIFY(text.contains("CFLAGS=-O0\n\n"));
        QVERIFY(text.contains("-I $(HDIR) -mcpu=cortex-m4\n"));
        QVERIFY(text.contains("-T /opt/x.lds $^"));
    }

    void batchFile()
    {
        const QStringList lines = delBatText("/p/PLC1/build", true).split('\n');
        QCOMPARE(lines, (QStringList{"@echo off", "cd /d \"/p/PLC1/build\"",
                                     "del /q *.c *.h *.o *.bin *.elf *.txt *.map *.so Makefile ",
                                     "set folder=\"./lib\"", "rmdir /s /q %folder%"}));
        QCOMPARE(delBatText("/w", false).split('\n').value(2),
                 QString("del /q *.c *.h *.o *.bin *.elf *.txt *.map Makefile "));
    }

    void taskOffsets()
    {
        QCOMPARE(taskOffsetText({task("Main", IntervalTask, "100", "10")}),
                 QString("#define MAIN__OFFSET 100\n#define MAIN__INPUTCAPTURE 0x0000000a\n"));
        QCOMPARE(taskOffsetText({task("Ev", EventTask, "5", "5")}), QString());
        QCOMPARE(taskOffsetText({task("free", FreeRunningTask, "7", "255"), task("x", IntervalTask, "abc", "")}),
                 QString("#define FREE__INPUTCAPTURE 0x000000ff\n#define X__OFFSET 0\n#define X__INPUTCAPTURE 0x00000000\n"));
    }

    void taskSource()
    {
        QCOMPARE(taskCText(), QString("#define STATIC \n#define ARM32 \n#include \"UserType.h\" \n#include \"PLCTask.h\" \n"
                                      "int UnusedTask(void) \n{\n return 0;\n }"));
    }

    void makeScriptQuotesThePath()
    {
        QCOMPARE(makeShText("/tmp/it's here"),
                 QString("#!/bin/bash\nexport PATH=/usr/local/bin:/usr/bin:$PATH\nmake -j -f '/tmp/it'\\''s here/Makefile'"));
    }

    void decipherSources()
    {
        QTemporaryDir src, dst;
        QVERIFY(writeRaw(src.filePath(dataEncryption("x.main.c")), dataEncryption("int a;").toUtf8()));
        QVERIFY(writeRaw(src.filePath(dataEncryption("notes.txt")), dataEncryption("x").toUtf8()));
        QVERIFY(writeRaw(src.filePath(dataEncryption("a/../../evil.c")), dataEncryption("int b;").toUtf8()));
        QVERIFY(writeRaw(src.filePath("plain.c"), "int c;"));
        QVERIFY(copyFileByDir(src.path(), dst.path()));
        QCOMPARE(QDir(dst.path()).entryList(QDir::Files), QStringList{"main.c"});
        QCOMPARE(orbittest::readAll(dst.filePath("main.c")), QByteArray("int a;"));
        QVERIFY(!QFile::exists(QFileInfo(dst.path()).dir().filePath("evil.c")));
    }

    void copyLibraries()
    {
        QTemporaryDir src, dst;
        QVERIFY(QDir(src.path()).mkpath("gcc/libgcc"));
        QVERIFY(writeRaw(src.filePath("gcc/libgcc/libgcc.a"), "new"));
        QVERIFY(QDir(dst.path()).mkpath("lib/gcc/libgcc"));
        QVERIFY(writeRaw(dst.filePath("lib/gcc/libgcc/libgcc.a"), "old"));
        QVERIFY(copyDirectoryFiles(src.path(), dst.filePath("lib"), true));
        QCOMPARE(orbittest::readAll(dst.filePath("lib/gcc/libgcc/libgcc.a")), QByteArray("new"));
        QVERIFY(!copyDirectoryFiles(src.path(), dst.filePath("no/such/lib"), true));
    }

    void cleanOnlyInsideRealWorkDirectory()
    {
        QTemporaryDir root;
        const QString work = root.filePath("PLC1/build");
        QVERIFY(QDir().mkpath(work + "/lib/gcc"));
        for (const char* name : {"a.c", "b.h", "c.o", "task.bin", "task.elf", "x.txt", "out.map", "p.so", "Makefile", "project.st"})
            QVERIFY(writeRaw(work + "/" + name, "x"));
        QVERIFY(QFile::link(work, root.filePath("link")));
        QVERIFY(!cleanWorkDirectory(root.filePath("link"), true));
        QVERIFY(QFile::exists(work + "/a.c"));
        QVERIFY(!cleanWorkDirectory(root.filePath("missing"), true));

        QVERIFY(cleanWorkDirectory(work, false));
        QCOMPARE(QDir(work).entryList(QDir::Files, QDir::Name), (QStringList{"p.so", "project.st"}));
        QVERIFY(!QFileInfo::exists(work + "/lib"));
    }

    // Only a real folder inside the project folder is a work directory:
    // links on the way could point the build's deletions anywhere.
    void workDirectoryInsideTheProject_data()
    {
        QTest::addColumn<QString>("work");   // below the temporary root
        QTest::addColumn<bool>("accepted");
        QTest::newRow("real folder") << "P/PLC1/build" << true;
        QTest::newRow("build folder links outside") << "P/LINKED/build" << false;
        QTest::newRow("parent links outside") << "P/OUTPARENT/build" << false;
        QTest::newRow("build folder links inside") << "P/INSIDE/build" << false;
        QTest::newRow("outside the project") << "elsewhere/build" << false;
        QTest::newRow("missing") << "P/NONE/build" << false;
        QTest::newRow("the project folder") << "P" << false;
    }
    void workDirectoryInsideTheProject()
    {
        QFETCH(QString, work);
        QFETCH(bool, accepted);
        QTemporaryDir root;
        const QString project = root.filePath("P");
        QVERIFY(QDir().mkpath(project + "/PLC1/build"));
        QVERIFY(QDir().mkpath(root.filePath("elsewhere/build")));
        QVERIFY(QDir().mkpath(project + "/LINKED"));
        QVERIFY(QFile::link(root.filePath("elsewhere/build"), project + "/LINKED/build"));
        QVERIFY(QFile::link(root.filePath("elsewhere"), project + "/OUTPARENT"));
        QVERIFY(QDir().mkpath(project + "/INSIDE"));
        QVERIFY(QFile::link(project + "/PLC1/build", project + "/INSIDE/build"));
        const QString problem = workDirectoryProblem(root.filePath(work), project);
        QVERIFY2(problem.isEmpty() == accepted, qPrintable(problem));
    }

    void deviceNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "PLC_1" << true;
        QTest::newRow("blank") << "PLC 1" << false;
        QTest::newRow("dollar") << "P$1" << false;
        QTest::newRow("hash") << "P#1" << false;
        QTest::newRow("dots") << ".." << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("empty") << "" << false;
    }
    void deviceNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QCOMPARE(deviceNameProblem(name).isEmpty(), accepted);
    }
};

QTEST_GUILESS_MAIN(TestBuildFiles)
#include "tst_buildfiles.moc"
