// Editing the project tree: undo steps, adding and deleting objects,
// renaming, copy and paste under unique names, ".data" export and import,
// and the protection marks.

#include "treefixture.h"

#include "adddialog.h"
#include "addpoudialog.h"
#include "code/ieccodemanager.h"
#include "libmanagerviewer.h"
#include "debugmanager.h"
#include "debugsolution.h"
#include "log/log.h"
#include "logtext.h"
#include "parametertableuserpermissionsmanager.h"
#include "projecttreecommands.h"
#include "recordingeditors.h"
#include "projecttreefactories.h"
#include "zelprojecttreeviewer.h"

#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace ZELStudio;
using TreeFixture::goOnline;
using TreeFixture::machine;
using TreeFixture::store;

namespace {

QStringList childNames(QTreeWidgetItem* item)
{
    QStringList names;
    for (int i = 0; item && i < item->childCount(); ++i)
        names.append(ZELProjectTreeViewer::nodeInfo(item->child(i)).nodeName);
    return names;
}

// Writes the POU (or raw bytes) to a ".data" file the way the export does.
QString writeData(const QString& folder, const QString& fileName, const Pou* pou, const QByteArray& raw = {})
{
    QFile file(folder + QLatin1Char('/') + fileName);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    if (pou) {
        QDataStream stream(&file);
        stream.setVersion(QDataStream::Qt_5_15);
        stream << *pou;
    } else {
        file.write(raw);
    }
    return file.fileName();
}

} // namespace

