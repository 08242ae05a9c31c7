#include "serialportmap.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QMutex>
#include <QRegularExpression>

#include <algorithm>

namespace TarselMonitor {

namespace {

struct PortTable {
    QMutex mutex;
    QMap<QString, QString> explicitPaths;   // upper-case name -> path
    bool systemPorts = true;
    bool loaded = false;

    void loadEnvironment()
    {
        if (loaded)
            return;
        loaded = true;
        const QString spec = QString::fromLocal8Bit(qgetenv("NETVIA32_SERIAL_PORTS"));
        for (const QString& item : spec.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const int eq = item.indexOf(QLatin1Char('='));
            if (eq > 0)
                explicitPaths.insert(item.left(eq).trimmed().toUpper(), item.mid(eq + 1).trimmed());
        }
        if (qgetenv("NETVIA32_SYSTEM_SERIAL_PORTS") == "0")
            systemPorts = false;
    }
};

PortTable& table()
{
    static PortTable t;
    return t;
}

int portNumber(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^COM(\\d+)$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(name.trimmed());
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QStringList devicesOfGroup(const QString& prefix, bool onlyPresent)
{
    QDir sys(QStringLiteral("/sys/class/tty"));
    QList<QPair<int, QString>> found;
    for (const QString& entry : sys.entryList({prefix + QLatin1Char('*')}, QDir::AllEntries | QDir::System)) {
        bool ok = false;
        const int n = entry.mid(prefix.size()).toInt(&ok);
        if (!ok)
            continue;
        if (onlyPresent) {
            // Unused on-board port slots report type 0 (unknown UART).
            QFile type(sys.filePath(entry + QStringLiteral("/type")));
            if (!type.open(QIODevice::ReadOnly) || type.readAll().trimmed() == "0")
                continue;
        }
        const QString path = QStringLiteral("/dev/") + entry;
        if (QFile::exists(path))
            found.append({n, path});
    }
    std::sort(found.begin(), found.end());
    QStringList out;
    for (const auto& f : found)
        out << f.second;
    return out;
}

} // namespace

void SerialPortMap::setPortPath(const QString& portName, const QString& devicePath)
{
    PortTable& t = table();
    QMutexLocker lock(&t.mutex);
    t.loadEnvironment();
    t.explicitPaths.insert(portName.trimmed().toUpper(), devicePath);
}

void SerialPortMap::removePortPath(const QString& portName)
{
    PortTable& t = table();
    QMutexLocker lock(&t.mutex);
    t.loadEnvironment();
    t.explicitPaths.remove(portName.trimmed().toUpper());
}

void SerialPortMap::clearPortPaths()
{
    PortTable& t = table();
    QMutexLocker lock(&t.mutex);
    t.loadEnvironment();
    t.explicitPaths.clear();
}

void SerialPortMap::setSystemPortsEnabled(bool on)
{
    PortTable& t = table();
    QMutexLocker lock(&t.mutex);
    t.loadEnvironment();
    t.systemPorts = on;
}

QStringList SerialPortMap::systemDevicePaths()
{
    return devicesOfGroup(QStringLiteral("ttyUSB"), false)
           + devicesOfGroup(QStringLiteral("ttyACM"), false)
           + devicesOfGroup(QStringLiteral("ttyS"), true);
}

QString SerialPortMap::devicePath(const QString& portName)
{
    const QString name = portName.trimmed();
    if (name.startsWith(QLatin1Char('/')))
        return name;
    PortTable& t = table();
    bool system;
    {
        QMutexLocker lock(&t.mutex);
        t.loadEnvironment();
        const auto it = t.explicitPaths.constFind(name.toUpper());
        if (it != t.explicitPaths.constEnd())
            return it.value();
        system = t.systemPorts;
    }
    const int n = portNumber(name);
    if (!system || n < 1)
        return QString();
    const QStringList paths = systemDevicePaths();
    return n <= paths.size() ? paths.at(n - 1) : QString();
}

QStringList SerialPortMap::portNames()
{
    PortTable& t = table();
    QMap<QString, QString> explicitPaths;
    bool system;
    {
        QMutexLocker lock(&t.mutex);
        t.loadEnvironment();
        explicitPaths = t.explicitPaths;
        system = t.systemPorts;
    }
    QList<QPair<int, QString>> named;
    for (auto it = explicitPaths.cbegin(); it != explicitPaths.cend(); ++it)
        named.append({portNumber(it.key()), it.key()});
    std::sort(named.begin(), named.end());
    QStringList out;
    for (const auto& n : named)
        out << n.second;
    if (system) {
        const QStringList paths = systemDevicePaths();
        for (int i = 0; i < paths.size(); ++i) {
            const QString name = QStringLiteral("COM%1").arg(i + 1);
            if (!explicitPaths.contains(name))
                out << name;
        }
    }
    return out;
}

} // namespace TarselMonitor
