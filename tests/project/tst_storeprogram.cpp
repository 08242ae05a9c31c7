// The store's program objects: POUs, tasks and their instances, global
// variable lists, data types, library references, protection flags, and
// the folder trees that follow POUs and lists.

#include "storefixture.h"

#include "liblookups.h"
#include "store/messagesink.h"

#include <QtTest>

using namespace ZELStudio;
using namespace StoreFixture;

namespace {

const QString D = QStringLiteral("PLC1");

QStringList namesOf(const std::vector<std::shared_ptr<Pou>>& list)
{
    QStringList names;
    for (const auto& item : list)
        names << (item ? item->name : QStringLiteral("<null>"));
    return names;
}

QStringList instanceNames(const std::shared_ptr<Task>& task)
{
    QStringList names;
    for (const auto& instance : task->pouInstances)
        names << instance->name;
    return names;
}

std::shared_ptr<PouInstance> instance(const QString& name)
{
    return named<PouInstance>(name);
}

std::shared_ptr<Pou> pou(const QString& name, qint32 type = ProgramPou)
{
    auto p = named<Pou>(name);
    p->pouType = type;
    return p;
}

std::shared_ptr<FolderInfo> folder(const QString& name, int kind, const QStringList& contents = {})
{
    auto f = named<FolderInfo>(name);
    f->folderType = kind;
    for (const QString& entry : contents)
        f->contents.emplace(entry, true);
    return f;
}

std::shared_ptr<Task> taskWith(const QString& name, const QStringList& instances)
{
    auto task = named<Task>(name);
    for (const QString& entry : instances)
        task->addPouInstance(instance(entry));
    return task;
}

} // namespace

