// The PLC road as a user walks it, against the simulated controller on
// loopback: a new project through the wizard's online picker, an ST
// program called by the task, typed into its editor, built without errors;
// then the controller bound through the scan dialog, the program
// downloaded, logged in (the program's open editor gives its dock to the
// online view), run, its counter watched rising in the online view,
// stopped, logged out (the editor is back in its dock as it was). Last,
// the program indexes past its array: the controller stops it, and the
// controller's Fault List names the fault, its code and its line, with the
// fault light red.
//
// The controller is the installed motion controller (VM600) with the
// program's Simulator switched on: that target builds a program for the PC,
// which the simulated controller runs (a bare PLC image only holds memory
// there, so nothing would count). In simulator mode the controller answers
// on its simulator port, 2222.

#include "e2eprogram.h"
#include "e2esteps.h"

#include "baseviewer.h"
#include "boxwatcher.h"
#include "configuration.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "devicemanager.h"
#include "devicescandialog.h"
#include "devicescandialogui.h"
#include "diagnosticfaultlist.h"
#include "diagnosticmanager.h"
#include "devicesimulator.h"
#include "hardwareconfiguration.h"
#include "onlinedeviceview.h"
#include "pou.h"
#include "qsingleton.h"
#include "serialportmap.h"
#include "simconfigmemory.h"
#include "simplc.h"
#include "statemachine.h"
#include "statusbarwidgets.h"
#include "store/zelparsermanager.h"
#include "zelconfig.h"
#include "zelprojecttreeviewer.h"
#include "zelstudiodockviewer.h"

#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>

#include <memory>
#include <vector>

using namespace ZELStudio;

namespace {

constexpr quint16 kSimulatorPort = 2222;
const QString kDevice = QStringLiteral("device");
const QString kPou = QStringLiteral("Counter");

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

QString paneText()
{
    QString text;
    for (auto* pane : E2E::window()->findChildren<QPlainTextEdit*>())
        if (pane->inherits("ZELStudio::ZELCompileInfoViewer"))
            text += pane->toPlainText();
    return text;
}

// The editors inside a POU's window: the declaration part and the body.
QPlainTextEdit* editorPart(QWidget* window, bool declarations)
{
    if (!window)
        return nullptr;
    for (auto* edit : window->findChildren<QPlainTextEdit*>()) {
        const bool isDeclaration = edit->inherits("ZELEditor::VarEditorViewer");
        if (edit->inherits("ZELEditor::TextEditorViewer") && isDeclaration == declarations)
            return edit;
    }
    return nullptr;
}

} // namespace

class TestPlcRoad : public QObject
{
    Q_OBJECT

    DeviceSim::DeviceSimulator sim{QStringLiteral("127.0.0.1")};
    std::shared_ptr<DeviceSim::SimPlc> plc;
    QTemporaryDir folder;
    std::unique_ptr<BoxWatcher> boxes;

    ZELProjectTreeViewer* tree() const { return E2E::projectTree(); }
    QTreeWidgetItem* deviceNode() const { return tree() ? tree()->getDeviceNode(kDevice) : nullptr; }
    QTreeWidgetItem* pouNode() const
    {
        return deviceNode() ? tree()->getTreeNodeByName(deviceNode(), PouNode, kPou) : nullptr;
    }

    // The POU's online view, once logged in.
    static QWidget* onlineView()
    {
        ZELDebugger::DebugModule* session = QSingleton<DebugManager>::getInstance()->getDebugModule();
        const auto views = session->getInstToDebugView();
        for (auto it = views.cbegin(); it != views.cend(); ++it)
            if (it.key().startsWith(kPou, Qt::CaseInsensitive) && it.value())
                return it.value();
        return nullptr;
    }

    // The value of `counter` as the POU's online view shows it; empty when
    // the view has none.
    static QString onlineCounter()
    {
        ZELDebugger::DebugModule* session = QSingleton<DebugManager>::getInstance()->getDebugModule();
        const auto views = session->getInstToDebugView();
        for (auto it = views.cbegin(); it != views.cend(); ++it) {
            if (!it.key().startsWith(kPou, Qt::CaseInsensitive) || !it.value())
                continue;
            for (const VariableInfo& record : it.value()->getVarInfo()) {
                if (QString::fromStdString(record.name).compare(QStringLiteral("counter"), Qt::CaseInsensitive) == 0
                    && !record.valueBytes.empty())
                    return session->getValue(record, ShowDecimal);
            }
        }
        return QString();
    }

