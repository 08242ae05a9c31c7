#include "modbusslavestationconfigviewer.h"

#include "pagehelpers.h"

#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

namespace ZELStudio {

namespace {

const QString kStationRange = QStringLiteral("StationNumberRange");

} // namespace

ModbusSlaveStationConfigViewer::ModbusSlaveStationConfigViewer(const QString& key, QWidget* parent)
    : ModbusStationPage(key, QStringLiteral("SlaveStationConfigParameter"), parent)
{
    setObjectName(QStringLiteral("ModbusSlaveStationConfigViewer"));
    resize(400, 300);
    groupBox = addGroup("groupBox", QStringLiteral("Modbus RTU/ASCII"));
    spinBoxNumber = namedChild<QSpinBox>(groupBox, "spinBoxNumber");
    spinBoxTimeout = namedChild<QSpinBox>(groupBox, "spinBoxTimeout");
    spinBoxEnable = namedChild<QSpinBox>(groupBox, "spinBoxEnable");
    labelBaudRate = addRow(groupBox, "labelBaudRate", spinBoxNumber);
    labelDataBit = addRow(groupBox, "labelDataBit", spinBoxTimeout);
    labelStopBit = addRow(groupBox, "labelStopBit", spinBoxEnable);
    bindSpinBox(spinBoxNumber, QStringLiteral("StationNumber"), 1, 247);
    bindSpinBox(spinBoxTimeout, QStringLiteral("TimeOut"), 2, 65535);
    bindSpinBox(spinBoxEnable, QStringLiteral("EnableAddr"), 0, 98303);
}

bool ModbusSlaveStationConfigViewer::loadData()
{
    // A description without a station range would give 0..0 and the next
    // save would store station 0: keep the Modbus range then.
    if (getBaseExtendType(kStationRange))
        setSpinBoxRange(spinBoxNumber, kStationRange);
    else
        spinBoxNumber->setRange(1, 247);
    const int minimum = spinBoxNumber->minimum();
    const int maximum = spinBoxNumber->maximum();
    spinBoxNumber->setEnabled(minimum != maximum);
    labelBaudRate->setText(tr("Slave station number")
                           + (minimum == maximum ? QString() : QStringLiteral("[%1..%2]").arg(minimum).arg(maximum))
                           + fullWidthColon());
    return ModbusStationPage::loadData();
}

void ModbusSlaveStationConfigViewer::initText()
{
    groupBox->setTitle(tr("Modbus RTU/ASCII"));
    labelBaudRate->setText(tr("Slave station number") + QStringLiteral("[1..247]") + fullWidthColon());
    labelDataBit->setText(tr("Timeout") + QStringLiteral("(ms)") + fullWidthColon());
    labelStopBit->setText(tr("Slave enable variable") + fullWidthColon() + QStringLiteral("M"));
}

bool ModbusSlaveStationConfigViewer::download()
{
    return downloadAtSlotAddress(false);
}

} // namespace ZELStudio
