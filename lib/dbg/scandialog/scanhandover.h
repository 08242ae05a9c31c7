#pragma once

// What every page that finds devices through the scan thread needs alike:
// short waits that keep events running, the check that no scan still runs
// before a new one is handed over, the identity texts of a find, the check
// that a find's link still exists before it is bound, and the serial link
// settings written into a device description.

#include "devicebase.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace ZELStudio {
class HardwareConfiguration;
}

namespace TarselMonitor {

namespace ScanHandover {

// Runs events for ms milliseconds.
void pauseEvents(int ms);
// True while the scan thread still works on a scan.
bool scanThreadBusy();
// Waits (events running) until the scan thread is idle or ms have passed,
// then delivers the replaced scan's end notice.
void waitForScanThreadIdle(int ms);

// Text of a fixed identity field up to its first NUL (or its whole length),
// decoded with the fixed identity codec.
QString fieldText(const char* field, int size);
QByteArray fieldBytes(const char* field, int size);

// False, with a message, when the port or address the find answered on is
// no longer usable, so that a bind would only look done.
bool linkAvailable(const DeviceBase::DeviceBaseInfo& info, DeviceBase::LINKTYPEDEF linkType, QString& message);

// The port name as written to "ComPort": a leading "com" (any case) removed.
QString comPortNumber(const QString& portName);

// Writes a serial find's settings into the description's connection
// settings and its "CommunicationSettingParameter" identifiers ComPort,
// Baudrate, Parity, DataBits, StopBits and SlaveStationNumber.
void writeSerialSettings(const std::shared_ptr<ZELStudio::HardwareConfiguration>& description,
                         const DeviceBase::DeviceBaseInfo& info);
// Writes one "CommunicationSettingParameter" identifier; an identifier the
// description lacks is left out.
void writeLinkIdentifier(const std::shared_ptr<ZELStudio::HardwareConfiguration>& description,
                         const QString& identifier, const QString& value);

} // namespace ScanHandover

} // namespace TarselMonitor
