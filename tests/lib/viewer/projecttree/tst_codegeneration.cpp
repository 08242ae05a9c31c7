// The project tree's program generation from its editors, the navigation
// from messages, renames reaching the editors, the POU header, the OPC UA
// node set and the AI entries, on editors that return given texts and
// record what they are asked.

#include "recordingeditors.h"
#include "treefixture.h"

#include "../../../support/logtext.h"

#include "code/ieccodemanager.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "deviceconfigurationviewer.h"
#include "log/log.h"
#include "projecttreefactories.h"
#include "symbolconfigviewer.h"
#include "zelundomanager.h"
#include "varmanageviewer.h"
#include "zelprojecttreeviewer.h"

#include <QAction>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QPointer>
#include <QThread>
#include <QtTest>

using namespace ZELStudio;
using namespace RecordingEditors;

namespace {

ZELDebugger::DebugModule* module()
{
    return QSingleton<DebugManager>::getInstance()->getDebugModule();
}

// DEV: types MyStruct (empty) and Point; functions abc, ABD, Calc (ST),
// function block CALC; SFC program Main (actions Init, Run); IL program
// Il1; ST programs Empty and Lonely (never called), program Ld1 (LD);
// list GVL; tasks Fast (Main(Fast_inst1), Il1(Fast_il), Empty(Fast_e)) and
// Slow (Main(Slow_inst1), Main). DEV2: function block Own, program P2 in
// task T.
std::shared_ptr<Configuration> dev()
{
    using TreeFixture::pou;
    auto d = TreeFixture::device(QStringLiteral("DEV"),
                                 TreeFixture::model(QStringLiteral("PLC-M"), 50001, QStringLiteral("PLC")));
    d->pouManage.addPou(pou(QStringLiteral("abc"), FunctionPou, StLanguage));
    d->pouManage.addPou(pou(QStringLiteral("ABD"), FunctionPou, StLanguage));
    d->pouManage.addPou(pou(QStringLiteral("Calc"), FunctionPou, StLanguage));
    d->pouManage.addPou(pou(QStringLiteral("CALC"), FunctionBlockPou, StLanguage));
    auto main = pou(QStringLiteral("Main"), ProgramPou, SfcLanguage);
    main->actions.addVariable(TreeFixture::extra(QStringLiteral("Init")));
    main->actions.addVariable(TreeFixture::extra(QStringLiteral("Run")));
    d->pouManage.addPou(main);
    d->pouManage.addPou(pou(QStringLiteral("Il1"), ProgramPou, IlLanguage));
    d->pouManage.addPou(pou(QStringLiteral("Empty"), ProgramPou, StLanguage));
    d->pouManage.addPou(pou(QStringLiteral("Lonely"), ProgramPou, StLanguage));
    d->pouManage.addPou(pou(QStringLiteral("Ld1"), ProgramPou, LdLanguage));
    auto gvl = std::make_shared<GlobalVars>();
    gvl->name = QStringLiteral("GVL");
    d->variableManage.addGlobalVar(gvl);
    for (const char* name : {"MyStruct", "Point"}) {
        auto type = std::make_shared<CustomDataTypeList>();
        type->name = QString::fromLatin1(name);
        d->pouManage.addCustomDataTypeList(type);
    }
    d->taskConfig.addTask(TreeFixture::task(QStringLiteral("Fast"), FreeRunningTask, QStringLiteral("1"), QString(),
                                            {QStringLiteral("Main(Fast_inst1)"), QStringLiteral("Il1(Fast_il)"),
                                             QStringLiteral("Empty(Fast_e)")}));
    d->taskConfig.addTask(TreeFixture::task(QStringLiteral("Slow"), FreeRunningTask, QStringLiteral("2"), QString(),
                                            {QStringLiteral("Main(Slow_inst1)"), QStringLiteral("Main")}));
    return d;
}

std::shared_ptr<Configuration> dev2()
{
    using TreeFixture::pou;
    auto d = TreeFixture::device(QStringLiteral("DEV2"),
                                 TreeFixture::model(QStringLiteral("PLC-M"), 50001, QStringLiteral("PLC")));
    d->pouManage.addPou(pou(QStringLiteral("Own"), FunctionBlockPou, StLanguage));
    d->pouManage.addPou(pou(QStringLiteral("P2"), ProgramPou, StLanguage));
    d->taskConfig.addTask(TreeFixture::task(QStringLiteral("T"), FreeRunningTask, QStringLiteral("1"), QString(),
                                            {QStringLiteral("P2(T_1)")}));
    return d;
}

QStringList lines(const QString& code)
{
    return code.split(QLatin1Char('\n'));
}

using Generated = GeneratedProgram;

} // namespace

