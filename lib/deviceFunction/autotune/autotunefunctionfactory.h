#pragma once

// The entry of drive function 60022 (auto tuning): the wizard of the
// function version, built on the project device's own description.

#include <QString>

class QWidget;

namespace ZELStudio {

class DeviceFunctionBaseView;

class AutoTuneFunctionFactory
{
public:
    // Version 0 (and a version text that is no number) gives the
    // first-generation wizard, 1 and 2 the second; an empty version, any
    // other number or a function the catalogue does not know give none.
    static DeviceFunctionBaseView* createAutoTuneFunctionView(const QString& deviceName, const QString& type,
                                                              const QString& name, const QString& version,
                                                              QWidget* parent);
};

// Registers the factory with the drive function module registry under
// 60022; the program calls it once at start-up.
void registerAutoTuneFunction();

} // namespace ZELStudio
