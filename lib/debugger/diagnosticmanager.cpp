#include "diagnosticmanager.h"

#include "zelconfig.h"

namespace ZELStudio {

DiagnosticManager::DiagnosticManager()
{
    for (int state = 0; state <= 6; ++state)
        m_icons.insert(state, ZELConfig::getIcon(stateIconPath(state)));
}

QString DiagnosticManager::stateIconPath(int state)
{
    static const char* const paths[] = {
        ":/resource/images/offlineState.png", ":/resource/images/runState.png",
        ":/resource/images/stopState.png",    ":/resource/images/faultState.png",
        ":/resource/images/settingsMis.png",  ":/resource/images/settingDeletion.png",
        ":/resource/images/warningState.png",
    };
    if (state < 0 || state > 6)
        return QString();
    return QString::fromLatin1(paths[state]);
}

void DiagnosticManager::insertDeviceState(const QString& deviceName, int group, int slot, int state)
{
    m_states[deviceName.toUpper()][group][slot] = state;
}

DiagnosticManager::DeviceState DiagnosticManager::getDeviceState(const QString& deviceName) const
{
    return m_states.value(deviceName.toUpper());
}

void DiagnosticManager::clearDeviceState(const QString& deviceName)
{
    m_states.remove(deviceName.toUpper());
}

bool DiagnosticManager::getStateIcon(int state, QIcon& icon) const
{
    const auto found = m_icons.constFind(state);
    if (found == m_icons.cend())
        return false;
    icon = found.value();
    return true;
}

} // namespace ZELStudio
