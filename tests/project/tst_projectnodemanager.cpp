// The project tree's node facade reaches the one store, and the library
// panel's look-ups the store relies on.

#include "storefixture.h"

#include "facade/zelprojectmanager.h"
#include "liblookups.h"
#include "nodes/zelprojectnodemanager.h"

#include <QtTest>

using namespace ZELStudio;
using namespace StoreFixture;

namespace {

LibManager::LibTypeData entry(const QString& type, const QString& name, const QString& message)
{
    LibManager::LibTypeData data;
    data.funcType = type;
    data.funcName = name;
    data.funcMessage = message;
    return data;
}

} // namespace

class TestProjectNodeManager : public QObject
{
    Q_OBJECT

private slots:
    // Before any project: the facade answers exactly as the store does.
    void beforeAnyProject()
    {
        store()->setProjectInfo(nullptr, QString(), QString());
        ZELProjectNodeManager nodes;
        QVERIFY(!nodes.getDevice("PLC1"));
        QVERIFY(!nodes.addPou("PLC1", named<Pou>("P"), {}));
        QVERIFY(nodes.getPous("PLC1").isEmpty());
        QVERIFY(!nodes.deleteChildConfiguration("PLC1", "X"));
        QVERIFY(!nodes.updateTask("PLC1", "T", IntervalTask, "", "", "", "", ""));
        QString key = QStringLiteral("kept");
        QVERIFY(!nodes.getPassword(key));
        QVERIFY(nodes.getProjectPath().isEmpty());
    }

    void forwardsToTheStore()
    {
        freshProject({"PLC1"});
        ZELProjectNodeManager nodes;
        QCOMPARE(nodes.getDevice("plc1"), store()->getDevice("PLC1"));
        QVERIFY(nodes.addPou("PLC1", named<Pou>("Main"), {}));
        QVERIFY(nodes.addTask("PLC1", named<Task>("T")));
        QVERIFY(nodes.addTaskInstance("PLC1", "T", named<PouInstance>("Main")));
        QVERIFY(nodes.renamePou("PLC1", "Main", "Main2", {}));
        QCOMPARE(nodes.getPouInstance("PLC1", "T", 0)->name, QStringLiteral("Main2"));

        // The three operations with another store name.
        QVERIFY(nodes.updateTask("PLC1", "T", EventTask, "t#5ms", "2", "Rising edge", "Ev", "0"));
        QCOMPARE(store()->getTask("PLC1", "T")->kind, qint32(EventTask));
        QVERIFY(nodes.addDataType("PLC1", named<CustomDataTypeList>("Rec")));
        QVERIFY(nodes.renameDataTypeVarList("PLC1", "rec", "Rec2", {}));
        QVERIFY(store()->getDataTypeVarList("PLC1", "Rec2"));

        QVERIFY(nodes.addChildConfiguration("PLC1", description("Board")));
        QCOMPARE(nodes.takeChildConfiguration("PLC1", "board")->hardwareConfiguration->name, QStringLiteral("Board"));
    }

    // clearProject reaches the same store operation as closeProject.
    void clearProjectIsCloseProject()
    {
        freshProject({"PLC1", "PLC2"});
        ZELProjectNodeManager().clearProject();
        QVERIFY(store()->getDevicesList().isEmpty());
        QVERIFY(store()->getProjectNode());
        freshProject({"PLC1"});
        ZELProjectManager().closeProject();
        QVERIFY(store()->getDevicesList().isEmpty());
    }

    void libraryLookups()
    {
        ZELLibManage::LibLookups panel;
        LibManager::LibType builtIn;
        builtIn.libTypeData = {entry("functionblock", "MC_Power", "built-in"), entry("function", "LIMIT", "built-in")};
        LibManager::LibType imported;
        imported.libTypeData = {entry("functionblock", "mc_power", "imported")};
        panel.getManager()->addUserDIYLib(builtIn);
        panel.getManager()->addUserDIYLib(imported);
        // By name: the later library wins; as a block: the first.
        QCOMPARE(panel.getFunctionDataByName("MC_POWER").funcMessage, QStringLiteral("imported"));
        QCOMPARE(panel.getFunctionBlock("mc_Power").funcMessage, QStringLiteral("built-in"));
        QCOMPARE(panel.getFunctionDataByName("limit").funcName, QStringLiteral("LIMIT"));
        QVERIFY(panel.getFunctionDataByName("MC_Stop").funcName.isEmpty());
        QVERIFY(panel.getFunctionDataByName(QString()).funcName.isEmpty());
        for (const char* name : {"Execute", "EXECUTE", "execute"}) {
            const auto execute = panel.getFunctionDataByName(name);
            QCOMPARE(execute.funcName, QStringLiteral("EXECUTE"));
            QCOMPARE(execute.funcDetailsData.size(), 2);
            QCOMPARE(execute.funcDetailsData[0].paragram, QStringLiteral("EN"));
            QCOMPARE(execute.funcDetailsData[1].paragram, QStringLiteral("ENO"));
        }
        QVERIFY(panel.getFunctionBlock("execute").funcName.isEmpty());
    }
};

QTEST_MAIN(TestProjectNodeManager)
#include "tst_projectnodemanager.moc"