class TestCodeGeneration : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_logDir;
    QByteArray m_programName = QByteArrayLiteral("tst_codegeneration");
    std::shared_ptr<PLCOPENProject> m_project;
    std::unique_ptr<ZELProjectTreeViewer> m_tree;
    QMap<QString, QWidget*> m_editors; // by POU, type or list name

    void build(bool withSecondDevice = false, const std::vector<std::shared_ptr<CustomDataTypeList>>& moreTypes = {})
    {
        m_tree.reset();
        m_editors.clear();
        m_project = std::make_shared<PLCOPENProject>();
        m_project->contentHeader.name = QStringLiteral("P");
        StoreFixture::store()->setProjectInfo(m_project, m_dir.path() + QStringLiteral("/P.project"), m_dir.path());
        auto first = dev();
        for (const auto& type : moreTypes)
            first->pouManage.addCustomDataTypeList(type);
        StoreFixture::store()->addDevice(first);
        if (withSecondDevice)
            StoreFixture::store()->addDevice(dev2());
        ProjectTreeFactories::pouEditor = [this](QWidget* tree, const QString& device, std::shared_ptr<Pou> pou) {
            QWidget* editor = nullptr;
            if (pou->language == SfcLanguage) {
                auto* chart = new Chart(pou->name);
                unsigned int line = 100;
                for (const auto& action : pou->actions.extraPous)
                    chart->addAction(action->name, line++);
                editor = chart;
            } else {
                editor = new Text(pou->name);
            }
            editor->setParent(tree);
            m_editors.insert(device + QLatin1Char('/') + pou->name, editor);
            return editor;
        };
        ProjectTreeFactories::dataTypeEditor = [this](QWidget* tree, const QString& device,
                                                      std::shared_ptr<CustomDataTypeList> type) {
            auto* editor = new TypeEditor(type->name, type->name == QLatin1String("MyStruct")
                                                        ? QString()
                                                        : QStringLiteral("TYPE %1\nEND_TYPE").arg(type->name));
            editor->setParent(tree);
            m_editors.insert(device + QLatin1Char('/') + type->name, editor);
            return editor;
        };
        ProjectTreeFactories::globalListEditor = [this](QWidget* tree, const QString& device,
                                                        std::shared_ptr<GlobalVars> l) {
            auto* editor = new ListEditor;
            editor->setParent(tree);
            m_editors.insert(device + QLatin1Char('/') + l->name, editor);
            return editor;
        };
        m_tree.reset(new ZELProjectTreeViewer);
        m_tree->initProjectTree(m_project);
    }

    template <typename T>
    T* editor(const QString& name, const QString& device = QStringLiteral("DEV")) const
    {
        return dynamic_cast<T*>(m_editors.value(device + QLatin1Char('/') + name));
    }
    QTreeWidgetItem* device(const QString& name = QStringLiteral("DEV")) const { return m_tree->getDeviceNode(name); }

    Generated generate(bool quiet, const QString& deviceName = QStringLiteral("DEV"))
    {
        Generated g;
        m_tree->generateIECCode(device(deviceName), g, quiet);
        return g;
    }

    // The text of an editor starts at the line it was told.
    template <typename T>
    void verifyStartsAtItsOffset(const QString& code, const T* e, const QString& firstLine)
    {
        QVERIFY(e);
        QCOMPARE(e->offsets.size(), 1);
        QCOMPARE(lines(code).value(int(e->offsets.first())), firstLine);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_logDir.isValid());
        ZELLogger::initLogger(m_programName.data(), m_logDir.path());
    }

    void cleanupTestCase() { ZELLogger::shutdownLogger(); }

    void cleanup()
    {
        m_tree.reset();
        ProjectTreeFactories::reset();
        ZELProjectTreeViewer::declareHeaderEditDialog = nullptr;
        ZELProjectTreeViewer::refactorDialog = nullptr;
        ZELProjectTreeViewer::aigcDialog = nullptr;
    }

    // ---- the record -------------------------------------------------------

    void recordKindsNamesAndPaths()
    {
        build();
        const ProjectTreeNodeInfo none;
        QCOMPARE(none.nodeType, -1);
        QVERIFY(!none.bindWidget);
        auto* free = new QTreeWidgetItem(device());
        QVERIFY(!m_tree->getNodeByType(device(), -1));
        m_tree->setDataByTreeWidgetItem(free, BusSlaveNode, QStringLiteral("S1:ModelX:x"), nullptr);
        const ProjectTreeNodeInfo slave = ZELProjectTreeViewer::nodeInfo(free);
        QCOMPARE(slave.nodeName, QStringLiteral("S1"));
        QCOMPARE(slave.nodeSubName, QStringLiteral("ModelX"));
        QCOMPARE(slave.nodeFullName, QStringLiteral("S1:ModelX:x"));
        QCOMPARE(slave.deviceName, QStringLiteral("DEV"));
        // Stored before the item had a record: the parent's path and "/".
        QCOMPARE(slave.treePath, QStringLiteral("P/DEV/"));
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(device()).deviceName, QStringLiteral("DEV"));
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(m_tree->getProjectItem()).deviceName, QString());
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(device()).treePath, QStringLiteral("P/"));
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(m_tree->getProjectItem()).treePath, QString());
        // A default record (an item that has none) matches no look-up.
        auto* bare = new QTreeWidgetItem(device());
        bare->setText(0, QStringLiteral("bare"));
        QList<QTreeWidgetItem*> unknown;
        m_tree->getItemsByType(device(), -1, unknown);
        QVERIFY(!unknown.contains(bare));
        QVERIFY(!m_tree->getTreeNodeByName(device(), -1, QString()));
    }

    // ---- generation -------------------------------------------------------

    void programTextOrderAndOffsets()
    {
        build();
        const Generated g = generate(true);
        // Data types, functions by upper-case name, programs by first use,
        // then the configuration block.
        const QStringList order{QStringLiteral("TYPE Point"), QStringLiteral("(* abc *)"),
                                QStringLiteral("(* ABD *)"), QStringLiteral("(* Calc *)"),
                                QStringLiteral("(* Main *)"), QStringLiteral("CONFIGURATION config")};
        int at = -1;
        for (const QString& piece : order) {
            const int found = g.code.indexOf(piece);
            QVERIFY2(found > at, qPrintable(piece));
            at = found;
        }
        verifyStartsAtItsOffset(g.code, editor<TypeEditor>(QStringLiteral("Point")), QStringLiteral("TYPE Point"));
        verifyStartsAtItsOffset(g.code, editor<Text>(QStringLiteral("abc")), QStringLiteral("(* abc *)"));
        verifyStartsAtItsOffset(g.code, editor<Text>(QStringLiteral("ABD")), QStringLiteral("(* ABD *)"));
        verifyStartsAtItsOffset(g.code, editor<Chart>(QStringLiteral("Main")), QStringLiteral("(* Main *)"));
        // The function hides the block of the same name; IL and unused
        // programs are left out; Main is generated once.
        QVERIFY(editor<Text>(QStringLiteral("CALC"))->offsets.isEmpty());
        QVERIFY(editor<Text>(QStringLiteral("Il1"))->offsets.isEmpty());
        QVERIFY(editor<Text>(QStringLiteral("Lonely"))->offsets.isEmpty());
        QCOMPARE(g.code.count(QStringLiteral("(* Main *)")), 1);
        QVERIFY(g.code.endsWith(QLatin1Char('\n')));
        QVERIFY(!g.code.contains(QStringLiteral("(* Il1 *)")));
    }

    // An editor that gives no text: an ST program is then written from what
    // the project stores for it; a graphic one keeps its one (empty) line.
    void programWithoutEditorText_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("piece");
        QTest::newRow("ST from the store")
            << int(StLanguage)
            << QStringList{"PROGRAM Empty", "VAR", "    x : INT;", "END_VAR", "x := x + 1;", "END_PROGRAM"};
        QTest::newRow("LD stays empty") << int(LdLanguage) << QStringList{""};
    }
    void programWithoutEditorText()
    {
        QFETCH(int, language);
        QFETCH(QStringList, piece);
        build();
        auto pou = StoreFixture::store()->getPou(QStringLiteral("DEV"), QStringLiteral("Empty"));
        pou->language = language;
        pou->stBody = QStringLiteral("x := x + 1;\n");
        auto x = std::make_shared<Variable>();
        x->name = QStringLiteral("x");
        x->type = QStringLiteral("INT");
        pou->addVariable(x, -1);
        editor<Text>(QStringLiteral("Empty"))->text.clear();
        const Generated g = generate(true);
        const Text* empty = editor<Text>(QStringLiteral("Empty"));
        QCOMPARE(empty->offsets.size(), 1);
        const QStringList all = lines(g.code);
        const int first = int(empty->offsets.first());
        // The device's global list is empty: the program sees no externals.
        QCOMPARE(all.mid(first, piece.size()), piece);
        // The configuration block starts on the line after the program.
        QCOMPARE(all.value(first + piece.size()), QStringLiteral("CONFIGURATION config"));
    }

    void textEndingInALineFeedIsFollowedByAnEmptyLine()
    {
        build();
        editor<Text>(QStringLiteral("abc"))->text = QStringLiteral("(* abc *)\n");
        const Generated g = generate(true);
        const quint32 abd = editor<Text>(QStringLiteral("ABD"))->offsets.value(0);
        QCOMPARE(abd, editor<Text>(QStringLiteral("abc"))->offsets.value(0) + 2);
        QCOMPARE(lines(g.code).value(int(abd) - 1), QString());
    }

    void deviceWithNothingGivesAnEmptyText()
    {
        build();
        auto bare = TreeFixture::device(QStringLiteral("BARE"), nullptr);
        QTreeWidgetItem* item = new QTreeWidgetItem(m_tree->getProjectItem());
        m_tree->setDataByTreeWidgetItem(item, DeviceNode, QStringLiteral("BARE"), nullptr);
        const Generated g = generate(false, QStringLiteral("BARE"));
        QCOMPARE(g.code, QString());
        QVERIFY(g.lineMap.empty());
    }

    void emptyDataTypeWarnsOnceUnlessQuiet()
    {
        build();
        QSignalSpy printed(m_tree.get(), qOverload<const QString&>(&ZELProjectTreeViewer::printInfoSignals));
        generate(false);
        const QString warning = QStringLiteral("Warning: Data type MyStruct is empty");
        QCOMPARE(printed.size(), 1);
        QCOMPARE(printed.first().first().toString(), warning);
        QCOMPARE(m_tree->generationWarnings().keys(), QStringList{warning});
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(m_tree->generationWarnings().value(warning)).nodeName,
                 QStringLiteral("MyStruct"));
        printed.clear();
        generate(true);
        QCOMPARE(printed.size(), 0);
        QVERIFY(m_tree->generationWarnings().isEmpty());
    }

    // An alias or array type is built from its stored declaration (an
    // imported one has no other form); its editor is not asked.
    void declaredTypesAreTheirDeclarations()
    {
        const auto declared = [](const QString& name, CUSTOM_DATA_TYPE kind, const QString& content) {
            auto type = std::make_shared<CustomDataTypeList>();
            type->name = name;
            type->setCustomDataType(kind);
            type->content = content;
            return type;
        };
        const auto speed = declared(QStringLiteral("Speed"), CustomAliasType,
                                    QStringLiteral("TYPE Speed : REAL := 1.5;\nEND_TYPE\n"));
        const auto buffer = declared(QStringLiteral("Buffer"), CustomArrayType,
                                     QStringLiteral("TYPE Buffer : ARRAY[0..9] OF Speed;\nEND_TYPE\n"));
        build(false, {speed, buffer, declared(QStringLiteral("Blank"), CustomAliasType, QStringLiteral(" \n"))});
        QSignalSpy printed(m_tree.get(), qOverload<const QString&>(&ZELProjectTreeViewer::printInfoSignals));
        const Generated g = generate(false);
        for (const auto& type : {speed, buffer}) {
            const int at = g.code.indexOf(type->content);
            QVERIFY2(at >= 0, qPrintable(g.code));
            // With the other data types, before the first function.
            QVERIFY(at < g.code.indexOf(QStringLiteral("(* abc *)")));
            QVERIFY(editor<TypeEditor>(type->name)->offsets.isEmpty());
            QVERIFY(!g.code.contains(QStringLiteral("TYPE %1\nEND_TYPE").arg(type->name)));
        }
        QVERIFY(editor<TypeEditor>(QStringLiteral("Blank"))->offsets.isEmpty());
        QVERIFY(m_tree->generationWarnings().contains(QStringLiteral("Warning: Data type Blank is empty")));
        QCOMPARE(printed.size(), 2); // Blank and MyStruct
        // The struct still comes from its editor, at its own line.
        verifyStartsAtItsOffset(g.code, editor<TypeEditor>(QStringLiteral("Point")), QStringLiteral("TYPE Point"));
    }

    void warningOfADeletedTypeLeadsNowhere()
    {
        build();
        generate(false);
        const QString warning = QStringLiteral("Warning: Data type MyStruct is empty");
        QTreeWidgetItem* type = m_tree->generationWarnings().value(warning);
        QVERIFY(type);
        m_tree->deleteNode(type);
        QVERIFY(!m_tree->generationWarnings().contains(warning));
        m_tree->showErrors(warning); // must not touch the freed item
    }

    void editorErrorsArePrintedForTheDevice()
    {
        build();
        editor<Chart>(QStringLiteral("Main"))->errors = QStringList{QStringLiteral("line 3: bad")};
        QSignalSpy printed(m_tree.get(),
                           qOverload<const QString&, const QStringList&>(&ZELProjectTreeViewer::printInfoSignals));
        generate(false);
        QCOMPARE(printed.size(), 1);
        QCOMPARE(printed.first().at(0).toString(), QStringLiteral("DEV"));
        QCOMPARE(printed.first().at(1).toStringList(), QStringList{QStringLiteral("line 3: bad")});
        printed.clear();
        generate(true);
        QCOMPARE(printed.size(), 0);
    }

    void sfcLineMapsVariablesAndRegistration()
    {
        build();
        VariableInfo counter;
        counter.name = "COUNTER";
        editor<Chart>(QStringLiteral("Main"))->vars = {counter};
        const Generated g = generate(true);
        QVERIFY(g.lineMap.count("MAIN"));
        QVERIFY(g.lineMap.count("MAIN-INIT"));
        QVERIFY(g.lineMap.count("MAIN-RUN"));
        QCOMPARE(g.lineMap.at("MAIN-RUN").at(1).firstLine, 101u);
        QVERIFY(g.breakpoints.count(QStringLiteral("MAIN")));
        QVERIFY(g.variables.count("FAST_INST1"));
        QVERIFY(g.variables.count("SLOW_INST1"));
        QVERIFY(!g.variables.count("MAIN")); // "Main" alone names no instance
        QCOMPARE(g.variables.at("FAST_INST1").front().name, std::string("COUNTER"));
        // Every instance item registers its editor under its own text,
        // also the one without parentheses.
        ZELEditor::BaseViewer* main = editor<Chart>(QStringLiteral("Main"));
        QCOMPARE(module()->getBaseViewer(QStringLiteral("DEV"), QStringLiteral("Main(Fast_inst1)")), main);
        QCOMPARE(module()->getBaseViewer(QStringLiteral("DEV"), QStringLiteral("Main")), main);
        QVERIFY(!module()->getBaseViewer(QStringLiteral("DEV"), QStringLiteral("Il1(Fast_il)")));
        QCOMPARE(module()->getTaskName(QStringLiteral("DEV"), 1), QStringLiteral("Fast"));
        QCOMPARE(module()->getTaskName(QStringLiteral("DEV"), 2), QStringLiteral("Slow"));
        QVERIFY(module()->getGVLViewer(QStringLiteral("DEV"), QStringLiteral("GVL")));
        // The function block's maps come from its own editor.
        QVERIFY(g.lineMap.count("CALC"));
        // The origin of Main's first line is Main (the first claim stays).
        const quint32 mainLine = editor<Chart>(QStringLiteral("Main"))->offsets.first();
        QCOMPARE(g.iecToOrigin.at(mainLine).pouName, std::string("Main"));
    }

    // A build labels every program call with the instance the
    // configuration block gives it; the program's window is registered
    // under that label, from which its online view is made.
    void buildLabelsEveryCallWithItsInstance()
    {
        build();
        QTreeWidgetItem* fast = m_tree->getTreeNodeByName(device(), TaskNode, QStringLiteral("Fast"));
        QVERIFY(fast);
        m_tree->addTaskInstance(QStringLiteral("Main"), fast->childCount(), fast);
        const int last = fast->childCount() - 1;
        QCOMPARE(fast->child(last)->text(0), QStringLiteral("Main"));
        ProjectBuildMaps maps;
        m_tree->compileCurDevice(maps, true);
        const QString label = QStringLiteral("Main(Fast_inst%1)").arg(last + 1);
        QCOMPARE(fast->child(last)->text(0), label);
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(fast->child(last)).nodeName, label);
        QCOMPARE(fast->child(0)->text(0), QStringLiteral("Main(Fast_inst1)"));
        QCOMPARE(fast->child(1)->text(0), QStringLiteral("Il1(Fast_inst2)"));
        QCOMPARE(module()->getBaseViewer(QStringLiteral("DEV"), label), editor<Chart>(QStringLiteral("Main")));
    }

    // A build registers the editors of the instances it finds, and only
    // those: an instance of an earlier build and its online view are gone
    // (its editor may be deleted since).
    void aBuildForgetsWhatTheLastOneRegistered_data()
    {
        QTest::addColumn<bool>("allDevices");
        QTest::newRow("current device") << false;
        QTest::newRow("all devices") << true;
    }

    void aBuildForgetsWhatTheLastOneRegistered()
    {
        QFETCH(bool, allDevices);
        build();
        module()->clearBaseViewMap();
        module()->clearDebugViewMap();
        auto* stale = new Text(QStringLiteral("Gone"));
        QList<QPointer<Text>> copies;
        ZELDebugger::DebugModule::DebugViewHooks hooks;
        hooks.create = [&copies](ZELEditor::BaseViewer*, const QString&) -> ZELEditor::BaseViewer* {
            auto* copy = new Text(QStringLiteral("copy"));
            copies << copy;
            return copy;
        };
        hooks.destroy = [](ZELEditor::BaseViewer* view) { delete view; };
        module()->setDebugViewHooks(hooks);
        QSingleton<DebugManager>::getInstance()->setCurDeviceName("DEV");
        module()->insertToBaseViewerMap(QStringLiteral("DEV"), QStringLiteral("GONE(FAST_OLD)"), stale);
        module()->createDebugView();
        QString key = QStringLiteral("GONE(FAST_OLD)");
        QVERIFY(module()->getDebugViewer(key));
        QCOMPARE(copies.size(), 1);

        m_tree->compileProject(allDevices, true);
        QVERIFY(!module()->getBaseViewer(QStringLiteral("DEV"), QStringLiteral("GONE(FAST_OLD)")));
        QVERIFY(!copies.first());
        QCOMPARE(module()->getBaseViewer(QStringLiteral("DEV"), QStringLiteral("Main(Fast_inst1)")),
                 editor<Chart>(QStringLiteral("Main")));
        module()->setDebugViewHooks({});
        delete stale;
    }

    void everyDeviceGetsItsOwnFunctionBlocks()
    {
        build(true);
        m_tree->selectCurrentDeviceNode(QStringLiteral("DEV"));
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(m_tree->getCurrentDeviceItem()).nodeName, QStringLiteral("DEV"));
        const Generated g = generate(true, QStringLiteral("DEV2"));
        QVERIFY(g.code.contains(QStringLiteral("(* Own *)")));
        QVERIFY(!g.code.contains(QStringLiteral("(* abc *)")));
        QCOMPARE(m_tree->getCustomFuncAndFB().size(), 3); // the current device: abc, ABD, Calc
        QVERIFY(!m_tree->getCustomFuncAndFB().contains(editor<Text>(QStringLiteral("Own"), QStringLiteral("DEV2"))));
    }

    void functionBlockInstancesRegisteredFromAWorker()
    {
        build();
        module()->setFunctionBlockUseInfo(QStringLiteral("DEV"),
                                          {{QStringLiteral("CALC"), {QStringLiteral("Main.fb1")}}});
        std::atomic<bool> finished{false};
        QThread* worker = QThread::create([this, &finished] {
            m_tree->createFunctionBlockInstaceView();
            finished = true;
        });
        worker->start();
        QTRY_VERIFY_WITH_TIMEOUT(finished.load(), 10000);
        worker->wait();
        delete worker;
        auto* registered = module()->getBaseViewer(QStringLiteral("DEV"), QStringLiteral("CALC(MAIN.FB1)"));
        QVERIFY(registered);
        QCOMPARE(registered->fileName().toUpper(), QStringLiteral("CALC"));
    }

    // ---- navigation ---------------------------------------------------------

    void codedWarnings()
    {
        build();
        QTreeWidgetItem* task = m_tree->getTreeNodeByName(device(), TaskNode, QStringLiteral("Slow"));
        m_tree->setCurrentItem(device());
        m_tree->showVarManageErrLine(QStringLiteral("DEV"), {QStringLiteral("3"), QStringLiteral("dev")});
        QCOMPARE(m_tree->currentItem(), device());
        emit m_tree->gotoMapSectionVarViewer(QStringLiteral("dev"),
                                             {QStringLiteral("3"), QStringLiteral("dev"), QStringLiteral("slow")});
        QCOMPARE(m_tree->currentItem(), task);
    }

    void busSlaveWarningSearchesBelowTheChildDevice()
    {
        build();
        auto addItem = [this](QTreeWidgetItem* parent, int kind, const QString& name, QWidget* page) {
            auto* item = new QTreeWidgetItem(parent);
            item->setText(0, name);
            m_tree->setDataByTreeWidgetItem(item, kind, name, page);
            return item;
        };
        auto page = [this] {
            return new DeviceConfigurationViewer(nullptr, nullptr, QStringLiteral("DEV"), m_tree.get());
        };
        QTreeWidgetItem* ownBus = addItem(device(), BusProtocolNode, QStringLiteral("Port1:EtherCAT_Master"), nullptr);
        QTreeWidgetItem* ownSlave = addItem(ownBus, BusSlaveNode, QStringLiteral("S1:ModelX"), page());
        QTreeWidgetItem* io1 = addItem(device(), ChildDeviceNode, QStringLiteral("IO1:Coupler"), nullptr);
        QTreeWidgetItem* extBus = addItem(io1, ExpansionBusNode, QStringLiteral("Ext:EtherCAT_Master"), nullptr);
        QTreeWidgetItem* extSlave = addItem(extBus, ExpansionSlaveNode, QStringLiteral("S1:ModelY"), page());

        m_tree->showVarManageErrLine(QStringLiteral("DEV"), {QStringLiteral("2"), QStringLiteral("DEV"),
                                                             QStringLiteral("IO1:EtherCAT"), QStringLiteral("s1")});
        QCOMPARE(m_tree->currentItem(), extSlave);
        m_tree->showVarManageErrLine(QStringLiteral("DEV"), {QStringLiteral("2"), QStringLiteral("DEV"),
                                                             QStringLiteral("EtherCAT"), QStringLiteral("S1")});
        QCOMPARE(m_tree->currentItem(), ownSlave);
        // Too few entries: nothing.
        m_tree->setCurrentItem(device());
        m_tree->showVarManageErrLine(QStringLiteral("DEV"),
                                     {QStringLiteral("2"), QStringLiteral("DEV"), QStringLiteral("EtherCAT")});
        QCOMPARE(m_tree->currentItem(), device());
    }

    void compilerMessagesOpenTheirObject()
    {
        build();
        // "resource1": the task configuration, unless a POU has that name.
        QTreeWidgetItem* tasks = m_tree->getTaskManageNode(device());
        m_tree->setCurrentItem(device());
        m_tree->showCode(QStringLiteral("DEV"), QStringLiteral("resource1"), 0, 4);
        QCOMPARE(m_tree->currentItem(), tasks);
        m_tree->showCode(QStringLiteral("DEV"), QStringLiteral("ABC"), 2, 7);
        QCOMPARE(editor<Text>(QStringLiteral("abc"))->calls, QStringList{QStringLiteral("showCode 2 7")});
        // The exact device name is needed.
        m_tree->showCode(QStringLiteral("dev"), QStringLiteral("abc"), 2, 7);
        QCOMPARE(editor<Text>(QStringLiteral("abc"))->calls.size(), 1);
    }

    void resourceNamedPouWinsOverTheConfiguration()
    {
        build();
        auto pou = TreeFixture::pou(QStringLiteral("Resource1"), ProgramPou, StLanguage);
        QVERIFY(StoreFixture::store()->addPou(QStringLiteral("DEV"), pou, {}));
        QTreeWidgetItem* item = m_tree->initPouNode(m_tree->getPouManageNode(device()), pou);
        m_tree->showCode(QStringLiteral("DEV"), QStringLiteral("resource1"), 0, 4);
        QCOMPARE(m_tree->currentItem(), item);
    }

    void errorVariablePrefersTheDataType()
    {
        build();
        // A list named like the type Point.
        auto* list = new ListEditor;
        list->setParent(m_tree.get());
        auto* listItem = new QTreeWidgetItem(m_tree->getNodeByType(m_tree->getVarManageNode(device()),
                                                                   GlobalVarFolderNode));
        m_tree->setDataByTreeWidgetItem(listItem, GlobalVarListNode, QStringLiteral("Point"), list);
        m_tree->showErrorVar(QStringLiteral("DEV"), QStringLiteral("POINT"), 3, true);
        QCOMPARE(editor<TypeEditor>(QStringLiteral("Point"))->calls, QStringList{QStringLiteral("showErrorVar 3 1")});
        QVERIFY(list->calls.isEmpty());
        m_tree->showErrorVar(QStringLiteral("DEV"), QStringLiteral("gvl"), 5, false);
        QCOMPARE(editor<ListEditor>(QStringLiteral("GVL"))->calls, QStringList{QStringLiteral("showErrorVar 5 0")});
    }

    void mappingViewJumps()
    {
        build();
        // varType 2 never looks for a POU.
        m_tree->setCurrentItem(device());
        m_tree->jumpToPou(QStringLiteral("DEV"), QStringLiteral("abc"), QStringLiteral("x"), QStringLiteral("%MW0"), 2);
        QCOMPARE(m_tree->currentItem(), device());
        QVERIFY(editor<Text>(QStringLiteral("abc"))->calls.isEmpty());
        m_tree->jumpToPou(QStringLiteral("dev"), QStringLiteral("ABC"), QStringLiteral("x"), QStringLiteral("%MW0"), 0);
        QCOMPARE(editor<Text>(QStringLiteral("abc"))->calls, QStringList{QStringLiteral("select x %MW0")});
        m_tree->jumpToPou(QStringLiteral("DEV"), QStringLiteral("gvl"), QStringLiteral("y"), QStringLiteral("%MW2"), 1);
        QCOMPARE(editor<ListEditor>(QStringLiteral("GVL"))->calls, QStringList{QStringLiteral("select y %MW2")});
        // An IL POU is opened, nothing is selected.
        m_tree->jumpToPou(QStringLiteral("DEV"), QStringLiteral("Il1"), QStringLiteral("z"), QString(), 0);
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(m_tree->currentItem()).nodeName, QStringLiteral("Il1"));
        QVERIFY(editor<Text>(QStringLiteral("Il1"))->calls.isEmpty());
    }

    // ---- renames ------------------------------------------------------------

    void renameReachesTheEditors()
    {
        build();
        RefactorInfoMap references;
        references[QStringLiteral("ABC")] = {{placed(QStringLiteral("abc"), QStringLiteral("r1"), QString()), true},
                                             {placed(QStringLiteral("abc"), QStringLiteral("r2"), QString()), false}};
        references[QStringLiteral("MAIN")] = {
            {placed(QStringLiteral("Main"), QStringLiteral("m1"), QStringLiteral("init")), true},
            {placed(QStringLiteral("Main"), QStringLiteral("m2"), QString()), true}};
        m_tree->refactorRelatedStringSlot(QStringLiteral("DEV"), QStringLiteral("abc"), QStringLiteral("abc"),
                                          QStringLiteral("Drive"), references, REFACTOR_FUNCTION);
        QCOMPARE(editor<Text>(QStringLiteral("abc"))->calls,
                 (QStringList{QStringLiteral("refactorVarEditor 2"), QStringLiteral("varNameRefactor abc>Drive [r1]"),
                              QStringLiteral("globalVarListChange")}));
        Chart* main = editor<Chart>(QStringLiteral("Main"));
        QCOMPARE(main->calls, (QStringList{QStringLiteral("varNameRefactor abc>Drive [m1,m2]"),
                                           QStringLiteral("globalVarListChange")}));
        QCOMPARE(main->action(QStringLiteral("Init"))->calls,
                 QStringList{QStringLiteral("varNameRefactor abc>Drive [m1]")});
        QCOMPARE(main->action(QStringLiteral("Run"))->calls,
                 QStringList{QStringLiteral("varNameRefactor abc>Drive []")});
        // Not in the map: untouched.
        QVERIFY(editor<Text>(QStringLiteral("ABD"))->calls.isEmpty());
        QTRY_VERIFY(VelmoraTest::logText(m_logDir.path()).contains(
            QStringLiteral("refactor done, oldName:abc, newName:Drive")));
    }

    void variableRenameTouchesNoEditorButLogs()
    {
        build();
        RefactorInfoMap references;
        references[QStringLiteral("ABC")] = {{CrossReferenceInfo(), true}};
        m_tree->refactorRelatedStringSlot(QStringLiteral("DEV"), QString(), QStringLiteral("Motor"),
                                          QStringLiteral("Axis"), references, REFACTOR_STRUCT_TYPE);
        QVERIFY(editor<Text>(QStringLiteral("abc"))->calls.isEmpty());
        QTRY_VERIFY(VelmoraTest::logText(m_logDir.path()).contains(
            QStringLiteral("refactor done, oldName:Motor, newName:Axis")));
        // An unknown device: no log line.
        m_tree->refactorRelatedStringSlot(QStringLiteral("dev"), QString(), QStringLiteral("Gone1"),
                                          QStringLiteral("Gone2"), references, REFACTOR_STRUCT_TYPE);
        ZELLogger::writeLogInfo(0, QStringLiteral("marker after unknown device"), false);
        QTRY_VERIFY(VelmoraTest::logText(m_logDir.path()).contains(QStringLiteral("marker after unknown device")));
        QVERIFY(!VelmoraTest::logText(m_logDir.path()).contains(QStringLiteral("oldName:Gone1")));
    }

    void libraryChangeRefreshesEveryPouEditor()
    {
        build();
        m_tree->updateEditorHightlightSlot();
        QCOMPARE(editor<Text>(QStringLiteral("ABD"))->calls, QStringList{QStringLiteral("globalVarListChange")});
        QCOMPARE(editor<Chart>(QStringLiteral("Main"))->calls, QStringList{QStringLiteral("globalVarListChange")});
    }

    void commentChangesReachOnlyLdEditors()
    {
        build();
        struct Ld : Text
        {
            using Text::Text;
            void globalVarCommentChange(const QString& var, const QString& comment, const QString& gvl,
                                        const QString& dut, const QString& device) override
            {
                calls << QStringList{var, comment, gvl, dut, device}.join(QLatin1Char('|'));
            }
        };
        auto pou = TreeFixture::pou(QStringLiteral("Ld2"), ProgramPou, LdLanguage);
        QVERIFY(StoreFixture::store()->addPou(QStringLiteral("DEV"), pou, {}));
        ProjectTreeFactories::pouEditor = [](QWidget* tree, const QString&, std::shared_ptr<Pou> p) -> QWidget* {
            auto* editor = new Ld(p->name);
            editor->setParent(tree);
            return editor;
        };
        QTreeWidgetItem* item = m_tree->initPouNode(m_tree->getPouManageNode(device()), pou);
        auto* ld = dynamic_cast<Ld*>(ZELProjectTreeViewer::nodeInfo(item).bindWidget);
        QVERIFY(ld);
        m_tree->onGlobalVarCommentChangedSlot(QStringLiteral("v"), QStringLiteral("c"), QStringLiteral("GVL"),
                                              QString(), QStringLiteral("DEV"));
        QCOMPARE(ld->calls, QStringList{QStringLiteral("v|c|GVL||DEV")});
        // The ST editors are not told; an unknown device changes nothing.
        QVERIFY(editor<Text>(QStringLiteral("abc"))->calls.isEmpty());
        m_tree->onGlobalVarCommentChangedSlot(QStringLiteral("v"), QStringLiteral("c"), QString(), QString(),
                                              QStringLiteral("dev"));
        QCOMPARE(ld->calls.size(), 1);
    }

    void variableQueriesOfTheCurrentDevice()
    {
        build();
        m_tree->setCurrentItem(m_tree->getTreeNodeByName(device(), PouNode, QStringLiteral("abc")));
        const auto programs = m_tree->getAllPouVariables();
        QVERIFY(programs.contains(QStringLiteral("Main")));
        QVERIFY(programs.contains(QStringLiteral("Empty")));
        QVERIFY(!programs.contains(QStringLiteral("abc"))); // functions are not programs
        QCOMPARE(m_tree->getGlobalVariables().keys(), QStringList{QStringLiteral("GVL")});
    }

    // ---- the POU header -----------------------------------------------------

    void headerDialog_data()
    {
        QTest::addColumn<QString>("pou");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("asksRename");
        QTest::addColumn<int>("storedType");
        QTest::addColumn<QString>("storedReturn");
        QTest::newRow("function renamed") << "abc" << "Sum" << "FUNCTION" << true << int(FunctionPou) << "INT";
        QTest::newRow("program renamed") << "Empty" << "Empty2" << "PROGRAM" << false << int(ProgramPou) << "";
        QTest::newRow("function to block") << "ABD" << "ABD" << "FUNCTION_BLOCK" << false << int(FunctionBlockPou)
                                           << "";
    }

    void headerDialog()
    {
        QFETCH(QString, pou);
        QFETCH(QString, newName);
        QFETCH(QString, kind);
        QFETCH(bool, asksRename);
        QFETCH(int, storedType);
        QFETCH(QString, storedReturn);
        build();
        auto before = StoreFixture::store()->getPou(QStringLiteral("DEV"), pou);
        if (before->pouType == FunctionPou)
            before->returnType = QStringLiteral("REAL");
        QStringList order;
        ZELProjectTreeViewer::declareHeaderEditDialog = [&](QWidget*, ZELProjectTreeViewer::HeaderEditRequest& r) {
            order << QStringLiteral("header");
            r.pouName = newName;
            r.pouKindText = kind;
            r.returnType = QStringLiteral("INT");
            r.document = r.pou->documentation;
            return true;
        };
        ZELProjectTreeViewer::refactorDialog = [&](QWidget*, ZELProjectTreeViewer::RefactorRequest& r) {
            order << QStringLiteral("rename %1>%2").arg(r.oldName, r.newName);
            return true;
        };
        QSignalSpy changed(m_tree.get(), &ZELProjectTreeViewer::pouVariablesChangedSignal);
        m_tree->showHeaderEditDialogSlot(QStringLiteral("DEV"), pou);
        QStringList expected{QStringLiteral("header")};
        if (asksRename)
            expected << QStringLiteral("rename %1>%2").arg(pou, newName);
        QCOMPARE(order, expected);
        const auto stored = StoreFixture::store()->getPou(QStringLiteral("DEV"), newName);
        QVERIFY(stored);
        QCOMPARE(stored->name, newName);
        QCOMPARE(int(stored->pouType), storedType);
        QCOMPARE(stored->returnType, storedReturn);
        QCOMPARE(changed.size(), 1);
        QVERIFY(m_tree->getTreeNodeByName(device(), PouNode, newName));
    }

    void headerUnchangedEmitsNothing()
    {
        build();
        QAction save;
        save.setEnabled(false);
        QSingleton<ZELUndoManager>::getInstance()->setSaveAction(&save);
        ZELProjectTreeViewer::declareHeaderEditDialog = [](QWidget*, ZELProjectTreeViewer::HeaderEditRequest& r) {
            r.pouName = r.pou->name;
            r.pouKindText = r.kindText;
            r.returnType = r.pou->returnType;
            r.document = r.pou->documentation;
            return true;
        };
        QSignalSpy changed(m_tree.get(), &ZELProjectTreeViewer::pouVariablesChangedSignal);
        QSignalSpy library(m_tree.get(), &ZELProjectTreeViewer::updateUserDIYlibItemTreeSignal);
        m_tree->showHeaderEditDialogSlot(QStringLiteral("DEV"), QStringLiteral("Empty"));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(library.size(), 0);
        QVERIFY(!save.isEnabled());
        // An item name differing in case is not found.
        bool asked = false;
        ZELProjectTreeViewer::declareHeaderEditDialog = [&](QWidget*, ZELProjectTreeViewer::HeaderEditRequest&) {
            asked = true;
            return false;
        };
        m_tree->showHeaderEditDialogSlot(QStringLiteral("DEV"), QStringLiteral("empty"));
        QVERIFY(!asked);
        QSingleton<ZELUndoManager>::getInstance()->setSaveAction(nullptr);
    }

    void cancelledRenameKeepsTheFunction()
    {
        build();
        ZELProjectTreeViewer::declareHeaderEditDialog = [](QWidget*, ZELProjectTreeViewer::HeaderEditRequest& r) {
            r.pouName = QStringLiteral("Sum");
            r.pouKindText = QStringLiteral("FUNCTION");
            return true;
        };
        ZELProjectTreeViewer::refactorDialog = [](QWidget*, ZELProjectTreeViewer::RefactorRequest&) { return false; };
        QSignalSpy library(m_tree.get(), &ZELProjectTreeViewer::updateUserDIYlibItemTreeSignal);
        m_tree->showHeaderEditDialogSlot(QStringLiteral("DEV"), QStringLiteral("abc"));
        QVERIFY(StoreFixture::store()->getPou(QStringLiteral("DEV"), QStringLiteral("abc")));
        QVERIFY(!StoreFixture::store()->getPou(QStringLiteral("DEV"), QStringLiteral("Sum")));
        QCOMPARE(library.size(), 1);
    }

    void functionReturnType()
    {
        build();
        QSignalSpy changed(m_tree.get(), &ZELProjectTreeViewer::pouVariablesChangedSignal);
        m_tree->renameFunctionReturnType(QStringLiteral("DEV"), QStringLiteral("abc"), QStringLiteral("MyStruct"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(StoreFixture::store()->getPou(QStringLiteral("DEV"), QStringLiteral("abc"))->returnType,
                 QStringLiteral("MyStruct"));
        QVERIFY(m_tree->getTreeNodeByName(device(), PouNode, QStringLiteral("abc")));
        m_tree->renameFunctionReturnType(QStringLiteral("DEV"), QStringLiteral("abc"), QStringLiteral("MyStruct"));
        QCOMPARE(changed.size(), 1);
    }

    // ---- the OPC UA node set -----------------------------------------------

    void nodeSetWithoutSymbolConfigurationIsRewritten()
    {
        build();
        const QString buildPath = QSingleton<IECCodeManager>::getInstance()->getBuildPath(QStringLiteral("DEV"));
        QDir(buildPath).removeRecursively();
        const QString file = buildPath + QStringLiteral("/PLCopen-Nodes.xml");
        QVERIFY(m_tree->generateOPCUAXmlFile(QStringLiteral("dev")));
        QVERIFY(QFileInfo::exists(file));
        QFile marker(file);
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.write("stale");
        marker.close();
        QVERIFY(m_tree->generateOPCUAXmlFile(QStringLiteral("DEV")));
        QFile again(file);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QVERIFY(again.readAll() != QByteArray("stale"));
    }

    void nodeSetOfASymbolConfigurationIsKept()
    {
        build(true);
        struct Page : symbolConfigViewer
        {
            using symbolConfigViewer::symbolConfigViewer;
            QStringList calls;
            void initSymbolConfig() override { calls << QStringLiteral("init"); }
            bool generateOPCUAXmlFile() override
            {
                calls << QStringLiteral("write");
                return true;
            }
        };
        auto addPage = [this](const QString& deviceName) {
            auto* page = new Page(deviceName, nullptr, m_tree.get());
            auto* item = new QTreeWidgetItem(device(deviceName));
            m_tree->setDataByTreeWidgetItem(item, SymbolConfigNode, QStringLiteral("Symbols"), page);
            return page;
        };
        Page* first = addPage(QStringLiteral("DEV"));
        Page* second = addPage(QStringLiteral("DEV2"));
        const QString buildPath = QSingleton<IECCodeManager>::getInstance()->getBuildPath(QStringLiteral("DEV"));
        QDir().mkpath(buildPath);
        QFile existing(buildPath + QStringLiteral("/PLCopen-Nodes.xml"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("kept");
        existing.close();
        QVERIFY(m_tree->generateOPCUAXmlFile(QStringLiteral("DEV")));
        QVERIFY(first->calls.isEmpty());
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("kept"));
        existing.close();
        existing.remove();
        QVERIFY(m_tree->generateOPCUAXmlFile(QStringLiteral("DEV")));
        QCOMPARE(first->calls, QStringList{QStringLiteral("write")});

        first->calls.clear();
        m_tree->selectCurrentDeviceNode(QStringLiteral("DEV"));
        m_tree->compileOPCUA(false);
        QCOMPARE(first->calls, (QStringList{QStringLiteral("init"), QStringLiteral("write")}));
        QVERIFY(second->calls.isEmpty());
        m_tree->compileOPCUA(true);
        QCOMPARE(second->calls, (QStringList{QStringLiteral("init"), QStringLiteral("write")}));
    }

    // ---- the AI entries -----------------------------------------------------

    void aiContent()
    {
        build();
        auto abc = StoreFixture::store()->getPou(QStringLiteral("DEV"), QStringLiteral("abc"));
        abc->documentation = QStringLiteral("D");
        QList<ZELProjectTreeViewer::AIGCRequest> asked;
        QString answerVar;
        ZELProjectTreeViewer::aigcDialog = [&](QWidget*, ZELProjectTreeViewer::AIGCRequest& r) {
            asked << r;
            r.varContent = answerVar;
            r.bodyContent = QStringLiteral("x := 1;");
            r.content = QStringLiteral("whole");
            return true;
        };
        m_tree->setCurrentItem(m_tree->getTreeNodeByName(device(), PouNode, QStringLiteral("abc")));
        m_tree->showAIGenDialog();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().mode, 0);
        QCOMPARE(asked.first().input, QString::fromUtf8("D，用PROGRAM和END_PROGRAM包起来，不需要写程序注释。"));
        QCOMPARE(editor<Text>(QStringLiteral("abc"))->calls, QStringList{QStringLiteral("setGenBodyContent x := 1;")});
        // An LD POU: nothing.
        m_tree->setCurrentItem(m_tree->getTreeNodeByName(device(), PouNode, QStringLiteral("Ld1")));
        m_tree->showAIGenDialog();
        m_tree->showAIGenPouComment();
        QCOMPARE(asked.size(), 1);
    }

    void aiComment()
    {
        build();
        StoreFixture::store()->getPou(QStringLiteral("DEV"), QStringLiteral("abc"))->stBody = QStringLiteral("y := 2;");
        ZELProjectTreeViewer::AIGCRequest seen;
        ZELProjectTreeViewer::aigcDialog = [&](QWidget*, ZELProjectTreeViewer::AIGCRequest& r) {
            seen = r;
            r.content = QStringLiteral("(* c *) y := 2;");
            return true;
        };
        m_tree->setCurrentItem(m_tree->getTreeNodeByName(device(), PouNode, QStringLiteral("abc")));
        m_tree->showAIGenPouComment();
        QCOMPARE(seen.mode, 1);
        QCOMPARE(seen.hiddenInput, QStringLiteral("y := 2;"));
        QVERIFY(seen.input.endsWith(QLatin1Char('\n')));
        QCOMPARE(editor<Text>(QStringLiteral("abc"))->calls,
                 QStringList{QStringLiteral("setGenBodyContent (* c *) y := 2;")});
    }
};

QTEST_MAIN(TestCodeGeneration)
#include "tst_codegeneration.moc"