    // Types a declaration on a line of its own after VAR, as a user types it
    // (with the VAR block around it when the POU has none).
    static void declare(QPlainTextEdit* declarations, const QString& declaration)
    {
        QTextCursor cursor(declarations->document());
        const QTextBlock var = declarations->document()->find(QStringLiteral("VAR")).block();
        if (var.isValid()) {
            cursor.setPosition(var.position() + var.length() - 1);
            declarations->setTextCursor(cursor);
            declarations->setFocus();
            QTest::keyClick(declarations, Qt::Key_Return);
            QTest::keyClicks(declarations, declaration);
        } else {
            cursor.movePosition(QTextCursor::End);
            declarations->setTextCursor(cursor);
            declarations->setFocus();
            for (const QString& line : {QStringLiteral("VAR"), declaration, QStringLiteral("END_VAR")}) {
                QTest::keyClick(declarations, Qt::Key_Return);
                QTest::keyClicks(declarations, line);
            }
        }
    }

    // Builds with the Tool menu's Build and waits for its end: the output
    // pane's text, empty when the build never ended.
    QString build()
    {
        QAction* build = E2E::menuEntry(QStringLiteral("Tool"), QStringLiteral("Build"));
        std::vector<std::unique_ptr<QSignalSpy>> writes;
        for (auto* pane : E2E::window()->findChildren<QPlainTextEdit*>())
            if (pane->inherits("ZELStudio::ZELCompileInfoViewer"))
                writes.push_back(std::make_unique<QSignalSpy>(pane, &QPlainTextEdit::textChanged));
        auto written = [&writes] {
            for (const auto& spy : writes)
                if (!spy->isEmpty())
                    return true;
            return false;
        };
        if (!build || !E2E::trigger(build))
            return QString();
        // An earlier build's summary stands in the pane until this build
        // writes to it; the build has ended, whatever its result, when its
        // summary is there and the window takes input again.
        auto* machine = ZELDebugger::StateMachine::sm_pInstance;
        const bool ended = QTest::qWaitFor(
            [machine, &written] {
                return written() && paneText().contains(QStringLiteral(" error(s)"))
                    && machine->getCurrentState() == ZELDebugger::StateMachine::ProjectOpen
                    && E2E::window()->isEnabled();
            },
            180000);
        return ended ? paneText() : QString();
    }

    // Downloads the built program once the window is idle; true when the
    // controller holds a new program.
    bool download()
    {
        const QByteArray before = plc->program();
        QString why;
        if (!E2E::downloadProgram(&why)) {
            qWarning() << why;
            return false;
        }
        return QTest::qWaitFor([this, before] { return !plc->program().isEmpty() && plc->program() != before; }, 60000);
    }

    bool logIn()
    {
        auto* machine = ZELDebugger::StateMachine::sm_pInstance;
        return E2E::trigger(E2E::actionNamed(QStringLiteral("actionLogin")))
            && QTest::qWaitFor([machine] { return machine->getCurrentState() == ZELDebugger::StateMachine::Online; },
                               60000)
            && plc->loggedIn();
    }

    bool logOut()
    {
        auto* machine = ZELDebugger::StateMachine::sm_pInstance;
        return E2E::trigger(E2E::actionNamed(QStringLiteral("actionLogout")))
            && QTest::qWaitFor([machine] { return machine->getCurrentState() != ZELDebugger::StateMachine::Online; },
                               30000);
    }

