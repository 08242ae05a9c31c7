#include "jogfunctionfactory.h"

#include "devicefunctionmoduleregistry.h"
#include "jogfunctionview1.h"
#include "jogfunctionview2.h"

namespace ZELStudio {

BaseJogFunctionView* JogFunctionFactory::createJogFunctionView(const QString& deviceName, const QString& deviceType,
                                                               const QString& deviceId, const QString& version,
                                                               QWidget* parent)
{
    // Every function view of one project device shares that device's own
    // description copy, so two drives of one model never share values.
    const std::shared_ptr<HardwareConfiguration> description =
        projectFunctionDescription(deviceName, deviceType, deviceId, version);
    if (!description)
        return nullptr;
    bool ok = false;
    const int number = version.toInt(&ok, 10);
    if (!ok || (number != 1 && number != 2))
        return nullptr;
    if (number == 1)
        return new JogFunctionView1(deviceName, description, parent);
    return new JogFunctionView2(deviceName, description, parent);
}

} // namespace ZELStudio
