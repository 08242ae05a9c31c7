// What compiled programs compute where the language's conversion rules
// matter: signed and unsigned integers meeting, typed literals with a base,
// the string functions and string lengths. Each program is built for the
// x86-64 motion controller and cycled once.
#include "orbittesthelpers.h"

#include <QtTest>

#include <cstring>

#include "missingtool.h"

using namespace orbittest;

namespace {

struct IntType {
    const char *name;
    bool isSigned;
    int bits;
};

const IntType kIntegers[] = {{"SINT", true, 8},    {"INT", true, 16},    {"DINT", true, 32},    {"LINT", true, 64},
                             {"USINT", false, 8},  {"UINT", false, 16},  {"UDINT", false, 32},  {"ULINT", false, 64}};

// An integer as sign and magnitude, so that every value of the eight types
// compares exactly.
struct Value {
    bool negative = false;
    quint64 magnitude = 0;
    QByteArray literal(const IntType &t) const
    {
        return QByteArray(t.name) + "#" + (negative ? "-" : "") + QByteArray::number(magnitude);
    }
};

int compare(const Value &a, const Value &b)
{
    if (a.negative != b.negative)
        return a.negative ? -1 : 1;
    if (a.magnitude == b.magnitude)
        return 0;
    const bool less = a.magnitude < b.magnitude;
    return (less != a.negative) ? -1 : 1;
}

// min, max, -1 and 0 of a signed type; min (0), max, 1 and 0 of an unsigned one.
QList<Value> extremes(const IntType &t)
{
    if (t.isSigned) {
        const quint64 half = quint64(1) << (t.bits - 1);
        return {{true, half}, {false, half - 1}, {true, 1}, {false, 0}};
    }
    const quint64 max = t.bits == 64 ? ~quint64(0) : (quint64(1) << t.bits) - 1;
    return {{false, 0}, {false, max}, {false, 1}, {false, 0}};
}

// A signed type meets a 64-bit unsigned one in no type that keeps every value.
bool refused(const IntType &a, const IntType &b)
{
    return a.isSigned != b.isSigned && (a.isSigned ? b : a).bits == 64;
}

QString text(const unsigned char *string)
{
    return QString::fromLatin1(reinterpret_cast<const char *>(string + 1), string[0]);
}

} // namespace

class TestOrbitCompilerSemantics : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_tmp;
    int m_counter = 0;

    QString newDir()
    {
        const QString d = m_tmp.path() + "/p" + QString::number(++m_counter);
        QDir().mkpath(d);
        return d;
    }

