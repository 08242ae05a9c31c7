#pragma once

#include "devicebase.h"

#include <QString>

class QObject;

namespace TarselMonitor {
class BaseScopeThread;
}

namespace ZELDebugger {

// The acquisition threads a command thread can switch to for a recording.
enum class AcquisitionKind {
    None,
    UdpScope1,     // Ethernet, UDP
    TcpScope,      // Ethernet, TCP, first generation
    TcpScope1,     // Ethernet, TCP, second generation
    VfdUartScope,  // serial, frequency converters
    UartScope1     // serial, second generation
};

// The acquisition thread that fits a link, trace kind and variant text
// (a decimal number); None when nothing fits.
AcquisitionKind selectAcquisitionKind(TarselMonitor::DeviceBase::LINKTYPEDEF linkType, int kind,
                                      const QString& typeText);

// Single-transport selections (UDP, serial, TCP) by variant text alone.
AcquisitionKind selectUdpAcquisition(const QString& typeText);
AcquisitionKind selectUartAcquisition(const QString& typeText);
AcquisitionKind selectTcpAcquisition(const QString& typeText);

// Makes acquisition threads. The oscilloscope registers one at start-up so
// that dispatch never depends on the oscilloscope code.
class ScopeThreadFactory
{
public:
    virtual ~ScopeThreadFactory();
    // A new, unstarted thread of that kind with the given parent, or null.
    virtual TarselMonitor::BaseScopeThread* createScopeThread(AcquisitionKind kind,
                                                              QObject* parent) = 0;
};

// Registers the process-wide factory (not owned; null removes it).
void registerScopeThreadFactory(ScopeThreadFactory* factory);
ScopeThreadFactory* scopeThreadFactory();

// Makes a thread through the registered factory; null without a factory or
// for AcquisitionKind::None.
TarselMonitor::BaseScopeThread* createAcquisitionThread(AcquisitionKind kind, QObject* parent);

} // namespace ZELDebugger
