#pragma once

// Base of the acquisition threads that poll a drive over its serial link.

#include "devicebase.h"
#include "pollscopethread.h"

#include <QList>

namespace TarselMonitor {

class BaseUartScopeThread : public PollScopeThread
{
    Q_OBJECT
public:
    using PollScopeThread::PollScopeThread;

    // One poll; appends what it read. Nothing in the base.
    virtual void readUartScopeData(QList<DeviceBase::ScopeBaseFrame>& frames) { Q_UNUSED(frames); }
};

} // namespace TarselMonitor