private slots:
    void initTestCase() { QVERIFY(m_tmp.isValid()); }

    // Every pair of the eight integer types compared at the extremes of both:
    // the mathematically right answer, or a refusal that names both types.
    void integerComparisonTable()
    {
        QByteArray locals, body;
        for (const IntType &t : kIntegers) {
            QByteArrayList init;
            for (const Value &v : extremes(t))
                init << v.literal(t);
            locals += "    V" + QByteArray(t.name) + " : ARRAY[0..3] OF " + t.name + " := [" + init.join(", ") + "];\n";
        }
        const char *const ops[] = {"<", "=", ">"};
        QList<bool> expected;
        for (const IntType &a : kIntegers) {
            for (const IntType &b : kIntegers) {
                if (refused(a, b))
                    continue;
                const QList<Value> va = extremes(a), vb = extremes(b);
                for (int i = 0; i < 4; ++i) {
                    for (int j = 0; j < 4; ++j) {
                        for (const char *op : ops) {
                            const int c = compare(va[i], vb[j]);
                            expected << (op[0] == '<' ? c < 0 : op[0] == '=' ? c == 0 : c > 0);
                            body += "    GVL.R[" + QByteArray::number(expected.size() - 1) + "] := V" + a.name + "[" +
                                    QByteArray::number(i) + "] " + op + " V" + b.name + "[" + QByteArray::number(j) + "];\n";
                        }
                    }
                }
            }
        }
        const QString results = QString("R : ARRAY[0..%1] OF BOOL").arg(expected.size() - 1);
        MotionProgram program;
        const QString failure = program.build(newDir(), programWithGlobals({results}, locals, body));
        if (failure.startsWith("gcc or make"))
            VELMORA_SKIP_MISSING_TOOL("gcc or make is not installed");
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(program.init(), 0);
        QCOMPARE(program.cycle(10000000LL), 0);
        const unsigned char *r = program.global("R");
        QVERIFY(r);
        int k = 0;
        for (const IntType &a : kIntegers) {
            for (const IntType &b : kIntegers) {
                if (refused(a, b))
                    continue;
                const QList<Value> va = extremes(a), vb = extremes(b);
                for (int i = 0; i < 4; ++i)
                    for (int j = 0; j < 4; ++j)
                        for (const char *op : ops) {
                            QVERIFY2(bool(r[k]) == expected[k],
                                     qPrintable(QString("%1 %2 %3").arg(QString(va[i].literal(a)), op, QString(vb[j].literal(b)))));
                            ++k;
                        }
            }
        }
    }

    void refusedPairs_data()
    {
        QTest::addColumn<QByteArray>("typeA");
        QTest::addColumn<QByteArray>("typeB");
        QTest::addColumn<QByteArray>("expression");
        QTest::addColumn<QByteArray>("signedType");
        QTest::addColumn<QByteArray>("unsignedType");
        for (const IntType &a : kIntegers) {
            for (const IntType &b : kIntegers) {
                if (!refused(a, b))
                    continue;
                const QByteArray s = a.isSigned ? a.name : b.name, u = a.isSigned ? b.name : a.name;
                QTest::newRow((QByteArray(a.name) + " < " + b.name).constData()) << QByteArray(a.name) << QByteArray(b.name)
                                                                                 << QByteArray("VA < VB") << s << u;
                QTest::newRow((QByteArray(a.name) + " * " + b.name).constData()) << QByteArray(a.name) << QByteArray(b.name)
                                                                                 << QByteArray("VA * VB") << s << u;
            }
        }
        QTest::newRow("MAX") << QByteArray("LINT") << QByteArray("ULINT") << QByteArray("MAX(VA, VB)") << QByteArray("LINT")
                             << QByteArray("ULINT");
        QTest::newRow("negative literal") << QByteArray("INT") << QByteArray("ULINT") << QByteArray("VB > -1")
                                          << QByteArray("DINT") << QByteArray("ULINT");
    }

    // Refused operands: the coded error at the expression's line, naming both types.
    void refusedPairs()
    {
        QFETCH(QByteArray, typeA);
        QFETCH(QByteArray, typeB);
        QFETCH(QByteArray, expression);
        QFETCH(QByteArray, signedType);
        QFETCH(QByteArray, unsignedType);
        const QString dir = newDir();
        QVERIFY(writeText(dir + "/project.st", "PROGRAM MAIN\nVAR\n    VA : " + typeA + ";\n    VB : " + typeB +
                                                   ";\n    R : BOOL;\n    X : LREAL;\nEND_VAR\n    X := " + expression +
                                                   ";\nEND_PROGRAM\n"));
        const Run r = compile("51202", {"-g", "-m", "-T", dir, dir + "/project.st"});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.out.startsWith("%s-%s..%s-%s: error: C0195: Implicit conversion from a signed type '%s' to an unsigned type "
                                  "'%s' : possible change of sign.[8#&#"),
                 r.out.constData());
        QVERIFY2(r.out.contains("#&#" + signedType + "#&#" + unsignedType + "]\r\n"), r.out.constData());
    }

    // Typed literals, the string functions with 1-based positions, and
    // strings that hold at most their declared length.
    void literalsAndStrings()
    {
        const QByteArray sixty(60, 'a');
        const QByteArray locals = "    S5 : STRING[5];\n    S : STRING;\n    W4 : WSTRING[4];\n    P : INT := 9;\n";
        const QByteArray body =
            "    GVL.W := WORD#16#8000;\n"
            "    GVL.I := INT#16#7F;\n"
            "    GVL.Y := BYTE#2#1010_1010;\n"
            "    GVL.O := DINT#8#777;\n"
            "    GVL.M := SINT#-128;\n"
            "    GVL.L := LWORD#16#FFFF_FFFF_FFFF_FFFF;\n"
            "    GVL.U := ULINT#18_446_744_073_709_551_615;\n"
            "    S5 := 'abcdefgh';\n"
            "    GVL.T[0] := S5;\n"
            "    GVL.N[0] := LEN(S5);\n"
            "    GVL.N[1] := FIND('abcabc', 'ca');\n"
            "    GVL.N[2] := FIND('abcabc', 'x');\n"
            "    GVL.T[1] := INSERT('abc', 'X', 2);\n"
            "    GVL.T[2] := DELETE('abcdef', 2, 3);\n"
            "    GVL.T[3] := REPLACE('abcdef', 'XY', 2, 3);\n"
            "    GVL.T[4] := CONCAT(LEFT('abcdef', 2), MID('abcdef', 2, 3), RIGHT('abcdef', 1));\n"
            "    S5 := CONCAT(S5, 'zz');\n"
            "    GVL.T[5] := S5;\n"
            "    GVL.T[6] := SHORT('vwxyz');\n"
            "    S := CONCAT('" + sixty + "', '" + sixty + "');\n"
            "    GVL.N[3] := LEN(S);\n"
            "    GVL.T[7] := DELETE('abc', 1, P);\n"
            "    GVL.T[8] := INSERT('abc', 'X', 0);\n"
            "    W4 := \"abcdef\";\n"
            "    GVL.N[4] := LEN(W4);\n"
            "    GVL.N[5] := FIND(W4, \"cd\");\n"
            "    GVL.T[9] := CONCAT('ab', 'cd', 'ef');\n"
            "    GVL.A[0] := UDINT#4000000000 + DINT#-1;\n"
            "    GVL.A[1] := UINT#65535 * INT#-1;\n"
            "    GVL.A[2] := MIN(USINT#200, SINT#-100, 7);\n";
        QByteArray project = programWithGlobals({"W : WORD", "I : INT", "Y : BYTE", "O : DINT", "M : SINT", "L : LWORD",
                                                 "U : ULINT", "A : ARRAY[0..2] OF LINT", "N : ARRAY[0..5] OF INT", "T : ARRAY[0..9] OF STRING"},
                                                locals, body);
        project.prepend("FUNCTION SHORT : STRING[3]\nVAR_INPUT IN : STRING; END_VAR\n    SHORT := IN;\nEND_FUNCTION\n");
        MotionProgram program;
        const QString failure = program.build(newDir(), project);
        if (failure.startsWith("gcc or make"))
            VELMORA_SKIP_MISSING_TOOL("gcc or make is not installed");
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(program.init(), 0);
        QCOMPARE(program.cycle(10000000LL), 0);
        auto unsignedValue = [&](const char *name, int size) {
            quint64 v = 0;
            std::memcpy(&v, program.global(name), size_t(size));
            return v;
        };
        QCOMPARE(unsignedValue("W", 2), quint64(32768));
        QCOMPARE(unsignedValue("I", 2), quint64(127));
        QCOMPARE(unsignedValue("Y", 1), quint64(170));
        QCOMPARE(unsignedValue("O", 4), quint64(511));
        QCOMPARE(unsignedValue("M", 1), quint64(0x80));
        QCOMPARE(unsignedValue("L", 8), ~quint64(0));
        QCOMPARE(unsignedValue("U", 8), ~quint64(0));
        const unsigned char *n = program.global("N");
        auto integer = [&](int k) {
            qint16 v = 0;
            std::memcpy(&v, n + 2 * k, 2);
            return int(v);
        };
        const unsigned char *t = program.global("T");
        auto string = [&](int k) { return text(t + 127 * k); };
        QCOMPARE(string(0), QString("abcde"));
        QCOMPARE(integer(0), 5);
        QCOMPARE(integer(1), 3);
        QCOMPARE(integer(2), 0);
        QCOMPARE(string(1), QString("abXc"));
        QCOMPARE(string(2), QString("abef"));
        QCOMPARE(string(3), QString("abXYef"));
        QCOMPARE(string(4), QString("abcdf"));
        QCOMPARE(string(5), QString("abcde")); // CONCAT result kept to the length
        QCOMPARE(string(6), QString("vwx"));   // a function's STRING[3] result
        QCOMPARE(integer(3), 80);              // STRING without a length
        QCOMPARE(string(7), QString("abc"));   // a position beyond the end changes nothing
        QCOMPARE(string(8), QString("Xabc"));
        QCOMPARE(integer(4), 4);
        QCOMPARE(integer(5), 3);
        QCOMPARE(string(9), QString("abcdef"));
        // Mixed signedness computed in a type that holds both operands.
        const unsigned char *a = program.global("A");
        auto wide = [&](int k) {
            qint64 v = 0;
            std::memcpy(&v, a + 8 * k, 8);
            return v;
        };
        QCOMPARE(wide(0), qint64(3999999999));
        QCOMPARE(wide(1), qint64(-65535));
        QCOMPARE(wide(2), qint64(-100));
    }

    void loopsTruncationAndIndexes_data()
    {
        QTest::addColumn<QByteArray>("locals");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("refusal"); // the coded error, or empty when the program builds
        QTest::addColumn<int>("fault");          // what each cycle returns
        QTest::addColumn<qint64>("result");      // GVL.R after the cycles

        const QByteArray count = " DO\n        GVL.R := GVL.R + 1;\n    END_FOR;\n";
        QTest::newRow("LINT loop at the top") << QByteArray("    l : LINT;\n")
            << "    FOR l := LINT#9223372036854775806 TO LINT#9223372036854775807" + count << QByteArray() << 0 << qint64(2);
        QTest::newRow("ULINT loop at the top") << QByteArray("    u : ULINT;\n")
            << "    FOR u := ULINT#18446744073709551614 TO ULINT#18446744073709551615" + count << QByteArray() << 0 << qint64(2);
        QTest::newRow("LINT loop down to the bottom") << QByteArray("    l : LINT;\n")
            << "    FOR l := LINT#-9223372036854775807 TO LINT#-9223372036854775808 BY -1" + count << QByteArray() << 0 << qint64(2);
        QTest::newRow("USINT loop at the top by 100") << QByteArray("    u : USINT;\n")
            << "    FOR u := 55 TO 255 BY 100" + count << QByteArray() << 0 << qint64(3);
        QTest::newRow("SINT loop over its whole range") << QByteArray("    s : SINT;\n")
            << "    FOR s := -128 TO 127" + count << QByteArray() << 0 << qint64(256);
        QTest::newRow("control variable keeps its last value") << QByteArray("    s : SINT;\n")
            << QByteArray("    FOR s := 120 TO 127 BY 5 DO\n    END_FOR;\n    GVL.R := s;\n") << QByteArray() << 0 << qint64(125);
        QTest::newRow("USINT by -1 is refused") << QByteArray("    u : USINT;\n")
            << "    FOR u := 10 TO 0 BY -1" + count << QByteArray("C0001") << 0 << qint64(0);
        QTest::newRow("step of another type is refused") << QByteArray("    i : INT;\n    d : DINT := 1;\n")
            << "    FOR i := 1 TO 10 BY d" + count << QByteArray("C0032") << 0 << qint64(0);

        QTest::newRow("TRUNC into LINT") << QByteArray("    x : LREAL;\n") << QByteArray("    GVL.R := TRUNC(1.0E12);\n") << QByteArray() << 0
                                         << qint64(1000000000000LL);
        QTest::newRow("TRUNC_LINT") << QByteArray("    x : LREAL := -2.5E15;\n") << QByteArray("    GVL.R := TRUNC_LINT(x);\n")
                                    << QByteArray() << 0 << qint64(-2500000000000000LL);
        QTest::newRow("LREAL_TRUNC_LINT") << QByteArray("    x : LREAL := 1.0E12;\n")
                                          << QByteArray("    GVL.R := LREAL_TRUNC_LINT(x) + 1;\n") << QByteArray() << 0
                                          << qint64(1000000000001LL);
        QTest::newRow("TRUNC toward zero") << QByteArray("    x : LREAL := -7.9;\n") << QByteArray("    GVL.R := TRUNC(x);\n")
                                           << QByteArray() << 0 << qint64(-7);
        QTest::newRow("TRUNC of a constant beyond the type") << QByteArray() << QByteArray("    GVL.R := TRUNC(1.0E30);\n")
                                                             << QByteArray("C0001") << 0 << qint64(0);
        QTest::newRow("TRUNC of a constant beyond DINT") << QByteArray("    d : DINT;\n")
            << QByteArray("    d := TRUNC(3.0E9);\n") << QByteArray("C0001") << 0 << qint64(0);

        QTest::newRow("just below one half") << QByteArray("    x : LREAL := 0.49999999999999994;\n")
                                             << QByteArray("    GVL.R := LREAL_TO_INT(x);\n") << QByteArray() << 0 << qint64(0);
        QTest::newRow("one half away from zero") << QByteArray("    x : LREAL := 2.5;\n")
                                                 << QByteArray("    GVL.R := LREAL_TO_LINT(x);\n") << QByteArray() << 0 << qint64(3);
        QTest::newRow("minus one half away from zero") << QByteArray("    x : LREAL := -2.5;\n")
                                                       << QByteArray("    GVL.R := LREAL_TO_DINT(x);\n") << QByteArray() << 0
                                                       << qint64(-3);
        QTest::newRow("large value kept exact") << QByteArray("    x : LREAL := 4503599627370497.0;\n")
                                                << QByteArray("    GVL.R := LREAL_TO_LINT(x);\n") << QByteArray() << 0
                                                << qint64(4503599627370497LL);
        QTest::newRow("REAL to unsigned") << QByteArray("    x : REAL := 1.5;\n") << QByteArray("    GVL.R := REAL_TO_UDINT(x);\n")
                                          << QByteArray() << 0 << qint64(2);

        // Only external variables and an empty VAR block: the program still
        // has storage of its own.
        QTest::newRow("empty VAR block") << QByteArray() << QByteArray("    GVL.R := GVL.R + 5;\n") << QByteArray() << 0
                                         << qint64(5);

        // The run time's fault 1: the cycle ends at the bad index, nothing is
        // written, and the PLC stays stopped.
        QTest::newRow("index beyond the array") << QByteArray("    i : INT := 7;\n")
                                                << QByteArray("    GVL.R := GVL.R + 1;\n    GVL.A[i] := 9;\n    GVL.R := 100;\n")
                                                << QByteArray() << 1 << qint64(1);
        QTest::newRow("index below the array") << QByteArray("    i : INT := 0;\n")
                                               << QByteArray("    GVL.R := GVL.R + 1;\n    GVL.R := GVL.A[i];\n")
                                               << QByteArray() << 1 << qint64(1);
        QTest::newRow("index inside the array") << QByteArray("    i : INT := 5;\n")
                                                << QByteArray("    GVL.A[i] := 9;\n    GVL.R := GVL.R + GVL.A[5];\n")
                                                << QByteArray() << 0 << qint64(9);
    }

    // Loops at the ends of their types, truncation and rounding of reals,
    // and indexes outside an array, each in a program built and cycled twice.
    void loopsTruncationAndIndexes()
    {
        QFETCH(QByteArray, locals);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, refusal);
        QFETCH(int, fault);
        QFETCH(qint64, result);
        MotionProgram program;
        const QString failure =
            program.build(newDir(), programWithGlobals({"R : LINT", "A : ARRAY[1..5] OF INT"}, locals, body));
        if (failure.startsWith("gcc or make"))
            VELMORA_SKIP_MISSING_TOOL("gcc or make is not installed");
        if (!refusal.isEmpty()) {
            QVERIFY2(failure.startsWith("compile failed") && failure.contains(": error: " + refusal + ":"), qPrintable(failure));
            return;
        }
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(program.init(), 0);
        QCOMPARE(program.cycle(10000000LL), fault);
        if (fault) // stopped: the next cycle runs nothing
            QCOMPARE(program.cycle(20000000LL), fault);
        qint64 r = 0;
        std::memcpy(&r, program.global("R"), 8);
        QCOMPARE(r, result);
        qint16 first = -1;
        std::memcpy(&first, program.global("A"), 2);
        QCOMPARE(first, qint16(0));
    }
};

QTEST_GUILESS_MAIN(TestOrbitCompilerSemantics)
#include "tst_orbitcompiler_semantics.moc"
