// Undo and redo of the project tree as a user reaches them: a PLC project
// from the installed device library, POUs added and deleted through the
// tree's context menu and renamed through its rename command, each answering
// its dialog, then taken back and carried out again through the Edit menu's
// Undo and Redo. After each step the tree and
// the saved project file must agree. Then the steps' end: a PLCopen import
// replacing the project, and the undo limit dropping old steps, must free
// each tree item once (the test build runs under the address sanitizer).

#include "e2eprogram.h"

#include "base/qsingleton.h"
#include "plcopenproject.h"
#include "projecttree/zelprojecttreeviewer.h"
#include "statemachine.h"
#include "store/zelparsermanager.h"
#include "zelundomanager.h"
#include "zelstudiodockviewer.h"

#include <QAction>
#include <QApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoGroup>
#include <QUndoStack>

#include <algorithm>
#include <memory>

using namespace ZELStudio;

namespace {

constexpr int kDeadline = 20000;

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

ZELProjectTreeViewer* tree()
{
    return E2E::window() ? E2E::window()->projectTree() : nullptr;
}

QTreeWidgetItem* plcDevice()
{
    QTreeWidgetItem* project = tree() ? tree()->getProjectItem() : nullptr;
    for (int i = 0; project && i < project->childCount(); ++i) {
        if (ZELProjectTreeViewer::nodeInfo(project->child(i)).nodeType == DeviceNode)
            return project->child(i);
    }
    return nullptr;
}

QTreeWidgetItem* pouFolder()
{
    return tree()->getPouManageNode(plcDevice());
}

QTreeWidgetItem* pouNode(const QString& name)
{
    QTreeWidgetItem* folder = pouFolder();
    for (int i = 0; folder && i < folder->childCount(); ++i) {
        const ProjectTreeNodeInfo info = ZELProjectTreeViewer::nodeInfo(folder->child(i));
        if (info.nodeType == PouNode && info.nodeName == name)
            return folder->child(i);
    }
    return nullptr;
}

QStringList treePous()
{
    QStringList names;
    QTreeWidgetItem* folder = pouFolder();
    for (int i = 0; folder && i < folder->childCount(); ++i) {
        const ProjectTreeNodeInfo info = ZELProjectTreeViewer::nodeInfo(folder->child(i));
        if (info.nodeType == PouNode)
            names << info.nodeName;
    }
    names.sort();
    return names;
}

// The POUs of the PLC as the project file on disk holds them; "unreadable"
// when it cannot be read.
QStringList savedPous(const QString& deviceName)
{
    QFile file(store()->getProjectPath());
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("unreadable")};
    QDataStream stream(file.readAll());
    stream.setVersion(QDataStream::Qt_5_15);
    qint32 magic = 0;
    qint32 version = 0;
    PLCOPENProject project;
    stream >> magic >> version >> project;
    if (stream.status() != QDataStream::Ok || magic != ZELParserManager::ProjectMagic)
        return {QStringLiteral("unreadable")};
    QStringList names;
    for (const auto& configuration : project.configurations.configurations) {
        if (configuration && configuration->name == deviceName) {
            for (const auto& pou : configuration->pouManage.pous)
                names << pou->name;
        }
    }
    names.sort();
    return names;
}

// Runs answer on the next top-level widget of className that shows (a
// modal dialog or menu that a later call opens and waits in); gives up after
// the deadline. Widgets shown already when this is called do not count. It
// looks now and then rather than waiting, so that several answers can be
// pending at once without one blocking the event loop the others need.
void whenShown(const char* className, std::function<void(QWidget*)> answer)
{
    QList<QPointer<QWidget>> before;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            before << widget;
    }
    const QByteArray name(className);
    const QDeadlineTimer deadline(kDeadline);
    auto* poll = new QTimer(qApp);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, before, name, answer, deadline] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            const bool old = std::any_of(before.cbegin(), before.cend(),
                                         [widget](const QPointer<QWidget>& p) { return p.data() == widget; });
            if (widget->isVisible() && widget->inherits(name.constData()) && !old) {
                poll->stop();
                poll->deleteLater();
                answer(widget);
                return;
            }
        }
        if (deadline.hasExpired()) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start();
}

// A dialog left open by a refused answer would block the test for good.
void closeIfStillOpen(QWidget* dialog)
{
    QPointer<QWidget> guard(dialog);
    QTimer::singleShot(kDeadline, qApp, [guard] {
        if (auto* d = qobject_cast<QDialog*>(guard.data()); d && d->isVisible())
            d->reject();
    });
}

