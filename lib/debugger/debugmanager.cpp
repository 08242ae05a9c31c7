#include "debugmanager.h"

#include "debugmodule.h"
#include "debugsolution.h"
#include "log/log.h"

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

void DebugManager::addOneDebugSolution(const std::string& device, const std::shared_ptr<DebugSolution>& solution)
{
    m_solutions[device] = solution;
}

std::shared_ptr<DebugSolution> DebugManager::getDebugSolution(const std::string& device) const
{
    const auto found = m_solutions.find(device);
    if (found == m_solutions.end() || !found->second) {
        ZELLogger::writeLogInfo(0,
            QStringLiteral("DebugManager::getDebugSolution, find null! name:%1").arg(QString::fromStdString(device)),
            false);
        return nullptr;
    }
    return found->second;
}

void DebugManager::removeDebugSolution(const std::string& device)
{
    m_solutions.erase(device);
}

} // namespace ZELStudio
