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

} // namespace ZELDebugger
