// A device's debug solution over a program the host tool chain builds from a
// hand-written "POUS.c", with hand-written IEC-to-C rows and maps: line
// ranges, breakpoint resolution, step candidates, the variable merge and the
// look-ups, and what a failed or repeated load leaves.

#include "debugtestsupport.h"
#include "debuginfo.h"
#include "debugsolution.h"
#include "elfparser.h"
#include "iectables.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ZELStudio;

namespace {

// C lines 4..80 each hold one statement, except the empty lines 41 and 45.
QByteArray pousSource()
{
    QByteArray text = "int v;\nvoid f(void)\n{\n";
    for (int line = 4; line <= 80; ++line)
        text += (line == 41 || line == 45) ? QByteArray("\n") : "    v = " + QByteArray::number(line) + ";\n";
    text += "}\n";
    return text;
}

const QByteArray kCompiled = R"(
typedef short IEC_INT;
typedef struct { IEC_INT value; unsigned char flags; } __IEC_INT_t;
typedef struct { __IEC_INT_t X; __IEC_INT_t __TMP; __IEC_INT_t TMP; } MAIN;
MAIN RESOURCE1__INST;
__IEC_INT_t CONFIG__G1;
)";

// IF at ST 10..20 (C 10..14) with positions of branches 0, 1, 1, 2; a WHILE
// at ST 30..35 (C 30..33); plain lines after each.
const QByteArray kSteps = "1 0 10 20 10 14\n"
                          "0 0 11 11 11 11\n"
                          "0 1 12 12 12 12\n"
                          "0 1 13 13 13 13\n"
                          "0 2 14 14 14 14\n"
                          "0 0 21 21 21 21\n"
                          "2 0 30 35 30 33\n"
                          "0 0 31 31 31 31\n"
                          "0 0 32 32 32 32\n"
                          "0 0 36 36 36 36\n";

VariableInfo declared(const std::string& name, qint32 type, qint32 area = 0, qint32 address = 0)
{
    VariableInfo v;
    v.name = name;
    v.typeCode = type;
    v.byteLen = quint32(DATATYPELEN[type]);
    v.valueBytes.assign(v.byteLen, 0);
    v.areaCode = area;
    v.address = address;
    return v;
}

VariableInfo compiled(const std::string& name, qint32 address, qint32 type = INT)
{
    VariableInfo v = declared(name, type);
    v.address = address;
    return v;
}

} // namespace

class TestDebugSolution : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_so;
    QString m_compiled;
    bool m_noGcc = false;

    std::shared_ptr<DebugSolution> solution(const QByteArray& rows, bool varOffsets = false)
    {
        const QString rowsPath = m_dir.filePath(QStringLiteral("iectoc%1.txt").arg(qHash(rows) ^ uint(varOffsets)));
        debugtest::writeFile(rowsPath, rows);
        auto s = std::make_shared<DebugSolution>();
        LineMap lines;
        const unsigned stLines[] = {10, 11, 12, 13, 14, 21, 30, 31, 32, 36, 60, 99, 50};
        for (unsigned i = 0; i < sizeof stLines / sizeof stLines[0]; ++i)
            lines["P"][i + 1] = LineInfo{stLines[i], stLines[i], 0};
        lines["A"][1] = LineInfo{36, 36, 2};
        s->setLineMap(lines);
        s->setElfFile(m_so.toStdString());
        s->setIecToCFile(rowsPath.toStdString());
        if (varOffsets)
            s->setVarOffsetFile(m_dir.filePath(QStringLiteral("varoffset.txt")).toStdString());
        s->setDeviceName("PLC1");
        return s;
    }

    LineDebugInfo cLine(uint32_t line)
    {
        ELFParser parser;
        parser.setElfFile(m_so.toStdString());
        parser.init();
        LineDebugInfo out;
        parser.getLineAssemble(line, out);
        return out;
    }

    std::vector<unsigned long long> positionsOf(const std::vector<BreakPointInfo>& points)
    {
        std::vector<unsigned long long> out;
        for (const BreakPointInfo& p : points)
            out.push_back(p.position);
        return out;
    }

