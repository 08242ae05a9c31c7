#pragma once

// The three protection functions: limit values (60026), current foldback
// (60028) and power stage (60029). Each is a base view, a view class the
// factory makes, a version function and two layout builders; they differ
// only in the texts and steps of their module traits.

#include "protectionmodulefunctionview.h"

namespace ZELStudio {

const SProtectionModuleTraits& limitValueModuleTraits();
const SProtectionModuleTraits& currentFoldbackModuleTraits();
const SProtectionModuleTraits& powerStageModuleTraits();

class BaseLimitValueFunctionView : public ProtectionModuleFunctionView
{
    Q_OBJECT
public:
    BaseLimitValueFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw,
                        QWidget* parent = nullptr);
};

class LimitValueFunctionView : public BaseLimitValueFunctionView
{
    Q_OBJECT
public:
    LimitValueFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw, QWidget* parent = nullptr);
};

class LimitValueFunctionFactory
{
public:
    static DeviceFunctionBaseView* createLimitValueFunctionView(const QString& deviceName, const QString& deviceType,
                                                         const QString& deviceId, const QString& version,
                                                         QWidget* parent);
};

int getLimitValueVersion(std::shared_ptr<HardwareConfiguration> hardwareConfiguration);
SDeviceFunctionModuleLayout buildLimitValueModuleLayout(int version);
SDeviceFunctionModuleLayout buildLimitValueModuleLayout(std::shared_ptr<HardwareConfiguration> hardwareConfiguration);

class BaseCurrentFoldbackFunctionView : public ProtectionModuleFunctionView
{
    Q_OBJECT
public:
    BaseCurrentFoldbackFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw,
                        QWidget* parent = nullptr);
};

class CurrentFoldbackFunctionView : public BaseCurrentFoldbackFunctionView
{
    Q_OBJECT
public:
    CurrentFoldbackFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw, QWidget* parent = nullptr);
};

class CurrentFoldbackFunctionFactory
{
public:
    static DeviceFunctionBaseView* createCurrentFoldbackFunctionView(const QString& deviceName, const QString& deviceType,
                                                         const QString& deviceId, const QString& version,
                                                         QWidget* parent);
};

int getCurrentFoldbackVersion(std::shared_ptr<HardwareConfiguration> hardwareConfiguration);
SDeviceFunctionModuleLayout buildCurrentFoldbackModuleLayout(int version);
SDeviceFunctionModuleLayout buildCurrentFoldbackModuleLayout(std::shared_ptr<HardwareConfiguration> hardwareConfiguration);

class BasePowerStageFunctionView : public ProtectionModuleFunctionView
{
    Q_OBJECT
public:
    BasePowerStageFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw,
                        QWidget* parent = nullptr);
};

class PowerStageFunctionView : public BasePowerStageFunctionView
{
    Q_OBJECT
public:
    PowerStageFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw, QWidget* parent = nullptr);
};

class PowerStageFunctionFactory
{
public:
    static DeviceFunctionBaseView* createPowerStageFunctionView(const QString& deviceName, const QString& deviceType,
                                                         const QString& deviceId, const QString& version,
                                                         QWidget* parent);
};

int getPowerStageVersion(std::shared_ptr<HardwareConfiguration> hardwareConfiguration);
SDeviceFunctionModuleLayout buildPowerStageModuleLayout(int version);
SDeviceFunctionModuleLayout buildPowerStageModuleLayout(std::shared_ptr<HardwareConfiguration> hardwareConfiguration);

} // namespace ZELStudio
