// The task editor page: loading a task, priorities, the trigger signal,
// input capture, the call table and the online lock.

#include "treefixture.h"

#include "log/log.h"
#include "logtext.h"
#include "statemachine.h"
#include "taskeditor.h"
#include "tasktabledelegation.h"
#include "zelundomanager.h"
#include "zelprojecttreeviewer.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QUndoStack>
#include <QtTest>

using namespace ZELStudio;
using TreeFixture::goOnline;
using TreeFixture::machine;
using TreeFixture::store;

class TestTaskEditor : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_logDir;
    QByteArray m_programName = QByteArrayLiteral("tst_taskeditor");
    std::shared_ptr<PLCOPENProject> m_project;
    std::unique_ptr<ZELProjectTreeViewer> m_tree;
    QAction m_save;
    QStringList m_errors;

    // The project with extra tasks on PLC1, then the tree.
    void build(const QList<std::shared_ptr<Task>>& plcTasks = {})
    {
        m_tree.reset();
        m_project = TreeFixture::project(m_dir.path());
        TreeFixture::withHighSpeedInputs(store()->getMainConfiguration(QStringLiteral("PLC1")), 12, {3, 10});
        for (const auto& task : plcTasks)
            QVERIFY(store()->addTask(QStringLiteral("PLC1"), task));
        m_tree.reset(new ZELProjectTreeViewer);
        m_tree->initProjectTree(m_project);
        m_save.setEnabled(false);
    }

    QTreeWidgetItem* taskNode(const QString& deviceName, const QString& taskName) const
    {
        return m_tree->getTreeNodeByName(m_tree->getDeviceNode(deviceName), TaskNode, taskName);
    }

    // The task's page, shown as opening its node shows it (its form is
    // built on the first show).
    TaskEditor* editor(const QString& deviceName, const QString& taskName) const
    {
        auto* page = qobject_cast<TaskEditor*>(ZELProjectTreeViewer::nodeInfo(taskNode(deviceName, taskName)).bindWidget);
        if (page)
            page->show();
        return page;
    }

    static QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static std::shared_ptr<Task> timed(const QString& name, const QString& priority,
                                       const QString& interval = QStringLiteral("t#10ms"))
    {
        return TreeFixture::task(name, IntervalTask, priority, interval, {});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_logDir.isValid());
        ZELLogger::initLogger(m_programName.data(), m_logDir.path());
        QSingleton<ZELUndoManager>::getInstance()->setSaveAction(&m_save);
    }

    void cleanupTestCase()
    {
        QSingleton<ZELUndoManager>::getInstance()->setSaveAction(nullptr);
        ZELLogger::shutdownLogger();
    }

    void init()
    {
        m_errors.clear();
        TaskEditor::showError = [this](QWidget*, const QString& title, const QString& text) {
            m_errors.append(title + QLatin1Char('|') + text);
        };
    }

    void cleanup()
    {
        m_tree.reset();
        TaskEditor::chooseEntry = nullptr;
        TaskEditor::chooseInterval = nullptr;
        TreeFixture::leaveOnline();
    }

    // ---- loading ------------------------------------------------------------------

    // Showing a page fills its form from the task: what it shows for an
    // empty or conflicting field is not written back, and nothing offers
    // a save.
    void showingAPageChangesNothingStored_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("intervalOrEvent");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sound timed task") << int(IntervalTask) << "t#10ms" << "3" << "lineEdit_cycle" << "t#10ms";
        QTest::newRow("empty interval") << int(IntervalTask) << "" << "3" << "lineEdit_cycle" << "T#200ms";
        QTest::newRow("empty offset") << int(IntervalTask) << "t#10ms" << "" << "lineEdit_cycle" << "t#10ms";
        // Another interrupt task (TaskB of MC1 has I0.2) holds the signal.
        QTest::newRow("signal held by another task")
            << int(EventTask) << "I0.2InterruptEvent" << "3" << "lineEdit_intrsignal" << "";
    }

    void showingAPageChangesNothingStored()
    {
        QFETCH(int, kind);
        QFETCH(QString, intervalOrEvent);
        QFETCH(QString, offset);
        QFETCH(QString, field);
        QFETCH(QString, shown);
        build();
        auto task = TreeFixture::task(QStringLiteral("Shown"), kind, QStringLiteral("4"), intervalOrEvent, {});
        task->offset = offset;
        const Task before = *task;
        QVERIFY(store()->addTask(QStringLiteral("MC1"), task));
        QTreeWidgetItem* item = m_tree->initTaskNode(m_tree->getTaskManageNode(m_tree->getDeviceNode(QStringLiteral("MC1"))),
                                                     task, -1);
        auto* page = editor(QStringLiteral("MC1"), QStringLiteral("Shown"));
        QVERIFY(page);
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(item).bindWidget, page);
        QCOMPARE(page->findChild<QLineEdit*>(field)->text(), shown);
        QCOMPARE(page->findChild<QSpinBox*>(QStringLiteral("spinBox_priority"))->value(), 4);
        QCOMPARE(task->kind, before.kind);
        QCOMPARE(task->interval, before.interval);
        QCOMPARE(task->event, before.event);
        QCOMPARE(task->triggerMode, before.triggerMode);
        QCOMPARE(task->offset, before.offset);
        QCOMPARE(task->priority, before.priority);
        QVERIFY(!m_save.isEnabled());
    }

    // The signal the page leaves out is released by the user's next change
    // of the type, and the release is logged.
    void aSharedInterruptSignalIsGivenUpByTheUsersNextTypeChange()
    {
        build({TreeFixture::task(QStringLiteral("IntA"), EventTask, QStringLiteral("1"),
                                 QStringLiteral("I0.1InterruptEvent"), {}),
               TreeFixture::task(QStringLiteral("IntB"), EventTask, QStringLiteral("2"),
                                 QStringLiteral("I0.1InterruptEvent"), {})});
        const auto a = store()->getTask(QStringLiteral("PLC1"), QStringLiteral("IntA"));
        const auto b = store()->getTask(QStringLiteral("PLC1"), QStringLiteral("IntB"));
        TaskEditor* page = editor(QStringLiteral("PLC1"), QStringLiteral("IntB"));
        QVERIFY(page->findChild<QLineEdit*>(QStringLiteral("lineEdit_intrsignal"))->text().isEmpty());
        QCOMPARE(b->event, QStringLiteral("I0.1InterruptEvent"));
        QVERIFY(!m_save.isEnabled());

        page->findChild<QComboBox*>(QStringLiteral("comboBox_type"))->setCurrentIndex(IntervalTask);
        QVERIFY(b->event.isEmpty());
        QCOMPARE(b->kind, int(IntervalTask));
        QCOMPARE(a->event, QStringLiteral("I0.1InterruptEvent"));
        QVERIFY(m_save.isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(VelmoraTest::logText(m_logDir.path()).contains(QStringLiteral("gives up the trigger signal")),
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(VelmoraTest::logText(m_logDir.path()).contains(QStringLiteral("Task type changed, Timed")),
                                 10000);
    }

    // Opening a project and looking at every task page writes the same
    // file again: tasks with empty fields, a shared trigger signal and a
    // captured input that lost its capture function included.
    void openingAndShowingTasksKeepsTheSavedFileByteForByte()
    {
        auto blank = timed(QStringLiteral("Blank"), QStringLiteral("4"), QString());
        blank->offset.clear();
        auto capturing = timed(QStringLiteral("Capturing"), QStringLiteral("5"));
        capturing->inputCapture = QString::number((1 << 3) | (1 << 5)); // input 5 does not capture
        auto interrupt = TreeFixture::task(QStringLiteral("Edgeless"), EventTask, QStringLiteral("6"),
                                           QStringLiteral("I0.1InterruptEvent"), {});
        interrupt->triggerMode.clear();
        build({blank, capturing, interrupt,
               TreeFixture::task(QStringLiteral("Sharing"), EventTask, QStringLiteral("7"),
                                 QStringLiteral("I0.1InterruptEvent"), {})});
        m_tree.reset();
        // Stored with the empty offset, as a file written elsewhere has it.
        QVERIFY(blank->offset.isEmpty());
        QTemporaryDir saved;
        QVERIFY(saved.isValid());
        QVERIFY(store()->saveAsProject(saved.path()));
        const QString path = store()->getProjectPath();
        const QByteArray written = fileBytes(path);
        QVERIFY(!written.isEmpty());

        QVERIFY(store()->openProject(path));
        m_tree.reset(new ZELProjectTreeViewer);
        m_tree->initProjectTree(store()->getProjectNode());
        m_tree->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_tree.get(), 10000));
        QList<QTreeWidgetItem*> tasks;
        for (const QString& device : {QStringLiteral("PLC1"), QStringLiteral("MC1")})
            m_tree->getItemsByType(m_tree->getTaskManageNode(m_tree->getDeviceNode(device)), TaskNode, tasks);
        QCOMPARE(tasks.size(), 7);
        for (QTreeWidgetItem* item : tasks) {
            auto* page = qobject_cast<TaskEditor*>(ZELProjectTreeViewer::nodeInfo(item).bindWidget);
            QVERIFY(page);
            page->show();
            QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), 10000);
            page->hide();
        }
        QVERIFY(store()->saveProject());
        QCOMPARE(fileBytes(path), written);
        QVERIFY(!m_save.isEnabled());
        store()->closeOpenedFile();
    }

    // ---- priorities --------------------------------------------------------------

    void aDuplicateTimedPriorityOnA50001PlcIsRefused()
    {
        build({timed(QStringLiteral("T1"), QStringLiteral("4")), timed(QStringLiteral("T2"), QStringLiteral("5"))});
        TaskEditor* page = editor(QStringLiteral("PLC1"), QStringLiteral("T2"));
        QVERIFY(page);
        auto* box = page->findChild<QSpinBox*>(QStringLiteral("spinBox_priority"));
        box->setValue(4);
        QCOMPARE(store()->getTask(QStringLiteral("PLC1"), QStringLiteral("T2"))->priority, QStringLiteral("5"));
        page->on_spinBox_priority_editingFinished();
        QCOMPARE(m_errors, QStringList{"Error|Conflict with priority of task 'T1'"});
        QCOMPARE(box->value(), 5);
        QCOMPARE(store()->getTask(QStringLiteral("PLC1"), QStringLiteral("T2"))->priority, QStringLiteral("5"));

        box->setValue(7);
        page->on_spinBox_priority_editingFinished();
        QCOMPARE(store()->getTask(QStringLiteral("PLC1"), QStringLiteral("T2"))->priority, QStringLiteral("7"));
        QCOMPARE(m_errors.size(), 1);
    }

    void equalPrioritiesElsewhereAreAccepted()
    {
        build();
        TaskEditor* page = editor(QStringLiteral("MC1"), QStringLiteral("TaskB"));
        QVERIFY(page->checkPriorityRepeat(1).isEmpty()); // an interrupt task
        page = editor(QStringLiteral("MC1"), QStringLiteral("TaskA"));
        QVERIFY(store()->addTask(QStringLiteral("MC1"), timed(QStringLiteral("Other"), QStringLiteral("6"))));
        QVERIFY(page->checkPriorityRepeat(6).isEmpty()); // not a 50001 PLC
    }

    // ---- input capture ---------------------------------------------------------------

    void captureBoxesAreNamedAfterTheirInput()
    {
        auto owner = timed(QStringLiteral("Owner"), QStringLiteral("4"));
        owner->inputCapture = QString::number(1 << 3);
        build({owner, timed(QStringLiteral("Other"), QStringLiteral("5"))});
        TaskEditor* page = editor(QStringLiteral("PLC1"), QStringLiteral("Other"));
        auto* box = page->findChild<QCheckBox*>(QStringLiteral("I10"));
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("I1.2"));
        // Input 3 belongs to the other task: only it can release it.
        QVERIFY(!page->findChild<QCheckBox*>(QStringLiteral("I3"))->isEnabled());
        QVERIFY(editor(QStringLiteral("PLC1"), QStringLiteral("Owner"))->findChild<QCheckBox*>(QStringLiteral("I3"))
                    ->isEnabled());
        box->click();
        QCOMPARE(store()->getTask(QStringLiteral("PLC1"), QStringLiteral("Other"))->inputCapture,
                 QString::number(1 << 10));
        QVERIFY(!editor(QStringLiteral("PLC1"), QStringLiteral("Owner"))->findChild<QCheckBox*>(QStringLiteral("I10"))
                     ->isEnabled());
    }

    // When the device's inputs change their functions, a task lets go of an
    // input that no longer captures, whether or not its page was ever shown.
    void anInputThatStopsCapturingIsReleased_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("page never shown") << false;
        QTest::newRow("page shown") << true;
    }

    void anInputThatStopsCapturingIsReleased()
    {
        QFETCH(bool, shown);
        auto owner = timed(QStringLiteral("Owner"), QStringLiteral("4"));
        owner->inputCapture = QString::number((1 << 3) | (1 << 10));
        build({owner});
        if (shown)
            QVERIFY(editor(QStringLiteral("PLC1"), QStringLiteral("Owner")));
        const auto input = store()->getParameterByName(store()->getMainConfiguration(QStringLiteral("PLC1")),
                                                       QStringLiteral("X3"));
        QVERIFY(input);
        for (auto& element : input->valueElements) {
            if (element.identifier == QLatin1String("Xn0Func"))
                element.value = QStringLiteral("0");
        }
        QCOMPARE(store()->getTask(QStringLiteral("PLC1"), QStringLiteral("Owner"))->inputCapture,
                 QString::number((1 << 3) | (1 << 10)));
        QVERIFY(!m_save.isEnabled());
        emit m_tree->resetInputCaptureOptionsToTaskSignals();
        QCOMPARE(store()->getTask(QStringLiteral("PLC1"), QStringLiteral("Owner"))->inputCapture,
                 QString::number(1 << 10));
        QVERIFY(m_save.isEnabled());
    }

    // ---- the call table ---------------------------------------------------------------

    void aCallAddedBelowTheCurrentRow()
    {
        build({TreeFixture::task(QStringLiteral("Calls"), IntervalTask, QStringLiteral("4"), QStringLiteral("t#5ms"),
                                 {QStringLiteral("Main"), QStringLiteral("Il1"), QStringLiteral("S1")})});
        TaskEditor* page = editor(QStringLiteral("PLC1"), QStringLiteral("Calls"));
        QStringList offered;
        TaskEditor::chooseEntry = [&offered](QWidget*, const QStringList& names, int category, QString& chosen) {
            offered = names;
            chosen = QStringLiteral("InB");
            return category == 5;
        };
        page->callTable()->setCurrentIndex(page->callModel()->index(2, 0));
        page->on_pushButton_add_clicked();
        QVERIFY(offered.contains(QStringLiteral("Main")));
        QCOMPARE(page->callModel()->index(3, 0).data().toString(), QStringLiteral("InB"));
        const auto task = store()->getTask(QStringLiteral("PLC1"), QStringLiteral("Calls"));
        QCOMPARE(task->pouInstances.size(), size_t(4));
        QCOMPARE(task->pouInstances.at(3)->name, QStringLiteral("InB"));
        QTreeWidgetItem* item = m_tree->getTreeNodeByName(m_tree->getDeviceNode(QStringLiteral("PLC1")), TaskNode,
                                                          QStringLiteral("Calls"));
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(item->child(3)).nodeName, QStringLiteral("InB"));

        // Undo in the tree, and the table follows.
        m_tree->editStack()->undo();
        QCOMPARE(page->callModel()->rowCount(), 3);
    }

    void removingTheOnlyCallLeavesNothingSelected()
    {
        build({TreeFixture::task(QStringLiteral("One"), IntervalTask, QStringLiteral("4"), QStringLiteral("t#5ms"),
                                 {QStringLiteral("Main")})});
        TaskEditor* page = editor(QStringLiteral("PLC1"), QStringLiteral("One"));
        page->callTable()->setCurrentIndex(page->callModel()->index(0, 0));
        page->on_pushButton_del_clicked();
        QCOMPARE(page->callModel()->rowCount(), 0);
        QVERIFY(!page->callTable()->currentIndex().isValid());
        for (const char* name : {"pushButton_del", "pushButton_change", "pushButton_up", "pushButton_down"})
            QVERIFY(!page->findChild<QWidget*>(QLatin1String(name))->isEnabled());
        QVERIFY(store()->getTask(QStringLiteral("PLC1"), QStringLiteral("One"))->pouInstances.empty());
    }

    void movingACallFollowsInStoreAndTree()
    {
        build({TreeFixture::task(QStringLiteral("Two"), IntervalTask, QStringLiteral("4"), QStringLiteral("t#5ms"),
                                 {QStringLiteral("Main"), QStringLiteral("Il1")})});
        TaskEditor* page = editor(QStringLiteral("PLC1"), QStringLiteral("Two"));
        page->callTable()->setCurrentIndex(page->callModel()->index(1, 0));
        page->on_pushButton_up_clicked();
        QCOMPARE(page->callModel()->index(0, 0).data().toString(), QStringLiteral("Il1"));
        QCOMPARE(store()->getTask(QStringLiteral("PLC1"), QStringLiteral("Two"))->pouInstances.front()->name,
                 QStringLiteral("Il1"));
        m_tree->editStack()->undo();
        QCOMPARE(page->callModel()->index(0, 0).data().toString(), QStringLiteral("Main"));
    }

    void aCallOfAMissingProgramIsNotRenamedByOpeningItsCell()
    {
        build({TreeFixture::task(QStringLiteral("Gone"), IntervalTask, QStringLiteral("4"), QStringLiteral("t#5ms"),
                                 {QStringLiteral("Vanished")})});
        TaskEditor* page = editor(QStringLiteral("PLC1"), QStringLiteral("Gone"));
        auto* delegate = page->findChild<TaskTableDelegation*>();
        QVERIFY(delegate);
        const QModelIndex cell = page->callModel()->index(0, 0);
        page->callTable()->setCurrentIndex(cell);
        std::unique_ptr<QWidget> box(delegate->createEditor(page, QStyleOptionViewItem(), cell));
        delegate->setEditorData(box.get(), cell);
        delegate->setModelData(box.get(), page->callModel(), cell);
        QCOMPARE(store()->getTask(QStringLiteral("PLC1"), QStringLiteral("Gone"))->pouInstances.front()->name,
                 QStringLiteral("Vanished"));
        QCOMPARE(cell.data().toString(), QStringLiteral("Vanished"));
        QCOMPARE(m_tree->editStack()->count(), 0);

        // The user's pick renames it.
        auto* combo = qobject_cast<QComboBox*>(box.get());
        QVERIFY(combo);
        const int main = combo->findText(QStringLiteral("Main"));
        combo->setCurrentIndex(main);
        emit combo->activated(main);
        QCOMPARE(store()->getTask(QStringLiteral("PLC1"), QStringLiteral("Gone"))->pouInstances.front()->name,
                 QStringLiteral("Main"));
    }

    void aRenamedDeviceReachesItsTaskPages()
    {
        build({timed(QStringLiteral("T1"), QStringLiteral("4")), timed(QStringLiteral("T2"), QStringLiteral("5"))});
        ZELProjectTreeViewer::nameDialog = [](QWidget*, ZELProjectTreeViewer::NameRequest& request) {
            request.name = QStringLiteral("PLC9");
            return true;
        };
        m_tree->setCurrentItem(m_tree->getDeviceNode(QStringLiteral("PLC1")));
        m_tree->renameDevice();
        ZELProjectTreeViewer::nameDialog = nullptr;
        // The page still finds the other timed task of its device.
        QCOMPARE(editor(QStringLiteral("PLC9"), QStringLiteral("T2"))->checkPriorityRepeat(4), QStringLiteral("T1"));
    }

    // ---- online lock ----------------------------------------------------------------------

    void theDeleteKeyIsLockedOnline()
    {
        build({TreeFixture::task(QStringLiteral("Keys"), IntervalTask, QStringLiteral("4"), QStringLiteral("t#5ms"),
                                 {QStringLiteral("Main")})});
        TaskEditor* page = editor(QStringLiteral("PLC1"), QStringLiteral("Keys"));
        page->callTable()->setCurrentIndex(page->callModel()->index(0, 0));
        TreeFixture::goOnline();
        QCOMPARE(machine()->getCurrentState(), ZELDebugger::StateMachine::Online);
        QVERIFY(!page->findChild<QWidget*>(QStringLiteral("comboBox_type"))->isEnabled());
        QTest::keyClick(page, Qt::Key_Delete);
        QCOMPARE(page->callModel()->rowCount(), 1);
        machine()->runMachine(ZELDebugger::StateMachine::LeaveOnline);
        QVERIFY(page->findChild<QWidget*>(QStringLiteral("comboBox_type"))->isEnabled());
        QTest::keyClick(page, Qt::Key_Delete);
        QCOMPARE(page->callModel()->rowCount(), 0);
    }
};

QTEST_MAIN(TestTaskEditor)
#include "tst_taskeditor.moc"
