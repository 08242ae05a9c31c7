#include "debugmanager.h"

#include "debugmodule.h"

namespace ZELStudio {

DebugManager::DebugManager()
    : m_debugModule(new ZELDebugger::DebugModule(this))
{
}

DebugManager::~DebugManager() = default;

ZELDebugger::DebugModule* DebugManager::getDebugModule() const
{
    return m_debugModule;
}

} // namespace ZELStudio
