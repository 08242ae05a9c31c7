#include "parametertableuserpermissionsmanager.h"

namespace ZELStudio {

int ParameterTableUserPermissionsManager::getUserRole(const QString& deviceName) const
{
    QReadLocker locker(&lock);
    return roles.value(deviceName, OrdinaryUser);
}

bool ParameterTableUserPermissionsManager::isUserRole(const QString& deviceName) const
{
    return getUserRole(deviceName) == OrdinaryUser;
}

bool ParameterTableUserPermissionsManager::isSuperAdminRole(const QString& deviceName) const
{
    return getUserRole(deviceName) == SuperAdministrator;
}

void ParameterTableUserPermissionsManager::setUserRole(const QString& deviceName, int role)
{
    QWriteLocker locker(&lock);
    roles.insert(deviceName, role);
}

void ParameterTableUserPermissionsManager::renameDevice(const QString& oldName, const QString& newName)
{
    QWriteLocker locker(&lock);
    const auto it = roles.constFind(oldName);
    if (it == roles.cend())
        return;
    const int role = it.value();
    roles.remove(oldName);
    roles.insert(newName, role);
}

bool ParameterTableUserPermissionsManager::isReserveParameter(const QString& accessLevel)
{
    return accessLevel.compare(QLatin1String("REG_ACCLVL_REV"), Qt::CaseInsensitive) == 0;
}

bool ParameterTableUserPermissionsManager::isCanWriteByUserRole(const QString& deviceName,
                                                                const QString& accessLevel) const
{
    if (isReserveParameter(accessLevel))
        return false;
    if (accessLevel.compare(QLatin1String("REG_ACCLVL_ENG"), Qt::CaseInsensitive) == 0)
        return isSuperAdminRole(deviceName);
    return true;
}

bool ParameterTableUserPermissionsManager::isCanReadByUserRole(const QString& deviceName,
                                                               const QString& accessLevel) const
{
    return isCanWriteByUserRole(deviceName, accessLevel);
}

} // namespace ZELStudio
