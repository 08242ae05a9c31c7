#pragma once

// The debugger's single instance, reached through
// ZELStudio::QSingleton<ZELStudio::DebugManager>::getInstance().
// Stand-in: it owns one debugger module for the life of the program.

#include <QObject>

#include <map>
#include <memory>
#include <string>

namespace ZELDebugger {
class DebugModule;
}

namespace ZELStudio {

class DebugSolution;

class DebugManager : public QObject
{
    Q_OBJECT
public:
    DebugManager();
    ~DebugManager() override;

    // The debugger module, owned by the manager; never null.
    ZELDebugger::DebugModule* getDebugModule() const;

    // The project device chosen for online debugging (UTF-8), empty when
    // none. Setting a different name tells the debug module, whose
    // switchDebugDeviceSignal the main window follows.
    void setCurDeviceName(const std::string& name);
    std::string getCurDeviceName() const;

    // The debug information a build registered for a device, replacing an
    // earlier one; an empty pointer (logged) when the device has none.
    void addOneDebugSolution(const std::string& device, const std::shared_ptr<DebugSolution>& solution);
    std::shared_ptr<DebugSolution> getDebugSolution(const std::string& device) const;
    void removeDebugSolution(const std::string& device);

private:
    ZELDebugger::DebugModule* m_debugModule;
    std::string m_curDeviceName;
    std::map<std::string, std::shared_ptr<DebugSolution>> m_solutions;
};

} // namespace ZELStudio
