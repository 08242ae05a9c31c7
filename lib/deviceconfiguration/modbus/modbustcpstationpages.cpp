#include "modbustcpstationpages.h"

#include "ipAddress.h"
#include "pagehelpers.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>

namespace ZELStudio {

namespace {

const QString kMasterSection = QStringLiteral("MasterStationConfigParameter");
const QString kSlaveSection = QStringLiteral("SlaveStationConfigParameter");
const QString kIpAddr = QStringLiteral("IpAddr");
const QString kPort = QStringLiteral("Port");
// A port item is two bytes on the device: a larger number would arrive cut.
constexpr int kMaxPort = 65535;

bool isAddress(const QString& text)
{
    QString compact = text;
    compact.remove(QRegularExpression(QStringLiteral("\\s")));
    return isDottedQuad(compact);
}

// The master index field of the form is never used: hidden and disabled.
void addHiddenMasterIndex(QGroupBox* group, const char* caption)
{
    auto* index = namedChild<QLineEdit>(group, "lineEditMasterIndex");
    index->setEnabled(false);
    index->hide();
    auto* label = namedChild<QLabel>(group, "labelMasterIndex");
    label->setText(QString::fromUtf8(caption));
    label->hide();
}

} // namespace

ModbusTcpMasterStationConfigViewer::ModbusTcpMasterStationConfigViewer(const QString& key, QWidget* parent)
    : ModbusStationPage(key, kMasterSection, parent)
{
    setObjectName(QStringLiteral("ModbusTcpMasterStationConfigViewer"));
    resize(400, 300);
    QGroupBox* group = addGroup("groupBox", QStringLiteral("Modbus TCP"));
    auto* spinBoxIntercal = namedChild<QSpinBox>(group, "spinBoxIntercal");
    labelInterval = addRow(group, "labelInterval", spinBoxIntercal);
    bindSpinBox(spinBoxIntercal, QStringLiteral("FrameIntervalTime"), 1, 65535, true);
}

void ModbusTcpMasterStationConfigViewer::initText()
{
    labelInterval->setText(tr("Frame Interval") + QStringLiteral("(ms)") + fullWidthColon());
}

ModbusTcpSlaveStationConfigViewer::ModbusTcpSlaveStationConfigViewer(const QString& key, QWidget* parent)
    : ModbusStationPage(key, kSlaveSection, parent)
{
    setObjectName(QStringLiteral("ModbusTcpSlaveStationConfigViewer"));
    resize(400, 300);
    groupBox = addGroup("groupBox", QStringLiteral("Modbus TCP"));
    addHiddenMasterIndex(groupBox, "Master station index：");
    lineEditIp = namedChild<IPAddress>(groupBox, "lineEditIp");
    auto* spinBoxPort = namedChild<QSpinBox>(groupBox, "spinBoxPort");
    auto* spinBoxNumber = namedChild<QSpinBox>(groupBox, "spinBoxNumber");
    auto* spinBoxTimeout = namedChild<QSpinBox>(groupBox, "spinBoxTimeout");
    auto* spinBoxEnable = namedChild<QSpinBox>(groupBox, "spinBoxEnable");
    m_labels = {addRow(groupBox, "labelIp", lineEditIp), addRow(groupBox, "labelPort", spinBoxPort),
                addRow(groupBox, "labelStationNumber", spinBoxNumber), addRow(groupBox, "labelTimeout", spinBoxTimeout),
                addRow(groupBox, "labelEnableVariable", spinBoxEnable)};
    lineEditIp->setFixedSize(180, 25);
    bindSpinBox(spinBoxNumber, QStringLiteral("StationNumber"), 1, 247);
    bindSpinBox(spinBoxTimeout, QStringLiteral("TimeOut"), 2, 65535);
    bindSpinBox(spinBoxEnable, QStringLiteral("EnableAddr"), 0, 98303);
    bindSpinBox(spinBoxPort, kPort, 1, kMaxPort);
    connect(lineEditIp, &IPAddress::textChangedSignals, this, &ModbusTcpSlaveStationConfigViewer::ipTextChangedSlots);
}

bool ModbusTcpSlaveStationConfigViewer::loadData()
{
    ModbusStationPage::loadData();
    const QString address = stored(kIpAddr);
    if (isAddress(address))
        lineEditIp->setIP(address);
    return true;
}

bool ModbusTcpSlaveStationConfigViewer::saveData()
{
    ModbusStationPage::saveData();
    const QString address = lineEditIp->getIP();
    if (isAddress(address))
        store(kIpAddr, address);
    return true;
}

void ModbusTcpSlaveStationConfigViewer::initText()
{
    const QString colon = fullWidthColon();
    groupBox->setTitle(tr("Modbus TCP"));
    const QStringList texts{tr("IP address") + colon, tr("Port") + colon,
                            tr("Slave station number") + QStringLiteral("[1..247]") + colon,
                            tr("Timeout") + QStringLiteral("(ms)") + colon,
                            tr("Slave enable variable") + colon + QStringLiteral("M")};
    for (int i = 0; i < m_labels.size(); ++i)
        m_labels.at(i)->setText(texts.at(i));
}

void ModbusTcpSlaveStationConfigViewer::ipTextChangedSlots(const QString& text)
{
    if (stored(kIpAddr).compare(text, Qt::CaseInsensitive) == 0 || !isAddress(text))
        return;
    store(kIpAddr, text);
    emit modifyCacheSignals();
}

ModbusTcpLocalSlaveStationConfigViewer::ModbusTcpLocalSlaveStationConfigViewer(const QString& key, QWidget* parent)
    : ModbusStationPage(key, kSlaveSection, parent)
{
    setObjectName(QStringLiteral("ModbusTcpLocalSlaveStationConfigViewer"));
    resize(400, 300);
    groupBox = addGroup("groupBox", QStringLiteral("Modbus TCP"));
    addHiddenMasterIndex(groupBox, "Slave station index：");
    auto* spinBoxPort = namedChild<QSpinBox>(groupBox, "spinBoxPort");
    labelPort = addRow(groupBox, "labelPort", spinBoxPort);
    bindSpinBox(spinBoxPort, kPort, 1, kMaxPort);
}

void ModbusTcpLocalSlaveStationConfigViewer::initText()
{
    groupBox->setTitle(tr("Modbus TCP"));
    labelPort->setText(tr("Port") + fullWidthColon());
}

} // namespace ZELStudio
