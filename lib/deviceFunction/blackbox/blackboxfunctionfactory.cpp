#include "blackboxfunctionfactory.h"

#include "blackboxfunctionview.h"
#include "projectfunctiondescription.h"

namespace ZELStudio {

BaseBlackBoxFunctionView* BlackBoxFunctionFactory::createBlackBoxFunctionView(const QString& deviceName,
                                                                              const QString& type, const QString& id,
                                                                              const QString& version, QWidget* parent)
{
    if (version.isEmpty())
        return nullptr;
    // The device's own description, shared with its other pages.
    const auto entry = projectFunctionDescription(deviceName, type, id, version);
    if (!entry)
        return nullptr;
    if (version.toInt(nullptr, 10) != 0)
        return nullptr;
    return new BlackBoxFunctionView(deviceName, entry, parent);
}

} // namespace ZELStudio
