#pragma once

#include <QMap>
#include <QReadWriteLock>
#include <QString>

namespace ZELStudio {

// The user role of each device's parameter tables: 0 ordinary user, 1 super
// administrator (who may also see and write engineering-level
// parameters). One per process (QSingleton); roles live in memory only.
// Worker and pool threads ask it while the GUI thread may switch a role,
// so the map is locked.
class ParameterTableUserPermissionsManager
{
public:
    static constexpr int OrdinaryUser = 0;
    static constexpr int SuperAdministrator = 1;

    int getUserRole(const QString& deviceName) const;
    bool isUserRole(const QString& deviceName) const;
    bool isSuperAdminRole(const QString& deviceName) const;
    void setUserRole(const QString& deviceName, int role);
    void renameDevice(const QString& oldName, const QString& newName);

    // "REG_ACCLVL_REV" never; "REG_ACCLVL_ENG" for the super administrator
    // only; any other level always (levels compared without regard to case).
    bool isCanWriteByUserRole(const QString& deviceName, const QString& accessLevel) const;
    bool isCanReadByUserRole(const QString& deviceName, const QString& accessLevel) const;
    static bool isReserveParameter(const QString& accessLevel);

private:
    mutable QReadWriteLock lock;
    QMap<QString, int> roles;
};

} // namespace ZELStudio
