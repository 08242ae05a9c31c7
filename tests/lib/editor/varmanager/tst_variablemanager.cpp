// The variable manager: when a new list counts as a change, the error text,
// online values looked up by the debugger's names, prepared-value keys and
// the registry of global list managers.

#include "debugger/debugmanager.h"
#include "debugger/debugmodule.h"
#include "debugger/debugsolution.h"
#include "onlinenames.h"
#include "qsingleton.h"
#include "variablemanager.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using ZELEditor::VariableManager;
using ZELStudio::VarAttribute;

namespace {

VarAttribute declaration(const QString& name, const QString& type = QStringLiteral("INT"))
{
    VarAttribute var;
    var.scope = QStringLiteral("VAR");
    var.name = name;
    var.type = type;
    return var;
}

ZELStudio::DebugManager* debugManager()
{
    return ZELStudio::QSingleton<ZELStudio::DebugManager>::getInstance();
}

// A debug session of device "PLC" whose information holds these records
// (an INT each, of the given value).
void session(const QList<QPair<QString, qint16>>& records)
{
    // Records by their scope (the part before the first dot), as a load
    // of the compiled program files them.
    ZELStudio::VarMap scopes;
    for (const auto& record : records) {
        ZELStudio::VariableInfo info;
        info.name = record.first.section(QLatin1Char('.'), 1).toStdString();
        info.typeCode = 2;
        info.areaCode = record.first.contains(QLatin1String("SYS")) ? 4 : 3;
        info.valueBytes = {quint8(record.second & 0xff), quint8((record.second >> 8) & 0xff)};
        scopes[record.first.section(QLatin1Char('.'), 0, 0).toStdString()].push_back(info);
    }
    auto solution = std::make_shared<ZELStudio::DebugSolution>();
    solution->setVarMap(scopes);
    solution->buildFindMap();
    debugManager()->addOneDebugSolution("PLC", solution);
    debugManager()->setCurDeviceName("PLC");
}

} // namespace

