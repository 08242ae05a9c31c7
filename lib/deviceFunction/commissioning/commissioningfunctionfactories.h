#pragma once

// The factories of the three commissioning wizards, called when the user
// opens drive function 60023 (load estimation), 60025 (homing) or 60027
// (motor settings) from a servo's tree node. Each gives a window only for
// function versions 0 and 1 of a description the catalogue knows.

#include <QString>

class QWidget;

namespace ZELStudio {

class DeviceFunctionBaseView;

class LoadEstimationFunctionFactory
{
public:
    static DeviceFunctionBaseView* createLoadEstimationFunctionView(const QString& deviceName,
                                                                    const QString& deviceType,
                                                                    const QString& descriptionName,
                                                                    const QString& version, QWidget* parent);
};

class HomeFunctionFactory
{
public:
    static DeviceFunctionBaseView* createHomeFunctionView(const QString& deviceName, const QString& deviceType,
                                                          const QString& descriptionName, const QString& version,
                                                          QWidget* parent);
};

class MotorSettingsFunctionFactory
{
public:
    static DeviceFunctionBaseView* createMotorSettingsFunctionView(const QString& deviceName,
                                                                   const QString& deviceType,
                                                                   const QString& descriptionName,
                                                                   const QString& version, QWidget* parent);
};

// Registers the three factories with the drive function module registry
// under their function ids; the program calls it once at start-up.
void registerCommissioningFunctions();

} // namespace ZELStudio
