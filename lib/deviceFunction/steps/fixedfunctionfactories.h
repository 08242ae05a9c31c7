#pragma once

// STAND-IN: the factories of the fixed drive functions (terminal, auto
// tuning, load estimation, script, homing, motor settings). Their own
// areas replace them under the same names; until then they make no view.

#include <QString>

class QWidget;

namespace ZELStudio {

class DeviceFunctionBaseView;

#define VELMORA_FIXED_FUNCTION_FACTORY(Factory, create)                                                            \
    class Factory                                                                                                   \
    {                                                                                                               \
    public:                                                                                                         \
        static DeviceFunctionBaseView* create(const QString&, const QString&, const QString&, const QString&,      \
                                              QWidget*)                                                             \
        {                                                                                                           \
            return nullptr;                                                                                         \
        }                                                                                                           \
    };

VELMORA_FIXED_FUNCTION_FACTORY(TerminalFunctionFactory, createTerminalFunctionView)
VELMORA_FIXED_FUNCTION_FACTORY(AutoTuneFunctionFactory, createAutoTuneFunctionView)
VELMORA_FIXED_FUNCTION_FACTORY(LoadEstimationFunctionFactory, createLoadEstimationFunctionView)
VELMORA_FIXED_FUNCTION_FACTORY(ScriptFunctionFactory, createScriptFunctionView)
VELMORA_FIXED_FUNCTION_FACTORY(HomeFunctionFactory, createHomeFunctionView)
VELMORA_FIXED_FUNCTION_FACTORY(MotorSettingsFunctionFactory, createMotorSettingsFunctionView)

#undef VELMORA_FIXED_FUNCTION_FACTORY

} // namespace ZELStudio
