#include "scopethreadfactory.h"

#include "basescopethread.h"

#include <atomic>

namespace ZELDebugger {

using TarselMonitor::DeviceBase;

namespace {
std::atomic<ScopeThreadFactory*> g_factory{nullptr};

bool readVariant(const QString& typeText, int& variant)
{
    bool ok = false;
    variant = typeText.toInt(&ok, 10);
    return ok;
}
} // namespace

ScopeThreadFactory::~ScopeThreadFactory() = default;

AcquisitionKind selectUdpAcquisition(const QString& typeText)
{
    int variant = 0;
    if (readVariant(typeText, variant) && variant == 1)
        return AcquisitionKind::UdpScope1;
    return AcquisitionKind::None;
}

AcquisitionKind selectTcpAcquisition(const QString& typeText)
{
    int variant = 0;
    if (!readVariant(typeText, variant))
        return AcquisitionKind::None;
    if (variant == 0)
        return AcquisitionKind::TcpScope;
    if (variant == 1)
        return AcquisitionKind::TcpScope1;
    return AcquisitionKind::None;
}

AcquisitionKind selectUartAcquisition(const QString& typeText)
{
    int variant = 0;
    if (!readVariant(typeText, variant))
        return AcquisitionKind::None;
    if (variant == 0)
        return AcquisitionKind::VfdUartScope;
    if (variant == 1)
        return AcquisitionKind::UartScope1;
    return AcquisitionKind::None;
}

AcquisitionKind selectAcquisitionKind(DeviceBase::LINKTYPEDEF linkType, int kind,
                                      const QString& typeText)
{
    if (linkType == DeviceBase::LINK_LAN) {
        if (kind == 2)
            return selectUdpAcquisition(typeText);
        if (kind == 1 || kind == 5)
            return selectTcpAcquisition(typeText);
        return AcquisitionKind::None;
    }
    if (linkType == DeviceBase::LINK_UART) {
        // The frequency converters' serial start passes kind -1 and no text.
        if (kind == -1)
            return AcquisitionKind::VfdUartScope;
        if (kind == 0 || kind == 3)
            return selectUartAcquisition(typeText);
        return AcquisitionKind::None;
    }
    return AcquisitionKind::None;
}

void registerScopeThreadFactory(ScopeThreadFactory* factory)
{
    g_factory.store(factory);
}

ScopeThreadFactory* scopeThreadFactory()
{
    return g_factory.load();
}

TarselMonitor::BaseScopeThread* createAcquisitionThread(AcquisitionKind kind, QObject* parent)
{
    ScopeThreadFactory* factory = g_factory.load();
    if (!factory || kind == AcquisitionKind::None)
        return nullptr;
    return factory->createScopeThread(kind, parent);
}

} // namespace ZELDebugger
