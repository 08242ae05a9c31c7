#include "variablemanager.h"

namespace ZELEditor {

QString VariableManager::valueKey(const QString& instance, const QString& name)
{
    if (name.startsWith(QLatin1String("CONFIG__"), Qt::CaseInsensitive))
        return QStringLiteral("CONFIG.") + name.toUpper();
    return instance.toUpper() + QLatin1Char('.') + name.toUpper();
}

QString VariableManager::getCurrentVarValue(const QString& instance, const QString& name) const
{
    return m_current.value(valueKey(instance, name));
}

QString VariableManager::getVarPreparedValue(const QString& instance, const QString& key) const
{
    return m_prepared.value(valueKey(instance, key));
}

void VariableManager::setCurrentVarValue(const QString& instance, const QString& name, const QString& value)
{
    m_current.insert(valueKey(instance, name), value);
}

void VariableManager::setVarPreparedValue(const QString& instance, const QString& name, const QString& value, int,
                                          bool)
{
    m_prepared.insert(valueKey(instance, name), value);
}

} // namespace ZELEditor
