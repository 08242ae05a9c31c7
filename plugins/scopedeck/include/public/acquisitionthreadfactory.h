#pragma once

// The oscilloscope's acquisition threads, made for the device link by kind.
// Registered once at program start (and by tests) so that the link layer
// never depends on the oscilloscope.

#include "scopethreadfactory.h"

namespace TarselMonitor {

class AcquisitionThreadFactory : public ZELDebugger::ScopeThreadFactory
{
public:
    BaseScopeThread* createScopeThread(ZELDebugger::AcquisitionKind kind, QObject* parent) override;

    // The process-wide instance, registered with the link layer.
    static void registerInstance();
};

} // namespace TarselMonitor
