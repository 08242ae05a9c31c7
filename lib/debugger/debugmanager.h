#pragma once

// The debugger's single instance, reached through
// ZELStudio::QSingleton<ZELStudio::DebugManager>::getInstance().
// Stand-in: it owns one debugger module for the life of the program.

#include <QObject>

#include <string>

namespace ZELDebugger {
class DebugModule;
}

namespace ZELStudio {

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

private:
    ZELDebugger::DebugModule* m_debugModule;
    std::string m_curDeviceName;
};

} // namespace ZELStudio
