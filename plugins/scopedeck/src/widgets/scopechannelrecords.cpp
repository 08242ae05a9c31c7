#include "scopechannelrecords.h"

#include <QMetaType>
#include <QStringList>

namespace ZELStudio {

void registerScopeChannelMetaTypes()
{
    qRegisterMetaType<ChannalParamInfo>("ZELStudio::ChannalParamInfo");
    qRegisterMetaType<ChannalParamInfo>("ZELStudio::sChannalParamInfo");
}

QString channelDataTypeName(const ChannalParamInfo& info)
{
    switch (info.deviceType) {
    case 0:
        return info.vfd.dataType;
    case 1:
        return info.servo.dataType;
    case 2:
    case 3:
        return info.plc.dataType;
    default:
        return QString();
    }
}

QString plcChannelPath(const ParamInfoPLC& plc)
{
    QStringList parts;
    for (const QString& part : {plc.instance, plc.category, plc.group, plc.varName}) {
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(QLatin1Char('\\'));
}

} // namespace ZELStudio
