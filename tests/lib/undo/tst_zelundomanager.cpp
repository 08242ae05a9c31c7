// The program's undo manager: the shared save action marks the project as
// changed through the main window, stacks join the one undo group, and the
// project commands object hands its actions on to it.

#include "lifecycle/zelstudiomanager.h"
#include "plcopenproject.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "zelundomanager.h"

#include <QAction>
#include <QUndoGroup>
#include <QUndoStack>
#include <QtTest>

using namespace ZELStudio;

namespace {

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

// Stands for the main window: its slot marks the project as changed.
class MainWindowProbe : public QObject
{
    Q_OBJECT
public:
    QList<bool> calls;
public slots:
    void saveActionEnable(bool flag)
    {
        calls << flag;
        if (flag)
            store()->setChangedFlag(true);
    }
};

} // namespace

class TestZelUndoManager : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        ZELUndoManager* undo = QSingleton<ZELUndoManager>::getInstance();
        undo->setSaveAction(nullptr);
        undo->setMainDockViwer(nullptr);
        store()->setProjectInfo(nullptr, QString(), QString());
    }

    void undoManagerMarksTheProjectChanged()
    {
        ZELUndoManager* undo = QSingleton<ZELUndoManager>::getInstance();
        QVERIFY(undo->getUndoGroup());
        QVERIFY(!undo->getCutAction());
        QAction save(nullptr);
        save.setEnabled(false);
        undo->setSaveAction(&save);
        store()->setProjectInfo(std::make_shared<PLCOPENProject>(), QString(), QString());

        // Without a main window only the action follows.
        undo->setOnSaveActionEnable(true);
        QVERIFY(save.isEnabled());
        bool changed = false;
        QVERIFY(store()->getChangedFlag(changed));
        QVERIFY(!changed);

        MainWindowProbe window;
        undo->setMainDockViwer(&window);
        undo->setOnSaveActionEnable(true);
        QVERIFY(store()->getChangedFlag(changed));
        QVERIFY(changed);
        undo->setOnSaveActionEnable(false);
        QVERIFY(!save.isEnabled());
        QCOMPARE(window.calls, (QList<bool>{true, false}));
        QVERIFY(store()->getChangedFlag(changed));
        QVERIFY(changed); // false never clears the flag

        QUndoStack stack;
        undo->addStack(&stack);
        QVERIFY(undo->getUndoGroup()->stacks().contains(&stack));
    }

    // The main window registers its actions through its project commands
    // object; they must end up in the manager the views read them from.
    void projectCommandsForwardToTheUndoManager()
    {
        ZELUndoManager* undo = QSingleton<ZELUndoManager>::getInstance();
        ZELStudioManager manager;
        QAction cut(nullptr), copy(nullptr), paste(nullptr), save(nullptr), undoAction(nullptr), redo(nullptr);

        // Before the window hands the manager over there is no group.
        QVERIFY(!manager.getUndoGroup());

        manager.setUndoManager(undo);
        QCOMPARE(manager.getUndoGroup(), undo->getUndoGroup());
        manager.setCopyPasteAction(&cut, &copy, &paste);
        QCOMPARE(undo->getCutAction(), &cut);
        QCOMPARE(undo->getCopyAction(), &copy);
        QCOMPARE(undo->getPasteAction(), &paste);
        manager.setSaveAction(&save);
        QCOMPARE(undo->getSaveAction(), &save);
        manager.setUndoRedoAction(&undoAction, &redo);
        QCOMPARE(undo->getUndoAction(), &undoAction);
        QCOMPARE(undo->getRedoAction(), &redo);
        manager.setCopyPasteAction(nullptr, nullptr, nullptr);
        manager.setUndoRedoAction(nullptr, nullptr);
    }
};

QTEST_MAIN(TestZelUndoManager)
#include "tst_zelundomanager.moc"
