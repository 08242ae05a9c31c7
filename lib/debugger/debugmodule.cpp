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

} // namespace ZELDebugger
