#include "debugmodule.h"

#include "simulatorquery.h"

#include <QPointer>

namespace ZELDebugger {

DebugModule::DebugModule(QObject* parent)
    : QObject(parent)
{
    // The scan dialog asks whether the session works against the simulator.
    QPointer<DebugModule> self(this);
    TarselMonitor::DebuggerSimulatorQuery::set([self] { return self && self->getIsEnterSimulater(); });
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

// --- Forced and constant variables ---

namespace {

QSet<QString> upperKeys(const QSet<QString>& keys)
{
    QSet<QString> upper;
    for (const QString& key : keys)
        upper.insert(key.toUpper());
    return upper;
}

QString variableKey(const QString& scope, const QString& name)
{
    return (scope + QLatin1Char('.') + name).toUpper();
}

} // namespace

bool DebugModule::isForceValue(const QString& deviceName, const QString& scope, const QString& name) const
{
    return m_forced.value(deviceName.toUpper()).contains(variableKey(scope, name));
}

bool DebugModule::isConstantValue(const QString& deviceName, const QString& scope, const QString& name) const
{
    return m_constants.value(deviceName.toUpper()).contains(variableKey(scope, name));
}

void DebugModule::setForcedVariables(const QString& deviceName, const QSet<QString>& keys)
{
    m_forced.insert(deviceName.toUpper(), upperKeys(keys));
}

void DebugModule::setConstantVariables(const QString& deviceName, const QSet<QString>& keys)
{
    m_constants.insert(deviceName.toUpper(), upperKeys(keys));
}

// --- The editors and tasks a build registers ---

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

ZELEditor::BaseViewer* DebugModule::getDebugViewer(QString& name) const
{
    return m_debugViewers.value(name.toUpper());
}

ZELEditor::GlobalVarView* DebugModule::getGVLDebugViewer(QString& name) const
{
    return m_gvlDebugViewers.value(name.toUpper());
}

void DebugModule::setDebugViewer(const QString& name, ZELEditor::BaseViewer* viewer)
{
    if (viewer)
        m_debugViewers.insert(name.toUpper(), viewer);
    else
        m_debugViewers.remove(name.toUpper());
}

void DebugModule::setGVLDebugViewer(const QString& name, ZELEditor::GlobalVarView* viewer)
{
    if (viewer)
        m_gvlDebugViewers.insert(name.toUpper(), viewer);
    else
        m_gvlDebugViewers.remove(name.toUpper());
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
