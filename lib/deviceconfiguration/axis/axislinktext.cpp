#include "axislinktext.h"

namespace ZELStudio {

QString AxisLinkText::make(const QString& slaveName, const QString& modelName, int axisNumber)
{
    return QStringLiteral("%1(%2)#%3").arg(slaveName, modelName).arg(axisNumber);
}

AxisLinkText AxisLinkText::parse(const QString& link,
                                 const std::function<bool(const QString& slave, const QString& model)>& exists)
{
    AxisLinkText result;
    const int hash = link.lastIndexOf(QLatin1Char('#'));
    if (hash < 0)
        return result;
    bool ok = false;
    const int number = link.mid(hash + 1).toInt(&ok, 10);
    result.axisNumber = ok ? number : 0;

    QString names = link.left(hash);
    if (names.endsWith(QLatin1Char(')')))
        names.chop(1);
    int first = -1;
    for (int open = names.indexOf(QLatin1Char('(')); open >= 0; open = names.indexOf(QLatin1Char('('), open + 1)) {
        if (first < 0)
            first = open;
        const QString slave = names.left(open);
        const QString model = names.mid(open + 1);
        if (exists && exists(slave, model)) {
            result.slaveName = slave;
            result.modelName = model;
            return result;
        }
    }
    if (first >= 0) {
        result.slaveName = names.left(first);
        result.modelName = names.mid(first + 1);
    }
    return result;
}

} // namespace ZELStudio
