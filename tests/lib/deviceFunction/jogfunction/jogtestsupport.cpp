#include "jogtestsupport.h"

#include "devicelistmanager.h"
#include "qsingleton.h"

namespace JogTest {

bool installJogFunctions()
{
    static const bool installed = [] {
        auto* catalogue = ZELStudio::QSingleton<ZELStudio::DeviceListManager>::getInstance();
        for (const char* family : {"VT-JOG", "VT-JOG-LC"}) {
            for (int version = 0; version < 3; ++version) {
                const QString path = QStringLiteral(VELMORA_JOG_DATA_DIR "/devices/Functions/%1/%2/device.xml")
                                         .arg(QLatin1String(family))
                                         .arg(version);
                if (!catalogue->parseDeviceDescribeFile(path))
                    return false;
            }
        }
        return true;
    }();
    return installed;
}

std::shared_ptr<ZELStudio::Connector> jogConnector(const QString& version, const QString& id,
                                                   const QString& strexplicit, const QString& slotName,
                                                   const QString& moduleType)
{
    auto result = std::make_shared<ZELStudio::Connector>();
    result->moduleType = moduleType;
    result->strexplicit = strexplicit;
    result->slotData->slotName = slotName;
    result->slotData->type = QStringLiteral("60004");
    result->slotData->id = id;
    result->slotData->version = version;
    return result;
}

} // namespace JogTest
