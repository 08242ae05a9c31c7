#pragma once

// The super-administrator role held for one operation: raised on request,
// and set back to the ordinary user when the holder goes, on every path
// (normal end, break, lost link, or the page going away during a wait). It
// keeps the device name, not the page, so it may outlive the page.

#include "parametertableuserpermissionsmanager.h"
#include "qsingleton.h"

#include <QString>

namespace ZELStudio {

class ElevatedRole
{
public:
    explicit ElevatedRole(const QString& deviceName) : m_device(deviceName) {}
    ~ElevatedRole() { lower(); }
    ElevatedRole(const ElevatedRole&) = delete;
    ElevatedRole& operator=(const ElevatedRole&) = delete;

    // Raises the role unless the device has it already (then it is kept).
    void raise()
    {
        if (m_raised || manager()->isSuperAdminRole(m_device))
            return;
        manager()->setUserRole(m_device, ParameterTableUserPermissionsManager::SuperAdministrator);
        m_raised = true;
    }
    void lower()
    {
        if (!m_raised)
            return;
        manager()->setUserRole(m_device, ParameterTableUserPermissionsManager::OrdinaryUser);
        m_raised = false;
    }
    bool isRaised() const { return m_raised; }

private:
    static ParameterTableUserPermissionsManager* manager()
    {
        return QSingleton<ParameterTableUserPermissionsManager>::getInstance();
    }
    QString m_device;
    bool m_raised = false;
};

} // namespace ZELStudio
