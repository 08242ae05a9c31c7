// The DWARF capture over programs the host tool chain builds: what it keeps
// of each debugging entry and of the "POUS.c" line table, and what it does
// with files that are no programs.

#include "debugtestsupport.h"
#include "dwarfdump/dwarfcapture.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <set>

namespace {

const QByteArray kProgram = R"(
typedef short IEC_INT;
typedef struct { IEC_INT value; unsigned char flags; } __IEC_INT_t;
typedef enum { COLOR__RED = 0, COLOR__GREEN = 1 } COLOR;
struct POINT { int x; int y; struct POINT* next; };
typedef struct { IEC_INT table[3][2]; } __ARRAY_OF_IEC_INT_3_2__1__0;
__IEC_INT_t CONFIG__GVL__X;
COLOR CONFIG__GVL__SHADE;
struct POINT origin;
__ARRAY_OF_IEC_INT_3_2__1__0 grid;
int caf\u00e9 = 1;
int work(int n)
{
    int local = n * 2;
    return local + CONFIG__GVL__X.value;
}
)";

struct Captured
{
    int result = -1;
    std::vector<dieinfo> records; // shallow copies, texts not kept
    std::map<int, int> tagCounts;
    std::vector<QByteArray> names;
    std::vector<lineinfo> rows;
    QByteArray typeText;
    QByteArray locationText;
    int64_t room = 0;
};

QByteArray attribute(const dieinfo& record, uint16_t code)
{
    for (int64_t a = 0; a < record.attrCount; ++a) {
        if (record.attrs[a].code == code && record.attrs[a].text)
            return record.attrs[a].text;
    }
    return QByteArray();
}

Captured capture(const QString& path)
{
    std::lock_guard<std::mutex> lock(captureMutex());
    Captured out;
    out.result = solveextrainfo(path.toUtf8().constData());
    out.room = dieinfomaxcount;
    for (int64_t i = 0; i < dieinfocount; ++i) {
        const dieinfo& record = dieinfoneed[i];
        ++out.tagCounts[record.tag];
        out.records.push_back(record);
        out.names.push_back(attribute(record, 0x03));
        if (record.tag == 0x34 && attribute(record, 0x03) == "origin") {
            out.typeText = attribute(record, 0x49);
            out.locationText = attribute(record, 0x02);
        }
    }
    for (int64_t i = 0; i < lineinfocount; ++i)
        out.rows.push_back(lineinfo_pous[i]);
    freeCapturedLists();
    return out;
}

} // namespace

class TestDwarfCapture : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString program(const QString& name, const QByteArray& source)
    {
        const QString output = m_dir.filePath(name + QStringLiteral(".so"));
        const QString error = debugtest::buildC(m_dir.path(), name, source, output);
        if (error == QLatin1String("gcc is not installed"))
            return QString();
        return error.isEmpty() ? output : QStringLiteral("!") + error;
    }

