#include "acquisitionthreadfactory.h"

#include "tcpscopethread.h"
#include "tcpscopethread1.h"

namespace TarselMonitor {

using ZELDebugger::AcquisitionKind;

BaseScopeThread* AcquisitionThreadFactory::createScopeThread(AcquisitionKind kind, QObject* parent)
{
    switch (kind) {
    case AcquisitionKind::TcpScope:
        return new TcpScopeThread(parent);
    case AcquisitionKind::TcpScope1:
        return new TcpScopeThread1(parent);
    default:
        return nullptr;
    }
}

void AcquisitionThreadFactory::registerInstance()
{
    static AcquisitionThreadFactory factory;
    ZELDebugger::registerScopeThreadFactory(&factory);
}

} // namespace TarselMonitor
