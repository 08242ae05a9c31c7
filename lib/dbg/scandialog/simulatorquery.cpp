#include "simulatorquery.h"

#include <QMutex>

namespace TarselMonitor {
namespace DebuggerSimulatorQuery {

namespace {
QMutex& queryMutex()
{
    static QMutex mutex;
    return mutex;
}
std::function<bool()>& query()
{
    static std::function<bool()> stored;
    return stored;
}
} // namespace

void set(std::function<bool()> q)
{
    QMutexLocker lock(&queryMutex());
    query() = std::move(q);
}

bool isEnterSimulator()
{
    std::function<bool()> q;
    {
        QMutexLocker lock(&queryMutex());
        q = query();
    }
    return q ? q() : false;
}

} // namespace DebuggerSimulatorQuery
} // namespace TarselMonitor
