#pragma once

namespace ZELStudio {

// Installs the debugger as the OPC UA export's source of the debug device
// and of variable locations (the store cannot reach the debugger itself).
void installDebugOpcUaSource();

} // namespace ZELStudio
