// The PLCopen export dialog: the tree it builds from the project, the
// downward check propagation, and the export flags OK writes (and Cancel
// leaves alone).

#include "exportplcopendialog.h"

#include "exchange/exchangedialogs.h"
#include "storefixture.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace ZELStudio;
using namespace StoreFixture;

namespace {

// The child of item whose record name is name (depth first); null if none.
QTreeWidgetItem* find(QTreeWidgetItem* item, const QString& name, int kind = -1)
{
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        const ProjectTreeNodeInfo info = ExportPLCOpenDialog::nodeInfo(child);
        if (info.nodeName == name && (kind < 0 || info.nodeType == kind))
            return child;
        if (QTreeWidgetItem* deeper = find(child, name, kind))
            return deeper;
    }
    return nullptr;
}

QStringList childTexts(QTreeWidgetItem* item)
{
    QStringList texts;
    for (int i = 0; i < item->childCount(); ++i)
        texts << item->child(i)->text(0);
    return texts;
}

std::shared_ptr<Pou> pou(const QString& name, PouType type = ProgramPou)
{
    auto p = named<Pou>(name);
    p->pouType = type;
    return p;
}

std::shared_ptr<HardwareConfiguration> module(const QString& name, const QString& slot)
{
    return descriptionWith(name, QStringLiteral("ModuleConfigParameter"), {{QStringLiteral("SlotNum"), slot}});
}

// PLC1: data types, lists (one in a folder), POUs (two in folder F1, one
// at the top), tasks, axes, an EtherCAT bus with slaves and modules, and an
// expansion module with its own bus. PLC2: only a data type.
void buildProject()
{
    freshProject({"PLC1", "PLC2"});
    const auto plc = store()->getDevice("PLC1");
    auto structType = named<CustomDataTypeList>("Point");
    structType->customDataType = CustomStructType;
    auto enumType = named<CustomDataTypeList>("Color");
    enumType->customDataType = CustomEnumType;
    plc->pouManage.addCustomDataTypeList(structType);
    plc->pouManage.addCustomDataTypeList(enumType);
    plc->addGlobalVar(named<GlobalVars>("GVL"));
    plc->addGlobalVar(named<GlobalVars>("IoList"));
    auto listFolder = named<FolderInfo>("Io");
    listFolder->folderType = GlobalVarFolder;
    listFolder->contents["IoList"] = true;
    plc->folders[GlobalVarFolder].push_back(listFolder);

    plc->addPou(pou("Main"));
    plc->addPou(pou("Motor", FunctionBlockPou));
    plc->addPou(pou("calc", FunctionPou));
    auto f1 = named<FolderInfo>("F1");
    f1->folderType = PouFolder;
    f1->contents["Motor"] = true;
    auto sub = named<FolderInfo>("Sub");
    sub->folderType = PouFolder;
    sub->contents["calc"] = true;
    f1->subFolders.push_back(sub);
    plc->folders[PouFolder].push_back(f1);

    plc->addTask(named<Task>("MainTask"));
    plc->axes.push_back(descriptionWith("AxisB", "AxisConfigParameter", {{"AxisNumber", "2"}}));
    plc->axes.push_back(descriptionWith("AxisA", "AxisConfigParameter", {{"AxisNumber", "1"}}));
    plc->axes.push_back(descriptionWith("AxisC", "AxisConfigParameter", {{"AxisNumber", "10"}}));

    auto ethercat = bus("EtherCAT", "Master", description("EtherCAT_Master"));
    auto coupler = description("Coupler");
    coupler->childConfigurations = {module("DI8", "3"), module("DO8", "1"), module("AI4", "1")};
    ethercat->slaveStations = {coupler, description("Drive1")};
    store()->addBusProtocol("PLC1", ethercat);
    auto oddBus = bus("Odd_Bus", "Slave", description("OddBusMaster"));
    oddBus->slaveStations = {description("OddSlave")};
    store()->addBusProtocol("PLC1", oddBus);

    auto expansion = std::make_shared<OutwardExpansionConfiguration>();
    expansion->hardwareConfiguration = description("CommBoard");
    auto expansionBus = bus("CANopen", "Master", description("CANopen_Manager"));
    expansionBus->slaveStations = {description("Valve")};
    expansion->netWorkConfigurations.push_back(expansionBus);
    plc->addChildConfiguration(expansion);

    store()->getDevice("PLC2")->pouManage.addCustomDataTypeList(named<CustomDataTypeList>("OnlyType"));
}

} // namespace

