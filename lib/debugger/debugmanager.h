#pragma once

// The debugger's single instance, reached through
// ZELStudio::QSingleton<ZELStudio::DebugManager>::getInstance(): the debug
// information of every built device, the device chosen for online debugging
// and the online debug session.

#include <QObject>

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace ZELDebugger {
class DebugModule;
}

namespace ZELStudio {

struct BreakPointInfo;
class DebugSolution;

class DebugManager : public QObject
{
    Q_OBJECT
public:
    DebugManager();
    ~DebugManager() override;

    // The online debug session; the manager keeps one of its own until the
    // main window registers its session. Never null.
    ZELDebugger::DebugModule* getDebugModule() const;
    void setDebugModule(ZELDebugger::DebugModule* module);

    // Whether the session is connected to the device.
    void setConnect(bool connected) { m_connect = connected; }
    bool getConnect() const { return m_connect; }

    // The project device chosen for online debugging (UTF-8), empty when
    // none. Every call tells the debug module, whose switchDebugDeviceSignal
    // the main window follows.
    void setCurDeviceName(const std::string& name);
    std::string getCurDeviceName() const;

    // The debug information a build registered for a device, replacing an
    // earlier one; an empty pointer (logged) when the device has none.
    void addOneDebugSolution(const std::string& device, const std::shared_ptr<DebugSolution>& solution);
    std::shared_ptr<DebugSolution> getDebugSolution(const std::string& device) const;
    std::shared_ptr<DebugSolution> getCurDebugSolution() const;
    void removeDebugSolution(const std::string& device);
    // The user's breakpoints of the current device; out unchanged without one.
    void getAllBreakPoint(std::map<uint32_t, BreakPointInfo>& out) const;
    // Moves a solution (dropped when newName has one already), the session's
    // tables of the device and, for the current device, the current name.
    void renameDevice(const std::string& oldName, const std::string& newName);
    void clearDebugSolution();
    void setDebugSolutionMap(const std::map<std::string, std::shared_ptr<DebugSolution>>& map);
    // Loads every registered solution, in name order (after a project opens).
    void init();

    // Hands the function block instances a load met to the debug session
    // (every successful DebugSolution::init does); queries the project store,
    // so it runs on the manager's (GUI) thread: from a loader thread the work
    // is queued.
    void reportFunctionBlockUses(const std::shared_ptr<DebugSolution>& solution);

private:
    void reportNow(const std::shared_ptr<DebugSolution>& solution);

    mutable std::mutex m_mutex; // the map and the current name
    std::map<std::string, std::shared_ptr<DebugSolution>> m_mapDeviceDebug;
    std::string m_curDeviceName;
    ZELDebugger::DebugModule* m_ownModule;
    ZELDebugger::DebugModule* m_debugModule;
    bool m_connect = false;
};

} // namespace ZELStudio
