#include "autotunefunctionfactory.h"

#include "autotunefunctionview.h"
#include "autotunefunctionview1.h"
#include "connector.h"
#include "devicefunctionmoduleregistry.h"

namespace ZELStudio {

DeviceFunctionBaseView* AutoTuneFunctionFactory::createAutoTuneFunctionView(const QString& deviceName,
                                                                            const QString& type,
                                                                            const QString& name,
                                                                            const QString& version, QWidget* parent)
{
    // The project device's own description: two drives of one model must
    // not share the tuned values the catalogue's object would hold.
    const auto description = projectFunctionDescription(deviceName, type, name, version);
    if (!description || version.isEmpty())
        return nullptr;
    BaseAutoTuneFunctionView* view = nullptr;
    switch (version.toInt(nullptr, 10)) {
    case 0:
        view = new AutoTuneFunctionView(deviceName, description, parent);
        break;
    case 1:
    case 2:
        view = new AutoTuneFunctionView1(deviceName, description, parent);
        break;
    default:
        return nullptr;
    }
    view->setAxisIndex();
    return view;
}

void registerAutoTuneFunction()
{
    DeviceFunctionModuleRegistry::instance().registerModule(
        60022, QStringLiteral(":/resource/images/exchange.png"),
        [](const SDeviceFunctionCreateContext& context) -> DeviceFunctionBaseView* {
            const SlotStructure slot =
                context.connector && context.connector->slotData ? *context.connector->slotData : SlotStructure();
            return AutoTuneFunctionFactory::createAutoTuneFunctionView(context.deviceName, slot.type, slot.id,
                                                                       slot.version, context.parent);
        });
}

} // namespace ZELStudio
