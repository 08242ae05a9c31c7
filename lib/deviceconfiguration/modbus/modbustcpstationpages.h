#pragma once

// The Modbus TCP station pages: the master's frame interval (50201), a
// remote slave's address, port, station, time-out and enable address
// (50202), and the controller's own slave port (50203). Each downloads its
// section at the addresses the description gives.

#include "modbusstationpage.h"

class IPAddress;
class QLineEdit;

namespace ZELStudio {

class ModbusTcpMasterStationConfigViewer : public ModbusStationPage
{
    Q_OBJECT
public:
    explicit ModbusTcpMasterStationConfigViewer(const QString& key, QWidget* parent = nullptr);

    void initText() override;

private:
    QLabel* labelInterval = nullptr;
};

class ModbusTcpSlaveStationConfigViewer : public ModbusStationPage
{
    Q_OBJECT
public:
    explicit ModbusTcpSlaveStationConfigViewer(const QString& key, QWidget* parent = nullptr);

    bool loadData() override;
    bool saveData() override;
    void initText() override;

private slots:
    // Stores a complete, well-formed address that differs from the model.
    void ipTextChangedSlots(const QString& text);

private:
    QGroupBox* groupBox = nullptr;
    IPAddress* lineEditIp = nullptr;
    QList<QLabel*> m_labels;
};

class ModbusTcpLocalSlaveStationConfigViewer : public ModbusStationPage
{
    Q_OBJECT
public:
    explicit ModbusTcpLocalSlaveStationConfigViewer(const QString& key, QWidget* parent = nullptr);

    void initText() override;

private:
    QGroupBox* groupBox = nullptr;
    QLabel* labelPort = nullptr;
};

} // namespace ZELStudio
