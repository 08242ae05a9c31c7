#pragma once

// The debugger's single instance, reached through
// ZELStudio::QSingleton<ZELStudio::DebugManager>::getInstance().
// Stand-in: it owns one debugger module for the life of the program.

#include <QObject>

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

private:
    ZELDebugger::DebugModule* m_debugModule;
};

} // namespace ZELStudio
