#include "onlinenames.h"

#include <QStringList>

namespace ZELEditor {
namespace OnlineNames {

namespace {

const QString kPrefix = QStringLiteral("CONFIG__");

QString edgePrefix(bool rising)
{
    return rising ? QStringLiteral("R_TRIG_") : QStringLiteral("F_TRIG_");
}

} // namespace

QString globalScope()
{
    return QStringLiteral("CONFIG");
}

QString globalName(const QString& list, const QString& path)
{
    return kPrefix + list + QStringLiteral("__") + path;
}

QString globalPrefixed(const QString& name)
{
    return kPrefix + name;
}

QString memberPath(const QString& path, const QString& member)
{
    return path + QLatin1Char('.') + member;
}

QString indexPath(const QString& path, const QList<int>& indices)
{
    if (indices.isEmpty() || indices.size() > 3)
        return path;
    QStringList numbers;
    for (int index : indices)
        numbers << QString::number(index);
    return path + QLatin1Char('[') + numbers.join(QLatin1Char(',')) + QLatin1Char(']');
}

QString key(const QString& scope, const QString& name)
{
    return (scope + QLatin1Char('.') + name).toUpper();
}

bool isGlobalName(const QString& name)
{
    return name.startsWith(kPrefix);
}

QString globalFallback(const QString& name)
{
    return globalScope() + QLatin1Char('.') + (isGlobalName(name) ? name : globalPrefixed(name));
}

QString contactEdgeName(bool rising, quint64 contactId)
{
    return edgePrefix(rising) + QStringLiteral("CONTACT_") + QString::number(contactId) + QLatin1Char('_');
}

QString blockInputEdgeName(bool rising, quint64 blockId, const QString& pin)
{
    return edgePrefix(rising) + QStringLiteral("FUNCTION_") + QString::number(blockId) + QLatin1Char('_') + pin
        + QLatin1Char('_');
}

QString functionOutputName(const QString& type, quint64 blockId, const QString& pin)
{
    return type.toUpper() + QString::number(blockId) + QLatin1Char('_') + pin.toUpper() + QLatin1Char('_');
}

QString coilSaveName(quint64 coilId)
{
    return QStringLiteral("COIL_") + QString::number(coilId) + QLatin1Char('_');
}

} // namespace OnlineNames
} // namespace ZELEditor
