#pragma once

// The three loop tuning functions: current loop (60032), speed loop
// (60033) and position loop (60034). Each shows its loop page alone, or the
// pages a "moduleLayout.xml" of the device names for its module. They share
// the step-module view of the protection functions and differ only in
// their names, texts and step.

#include "protectionmodulefunctionview.h"

namespace ZELStudio {

const SProtectionModuleTraits& currentLoopModuleTraits();
const SProtectionModuleTraits& speedLoopModuleTraits();
const SProtectionModuleTraits& positionLoopModuleTraits();

class BaseThreeLoopFunctionView : public ProtectionModuleFunctionView
{
    Q_OBJECT
public:
    BaseThreeLoopFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw,
                              const SProtectionModuleTraits& traits, QWidget* parent = nullptr);
};

#define VELMORA_LOOP_MODULE(View, Factory, create, version, build, registerSteps)                                   \
    class View : public BaseThreeLoopFunctionView                                                                   \
    {                                                                                                               \
    public:                                                                                                         \
        View(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw, QWidget* parent = nullptr);      \
    };                                                                                                              \
    class Factory                                                                                                   \
    {                                                                                                               \
    public:                                                                                                         \
        static DeviceFunctionBaseView* create(const QString& deviceName, const QString& deviceType,                \
                                              const QString& modelName, const QString& version, QWidget* parent);   \
    };                                                                                                              \
    int version(const std::shared_ptr<HardwareConfiguration>& hardwareConfiguration);                              \
    SDeviceFunctionModuleLayout build(int version);                                                                 \
    SDeviceFunctionModuleLayout build(const std::shared_ptr<HardwareConfiguration>& hardwareConfiguration);         \
    void registerSteps();

VELMORA_LOOP_MODULE(CurrentLoopFunctionView, CurrentLoopFunctionFactory, createCurrentLoopFunctionView,
                    getCurrentLoopVersion, buildCurrentLoopModuleLayout, registerCurrentLoopSteps)
VELMORA_LOOP_MODULE(SpeedLoopFunctionView, SpeedLoopFunctionFactory, createSpeedLoopFunctionView,
                    getSpeedLoopVersion, buildSpeedLoopModuleLayout, registerSpeedLoopSteps)
VELMORA_LOOP_MODULE(PositionLoopFunctionView, PositionLoopFunctionFactory, createPositionLoopFunctionView,
                    getPositionLoopVersion, buildPositionLoopModuleLayout, registerPositionLoopSteps)
#undef VELMORA_LOOP_MODULE

} // namespace ZELStudio
