#pragma once

// The byte layouts and conversions of the controller's link and system
// pages: MAC texts, IPv4 parsing, the PLC clock record and time-zone byte,
// and the task watchdog tables. No widgets, no device: the pages and their
// tests share them.

#include "devicebase.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>

#include <map>
#include <memory>

namespace ZELStudio {

class Task;

namespace PlcSystemCodec {

// A request of a service group (0x40 system, 0x41 network): the payload
// is the command code followed by the parameters.
TarselMonitor::DeviceBase::CommandBaseFrame request(quint8 group, quint8 command, const QByteArray& parameters);
// (group << 8) | command of a reply.
int replyCode(const TarselMonitor::DeviceBase::CommandBaseFrame& reply);

// The PLC keeps its zone as one byte: whole hours from UTC plus 12.
constexpr int kZoneMin = 0;
constexpr int kZoneMax = 26;
constexpr int kZoneUtc = 12;

// "00:1A:2B:3C:4D:5E" of the first count bytes; empty for count <= 0.
QString macText(const char* bytes, int count);
// Exactly four decimal octets 0..255 separated by dots (no empty part, no
// sign, no spaces); fills out[0..3].
bool parseIpv4(const QString& text, quint8 out[4]);

// The zone byte of a UTC offset in seconds (hours truncated toward zero),
// kept inside 0..26.
int zoneIndexForOffset(int offsetSeconds);
// The fixed offset of a zone byte, in seconds.
inline int zoneOffsetSeconds(int zone) { return (zone - kZoneUtc) * 3600; }
// The wall time of a zone as a UTC date-time, and back. No PC time zone
// (and so no daylight saving) takes part.
QDateTime zoneWallToUtc(const QDate& date, const QTime& time, int zone);
QDateTime utcToZoneWall(const QDateTime& utc, int zone);
// The 7 bytes of a clock write: year - 2000, month, day, hour, minute,
// second, weekday (Sunday 0). False for a UTC year outside 2000..2255,
// which the year byte cannot hold.
bool clockRecord(const QDateTime& utc, QByteArray& record);

// One enabled task of a watchdog table.
struct WatchDogEntry {
    int taskNumber = 0;
    quint16 time = 0;
    quint8 factor = 0;
};
using TaskMap = QMap<int, std::shared_ptr<Task>>;
// The enabled tasks ("true", case ignored) of one kind in task number
// order. False, with the task's name in failedTask, when a time is not a
// number 0..65535 or a sensitivity not a number 0..255.
bool watchDogEntries(const TaskMap& tasks, QList<WatchDogEntry>& entries, QString& failedTask);

} // namespace PlcSystemCodec
} // namespace ZELStudio
