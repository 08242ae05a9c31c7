// Online values and prepared values of the debug session.

#include "debugmodule.h"

#include "iecvalueformat.h"

namespace ZELDebugger {

QString DebugModule::getValue(const ZELStudio::VariableInfo& record, ZELStudio::ShowMode mode) const
{
    return IecValueFormat::getValue(record, mode);
}

bool DebugModule::toWriteValue(ZELStudio::VariableInfo& record, const QString& text, ZELStudio::ShowMode mode) const
{
    return IecValueFormat::toWriteValue(record, text, mode);
}

void DebugModule::setPreparedValue(const QString& deviceName, const QString& pou, const QString& var,
                                   const QString& value, int tag, bool, ZELStudio::ShowMode)
{
    const QString key = (var.startsWith(QLatin1String("CONFIG__")) ? QStringLiteral("CONFIG.") + var
                                                                      : pou + QLatin1Char('.') + var)
                            .toUpper();
    auto& entries = m_prepared[deviceName];
    if (value.isEmpty())
        entries.remove(key);
    else
        entries.insert(key, {value, tag});
}

std::pair<QString, int> DebugModule::getPreparedValue(const QString& deviceName, const QString& key) const
{
    return m_prepared.value(deviceName).value(key, {QString(), 0});
}

void DebugModule::clearVarPreparedValue(const QString& deviceName)
{
    m_prepared.remove(deviceName);
}

void DebugModule::clearVarPreparedValue(const QString& deviceName, const QString& key)
{
    auto found = m_prepared.find(deviceName);
    if (found != m_prepared.end())
        found->remove(key);
}

} // namespace ZELDebugger
