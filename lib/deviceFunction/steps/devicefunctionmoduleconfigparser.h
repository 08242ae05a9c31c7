#pragma once

// Reads "moduleLayout.xml" beside a device description, which replaces
// the built-in layout of the one module its root names.

#include "devicefunctionmodulelayout.h"

#include <memory>

namespace ZELStudio {

class HardwareConfiguration;

class DeviceFunctionModuleConfigParser
{
public:
    DeviceFunctionModuleConfigParser() = delete;

    static QString moduleConfigRootTag();
    static QString moduleConfigFileName();
    // Empty without a configuration or a description folder.
    static QString moduleConfigFilePath(std::shared_ptr<HardwareConfiguration> hardwareConfiguration);
    // True when the file gave at least one registered step for the module.
    // Failures before the module check leave the layout untouched; later
    // ones leave it reset to the defaults plus what was read.
    static bool parseModuleConfig(const QString& filePath, SDeviceFunctionModuleLayout& layout,
                                  const QString& moduleKey);
};

} // namespace ZELStudio