class TestExportPLCOpenDialog : public QObject
{
    Q_OBJECT

private slots:
    void init() { buildProject(); }

    void formAndTexts()
    {
        ExportPLCOpenDialog dialog(store()->getProjectNode());
        QCOMPARE(dialog.objectName(), QStringLiteral("ExportPLCOpenDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Export PLCOPEN"));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(dialog.findChild<QPushButton*>("pushButtonOK")->text(), QStringLiteral("Ok"));
        QCOMPARE(dialog.findChild<QPushButton*>("pushButtonCancel")->text(), QStringLiteral("Cancel"));
        QVERIFY(dialog.tree()->isHeaderHidden());
        QVERIFY(!dialog.tree()->expandsOnDoubleClick());
        QVERIFY(!dialog.tree()->currentItem());
    }

    void treeOfADevice()
    {
        ExportPLCOpenDialog dialog(store()->getProjectNode());
        QTreeWidget* tree = dialog.tree();
        QCOMPARE(tree->topLevelItemCount(), 2);
        QTreeWidgetItem* plc = tree->topLevelItem(0);
        QCOMPARE(childTexts(plc), QStringList({"Data type", "Variable management", "POU", "Task Config",
                                               "Motion control axis", "CommBoard", "EtherCAT_Master",
                                               "OddBusMaster"}));
        QVERIFY(plc->isExpanded());
        QCOMPARE(plc->checkState(0), Qt::Unchecked);
        QCOMPARE(childTexts(plc->child(0)), QStringList({"Color (ENUM)", "Point (STRUCT)"}));
        // Folders and objects sort together; objects sit in their folders.
        QTreeWidgetItem* pous = plc->child(2);
        QCOMPARE(childTexts(pous), QStringList({"F1", "Main (PRG)"}));
        QCOMPARE(childTexts(pous->child(0)), QStringList({"Motor (FB)", "Sub"}));
        QCOMPARE(childTexts(pous->child(0)->child(1)), QStringList({"calc (FUN)"}));
        QCOMPARE(childTexts(plc->child(1)->child(0)), QStringList({"GVL", "Io"}));
        // Axes by axis number, modules by slot (the second slot 1 keeps its place).
        QCOMPARE(childTexts(plc->child(4)), QStringList({"AxisA", "AxisB", "AxisC"}));
        QTreeWidgetItem* coupler = find(plc, "Coupler", ZELStudio::BusSlaveNode);
        QVERIFY(coupler);
        QCOMPARE(childTexts(coupler), QStringList({"DO8", "DI8", "AI4"}));
        // The bus record: description name, then protocol_role.
        const ProjectTreeNodeInfo busInfo = ExportPLCOpenDialog::nodeInfo(plc->child(6));
        QCOMPARE(busInfo.nodeType, int(ZELStudio::BusProtocolNode));
        QCOMPARE(busInfo.nodeName, QStringLiteral("EtherCAT_Master"));
        QCOMPARE(busInfo.nodeSubName, QStringLiteral("EtherCAT_Master"));
        QCOMPARE(busInfo.deviceName, QStringLiteral("PLC1"));
        // A device with a data type but no POU still has an empty POU node.
        QTreeWidgetItem* plc2 = tree->topLevelItem(1);
        QCOMPARE(childTexts(plc2), QStringList({"Data type", "POU"}));
        QCOMPARE(plc2->child(1)->childCount(), 0);
        QCOMPARE(QMetaType::type("ZELStudio::SProjectTreeNodeInfo"), qMetaTypeId<ProjectTreeNodeInfo>());
    }

