#pragma once

// The OPC UA export's view of the online debugger.
//
// The export needs two things of the debugger: the name of the device
// chosen for online debugging, and, for a variable path of the compiled
// program's debug information, where the variable lies (memory area, byte
// address, bit). The store cannot link the debugger (the debugger links the
// store), so the debugger installs an OpcUaDebugSource here when its
// manager is created (a test may install its own). With none installed
// there is no debug device, and the project-level OPC UA export refuses.

#include "iectables.h"

#include <QString>

#include <memory>

namespace ZELStudio {

// Where the compiled program keeps one variable.
struct OpcUaVariableLocation
{
    VarFlag area = NotLocated;
    quint32 address = 0;
    quint8 bitOffset = 0;
};

// The debug information of one device.
class OpcUaDebugSolution
{
public:
    virtual ~OpcUaDebugSolution() = default;
    // Prepares the name look-ups; called once before an export.
    virtual void buildFindMap() { }
    // False when the debug information does not hold that variable path.
    virtual bool getOneVarInfo(const QString& path, OpcUaVariableLocation& location) const = 0;
};

class OpcUaDebugSource
{
public:
    virtual ~OpcUaDebugSource() = default;
    // The device chosen for online debugging; empty when none.
    virtual QString getCurDeviceName() const = 0;
    // That device's debug information, or null (no compiled program).
    virtual std::shared_ptr<OpcUaDebugSolution> getDebugSolution(const QString& device) const = 0;

    // The process-wide source; null until one is installed.
    static std::shared_ptr<OpcUaDebugSource> installed();
    static void install(std::shared_ptr<OpcUaDebugSource> source);
};

} // namespace ZELStudio
