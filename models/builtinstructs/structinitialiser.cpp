#include "structinitialiser.h"

#include <set>

namespace ZELStudio {

namespace {

QString build(const QMap<QString, QString>& values, const DUTContent& type, const QString& prefix,
              std::set<std::string>& open)
{
    QString text;
    for (const auto& member : type.members) {
        const QString memberName = QString::fromStdString(member.first);
        const QString path = (prefix + QLatin1Char('.') + memberName).toUpper();
        const std::string typeKey = BuiltInStructManager::keyOf(QString::fromStdString(member.second));
        const auto nested = INTERNALSTRUCT.find(typeKey);
        if (nested != INTERNALSTRUCT.end() && nested->second.kind == DUTStruct) {
            if (open.count(typeKey))
                continue;
            open.insert(typeKey);
            const QString inner = build(values, nested->second, path, open);
            open.erase(typeKey);
            if (!inner.isEmpty())
                text += memberName + QStringLiteral(" := (") + inner + QStringLiteral("),");
            continue;
        }
        const auto value = values.constFind(path);
        if (value != values.constEnd() && !value->isEmpty())
            text += memberName + QStringLiteral(" := ") + *value + QLatin1Char(',');
    }
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    return text;
}

} // namespace

QString buildStructInitialiser(const QMap<QString, QString>& values, const DUTContent& type, const QString& prefix)
{
    std::set<std::string> open{BuiltInStructManager::keyOf(QString::fromStdString(type.name))};
    return build(values, type, prefix, open);
}

} // namespace ZELStudio
