#pragma once

// A remote serial Modbus slave as the controller's master sees it (device
// types 50102 and 50106): station number within the description's range,
// time-out and enable address; downloaded as one block at the slot's
// address.

#include "modbusstationpage.h"

namespace ZELStudio {

class ModbusSlaveStationConfigViewer : public ModbusStationPage
{
    Q_OBJECT
public:
    explicit ModbusSlaveStationConfigViewer(const QString& key, QWidget* parent = nullptr);

    bool loadData() override;
    void initText() override;
    bool download() override;

private:
    QGroupBox* groupBox = nullptr;
    QLabel* labelBaudRate = nullptr;
    QLabel* labelDataBit = nullptr;
    QLabel* labelStopBit = nullptr;
    QSpinBox* spinBoxNumber = nullptr;
    QSpinBox* spinBoxTimeout = nullptr;
    QSpinBox* spinBoxEnable = nullptr;
};

} // namespace ZELStudio
