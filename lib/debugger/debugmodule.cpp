#include "debugmodule.h"

namespace ZELDebugger {

DebugModule::DebugModule(QObject* parent)
    : QObject(parent)
{
}

} // namespace ZELDebugger
