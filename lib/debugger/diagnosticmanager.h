#pragma once

// What the program knows of the diagnostics of the project's controllers:
// the state table of each device (the module and station states a
// controller reports in the fault area of its system memory), the state
// icons and texts, and the fault catalogue that describes the controller's
// fault bytes and bits and its event codes. One exists (QSingleton); the
// GUI thread alone uses it, and callers pull from it.
//
// State codes: 0 offline, 1 run, 2 stop, 3 fault, 4 configuration
// mismatch, 5 missing configuration, 6 warning; 7 to 15 may arrive from a
// device and have neither icon nor text. Device names are compared in
// upper case.

#include <QIcon>
#include <QMap>
#include <QString>

namespace ZELStudio {

// One entry of the fault catalogue, as the catalogue file writes it.
struct FaultInfo
{
    QString level;
    QString eventCode;
    QString eventName;
    QString sysVarAddr;
    QString occurReason;
    QString occurOpportunity;
    QString occurHandle;
    QString recoveryCond;
};

class DiagnosticManager
{
public:
    // Group (state category) to slot (counted from 1) to state code.
    using DeviceState = QMap<int, QMap<int, int>>;

    DiagnosticManager();

    void insertDeviceState(const QString& deviceName, int group, int slot, int state);
    // One byte of the fault area: its two four-bit slot states, when the
    // byte lies in a state group's range; any other byte changes nothing.
    void insertDeviceState(const QString& deviceName, int byteIndex, quint8 value);
    DeviceState getDeviceState(const QString& deviceName) const;
    void clearDeviceState(const QString& deviceName);

    // True with the code's icon; false and the icon untouched for a code
    // without one.
    bool getStateIcon(int state, QIcon& icon) const;
    // The code's text, empty for a code without one.
    QString getIconTip(int state) const;
    // The resource of a code's icon, empty for a code without one.
    static QString stateIconPath(int state);

    // Exact look-up of a catalogue key (a fault-area byte "83" or bit
    // "83.0"); false and the record untouched when absent.
    bool getFaultInfoByKey(const QString& key, FaultInfo& info) const;
    // The first entry, in key order, whose event code equals the text
    // without regard to case.
    bool getFaultInfoByEventCode(const QString& eventCode, FaultInfo& info) const;
    // Reads the catalogue again from the program's folder:
    // "FaultList_en.ini" in English, "FaultList.ini" otherwise. A missing
    // file gives an empty catalogue.
    void intFaultAnalysis();
    // The same from a given file (the catalogue's own format).
    void loadFaultCatalogue(const QString& path);

private:
    void initIcon();

    QMap<QString, DeviceState> m_states; // upper-case device name
    QMap<QString, FaultInfo> m_catalogue;
    QMap<int, QIcon> m_icons;
    QMap<int, QString> m_texts;
};

} // namespace ZELStudio
