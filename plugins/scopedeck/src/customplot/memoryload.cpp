#include "memoryload.h"

#include "log/log.h"

#include <QFile>
#include <QRegularExpression>
#include <QCoreApplication>

namespace TarselMonitor {

SystemMemoryLoad::~SystemMemoryLoad() = default;

ProcMemInfoLoad::ProcMemInfoLoad(const QString& path)
    : m_path(path)
{
}

int ProcMemInfoLoad::memoryLoadPercent()
{
    QFile file(m_path);
    qint64 total = -1;
    qint64 available = -1;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // The file is small and read in one go; the values are in kB.
        const QList<QByteArray> lines = file.read(64 * 1024).split('\n');
        for (const QByteArray& line : lines) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() < 2)
                continue;
            bool ok = false;
            const qint64 value = parts.at(1).toLongLong(&ok);
            if (!ok)
                continue;
            if (parts.at(0) == "MemTotal:")
                total = value;
            else if (parts.at(0) == "MemAvailable:")
                available = value;
        }
    }
    if (total <= 0 || available < 0 || available > total) {
        if (!m_loggedFailure) {
            m_loggedFailure = true;
            ZELLogger::writeLogInfo(
                2,
                QCoreApplication::translate("TarselMonitor::ProcMemInfoLoad",
                                            "System memory usage cannot be read [%1], scope data not trimmed")
                    .arg(m_path),
                false);
        }
        return 0;
    }
    return int(100 * (total - available) / total);
}

} // namespace TarselMonitor