    // Checking a device checks all below; unchecking one POU afterwards
    // leaves the rest checked; OK writes that.
    void checkedDeviceExportsAllButTheUncheckedPou()
    {
        ExportPLCOpenDialog dialog(store()->getProjectNode());
        QTreeWidgetItem* plc = dialog.tree()->topLevelItem(0);
        plc->setCheckState(0, Qt::Checked);
        QList<QTreeWidgetItem*> unchecked;
        std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
            if (item->checkState(0) != Qt::Checked)
                unchecked << item;
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i));
        };
        walk(plc);
        QVERIFY(unchecked.isEmpty());
        QCOMPARE(dialog.tree()->topLevelItem(1)->checkState(0), Qt::Unchecked);

        find(plc, "Motor")->setCheckState(0, Qt::Unchecked);
        QCOMPARE(plc->checkState(0), Qt::Checked);
        QCOMPARE(find(plc, "F1")->checkState(0), Qt::Checked);
        dialog.on_pushButtonOK_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        const auto device = store()->getDevice("PLC1");
        QVERIFY(device->exportFlag);
        QVERIFY(device->hasExportContent);
        QVERIFY(!store()->getPou("PLC1", "Motor")->exportFlag);
        QVERIFY(!store()->getFolderInfo("PLC1", PouFolder, {"F1"})->contents.at("Motor"));
        QVERIFY(store()->getPou("PLC1", "Main")->exportFlag);
        QVERIFY(store()->getFolderInfo("PLC1", PouFolder, {"F1", "Sub"})->contents.at("calc"));
        QVERIFY(store()->getFolderInfo("PLC1", PouFolder, {"F1"})->exportFlag);
        QVERIFY(store()->getTask("PLC1", "MainTask")->exportFlag);
        QVERIFY(store()->getAxis("PLC1", "AxisC")->exportFlag);
        const auto plc2 = store()->getDevice("PLC2");
        QVERIFY(!plc2->exportFlag);
        QVERIFY(!plc2->hasExportContent);
        QVERIFY(!store()->getDataTypeVarList("PLC2", "OnlyType")->exportFlag);
    }

    void cancelChangesNoFlag()
    {
        // Flags as a previous export left them.
        store()->getPou("PLC1", "Main")->exportFlag = false;
        store()->getTask("PLC1", "MainTask")->exportFlag = true;
        ExportPLCOpenDialog dialog(store()->getProjectNode());
        dialog.tree()->topLevelItem(0)->setCheckState(0, Qt::Checked);
        find(dialog.tree()->topLevelItem(0), "MainTask")->setCheckState(0, Qt::Unchecked);
        dialog.findChild<QPushButton*>("pushButtonCancel")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!store()->getPou("PLC1", "Main")->exportFlag);
        QVERIFY(store()->getTask("PLC1", "MainTask")->exportFlag);
        QVERIFY(store()->getDevice("PLC1")->exportFlag);
        QVERIFY(store()->getPou("PLC1", "Motor")->exportFlag);
    }

    void checkedSlaveRaisesItsBus()
    {
        ExportPLCOpenDialog dialog(store()->getProjectNode());
        QTreeWidgetItem* plc = dialog.tree()->topLevelItem(0);
        find(plc, "Drive1")->setCheckState(0, Qt::Checked);
        find(plc, "DO8")->setCheckState(0, Qt::Checked);
        find(plc, "OddSlave")->setCheckState(0, Qt::Checked);
        find(plc, "Valve")->setCheckState(0, Qt::Checked);
        dialog.on_pushButtonOK_clicked();

        const auto ethercat = store()->getBusProtocol("PLC1", "EtherCAT", "Master", "");
        QVERIFY(ethercat->exportFlag);
        QVERIFY(store()->getNetWorkSlaveStation("PLC1", "EtherCAT", "Drive1")->exportFlag);
        const auto coupler = store()->getNetWorkSlaveStation("PLC1", "EtherCAT", "Coupler");
        QVERIFY(coupler->exportFlag); // raised by its checked module
        QVERIFY(coupler->childConfigurations[1]->exportFlag);   // DO8
        QVERIFY(!coupler->childConfigurations[0]->exportFlag);  // DI8
        // "Odd_Bus": the protocol name is the part before the first "_".
        const auto odd = store()->getDevice("PLC1")->netWorkConfigurations[1];
        QVERIFY(odd->slaveStations[0]->exportFlag);
        QCOMPARE(odd->exportFlag, true); // untouched: no bus "Odd" to find
        // An expansion slave raises its bus and its module.
        QVERIFY(store()->getChildConfiguration("PLC1", "CommBoard")->exportFlag);
        QVERIFY(store()->getBusProtocol("PLC1", "CommBoard", "CANopen", "Master", "")->exportFlag);
        QVERIFY(!store()->getDevice("PLC1")->exportFlag);
        QVERIFY(store()->getDevice("PLC1")->hasExportContent);
        QVERIFY(!store()->getPou("PLC1", "Main")->exportFlag);
    }

    void uncheckedBusWithOneSlave()
    {
        ExportPLCOpenDialog dialog(store()->getProjectNode());
        QTreeWidgetItem* plc = dialog.tree()->topLevelItem(0);
        find(plc, "Drive1")->setCheckState(0, Qt::Checked);
        dialog.on_pushButtonOK_clicked();
        QVERIFY(store()->getBusProtocol("PLC1", "EtherCAT", "Master", "")->exportFlag);
        QVERIFY(store()->getNetWorkSlaveStation("PLC1", "EtherCAT", "Drive1")->exportFlag);
        QVERIFY(!store()->getNetWorkSlaveStation("PLC1", "EtherCAT", "Coupler")->exportFlag);
    }

    void uncheckedFolderWithCheckedPous()
    {
        ExportPLCOpenDialog dialog(store()->getProjectNode());
        QTreeWidgetItem* plc = dialog.tree()->topLevelItem(0);
        QTreeWidgetItem* folder = find(plc, "F1", ZELStudio::FolderNode);
        folder->setCheckState(0, Qt::Checked);
        folder->setCheckState(0, Qt::Checked);
        dialog.tree()->blockSignals(true); // the user unchecks the folder alone
        folder->setCheckState(0, Qt::Unchecked);
        dialog.tree()->blockSignals(false);
        dialog.on_pushButtonOK_clicked();
        QVERIFY(!store()->getFolderInfo("PLC1", PouFolder, {"F1"})->exportFlag);
        QVERIFY(store()->getFolderInfo("PLC1", PouFolder, {"F1", "Sub"})->exportFlag);
        QVERIFY(store()->getPou("PLC1", "Motor")->exportFlag);
        QVERIFY(store()->getFolderInfo("PLC1", PouFolder, {"F1"})->contents.at("Motor"));
        QVERIFY(store()->getFolderInfo("PLC1", PouFolder, {"F1", "Sub"})->contents.at("calc"));
        QVERIFY(!store()->getPou("PLC1", "Main")->exportFlag);
        // The list folder kind is 1.
        QVERIFY(!store()->getFolderInfo("PLC1", GlobalVarFolder, {"Io"})->exportFlag);
    }

    // The writer leaves out what the dialog did not choose.
    void writerFollowsTheChoice()
    {
        store()->getProjectNode()->contentHeader.name = QStringLiteral("Line");
        ExportPLCOpenDialog dialog(store()->getProjectNode());
        QTreeWidgetItem* plc = dialog.tree()->topLevelItem(0);
        plc->setCheckState(0, Qt::Checked);
        find(plc, "Motor")->setCheckState(0, Qt::Unchecked);
        dialog.on_pushButtonOK_clicked();
        QTemporaryDir dir;
        const QString path = dir.filePath("Line.xml");
        QVERIFY(store()->save(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray xml = file.readAll();
        QVERIFY(xml.contains("name=\"Main\""));
        QVERIFY(!xml.contains("name=\"Motor\""));
        QVERIFY(!xml.contains("name=\"PLC2\""));
    }

    void emptyProject()
    {
        freshProject({});
        ExportPLCOpenDialog dialog(store()->getProjectNode());
        QCOMPARE(dialog.tree()->topLevelItemCount(), 0);
        dialog.on_pushButtonOK_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void installsAsTheExportSelection()
    {
        ExportSelection::setChooser(nullptr);
        QVERIFY(!ExportSelection::hasChooser());
        ExportPLCOpenDialog::install();
        QVERIFY(ExportSelection::hasChooser());
        ExportSelection::setChooser(nullptr);
    }
};

QTEST_MAIN(TestExportPLCOpenDialog)
#include "tst_exportplcopendialog.moc"
