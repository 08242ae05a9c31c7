#pragma once

// STAND-IN: the factories of the fixed drive functions (terminal and
// script). Their own areas replace them under the same names;
// until then they make no view. The commissioning wizards (load
// estimation, homing, motor settings) and auto tuning register with the
// module registry.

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
VELMORA_FIXED_FUNCTION_FACTORY(ScriptFunctionFactory, createScriptFunctionView)

#undef VELMORA_FIXED_FUNCTION_FACTORY

} // namespace ZELStudio
