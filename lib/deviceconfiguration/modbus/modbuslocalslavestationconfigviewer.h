#pragma once

// The controller's own serial port as a Modbus slave (device types 50104
// and 50108): line settings, the controller's station number and the frame
// interval, kept at 3.5 character times or more; downloaded as one block
// at the slot's address.

#include "serialstationpage.h"

namespace ZELStudio {

class ModbusLocalSlaveStationConfigViewer : public SerialStationPage
{
    Q_OBJECT
public:
    explicit ModbusLocalSlaveStationConfigViewer(const QString& key, QWidget* parent = nullptr);

    void initText() override;

private:
    QGroupBox* groupBox_2 = nullptr;
    QLabel* label_6 = nullptr;
    QLabel* labelInterval = nullptr;
    // Holds the station number, despite its name.
    QSpinBox* spinBoxIntercal = nullptr;
    QSpinBox* spinBoxFrame = nullptr;
};

} // namespace ZELStudio
