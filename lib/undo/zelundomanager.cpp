#include "zelundomanager.h"

#include <QAction>
#include <QMetaObject>
#include <QUndoGroup>
#include <QUndoStack>

namespace ZELStudio {

ZELUndoManager::ZELUndoManager()
    : m_undoGroup(std::make_shared<QUndoGroup>())
{
}

ZELUndoManager::~ZELUndoManager() = default;

void ZELUndoManager::addStack(QUndoStack* stack)
{
    if (stack)
        m_undoGroup->addStack(stack);
}

void ZELUndoManager::setUndoRedoAction(QAction* undo, QAction* redo)
{
    m_undo = undo;
    m_redo = redo;
}

void ZELUndoManager::setCopyPasteAction(QAction* cut, QAction* copy, QAction* paste)
{
    m_cut = cut;
    m_copy = copy;
    m_paste = paste;
}

void ZELUndoManager::setBreakPointAction(QAction* add, QAction* remove)
{
    m_addBreakPoint = add;
    m_deleteBreakPoint = remove;
}

void ZELUndoManager::setValueAction(QAction* force, QAction* write, QAction* release)
{
    m_force = force;
    m_write = write;
    m_release = release;
}

void ZELUndoManager::setMainDockViwer(QObject* mainWindow)
{
    m_mainWindow = mainWindow;
}

void ZELUndoManager::setOnSaveActionEnable(bool enable)
{
    if (m_save)
        m_save->setEnabled(enable);
    if (m_mainWindow)
        QMetaObject::invokeMethod(m_mainWindow, "saveActionEnable", Qt::DirectConnection, Q_ARG(bool, enable));
}

} // namespace ZELStudio
