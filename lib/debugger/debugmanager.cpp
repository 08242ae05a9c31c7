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

void DebugManager::setCurDeviceName(const std::string& name)
{
    if (name == m_curDeviceName)
        return;
    m_curDeviceName = name;
    emit m_debugModule->switchDebugDeviceSignal(QString::fromStdString(name));
}

std::string DebugManager::getCurDeviceName() const
{
    return m_curDeviceName;
}

} // namespace ZELStudio