    // The "Value" of the fault list's row of an event; empty without one.
    static QString value(QTableWidget* table, const QString& eventName)
    {
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 2) && table->item(row, 2)->text() == eventName)
                return table->item(row, 4) ? table->item(row, 4)->text() : QString();
        }
        return QString();
    }

    static StatusLightWidget* faultLight()
    {
        for (auto* light : E2E::window()->findChildren<StatusLightWidget*>())
            for (auto* caption : light->findChildren<QLabel*>())
                if (caption->text() == QLatin1String("Fault light"))
                    return light;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        // Only the simulator is probed; a broadcast scan stays on loopback.
        TarselMonitor::DeviceManager::setBroadcastAddress(QHostAddress(QStringLiteral("127.0.0.1")));
        // The controller keeps the configuration the download writes first.
        DeviceSim::SimConfigMemory::install(sim.device());
        plc = DeviceSim::SimPlc::install(sim.device(), DeviceSim::PlcModel::MotionControl);
        QCOMPARE(sim.startUdapTcp(kSimulatorPort), kSimulatorPort);
        QString why;
        QVERIFY2(E2E::prepareNewProject(folder.path(), sim.startLan(), &why), qPrintable(why));
        boxes.reset(new BoxWatcher);
    }

    // ---- decisive check 1: new project, program, build ------------------------------

    void newProjectFromTheFoundController()
    {
        QString why;
        const bool made = E2E::newProjectOnline(QStringLiteral("PlcRoad"), &why);
        QVERIFY2(made, qPrintable(why + boxes->texts()));
        QVERIFY(deviceNode());
        const auto description = store()->getMainConfiguration(kDevice);
        QVERIFY(description);
        QCOMPARE(description->device.info.name, QStringLiteral("VM600"));
        QCOMPARE(description->deviceCategory, QStringLiteral("Motion Control"));
    }

    void addStProgramCalledByTheTask()
    {
        QVERIFY(deviceNode());
        auto added = E2E::whenShown("ZELStudio::AddPouDialog", [](QWidget* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("lineEditName"))->setText(kPou);
            dialog->findChild<QRadioButton*>(QStringLiteral("radioButtonPrg"))->setChecked(true);
            auto* language = dialog->findChild<QComboBox*>(QStringLiteral("comboBoxLan"));
            language->setCurrentIndex(language->findData(int(StLanguage)));
            dialog->findChild<QPushButton*>(QStringLiteral("pushButtonOk"))->click();
        }, 10000);
        QVERIFY(E2E::runTreeCommand(tree(), deviceNode(), QStringLiteral("Add POU")));
        QVERIFY(*added);
        QVERIFY2(pouNode(), qPrintable(boxes->texts()));
        const auto pou = store()->getPou(kDevice, kPou);
        QVERIFY(pou);
        QCOMPARE(pou->language, int(StLanguage));

        // The new project's task calls its first program; the new one joins.
        QTreeWidgetItem* task = tree()->getTreeNodeByName(deviceNode(), TaskNode, QStringLiteral("MainTask"));
        QVERIFY(task);
        E2E::open(tree(), task);
        QWidget* editor = tree()->nodeInfo(task).bindWidget;
        QVERIFY(editor);
        QTRY_VERIFY_WITH_TIMEOUT(editor->isVisible(), 10000);
        auto chosen = E2E::whenShown("QInputDialog", [](QWidget* widget) {
            auto* dialog = static_cast<QInputDialog*>(widget);
            dialog->setTextValue(kPou);
            dialog->accept();
        }, 10000);
        editor->findChild<QPushButton*>(QStringLiteral("pushButton_add"))->click();
        QVERIFY(*chosen);
        const auto mainTask = store()->getTask(kDevice, QStringLiteral("MainTask"));
        QVERIFY(mainTask);
        QStringList calls;
        for (const auto& instance : mainTask->pouInstances)
            calls << instance->name;
        QVERIFY2(calls.contains(kPou), qPrintable(calls.join(QLatin1Char(','))));
    }

    void typeTheProgram()
    {
        QVERIFY(pouNode());
        E2E::open(tree(), pouNode());
        QWidget* window = tree()->nodeInfo(pouNode()).bindWidget;
        QPlainTextEdit* declarations = editorPart(window, true);
        QPlainTextEdit* body = editorPart(window, false);
        QVERIFY2(declarations && body,
                 "the POU opens no ST editor with a declaration part and a body (ProjectTreeFactories::pouEditor)");
        QTRY_VERIFY_WITH_TIMEOUT(body->isVisible(), 10000);

        declare(declarations, QStringLiteral("counter : DINT;"));
        body->setFocus();
        body->moveCursor(QTextCursor::End);
        QTest::keyClicks(body, QStringLiteral("counter := counter + 1;"));
        QVERIFY(body->toPlainText().contains(QStringLiteral("counter := counter + 1;")));
        // Leaving the editor hands the declarations to the project.
        tree()->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(!declarations->hasFocus(), 5000);
    }

    void buildHasNoErrors()
    {
        // The PC simulator target: the controller here runs PC programs.
        QAction* simulator = E2E::actionNamed(QStringLiteral("actionSimulator"));
        QVERIFY(simulator);
        if (!simulator->isChecked())
            QVERIFY(E2E::trigger(simulator));
        QVERIFY(simulator->isChecked());

        const QString pane = build();
        QVERIFY2(pane.contains(QStringLiteral("0 error(s)")), qPrintable(paneText() + boxes->texts()));
        QStringList images;
        QDirIterator files(folder.filePath(QStringLiteral("projects/PlcRoad")), {QStringLiteral("plc_app.so")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            images << files.next();
        QVERIFY2(!images.isEmpty(), qPrintable(pane));
    }

    // ---- decisive check 2: bind, download, log in, run, watch, stop, log out -------

    void bindThroughTheScanDialog()
    {
        // The controller's simulator port, found by the scan dialog.
        QString why;
        QVERIFY2(E2E::bindThroughScanDialog(kDevice, kSimulatorPort, &why), qPrintable(why + boxes->texts()));
    }

    void downloadLogInRunWatchStopLogOut()
    {
        // Download, once the window is idle again after the bind.
        QVERIFY2(download(), qPrintable(boxes->texts()));

        // The program's editor is open in a dock of the central area.
        E2E::open(tree(), pouNode());
        QWidget* editor = tree()->nodeInfo(pouNode()).bindWidget;
        QVERIFY(editor);
        const QPointer<ZELDockWidget> dock = E2E::window()->dockManager()->findDockWidget(editor);
        QVERIFY(dock);
        const QString typed = editorPart(editor, false)->toPlainText();
        const QString declared = editorPart(editor, true)->toPlainText();
        QVERIFY(typed.contains(QStringLiteral("counter := counter + 1;")));

        // Log in: that dock shows the program's online view in the editor's place.
        QVERIFY2(logIn(), qPrintable(boxes->texts()));
        QVERIFY(onlineView());
        QVERIFY(dock);
        QCOMPARE(dock->content(), onlineView());
        QVERIFY(!editor->isVisible());
        QVERIFY(dock->windowTitle().startsWith(kPou, Qt::CaseInsensitive));
        // The user opens the program to watch it: its online view shows.
        E2E::open(tree(), pouNode());
        QTRY_VERIFY_WITH_TIMEOUT(onlineView() && onlineView()->isVisible(), 10000);

        // Run: the counter rises across three polls of the online view.
        QVERIFY(E2E::trigger(E2E::actionNamed(QStringLiteral("actionRun"))));
        QTRY_COMPARE_WITH_TIMEOUT(plc->runState(), 0, 30000);
        QList<qlonglong> seen;
        for (int poll = 0; poll < 3; ++poll) {
            const qlonglong last = seen.isEmpty() ? -1 : seen.last();
            qlonglong value = -1;
            QVERIFY2(QTest::qWaitFor([&] {
                         bool ok = false;
                         value = onlineCounter().toLongLong(&ok);
                         return ok && value > last;
                     }, 30000),
                     qPrintable(QStringLiteral("poll %1: online view shows \"%2\"").arg(poll).arg(onlineCounter())));
            seen << value;
        }
        QVERIFY(seen.at(0) < seen.at(1) && seen.at(1) < seen.at(2));

        // Stop, then log out.
        QVERIFY(E2E::trigger(E2E::actionNamed(QStringLiteral("actionStop"))));
        QTRY_COMPARE_WITH_TIMEOUT(plc->runState(), 1, 30000);
        QWidget* online = onlineView();
        QVERIFY(logOut());
        // Offline the session polls the controller no more.
        QVERIFY(!QSingleton<DebugManager>::getInstance()->getDebugModule()->isPolling());

        // Logged out: the same dock holds the editor again, with what was typed.
        QVERIFY2(dock, "the program's dock went at logout");
        QCOMPARE(dock->content(), editor);
        QCOMPARE(E2E::window()->dockManager()->findDockWidget(editor), dock.data());
        QVERIFY(!E2E::window()->dockManager()->findDockWidget(online));
        QTRY_VERIFY_WITH_TIMEOUT(editor->isVisible(), 10000);
        QVERIFY(!online->isVisible());
        QCOMPARE(editorPart(editor, false)->toPlainText(), typed);
        QCOMPARE(editorPart(editor, true)->toPlainText(), declared);
    }

    // ---- a run-time fault: the controller stops the program, the window shows why and where

    void indexOutsideTheArrayShowsAsAFaultWithItsLine()
    {
        // Logging in is the user's: Debug > Auto connect device stays off,
        // or the link comes online by itself whenever the controller
        // answers (as after a download).
        QAction* autoConnect = E2E::action(91);
        QVERIFY(autoConnect);
        if (autoConnect->isChecked())
            QVERIFY(E2E::trigger(autoConnect));
        QVERIFY(!autoConnect->isChecked());

        QVERIFY(pouNode());
        E2E::open(tree(), pouNode());
        QWidget* window = tree()->nodeInfo(pouNode()).bindWidget;
        QPlainTextEdit* declarations = editorPart(window, true);
        QPlainTextEdit* body = editorPart(window, false);
        QVERIFY(declarations && body);
        QTRY_VERIFY_WITH_TIMEOUT(body->isVisible(), 10000);
        declare(declarations, QStringLiteral("values : ARRAY[1..5] OF INT;"));
        declare(declarations, QStringLiteral("index : INT := 7;"));
        body->setFocus();
        body->moveCursor(QTextCursor::End);
        QTest::keyClick(body, Qt::Key_Return);
        QTest::keyClicks(body, QStringLiteral("values[index] := 1;"));
        tree()->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(!declarations->hasFocus(), 5000);
        const QString pane = build();
        // The pane's end holds the summary (a long pane is cut in the message).
        QVERIFY2(pane.contains(QStringLiteral("0 error(s)")),
                 qPrintable(QStringLiteral("state %1, window %2: ")
                                .arg(int(ZELDebugger::StateMachine::sm_pInstance->getCurrentState()))
                                .arg(E2E::window()->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"))
                            + paneText().right(500) + boxes->texts()));
        QVERIFY2(download(), qPrintable(boxes->texts()));
        QVERIFY2(logIn(), qPrintable(boxes->texts()));

        // The controller's "Fault List", open while the program runs.
        QTreeWidgetItem* faults =
            tree()->getNodeByType(tree()->getNodeByType(deviceNode(), OnlineDiagnosticsNode), FaultListNode);
        QVERIFY(faults);
        E2E::open(tree(), faults);
        auto* page = qobject_cast<DiagnosticFaultList*>(tree()->nodeInfo(faults).bindWidget);
        QVERIFY2(page, "the Fault List node shows no fault list page");
        QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), 10000);
        auto* table = page->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
        QVERIFY(table);
        StatusLightWidget* light = faultLight();
        QVERIFY(light);

        QVERIFY(E2E::trigger(E2E::actionNamed(QStringLiteral("actionRun"))));
        QTRY_COMPARE_WITH_TIMEOUT(plc->programFault(), 1, 30000);
        QCOMPARE(plc->runState(), 1);
        const quint32 line = quint32(plc->programFaultLine());
        QVERIFY(line > 0);

        // The list names the fault, its code and its line.
        QTRY_COMPARE_WITH_TIMEOUT(value(table, QStringLiteral("User program stopped by a run-time fault")),
                                  QStringLiteral("1"), 30000);
        QCOMPARE(value(table, QStringLiteral("Run-time fault code")), QStringLiteral("0x01"));
        const char* const lineRows[] = {"Fault line in the program code (bits 0 to 7)",
                                        "Fault line in the program code (bits 8 to 15)",
                                        "Fault line in the program code (bits 16 to 23)"};
        for (int part = 0; part < 3; ++part) {
            const quint32 byte = (line >> (8 * part)) & 0xFF;
            // A zero byte is no fault byte: the list leaves it out.
            const QString expected =
                byte ? QStringLiteral("0x") + QString::number(byte, 16).rightJustified(2, QLatin1Char('0')).toUpper()
                     : QString();
            QCOMPARE(value(table, QLatin1String(lineRows[part])), expected);
        }
        // The status bar's fault light is red, the controller's tree item
        // shows the fault icon.
        QTRY_VERIFY_WITH_TIMEOUT(light->isVisible() && light->lightColor() == 2, 30000);
        QIcon faultIcon;
        QVERIFY(QSingleton<DiagnosticManager>::getInstance()->getStateIcon(3, faultIcon));
        QTRY_COMPARE_WITH_TIMEOUT(deviceNode()->icon(0).cacheKey(), faultIcon.cacheKey(), 30000);

        QVERIFY(logOut());
    }
};

VELMORA_E2E_MAIN(TestPlcRoad)
#include "tst_plcroad.moc"
