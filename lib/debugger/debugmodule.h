#pragma once

#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

namespace ZELDebugger {

// The debugger module of the current debug session. Stand-in: it only
// carries the signal that the variable-polling timer (200 ms) raises on
// every tick; the debugger proper adds the session itself.
class DebugModule : public QObject
{
    Q_OBJECT
public:
    explicit DebugModule(QObject* parent = nullptr);

    // The instance names of a function block in a device's compiled
    // program (device and block names compared ignoring case); empty when
    // the block has no instance or the program was not read.
    QSet<QString> getFunctionBlockUseInfo(const QString& deviceName, const QString& fbName) const;
    // Filled when the debug information of a device's program is read:
    // upper-case block name to its instance names.
    void setFunctionBlockUseInfo(const QString& deviceName, const QMap<QString, QSet<QString>>& uses);

signals:
    // Fired on every tick of the variable-polling timer.
    void updateVarInfo();

    // The device chosen for online debugging changed.
    void switchDebugDeviceSignal(const QString& deviceName);

    // A device's serial link now runs at another baud rate (a firmware
    // download switched it); its communication settings page follows.
    void changeUartBaudrateSignals(const QString& deviceName, quint32 baudRate);

private:
    QMap<QString, QMap<QString, QSet<QString>>> m_functionBlockUses; // upper-case device name
};

} // namespace ZELDebugger
