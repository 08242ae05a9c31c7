#pragma once

#include <functional>

namespace TarselMonitor {

// Whether the online debugger works against the PC simulator instead of a
// real controller. The scan dialog gives motion controllers found on the
// network the simulator's UDAP port then. The debugger sets the query when
// it is created; until then (and in tests that do not set it) the answer is
// false.
namespace DebuggerSimulatorQuery {
void set(std::function<bool()> query);
bool isEnterSimulator();
} // namespace DebuggerSimulatorQuery

} // namespace TarselMonitor
