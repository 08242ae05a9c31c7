#pragma once

// What the project commands object hands on to the program's undo
// manager: the undo group and the shared edit actions. Both are widget
// objects, so the manager itself (ZELUndoManager) lives in a widget
// library; the store only passes pointers through and never touches them.

#include <memory>

class QAction;
class QUndoGroup;

namespace ZELStudio {

class IUndoManager
{
public:
    virtual ~IUndoManager();

    virtual std::shared_ptr<QUndoGroup> getUndoGroup() const = 0;
    virtual void setUndoRedoAction(QAction* undo, QAction* redo) = 0;
    virtual void setSaveAction(QAction* save) = 0;
    virtual void setCopyPasteAction(QAction* cut, QAction* copy, QAction* paste) = 0;
    virtual void setBreakPointAction(QAction* add, QAction* remove) = 0;
    virtual void setSelectAllAction(QAction* selectAll) = 0;
    virtual void setValueAction(QAction* force, QAction* write, QAction* release) = 0;
};

} // namespace ZELStudio
