#include "projectaccess.h"

#include "qsingleton.h"
#include "store/zelparsermanager.h"

namespace ZELDebugger {
namespace ProjectAccess {

namespace {
ZELStudio::ZELParserManager* store()
{
    return ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance();
}
} // namespace

TarselMonitor::DeviceBase::DeviceBaseInfo deviceLinkInfo(const QString& deviceName)
{
    return store()->getDeviceLinkInfo(deviceName);
}

bool hasMainConfiguration(const QString& deviceName)
{
    return store()->getMainConfiguration(deviceName) != nullptr;
}

QString identifierValue(const QString& deviceName, const QString& parameterSet,
                        const QString& identifier)
{
    auto configuration = store()->getMainConfiguration(deviceName);
    if (!configuration)
        return QString();
    return store()->getIdentifierValue(configuration, QString(), parameterSet, identifier);
}

QString deviceCategory(const QString& deviceName)
{
    auto configuration = store()->getMainConfiguration(deviceName);
    return configuration ? configuration->deviceCategory : QString();
}

} // namespace ProjectAccess
} // namespace ZELDebugger