private slots:
    void initTestCase()
    {
        m_so = m_dir.filePath(QStringLiteral("pous.so"));
        const QString error = debugtest::buildC(m_dir.path(), QStringLiteral("POUS.c"), pousSource(), m_so);
        m_noGcc = error == QLatin1String("gcc is not installed");
        QVERIFY2(m_noGcc || error.isEmpty(), qPrintable(error));
        m_compiled = m_dir.filePath(QStringLiteral("compiled.so"));
        if (!m_noGcc)
            QVERIFY(debugtest::buildC(m_dir.path(), QStringLiteral("compiled.c"), kCompiled, m_compiled).isEmpty());
    }

    void init()
    {
        if (m_noGcc)
            VELMORA_SKIP_MISSING_TOOL("gcc is not installed");
    }

    void rowsGiveCodeRanges()
    {
        const QByteArray rows = "0 0 50 50 50 50\n"
                                "0 0 50 50 52 52\n" // a second row of ST line 50: the first counts
                                "0 0 60 60 40 42\n" // C line 41 has no code
                                "0 0 70 70 0 4294967295\n"
                                "0 0 80 80 41 41\n"; // no code at all: dropped
        auto s = solution(rows);
        QVERIFY(s->init());
        const auto& table = s->getDebugInfo()->getLineDebugInfo();
        QCOMPARE(table.at(50).startAddress, cLine(50).startAddress);
        QCOMPARE(table.at(60).startAddress, cLine(40).startAddress);
        QCOMPARE(table.at(60).endAddress, cLine(42).endAddress);
        QVERIFY(cLine(42).endAddress > cLine(40).endAddress);
        // A row over every C line visits only the lines that exist.
        ELFParser parser;
        parser.setElfFile(m_so.toStdString());
        QVERIFY(parser.init());
        const auto all = parser.getLineAssembleRange(0, 4294967295u);
        QCOMPARE(table.at(70).startAddress, all.front().startAddress);
        QCOMPARE(table.at(70).endAddress, all.back().endAddress);
        QVERIFY(!table.count(80));

        // With a variable offset file the rows keep their C line numbers.
        auto motion = solution(rows, true);
        QVERIFY(motion->init());
        QCOMPARE(motion->getDebugInfo()->getLineDebugInfo().at(60).startAddress, 40u);
        QCOMPARE(motion->getDebugInfo()->getLineDebugInfo().at(60).endAddress, 42u);
    }

    void statementsEncloseTheirLines()
    {
        const QByteArray rows = "1 0 10 20 10 20\n"   // IF 10..20
                                "2 0 12 15 12 15\n"   // WHILE 12..15 inside it
                                "0 0 13 13 13 13\n"
                                "0 0 14 14 41 41\n"   // no code: dropped, still closes nothing
                                "0 0 16 16 16 16\n"   // after the loop, inside the IF
                                "0 0 21 21 21 21\n";  // after both
        auto s = solution(rows);
        QVERIFY(s->init());
        const auto& table = s->getDebugInfo()->getLineDebugInfo();
        const auto kinds = [&table](uint32_t line) {
            QList<uint32_t> out;
            for (const Statement& st : table.at(line).statements)
                out << st.kind;
            return out;
        };
        QCOMPARE(kinds(13), (QList<uint32_t>{2, 1}));
        QCOMPARE(kinds(16), (QList<uint32_t>{1}));
        QCOMPARE(kinds(21), QList<uint32_t>{});
        QCOMPARE(table.at(12).statements.front().firstLine, 12u);
        QCOMPARE(table.at(12).statements.front().lastLine, 15u);
        QCOMPARE(table.at(12).statements.front().endAddress, cLine(15).endAddress);
    }

    void positionsResolveToBreakpoints()
    {
        auto s = solution(kSteps);
        QVERIFY(s->init());
        BreakPointInfo info;
        QVERIFY(s->getBreakInfo("P", 1, info));
        QCOMPARE(info.pouName, std::string("P"));
        QCOMPARE(info.fileIndex, uint16_t(2)); // "A" sorts first
        QCOMPARE(info.stLine, 10u);
        QCOMPARE(info.address, cLine(10).startAddress);
        QCOMPARE(info.statements.size(), size_t(1));
        QCOMPARE(info.statements.front().kind, 1u);

        BreakPointInfo none;
        none.pouName = "unchanged";
        QVERIFY(!s->getBreakInfo("P", 12, none)); // ST line 99 has no row
        QCOMPARE(none.fileIndex, uint16_t(2));
        QCOMPARE(none.pouName, std::string("unchanged"));
        QVERIFY(!s->getBreakInfo("Q", 1, none));
        QCOMPARE(none.fileIndex, uint16_t(0));

        // The break-info map answers the device's stop address.
        BreakPointInfo stopped;
        QVERIFY(s->getBreakPointInfo(cLine(31).startAddress, stopped));
        QCOMPARE(stopped.position, 8ull);
        QVERIFY(!s->getBreakPointInfo(cLine(31).startAddress + 1, stopped) || stopped.position == 8);

        // User breakpoints: the first at an address stays; delete by address.
        BreakPointInfo first;
        QVERIFY(s->setBreakPoint("P", 2, first));
        BreakPointInfo again = first;
        again.pouName = "other";
        s->setBreakPoint(again);
        QCOMPARE(s->getAllBreakPoint().size(), size_t(1));
        QCOMPARE(s->getAllBreakPoint().at(first.address).pouName, std::string("P"));
        BreakPointInfo byAddress;
        byAddress.address = first.address;
        s->deleteBreakPoint(byAddress);
        QVERIFY(s->getAllBreakPoint().empty());
        BreakPointInfo unresolved;
        QVERIFY(!s->setBreakPoint("P", 12, unresolved));
        QVERIFY(s->getAllBreakPoint().empty());
    }

    void breakpointsRequestedBeforeTheLoadResolveWithIt()
    {
        auto s = solution(kSteps);
        BreakPointInfo out;
        QVERIFY(!s->setBreakPoint("P", 3, out)); // nothing read yet
        QVERIFY(s->getAllBreakPoint().empty());
        QVERIFY(s->getBreakPoints().at("P").count(3));
        QVERIFY(s->init());
        QCOMPARE(s->getAllBreakPoint().size(), size_t(1));
        QCOMPARE(s->getAllBreakPoint().begin()->second.stLine, 12u);
    }

    void stepCandidates_data()
    {
        QTest::addColumn<unsigned long long>("from");
        QTest::addColumn<std::vector<unsigned long long>>("expected");
        // Head of the IF: the first position of branch 1, that of branch 2,
        // then the first position after the statement.
        QTest::newRow("kind 1 head") << 1ull << std::vector<unsigned long long>{3, 5, 6};
        // Inside branch 1: the next position of the same branch.
        QTest::newRow("inside kind 1") << 3ull << std::vector<unsigned long long>{4};
        // Last position of branch 1: past the statement.
        QTest::newRow("end of a branch") << 4ull << std::vector<unsigned long long>{6};
        // Head of the WHILE: the head, the next position inside, the first after.
        QTest::newRow("kind 2 head") << 7ull << std::vector<unsigned long long>{7, 8, 10};
        // Last position inside the loop: back to its head and the one after it.
        QTest::newRow("end of a loop body") << 9ull << std::vector<unsigned long long>{7, 8, 10};
        // A plain line: the next position; the last one wraps to the first.
        QTest::newRow("plain") << 6ull << std::vector<unsigned long long>{7};
        QTest::newRow("last") << 10ull << std::vector<unsigned long long>{1};
    }
    void stepCandidates()
    {
        QFETCH(unsigned long long, from);
        QFETCH(std::vector<unsigned long long>, expected);
        auto s = solution(kSteps);
        QVERIFY(s->init());
        BreakPointInfo head;
        QVERIFY(s->getBreakInfo("P", from, head));
        std::vector<BreakPointInfo> next;
        s->getNextBreakPoints(head.address, next);
        QCOMPARE(positionsOf(next), expected);
        std::vector<BreakPointInfo> nothing;
        s->getNextBreakPoints(head.address + 100000, nothing);
        QVERIFY(nothing.empty());
    }

    void mergeOfCompilerVariables()
    {
        VarMap declaredMap;
        declaredMap["K"] = {declared("X", INT), declared("Y", INT, MemoryArea, 4), declared("A", INT, MemoryArea, 10),
                            declared("B", INT), declared("I", INT), declared("E", INT)};
        declaredMap["K"][2].isArray = true;
        declaredMap["K"][3].isArray = true;
        declaredMap["K"][5].isStruct = true;
        declaredMap["EMPTY"] = {declared("Z", BOOL)};
        VarMap compiledMap;
        VariableInfo color = compiled("E", 700, 22);
        color.byteLen = 4;
        color.enumTypeName = "COLOR";
        color.enumItems = {{"RED", 0}, {"GREEN", 1}};
        compiledMap["K"] = {compiled("X", 8192),      compiled("Y", 8200),      compiled("A[0]", 4096),
                            compiled("A[1]", 4098),   compiled("A[2]", 4100),   compiled("B[0]", 5000),
                            compiled("I.Y", 6000),    compiled("__TMP", 6100),  compiled("TMP", 6200),
                            color};
        std::map<std::string, VariableInfo> located;
        DebugInfo::mergeInternalVars(compiledMap, declaredMap, located);

        const auto& k = declaredMap.at("K");
        QCOMPARE(k[0].address, 8192); // unlocated: the compiler's address
        QCOMPARE(k[1].areaCode, qint32(MemoryArea));
        QCOMPARE(k[1].address, 4); // located: keeps its area offset
        QCOMPARE(k[5].typeCode, qint32(22));
        QCOMPARE(k[5].byteLen, 4u);
        QCOMPARE(k[5].valueBytes.size(), size_t(4));
        QCOMPARE(k[5].enumItems.size(), size_t(2));
        QStringList added;
        for (size_t i = 6; i < k.size(); ++i)
            added << QString::fromStdString(k[i].name) + "@" + QString::number(k[i].areaCode) + ":" + QString::number(k[i].address);
        QCOMPARE(added, (QStringList{"A[0]@3:10", "A[1]@3:12", "A[2]@3:14", "B[0]@0:5000", "__TMP@0:6100"}));
        QCOMPARE(located.size(), size_t(3));
        QCOMPARE(located.at("K.A[2]").address, 14);
        QCOMPARE(declaredMap.at("EMPTY").size(), size_t(1));

        DebugSolution s;
        s.setVarInfo(declaredMap);
        s.buildFindMap();
        QVERIFY(s.getOneVarInfo("K.A[0]"));
        QVERIFY(!s.getOneVarInfo("K.A"));
        QVERIFY(s.getOneVarInfo("K.E")); // an enumeration, even flagged as a user type
        QCOMPARE(s.getOneVarInfo("K", "X")->address, 8192);
        VariableInfo copy;
        QVERIFY(!s.getOneVarInfo("NONE", "X", copy));
        QVERIFY(s.getOneVarInfo("K", "__TMP", copy));
        QCOMPARE(copy.address, 6100);
        s.setAddressMapToVar();
        QCOMPARE(s.getAddressMapToVar(MemoryArea, 13), (std::vector<std::string>{"K.A[1]"}));
        QCOMPARE(s.getAddressMapToVar(MemoryArea, 4), (std::vector<std::string>{"K.Y"}));
        QVERIFY(s.getAddressMapToVar(MemoryArea, 16).empty());
        QVERIFY(s.getAddressMapToVar(InputArea, 10).empty());
    }

    void failedAndRepeatedLoads()
    {
        auto s = solution(kSteps);
        s->setElfFile(m_compiled.toStdString());
        VarMap vars;
        vars["INST"] = {declared("X", INT)};
        vars["CONFIG"] = {declared("CONFIG__G1", INT)};
        s->setVarMap(vars);
        QVERIFY(s->init());
        const size_t loaded = s->getVarInfo().at("INST").size();
        QCOMPARE(loaded, size_t(2)); // X and __TMP; TMP is not declared
        QVERIFY(s->getOneVarInfo("INST", "__TMP"));
        QVERIFY(!s->getOneVarInfo("INST", "TMP"));
        QVERIFY(s->init());
        QCOMPARE(s->getVarInfo().at("INST").size(), loaded); // nothing appended twice

        BreakPointInfo user;
        user.address = 1234;
        user.pouName = "P";
        s->setBreakPoint(user);
        s->setElfFile(m_dir.filePath(QStringLiteral("missing.so")).toStdString());
        QVERIFY(!s->init());
        QVERIFY(!s->getIsInit());
        QVERIFY(s->getVarInfo().empty());
        BreakPointInfo stopped;
        QVERIFY(!s->getBreakPointInfo(1234, stopped));
        QCOMPARE(s->getAllBreakPoint().size(), size_t(1));
        QCOMPARE(s->getLineMap().at("P").size(), size_t(13));
        // A program that is back loads as before.
        s->setElfFile(m_compiled.toStdString());
        QVERIFY(s->init());
        QCOMPARE(s->getVarInfo().at("INST").size(), loaded);

        // Without the row file there is nothing to break on: not loaded.
        auto noRows = solution(kSteps);
        noRows->setIecToCFile(m_dir.filePath(QStringLiteral("none.txt")).toStdString());
        QVERIFY(!noRows->init());
        QCOMPARE(noRows->getDeviceState(), E_PLC_STATE(8));
    }

    void originLookups()
    {
        DebugSolution s;
        BreakPointInfo origin;
        origin.pouName = "MAIN";
        origin.position = 7;
        origin.section = 2;
        s.setIecToOrigin({{12, origin}});
        s.setIecToPouVar({{20, ZELEditor::PouVarInfo{QStringLiteral("MAIN"), 3}}});
        BreakPointInfo out;
        QVERIFY(s.getOriginInfo(12, out));
        QCOMPARE(out.position, 7ull);
        QCOMPARE(out.section, 2u);
        QVERIFY(!s.getOriginInfo(13, out));
        ZELEditor::PouVarInfo var;
        QVERIFY(s.getOriginPouVarInfo(20, var));
        QCOMPARE(var.line, 3ull);
        QVERIFY(!s.getOriginPouVarEditorInfo(20, var));
    }
};

QTEST_GUILESS_MAIN(TestDebugSolution)
#include "tst_debugsolution.moc"
