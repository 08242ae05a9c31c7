#include "acquisitionthreadfactory.h"

#include "tcpscopethread.h"
#include "tcpscopethread1.h"
#include "uartscopethread1.h"
#include "udpscopethread1.h"
#include "vfduartscopethread.h"

namespace TarselMonitor {

using ZELDebugger::AcquisitionKind;

BaseScopeThread* AcquisitionThreadFactory::createScopeThread(AcquisitionKind kind, QObject* parent)
{
    switch (kind) {
    case AcquisitionKind::TcpScope:
        return new TcpScopeThread(parent);
    case AcquisitionKind::TcpScope1:
        return new TcpScopeThread1(parent);
    case AcquisitionKind::UdpScope1:
        return new UdpScopeThread1(parent);
    case AcquisitionKind::UartScope1:
        return new UartScopeThread1(parent);
    case AcquisitionKind::VfdUartScope:
        return new VFDUartScopeThread(parent);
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
