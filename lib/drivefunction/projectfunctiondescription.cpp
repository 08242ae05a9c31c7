#include "projectfunctiondescription.h"

#include "devicelistmanager.h"
#include "hardwareconfiguration.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

namespace ZELStudio {

std::shared_ptr<HardwareConfiguration> projectFunctionDescription(const QString& deviceName, const QString& type,
                                                                  const QString& id, const QString& version)
{
    const std::shared_ptr<HardwareConfiguration> fromCatalogue =
        QSingleton<DeviceListManager>::getInstance()->getAppointTypeDevice(type, id, version);
    if (!fromCatalogue || version.isEmpty())
        return nullptr;
    const auto own = QSingleton<ZELParserManager>::getInstance()->getMainConfiguration(deviceName);
    return own ? own : fromCatalogue;
}

} // namespace ZELStudio