// Answers the add and rename dialogs: the name typed, then Ok.
void answerName(const QString& name)
{
    whenShown("QDialog", [name](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("lineEditName"));
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("pushButtonOk"));
        if (!edit || !ok)
            return static_cast<QDialog*>(dialog)->reject();
        edit->selectAll();
        QTest::keyClicks(edit, name);
        closeIfStillOpen(dialog);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
}

void answerYes()
{
    whenShown("QMessageBox", [](QWidget* shown) {
        auto* box = static_cast<QMessageBox*>(shown);
        closeIfStillOpen(box);
        if (QAbstractButton* yes = box->button(QMessageBox::Yes))
            QTest::mouseClick(yes, Qt::LeftButton);
    });
}

// Answers the next file dialogs, one path each: a directory dialog picks
// the path (made first), a file dialog takes it as the typed file name.
void answerFiles(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    whenShown("QFileDialog", [paths](QWidget* shown) {
        auto* dialog = static_cast<QFileDialog*>(shown);
        closeIfStillOpen(dialog);
        const QString path = paths.first();
        // A folder chooser (ShowDirsOnly makes it DirectoryOnly) picks a folder that exists.
        if (dialog->fileMode() == QFileDialog::Directory || dialog->fileMode() == QFileDialog::DirectoryOnly)
            QDir().mkpath(path);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name)
            return dialog->reject();
        // The next question comes once this one has returned.
        answerFiles(paths.mid(1));
        name->setText(QDir::toNativeSeparators(path));
        static_cast<QDialog*>(dialog)->accept();
    });
}

// Right-clicks the item (which makes it the current one) and chooses the
// entry of the context menu the tree builds for it. The menu's choice is
// made through the tree's menu runner: a popup's own event loop is at the
// mercy of whichever window the offscreen platform activates meanwhile.
bool chooseFromTreeMenu(QTreeWidgetItem* item, const QString& entry)
{
    if (!item)
        return false;
    tree()->scrollToItem(item);
    const QPoint at = tree()->visualItemRect(item).center();
    QTest::mouseClick(tree()->viewport(), Qt::RightButton, {}, at);
    if (tree()->currentItem() != item)
        return false;
    bool found = false;
    const auto previous = ZELProjectTreeViewer::runRightMenu;
    ZELProjectTreeViewer::runRightMenu = [entry, &found](QMenu* menu) -> QAction* {
        for (QAction* action : menu->actions()) {
            if (action->text() == entry && action->isEnabled()) {
                found = true;
                return action;
            }
        }
        return nullptr;
    };
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree()->viewport(), &event);
    ZELProjectTreeViewer::runRightMenu = previous;
    return found;
}

// The user clicks into the tree: its edit stack becomes the undo group's
// active one, which the Edit menu's Undo and Redo then act on.
bool focusTree()
{
    QWidget* window = E2E::window();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QTreeWidgetItem* folder = pouFolder();
    if (!folder)
        return false;
    tree()->scrollToItem(folder);
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, tree()->visualItemRect(folder).center());
    return QTest::qWaitFor(
        [] {
            return QSingleton<ZELUndoManager>::getInstance()->getUndoGroup()->activeStack()
                   == tree()->editStack();
        },
        kDeadline);
}

QAction* undoAction()
{
    return E2E::actionNamed(QStringLiteral("actionUndo"));
}

QAction* redoAction()
{
    return E2E::actionNamed(QStringLiteral("actionRedo"));
}

} // namespace

// A helper's failed check ends the test function, not only the helper.
#define STEP(call)                          \
    do {                                    \
        call;                               \
        if (QTest::currentTestFailed())     \
            return;                         \
    } while (false)

