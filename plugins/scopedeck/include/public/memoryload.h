#pragma once

// The system memory load in percent (0 to 100) that guards the plotted
// data. Behind an interface so that tests can set the load.

#include <QString>

namespace TarselMonitor {

class SystemMemoryLoad
{
public:
    virtual ~SystemMemoryLoad();
    virtual int memoryLoadPercent() = 0;
};

// 100 x (MemTotal - MemAvailable) / MemTotal from a meminfo file. A file
// that cannot be read or understood gives 0 (nothing is trimmed) and is
// logged once per reader.
class ProcMemInfoLoad : public SystemMemoryLoad
{
public:
    explicit ProcMemInfoLoad(const QString& path = QStringLiteral("/proc/meminfo"));
    int memoryLoadPercent() override;

private:
    QString m_path;
    bool m_loggedFailure = false;
};

} // namespace TarselMonitor
