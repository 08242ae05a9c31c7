#include "ethercatsyncmanager.h"

namespace ZELStudio {

namespace {
// The sync manager channels an EtherCAT slave controller can have.
constexpr int kSyncManagers = 32;
} // namespace

int EtherCatSyncManager::number(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok && value >= 0 && value < kSyncManagers ? value : -1;
}

QString EtherCatSyncManager::forAssignment(const QString& declared, int direction)
{
    const int sm = number(declared);
    if (sm >= 0)
        return QString::number(sm);
    return direction == 1 ? QStringLiteral("3") : QStringLiteral("2");
}

} // namespace ZELStudio