class TestStoreProgram : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        freshProject({D, QStringLiteral("PLC2")});
        // A refused name would otherwise wait in a modal message box.
        m_messages = std::make_shared<HeadlessMessageSink>();
        ProjectMessages::setSink(m_messages);
    }

    void cleanup()
    {
        store()->setLibManagerViewe(nullptr);
        ProjectMessages::setSink(nullptr);
    }

    // ---------------------------------------------------------------- POUs

    void pouLookupIgnoresCase()
    {
        const auto main = pou(QStringLiteral("MAIN"));
        QVERIFY(store()->addPou(D, main, {}));
        QCOMPARE(store()->getPou(D, QStringLiteral("main")), main);
        QCOMPARE(store()->getPou(store()->getDevice(D), QStringLiteral("Main")), main);
        QVERIFY(!store()->getPou(QStringLiteral("PLC2"), QStringLiteral("main")));
        QVERIFY(store()->getPous(QStringLiteral("nothing")).isEmpty());
        QVERIFY(!store()->addPou(QStringLiteral("nothing"), pou("X"), {}));
        QVERIFY(!store()->addPou(D, nullptr, {}));
        QCOMPARE(store()->getPous(D), QStringList{"MAIN"});
    }

    void insertPou_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("front") << 0 << QStringList{"N", "A", "B", "C"};
        QTest::newRow("last place") << 2 << QStringList{"A", "B", "N", "C"};
        QTest::newRow("minus one appends") << -1 << QStringList{"A", "B", "C", "N"};
        QTest::newRow("99 appends") << 99 << QStringList{"A", "B", "C", "N"};
    }

    void insertPou()
    {
        QFETCH(int, index);
        QFETCH(QStringList, expected);
        for (const char* name : {"A", "B", "C"})
            store()->addPou(D, pou(name), {});
        QVERIFY(store()->insertPou(index, D, pou("N"), {}));
        QCOMPARE(store()->getPous(D), expected);
    }

    // Renaming a POU renames its callers in every task of that device only.
    void renamePouRenamesInstancesOfThatDevice()
    {
        store()->addPou(D, pou("Prg"), {});
        store()->addTask(D, taskWith("Fast", {"PRG", "Other"}));
        store()->addTask(D, taskWith("Slow", {"prg", "Prg(second)", "Prgx(other)"}));
        store()->addPou("PLC2", pou("Prg"), {});
        store()->addTask("PLC2", taskWith("Fast", {"Prg"}));

        QVERIFY(store()->renamePou(D, "Prg", "Prg2", {}));
        QCOMPARE(store()->getPous(D), QStringList{"Prg2"});
        QCOMPARE(instanceNames(store()->getTask(D, "fast")), (QStringList{"Prg2", "Other"}));
        // A named instance keeps its own name.
        QCOMPARE(instanceNames(store()->getTask(D, "Slow")), (QStringList{"Prg2", "Prg2(second)", "Prgx(other)"}));
        QCOMPARE(instanceNames(store()->getTask("PLC2", "Fast")), QStringList{"Prg"});
        QVERIFY(!store()->renamePou(D, "Missing", "X", {}));
    }

    void updatePouInfoSetsTypeAndRenames()
    {
        store()->addFolderPou(D, folder("Lib", PouFolder), {}, {});
        store()->addPou(D, pou("Calc"), {"lib"});
        store()->getFolderInfo(D, PouFolder, {"Lib"})->contents["Calc"] = false;
        QVERIFY(store()->updatePouInfo(D, "Calc", "Calc2", {"Lib"}, FunctionPou, "INT", "doc"));
        const auto changed = store()->getPou(D, "Calc2");
        QCOMPARE(changed->pouType, qint32(FunctionPou));
        QCOMPARE(changed->returnType, QStringLiteral("INT"));
        QCOMPARE(changed->documentation, QStringLiteral("doc"));
        const auto& contents = store()->getFolderInfo(D, PouFolder, {"Lib"})->contents;
        QCOMPARE(contents.size(), std::size_t(1));
        QCOMPARE(contents.at("Calc2"), false); // the export flag goes with the name
    }

    // The folder entry follows add and take; a vanished folder path skips
    // only the folder step.
    void pouFolderEntries()
    {
        store()->addFolderPou(D, folder("Top", PouFolder), {}, {});
        QVERIFY(store()->addPou(D, pou("Motor"), {"TOP"}));
        QCOMPARE(store()->getFolderInfo(D, PouFolder, {"Top"})->contents.count("Motor"), std::size_t(1));
        const auto taken = store()->takePou(D, "Motor", {"Top"});
        QVERIFY(taken);
        QVERIFY(store()->getFolderInfo(D, PouFolder, {"Top"})->contents.empty());
        QVERIFY(store()->getPous(D).isEmpty());

        store()->addPou(D, taken, {"Top"});
        QVERIFY(store()->deletePou(D, "motor", {"Gone"}));
        QVERIFY(store()->getPous(D).isEmpty());
        QVERIFY(!store()->deletePou(D, "motor", {}));
    }

    // POUs and global lists share one name space per device, which a data
    // type may not enter either; a taken name is refused whatever the case
    // and the device keeps its objects, while another device may use it.
    void takenNameRefused_data()
    {
        QTest::addColumn<QString>("existingKind");
        QTest::addColumn<QString>("newKind");
        QTest::addColumn<QString>("newName");
        QTest::newRow("POU over POU, same case") << "pou" << "pou" << "Motor";
        QTest::newRow("POU over POU, other case") << "pou" << "pou" << "MOTOR";
        QTest::newRow("POU inserted") << "pou" << "insertPou" << "motor";
        QTest::newRow("data type over POU") << "pou" << "type" << "motor";
        QTest::newRow("list over POU") << "pou" << "list" << "Motor";
        QTest::newRow("data type over list") << "list" << "insertType" << "MOTOR";
        QTest::newRow("POU over list") << "list" << "pou" << "moTor";
        QTest::newRow("list inserted over list") << "list" << "insertList" << "MOTOR";
        QTest::newRow("type inserted over type") << "type" << "insertType" << "motor";
    }

    void takenNameRefused()
    {
        QFETCH(QString, existingKind);
        QFETCH(QString, newKind);
        QFETCH(QString, newName);
        const auto add = [](const QString& kind, const QString& device, const QString& name) {
            if (kind == "pou")
                return store()->addPou(device, pou(name), {});
            if (kind == "insertPou")
                return store()->insertPou(0, device, pou(name), {});
            if (kind == "type")
                return store()->addDataTypeVarList(device, named<CustomDataTypeList>(name));
            if (kind == "insertType")
                return store()->insertDataTypeVarList(0, device, named<CustomDataTypeList>(name));
            if (kind == "list")
                return store()->addGlobalVarList(device, named<GlobalVars>(name), {});
            return store()->insertGlobalVarList(0, device, named<GlobalVars>(name), {});
        };
        const auto& messages = m_messages;
        QVERIFY(add(existingKind, D, "Motor"));
        QVERIFY(messages->texts().isEmpty());
        const QStringList pousBefore = store()->getPous(D);
        const QStringList typesBefore = store()->getDataTypeVarList(D);
        const std::size_t listsBefore = store()->getAllGlobalList(D).size();

        QVERIFY(!add(newKind, D, newName));
        QCOMPARE(messages->texts(),
                 QStringList{"An object with the specified name already exists, please choose another name"});
        QCOMPARE(store()->getPous(D), pousBefore);
        QCOMPARE(store()->getDataTypeVarList(D), typesBefore);
        QCOMPARE(store()->getAllGlobalList(D).size(), listsBefore);
        QVERIFY(add(newKind, "PLC2", newName));
    }

    // As in the add dialogs, a POU or a list may be named like a data type.
    void dataTypeNameStaysFreeForPousAndLists()
    {
        QVERIFY(store()->addDataTypeVarList(D, named<CustomDataTypeList>("Point")));
        QVERIFY(store()->addPou(D, pou("POINT"), {}));
        QVERIFY(store()->renamePou(D, "POINT", "Other", {}));
        QVERIFY(store()->addGlobalVarList(D, named<GlobalVars>("point"), {}));
        QVERIFY(m_messages->texts().isEmpty());
    }

    void pouNameSets()
    {
        store()->addPou(D, pou("Ctrl", FunctionBlockPou), {});
        QVERIFY(!store()->addPou(D, pou("CTRL", FunctionBlockPou), {}));
        QCOMPARE(m_messages->texts().size(), 1);
        store()->addPou(D, pou("main"), {});
        store()->addPou("PLC2", pou("Main"), {});
        store()->addPou("PLC2", pou("Helper", FunctionPou), {});
        QCOMPARE(store()->getPouNamesByPouType(D, FunctionBlockPou), (std::set<QString>{"CTRL"}));
        QVERIFY(store()->isFunctionBlockTypeByPou(D, "ctrl"));
        QVERIFY(!store()->isFunctionBlockTypeByPou(D, "main"));
        QCOMPARE(store()->getAllPouNames(), (std::set<QString>{"CTRL", "MAIN", "HELPER"}));
    }

    // --------------------------------------------------------------- tasks

    void tasks()
    {
        const auto task = named<Task>("Task");
        QVERIFY(store()->addTask(D, task));
        QVERIFY(store()->insertTask(0, D, named<Task>("First")));
        QCOMPARE(store()->getTasks(D).front()->name, QStringLiteral("First"));
        QCOMPARE(store()->getTask(store()->getDevice(D), "TASK"), task);
        QVERIFY(store()->renameTask(D, "task", "Main"));
        QVERIFY(!store()->renameTask(D, "task", "Main"));

        // Exact names only, true whatever was found.
        QVERIFY(store()->updateTaskNode(D, "main", EventTask, "t#1ms", "3", "Falling edge", "I0.3InterruptEvent",
                                        "5"));
        QCOMPARE(task->kind, qint32(IntervalTask));
        QVERIFY(store()->updateTaskNode("plc1", "Main", EventTask, "t#1ms", "3", "x", "y", "z"));
        QCOMPARE(task->kind, qint32(IntervalTask));
        QVERIFY(store()->updateTaskNode(D, "Main", EventTask, "t#1ms", "3", "Falling edge", "I0.3InterruptEvent",
                                        "5"));
        QCOMPARE(task->kind, qint32(EventTask));
        QCOMPARE(task->interval, QStringLiteral("t#1ms"));
        QCOMPARE(task->priority, QStringLiteral("3"));
        QCOMPARE(task->triggerMode, QStringLiteral("Falling edge"));
        QCOMPARE(task->event, QStringLiteral("I0.3InterruptEvent"));
        QCOMPARE(task->offset, QStringLiteral("5"));

        QCOMPARE(store()->takeTask(D, "MAIN"), task);
        QVERIFY(!store()->deleteTask(D, "Main"));
        QVERIFY(store()->deleteTask(D, "first"));
        QVERIFY(store()->getTasks(D).empty());

        store()->setProjectInfo(nullptr, QString(), QString());
        QVERIFY(!store()->updateTaskNode(D, "Main", IntervalTask, "", "", "", "", ""));
    }

    void moveTaskInstance_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("0 to 2") << 0 << 2 << true << QStringList{"P2", "P3", "P1"};
        QTest::newRow("2 to 0") << 2 << 0 << true << QStringList{"P3", "P1", "P2"};
        QTest::newRow("1 to 1") << 1 << 1 << true << QStringList{"P1", "P2", "P3"};
        QTest::newRow("0 to 3 refused") << 0 << 3 << false << QStringList{"P1", "P2", "P3"};
        QTest::newRow("-1 to 0 refused") << -1 << 0 << false << QStringList{"P1", "P2", "P3"};
    }

    void moveTaskInstance()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, moved);
        QFETCH(QStringList, expected);
        store()->addTask(D, taskWith("T", {"P1", "P2", "P3"}));
        QCOMPARE(store()->moveTaskInstance(D, "t", from, to), moved);
        QCOMPARE(instanceNames(store()->getTask(D, "T")), expected);
    }

    void taskInstances()
    {
        store()->addTask(D, taskWith("T", {"A", "B"}));
        QVERIFY(store()->addTaskInstance(D, "T", instance("C")));
        QVERIFY(store()->insertTaskInstance(0, D, "t", instance("Z")));
        QVERIFY(!store()->addTaskInstance(D, "None", instance("C")));
        QCOMPARE(instanceNames(store()->getTask(D, "T")), (QStringList{"Z", "A", "B", "C"}));
        QVERIFY(!store()->getPouInstance(D, "T", -1));
        QVERIFY(!store()->getPouInstance(D, "T", 4));
        QCOMPARE(store()->getPouInstance(D, "T", 1)->name, QStringLiteral("A"));
        QCOMPARE(store()->getPouInstance(D, "T", QStringLiteral("b"))->name, QStringLiteral("B"));
        QCOMPARE(store()->takeTaskInstance(D, "T", 0)->name, QStringLiteral("Z"));
        QCOMPARE(store()->takeTaskInstance(D, "T", QStringLiteral("c"))->name, QStringLiteral("C"));
        QVERIFY(!store()->takeTaskInstance(D, "T", 5));
        QVERIFY(store()->deleteTaskInstance(D, "T", QStringLiteral("A")));
        QVERIFY(!store()->deleteTaskInstance(D, "T", QStringLiteral("A")));
        QVERIFY(store()->deleteTaskInstance(D, "T", 0));
        QVERIFY(!store()->deleteTaskInstance(D, "T", 0));
    }

    // The index form renames in every task of exactly that name; an index
    // outside any such task changes nothing.
    void renameInstanceByIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("renamed");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::newRow("inside both") << 0 << true << QStringList{"New", "B"} << QStringList{"New"};
        QTest::newRow("outside the second") << 1 << false << QStringList{"A", "B"} << QStringList{"C"};
        QTest::newRow("negative") << -1 << false << QStringList{"A", "B"} << QStringList{"C"};
    }

    void renameInstanceByIndex()
    {
        QFETCH(int, index);
        QFETCH(bool, renamed);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        const auto one = taskWith("T", {"A", "B"});
        const auto two = taskWith("T", {"C"});
        const auto other = taskWith("t", {"D"});
        store()->addTask(D, one);
        store()->addTask(D, two);
        store()->addTask(D, other);
        QCOMPARE(store()->renamePouInstance(D, "T", index, "New"), renamed);
        QCOMPARE(instanceNames(one), first);
        QCOMPARE(instanceNames(two), second);
        QCOMPARE(instanceNames(other), QStringList{"D"});
        QVERIFY(!store()->renamePouInstance(QStringLiteral("none"), "T", 0, "New"));
    }

    void instanceNameSetKeepsCase()
    {
        store()->addTask(D, taskWith("A", {"Prg", "PRG"}));
        store()->addTask(D, taskWith("B", {"Prg"}));
        QCOMPARE(store()->getAllPouInstanceName(D), (std::set<QString>{"PRG", "Prg"}));
        QVERIFY(store()->renamePouInstance(D, "prg", "X"));
        QCOMPARE(store()->getAllPouInstanceName(D), (std::set<QString>{"X"}));
        QVERIFY(!store()->renamePouInstance("none", "prg", "X"));
    }

    void taskObjects_data()
    {
        QTest::addColumn<QString>("typeCode");
        QTest::addColumn<bool>("motion");
        QTest::newRow("motion controller 51201") << "51201" << true;
        QTest::newRow("motion controller 51202") << "51202" << true;
        QTest::newRow("PLC") << "50001" << false;
        QTest::newRow("no code") << "" << false;
    }

    void taskObjects()
    {
        QFETCH(QString, typeCode);
        QFETCH(bool, motion);
        const auto device = store()->getDevice(D);
        device->hardwareConfiguration->device.identification.type = typeCode;
        device->compiledTaskNames = {QStringLiteral("Old")};
        store()->addTask(D, named<Task>("Slow"));
        store()->addTask(D, named<Task>("Fast"));

        const auto objects = store()->getTaskObjectInfo(D, true);
        if (motion) {
            QCOMPARE(objects.keys(), (QStringList{"Fast", "Slow"}));
            QCOMPARE(objects.value("Fast"), QStringLiteral("PLCTaskItem"));
            QCOMPARE(device->compiledTaskNames, (QList<QString>{"Fast", "Slow"}));
        } else {
            QVERIFY(objects.isEmpty());
            QCOMPARE(device->compiledTaskNames, QList<QString>{"Old"});
        }
        QVERIFY(!store()->isChangeTaskObjectInfo(D));
    }

    // ---------------------------------------------- lists and data types

    void globalVariableLists()
    {
        store()->addFolderGlobalVarList(D, folder("Io", GlobalVarFolder), {}, {});
        const auto list = named<GlobalVars>("GVL");
        QVERIFY(store()->addGlobalVarList(D, list, {"io"}));
        QVERIFY(store()->insertGlobalVarList(0, D, named<GlobalVars>("First"), {}));
        QCOMPARE(store()->getAllGlobalList(D).front()->name, QStringLiteral("First"));
        QCOMPARE(store()->getGlobalVarList(store()->getDevice(D), "gvl"), list);
        QVERIFY(store()->renameGlobalVarList(D, "GVL", "Inputs", {"Io"}));
        QCOMPARE(store()->getFolderInfo(D, GlobalVarFolder, {"Io"})->contents.count("Inputs"), std::size_t(1));
        QCOMPARE(store()->takeGlobalVarList(D, "Inputs", {"Io"}), list);
        QVERIFY(store()->getFolderInfo(D, GlobalVarFolder, {"Io"})->contents.empty());
        QVERIFY(!store()->deleteGlobalVarList(D, "Inputs", {}));
        QVERIFY(store()->deleteGlobalVarList(D, "first", {}));
        QVERIFY(!store()->addGlobalVarList("none", list, {}));
    }

    void dataTypes()
    {
        auto structure = named<CustomDataTypeList>("Point");
        auto enumeration = named<CustomDataTypeList>("Color");
        enumeration->customDataType = CustomEnumType;
        QVERIFY(store()->addDataTypeVarList(D, structure));
        QVERIFY(store()->insertDataTypeVarList(0, D, enumeration));
        store()->addDataTypeVarList("PLC2", named<CustomDataTypeList>("POINT"));

        QCOMPARE(store()->getDataTypeVarList(D), (QStringList{"Color", "Point"}));
        QCOMPARE(store()->getDataTypeVarListWithOutEnum(D), QStringList{"Point"});
        QCOMPARE(store()->getEnumDUTList(D).size(), std::size_t(1));
        QVERIFY(store()->getDataTypeVarList(QString()).isEmpty());
        QCOMPARE(store()->getCustomDataType(D, "point"), structure);
        QCOMPARE(store()->getDataTypeVarList(store()->getDevice(D), "COLOR"), enumeration);
        QCOMPARE(store()->getAllDataTypeNames(), (std::set<QString>{"COLOR", "POINT"}));
        QVERIFY(store()->renameDutVarList(D, "point", "Vector", {}));
        QCOMPARE(structure->name, QStringLiteral("Vector"));
        QCOMPARE(store()->takeDataTypeVarList(D, "vector"), structure);
        QVERIFY(store()->deleteDataTypeVarList(D, "Color"));
        QVERIFY(!store()->deleteDataTypeVarList(D, "Color"));
        QVERIFY(store()->getAllDataTypeList(D).empty());
    }

    // ----------------------------------------------------------- libraries

    void libraryReferences()
    {
        const auto device = store()->getDevice(D);
        QVERIFY(store()->addLibraryInfo(device, "Acme", "Motion", "1.0", "false"));
        QVERIFY(store()->addLibraryInfo(device, "ACME", "motion", "2.0", "false")); // same library
        QCOMPARE(store()->getLibraryInfo(D).size(), std::size_t(1));
        QCOMPARE(store()->getLibraryInfo(D, "acme", "MOTION", "9.9")->version, QStringLiteral("1.0"));
        QVERIFY(!store()->getLibraryInfo(D, "Other", "Motion", ""));

        QVERIFY(!store()->addLibraryInfo("Acme", "Util", "", "false"));
        QVERIFY(store()->getLibraryInfo("PLC2").empty());
        QVERIFY(store()->addLibraryInfo("Acme", "Util", "1.0", "true"));
        QCOMPARE(store()->getLibraryInfo("PLC2").size(), std::size_t(1));
        QCOMPARE(store()->getLibraryInfo(D).size(), std::size_t(2));
        QVERIFY(!store()->addLibraryInfo(nullptr, "Acme", "Util", "1.0", "true"));
    }

    void deleteLibrary_data()
    {
        QTest::addColumn<QString>("systemLibrary");
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("removed");
        QTest::newRow("user library") << "false" << false << true;
        QTest::newRow("user library, upper case") << "FALSE" << false << true;
        QTest::newRow("system library kept") << "true" << false << false;
        QTest::newRow("system library, other case, kept") << "True" << false << false;
        QTest::newRow("system library forced") << "true" << true << true;
    }

    void deleteLibrary()
    {
        QFETCH(QString, systemLibrary);
        QFETCH(bool, force);
        QFETCH(bool, removed);
        for (const QString& device : {D, QStringLiteral("PLC2")})
            store()->addLibraryInfo(store()->getDevice(device), "Acme", "Motion", "1.0", systemLibrary);
        QVERIFY(store()->deleteLibraryInfo(store()->getDevice(D), "acme", "motion", "", force));
        QCOMPARE(store()->getLibraryInfo(D).empty(), removed);
        QCOMPARE(store()->getLibraryInfo("PLC2").size(), std::size_t(1));
        QVERIFY(store()->deleteLibraryInfo("Acme", "Motion", "", force));
        QCOMPARE(store()->getLibraryInfo("PLC2").empty(), removed);
        QVERIFY(!store()->deleteLibraryInfo(nullptr, "Acme", "Motion", "", force));
    }

    // A required library that is referenced as a user library becomes a
    // system library at the end of the list.
    void requiredLibraryMovesToTheEnd()
    {
        const auto device = store()->getDevice(D);
        store()->addLibraryInfo(device, "Acme", "Motion", "1.0", "false");
        store()->addLibraryInfo(device, "Acme", "Util", "1.0", "false");
        auto required = std::make_shared<LibraryInfo>();
        required->vendor = QStringLiteral("ACME");
        required->name = QStringLiteral("motion");
        required->version = QStringLiteral("2.0");
        auto hardware = description("PLC");
        hardware->device.libraries.push_back(required);
        QVERIFY(store()->addLibraryInfos(D, hardware));
        const auto libraries = store()->getLibraryInfo(D);
        QCOMPARE(libraries.size(), std::size_t(2));
        QCOMPARE(libraries[0]->name, QStringLiteral("Util"));
        QCOMPARE(libraries[1]->name, QStringLiteral("motion"));
        QCOMPARE(libraries[1]->systemLibrary, QStringLiteral("true"));
        // Now a system library: a plain delete keeps it.
        QVERIFY(store()->deleteLibraryInfo(device, "Acme", "Motion", "", false));
        QCOMPARE(store()->getLibraryInfo(D).size(), std::size_t(2));
    }

    // Without a library panel nothing is a library block, and nothing crashes.
    void libraryBlocks()
    {
        QVERIFY(store()->getLibFB("MC_Power").name.isEmpty());
        ZELLibManage::LibLookups panel;
        LibManager::LibTypeData power;
        power.funcType = QStringLiteral("functionblock");
        power.funcName = QStringLiteral("MC_Power");
        LibManager::LibType group;
        group.libTypeData = {power};
        panel.getManager()->addUserDIYLib(group);
        store()->setLibManagerViewe(&panel);
        QCOMPARE(store()->getLibFB("mc_power").name, QStringLiteral("MC_Power"));
        QCOMPARE(store()->getLibFB("mc_power").kind, QStringLiteral("functionblock"));
        QVERIFY(store()->getLibFB("MC_Stop").name.isEmpty());
    }

    void protectionFlags()
    {
        const auto p = pou("P");
        const auto t = named<Task>("T");
        const auto g = named<GlobalVars>("G");
        const auto d = named<CustomDataTypeList>("D");
        QVERIFY(store()->encryptPou(D, p, true));
        QVERIFY(store()->encryptPou(D, t, true));
        QVERIFY(store()->encryptPou(D, g, true));
        QVERIFY(store()->encryptPou(D, d, true));
        QVERIFY(p->encrypt && t->encrypt && g->encrypt && d->encrypt);
        QVERIFY(!store()->encryptPou("none", p, false));
        QVERIFY(p->encrypt);
        const auto hardware = description("IO");
        QVERIFY(store()->encryptHSIO(hardware, true));
        QVERIFY(hardware->encrypt);
        QVERIFY(!store()->encryptHSIO(nullptr, true));
    }

    // ------------------------------------------------------------- folders

    void folderPaths_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("found");
        QTest::newRow("nested, any case") << QStringList{"Utils", "math"} << "Math";
        QTest::newRow("top") << QStringList{"UTILS"} << "utils";
        QTest::newRow("missing on the way") << QStringList{"Utils", "io"} << "";
        QTest::newRow("empty path") << QStringList{} << "";
    }

    void folderPaths()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, found);
        auto utils = folder("utils", PouFolder, {"PUMP"});
        utils->subFolders.push_back(folder("Math", PouFolder));
        store()->addFolderPou(D, utils, {}, {});
        const auto result = store()->getFolderInfo(D, PouFolder, FolderPath(path.begin(), path.end()));
        QCOMPARE(result ? result->name : QString(), found);
        QVERIFY(!store()->getFolderInfo(D, GlobalVarFolder, {"utils"}));
        // Object names in contents compare exactly.
        QVERIFY(!store()->getFolderInfo(utils, "Pump"));
        QCOMPARE(store()->getFolderInfo(utils, "PUMP"), utils);
    }

    void contentEntries()
    {
        auto top = folder("Top", PouFolder);
        store()->addFolderPou(D, top, {}, {});
        store()->addFolderContent(top, "A");
        top->contents["A"] = false;
        store()->addFolderContent(top, "A"); // keeps its flag
        QCOMPARE(top->contents.at("A"), false);
        store()->renameFolderContent(top, "A", "B");
        QCOMPARE(top->contents.at("B"), false);
        QCOMPARE(top->contents.count("A"), std::size_t(0));
        store()->renameFolderContent(top, "Missing", "C");
        QCOMPARE(top->contents.at("C"), true);
        QVERIFY(store()->setFolderContentExportFlag(D, PouFolder, "Nothing", {"top"}, false));
        QVERIFY(store()->setFolderContentExportFlag(D, PouFolder, "C", {"top"}, false));
        QCOMPARE(top->contents.at("C"), false);
        QVERIFY(!store()->setFolderContentExportFlag(D, PouFolder, "C", {"Other"}, false));
        QVERIFY(store()->deleteFolderContent(top, "C"));
        QVERIFY(!store()->deleteFolderContent(top, "C"));
        QVERIFY(!store()->deleteFolderContent(nullptr, "C"));
        store()->addFolderContent(nullptr, "X");
        store()->renameFolderContent(nullptr, "X", "Y");
    }

    // Placing a folder: the first of its kind ignores the parent path; an
    // unknown parent otherwise adds nothing.
    void placeFolder_data()
    {
        QTest::addColumn<bool>("hasFolders");
        QTest::addColumn<QStringList>("parent");
        QTest::addColumn<bool>("placed");
        QTest::newRow("first folder, unknown parent") << false << QStringList{"Nowhere"} << true;
        QTest::newRow("unknown parent") << true << QStringList{"Nowhere"} << false;
        QTest::newRow("top level") << true << QStringList{} << true;
        QTest::newRow("below a folder") << true << QStringList{"existing"} << true;
    }

    void placeFolder()
    {
        QFETCH(bool, hasFolders);
        QFETCH(QStringList, parent);
        QFETCH(bool, placed);
        if (hasFolders)
            store()->addFolderPou(D, folder("Existing", PouFolder), {}, {});
        const auto added = folder("New", PouFolder, {"A"});
        QCOMPARE(store()->addFolderPou(D, added, FolderPath(parent.begin(), parent.end()), {pou("A")}), placed);
        QCOMPARE(store()->getPous(D), placed ? QStringList{"A"} : QStringList{});
        const auto& top = store()->getDevice(D)->folders[PouFolder];
        if (!hasFolders) {
            QCOMPARE(top.size(), std::size_t(1));
            QCOMPARE(top.front(), added);
        } else if (placed) {
            QCOMPARE(store()->getFolderInfo(D, PouFolder, FolderPath(parent.begin(), parent.end()) << "new"), added);
        } else {
            QCOMPARE(top.size(), std::size_t(1));
        }
        QVERIFY(!store()->addFolderPou(D, nullptr, {}, {}));
        QVERIFY(!store()->addFolderPou("none", folder("X", PouFolder), {}, {}));
    }

    void takeFolderWithItsObjects()
    {
        auto outer = folder("Outer", PouFolder, {"Alpha", "Ghost"});
        outer->subFolders.push_back(folder("Inner", PouFolder, {"Beta"}));
        store()->addFolderPou(D, folder("Top", PouFolder), {}, {});
        store()->addFolderPou(D, outer, {"Top"}, {pou("Beta"), pou("Alpha"), pou("Gamma")});

        std::vector<std::shared_ptr<Pou>> taken;
        QCOMPARE(store()->takeFolderPou(D, "outer", PouFolder, {"Top"}, taken), outer);
        QCOMPARE(namesOf(taken), (QStringList{"Alpha", "Beta", "<null>"}));
        QCOMPARE(store()->getPous(D), QStringList{"Gamma"});
        QVERIFY(store()->getFolderInfo(D, PouFolder, {"Top"})->subFolders.empty());

        // Put back, then deleted through a parent path that leads nowhere:
        // the top level is searched instead.
        QVERIFY(store()->addFolderPou(D, outer, {}, taken));
        QVERIFY(store()->deleteFolderPou(D, "OUTER", PouFolder, {"Gone"}, {taken[0], taken[1]}));
        QCOMPARE(store()->getPous(D), QStringList{"Gamma"});
        QVERIFY(!store()->deleteFolderPou(D, "Outer", PouFolder, {}, {}));
        QVERIFY(!store()->takeFolderPou(D, "Top", GlobalVarFolder, {}, taken));
    }

    void globalListFolders()
    {
        auto io = folder("IO", GlobalVarFolder, {"Inputs"});
        QVERIFY(store()->addFolderGlobalVarList(D, io, {}, {named<GlobalVars>("Inputs")}));
        QCOMPARE(store()->getGlobalVarlistByFolder(D, io).size(), std::size_t(1));
        std::vector<std::shared_ptr<GlobalVars>> lists;
        QCOMPARE(store()->takeFolderGlobalVarList(D, "io", GlobalVarFolder, {}, lists), io);
        QCOMPARE(lists.size(), std::size_t(1));
        QVERIFY(store()->getAllGlobalList(D).empty());
        QVERIFY(store()->addFolderGlobalVarList(D, io, {}, lists));
        QVERIFY(store()->deleteFolderGlobalVarList(D, "IO", GlobalVarFolder, {}, lists));
        QVERIFY(store()->getAllGlobalList(D).empty());
    }

    void renameAndProtectFolders()
    {
        auto top = folder("Top", PouFolder);
        top->subFolders.push_back(folder("Old", PouFolder, {"X"}));
        store()->addFolderPou(D, top, {}, {});
        QVERIFY(store()->renameFolder(D, PouFolder, "Old", "New", {"Top", "X"}));
        QCOMPARE(top->subFolders.front()->name, QStringLiteral("New"));
        QCOMPARE(top->subFolders.front()->contents.count("X"), std::size_t(1));
        QVERIFY(!store()->renameFolder(D, PouFolder, "Old", "New", {"Top", "X"}));
        QVERIFY(!store()->renameFolder(D, PouFolder, "Old", "New", {}));
        QVERIFY(!store()->renameFolder(D, GlobalVarFolder, "Top", "New", {"Top"}));

        QVERIFY(store()->encryptFolder(D, PouFolder, {"top", "new"}, true));
        QVERIFY(top->subFolders.front()->encrypt);
        QVERIFY(!top->encrypt);
        QVERIFY(!store()->encryptFolder(D, PouFolder, {"top", "none"}, true));

        std::set<QString> names;
        store()->getInstanceNameByFolder(top, names);
        QCOMPARE(names, std::set<QString>{"X"});
        auto& list = store()->getDevice(D)->folders[PouFolder];
        QVERIFY(!store()->deleteFolderInfo(folder("Top", PouFolder), list));
        QVERIFY(store()->deleteFolderInfo(top, list));
        QVERIFY(list.empty());
    }

private:
    std::shared_ptr<HeadlessMessageSink> m_messages;
};

QTEST_MAIN(TestStoreProgram)
#include "tst_storeprogram.moc"
