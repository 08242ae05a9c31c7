// The PLC road as a user walks it, against the simulated controller on
// loopback: a new project through the wizard's online picker, an ST
// program called by the task, typed into its editor, built without errors;
// then the controller bound through the scan dialog, the program
// downloaded, logged in (the program's open editor gives its dock to the
// online view), run, its counter watched rising in the online view,
// stopped, logged out (the editor is back in its dock as it was).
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
#include "devicesimulator.h"
#include "hardwareconfiguration.h"
#include "onlinedeviceview.h"
#include "pou.h"
#include "qsingleton.h"
#include "serialportmap.h"
#include "simconfigmemory.h"
#include "simplc.h"
#include "statemachine.h"
#include "store/zelparsermanager.h"
#include "widgets/ipAddress.h"
#include "zelconfig.h"
#include "zelprojecttreeviewer.h"
#include "zelstudiodockviewer.h"

#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <QTreeWidget>

using namespace ZELStudio;

namespace {

constexpr quint16 kSimulatorPort = 2222;
const QString kDevice = QStringLiteral("device");
const QString kPou = QStringLiteral("Counter");

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

// An entry of the main window's menu bar by its menu's and its own texts
// (for commands that have no id of their own).
QAction* menuEntry(const QString& menu, const QString& text)
{
    for (QAction* title : E2E::window()->menuBar()->actions()) {
        if (title->text() != menu || !title->menu())
            continue;
        for (QAction* entry : title->menu()->actions())
            if (entry->text() == text)
                return entry;
    }
    return nullptr;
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

    QString boxTexts() const
    {
        QString text;
        for (const ShownBox& box : boxes->boxes)
            text += QStringLiteral(" [%1: %2]").arg(box.title, box.text);
        return text;
    }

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
        QVERIFY2(made, qPrintable(why + boxTexts()));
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
        QVERIFY2(pouNode(), qPrintable(boxTexts()));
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

        // counter : DINT; on a line of its own after VAR, as a user types it.
        QTextCursor cursor(declarations->document());
        const QTextBlock var = declarations->document()->find(QStringLiteral("VAR")).block();
        if (var.isValid()) {
            cursor.setPosition(var.position() + var.length() - 1);
            declarations->setTextCursor(cursor);
            declarations->setFocus();
            QTest::keyClick(declarations, Qt::Key_Return);
            QTest::keyClicks(declarations, QStringLiteral("counter : DINT;"));
        } else {
            cursor.movePosition(QTextCursor::End);
            declarations->setTextCursor(cursor);
            declarations->setFocus();
            for (const QString& line : {QStringLiteral("VAR"), QStringLiteral("counter : DINT;"), QStringLiteral("END_VAR")}) {
                QTest::keyClick(declarations, Qt::Key_Return);
                QTest::keyClicks(declarations, line);
            }
        }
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

        QAction* build = menuEntry(QStringLiteral("Tool"), QStringLiteral("Build"));
        QVERIFY(build);
        QVERIFY(E2E::trigger(build));
        QVERIFY2(QTest::qWaitFor([] { return paneText().contains(QStringLiteral(" error(s)")); }, 180000),
                 qPrintable(paneText() + boxTexts()));
        // The build has ended, whatever its result: the window takes input again.
        QTRY_VERIFY_WITH_TIMEOUT(E2E::window()->isEnabled(), 30000);
        const QString pane = paneText();
        QVERIFY2(pane.contains(QStringLiteral("0 error(s)")), qPrintable(pane));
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
        QVERIFY(deviceNode());
        // The program is downloaded before logging in: the device is not
        // to be connected as soon as it is bound (Debug > Auto connect device).
        QAction* autoConnect = E2E::action(91);
        QVERIFY(autoConnect);
        if (autoConnect->isChecked())
            QVERIFY(E2E::trigger(autoConnect));
        QVERIFY(!autoConnect->isChecked());
        E2E::open(tree(), deviceNode());
        // The device's "Communication settings" page.
        QWidget* pages = tree()->nodeInfo(deviceNode()).bindWidget;
        QVERIFY(pages);
        auto* list = pages->findChild<QListWidget*>();
        QVERIFY(list);
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->data(Qt::UserRole).toString() != QLatin1String("CommunicationSetting"))
                continue;
            if (auto* button = list->itemWidget(list->item(row))->findChild<QPushButton*>())
                button->click();
        }
        QWidget* settings = pages->findChild<QWidget*>(QStringLiteral("CommunicationSetting"));
        QVERIFY(settings);
        QTRY_VERIFY_WITH_TIMEOUT(settings->isVisible(), 10000);
        // The controller's simulator port.
        auto* port = settings->findChild<QSpinBox*>(QStringLiteral("spinBox"));
        QVERIFY(port);
        QVERIFY(port->isEnabled());
        auto* portText = port->findChild<QLineEdit*>();
        QVERIFY(portText);
        port->setFocus();
        portText->selectAll();
        QTest::keyClicks(portText, QString::number(kSimulatorPort));
        QTest::keyClick(portText, Qt::Key_Return);
        QCOMPARE(port->value(), int(kSimulatorPort));

        auto bound = E2E::whenShown("TarselMonitor::DeviceScanDialog", [](QWidget* widget) {
            auto* dialog = static_cast<TarselMonitor::DeviceScanDialog*>(widget);
            Ui_DeviceScanDialog* form = dialog->form();
            // The address range of the simulator rather than a broadcast
            // (the scan button stops the scan that opening began).
            form->cbbScanMode->setCurrentIndex(1);
            form->leIPStart->setIP(QStringLiteral("127.0.0.1"));
            form->leIPEnd->setIP(QStringLiteral("127.0.0.1"));
            form->netScanBtn->click();
            QTest::qWaitFor([form] { return form->treeWidgetLan->topLevelItemCount() > 0; }, 30000);
            if (form->treeWidgetLan->topLevelItemCount() > 0)
                form->treeWidgetLan->setCurrentItem(form->treeWidgetLan->topLevelItem(0));
            form->pButtonOK->click();
            if (dialog->isVisible())
                dialog->reject();
        }, 10000);
        settings->findChild<QToolButton*>(QStringLiteral("tbtDeviceScan"))->click();
        QVERIFY(*bound);
        const auto manager = TarselMonitor::DeviceManager::getInstance(kDevice);
        QVERIFY2(manager, qPrintable(boxTexts()));
        QCOMPARE(QString::fromStdString(manager->getDeviceInfo().ipAddress), QStringLiteral("127.0.0.1"));
        QCOMPARE(int(manager->getDeviceInfo().udapTcpPort), int(kSimulatorPort));
    }

    void downloadLogInRunWatchStopLogOut()
    {
        // Download, once the window is idle again after the bind.
        auto* machine = ZELDebugger::StateMachine::sm_pInstance;
        QVERIFY(machine);
        QTRY_COMPARE_WITH_TIMEOUT(int(machine->getCurrentState()), int(ZELDebugger::StateMachine::ProjectOpen), 30000);
        auto downloaded = E2E::whenShown("ZELStudio::QueryToDownload", [](QWidget* dialog) {
            dialog->findChild<QPushButton*>(QStringLiteral("pushButtonSure"))->click();
            QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 120000);
        }, 10000);
        QAction* download = menuEntry(QStringLiteral("Tool"), QStringLiteral("Download program"));
        QVERIFY(download);
        QVERIFY2(E2E::trigger(download), "Download program is disabled");
        QVERIFY(*downloaded);
        QVERIFY2(QTest::qWaitFor([this] { return !plc->program().isEmpty(); }, 60000), qPrintable(boxTexts()));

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
        QVERIFY(E2E::trigger(E2E::actionNamed(QStringLiteral("actionLogin"))));
        QVERIFY2(QTest::qWaitFor([machine] { return machine->getCurrentState() == ZELDebugger::StateMachine::Online; },
                                 60000),
                 qPrintable(boxTexts()));
        QVERIFY(plc->loggedIn());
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
        QVERIFY(E2E::trigger(E2E::actionNamed(QStringLiteral("actionLogout"))));
        QVERIFY(QTest::qWaitFor([machine] { return machine->getCurrentState() != ZELDebugger::StateMachine::Online; },
                                30000));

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
};

VELMORA_E2E_MAIN(TestPlcRoad)
#include "tst_plcroad.moc"
