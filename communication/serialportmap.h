#ifndef TARSELMONITOR_SERIALPORTMAP_H
#define TARSELMONITOR_SERIALPORTMAP_H

#include "netvia32_global.h"

#include <QString>
#include <QStringList>

namespace TarselMonitor {

// Maps the port names that projects store ("COM" followed by a number) to
// serial device paths, and lists the serial ports of the machine.
//
// Resolution order for a name:
//  1. a name that already is a path ("/dev/...") is used as it stands;
//  2. an explicit mapping set with setPortPath() or given in the environment
//     variable NETVIA32_SERIAL_PORTS ("COM7=/dev/pts/3;COM8=/dev/ttyUSB1");
//  3. "COMn" is the n-th system serial device in a stable order: USB
//     adapters (/dev/ttyUSB*), then modems and CDC devices (/dev/ttyACM*),
//     then on-board ports (/dev/ttyS* that the kernel reports as present),
//     each group by number.
// Setting NETVIA32_SYSTEM_SERIAL_PORTS=0 (or setSystemPortsEnabled(false))
// leaves the system devices out, so only explicit mappings exist.
class NETVIA32_EXPORT SerialPortMap
{
public:
    static void setPortPath(const QString& portName, const QString& devicePath);
    static void removePortPath(const QString& portName);
    static void clearPortPaths();
    static void setSystemPortsEnabled(bool on);

    // Device path of a port name, or an empty text when there is none.
    static QString devicePath(const QString& portName);
    // System serial devices in the stable order described above.
    static QStringList systemDevicePaths();
    // Port names of every known port: explicit mappings first (by number),
    // then the numbered system devices whose number is not mapped.
    static QStringList portNames();
};

} // namespace TarselMonitor

#endif
