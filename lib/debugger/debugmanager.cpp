#include "debugmanager.h"

#include "debugmodule.h"
#include "debugopcuasource.h"
#include "debugsolution.h"
#include "log/log.h"
#include "store/zelparsermanager.h"

#include "base/qsingleton.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace ZELStudio {

DebugManager::DebugManager()
    : m_ownModule(new ZELDebugger::DebugModule(this))
    , m_debugModule(m_ownModule)
{
    // Reports queued from loader threads run on the GUI thread, even when a
    // loader thread happened to ask for the manager first.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        if (thread() != app->thread())
            moveToThread(app->thread());
    }
    installDebugOpcUaSource();
}

DebugManager::~DebugManager() = default;

ZELDebugger::DebugModule* DebugManager::getDebugModule() const
{
    return m_debugModule;
}

void DebugManager::setDebugModule(ZELDebugger::DebugModule* module)
{
    m_debugModule = module ? module : m_ownModule;
}

void DebugManager::setCurDeviceName(const std::string& name)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_curDeviceName = name;
    }
    emit m_debugModule->switchDebugDeviceSignal(QString::fromStdString(name));
}

std::string DebugManager::getCurDeviceName() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_curDeviceName;
}

void DebugManager::addOneDebugSolution(const std::string& device, const std::shared_ptr<DebugSolution>& solution)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapDeviceDebug[device] = solution;
}

std::shared_ptr<DebugSolution> DebugManager::getDebugSolution(const std::string& device) const
{
    QStringList lines;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_mapDeviceDebug.find(device);
        if (found != m_mapDeviceDebug.end() && found->second)
            return found->second;
        lines << QStringLiteral("DebugManager::getDebugSolution, find null! name:%1").arg(QString::fromStdString(device))
              << QStringLiteral("DebugManager::getDebugSolution, m_mapDeviceDebug size:%1").arg(m_mapDeviceDebug.size());
        for (const auto& entry : m_mapDeviceDebug)
            lines << QStringLiteral("DebugManager::getDebugSolution, m_mapDeviceDebug has device name:%1")
                         .arg(QString::fromStdString(entry.first));
    }
    for (const QString& line : qAsConst(lines))
        ZELLogger::writeLogInfo(0, line, false);
    return nullptr;
}

std::shared_ptr<DebugSolution> DebugManager::getCurDebugSolution() const
{
    return getDebugSolution(getCurDeviceName());
}

void DebugManager::removeDebugSolution(const std::string& device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapDeviceDebug.erase(device);
}

void DebugManager::getAllBreakPoint(std::map<uint32_t, BreakPointInfo>& out) const
{
    std::shared_ptr<DebugSolution> solution;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_mapDeviceDebug.find(m_curDeviceName);
        if (found != m_mapDeviceDebug.end())
            solution = found->second;
    }
    if (solution)
        out = solution->getAllBreakPoint();
}

void DebugManager::renameDevice(const std::string& oldName, const std::string& newName)
{
    if (oldName == newName)
        return;
    bool wasCurrent = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_mapDeviceDebug.find(oldName);
        if (found != m_mapDeviceDebug.end()) {
            std::shared_ptr<DebugSolution> solution = found->second;
            m_mapDeviceDebug.erase(found);
            const bool placed = m_mapDeviceDebug.emplace(newName, solution).second;
            // Its breakpoints and the uses it reports go with the device.
            if (placed && solution)
                solution->setDeviceName(newName);
        }
        wasCurrent = !m_curDeviceName.empty() && m_curDeviceName == oldName;
    }
    // Prepared and forced values, task tables and open views follow too, so
    // that a renamed device being debugged keeps what the user set up.
    m_debugModule->renameDevice(QString::fromStdString(oldName), QString::fromStdString(newName));
    if (wasCurrent)
        setCurDeviceName(newName);
}

void DebugManager::clearDebugSolution()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapDeviceDebug.clear();
}

void DebugManager::setDebugSolutionMap(const std::map<std::string, std::shared_ptr<DebugSolution>>& map)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapDeviceDebug = map;
}

void DebugManager::init()
{
    std::map<std::string, std::shared_ptr<DebugSolution>> solutions;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        solutions = m_mapDeviceDebug;
    }
    for (const auto& entry : solutions) {
        if (entry.second)
            entry.second->init();
    }
}

void DebugManager::reportFunctionBlockUses(const std::shared_ptr<DebugSolution>& solution)
{
    if (!solution)
        return;
    if (QThread::currentThread() == thread()) {
        reportNow(solution);
        return;
    }
    QMetaObject::invokeMethod(this, [this, solution] { reportNow(solution); }, Qt::QueuedConnection);
}

void DebugManager::reportNow(const std::shared_ptr<DebugSolution>& solution)
{
    const QString device = QString::fromStdString(solution->getDeviceName());
    ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
    QMap<QString, QSet<QString>> uses;
    for (const auto& candidate : solution->getFunctionBlockCandidates()) {
        const QString block = QString::fromStdString(candidate.first);
        if (store->isFunctionBlockTypeByPou(device, block))
            uses[block.toUpper()].insert(QString::fromStdString(candidate.second));
    }
    m_debugModule->setFunctionBlockUseInfo(device, uses);
}

} // namespace ZELStudio
