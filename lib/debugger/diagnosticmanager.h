#pragma once

// STAND-IN of the diagnostic manager of the PLC diagnostics area: only the
// state table of each device and the state icons, which the project tree
// reads while a controller is debugged online. The fault catalogue, the
// fault-area byte decoding and the hover texts come with the real class,
// which replaces this one under the same name.
//
// State codes: 0 offline, 1 run, 2 stop, 3 fault, 4 configuration
// mismatch, 5 missing configuration, 6 warning; 7 to 15 may arrive from a
// device and have no icon. Device names are compared in upper case.

#include <QIcon>
#include <QMap>
#include <QString>

namespace ZELStudio {

class DiagnosticManager
{
public:
    // Group (state category) to slot (counted from 1) to state code.
    using DeviceState = QMap<int, QMap<int, int>>;

    DiagnosticManager();

    void insertDeviceState(const QString& deviceName, int group, int slot, int state);
    DeviceState getDeviceState(const QString& deviceName) const;
    void clearDeviceState(const QString& deviceName);

    // True with the code's icon; false and the icon untouched for a code
    // without one.
    bool getStateIcon(int state, QIcon& icon) const;
    // The resource of a code's icon, empty for a code without one.
    static QString stateIconPath(int state);

private:
    QMap<QString, DeviceState> m_states; // upper-case device name
    QMap<int, QIcon> m_icons;
};

} // namespace ZELStudio
