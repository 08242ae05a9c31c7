// The editors' look-ups by name: the execute block, library precedence,
// the type conversions and the ST call templates.

#include "libfixture.h"
#include "liblookups.h"

#include <QtTest>

using namespace LibFixture;
using ZELLibManage::LibLookups;

namespace {

QStringList pinNames(const LibManager::LibTypeData& entry)
{
    QStringList names;
    for (const auto& pin : entry.funcDetailsData)
        names << pin.paragram;
    return names;
}

LibManager::LibTypeData entry(const QString& kind, const QString& name,
                              const QList<QPair<QString, QString>>& pins)
{
    LibManager::LibTypeData data;
    data.funcType = kind;
    data.funcName = name;
    for (const auto& pin : pins)
        data.funcDetailsData.append(LibManager::LibFuncDetailsData(pin.first, "", pin.second, "BOOL", "none"));
    return data;
}

} // namespace

class TestLibLookups : public QObject
{
    Q_OBJECT

    std::unique_ptr<LibLookups> loaded()
    {
        auto lookups = std::make_unique<LibLookups>();
        lookups->getManager()->init();
        lookups->fillTransFunctionNameList();
        return lookups;
    }

private slots:
    void init()
    {
        setLanguage(0);
        removeUserFolder(QStringLiteral("lib"));
        removeUserFolder(QStringLiteral("compiler"));
    }