class TestTreeUndo : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_projects = 0;
    QString m_device;
    QStringList m_base;

    // A new PLC project of the installed library, opened in the window.
    void openNewPlcProject()
    {
        ZelStudioDockViewer* window = E2E::window();
        closeProject();
        std::shared_ptr<HardwareConfiguration> plc;
        const auto devices = window->validDevices();
        for (auto it = devices.cbegin(); it != devices.cend() && !plc; ++it) {
            if (it.value() && it.value()->deviceCategory.compare(QLatin1String("PLC"), Qt::CaseInsensitive) == 0)
                plc = it.value();
        }
        QStringList seen;
        for (auto it = devices.cbegin(); it != devices.cend(); ++it)
            seen << it.key() + QLatin1Char('=') + (it.value() ? it.value()->deviceCategory : QString());
        QVERIFY2(plc, qPrintable(QStringLiteral("no PLC among: ") + seen.join(',')));
        const QString name = QStringLiteral("undo%1").arg(++m_projects);
        const QString folder = m_dir.filePath(name);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(store()->newProject(folder, name, plc, 0));
        const QString path = store()->getProjectPath();
        store()->closeOpenedFile();
        store()->clearProject();
        QVERIFY(window->openProject(path));
        // As the window's open command does once the project is open.
        ZELDebugger::StateMachine::sm_pInstance->runMachine(ZELDebugger::StateMachine::OpenProject);
        QVERIFY(plcDevice());
        QVERIFY(pouFolder());
        m_device = ZELProjectTreeViewer::nodeInfo(plcDevice()).nodeName;
        m_base = treePous();
        QCOMPARE(savedPous(m_device), m_base);
        QCOMPARE(tree()->editStack()->count(), 0);
    }

    void closeProject()
    {
        if (!tree() || !tree()->getProjectItem())
            return;
        save();
        E2E::trigger(E2E::action(2));
        QTRY_VERIFY_WITH_TIMEOUT(!tree()->getProjectItem(), kDeadline);
    }

    // Save, when the project has changes to save.
    void save()
    {
        QAction* saveAction = E2E::action(3);
        if (saveAction && saveAction->isEnabled())
            QVERIFY(E2E::trigger(saveAction));
    }

    void addPou(const QString& name)
    {
        answerName(name);
        QVERIFY(chooseFromTreeMenu(pouFolder(), QStringLiteral("Add POU")));
        QTRY_VERIFY_WITH_TIMEOUT(pouNode(name), kDeadline);
    }

    // The tree's rename command, on the POU made current by a click (its
    // context menu offers it only for POUs whose editor is a code editor).
    void renamePou(const QString& from, const QString& to)
    {
        QTreeWidgetItem* item = pouNode(from);
        QVERIFY(item);
        tree()->scrollToItem(item);
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, tree()->visualItemRect(item).center());
        QCOMPARE(tree()->currentItem(), item);
        answerName(to);
        tree()->renamePou();
        QTRY_VERIFY_WITH_TIMEOUT(pouNode(to), kDeadline);
    }

    void deletePou(const QString& name)
    {
        answerYes();
        QVERIFY(chooseFromTreeMenu(pouNode(name), QStringLiteral("Delete")));
        QTRY_VERIFY_WITH_TIMEOUT(!pouNode(name), kDeadline);
    }

    void undo()
    {
        QVERIFY(focusTree());
        QVERIFY(E2E::trigger(undoAction()));
    }

    void redo()
    {
        QVERIFY(focusTree());
        QVERIFY(E2E::trigger(redoAction()));
    }

    // The tree shows base plus extra, and so does the file once saved.
    void expectPous(const QStringList& extra, const char* step)
    {
        QStringList expected = m_base + extra;
        expected.sort();
        QVERIFY2(treePous() == expected, qPrintable(QStringLiteral("%1: tree has %2")
                                                        .arg(QLatin1String(step), treePous().join(','))));
        QAction* saveAction = E2E::action(3);
        QVERIFY2(saveAction && saveAction->isEnabled(), step);
        QVERIFY(E2E::trigger(saveAction));
        QVERIFY2(savedPous(m_device) == expected, qPrintable(QStringLiteral("%1: file has %2")
                                                                 .arg(QLatin1String(step),
                                                                      savedPous(m_device).join(','))));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(E2E::window());
        QTRY_VERIFY_WITH_TIMEOUT(E2E::window()->isVisible(), kDeadline);
    }

    void cleanupTestCase() { closeProject(); }

    void editMenuHoldsTheProgramWideUndoAndRedo()
    {
        QAction* undo = undoAction();
        QAction* redo = redoAction();
        QVERIFY(undo);
        QVERIFY(redo);
        // Registered for the shortcut table and the key dispatcher.
        QCOMPARE(E2E::action(9), undo);
        QCOMPARE(E2E::action(10), redo);
        QCOMPARE(undo->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_Z));
        QCOMPARE(redo->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_Y));
        QCOMPARE(undo->text(), QStringLiteral("Undo"));
        QCOMPARE(redo->text(), QStringLiteral("Redo"));
        // The history commands stay beside them.
        QVERIFY(E2E::action(19));
        QVERIFY(E2E::action(20));
        QMenu* edit = nullptr;
        for (QMenu* menu : E2E::window()->findChildren<QMenu*>()) {
            if (menu->title() == QStringLiteral("Edit"))
                edit = menu;
        }
        QVERIFY(edit);
        QVERIFY(edit->actions().contains(undo));
        QVERIFY(edit->actions().contains(redo));
        QVERIFY(edit->actions().contains(E2E::action(19)));
    }

    void addRenameDeleteUndoAndRedoThroughTheEditMenu()
    {
        STEP(openNewPlcProject());
        QVERIFY(focusTree());
        QVERIFY(!undoAction()->isEnabled());

        STEP(addPou(QStringLiteral("Counter")));
        STEP(expectPous({"Counter"}, "add"));
        STEP(renamePou(QStringLiteral("Counter"), QStringLiteral("Totals")));
        STEP(expectPous({"Totals"}, "rename"));
        STEP(deletePou(QStringLiteral("Totals")));
        STEP(expectPous({}, "delete"));

        STEP(undo());
        STEP(expectPous({"Totals"}, "undo delete"));
        STEP(undo());
        STEP(expectPous({"Counter"}, "undo rename"));
        STEP(undo());
        STEP(expectPous({}, "undo add"));
        QVERIFY(!undoAction()->isEnabled());

        STEP(redo());
        STEP(expectPous({"Counter"}, "redo add"));
        STEP(redo());
        STEP(expectPous({"Totals"}, "redo rename"));
        STEP(redo());
        STEP(expectPous({}, "redo delete"));
        QVERIFY(!redoAction()->isEnabled());

        // The shortcut table's keys reach the same actions from the tree.
        QVERIFY(focusTree());
        QTest::keyClick(tree(), Qt::Key_Z, Qt::ControlModifier);
        STEP(expectPous({"Totals"}, "Ctrl+Z"));
        QVERIFY(focusTree());
        QTest::keyClick(tree(), Qt::Key_Y, Qt::ControlModifier);
        STEP(expectPous({}, "Ctrl+Y"));
    }

    // Importing a PLCopen file replaces the project: the undo steps of the
    // old tree go while an item they name is back in the tree.
    void importAfterAnUndoneDelete()
    {
        STEP(openNewPlcProject());
        const QString exported = m_dir.filePath(QStringLiteral("exported%1").arg(m_projects));
        QVERIFY(QDir().mkpath(exported));
        QVERIFY(E2E::window()->exportPLCOpen(exported));
        const QString xml = exported + QLatin1Char('/') + store()->getProjectNode()->contentHeader.name
                            + QStringLiteral(".xml");
        QVERIFY(QFile::exists(xml));

        STEP(addPou(QStringLiteral("Gone")));
        STEP(deletePou(QStringLiteral("Gone")));
        STEP(undo());
        QVERIFY(pouNode(QStringLiteral("Gone")));
        STEP(addPou(QStringLiteral("Dropped")));
        STEP(deletePou(QStringLiteral("Dropped")));
        save();

        QAction* import = nullptr;
        for (QAction* action : E2E::window()->findChildren<QAction*>()) {
            if (action->text() == QStringLiteral("Import PLCopen XML..."))
                import = action;
        }
        QVERIFY(import);
        const QString target = m_dir.filePath(QStringLiteral("imported%1").arg(m_projects));
        answerFiles({xml, target});
        QVERIFY(E2E::trigger(import));
        QTRY_VERIFY_WITH_TIMEOUT(store()->getProjectPath().startsWith(target), kDeadline);
        QTRY_VERIFY_WITH_TIMEOUT(tree()->getProjectItem(), kDeadline);
        QCOMPARE(tree()->editStack()->count(), 0);
        QVERIFY(!pouNode(QStringLiteral("Gone")));
        QVERIFY(!pouNode(QStringLiteral("Dropped")));
        QVERIFY(focusTree());
        QVERIFY(!undoAction()->isEnabled());
        QVERIFY(!redoAction()->isEnabled());
    }

    // The undo limit drops the add and delete steps of one POU.
    void twentyOneEditsAfterAnAddAndADelete()
    {
        STEP(openNewPlcProject());
        STEP(addPou(QStringLiteral("Early")));
        STEP(deletePou(QStringLiteral("Early")));
        QStringList added;
        for (int i = 0; i < 21; ++i) {
            added << QStringLiteral("Later%1").arg(i);
            STEP(addPou(added.last()));
        }
        QCOMPARE(tree()->editStack()->count(), 20);
        STEP(expectPous(added, "21 edits"));
        // Twenty steps back: the oldest added POU stays, the rest go.
        for (int i = 0; i < 20; ++i)
            STEP(undo());
        QVERIFY(!undoAction()->isEnabled());
        STEP(expectPous({added.first()}, "undone to the limit"));
        for (int i = 0; i < 20; ++i)
            STEP(redo());
        STEP(expectPous(added, "redone"));
    }
};

VELMORA_E2E_MAIN(TestTreeUndo)
#include "tst_treeundo.moc"