class TestVariableManager : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { debugManager()->removeDebugSolution("PLC"); }

    void unchangedListsAnnounceNothing_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("fresh equal copy") << "";
        QTest::newRow("online value only") << "online";
        QTest::newRow("prepared value only") << "prepared";
    }

    void unchangedListsAnnounceNothing()
    {
        QFETCH(QString, change);
        const QList<VarAttribute> first{declaration("a"), declaration("b")};
        VariableManager manager(nullptr, first);
        manager.setListVar({declaration("a"), declaration("c")});
        const QList<VarAttribute> previous = manager.listRemoveThisTime();

        QList<VarAttribute> copy;
        for (const VarAttribute& var : manager.listVar())
            copy.append(VarAttribute(var.scope, var.name, var.type, var.address, var.initialValueText, var.attributes,
                                     var.documentation, var.arrayElementType, var.dimensions, ZELStudio::InitialValue()));
        if (change == QLatin1String("online"))
            copy[1].onlineValue = QStringLiteral("17");
        else if (change == QLatin1String("prepared"))
            copy[1].preparedValue = QStringLiteral("18");
        QSignalSpy changed(&manager, &VariableManager::varChanged);
        manager.setListVar(copy);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(manager.listRemoveThisTime().size(), previous.size());
        QCOMPARE(manager.listRemoveThisTime().at(1).name, QStringLiteral("b"));
    }

    void realChangesAnnounceAndKeepThePreviousList()
    {
        VariableManager manager(nullptr, {declaration("a")});
        QSignalSpy changed(&manager, &VariableManager::varChanged);
        manager.setListVar({declaration("a", QStringLiteral("DINT"))});
        manager.setListVar({declaration("x")});
        QCOMPARE(changed.count(), 2);
        QCOMPARE(manager.listRemoveThisTime().first().type, QStringLiteral("DINT"));
        QCOMPARE(manager.listVar().first().name, QStringLiteral("x"));
        manager.setListVar(manager.listVar());
        QCOMPARE(changed.count(), 2);
    }

    void errorTextAppendsOnlyWhileTheFlagIsSet()
    {
        VariableManager manager;
        manager.setHasError(true);
        manager.setErrorText(QStringLiteral("a"));
        manager.setErrorText(QStringLiteral("b"));
        QCOMPARE(manager.errorText(), QStringLiteral("ab"));
        manager.setHasError(false);
        manager.setErrorText(QStringLiteral("a"));
        manager.setErrorText(QStringLiteral("b"));
        QCOMPARE(manager.errorText(), QStringLiteral("b"));
    }

    void globalValueFoundUnderItsFallbackName()
    {
        session({{QStringLiteral("CONFIG.CONFIG__X"), 42}});
        VariableManager manager;
        QCOMPARE(manager.getCurrentVarValue(QStringLiteral("P"), QStringLiteral("X")), QStringLiteral("42"));
        QCOMPARE(manager.getVarValue(QStringLiteral("CONFIG__X")), QStringLiteral("42"));
        QCOMPARE(manager.getVarValue(QStringLiteral("X")), QStringLiteral("42"));
        // The cache answers until it is cleared, whatever the session holds.
        session({{QStringLiteral("CONFIG.CONFIG__X"), 7}});
        QCOMPARE(manager.getCurrentVarValue(QStringLiteral("P"), QStringLiteral("X")), QStringLiteral("42"));
        manager.clearVarValue();
        QCOMPARE(manager.getCurrentVarValue(QStringLiteral("P"), QStringLiteral("X")), QStringLiteral("7"));
    }

    void ownVariableCachedUnderItsName()
    {
        session({{QStringLiteral("P.V"), -3}, {QStringLiteral("CONFIG.CONFIG__V"), 9}});
        VariableManager manager;
        QCOMPARE(manager.getCurrentVarValue(QStringLiteral("P"), QStringLiteral("V")), QStringLiteral("-3"));
        QCOMPARE(manager.getVarValue(QStringLiteral("V")), QStringLiteral("-3"));
        manager.setShowMode(ZELStudio::ShowHexadecimal);
        manager.clearVarValue();
        QCOMPARE(manager.getCurrentVarValue(QStringLiteral("P"), QStringLiteral("V")), QStringLiteral("16#FFFD"));
    }

    void unknownVariableIsAskedAgain()
    {
        session({});
        VariableManager manager;
        QCOMPARE(manager.getCurrentVarValue(QStringLiteral("P"), QStringLiteral("Y")), QString());
        session({{QStringLiteral("P.Y"), 5}});
        QCOMPARE(manager.getCurrentVarValue(QStringLiteral("P"), QStringLiteral("Y")), QStringLiteral("5"));
    }

    void withoutSessionNothingIsFound()
    {
        debugManager()->setCurDeviceName("NONE");
        VariableManager manager;
        QCOMPARE(manager.getCurrentVarValue(QStringLiteral("P"), QStringLiteral("X")), QString());
        QVERIFY(!manager.isSMVariable(QStringLiteral("P"), QStringLiteral("X")));
        QVERIFY(manager.getVarForWrite(QStringLiteral("P"), "X").name.empty());
    }

    void systemAreaAndWriteRecords()
    {
        session({{QStringLiteral("CONFIG.CONFIG__SYS"), 1}, {QStringLiteral("MAIN.a.b"), 2}});
        VariableManager manager;
        QVERIFY(manager.isSMVariable(QStringLiteral("MAIN"), QStringLiteral("SYS")));
        QVERIFY(!manager.isSMVariable(QStringLiteral("MAIN"), QStringLiteral("a.b")));
        // The record of that scope, whatever case the editor gives its name in.
        const ZELStudio::VariableInfo record = manager.getVarForWrite(QStringLiteral("main"), "a.b");
        QCOMPARE(record.name, std::string("a.b"));
        QCOMPARE(int(record.valueBytes.at(0)), 2);
    }

    void preparedValueKeys_data()
    {
        QTest::addColumn<QString>("pou");
        QTest::addColumn<QString>("var");
        QTest::addColumn<QString>("key");
        QTest::newRow("global") << "main" << "CONFIG__A" << "CONFIG.CONFIG__A";
        QTest::newRow("own") << "main" << "a" << "MAIN.A";
    }

    void preparedValueKeys()
    {
        QFETCH(QString, pou);
        QFETCH(QString, var);
        QFETCH(QString, key);
        ZELDebugger::DebugModule* module = debugManager()->getDebugModule();
        VariableManager manager;
        manager.setDeviceName(QStringLiteral("PLC"));
        // Stored straight under the key: only the right key finds it.
        module->clearVarPreparedValue(QStringLiteral("PLC"));
        module->setPreparedValue(QStringLiteral("PLC"), key.section('.', 0, 0), key.section('.', 1), QStringLiteral("12"),
                                 3, false, ZELStudio::ShowDecimal);
        QCOMPARE(manager.getVarPreparedValue(pou, var), std::make_pair(QStringLiteral("12"), 3));
        manager.clearVarPreparedValue();
        QCOMPARE(manager.getVarPreparedValue(pou, var).first, QString());
    }

    void registryForgetsDestroyedManagers()
    {
        auto* first = new VariableManager;
        auto* second = new VariableManager;
        VariableManager::insertGlobalManagerHash(QStringLiteral("D"), QStringLiteral("GVL"), first);
        VariableManager::insertGlobalManagerHash(QStringLiteral("D"), QStringLiteral("GVL"), second);
        QCOMPARE(VariableManager::getGlobalManagerHash(QStringLiteral("D"), QStringLiteral("GVL")), second);
        VariableManager::insertGlobalManagerHash(QStringLiteral("E"), QStringLiteral("L2"), second);
        delete second;
        QCOMPARE(VariableManager::getGlobalManagerHash(QStringLiteral("D"), QStringLiteral("GVL")), nullptr);
        QVERIFY(VariableManager::getGlobalManagerHash(QStringLiteral("E")).isEmpty());
        VariableManager::removeGlobalManagerHash(QStringLiteral("NEW"), QStringLiteral("L"));
        QVERIFY(VariableManager::getGlobalManagerHash(QStringLiteral("NEW")).isEmpty());
        delete first;
    }

    void extraListKeepsDuplicates()
    {
        VariableManager manager;
        manager.insertListExtraVar(declaration("R_TRIG_CONTACT_1_", QStringLiteral("R_TRIG")));
        manager.insertListExtraVar(declaration("R_TRIG_CONTACT_1_", QStringLiteral("R_TRIG")));
        QCOMPARE(manager.getListExtraVar().size(), 2);
        manager.clearExtraVar();
        QVERIFY(manager.getListExtraVar().isEmpty());
    }

    void onlineNames_data()
    {
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("expected");
        using namespace ZELEditor::OnlineNames;
        QTest::newRow("global") << globalName("GVL", "a") << "CONFIG__GVL__a";
        QTest::newRow("member") << memberPath(globalName("GVL", "s"), "m") << "CONFIG__GVL__s.m";
        QTest::newRow("1 index") << indexPath("a", {3}) << "a[3]";
        QTest::newRow("3 indices") << indexPath("a", {1, 2, 3}) << "a[1,2,3]";
        QTest::newRow("key") << key("Main", "x.y") << "MAIN.X.Y";
        QTest::newRow("fall-back") << globalFallback("X") << "CONFIG.CONFIG__X";
        QTest::newRow("fall-back prefixed") << globalFallback("CONFIG__X") << "CONFIG.CONFIG__X";
        QTest::newRow("rising contact") << contactEdgeName(true, 12) << "R_TRIG_CONTACT_12_";
        QTest::newRow("falling block input") << blockInputEdgeName(false, 7, "IN") << "F_TRIG_FUNCTION_7_IN_";
        QTest::newRow("function output") << functionOutputName("add", 4, "out") << "ADD4_OUT_";
        QTest::newRow("coil") << coilSaveName(9) << "COIL_9_";
    }

    void onlineNames()
    {
        QFETCH(QString, made);
        QFETCH(QString, expected);
        QCOMPARE(made, expected);
    }
};

QTEST_MAIN(TestVariableManager)
#include "tst_variablemanager.moc"