    void executeBlockInAnyCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("lower") << "execute";
        QTest::newRow("upper") << "EXECUTE";
        QTest::newRow("mixed") << "Execute";
    }

    void executeBlockInAnyCase()
    {
        QFETCH(QString, name);
        LibLookups lookups;
        // A catalogue entry of the same name is never returned.
        LibManager::LibType group;
        group.libTypeData = {entry("function", "EXECUTE", {{"Input", "X"}})};
        lookups.getManager()->addUserDIYLib(group);
        const auto execute = lookups.getFunctionDataByName(name);
        QCOMPARE(execute.funcName, QStringLiteral("EXECUTE"));
        QCOMPARE(execute.funcType, QStringLiteral("function"));
        QCOMPARE(pinNames(execute), (QStringList{"EN", "ENO"}));
        QCOMPARE(execute.funcDetailsData[0].declare, QStringLiteral("Input"));
        QCOMPARE(execute.funcDetailsData[1].declare, QStringLiteral("Output"));
    }

    void importedEntryOverridesBuiltInByName()
    {
        installAcme();
        const auto lookups = loaded();
        QCOMPARE(lookups->getFunctionDataByName("mc_reset").funcMessage, QStringLiteral("acme reset"));
        const auto builtIn = lookups->getFunctionBlock("MC_RESET");
        QVERIFY(builtIn.funcMessage.isEmpty());
        QCOMPARE(builtIn.funcDetailsData.size(), 8);
        LibManager::LibTypeData imported;
        QVERIFY(lookups->isExternImportLib("mc_reset", imported));
        QCOMPARE(imported.funcMessage, QStringLiteral("acme reset"));
        QVERIFY(!lookups->isExternImportLib("MC_Stop", imported));
        // Names once each, upper-cased; the name list keeps both.
        QVERIFY(lookups->getExistFuncNames().contains("MC_RESET"));
        QCOMPARE(lookups->getDefaultLibNameList().count("MC_Reset"), 2);
        QVERIFY(lookups->isValidFunctionBlockName("acmehome"));
        QVERIFY(!lookups->isValidFunctionBlockName("nothing"));
        QVERIFY(lookups->getFunctionDataByName(QString()).funcName.isEmpty());
        QVERIFY(lookups->getFunctionDataByName("nothing").funcName.isEmpty());
    }

    // Within one group the first entry of a name counts; a later group's
    // entry replaces an earlier group's.
    void firstWithinAGroupLastAcrossGroups()
    {
        LibLookups lookups;
        LibManager::LibType one;
        auto a = entry("function", "F", {});
        a.funcMessage = "one-a";
        auto b = entry("function", "f", {});
        b.funcMessage = "one-b";
        one.libTypeData = {a, b};
        lookups.getManager()->addUserDIYLib(one);
        QCOMPARE(lookups.getFunctionDataByName("F").funcMessage, QStringLiteral("one-a"));
        LibManager::LibType two;
        auto c = entry("function", "F", {});
        c.funcMessage = "two";
        two.libTypeData = {c};
        lookups.getManager()->addUserDIYLib(two);
        QCOMPARE(lookups.getFunctionDataByName("f").funcMessage, QStringLiteral("two"));
        QCOMPARE(lookups.getFunctionBlock("f").funcMessage, QStringLiteral("one-a"));
    }

    void conversions_data()
    {
        QTest::addColumn<bool>("withGeneric");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("listed, trailing blanks") << true << "int_to_real" << "INT_TO_REAL";
        QTest::newRow("not listed: generic") << true << "A_TO_B" << "???_TO_???";
        QTest::newRow("ending in _TO_") << true << "A_TO_" << "???_TO_???";
        QTest::newRow("two _TO_") << true << "A_TO_B_TO_C" << "";
        QTest::newRow("commented line") << true << "DINT_TO_LREAL" << "???_TO_???";
        QTest::newRow("listed without generic") << false << "INT_TO_REAL" << "INT_TO_REAL";
        QTest::newRow("generic missing") << false << "A_TO_B" << "";
    }

    void conversions()
    {
        QFETCH(bool, withGeneric);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QVERIFY(writeUserFile(LibLookups::transFunctionListFile(),
                              "# conversions\n\nINT_TO_REAL   \r\n#DINT_TO_LREAL\nBOOL_TO_INT\n"));
        if (withGeneric)
            installAcme();
        const auto lookups = loaded();
        QCOMPARE(lookups->transFunctionNames(), (QStringList{"INT_TO_REAL", "BOOL_TO_INT"}));
        const auto found = lookups->getFunctionDataByName(name);
        QCOMPARE(found.funcName, expected);
        // Conversion entries carry the generic entry's pins.
        if (!expected.isEmpty() && withGeneric)
            QCOMPARE(pinNames(found), (QStringList{"EN", "IN", "ENO", "OUT"}));
        if (!withGeneric && !expected.isEmpty())
            QVERIFY(found.funcDetailsData.isEmpty());
        QCOMPARE(lookups->isValidFunctionBlockName("bool_to_int"), true);
    }

    void missingConversionListLeavesNoNames()
    {
        const auto lookups = loaded();
        QVERIFY(lookups->transFunctionNames().isEmpty());
    }

    void callTemplates_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("pins"); // declare:name
        QTest::addColumn<QString>("expected");
        QTest::newRow("only EN and ENO") << "X" << "function" << QStringList{"Input:EN", "Output:ENO"}
                                         << "X( );\n";
        QTest::newRow("no pins") << "X" << "function" << QStringList{} << "X( );\n";
        QTest::newRow("function skips OUT, keeps Out")
            << "F" << "function" << QStringList{"Input:EN", "Input:A", "Output:ENO", "Output:OUT", "Output:Out"}
            << "F(A := ,\n\tOut =>  );\n";
        QTest::newRow("block lists OUT") << "i" << "functionblock" << QStringList{"Output:OUT"}
                                         << "i(\tOUT =>  );\n";
        QTest::newRow("unknown direction skipped") << "i" << "functionblock" << QStringList{"Local:L", "Input:A"}
                                                   << "i(A :=  );\n";
    }

    void callTemplates()
    {
        QFETCH(QString, target);
        QFETCH(QString, kind);
        QFETCH(QStringList, pins);
        QFETCH(QString, expected);
        LibManager::LibTypeData data;
        data.funcType = kind;
        for (const QString& pin : pins)
            data.funcDetailsData.append(
                LibManager::LibFuncDetailsData(pin.section(':', 0, 0), "", pin.section(':', 1), "BOOL", "none"));
        QString text = target;
        LibLookups::appendFunctionStr(text, data);
        QCOMPARE(text, expected);
    }

    void callTemplateOfMcReset()
    {
        const auto lookups = loaded();
        QString text = QStringLiteral("MC_Reset_inst1");
        LibLookups::appendFunctionStr(text, lookups->getFunctionBlock("MC_Reset"));
        QCOMPARE(text, QStringLiteral("MC_Reset_inst1(Axis := ,\n\tExecute := ,\n\tDone => ,\n\tBusy => ,\n"
                                      "\tError => ,\n\tErrorID =>  );\n"));
    }
};

QTEST_GUILESS_MAIN(TestLibLookups)
#include "tst_liblookups.moc"
