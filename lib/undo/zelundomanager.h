#pragma once

// The program's one undo group and the edit actions that every view
// shares. Views add their undo stacks to the group and, when they get the
// focus, connect the shared actions they use (an action that was never
// registered is null and left alone). setOnSaveActionEnable is how edits
// mark the project as changed. The project commands object reaches it
// through IUndoManager; the main window hands it over.

#include "undo/iundomanager.h"

#include <QAction>
#include <QPointer>

#include <memory>

class QObject;
class QUndoGroup;
class QUndoStack;

namespace ZELStudio {

class ZELUndoManager : public IUndoManager
{
public:
    ZELUndoManager();
    ~ZELUndoManager() override;

    std::shared_ptr<QUndoGroup> getUndoGroup() const override { return m_undoGroup; }
    void addStack(QUndoStack* stack);

    void setUndoRedoAction(QAction* undo, QAction* redo) override;
    QAction* getUndoAction() const { return m_undo; }
    QAction* getRedoAction() const { return m_redo; }
    void setSaveAction(QAction* save) override { m_save = save; }
    QAction* getSaveAction() const { return m_save; }
    void setCopyPasteAction(QAction* cut, QAction* copy, QAction* paste) override;
    QAction* getCutAction() const { return m_cut; }
    QAction* getCopyAction() const { return m_copy; }
    QAction* getPasteAction() const { return m_paste; }
    void setBreakPointAction(QAction* add, QAction* remove) override;
    QAction* getAddBreakPointAction() const { return m_addBreakPoint; }
    QAction* getDeleteBreakPointAction() const { return m_deleteBreakPoint; }
    void setSelectAllAction(QAction* selectAll) override { m_selectAll = selectAll; }
    QAction* getSelectAllAction() const { return m_selectAll; }
    void setValueAction(QAction* force, QAction* write, QAction* release) override;
    QAction* getForceAction() const { return m_force; }
    QAction* getWriteAction() const { return m_write; }
    QAction* getReleaseAction() const { return m_release; }

    // The main window. Its public slot saveActionEnable(bool) shows or
    // clears the changed mark and, for true, sets the store's changed flag.
    void setMainDockViwer(QObject* mainWindow);
    QObject* getMainDockViwer() const { return m_mainWindow; }

    // Enables (true) or disables the save action and tells the main window.
    // False never clears the store's changed flag.
    void setOnSaveActionEnable(bool enable);

private:
    std::shared_ptr<QUndoGroup> m_undoGroup;
    // Guarded: the actions and the window belong to the main window, which
    // may go before this process-wide manager.
    QPointer<QAction> m_undo;
    QPointer<QAction> m_redo;
    QPointer<QAction> m_save;
    QPointer<QAction> m_cut;
    QPointer<QAction> m_copy;
    QPointer<QAction> m_paste;
    QPointer<QAction> m_addBreakPoint;
    QPointer<QAction> m_deleteBreakPoint;
    QPointer<QAction> m_selectAll;
    QPointer<QAction> m_force;
    QPointer<QAction> m_write;
    QPointer<QAction> m_release;
    QPointer<QObject> m_mainWindow;
};

} // namespace ZELStudio