class TestProjectTreeEditing : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_logDir;
    QByteArray m_programName = QByteArrayLiteral("tst_projecttreeediting");
    std::shared_ptr<PLCOPENProject> m_project;
    std::unique_ptr<ZELProjectTreeViewer> m_tree;
    QStringList m_errors;

    void build()
    {
        m_tree.reset();
        m_project = TreeFixture::project(m_dir.path());
        m_tree.reset(new ZELProjectTreeViewer);
        m_tree->initProjectTree(m_project);
    }

    QTreeWidgetItem* device(const QString& name) const { return m_tree->getDeviceNode(name); }
    QTreeWidgetItem* node(const QString& deviceName, int kind, const QString& name) const
    {
        return m_tree->getTreeNodeByName(device(deviceName), kind, name);
    }
    QTreeWidgetItem* pouManage(const QString& deviceName) const
    {
        return m_tree->getPouManageNode(device(deviceName));
    }
    QUndoStack* stack() const { return m_tree->editStack(); }

    static void answerName(const QString& name)
    {
        ZELProjectTreeViewer::nameDialog = [name](QWidget*, ZELProjectTreeViewer::NameRequest& request) {
            request.name = name;
            return true;
        };
    }
    static void answerPou(const QString& name, int type = ProgramPou)
    {
        ZELProjectTreeViewer::addPouDialog = [name, type](QWidget*, ZELProjectTreeViewer::PouRequest& request) {
            request.name = name;
            request.pouType = type;
            return true;
        };
    }
    static void answerDut(const QString& name, int kind)
    {
        ZELProjectTreeViewer::addDutDialog = [name, kind](QWidget*, ZELProjectTreeViewer::DutRequest& request) {
            request.name = name;
            request.kind = kind;
            return true;
        };
    }

    static QStringList pouNames(const QString& deviceName) { return TreeFixture::pouNames(deviceName); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_logDir.isValid());
        ZELLogger::initLogger(m_programName.data(), m_logDir.path());
    }

    void cleanupTestCase() { ZELLogger::shutdownLogger(); }

    void init()
    {
        m_errors.clear();
        ZELProjectTreeViewer::showCritical = [this](QWidget*, const QString& text) { m_errors.append(text); };
    }

    void cleanup()
    {
        m_tree.reset();
        ProjectTreeFactories::reset();
        ZELProjectTreeViewer::nameDialog = nullptr;
        ZELProjectTreeViewer::addPouDialog = nullptr;
        ZELProjectTreeViewer::addDutDialog = nullptr;
        ZELProjectTreeViewer::refactorDialog = nullptr;
        ZELProjectTreeViewer::chooseDirectory = nullptr;
        ZELProjectTreeViewer::chooseOpenFile = nullptr;
    }

    // ---- numbering of timed priorities -------------------------------------------

    void calcIncreaseNumber_data()
    {
        QTest::addColumn<QList<int>>("used");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty") << QList<int>{} << 0;
        QTest::newRow("gap after 2") << QList<int>{0, 1, 2, 5} << 3;
        QTest::newRow("starts above min") << QList<int>{1, 2, 3} << 0;
        QList<int> all;
        for (int i = 0; i <= 31; ++i)
            all.append(i);
        QTest::newRow("full stays at max") << all << 31;
        QTest::newRow("no gap") << QList<int>{0, 1, 2} << 3;
    }

    void calcIncreaseNumber()
    {
        QFETCH(QList<int>, used);
        QFETCH(int, expected);
        QCOMPARE(ZELProjectTreeViewer::calcIncreaseNumber(used, 31, 0), expected);
    }

    void newTaskOnAPlcTakesTheFirstFreeTimedPriority_data()
    {
        QTest::addColumn<QStringList>("timed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0 1 2 5") << QStringList{"0", "1", "2", "5"} << "3";
        QTest::newRow("1 2 3") << QStringList{"1", "2", "3"} << "0";
    }

    void newTaskOnAPlcTakesTheFirstFreeTimedPriority()
    {
        QFETCH(QStringList, timed);
        QFETCH(QString, expected);
        build();
        int n = 0;
        for (const QString& priority : timed)
            QVERIFY(store()->addTask(QStringLiteral("PLC1"),
                                     TreeFixture::task(QStringLiteral("T%1").arg(n++), IntervalTask, priority,
                                                       QStringLiteral("t#10ms"), {})));
        // Cyclic and interrupt tasks do not count, whatever their priority.
        QVERIFY(store()->addTask(QStringLiteral("PLC1"), TreeFixture::task(QStringLiteral("I1"), EventTask,
                                                                           expected, QStringLiteral("I0.1InterruptEvent"),
                                                                           {})));
        m_tree->setCurrentItem(m_tree->getTaskManageNode(device(QStringLiteral("PLC1"))));
        answerName(QStringLiteral("NewTask"));
        m_tree->addTask();
        const auto task = store()->getTask(QStringLiteral("PLC1"), QStringLiteral("NewTask"));
        QVERIFY(task);
        QCOMPARE(task->priority, expected);
        QVERIFY(node(QStringLiteral("PLC1"), TaskNode, QStringLiteral("NewTask")));
        QCOMPARE(stack()->count(), 1);
    }

    void newTaskOnAMotionControllerKeepsTheDefaultPriority()
    {
        build();
        m_tree->setCurrentItem(m_tree->getTaskManageNode(device(QStringLiteral("MC1"))));
        answerName(QStringLiteral("NewTask"));
        m_tree->addTask();
        QCOMPARE(store()->getTask(QStringLiteral("MC1"), QStringLiteral("NewTask"))->priority, Task().priority);
    }

    // ---- undo steps --------------------------------------------------------------

    void addedPouUndoesAndRedoesInStoreAndTree()
    {
        build();
        QTreeWidgetItem* folder = pouManage(QStringLiteral("PLC1"));
        m_tree->setCurrentItem(folder);
        answerPou(QStringLiteral("Added"));
        const int before = int(store()->getAllPous(QStringLiteral("PLC1")).size());
        m_tree->addPou();
        // The push did not add a second time.
        QCOMPARE(int(store()->getAllPous(QStringLiteral("PLC1")).size()), before + 1);
        QTreeWidgetItem* added = node(QStringLiteral("PLC1"), PouNode, QStringLiteral("Added"));
        QVERIFY(added);
        QCOMPARE(added->text(0), QStringLiteral("Added (PRG)"));
        const int index = folder->indexOfChild(added);

        stack()->undo();
        QVERIFY(!node(QStringLiteral("PLC1"), PouNode, QStringLiteral("Added")));
        QVERIFY(!store()->getPou(QStringLiteral("PLC1"), QStringLiteral("Added")));
        stack()->redo();
        QCOMPARE(folder->indexOfChild(added), index);
        QVERIFY(store()->getPou(QStringLiteral("PLC1"), QStringLiteral("Added")));
        QTRY_VERIFY(VelmoraTest::logText(m_logDir.path()).contains(QStringLiteral("undo(AddCommand)")));
        QTRY_VERIFY(VelmoraTest::logText(m_logDir.path()).contains(QStringLiteral("redo(AddCommand)")));
    }

    void deletedTaskComesBackAtItsIndex()
    {
        build();
        QTreeWidgetItem* manage = m_tree->getTaskManageNode(device(QStringLiteral("MC1")));
        QTreeWidgetItem* taskA = node(QStringLiteral("MC1"), TaskNode, QStringLiteral("TaskA"));
        m_tree->setCurrentItem(taskA);
        m_tree->deleteTask();
        QCOMPARE(childNames(manage), QStringList{"TaskB"});
        QCOMPARE(store()->getTasks(QStringLiteral("MC1")).size(), size_t(1));
        stack()->undo();
        QCOMPARE(childNames(manage), (QStringList{"TaskA", "TaskB"}));
        QCOMPARE(store()->getTasks(QStringLiteral("MC1")).front()->name, QStringLiteral("TaskA"));
        QCOMPARE(taskA->childCount(), 2); // its calls came back with it
        stack()->redo();
        QCOMPARE(childNames(manage), QStringList{"TaskB"});
        QTRY_VERIFY(VelmoraTest::logText(m_logDir.path()).contains(QStringLiteral("redo(DeleteCommand)")));
    }

    void theTwentyFirstStepDropsTheOldest()
    {
        build();
        QTreeWidgetItem* folder = pouManage(QStringLiteral("MC1"));
        for (int i = 0; i < 21; ++i) {
            m_tree->setCurrentItem(folder);
            answerPou(QStringLiteral("P%1").arg(i));
            m_tree->addPou();
        }
        QCOMPARE(stack()->count(), 20);
        while (stack()->canUndo())
            stack()->undo();
        QCOMPARE(pouNames(QStringLiteral("MC1")), (QStringList{"PouA", "PouB", "PouC", "P0"}));
    }

    void refusedStoreDeleteLeavesTheTreeAndUndoDoesNothing()
    {
        build();
        QTreeWidgetItem* folder = pouManage(QStringLiteral("MC1"));
        QTreeWidgetItem* pouA = node(QStringLiteral("MC1"), PouNode, QStringLiteral("PouA"));
        const int place = folder->indexOfChild(pouA);
        const auto texts = [folder] {
            QStringList out;
            for (int i = 0; i < folder->childCount(); ++i)
                out << folder->child(i)->text(0);
            return out;
        };
        const QStringList before = texts();
        auto* command = new DeleteCommand(m_tree.get(), pouA, folder, Commands::NodePou);
        auto ghost = std::make_shared<Pou>();
        ghost->name = QStringLiteral("Ghost");
        command->insertPou(ghost);
        command->commandOperate(Commands::TypeDelete);
        QCOMPARE(command->index(), -1);
        QCOMPARE(pouA->parent(), folder); // not taken out for a refused delete
        command->undo();
        QVERIFY(!store()->getPou(QStringLiteral("MC1"), QStringLiteral("Ghost")));
        // Undo of a step that removed nothing puts nothing back and moves
        // nothing.
        QCOMPARE(folder->indexOfChild(pouA), place);
        QCOMPARE(texts(), before);
        delete command;
        QCOMPARE(pouA->parent(), folder); // an item in the tree is never the step's to free
    }

    void aRefusedRedoLeavesTheNodeOut()
    {
        build();
        QTreeWidgetItem* folder = pouManage(QStringLiteral("MC1"));
        m_tree->setCurrentItem(folder);
        answerPou(QStringLiteral("Later"));
        m_tree->addPou();
        QTreeWidgetItem* added = node(QStringLiteral("MC1"), PouNode, QStringLiteral("Later"));
        QVERIFY(added);
        stack()->undo();
        // Meanwhile the device left the store: it refuses the redo, and the
        // tree shows no POU the store does not have.
        const auto mc = store()->takeDevice(QStringLiteral("MC1"));
        QVERIFY(mc);
        stack()->redo();
        QVERIFY(!node(QStringLiteral("MC1"), PouNode, QStringLiteral("Later")));
        QVERIFY(!added->parent());
    }

    void aDroppedDeleteStepFreesTheItemItHolds()
    {
        build();
        QPointer<QWidget> editor;
        ProjectTreeFactories::pouEditor = [&editor](QWidget* tree, const QString&, std::shared_ptr<Pou> pou) {
            auto* widget = new QWidget(tree);
            if (pou->name == QLatin1String("PouB"))
                editor = widget;
            return widget;
        };
        build();
        m_tree->setCurrentItem(node(QStringLiteral("MC1"), PouNode, QStringLiteral("PouB")));
        m_tree->deletePou();
        QVERIFY(editor);
        stack()->clear();
        QVERIFY(!editor);

        // Undone, the item is the tree's again and survives the step.
        m_tree->setCurrentItem(node(QStringLiteral("MC1"), PouNode, QStringLiteral("PouA")));
        QPointer<QWidget> pouA = ZELProjectTreeViewer::nodeInfo(m_tree->currentItem()).bindWidget;
        m_tree->deletePou();
        stack()->undo();
        stack()->clear();
        QVERIFY(pouA);
        QVERIFY(node(QStringLiteral("MC1"), PouNode, QStringLiteral("PouA")));
    }

    void movedCallGoesBackOnUndo()
    {
        build();
        QTreeWidgetItem* taskA = node(QStringLiteral("MC1"), TaskNode, QStringLiteral("TaskA"));
        QTreeWidgetItem* pouB = taskA->child(1);
        QVERIFY(store()->moveTaskInstance(QStringLiteral("MC1"), QStringLiteral("TaskA"), 1, 0));
        taskA->takeChild(1);
        taskA->insertChild(0, pouB);
        stack()->push(new MoveCommand(m_tree.get(), pouB, taskA, 1, 0));
        QCOMPARE(childNames(taskA), (QStringList{"PouB", "PouA"}));
        stack()->undo();
        QCOMPARE(childNames(taskA), (QStringList{"PouA", "PouB"}));
        QCOMPARE(store()->getTask(QStringLiteral("MC1"), QStringLiteral("TaskA"))->pouInstances.front()->name,
                 QStringLiteral("PouA"));
    }

    // ---- adding and deleting ---------------------------------------------------

    // The add-POU dialog's return-type picker offers the built-in library's
    // categories, each with its names.
    void addPouDialogGetsTheLibraryCategories()
    {
        build();
        ZELLibManage::LibManagerViewer panel;
        m_tree->setLibmanagerView(&panel);
        const auto expected = panel.getManager()->getDefaultLibCategoryList();
        QVERIFY(!expected.isEmpty());
        QList<LibManager::TypeName> offered;
        ZELProjectTreeViewer::addPouDialog = [&offered](QWidget*, ZELProjectTreeViewer::PouRequest& r) {
            offered = r.libCategories;
            return false;
        };
        m_tree->setCurrentItem(device(QStringLiteral("PLC1")));
        m_tree->addPou();
        m_tree->setLibmanagerView(nullptr);
        ZELProjectTreeViewer::addPouDialog = nullptr;
        QCOMPARE(offered.size(), expected.size());
        for (int i = 0; i < offered.size(); ++i) {
            QCOMPARE(offered.at(i).name, expected.at(i).name);
            QCOMPARE(offered.at(i).attrs.size(), expected.at(i).attrs.size());
        }
        AddPouDialog dialog;
        dialog.setLibCategoryList(offered);
        QCOMPARE(dialog.typeGroups().size(), expected.size());
    }

    void namesOfferedToTheAddDialogs()
    {
        build();
        QSet<QString> pouNamesOffered;
        ZELProjectTreeViewer::addPouDialog = [&pouNamesOffered](QWidget*, ZELProjectTreeViewer::PouRequest& r) {
            pouNamesOffered = r.names;
            return false;
        };
        QSet<QString> dutNamesOffered;
        ZELProjectTreeViewer::addDutDialog = [&dutNamesOffered](QWidget*, ZELProjectTreeViewer::DutRequest& r) {
            dutNamesOffered = r.names;
            return false;
        };
        m_tree->setCurrentItem(device(QStringLiteral("PLC1")));
        m_tree->addPou();
        m_tree->addDataType();
        // The real dialog refuses a name in the set in any letter case.
        AddPouDialog dialog;
        dialog.setPousName(pouNamesOffered);
        auto* edit = dialog.findChild<QLineEdit*>();
        QVERIFY(edit);
        edit->setText(QStringLiteral("TASKC"));
        QVERIFY(!dialog.refusal().isEmpty());
        edit->setText(QStringLiteral("gvl"));
        QVERIFY(!dialog.refusal().isEmpty());
        edit->setText(QStringLiteral("MyStruct")); // a data type's name is free for a POU
        QVERIFY(dialog.refusal().isEmpty());
        QVERIFY(dutNamesOffered.contains(QStringLiteral("main")));
        QVERIFY(dutNamesOffered.contains(QStringLiteral("mystruct")));
        QCOMPARE(stack()->count(), 0);
    }

    void theFirstDataTypeBringsItsFolder()
    {
        build();
        QTreeWidgetItem* mc = device(QStringLiteral("MC1"));
        QVERIFY(!m_tree->getDataTypeNode(mc));
        m_tree->setCurrentItem(mc);
        answerDut(QStringLiteral("Point"), 0);
        m_tree->addDataType();
        QTreeWidgetItem* folder = m_tree->getDataTypeNode(mc);
        QVERIFY(folder);
        QCOMPARE(folder->text(0), QStringLiteral("Data type"));
        QCOMPARE(mc->indexOfChild(folder) + 1, mc->indexOfChild(m_tree->getVarManageNode(mc)));
        QCOMPARE(folder->child(0)->text(0), QStringLiteral("Point (STRUCT)"));
        stack()->undo();
        QVERIFY(!m_tree->getDataTypeNode(mc));
        QVERIFY(!store()->getDataTypeVarList(QStringLiteral("MC1"), QStringLiteral("Point")));
        stack()->redo();
        QCOMPARE(m_tree->getDataTypeNode(mc), folder);

        // Deleting the only type takes the folder; undo brings back both.
        m_tree->setCurrentItem(folder->child(0));
        m_tree->deleteDataTypeList();
        QVERIFY(!m_tree->getDataTypeNode(mc));
        QVERIFY(!store()->getDataTypeVarList(QStringLiteral("MC1"), QStringLiteral("Point")));
        stack()->undo();
        QCOMPARE(m_tree->getDataTypeNode(mc), folder);
        QCOMPARE(folder->childCount(), 1);
        QVERIFY(store()->getDataTypeVarList(QStringLiteral("MC1"), QStringLiteral("Point")));
    }

    void aProtectedDeviceIsNotDeleted()
    {
        build();
        ZELProjectTreeViewer::setItemEncrypt(node(QStringLiteral("PLC1"), PouNode, QStringLiteral("Main")), true);
        m_tree->setCurrentItem(device(QStringLiteral("PLC1")));
        m_tree->deleteDevice();
        QCOMPARE(m_errors, QStringList{"Current device is encrypted, cannot be deleted."});
        QVERIFY(device(QStringLiteral("PLC1")));
        QVERIFY(store()->getDevice(QStringLiteral("PLC1")));
    }

    void deletingTheCurrentDeviceMakesTheNextOneCurrent()
    {
        build();
        QCOMPARE(m_tree->getCurrentDeviceItem(), device(QStringLiteral("PLC1")));
        m_tree->setCurrentItem(device(QStringLiteral("PLC1")));
        QSignalSpy deleted(m_tree.get(), &ZELProjectTreeViewer::onDeleteDevice);
        m_tree->deleteDevice();
        QCOMPARE(deleted.size(), 1);
        QCOMPARE(m_tree->getCurrentDeviceItem(), device(QStringLiteral("MC1")));
        QVERIFY(m_tree->getCurrentDeviceItem()->font(0).bold());
        stack()->undo();
        QVERIFY(device(QStringLiteral("PLC1")));
        QVERIFY(store()->getDevice(QStringLiteral("PLC1")));
    }

    void deletingACallRefreshesItsTask()
    {
        build();
        QTreeWidgetItem* taskA = node(QStringLiteral("MC1"), TaskNode, QStringLiteral("TaskA"));
        m_tree->setCurrentItem(taskA->child(0));
        m_tree->deleteTaskProgram();
        QCOMPARE(childNames(taskA), QStringList{"PouB"});
        stack()->undo();
        QCOMPARE(childNames(taskA), (QStringList{"PouA", "PouB"}));
    }

    // ---- renaming -------------------------------------------------------------

    void renamingAPouToItsOwnNameInAnotherCaseIsRefused()
    {
        build();
        QVERIFY(store()->addPou(QStringLiteral("MC1"), TreeFixture::pou(QStringLiteral("Motor"), ProgramPou,
                                                                         StLanguage),
                                {}));
        m_tree.reset(new ZELProjectTreeViewer);
        m_tree->initProjectTree(m_project);
        QSet<QString> offered;
        ZELProjectTreeViewer::nameDialog = [&offered](QWidget*, ZELProjectTreeViewer::NameRequest& r) {
            offered = r.names;
            return false;
        };
        m_tree->setCurrentItem(node(QStringLiteral("MC1"), PouNode, QStringLiteral("Motor")));
        m_tree->renamePou();
        AddDialog dialog;
        dialog.setNames(offered);
        dialog.findChild<QLineEdit*>()->setText(QStringLiteral("MOTOR"));
        QVERIFY(!dialog.refusal().isEmpty());
    }

    void renamedPouFollowsInCallsAndUndoes()
    {
        build();
        answerName(QStringLiteral("Drive"));
        QTreeWidgetItem* pouA = node(QStringLiteral("MC1"), PouNode, QStringLiteral("PouA"));
        m_tree->setCurrentItem(pouA);
        m_tree->renamePou();
        QCOMPARE(pouA->text(0), QStringLiteral("Drive (PRG)"));
        QTreeWidgetItem* taskA = node(QStringLiteral("MC1"), TaskNode, QStringLiteral("TaskA"));
        QCOMPARE(taskA->child(0)->text(0), QStringLiteral("Drive"));
        QCOMPARE(store()->getTask(QStringLiteral("MC1"), QStringLiteral("TaskA"))->pouInstances.front()->name,
                 QStringLiteral("Drive"));
        stack()->undo();
        QCOMPARE(pouA->text(0), QStringLiteral("PouA (PRG)"));
        QCOMPARE(taskA->child(0)->text(0), QStringLiteral("PouA"));
        QVERIFY(store()->getPou(QStringLiteral("MC1"), QStringLiteral("PouA")));
        stack()->redo();
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(pouA).nodeName, QStringLiteral("Drive"));
    }

    void referencesChangeOnlyForARenameTheStoreTook_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("accepted") << false;
        QTest::newRow("refused") << true;
    }

    void referencesChangeOnlyForARenameTheStoreTook()
    {
        QFETCH(bool, refused);
        QMap<QString, RecordingEditors::Text*> editors;
        ProjectTreeFactories::pouEditor = [&editors](QWidget* tree, const QString&, std::shared_ptr<Pou> pou) {
            auto* editor = new RecordingEditors::Text(pou->name);
            editor->setParent(tree);
            editors.insert(pou->name, editor);
            return editor;
        };
        build();
        answerName(QStringLiteral("Fb2"));
        ZELProjectTreeViewer::refactorDialog = [refused](QWidget*, ZELProjectTreeViewer::RefactorRequest& r) {
            CrossReferenceInfo where;
            where.positionText = QStringLiteral("line 3");
            r.references[QStringLiteral("MAIN")].append(std::make_pair(where, true));
            // Refused: the POU goes away meanwhile, so the store refuses.
            return !refused || bool(store()->takePou(QStringLiteral("PLC1"), QStringLiteral("Fb1"), {}));
        };
        QTreeWidgetItem* fb = node(QStringLiteral("PLC1"), PouNode, QStringLiteral("Fb1"));
        m_tree->setCurrentItem(fb);
        m_tree->renamePou();
        QCOMPARE(editors.value(QStringLiteral("Main"))->calls.isEmpty(), refused);
        // A function block's references also reach the declarations.
        QCOMPARE(editors.value(QStringLiteral("Main"))->calls.contains(QStringLiteral("refactorVarEditor 1")), !refused);
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(fb).nodeName, refused ? QStringLiteral("Fb1") : QStringLiteral("Fb2"));
        QCOMPARE(stack()->count(), refused ? 0 : 1);
    }

    void renamedDeviceKeepsItsModelAndTakesItsServicesAlong()
    {
        build();
        auto* permissions = QSingleton<ParameterTableUserPermissionsManager>::getInstance();
        permissions->setUserRole(QStringLiteral("PLC1"), ParameterTableUserPermissionsManager::SuperAdministrator);
        auto* code = QSingleton<IECCodeManager>::getInstance();
        QVERIFY(QDir().mkpath(code->getBuildPath(QStringLiteral("PLC1"))));
        code->addIecFile(QStringLiteral("PLC1"), {});
        auto* debugging = QSingleton<DebugManager>::getInstance();
        const auto solution = std::make_shared<DebugSolution>();
        debugging->addOneDebugSolution("PLC1", solution);
        auto hasCodeOf = [code](const QString& name) {
            for (const auto& file : code->getIecFile()) {
                if (file.deviceName == name)
                    return true;
            }
            return false;
        };
        QTreeWidgetItem* plc = device(QStringLiteral("PLC1"));
        const QString model = plc->text(0).mid(4);
        QVERIFY(model.startsWith(QLatin1Char('(')));
        m_tree->setCurrentItem(plc);
        answerName(QStringLiteral("NEW"));
        m_tree->renameDevice();
        QCOMPARE(plc->text(0), QStringLiteral("NEW") + model);
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(node(QStringLiteral("NEW"), PouNode, QStringLiteral("Main"))).deviceName,
                 QStringLiteral("NEW"));
        QVERIFY(hasCodeOf(QStringLiteral("NEW")));
        QCOMPARE(permissions->getUserRole(QStringLiteral("NEW")), ParameterTableUserPermissionsManager::SuperAdministrator);
        QCOMPARE(debugging->getDebugSolution("NEW"), solution);
        QVERIFY(!debugging->getDebugSolution("PLC1"));
        stack()->undo();
        QCOMPARE(debugging->getDebugSolution("PLC1"), solution);
        QCOMPARE(plc->text(0), QStringLiteral("PLC1") + model);
        QVERIFY(store()->getDevice(QStringLiteral("PLC1")));
        QVERIFY(hasCodeOf(QStringLiteral("PLC1")));
        QCOMPARE(permissions->getUserRole(QStringLiteral("PLC1")), ParameterTableUserPermissionsManager::SuperAdministrator);
        code->deleteIecFile(QStringLiteral("PLC1"));
        debugging->removeDebugSolution("PLC1");
    }

    void renamedDataTypeShowsItsKind_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("kind"); // given to the type before the rename; -1 keeps its own
        QTest::addColumn<QString>("text");
        QTest::newRow("structure") << "MyStruct" << -1 << "Renamed (STRUCT)";
        QTest::newRow("enumeration") << "MyEnum" << -1 << "Renamed (ENUM)";
        QTest::newRow("alias") << "MyStruct" << int(CustomAliasType) << "Renamed (ALIAS)";
        QTest::newRow("array") << "MyStruct" << int(CustomArrayType) << "Renamed (ARRAY)";
    }

    void renamedDataTypeShowsItsKind()
    {
        QFETCH(QString, type);
        QFETCH(int, kind);
        QFETCH(QString, text);
        build();
        const auto stored = store()->getDataTypeVarList(QStringLiteral("PLC1"), type);
        if (kind >= 0) {
            stored->customDataType = kind;
            stored->content = QStringLiteral("TYPE %1 : INT;\nEND_TYPE\n").arg(type);
        }
        QTreeWidgetItem* item = node(QStringLiteral("PLC1"), DataTypeNode, type);
        m_tree->setCurrentItem(item);
        answerName(QStringLiteral("Renamed"));
        m_tree->renameDataTypeVarList();
        QCOMPARE(item->text(0), text);
        // The build declares the type under its new name.
        if (kind >= 0)
            QCOMPARE(stored->content, QStringLiteral("TYPE Renamed : INT;\nEND_TYPE\n"));
    }

    // ---- copy and paste ---------------------------------------------------------

    void pastedPousTakeTheFirstFreeSuffix()
    {
        build();
        m_tree->setCurrentItem(node(QStringLiteral("PLC1"), PouNode, QStringLiteral("Main")));
        m_tree->copyPou();
        m_tree->setCurrentItem(device(QStringLiteral("PLC1")));
        m_tree->pastePou();
        m_tree->setCurrentItem(device(QStringLiteral("PLC1")));
        m_tree->pastePou();
        QVERIFY(node(QStringLiteral("PLC1"), PouNode, QStringLiteral("Main_1")));
        QVERIFY(node(QStringLiteral("PLC1"), PouNode, QStringLiteral("Main_2")));
        QCOMPARE(stack()->count(), 2);

        // A task's name counts as taken, in any case.
        QVERIFY(store()->addTask(QStringLiteral("MC1"), TreeFixture::task(QStringLiteral("main_1"), IntervalTask,
                                                                           QStringLiteral("3"), QStringLiteral("t#1ms"),
                                                                           {})));
        QVERIFY(store()->addPou(QStringLiteral("MC1"), TreeFixture::pou(QStringLiteral("MAIN"), ProgramPou, StLanguage),
                                {}));
        m_tree->setCurrentItem(pouManage(QStringLiteral("MC1")));
        m_tree->pastePou();
        QVERIFY(store()->getPou(QStringLiteral("MC1"), QStringLiteral("Main_2")));
    }

    void aPouPastesAsCopiedAFolderAsItIsNow()
    {
        build();
        auto main = store()->getPou(QStringLiteral("PLC1"), QStringLiteral("Main"));
        main->stBody = QStringLiteral("a := 1;");
        m_tree->setCurrentItem(node(QStringLiteral("PLC1"), PouNode, QStringLiteral("Main")));
        m_tree->copyPou();
        main->stBody = QStringLiteral("a := 2;");
        m_tree->setCurrentItem(pouManage(QStringLiteral("PLC1")));
        m_tree->pastePou();
        QCOMPARE(store()->getPou(QStringLiteral("PLC1"), QStringLiteral("Main_1"))->stBody, QStringLiteral("a := 1;"));

        auto inB = store()->getPou(QStringLiteral("PLC1"), QStringLiteral("InB"));
        inB->stBody = QStringLiteral("b := 1;");
        m_tree->setCurrentItem(node(QStringLiteral("PLC1"), FolderNode, QStringLiteral("A")));
        m_tree->copyPou();
        inB->stBody = QStringLiteral("b := 2;");
        m_tree->setCurrentItem(pouManage(QStringLiteral("PLC1")));
        m_tree->pastePou();
        m_tree->setCurrentItem(pouManage(QStringLiteral("PLC1")));
        m_tree->pastePou();
        QVERIFY(node(QStringLiteral("PLC1"), FolderNode, QStringLiteral("A_1")));
        QTreeWidgetItem* a2 = node(QStringLiteral("PLC1"), FolderNode, QStringLiteral("A_2"));
        QVERIFY(a2);
        QCOMPARE(store()->getPou(QStringLiteral("PLC1"), QStringLiteral("InB_1"))->stBody, QStringLiteral("b := 2;"));
        // The pasted POU sits in the pasted folder's copy of B.
        QTreeWidgetItem* inB2 = m_tree->getTreeNodeByName(a2, PouNode, QStringLiteral("InB_2"));
        QVERIFY(inB2);
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(inB2->parent()).nodeName, QStringLiteral("B"));
        // One undo takes the folder with its POU.
        stack()->undo();
        QVERIFY(!node(QStringLiteral("PLC1"), FolderNode, QStringLiteral("A_2")));
        QVERIFY(!store()->getPou(QStringLiteral("PLC1"), QStringLiteral("InB_2")));
    }

    void cutPouUndoneKeepsTheClipboard()
    {
        build();
        m_tree->setCurrentItem(node(QStringLiteral("MC1"), PouNode, QStringLiteral("PouC")));
        m_tree->cutPou();
        QVERIFY(!store()->getPou(QStringLiteral("MC1"), QStringLiteral("PouC")));
        stack()->undo();
        QVERIFY(store()->getPou(QStringLiteral("MC1"), QStringLiteral("PouC")));
        m_tree->setCurrentItem(pouManage(QStringLiteral("MC1")));
        m_tree->pastePou();
        QVERIFY(store()->getPou(QStringLiteral("MC1"), QStringLiteral("PouC_1")));
    }

    void pastedDataTypeIntoADeviceWithoutTypesBringsTheFolder()
    {
        build();
        m_tree->setCurrentItem(node(QStringLiteral("PLC1"), DataTypeNode, QStringLiteral("MyEnum")));
        m_tree->copyDut();
        QTreeWidgetItem* mc = device(QStringLiteral("MC1"));
        m_tree->setCurrentItem(mc);
        m_tree->pasteDataType();
        QTreeWidgetItem* folder = m_tree->getDataTypeNode(mc);
        QVERIFY(folder);
        QCOMPARE(mc->indexOfChild(folder) + 1, mc->indexOfChild(m_tree->getVarManageNode(mc)));
        QCOMPARE(folder->child(0)->text(0), QStringLiteral("MyEnum (ENUM)"));
        stack()->undo();
        QVERIFY(!m_tree->getDataTypeNode(mc));
    }

    void cutAndPasteGoByTheFolderOwner()
    {
        build();
        // A protected list is not cut.
        QTreeWidgetItem* gvl = node(QStringLiteral("PLC1"), GlobalVarListNode, QStringLiteral("GVL"));
        ZELProjectTreeViewer::setItemEncrypt(gvl, true);
        m_tree->setCurrentItem(gvl);
        m_tree->cut();
        QVERIFY(store()->getGlobalVarList(QStringLiteral("PLC1"), QStringLiteral("GVL")));
        ZELProjectTreeViewer::setItemEncrypt(gvl, false);
        m_tree->cut();
        QVERIFY(!store()->getGlobalVarList(QStringLiteral("PLC1"), QStringLiteral("GVL")));
        m_tree->setCurrentItem(m_tree->getVarManageNode(device(QStringLiteral("PLC1"))));
        m_tree->paste();
        QVERIFY(store()->getGlobalVarList(QStringLiteral("PLC1"), QStringLiteral("GVL")));

        // With the device current, a paste is a data type's.
        m_tree->setCurrentItem(node(QStringLiteral("PLC1"), DataTypeNode, QStringLiteral("MyStruct")));
        m_tree->copyDut();
        m_tree->setCurrentItem(device(QStringLiteral("PLC1")));
        m_tree->paste();
        QVERIFY(store()->getDataTypeVarList(QStringLiteral("PLC1"), QStringLiteral("MyStruct_1")));
    }

    // ---- ".data" export and import -----------------------------------------------

    void importedPouTakesAFreeNameAndUndoes()
    {
        build();
        QVERIFY(store()->addPou(QStringLiteral("MC1"), TreeFixture::pou(QStringLiteral("a"), ProgramPou, StLanguage), {}));
        QVERIFY(store()->addPou(QStringLiteral("MC1"), TreeFixture::pou(QStringLiteral("A_1"), ProgramPou, StLanguage),
                                {}));
        QTemporaryDir files;
        const auto pou = TreeFixture::pou(QStringLiteral("A"), FunctionBlockPou, StLanguage);
        const QString fileName = writeData(files.path(), QStringLiteral("A.data"), pou.get());
        ZELProjectTreeViewer::chooseOpenFile = [fileName](QWidget*, const QString&, const QString&) {
            return fileName;
        };
        m_tree->setCurrentItem(device(QStringLiteral("MC1")));
        m_tree->importPouType();
        QVERIFY(m_errors.isEmpty());
        const auto imported = store()->getPou(QStringLiteral("MC1"), QStringLiteral("A_1_1"));
        QVERIFY(imported);
        QCOMPARE(imported->pouType, qint32(FunctionBlockPou));
        QVERIFY(node(QStringLiteral("MC1"), PouNode, QStringLiteral("A_1_1")));
        stack()->undo();
        QVERIFY(!store()->getPou(QStringLiteral("MC1"), QStringLiteral("A_1_1")));
    }

    void damagedImportsAddNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("pouName");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("truncated") << QByteArray() << QStringLiteral("Cut");
        QTest::newRow("bad name") << QByteArray() << QStringLiteral("1 bad name");
        QTest::newRow("keyword") << QByteArray() << QStringLiteral("WHILE");
    }

    void damagedImportsAddNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, pouName);
        build();
        QTemporaryDir files;
        QString fileName;
        if (pouName.isEmpty()) {
            fileName = writeData(files.path(), QStringLiteral("empty.data"), nullptr, bytes);
        } else {
            auto pou = TreeFixture::pou(pouName, ProgramPou, StLanguage);
            pou->stBody = QString(200, QLatin1Char('x'));
            fileName = writeData(files.path(), QStringLiteral("p.data"), pou.get());
            if (QTest::currentDataTag() == QByteArray("truncated")) {
                QFile file(fileName);
                QVERIFY(file.open(QIODevice::ReadWrite));
                QVERIFY(file.resize(file.size() / 2));
            }
        }
        ZELProjectTreeViewer::chooseOpenFile = [fileName](QWidget*, const QString&, const QString&) {
            return fileName;
        };
        const QStringList before = pouNames(QStringLiteral("MC1"));
        m_tree->setCurrentItem(device(QStringLiteral("MC1")));
        m_tree->importPouType();
        QCOMPARE(m_errors.size(), 1);
        QCOMPARE(pouNames(QStringLiteral("MC1")), before);
        QCOMPARE(stack()->count(), 0);
    }

    void exportWritesWhatImportReads()
    {
        build();
        QTemporaryDir files;
        ZELProjectTreeViewer::chooseDirectory = [&files](QWidget*, const QString&) { return files.path(); };
        store()->getPou(QStringLiteral("MC1"), QStringLiteral("PouA"))->stBody = QStringLiteral("x := 3;");
        m_tree->setCurrentItem(node(QStringLiteral("MC1"), PouNode, QStringLiteral("PouA")));
        m_tree->exportPouType();
        QVERIFY(m_errors.isEmpty());
        QFile file(files.path() + QStringLiteral("/PouA.data"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDataStream stream(&file);
        stream.setVersion(QDataStream::Qt_5_15);
        Pou read;
        stream >> read;
        QCOMPARE(stream.status(), QDataStream::Ok);
        QCOMPARE(read.name, QStringLiteral("PouA"));
        QCOMPARE(read.stBody, QStringLiteral("x := 3;"));

        // Nothing selected to export: said so, no file asked for.
        ZELProjectTreeViewer::chooseDirectory = [](QWidget*, const QString&) -> QString {
            QTest::qFail("asked for a folder", __FILE__, __LINE__);
            return QString();
        };
        m_tree->setCurrentItem(device(QStringLiteral("MC1")));
        m_tree->exportPouType();
        QCOMPARE(m_errors.size(), 1);
    }

    void exportIntoAFolderThatCannotBeWrittenIsReported()
    {
        build();
        ZELProjectTreeViewer::chooseDirectory = [this](QWidget*, const QString&) {
            return m_dir.path() + QStringLiteral("/missing/folder");
        };
        m_tree->setCurrentItem(node(QStringLiteral("MC1"), PouNode, QStringLiteral("PouA")));
        m_tree->exportPouType();
        QCOMPARE(m_errors.size(), 1);
    }

    // ---- protection marks -----------------------------------------------------

    void marksReadAndSearch()
    {
        build();
        QTreeWidgetItem* main = node(QStringLiteral("PLC1"), PouNode, QStringLiteral("Main"));
        QVERIFY(!ZELProjectTreeViewer::isEncrypted(main));
        QVERIFY(!m_tree->checkEncrypted(nullptr));
        QTreeWidgetItem* inB = node(QStringLiteral("PLC1"), PouNode, QStringLiteral("InB"));
        ZELProjectTreeViewer::setItemEncrypt(inB, true);
        QVERIFY(m_tree->checkEncrypted(nullptr));
        QVERIFY(m_tree->checkEncrypted(node(QStringLiteral("PLC1"), FolderNode, QStringLiteral("A"))));
        QVERIFY(!m_tree->checkEncrypted(device(QStringLiteral("MC1"))));
        const QBrush protectedBrush = inB->foreground(0);
        ZELProjectTreeViewer::setItemEncrypt(inB, false);
        QVERIFY(!ZELProjectTreeViewer::isEncrypted(inB));
        QVERIFY(inB->foreground(0) != protectedBrush);
        QVERIFY(!m_tree->checkEncrypted(nullptr));
    }

    void aProtectedListDeepInAFolderMarksTheTree()
    {
        build();
        QVERIFY(!m_tree->checkEncrypted(nullptr));
        auto inner = std::make_shared<FolderInfo>();
        inner->name = QStringLiteral("G2");
        inner->folderType = GlobalVarFolder;
        inner->contents[QStringLiteral("Deep")] = true;
        auto outer = std::make_shared<FolderInfo>();
        outer->name = QStringLiteral("G1");
        outer->folderType = GlobalVarFolder;
        outer->subFolders.push_back(inner);
        auto deep = std::make_shared<GlobalVars>();
        deep->name = QStringLiteral("Deep");
        deep->encrypt = true;
        QVERIFY(store()->addFolderGlobalVarList(QStringLiteral("PLC1"), outer, {}, {deep}));
        m_tree.reset(new ZELProjectTreeViewer);
        m_tree->initProjectTree(m_project);
        QTreeWidgetItem* item = node(QStringLiteral("PLC1"), GlobalVarListNode, QStringLiteral("Deep"));
        QVERIFY(item);
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(item->parent()).nodeName, QStringLiteral("G2"));
        QVERIFY(ZELProjectTreeViewer::isEncrypted(item));
        QVERIFY(m_tree->checkEncrypted(nullptr));
        QVERIFY(!ZELProjectTreeViewer::isEncrypted(node(QStringLiteral("PLC1"), GlobalVarListNode, QStringLiteral("GVL"))));
    }

    void foldersFollowWhatTheyHold()
    {
        build();
        QTreeWidgetItem* a = node(QStringLiteral("PLC1"), FolderNode, QStringLiteral("A"));
        QTreeWidgetItem* b = node(QStringLiteral("PLC1"), FolderNode, QStringLiteral("B"));
        QTreeWidgetItem* inB = node(QStringLiteral("PLC1"), PouNode, QStringLiteral("InB"));
        m_tree->encryptSubNode(inB, ZELProjectTreeViewer::nodeInfo(inB));
        QVERIFY(store()->getPou(QStringLiteral("PLC1"), QStringLiteral("InB"))->encrypt);
        QVector<QString> path{QStringLiteral("A"), QStringLiteral("B")};
        m_tree->setFolderParentNodeEncrypt(b, path, PouFolder);
        QVERIFY(ZELProjectTreeViewer::isEncrypted(b));
        QVERIFY(ZELProjectTreeViewer::isEncrypted(a));
        QVERIFY(store()->getFolderInfo(QStringLiteral("PLC1"), PouFolder, {QStringLiteral("A")})->encrypt);

        store()->encryptPou(QStringLiteral("PLC1"), store()->getPou(QStringLiteral("PLC1"), QStringLiteral("InB")),
                            false);
        path = {QStringLiteral("A"), QStringLiteral("B")};
        m_tree->setFolderParentNodeEncrypt(b, path, PouFolder);
        QVERIFY(!ZELProjectTreeViewer::isEncrypted(b));
        QVERIFY(!ZELProjectTreeViewer::isEncrypted(a));
        QVERIFY(!store()->getFolderInfo(QStringLiteral("PLC1"), PouFolder, {QStringLiteral("A")})->encrypt);
    }

    void anEmptyFolderIsNeverProtected()
    {
        build();
        QTreeWidgetItem* b = node(QStringLiteral("PLC1"), FolderNode, QStringLiteral("B"));
        QTreeWidgetItem* inB = node(QStringLiteral("PLC1"), PouNode, QStringLiteral("InB"));
        b->removeChild(inB);
        QVector<QString> path{QStringLiteral("A"), QStringLiteral("B")};
        m_tree->setFolderParentNodeEncrypt(b, path, PouFolder);
        QVERIFY(!ZELProjectTreeViewer::isEncrypted(b));
        delete inB;
    }

    void protectingAProgramMarksItsCallsIgnoringCase()
    {
        build();
        // Main is also called by a second task.
        QVERIFY(store()->addTask(QStringLiteral("PLC1"), TreeFixture::task(QStringLiteral("TaskD"), IntervalTask,
                                                                           QStringLiteral("5"), QStringLiteral("t#2ms"),
                                                                           {QStringLiteral("Main")})));
        m_tree.reset(new ZELProjectTreeViewer);
        m_tree->initProjectTree(m_project);
        QTreeWidgetItem* taskD = node(QStringLiteral("PLC1"), TaskNode, QStringLiteral("TaskD"));
        QTreeWidgetItem* taskC = node(QStringLiteral("PLC1"), TaskNode, QStringLiteral("TaskC"));
        ProjectTreeNodeInfo record = ZELProjectTreeViewer::nodeInfo(taskC->child(0));
        record.nodeName = QStringLiteral("MAIN");
        taskC->child(0)->setData(0, ZELProjectTreeViewer::RecordRole, QVariant::fromValue(record));
        QTreeWidgetItem* main = node(QStringLiteral("PLC1"), PouNode, QStringLiteral("Main"));
        m_tree->encryptSubNode(main, ZELProjectTreeViewer::nodeInfo(main));
        QVERIFY(ZELProjectTreeViewer::isEncrypted(main));
        QVERIFY(ZELProjectTreeViewer::isEncrypted(taskC->child(0)));
        QVERIFY(ZELProjectTreeViewer::isEncrypted(taskD->child(0)));
        QVERIFY(!ZELProjectTreeViewer::isEncrypted(node(QStringLiteral("PLC1"), PouNode, QStringLiteral("Il1"))));

        // A protected task hides its calls.
        m_tree->encryptSubNode(taskC, ZELProjectTreeViewer::nodeInfo(taskC));
        QVERIFY(taskC->child(0)->isHidden());
    }

    void protectingAFolderLeavesProtectedObjectsAlone()
    {
        build();
        QTreeWidgetItem* a = node(QStringLiteral("PLC1"), FolderNode, QStringLiteral("A"));
        QTreeWidgetItem* inB = node(QStringLiteral("PLC1"), PouNode, QStringLiteral("InB"));
        ZELProjectTreeViewer::setItemEncrypt(inB, true); // marked, store flag left off
        m_tree->encryptSubFolder(a);
        QVERIFY(ZELProjectTreeViewer::isEncrypted(a));
        QVERIFY(ZELProjectTreeViewer::isEncrypted(node(QStringLiteral("PLC1"), FolderNode, QStringLiteral("B"))));
        QVERIFY(!store()->getPou(QStringLiteral("PLC1"), QStringLiteral("InB"))->encrypt);
        QVERIFY(store()->getFolderInfo(QStringLiteral("PLC1"), PouFolder, {QStringLiteral("A"), QStringLiteral("B")})
                    ->encrypt);
    }
};

QTEST_MAIN(TestProjectTreeEditing)
#include "tst_projecttreeediting.moc"
