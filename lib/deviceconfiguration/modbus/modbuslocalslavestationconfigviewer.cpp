#include "modbuslocalslavestationconfigviewer.h"

#include "pagehelpers.h"

#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

namespace ZELStudio {

ModbusLocalSlaveStationConfigViewer::ModbusLocalSlaveStationConfigViewer(const QString& key, QWidget* parent)
    : SerialStationPage(key, QStringLiteral("SlaveStationConfigParameter"), ModbusLine, parent)
{
    setObjectName(QStringLiteral("ModbusLocalSlaveStationConfigViewer"));
    resize(548, 404);
    groupBox_2 = addGroup("groupBox_2", QStringLiteral("Modbus Slave Station Config"));
    spinBoxIntercal = namedChild<QSpinBox>(groupBox_2, "spinBoxIntercal");
    spinBoxFrame = namedChild<QSpinBox>(groupBox_2, "spinBoxFrame");
    label_6 = addRow(groupBox_2, "label_6", spinBoxIntercal);
    labelInterval = addRow(groupBox_2, "labelInterval", spinBoxFrame);
    bindSpinBox(spinBoxIntercal, QStringLiteral("StationNo"), 1, 247);
    bindSpinBox(spinBoxFrame, QStringLiteral("FrameIntervalTime"), 0, 9999999);
    setFrameIntervalBox(spinBoxFrame);
}

void ModbusLocalSlaveStationConfigViewer::initText()
{
    initLineTexts();
    label_6->setText(tr("Station No") + QStringLiteral("[1..247]") + fullWidthColon());
    labelInterval->setText(tr("Frame Interval") + QStringLiteral("(ms)") + fullWidthColon());
    groupBox_2->setTitle(tr("Modbus slave station config"));
}

} // namespace ZELStudio
