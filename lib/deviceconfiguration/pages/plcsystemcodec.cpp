#include "plcsystemcodec.h"

#include "pou.h"

#include <QRegularExpression>
#include <QStringList>

namespace ZELStudio {
namespace PlcSystemCodec {

TarselMonitor::DeviceBase::CommandBaseFrame request(quint8 group, quint8 command, const QByteArray& parameters)
{
    TarselMonitor::DeviceBase::CommandBaseFrame frame;
    frame.udapCommand = group;
    frame.commandCode = group;
    frame.serviceCode = command;
    frame.data = QByteArray(1, char(command)) + parameters;
    return frame;
}

int replyCode(const TarselMonitor::DeviceBase::CommandBaseFrame& reply)
{
    return (int(reply.udapCommand) << 8) | int(reply.serviceCode);
}

QString macText(const char* bytes, int count)
{
    QStringList parts;
    for (int i = 0; bytes && i < count; ++i)
        parts << QStringLiteral("%1").arg(quint8(bytes[i]), 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(QLatin1Char(':'));
}

bool parseIpv4(const QString& text, quint8 out[4])
{
    static const QRegularExpression octets(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const auto match = octets.match(text);
    if (!match.hasMatch())
        return false;
    quint8 values[4];
    for (int i = 0; i < 4; ++i) {
        const int value = match.captured(i + 1).toInt();
        if (value > 255)
            return false;
        values[i] = quint8(value);
    }
    for (int i = 0; i < 4; ++i)
        out[i] = values[i];
    return true;
}

int zoneIndexForOffset(int offsetSeconds)
{
    return qBound(kZoneMin, offsetSeconds / 3600 + kZoneUtc, kZoneMax);
}

QDateTime zoneWallToUtc(const QDate& date, const QTime& time, int zone)
{
    return QDateTime(date, time, Qt::UTC).addSecs(-zoneOffsetSeconds(zone));
}

QDateTime utcToZoneWall(const QDateTime& utc, int zone)
{
    return utc.toUTC().addSecs(zoneOffsetSeconds(zone));
}

bool clockRecord(const QDateTime& utc, QByteArray& record)
{
    const QDateTime t = utc.toUTC();
    if (!t.isValid() || t.date().year() < 2000 || t.date().year() > 2255)
        return false;
    record.clear();
    record.append(char(t.date().year() - 2000));
    record.append(char(t.date().month()));
    record.append(char(t.date().day()));
    record.append(char(t.time().hour()));
    record.append(char(t.time().minute()));
    record.append(char(t.time().second()));
    record.append(char(t.date().dayOfWeek() % 7));
    return true;
}

bool watchDogEntries(const TaskMap& tasks, QList<WatchDogEntry>& entries, QString& failedTask)
{
    entries.clear();
    for (auto item = tasks.cbegin(); item != tasks.cend(); ++item) {
        const auto& task = item.value();
        if (!task || task->watchDog.enabled.compare(QLatin1String("true"), Qt::CaseInsensitive) != 0)
            continue;
        bool timeOk = false;
        bool factorOk = false;
        const uint time = task->watchDog.time.trimmed().toUInt(&timeOk);
        const uint factor = task->watchDog.sensitivity.trimmed().toUInt(&factorOk);
        if (!timeOk || time > 65535 || !factorOk || factor > 255 || item.key() < 0 || item.key() > 255) {
            failedTask = task->name.isEmpty() ? QString::number(item.key()) : task->name;
            entries.clear();
            return false;
        }
        entries << WatchDogEntry{item.key(), quint16(time), quint8(factor)};
    }
    return true;
}

} // namespace PlcSystemCodec
} // namespace ZELStudio
