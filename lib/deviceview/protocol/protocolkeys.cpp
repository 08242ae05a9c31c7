#include "protocolkeys.h"

#include <QWidget>

namespace ZELStudio {
namespace ProtocolKeys {

QString key(const QString& portKind, const QString& portName, const QString& element)
{
    const bool modbusPort = portKind.compare(QLatin1String("comInfo"), Qt::CaseInsensitive) == 0
                            || portKind.compare(QLatin1String("EthernetInfo"), Qt::CaseInsensitive) == 0;
    if (!modbusPort)
        return portName + element;
    if (element.compare(QLatin1String("Freedom"), Qt::CaseInsensitive) == 0)
        return element;
    return QStringLiteral("Modbus") + element;
}

bool findOption(const QMap<QString, int>& options, const QString& key, int* value)
{
    for (auto it = options.constBegin(); it != options.constEnd(); ++it) {
        if (it.key().compare(key, Qt::CaseInsensitive) == 0) {
            if (value)
                *value = it.value();
            return true;
        }
    }
    return false;
}

bool isOwnBox(const QWidget* widget, const QMap<QString, int>& options)
{
    if (!widget)
        return false;
    const QString name = widget->objectName();
    return options.contains(name) || name.compare(QLatin1String("Master"), Qt::CaseInsensitive) == 0
           || name.compare(QLatin1String("Slave"), Qt::CaseInsensitive) == 0;
}

} // namespace ProtocolKeys
} // namespace ZELStudio
