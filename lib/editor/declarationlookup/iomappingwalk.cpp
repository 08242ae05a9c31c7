#include "iomappingwalk.h"

#include "configuration.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

namespace ZELStudio {

bool visitIoMappedConfigurations(const QString& deviceName,
                                 const std::function<bool(std::shared_ptr<HardwareConfiguration>)>& visit)
{
    const auto device = QSingleton<ZELParserManager>::getInstance()->getDevice(deviceName);
    if (!device)
        return false;
    const auto buses = [&](const std::vector<std::shared_ptr<NetWorkConfiguration>>& list) {
        for (const auto& bus : list) {
            if (!bus)
                continue;
            if (bus->hardwareConfiguration && visit(bus->hardwareConfiguration))
                return true;
            for (const auto& station : bus->slaveStations) {
                if (station && visit(station))
                    return true;
            }
        }
        return false;
    };
    for (const auto& child : device->childConfigurations) {
        if (!child)
            continue;
        if (child->hardwareConfiguration && visit(child->hardwareConfiguration))
            return true;
        if (buses(child->netWorkConfigurations))
            return true;
    }
    return buses(device->netWorkConfigurations);
}

} // namespace ZELStudio
