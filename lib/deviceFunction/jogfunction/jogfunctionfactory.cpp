#include "jogfunctionfactory.h"

#include "devicelistmanager.h"
#include "jogfunctionview1.h"
#include "jogfunctionview2.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

namespace ZELStudio {

BaseJogFunctionView* JogFunctionFactory::createJogFunctionView(const QString& deviceName, const QString& deviceType,
                                                               const QString& deviceId, const QString& version,
                                                               QWidget* parent)
{
    std::shared_ptr<HardwareConfiguration> description =
        QSingleton<DeviceListManager>::getInstance()->getAppointTypeDevice(deviceType, deviceId, version);
    if (!description || version.isEmpty())
        return nullptr;
    bool ok = false;
    const int number = version.toInt(&ok, 10);
    if (!ok || (number != 1 && number != 2))
        return nullptr;
    // Every function view of one project device shares that device's own
    // description copy, so two drives of one model never share values.
    if (std::shared_ptr<HardwareConfiguration> own =
            QSingleton<ZELParserManager>::getInstance()->getMainConfiguration(deviceName))
        description = own;
    if (number == 1)
        return new JogFunctionView1(deviceName, description, parent);
    return new JogFunctionView2(deviceName, description, parent);
}

} // namespace ZELStudio
