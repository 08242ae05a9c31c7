#include "debugmodule.h"

namespace ZELDebugger {

DebugModule::DebugModule(QObject* parent)
    : QObject(parent)
{
}

QSet<QString> DebugModule::getFunctionBlockUseInfo(const QString& deviceName, const QString& fbName) const
{
    return m_functionBlockUses.value(deviceName.toUpper()).value(fbName.toUpper());
}

void DebugModule::setFunctionBlockUseInfo(const QString& deviceName, const QMap<QString, QSet<QString>>& uses)
{
    QMap<QString, QSet<QString>> upper;
    for (auto it = uses.cbegin(); it != uses.cend(); ++it)
        upper.insert(it.key().toUpper(), it.value());
    m_functionBlockUses.insert(deviceName.toUpper(), upper);
}

void DebugModule::insertToBaseViewerMap(const QString& deviceName, const QString& key, ZELEditor::BaseViewer* viewer)
{
    m_baseViewers[deviceName].insert(key, viewer);
}

ZELEditor::BaseViewer* DebugModule::getBaseViewer(const QString& deviceName, const QString& key) const
{
    return m_baseViewers.value(deviceName).value(key);
}

QMap<QString, ZELEditor::BaseViewer*> DebugModule::getBaseViewerMap(const QString& deviceName) const
{
    return m_baseViewers.value(deviceName);
}

void DebugModule::insertToGVLViewerMap(const QString& deviceName, const QString& listName,
                                       ZELEditor::GlobalVarView* viewer)
{
    m_gvlViewers[deviceName].insert(listName, viewer);
}

ZELEditor::GlobalVarView* DebugModule::getGVLViewer(const QString& deviceName, const QString& listName) const
{
    return m_gvlViewers.value(deviceName).value(listName);
}

void DebugModule::insertTaskIdAndNameInfo(const QString& deviceName, int taskId, const QString& taskName)
{
    m_taskNames[deviceName].insert(taskId, taskName);
}

QString DebugModule::getTaskName(const QString& deviceName, int taskId) const
{
    return m_taskNames.value(deviceName).value(taskId);
}

} // namespace ZELDebugger
