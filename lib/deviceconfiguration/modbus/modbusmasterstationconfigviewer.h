#pragma once

// The serial Modbus master of a controller port (device types 50101 and
// 50105): line settings and the frame interval, kept at 3.5 character
// times or more; downloaded as one block at the slot's address.

#include "serialstationpage.h"

namespace ZELStudio {

class ModbusMasterStationConfigViewer : public SerialStationPage
{
    Q_OBJECT
public:
    explicit ModbusMasterStationConfigViewer(const QString& key, QWidget* parent = nullptr);

    void initText() override;

private:
    QGroupBox* groupBox_2 = nullptr;
    QLabel* labelInterval = nullptr;
    QSpinBox* spinBoxIntercal = nullptr;
};

} // namespace ZELStudio
