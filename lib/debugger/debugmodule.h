#pragma once

#include <QObject>

namespace ZELDebugger {

// The debugger module of the current debug session. Stand-in: it only
// carries the signal that the variable-polling timer (200 ms) raises on
// every tick; the debugger proper adds the session itself.
class DebugModule : public QObject
{
    Q_OBJECT
public:
    explicit DebugModule(QObject* parent = nullptr);

signals:
    // Fired on every tick of the variable-polling timer.
    void updateVarInfo();

    // The device chosen for online debugging changed.
    void switchDebugDeviceSignal(const QString& deviceName);
};

} // namespace ZELDebugger
