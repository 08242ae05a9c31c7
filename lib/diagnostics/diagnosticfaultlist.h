#pragma once

// The "Fault List" page of a controller: while its device is the debugged
// one and online, it reads the fault area of the controller's system memory
// every 500 ms (one request at a time, whether the page is shown or not),
// lists each fault byte and bit the fault catalogue describes, hands the
// module and station bytes to the diagnostic manager, and announces the
// controller's fault level (0 none, 1 fault, 2 warning) and the refreshed
// states through the debug session, which the status bar's fault light and
// the project tree's icons follow.

#include "groupunpackbase.h"

#include <QWidget>

class QTableWidget;
class QTimer;

namespace ZELStudio {

class DiagnosticFaultList : public QWidget, public ZELDebugger::GroupUnpackBase
{
    Q_OBJECT
public:
    explicit DiagnosticFaultList(QWidget* parent = nullptr);
    ~DiagnosticFaultList() override;

    QString deviceName() const { return m_deviceName; }
    // Stops the poll; starts it with the interval when start is set and
    // the page is online.
    void startTimer(bool start, int interval);

    void handleData(TarselMonitor::DeviceBase::ErrorType error, qint64 id,
                    const TarselMonitor::DeviceBase::CommandBaseFrame& reply) override;

    // Rebuilds the list from the fault area (its first byte at index 0).
    void initList(const QByteArray& data);

    // Where the fault area lies and how long it is, by main device type
    // (3: motion controller).
    static quint32 getSMStartAddress(int mainDeviceType);
    static quint32 getDiagnosticFaultReadByteLength(int mainDeviceType);

public slots:
    // The tree gives the page its device, and the new name at a rename.
    void setDeviceName(const QString& deviceName) { m_deviceName = deviceName; }

private slots:
    void queryFaultList();
    void handleConnect(bool connect);

private:
    void addOneRow(const QString& key, const QString& value);
    void writeFile();

    QTableWidget* m_table = nullptr;
    QString m_deviceName;
    QTimer* m_timer = nullptr;
    bool m_online = false;
};

} // namespace ZELStudio
