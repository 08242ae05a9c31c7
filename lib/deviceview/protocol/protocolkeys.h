#pragma once

// How a port's protocol element is tied to the device's "ProtocolOption"
// enumeration, shared by the port groups and the board page: serial and
// Ethernet ports name Modbus protocols without their prefix ("Master" stands
// for "ModbusMaster") except the free protocol; other ports prefix the port
// name. All comparisons ignore letter case.

#include <QMap>
#include <QString>

class QWidget;

namespace ZELStudio {
namespace ProtocolKeys {

QString key(const QString& portKind, const QString& portName, const QString& element);

// The value of the first identifier (in ascending key order) equal to `key`;
// false when there is none.
bool findOption(const QMap<QString, int>& options, const QString& key, int* value);

// Whether focus moving to `widget` belongs to the page's own protocol boxes,
// so the page should keep it.
bool isOwnBox(const QWidget* widget, const QMap<QString, int>& options);

} // namespace ProtocolKeys
} // namespace ZELStudio
