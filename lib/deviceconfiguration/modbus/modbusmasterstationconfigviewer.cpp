#include "modbusmasterstationconfigviewer.h"

#include "pagehelpers.h"

#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

namespace ZELStudio {

ModbusMasterStationConfigViewer::ModbusMasterStationConfigViewer(const QString& key, QWidget* parent)
    : SerialStationPage(key, QStringLiteral("MasterStationConfigParameter"), ModbusLine, parent)
{
    setObjectName(QStringLiteral("ModbusMasterStationConfigViewer"));
    resize(811, 428);
    groupBox_2 = addGroup("groupBox_2", QStringLiteral("Modbus Master Station Config"));
    spinBoxIntercal = namedChild<QSpinBox>(groupBox_2, "spinBoxIntercal");
    labelInterval = addRow(groupBox_2, "labelInterval", spinBoxIntercal);
    bindSpinBox(spinBoxIntercal, QStringLiteral("FrameIntervalTime"), 0, 9999999);
    setFrameIntervalBox(spinBoxIntercal);
}

void ModbusMasterStationConfigViewer::initText()
{
    initLineTexts();
    labelInterval->setText(tr("Frame Interval") + QStringLiteral("(ms)") + fullWidthColon());
    groupBox_2->setTitle(tr("Modbus master station config"));
}

} // namespace ZELStudio
