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

    // --- Forced and constant variables (asked by the LD/FBD items) ---
    // Whether a variable of a scope ("CONFIG" or an instance path) of a
    // device holds a forced value, or is declared constant. Names, scopes
    // and devices are compared ignoring case.
    bool isForceValue(const QString& deviceName, const QString& scope, const QString& name) const;
    bool isConstantValue(const QString& deviceName, const QString& scope, const QString& name) const;
    // Filled by the session: keys are scope + "." + name.
    void setForcedVariables(const QString& deviceName, const QSet<QString>& keys);
    void setConstantVariables(const QString& deviceName, const QSet<QString>& keys);

signals:
    // Fired on every tick of the variable-polling timer.
    void updateVarInfo();

    // The device chosen for online debugging changed.
    void switchDebugDeviceSignal(const QString& deviceName);

private:
    QMap<QString, QMap<QString, QSet<QString>>> m_functionBlockUses; // upper-case device name
    QMap<QString, QSet<QString>> m_forced;    // upper-case device name to upper-case keys
    QMap<QString, QSet<QString>> m_constants; // likewise
};

} // namespace ZELDebugger