private slots:
    void entriesOfTheTenTagsAsReadelfListsThem()
    {
        const QString so = program(QStringLiteral("program.c"), kProgram);
        if (so.isEmpty())
            VELMORA_SKIP_MISSING_TOOL("gcc is not installed");
        QVERIFY2(!so.startsWith('!'), qPrintable(so));
        const QMap<int, int> expected = debugtest::readelfCapturedTagCounts(so);
        QVERIFY(expected.value(0x34) > 0);
        QCOMPARE(debugtest::capturedTagCounts(so), expected);
        const Captured got = capture(so);
        QCOMPARE(got.result, int(CaptureDone));
        int total = 0;
        for (int count : expected)
            total += count;
        QCOMPARE(int(got.records.size()), total);
        // Nothing else: no unit, subprogram or parameter entries.
        QVERIFY(!got.tagCounts.count(0x11) && !got.tagCounts.count(0x2e) && !got.tagCounts.count(0x05));
        // The function's local variable sits one level below the function.
        bool localFound = false;
        for (size_t i = 0; i < got.records.size(); ++i) {
            if (got.names[i] == "local") {
                localFound = true;
                QCOMPARE(got.records[i].level, 2);
            }
        }
        QVERIFY(localFound);
        // A name outside printable ASCII is kept in %-escapes.
        QVERIFY(std::find(got.names.begin(), got.names.end(), QByteArray("caf%c3%a9")) != got.names.end());
        // References in the unit-relative form, addresses as DW_OP_addr.
        QVERIFY2(QRegularExpression(QStringLiteral("^<0x[0-9a-f]{8,}>$")).match(QString::fromLatin1(got.typeText)).hasMatch(),
                 got.typeText.constData());
        QVERIFY2(got.locationText.contains("DW_OP_addr 0x"), got.locationText.constData());
    }

    void roomDoublesFromTen_data()
    {
        QTest::addColumn<int>("variables");
        QTest::newRow("9") << 9;
        QTest::newRow("10") << 10;
        QTest::newRow("20") << 20;
        QTest::newRow("45") << 45;
    }
    void roomDoublesFromTen()
    {
        QFETCH(int, variables);
        QByteArray source;
        for (int i = 0; i < variables; ++i)
            source += "int v" + QByteArray::number(i) + ";\n";
        const QString so = program(QStringLiteral("vars%1.c").arg(variables), source);
        if (so.isEmpty())
            VELMORA_SKIP_MISSING_TOOL("gcc is not installed");
        QVERIFY2(!so.startsWith('!'), qPrintable(so));
        const Captured got = capture(so);
        const int count = int(got.records.size());
        QCOMPARE(count, variables + 1); // and the one base type
        int64_t room = 10;
        while (room < count)
            room *= 2;
        QCOMPARE(got.room, room);
    }

    void onlyAPousFileTableIsTaken_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("taken");
        QTest::newRow("POUS.c") << "POUS.c" << true;
        QTest::newRow("lower case") << "pous.c" << false;
        QTest::newRow("other extension") << "POUS.cc.c" << false;
        QTest::newRow("longer name") << "MYPOUS.c" << false;
    }
    void onlyAPousFileTableIsTaken()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, taken);
        QTemporaryDir dir;
        const QString so = dir.filePath(QStringLiteral("p.so"));
        const QString error = debugtest::buildC(dir.path(), fileName, "int x;\nint f(int a)\n{\n    x = a;\n    return x;\n}\n", so);
        if (error == QLatin1String("gcc is not installed"))
            VELMORA_SKIP_MISSING_TOOL("gcc is not installed");
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const Captured got = capture(so);
        QCOMPARE(!got.rows.empty(), taken);
        if (taken) {
            std::set<uint64_t> lines;
            for (const lineinfo& row : got.rows)
                lines.insert(row.line);
            // Every line that holds code has a row; nothing beyond the file.
            QVERIFY(lines.count(3) || lines.count(2));
            QVERIFY(lines.count(4) && lines.count(5));
            QVERIFY(*lines.rbegin() <= 6);
        }
    }

    void filesThatAreNoProgramLeaveNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("text") << "text";
        QTest::newRow("truncated") << "truncated";
        QTest::newRow("no DWARF") << "plain";
    }
    void filesThatAreNoProgramLeaveNothing()
    {
        QFETCH(QString, kind);
        QString path = m_dir.filePath(kind);
        if (kind == QLatin1String("text")) {
            QVERIFY(debugtest::writeFile(path, "this is no object file\n"));
        } else if (kind == QLatin1String("truncated") || kind == QLatin1String("plain")) {
            const QString so = m_dir.filePath(kind + QStringLiteral(".so"));
            const QString error = debugtest::buildC(m_dir.path(), kind + QStringLiteral(".c"), kProgram, so,
                                                    kind == QLatin1String("plain")
                                                        ? QStringList{QStringLiteral("-shared"), QStringLiteral("-fPIC"), QStringLiteral("-g0")}
                                                        : QStringList{QStringLiteral("-shared"), QStringLiteral("-fPIC")});
            if (error == QLatin1String("gcc is not installed"))
                VELMORA_SKIP_MISSING_TOOL("gcc is not installed");
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QFile file(so);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QVERIFY(debugtest::writeFile(path, kind == QLatin1String("truncated") ? bytes.left(200) : bytes));
        }
        const Captured got = capture(path);
        QVERIFY(got.result == CaptureDone || got.result == CaptureNotAnObject);
        if (kind == QLatin1String("missing") || kind == QLatin1String("text"))
            QCOMPARE(got.result, int(CaptureNotAnObject));
        QVERIFY(got.records.empty());
        QVERIFY(got.rows.empty());
        QVERIFY(!dieinfoneed && !lineinfo_pous);
    }

    void aLaterLongerPousTableStaysInsideTheList()
    {
        // Two units whose sources are both called POUS.c: the list is made for
        // the first table; the longer second one must not write past it.
        const QString gcc = QStandardPaths::findExecutable(QStringLiteral("gcc"));
        if (gcc.isEmpty())
            VELMORA_SKIP_MISSING_TOOL("gcc is not installed");
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath(QStringLiteral("a")));
        QDir().mkpath(dir.filePath(QStringLiteral("b")));
        QByteArray longer = "int b1;\nvoid fb(void)\n{\n";
        for (int i = 0; i < 200; ++i)
            longer += "    b1 = " + QByteArray::number(i) + ";\n";
        longer += "}\n";
        QVERIFY(debugtest::writeFile(dir.filePath(QStringLiteral("a/POUS.c")), "int a1;\nvoid fa(void)\n{\n    a1 = 1;\n}\n"));
        QVERIFY(debugtest::writeFile(dir.filePath(QStringLiteral("b/POUS.c")), longer));
        for (const char* unit : {"a", "b"}) {
            const QString source = dir.filePath(QStringLiteral("%1/POUS.c").arg(QLatin1String(unit)));
            const auto built = debugtest::run(gcc, {"-O0", "-gdwarf-4", "-fPIC", "-c", source, "-o", source + ".o"});
            QVERIFY2(built.exitCode == 0, built.err.constData());
        }
        const QString both = dir.filePath(QStringLiteral("both.so"));
        const auto linked = debugtest::run(gcc, {"-shared", dir.filePath(QStringLiteral("a/POUS.c.o")),
                                                 dir.filePath(QStringLiteral("b/POUS.c.o")), "-o", both});
        QVERIFY2(linked.exitCode == 0, linked.err.constData());
        const Captured got = capture(both);
        QCOMPARE(got.result, int(CaptureDone));
        QVERIFY(!got.rows.empty());
        QVERIFY(got.rows.size() < 20); // the first, short table's row count
    }

    // Thousands of nested blocks, each with a variable: the walk neither
    // recurses per level nor searches past a subtree for its sibling again,
    // and entries below the depth bound are left out.
    void deepNestingIsBounded_data()
    {
        QTest::addColumn<int>("depth");
        QTest::newRow("within the bound") << 200;
        QTest::newRow("15,000 levels") << 15000;
    }
    void deepNestingIsBounded()
    {
        QFETCH(int, depth);
        QByteArray source = "int sink;\nvoid deep(void)\n{\n";
        for (int i = 0; i < depth; ++i)
            source += "{ volatile int v" + QByteArray::number(i) + " = sink; sink = v" + QByteArray::number(i) + ";\n";
        source += QByteArray("}\n").repeated(depth) + "}\nint after;\n";
        const QString so = program(QStringLiteral("deep%1.c").arg(depth), source);
        if (so.isEmpty())
            VELMORA_SKIP_MISSING_TOOL("gcc is not installed");
        QVERIFY2(!so.startsWith('!'), qPrintable(so));
        QElapsedTimer timer;
        timer.start();
        const Captured got = capture(so);
        // Generous for a loaded machine; the walk it replaces took minutes.
        QVERIFY2(timer.elapsed() < 60000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(got.result, int(CaptureDone));
        int blockVariables = 0;
        int deepest = 0;
        for (size_t i = 0; i < got.records.size(); ++i) {
            if (got.names[i].startsWith('v') && got.records[i].tag == 0x34)
                ++blockVariables;
            deepest = std::max(deepest, int(got.records[i].level));
        }
        // The function sits at level 1, its outer block at 2: the variable
        // of block i at level i + 3.
        const int kept = std::min(depth, DwarfCaptureMaxDepth - 2);
        QCOMPARE(blockVariables, kept);
        QVERIFY(deepest <= DwarfCaptureMaxDepth);
        // Entries after the deep function are still read.
        QVERIFY(std::find(got.names.begin(), got.names.end(), QByteArray("after")) != got.names.end());
    }

    void textsAreEscaped()
    {
        char* copy = sanitizedCopy("50% a\xc3\xa9\tb\x7f");
        QCOMPARE(QByteArray(copy), QByteArray("50%25 a%c3%a9\tb%7f"));
        std::free(copy);
        QVERIFY(!sanitizedCopy(nullptr));
    }
};

QTEST_GUILESS_MAIN(TestDwarfCapture)
#include "tst_dwarfcapture.moc"
