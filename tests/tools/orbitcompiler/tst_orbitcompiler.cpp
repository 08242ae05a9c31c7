// The compiler as the build pipeline runs it: options, coded messages, the C
// names the debugger relies on, the IEC-to-C rows, and hostile input.
#include "orbittesthelpers.h"

#include "orbitcompiler/cnames.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QtTest>

#include "missingtool.h"

using namespace orbittest;

namespace {

const char *const kProgramHead = "PROGRAM MAIN\nVAR\n    A : INT;\n    B : BOOL;\nEND_VAR\n";

QByteArray coded(const QByteArray &format, const QList<QByteArray> &args)
{
    QByteArray line = "%s-%s..%s-%s: " + format + "[";
    for (int i = 0; i < args.size(); ++i)
        line += (i ? "#&#" : "") + args[i];
    return line + "]\r\n";
}

} // namespace

class TestOrbitCompiler : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_tmp;
    int m_counter = 0;

    QString newDir()
    {
        const QString d = m_tmp.path() + "/d" + QString::number(++m_counter);
        QDir().mkpath(d);
        return d;
    }
    // Compiles text as project.st of a fresh work folder.
    Run compileText(const QByteArray &text, QString *workDir = nullptr, const QString &type = "51202")
    {
        const QString dir = newDir();
        writeText(dir + "/project.st", text);
        if (workDir)
            *workDir = dir;
        QStringList args;
        if (type != "50001")
            args << "-g" << "-m";
        return compile(type, args << "-T" << dir << dir + "/project.st");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        for (const char *type : {"50001", "51201", "51202"})
            QVERIFY2(QFileInfo(compilerPath(type)).isExecutable(), qPrintable(compilerPath(type)));
    }

    void codedMessages_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("undeclared call") << readAll(sample("undeclared"))
                                        << coded("error: C0046: Identifier '%s' not defined.", {"12", "5", "12", "9", "xyz"});
        QTest::newRow("undeclared read") << QByteArray(kProgramHead) + "    A := xyz;\nEND_PROGRAM\n"
                                        << coded("error: C0046: Identifier '%s' not defined.", {"6", "10", "6", "12", "xyz"});
        QTest::newRow("instruction list") << readAll(sample("il"))
                                         << coded("error: C0419: unknown syntax error.", {"6", "5", "6", "8"});
        QTest::newRow("instruction list label") << QByteArray(kProgramHead) + "start: LD A\nEND_PROGRAM\n"
                                               << coded("error: C0419: unknown syntax error.", {"6", "1", "6", "6"});
        QTest::newRow("separator in an argument")
            << QByteArray(kProgramHead) + "    A := 1 'x#&#y\tz'\nEND_PROGRAM\n"
            << coded("error: C0189: ';' expected instead of '%s'.", {"6", "12", "6", "20", "'x#& #y z'"});
        QTest::newRow("NUL byte") << QByteArray(kProgramHead) + QByteArray("    A := 1;\0\n", 12) + "END_PROGRAM\n"
                                 << coded("error: C0009: Unexpected token '%s' found.", {"6", "12", "6", "12", "NUL"});
        QTest::newRow("missing end") << QByteArray(kProgramHead) + "    A := 1;\n"
                                    << coded("error: C0010: Unexpected end-of-file '%s' found.", {"7", "1", "7", "1", "END_PROGRAM"});
        QTest::newRow("wrong type") << QByteArray(kProgramHead) + "    A := 'text';\nEND_PROGRAM\n"
                                   << coded("error: C0032: Cannot convert type '%s' to type '%s'.", {"6", "10", "6", "15", "STRING", "INT"});
        QTest::newRow("condition not BOOL") << QByteArray(kProgramHead) + "    IF A THEN A := 1; END_IF;\nEND_PROGRAM\n"
                                           << coded("error: C0402: 'BOOL' Expression expected instead of '%s'.", {"6", "8", "6", "8", "INT"});
        QTest::newRow("exit outside loop") << QByteArray(kProgramHead) + "    EXIT;\nEND_PROGRAM\n"
                                          << coded("error: C0132: No enclosing loop of which to '%s'.", {"6", "5", "6", "9", "EXIT"});
        QTest::newRow("division by zero") << QByteArray(kProgramHead) + "    A := A / 0;\nEND_PROGRAM\n"
                                         << coded("error: C0477: Division by 0.", {"6", "14", "6", "14"});
        QTest::newRow("input area written")
            << QByteArray("PROGRAM MAIN\nVAR\n    X AT %IX0.1 : BOOL;\nEND_VAR\n    X := TRUE;\nEND_PROGRAM\n")
            << coded("error: C0480: I area does not allow writing.", {"5", "5", "5", "5"});
        QTest::newRow("system area written")
            << QByteArray("PROGRAM MAIN\nVAR\n    X AT %SMB3 : BYTE;\nEND_VAR\n    X := 1;\nEND_PROGRAM\n")
            << coded("error: C0476: SM area does not allow writing.", {"5", "5", "5", "5"});
        QTest::newRow("index out of range")
            << QByteArray("PROGRAM MAIN\nVAR\n    V : ARRAY[1..3] OF INT;\nEND_VAR\n    V[4] := 1;\nEND_PROGRAM\n")
            << coded("error: C0049: The constant index '%s' is not within the range from '%s' to '%s'.", {"5", "7", "5", "7", "4", "1", "3"});
        QTest::newRow("unknown type") << QByteArray("PROGRAM MAIN\nVAR\n    V : MYTYPE;\nEND_VAR\nEND_PROGRAM\n")
                                     << coded("error: C0077: Unknown type: '%s'.", {"3", "9", "3", "14", "MYTYPE"});
        QTest::newRow("duplicate variable")
            << QByteArray("PROGRAM MAIN\nVAR\n    V : INT;\n    V : BOOL;\nEND_VAR\nEND_PROGRAM\n")
            << coded("error: C0142: A local variable named '%s' is already defined in '%s'.", {"4", "5", "4", "5", "V", "MAIN"});
        QTest::newRow("external without global")
            << QByteArray("PROGRAM MAIN\nVAR_EXTERNAL\n    GVL.Y : INT;\nEND_VAR\nEND_PROGRAM\n")
            << coded("error: C0237: No global definition found for VAR_EXTERNAL '%s'.", {"3", "5", "3", "9", "GVL.Y"});
        QTest::newRow("data recursion")
            << QByteArray("TYPE\n    S1 : STRUCT A : S2; END_STRUCT;\n    S2 : STRUCT B : S1; END_STRUCT;\nEND_TYPE\n")
            << coded("error: C0101: Data recursion: '%s'.", {"3", "17", "3", "17", "S1"});
        QTest::newRow("in-out left open")
            << QByteArray("FUNCTION_BLOCK FB\nVAR_IN_OUT\n    R : INT;\nEND_VAR\n    R := R + 1;\nEND_FUNCTION_BLOCK\n"
                          "PROGRAM MAIN\nVAR\n    F : FB;\nEND_VAR\n    F();\nEND_PROGRAM\n")
            << coded("error: C0039: VAR_IN_OUT '%s' must be assigned in call of '%s'.", {"11", "5", "11", "7", "R", "FB"});
        QTest::newRow("chart without initial step")
            << QByteArray("PROGRAM MAIN\nVAR\n    A : BOOL;\nEND_VAR\nSTEP S1 :\nEND_STEP\nEND_PROGRAM\n")
            << coded("error: C0006: '%s' expected instead of '%s'.", {"1", "9", "1", "12", "INITIAL_STEP", "S1"});
        QTest::newRow("transition to unknown step")
            << QByteArray("PROGRAM MAIN\nVAR\n    A : BOOL;\nEND_VAR\nINITIAL_STEP S0 :\nEND_STEP\n"
                          "TRANSITION FROM S0 TO S9\n:= A;\nEND_TRANSITION\nEND_PROGRAM\n")
            << coded("error: C0046: Identifier '%s' not defined.", {"7", "23", "7", "24", "S9"});
        QTest::newRow("unknown action")
            << QByteArray("PROGRAM MAIN\nVAR\n    A : INT;\nEND_VAR\nINITIAL_STEP S0 :\nA(N);\nEND_STEP\nEND_PROGRAM\n")
            << coded("error: C0046: Identifier '%s' not defined.", {"6", "1", "6", "1", "A"});
        QTest::newRow("timed action without time")
            << QByteArray("PROGRAM MAIN\nVAR\n    A : BOOL;\nEND_VAR\nINITIAL_STEP S0 :\nA(L);\nEND_STEP\nEND_PROGRAM\n")
            << coded("error: C0412: '%s' is not a valid action association list.", {"6", "1", "6", "1", "A(L)"});
        QTest::newRow("call recursion")
            << QByteArray("FUNCTION F : INT\nVAR_INPUT N : INT; END_VAR\n    F := G(N := N);\nEND_FUNCTION\n"
                          "FUNCTION G : INT\nVAR_INPUT N : INT; END_VAR\n    G := F(N := N - 1);\nEND_FUNCTION\n")
            << coded("error: C0224: Call recursion: %s", {"1", "10", "1", "10", "F -> G -> F"});
        QTest::newRow("extends itself")
            << QByteArray("FUNCTION_BLOCK A EXTENDS B\nEND_FUNCTION_BLOCK\nFUNCTION_BLOCK B EXTENDS A\nEND_FUNCTION_BLOCK\n")
            << coded("error: C0470: POU (%s) contains a self-reference and/or belongs in a circular referencing loop.",
                     {"3", "26", "3", "26", "B"});
        QTest::newRow("super without base")
            << QByteArray("FUNCTION_BLOCK A\n    SUPER^();\nEND_FUNCTION_BLOCK\n")
            << coded("error: C0035: Program name, function or function block instance expected instead of '%s'.",
                     {"2", "5", "2", "12", "SUPER"});
        QTest::newRow("implements")
            << QByteArray("FUNCTION_BLOCK A IMPLEMENTS I\nEND_FUNCTION_BLOCK\n")
            << coded("error: C0419: unknown syntax error.", {"1", "18", "1", "27"});
        QTest::newRow("typed literal out of range")
            << QByteArray("PROGRAM MAIN\nVAR\n    A : SINT;\nEND_VAR\n    A := SINT#16#80;\nEND_PROGRAM\n")
            << coded("error: C0001: Constant '%s' too large for type '%s'.", {"5", "10", "5", "19", "SINT#16#80", "SINT"});
        QTest::newRow("typed literal with a foreign digit")
            << QByteArray("PROGRAM MAIN\nVAR\n    A : INT;\nEND_VAR\n    A := INT#3#12;\nEND_PROGRAM\n")
            << coded("error: C0403: '%s' is not a valid value.", {"5", "10", "5", "17", "INT#3#12"});
        QTest::newRow("REAL literal out of range")
            << QByteArray("PROGRAM MAIN\nVAR\n    A : REAL;\nEND_VAR\n    A := REAL#1E39;\nEND_PROGRAM\n")
            << coded("error: C0001: Constant '%s' too large for type '%s'.", {"5", "10", "5", "18", "REAL#1E39", "REAL"});
        QTest::newRow("initial value out of range")
            << QByteArray("PROGRAM MAIN\nVAR\n    X : INT := 40000;\nEND_VAR\nEND_PROGRAM\n")
            << coded("error: C0001: Constant '%s' too large for type '%s'.", {"3", "16", "3", "20", "40000", "INT"});
        QTest::newRow("constant expression out of range")
            << QByteArray("PROGRAM MAIN\nVAR\n    X : INT := 20000 * 2;\nEND_VAR\nEND_PROGRAM\n")
            << coded("error: C0001: Constant '%s' too large for type '%s'.", {"3", "16", "3", "24", "40000", "INT"});
        QTest::newRow("negative constant to unsigned")
            << QByteArray("PROGRAM MAIN\nVAR\n    X : USINT;\nEND_VAR\n    X := -1;\nEND_PROGRAM\n")
            << coded("error: C0001: Constant '%s' too large for type '%s'.", {"5", "10", "5", "11", "-1", "USINT"});
        QTest::newRow("signed with ULINT")
            << QByteArray("PROGRAM MAIN\nVAR\n    X : ULINT;\n    B : BOOL;\nEND_VAR\n    B := X > DINT#-1;\nEND_PROGRAM\n")
            << coded("error: C0195: Implicit conversion from a signed type '%s' to an unsigned type '%s' : possible change of sign.",
                     {"6", "10", "6", "20", "DINT", "ULINT"});
        QTest::newRow("string position zero")
            << QByteArray("PROGRAM MAIN\nVAR\n    S : STRING;\nEND_VAR\n    S := MID(S, 2, 0);\nEND_PROGRAM\n")
            << coded("error: C0403: '%s' is not a valid value.", {"5", "20", "5", "20", "0"});
        QTest::newRow("STRING with WSTRING")
            << QByteArray("PROGRAM MAIN\nVAR\n    S : STRING;\n    W : WSTRING;\nEND_VAR\n    S := CONCAT(S, W);\nEND_PROGRAM\n")
            << coded("error: C0072: Operator '%s' is not possible on type '%s'.", {"6", "20", "6", "20", "CONCAT", "WSTRING"});
        QTest::newRow("input constant out of range")
            << QByteArray("PROGRAM MAIN\nVAR\n    C : CTU;\nEND_VAR\n    C(CU := TRUE, PV := 40000);\nEND_PROGRAM\n")
            << coded("error: C0001: Constant '%s' too large for type '%s'.", {"5", "25", "5", "29", "40000", "INT"});
        QTest::newRow("in-out of another width")
            << QByteArray("FUNCTION F : INT\nVAR_IN_OUT IO : DINT; END_VAR\n    F := 0;\nEND_FUNCTION\n"
                          "PROGRAM MAIN\nVAR\n    A : INT;\nEND_VAR\n    A := F(IO := A);\nEND_PROGRAM\n")
            << coded("error: C0201: Type '%s' is not equal to type '%s' of the VAR_IN_OUT '%s'.", {"9", "18", "9", "18", "INT", "DINT", "IO"});
        QTest::newRow("in-out of another length")
            << QByteArray("FUNCTION_BLOCK FB\nVAR_IN_OUT IO : STRING; END_VAR\nEND_FUNCTION_BLOCK\n"
                          "PROGRAM MAIN\nVAR\n    I : FB; S : STRING[5];\nEND_VAR\n    I(IO := S);\nEND_PROGRAM\n")
            << coded("error: C0201: Type '%s' is not equal to type '%s' of the VAR_IN_OUT '%s'.", {"8", "13", "8", "13", "STRING[5]", "STRING", "IO"});
        QTest::newRow("malformed address")
            << QByteArray("PROGRAM MAIN\nVAR\n    X AT %QX0.9 : BOOL;\nEND_VAR\nEND_PROGRAM\n")
            << coded("error: C0221: Direct address '%s' malformed.", {"3", "5", "3", "5", "%QX0.9"});
    }

    void codedMessages()
    {
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, expected);
        QString dir;
        Run r = compileText(source, &dir);
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.out, expected + "1 error(s) found. Bailing out!\r\n");
        QVERIFY2(!QFile::exists(dir + "/POUS.c"), "a failed compile must not leave a POUS.c");
    }

    // Values at the ends of their types' ranges, in every literal form.
    void acceptedValues_data()
    {
        QTest::addColumn<QByteArray>("declarations");
        QTest::newRow("INT bounds") << QByteArray("X : INT := 32767; Y : INT := -32768; Z : INT := INT#-32768;");
        QTest::newRow("LINT bounds") << QByteArray("X : LINT := -9223372036854775808; Y : LINT := LINT#9223372036854775807;");
        QTest::newRow("unsigned bounds") << QByteArray("X : UDINT := 4294967295; Y : ULINT := ULINT#16#FFFF_FFFF_FFFF_FFFF;");
        QTest::newRow("bit strings") << QByteArray("X : WORD := WORD#16#8000; Y : BYTE := BYTE#2#1010_1010; Z : DWORD := 8#37777777777;");
        QTest::newRow("BOOL") << QByteArray("X : BOOL := BOOL#1; Y : BOOL := BOOL#FALSE;");
        QTest::newRow("REAL") << QByteArray("X : REAL := REAL#-1.5E3; Y : LREAL := LREAL#1_000.5;");
        QTest::newRow("string lengths") << QByteArray("S : STRING[126] := 'x'; T : STRING(1); W : WSTRING[3] := \"abc\";");
    }

    void acceptedValues()
    {
        QFETCH(QByteArray, declarations);
        const Run r = compileText("PROGRAM MAIN\nVAR\n    " + declarations + "\nEND_VAR\nEND_PROGRAM\n");
        QVERIFY2(r.exitCode == 0, r.out.constData());
    }

    void options_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("succeeds");
        const QString src = sample("iectoc");
        QTest::newRow("all pipeline options") << QStringList{"-C", "-t", "-g", "-m", "-B", "3", "-D", "-W", "-I", "@lib", "-T", "@work", "-L", "@lib", src} << true;
        QTest::newRow("unknown option") << QStringList{"-X", "-T", "@work", src} << false;
        QTest::newRow("missing -T") << QStringList{"-g", src} << false;
        QTest::newRow("-T without value") << QStringList{src, "-T"} << false;
        QTest::newRow("-T folder missing") << QStringList{"-T", "@missing", src} << false;
        QTest::newRow("no source") << QStringList{"-T", "@work"} << false;
        QTest::newRow("source missing") << QStringList{"-T", "@work", "@missing/project.st"} << false;
        QTest::newRow("bad task id") << QStringList{"-B", "x", "-T", "@work", src} << false;
    }

    void options()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, succeeds);
        const QString dir = newDir();
        for (QString &a : args) {
            a.replace("@work", dir);
            a.replace("@lib", dir + "/lib");
            a.replace("@missing", dir + "/missing");
        }
        Run r = compile("51202", args);
        QVERIFY(!r.crashed);
        if (succeeds) {
            QCOMPARE(r.exitCode, 0);
            QVERIFY(QFile::exists(dir + "/POUS.c"));
        } else {
            QVERIFY(r.exitCode != 0);
            QVERIFY(!QFile::exists(dir + "/POUS.c"));
        }
    }

    void cNames_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("patterns");
        const QStringList common = {
            "typedef enum \\{ COLOR__RED = 0, COLOR__GREEN = 1 \\} COLOR;",
            "typedef struct (\\w+__1__0)__s \\1;",
            "struct \\w+__1__0__s \\{ IEC_INT table\\[3\\]\\[2\\]; \\};",
            "typedef struct \\{ IEC_INT value; IEC_BYTE flags; \\} __IEC_INT_t;",
            "typedef struct \\{ int tv_sec; int tv_nsec; \\} TIMESPEC;",
            "typedef struct \\{ unsigned char len; unsigned char body\\[126\\]; \\} IEC_STRING;",
            "struct MAIN__s \\{\\n    COLOR SHADE;\\n    \\w+__1__0 GRID;\\n    TON DELAY;\\n    __IEC_STRING_t LABEL;\\n    __IEC_TIME_t PERIOD;\\n\\};"};
        QTest::newRow("motion controller")
            << "51202"
            << (QStringList(common) << "__IEC_INT_t \\*CONFIG__GVL__X = " << "MAIN \\*RESOURCE1__TASKA_INST1 = "
                                    << "PLCTASKITEM \\*CONFIG___TASKOBJ__MAIN = " << "DIAGNOSISPARAM DIAGNOSIS_PARAM;"
                                    << "IEC_LINT CYCLE_COUNT;");
        QTest::newRow("plc") << "50001"
                             << (QStringList(common) << "\\) __IEC_INT_t CONFIG__GVL__X;" << "\\) MAIN RESOURCE1__TASKA_INST1;");
    }

    void cNames()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, patterns);
        QString dir;
        Run r = compileText(readAll(sample("names")), &dir, type);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QByteArray());
        const QString text = QString::fromUtf8(readAll(dir + "/UserType.h") + readAll(dir + "/POUS.c"));
        for (const QString &p : patterns)
            QVERIFY2(QRegularExpression(p).match(text).hasMatch(), qPrintable(p));
        // The plc gets no task objects unless the source declares them.
        QCOMPARE(text.contains("CONFIG___TASKOBJ__"), type != "50001");
        QCOMPARE(QFile::exists(dir + "/varoffset.txt"), type != "50001");
        // The names as the shared header spells them.
        namespace cn = orbit::cnames;
        const QString global = QString::fromStdString(cn::configVariable("GVL", "X"));
        QCOMPARE(global, QString("CONFIG__GVL__X"));
        QVERIFY(text.contains(QString::fromStdString(cn::valueWrapper("INT")) + (type == "50001" ? " " : " *") + global));
        QVERIFY(text.contains(QString::fromStdString(cn::resourceInstance("RESOURCE1", "TASKA_INST1"))));
        QVERIFY(text.contains(QString::fromStdString(cn::enumerator("COLOR", "GREEN"))));
        QVERIFY(text.contains("struct " + QString::fromStdString(cn::arrayTypedef("IEC_INT", {{1, 3}, {0, 1}})) + "__s { IEC_INT " +
                              cn::kArrayMember + "[3][2]; };"));
        QCOMPARE(text.contains(QString::fromStdString(cn::taskObject("MAIN"))), type != "50001");
        QVERIFY(text.contains(QString("section(\"") + cn::kZoneSection + "\")"));
        for (const char *f : {"POUS.c", "POUS.h", "resource1.c", "UserType.h", "PLCTask.h", "iectoc.txt"})
            QVERIFY2(QFile::exists(dir + "/" + f), f);
        QVERIFY(!readAll(dir + "/POUS.c").contains("#line"));
    }

    void generatedProjectText_data()
    {
        QTest::addColumn<QString>("sampleName");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("cc");
        QTest::addColumn<QStringList>("flags");
        for (const char *name : {"generated", "features"}) {
            const QString n = name;
            QTest::newRow(qPrintable(n + " plc")) << n << "50001" << QStringList{} << "arm-none-eabi-gcc"
                                 << QStringList{"-mthumb", "-march=armv7-m", "-mfloat-abi=hard", "-mfpu=fpv5-sp-d16"};
            QTest::newRow(qPrintable(n + " motion controller arm")) << n << "51201" << QStringList{"-m"} << "arm-linux-gnueabihf-gcc"
                                                   << QStringList{"-march=armv7-a", "-mfloat-abi=hard", "-mfpu=vfpv3-d16"};
            QTest::newRow(qPrintable(n + " motion controller x86-64")) << n << "51202" << QStringList{"-g", "-m"} << "gcc"
                                                      << QStringList{"-Wall", "-Wno-unused-function", "-Wno-unused-label",
                                                                     "-Wno-unused-variable", "-Werror"};
        }
    }

    // The text the project tree writes: global namespaces with the generated
    // objects, external declarations, LD-style statements with EN/ENO. The C
    // of each target compiles, with its layout assertions, under the target's
    // own compiler.
    void generatedProjectText()
    {
        QFETCH(QString, sampleName);
        QFETCH(QString, type);
        QFETCH(QStringList, args);
        QFETCH(QString, cc);
        QFETCH(QStringList, flags);
        const QString work = newDir();
        Run r = compile(type, QStringList(args) << "-T" << work << sample(sampleName));
        QCOMPARE(r.out, QByteArray());
        QCOMPARE(r.exitCode, 0);
        const QByteArray c = readAll(work + "/POUS.c") + readAll(work + "/UserType.h");
        if (sampleName == "generated")
            for (const char *name : {"CONFIG__GVL__A", "CONFIG__HSIO__HSC0", "CONFIG___DEFAULT__DI0", "CONFIG___AXISOBJECT__AXIS1",
                                 "CONFIG___TASKOBJ__MAINTASK", "CONFIG___CAMOBJECT__CAM1_A", "RESOURCE1__MAINTASK_INST1",
                                 "RESOURCE1__TASKB_INST1", "HALDENMC_CAM_SEGMENT_TYPE__POLY5"})
            QVERIFY2(c.contains(name), name);
        const QString compiler = QStandardPaths::findExecutable(cc);
        if (compiler.isEmpty())
            VELMORA_SKIP_MISSING_TOOL("the target's C compiler is not installed");
        for (const char *unit : {"POUS.c", "resource1.c"}) {
            Run check = runProgram(compiler, QStringList(flags) << "-fsyntax-only" << "-w" << work + "/" + unit);
            QVERIFY2(check.exitCode == 0, check.err.left(2000).constData());
        }
    }

    void iecToCRows()
    {
        QString dir;
        Run r = compileText(readAll(sample("iectoc")), &dir, "51202");
        QCOMPARE(r.exitCode, 0);
        QList<QList<int>> rows;
        for (const QByteArray &line : readAll(dir + "/iectoc.txt").split('\n')) {
            if (line.isEmpty())
                continue;
            QList<int> row;
            for (const QByteArray &n : line.split(' '))
                row << n.toInt();
            QCOMPARE(row.size(), 6);
            rows << row;
        }
        const QStringList c = QString::fromUtf8(readAll(dir + "/POUS.c")).split('\n');
        auto cLines = [&](const QList<int> &row) { return c.mid(row[4] - 1, row[5] - row[4] + 1).join('\n'); };
        auto rowAt = [&](int stLine) {
            for (const auto &row : rows)
                if (row[2] == stLine)
                    return row;
            return QList<int>();
        };
        // IF/ELSIF/ELSE spans lines 9 to 16; its head holds the condition and
        // its C lines reach the closing brace.
        QList<int> ifRow = rowAt(9);
        QCOMPARE(ifRow.mid(0, 4), (QList<int>{1, 0, 9, 16}));
        QVERIFY(c[ifRow[4] - 1].contains("if ("));
        QVERIFY(c[ifRow[5] - 1].trimmed() == "}");
        // Statements in the branches carry the branch number 1, 2, 3.
        QCOMPARE(rowAt(10).mid(0, 2), (QList<int>{0, 1}));
        QCOMPARE(rowAt(11).mid(0, 2), (QList<int>{0, 1}));
        QCOMPARE(rowAt(13).mid(0, 2), (QList<int>{0, 2}));
        QCOMPARE(rowAt(15).mid(0, 2), (QList<int>{0, 3}));
        QVERIFY(cLines(rowAt(10)).contains("data__->LEVEL.value = ((IEC_INT)3ULL)"));
        QVERIFY(cLines(rowAt(12)).contains("else if ("));
        QList<int> forRow = rowAt(18);
        QCOMPARE(forRow.mid(0, 4), (QList<int>{2, 0, 18, 20}));
        QVERIFY(c[forRow[4] - 1].contains("for ("));
        QVERIFY(cLines(rowAt(19)).contains("data__->TOTAL.value ="));
        QVERIFY(cLines(rowAt(8)).contains("data__->MODE.value ="));

        // Each row's first C line is in the line table of a unit named ".../POUS.c".
        const QString gcc = QStandardPaths::findExecutable("gcc");
        const QString readelf = QStandardPaths::findExecutable("readelf");
        if (gcc.isEmpty() || readelf.isEmpty())
            VELMORA_SKIP_MISSING_TOOL("gcc or readelf is not installed");
        Run cc = runProgram(gcc, {"-c", "-gdwarf-4", "-w", dir + "/POUS.c", "-o", dir + "/POUS.o"});
        QCOMPARE(cc.exitCode, 0);
        Run lines = runProgram(readelf, {"--debug-dump=decodedline", dir + "/POUS.o"});
        const QString table = QString::fromUtf8(lines.out);
        const DwarfInfo info = readDwarf(readelf, dir + "/POUS.o");
        QCOMPARE(info.unitVersions, QStringList{dir + "/POUS.c 4"});
        QSet<int> covered;
        static const QRegularExpression rowRe(QStringLiteral("^POUS\\.c\\s+(\\d+)\\s+0x"), QRegularExpression::MultilineOption);
        auto it = rowRe.globalMatch(table);
        while (it.hasNext())
            covered.insert(it.next().captured(1).toInt());
        for (const auto &row : rows)
            QVERIFY2(covered.contains(row[4]), qPrintable(QString("C line %1 has no code").arg(row[4])));
    }

    void nestingIsBounded_data()
    {
        QTest::addColumn<QByteArray>("body");
        const int n = 100000;
        QTest::newRow("brackets") << "    A := " + QByteArray(n, '(') + "1" + QByteArray(n, ')') + ";\n";
        QByteArray chain = "    A := 1";
        for (int i = 0; i < 20000; ++i)
            chain += " + 1";
        QTest::newRow("operator chain") << chain + ";\n";
        QByteArray nots = "    B := ";
        for (int i = 0; i < n; ++i)
            nots += "NOT ";
        QTest::newRow("unary chain") << nots + "B;\n";
        QByteArray ifs;
        for (int i = 0; i < 5000; ++i)
            ifs += "IF B THEN ";
        QTest::newRow("statements") << ifs + "A := 1;\n";
        QByteArray types = "    A := 1;\nEND_PROGRAM\nTYPE T : ";
        for (int i = 0; i < 5000; ++i)
            types += "ARRAY[1..2] OF ";
        QTest::newRow("type") << types + "INT; END_TYPE\nPROGRAM P2\n";
    }

    void nestingIsBounded()
    {
        QFETCH(QByteArray, body);
        QElapsedTimer timer;
        timer.start();
        Run r = compileText(QByteArray(kProgramHead) + body + "END_PROGRAM\n");
        QVERIFY(!r.crashed);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.out.contains(": error: C0419: unknown syntax error.["), r.out.left(200).constData());
        QVERIFY(r.out.endsWith("1 error(s) found. Bailing out!\r\n"));
        QVERIFY(timer.elapsed() < 20000);
    }

    void longDeclarationChains()
    {
        // Thousands of types naming one another are legal; they compile
        // without exhausting the stack and in linear time.
        const int n = 5000;
        QByteArray src = "TYPE\n";
        for (int i = 0; i < n; ++i)
            src += "    A" + QByteArray::number(i) + " : A" + QByteArray::number(i + 1) + ";\n";
        src += "    A" + QByteArray::number(n) + " : STRUCT X : INT; END_STRUCT;\n";
        for (int i = 0; i < n; ++i)
            src += "    S" + QByteArray::number(i) + " : STRUCT M : S" + QByteArray::number(i + 1) + "; END_STRUCT;\n";
        src += "    S" + QByteArray::number(n) + " : STRUCT Y : A0; END_STRUCT;\nEND_TYPE\n"
               "PROGRAM MAIN\nVAR V : S0; W : A0; END_VAR\nEND_PROGRAM\n";
        QElapsedTimer timer;
        timer.start();
        Run r = compileText(src);
        QVERIFY(!r.crashed);
        QCOMPARE(r.exitCode, 0);
        QVERIFY(timer.elapsed() < 30000);
    }

    void projectTextCannotInjectC()
    {
        const QByteArray payload = "\"); system(\"rm -rf /\"); /* */ ?" "?/ \\";
        QByteArray src = "PROGRAM MAIN\nVAR\n    S : STRING := '" + payload + "';\n    T : STRING;\nEND_VAR\n"
                         "    T := CONCAT(S, '$N$R$T$'$$$00end');\nEND_PROGRAM\n"
                         "CONFIGURATION config\n\tRESOURCE resource1 ON PLC\n\tTASK Main(PRIORITY := 1);\n"
                         "\tPROGRAM Main_inst1 WITH Main : MAIN;\n\tEND_RESOURCE\nEND_CONFIGURATION\n";
        QString dir;
        Run r = compileText(src, &dir);
        QCOMPARE(r.exitCode, 0);
        const QByteArray c = readAll(dir + "/POUS.c");
        QVERIFY(!c.contains("system(\""));
        QVERIFY(!c.contains("?" "?/"));
        // Inside the escaped literal a comment opener is plain text.
        QVERIFY(c.contains("__str_lit(\"\\042); system(\\042rm -rf /\\042); /* */ \\077\\077/ \\134\", 35)"));
        const QString gcc = QStandardPaths::findExecutable("gcc");
        if (gcc.isEmpty())
            VELMORA_SKIP_MISSING_TOOL("gcc is not installed");
        Run cc = runProgram(gcc, {"-fsyntax-only", "-Werror=implicit-function-declaration", dir + "/POUS.c"});
        QCOMPARE(cc.exitCode, 0);
    }

    void writesOnlyInsideOutputFolders()
    {
        const QString outside = newDir();
        const QString victim = outside + "/victim.c";
        QVERIFY(writeText(victim, "untouched"));

        // A link standing where an output file goes is replaced, not followed.
        const QString work = newDir();
        QVERIFY(QFile::link(victim, work + "/POUS.c"));
        Run r = compile("51202", {"-g", "-T", work, sample("iectoc")});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(readAll(victim), QByteArray("untouched"));
        QVERIFY(!QFileInfo(work + "/POUS.c").isSymLink());
        QVERIFY(readAll(work + "/POUS.c").contains("MAIN_body__"));

        // A folder of the kit that is a link out of the library folder is refused.
        const QString lib = newDir();
        QVERIFY(QFile::link(outside, lib + "/HaldenStudio"));
        Run refused = compile("51202", {"-g", "-I", lib, "-T", newDir(), sample("iectoc")});
        QVERIFY(refused.exitCode != 0);
        QVERIFY(refused.err.contains("link"));
        QCOMPARE(QDir(outside).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"victim.c"});
    }

    void sameInputSameOutput()
    {
        QString first, second;
        QCOMPARE(compileText(readAll(sample("run")), &first).exitCode, 0);
        QCOMPARE(compileText(readAll(sample("run")), &second).exitCode, 0);
        const QStringList files = QDir(first).entryList({"*.c", "*.h", "*.txt"}, QDir::Files);
        QCOMPARE(files.size(), 7);
        for (const QString &f : files)
            QVERIFY2(readAll(first + "/" + f) == readAll(second + "/" + f), qPrintable(f));
    }

    void importedLibraries()
    {
        // -L names the folder of installed libraries; its include list brings
        // in the library texts (upper case, trailing enumeration commas). An
        // include that points out of the folder is ignored.
        const QString libDir = QStringLiteral(VELMORA_TEST_DATA_DIR) + "/library/lib";
        const QString work = newDir();
        Run with = compile("51202", {"-g", "-L", libDir, "-T", work, sample("library")});
        QCOMPARE(with.out, QByteArray());
        QCOMPARE(with.exitCode, 0);
        const QByteArray c = readAll(work + "/POUS.c");
        QVERIFY(c.contains("void FB1_body__(FB1 *data__)"));
        QVERIFY(c.contains("IEC_INT TWICE(IEC_BOOL EN"));
        // Rows are lines of the project only.
        for (const QByteArray &row : readAll(work + "/iectoc.txt").split('\n'))
            if (!row.isEmpty())
                QVERIFY(row.split(' ')[2].toInt() >= 8);
        Run without = compile("51202", {"-g", "-T", newDir(), sample("library")});
        QCOMPARE(without.exitCode, 1);
        QVERIFY(without.out.startsWith("%s-%s..%s-%s: error: C0077: Unknown type: '%s'.[3#&#9#&#3#&#11#&#FB1]\r\n"));
    }

    void taskOffsetsReachTheTaskTable()
    {
        // The build writes "TASKOFFSET.h" beside the sources of a PLC; the
        // task table of "resource1.c" takes the task's offset and input capture.
        QString dir;
        QCOMPARE(compileText(readAll(sample("names")), &dir, "50001").exitCode, 0);
        const QString gcc = QStandardPaths::findExecutable("gcc");
        if (gcc.isEmpty())
            VELMORA_SKIP_MISSING_TOOL("gcc is not installed");
        Run without = runProgram(gcc, {"-E", "-P", dir + "/resource1.c"});
        QCOMPARE(without.exitCode, 0);
        QVERIFY(without.out.contains("{ \"Main\", 1, 10000000LL, 1, -1, 0, 0, __plc_task_run__MAIN }"));
        QVERIFY(writeText(dir + "/TASKOFFSET.h", "#define MAIN__OFFSET 100\n#define MAIN__INPUTCAPTURE 0x0000000a\n"
                                                 "#define TASKA__INPUTCAPTURE 0x000000ff\n"));
        Run with = runProgram(gcc, {"-E", "-P", dir + "/resource1.c"});
        QVERIFY(with.out.contains("{ \"Main\", 1, 10000000LL, 1, -1, 100, 0x0000000a, __plc_task_run__MAIN }"));
        QVERIFY(with.out.contains("{ \"TaskA\", 0, 0LL, 2, -1, 0, 0x000000ff, __plc_task_run__TASKA }"));
    }

    void zoneLimit()
    {
        // Storage beyond the 64 KiB variable zone is refused by the compiler.
        QByteArray src = "PROGRAM MAIN\nVAR\n    BIG : ARRAY[0..40000] OF INT;\nEND_VAR\nEND_PROGRAM\n"
                         "CONFIGURATION config\n\tRESOURCE resource1 ON PLC\n\tTASK Main(PRIORITY := 1);\n"
                         "\tPROGRAM Main_inst1 WITH Main : MAIN;\n\tEND_RESOURCE\nEND_CONFIGURATION\n";
        Run r = compileText(src);
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.out.startsWith("%s-%s..%s-%s: error: C0411: '%s' is not a valid size.[6#&#1#&#"));
    }
};

QTEST_GUILESS_MAIN(TestOrbitCompiler)
#include "tst_orbitcompiler.moc"
