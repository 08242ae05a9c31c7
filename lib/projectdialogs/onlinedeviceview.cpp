#include "onlinedeviceview.h"

#include "commcontroller.h"
#include "devicelistmanager.h"
#include "devicemanager.h"
#include "devicescandialog.h"
#include "hardwareconfiguration.h"
#include "log/log.h"
#include "qsingleton.h"
#include "scanhandover.h"
#include "store/zelparsermanager.h"
#include "versioninfomanager.h"
#include "widgets/ipAddress.h"
#include "widgets/classictreestyle.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstring>

using TarselMonitor::DeviceBase;
namespace Handover = TarselMonitor::ScanHandover;

namespace ZELStudio {

namespace {

QString& configPathSetting()
{
    static QString path;
    return path;
}

bool rowHoldsRecord(const QTreeWidgetItem* item)
{
    return item && item->data(0, Qt::UserRole).canConvert<DeviceBase::DeviceBaseInfo>();
}

DeviceBase::DeviceBaseInfo rowRecord(const QTreeWidgetItem* item)
{
    return item->data(0, Qt::UserRole).value<DeviceBase::DeviceBaseInfo>();
}

DeviceListManager* catalogue()
{
    return QSingleton<DeviceListManager>::getInstance();
}

// The installed description that serves a model text, or null.
std::shared_ptr<HardwareConfiguration> descriptionOfModel(const QString& model)
{
    return catalogue()->getAppointNameDevice(catalogue()->getDeviceNameByAppointModel(model, QString(), QString()),
                                             QString());
}

// The families a new project can start from.
bool isProjectFamily(int family)
{
    return family >= DeviceBase::MODEL_VFD && family <= DeviceBase::MODEL_MOTION;
}

// The family of a find: the one the installed library files its model
// under, as the text identity of a network scan carries no family of its
// own; the family the device reported when the library does not say.
int familyOf(int reported, const std::shared_ptr<HardwareConfiguration>& description)
{
    const int filed =
        description ? TarselMonitor::DeviceScanDialog::familyOfTypeText(description->deviceCategory) : -1;
    return isProjectFamily(filed) ? filed : reported;
}

QByteArray markBytes(const char* field, int size)
{
    return Handover::fieldBytes(field, size);
}

// A scan button: 80 x 25, or wider where its text in the language shown
// needs it (an explicit minimum width would let the row cut the text).
class ScanButton : public QPushButton
{
public:
    using QPushButton::QPushButton;
    QSize sizeHint() const override { return QPushButton::sizeHint().expandedTo(QSize(80, 25)); }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

// A replaced scan ends its current probe first; this long it may take.
constexpr int kReplacedScanWaitMs = 3000;

} // namespace

OnlineDeviceView::OnlineDeviceView(QWidget* parent)
    : QWidget(parent)
{
    static const int registered =
        qRegisterMetaType<DeviceBase::DeviceBaseInfo>("TarselMonitor::DeviceBase::DeviceBaseInfo");
    Q_UNUSED(registered)
    buildForm();
    QMetaObject::connectSlotsByName(this);
}

OnlineDeviceView::~OnlineDeviceView()
{
    // Runs inside the wizard's teardown: no event loop here. The scan is
    // asked to stop and its late notices go to no one.
    if (isScanning()) {
        m_stopRequested = true;
        stopScanDevice();
    }
    if (ZELDebugger::CommController::sm_pInstance)
        ZELDebugger::CommController::sm_pInstance->detachScanCaller(this);
}

void OnlineDeviceView::setConfigPath(const QString& path)
{
    configPathSetting() = path;
}

QString OnlineDeviceView::configPath()
{
    if (!configPathSetting().isEmpty())
        return configPathSetting();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/config.ini");
}

void OnlineDeviceView::buildForm()
{
    setObjectName(QStringLiteral("OnlineDeviceView"));
    setWindowTitle(tr("Form"));
    resize(820, 440);
    auto* layout = new QVBoxLayout(this);
    auto* pageButtons = new QHBoxLayout;
    pushButtonCom = new QPushButton(tr("Serial port"), this);
    pushButtonCom->setObjectName(QStringLiteral("pushButtonCom"));
    pushButtonLan = new QPushButton(tr("Ethernet"), this);
    pushButtonLan->setObjectName(QStringLiteral("pushButtonLan"));
    auto* group = new QButtonGroup(this);
    for (QPushButton* button : {pushButtonCom, pushButtonLan}) {
        button->setMinimumSize(80, 25);
        button->setCheckable(true);
        group->addButton(button);
        pageButtons->addWidget(button);
    }
    group->setExclusive(true);
    pageButtons->addStretch();
    layout->addLayout(pageButtons);

    auto* groupBox = new QGroupBox(tr("Device list"), this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* groupLayout = new QVBoxLayout(groupBox);
    stackedWidget = new QStackedWidget(groupBox);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    groupLayout->addWidget(stackedWidget);
    layout->addWidget(groupBox);

    auto button = [](QWidget* parent, const QString& text, const char* name) {
        auto* made = new ScanButton(text, parent);
        made->setObjectName(QLatin1String(name));
        made->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        return made;
    };

    // Serial page.
    auto* page1 = new QWidget(stackedWidget);
    page1->setObjectName(QStringLiteral("page_1"));
    auto* page1Layout = new QVBoxLayout(page1);
    auto* serialRow = new QHBoxLayout;
    spinBoxStart = new QSpinBox(page1);
    spinBoxStart->setObjectName(QStringLiteral("spinBoxStart"));
    spinBoxEnd = new QSpinBox(page1);
    spinBoxEnd->setObjectName(QStringLiteral("spinBoxEnd"));
    for (QSpinBox* box : {spinBoxStart, spinBoxEnd}) {
        box->setMinimumSize(60, 25);
        box->setRange(0, 255);
        box->setValue(1);
    }
    auto* rangeLabel = new QLabel(tr("Slave address range") + QStringLiteral("[%1,%2]").arg(spinBoxStart->minimum()).arg(spinBoxStart->maximum()) + QStringLiteral("："), page1);
    rangeLabel->setObjectName(QStringLiteral("labelSlaveAddressRange"));
    serialRow->addWidget(rangeLabel);
    serialRow->addWidget(spinBoxStart);
    serialRow->addWidget(new QLabel(QStringLiteral("-"), page1));
    serialRow->addWidget(spinBoxEnd);
    pushButtonStartScan = button(page1, tr("Start scan"), "pushButtonStartScan");
    pushButtonStopScan = button(page1, tr("Stop scan"), "pushButtonStopScan");
    serialRow->addWidget(pushButtonStartScan);
    serialRow->addWidget(pushButtonStopScan);
    serialRow->addStretch();
    page1Layout->addLayout(serialRow);
    treeWidget = new QTreeWidget(page1);
    treeWidget->setObjectName(QStringLiteral("treeWidget"));
    page1Layout->addWidget(treeWidget);
    stackedWidget->addWidget(page1);

    // Network page.
    auto* page2 = new QWidget(stackedWidget);
    page2->setObjectName(QStringLiteral("page_2"));
    auto* page2Layout = new QVBoxLayout(page2);
    auto* networkRow = new QHBoxLayout;
    auto* ipLabel = new QLabel(tr("IP address range") + QStringLiteral("："), page2);
    ipLabel->setObjectName(QStringLiteral("labelIPAddressRange"));
    networkRow->addWidget(ipLabel);
    leIPStart = new IPAddress(page2);
    leIPStart->setObjectName(QStringLiteral("leIPStart"));
    leIPEnd = new IPAddress(page2);
    leIPEnd->setObjectName(QStringLiteral("leIPEnd"));
    for (IPAddress* editor : {leIPStart, leIPEnd}) {
        editor->setMinimumSize(180, 25);
        editor->setMaximumWidth(180);
    }
    networkRow->addWidget(leIPStart);
    networkRow->addWidget(new QLabel(QStringLiteral("-"), page2));
    networkRow->addWidget(leIPEnd);
    auto* portLabel = new QLabel(tr("Port") + QStringLiteral("："), page2);
    portLabel->setObjectName(QStringLiteral("labelPort"));
    networkRow->addWidget(portLabel);
    spinBoxPort = new QSpinBox(page2);
    spinBoxPort->setObjectName(QStringLiteral("spinBoxPort"));
    spinBoxPort->setMinimumSize(60, 25);
    networkRow->addWidget(spinBoxPort);
    pushButtonStartScanLan = button(page2, tr("Start scan"), "pushButtonStartScanLan");
    pushButtonStopScanLan = button(page2, tr("Stop scan"), "pushButtonStopScanLan");
    networkRow->addWidget(pushButtonStartScanLan);
    networkRow->addWidget(pushButtonStopScanLan);
    networkRow->addStretch();
    page2Layout->addLayout(networkRow);
    treeWidgetLan = new QTreeWidget(page2);
    treeWidgetLan->setObjectName(QStringLiteral("treeWidgetLan"));
    page2Layout->addWidget(treeWidgetLan);
    stackedWidget->addWidget(page2);

    progressBarUart = new QProgressBar(this);
    progressBarUart->setObjectName(QStringLiteral("progressBarUart"));
    progressBarUart->setRange(0, 0);
    progressBarUart->setAlignment(Qt::AlignCenter);
    progressBarUart->setFormat(tr("device scanning"));
    progressBarUart->hide();
    layout->addWidget(progressBarUart);
    labelScanConnectInfo = new QLabel(this);
    labelScanConnectInfo->setObjectName(QStringLiteral("labelScanConnectInfo"));
    labelScanConnectInfo->setAlignment(Qt::AlignCenter);
    labelScanConnectInfo->clear();
    labelScanConnectInfo->hide();
    layout->addWidget(labelScanConnectInfo);

    initTree(treeWidget);
    initTree(treeWidgetLan);

    const QSettings config(configPath(), QSettings::IniFormat);
    QString ip = config.value(QStringLiteral("NetworkInfo/IP")).toString();
    if (ip.isEmpty())
        ip = QStringLiteral("192.168.57.10");
    QString port = config.value(QStringLiteral("NetworkInfo/port")).toString();
    if (port.isEmpty())
        port = QStringLiteral("9006");
    // The port goes to the device as 16 bits: only 1 to 65535 can be meant.
    spinBoxPort->setRange(1, 65535);
    spinBoxPort->setSingleStep(1);
    spinBoxPort->setValue(port.toInt());
    leIPStart->setIP(ip);
    leIPEnd->setIP(ip);
    stackedWidget->setCurrentIndex(0);
    pushButtonCom->setChecked(true);
}

void OnlineDeviceView::initTree(QTreeWidget* tree)
{
    tree->clear();
    tree->setFrameShape(QFrame::NoFrame);
    tree->setHeaderHidden(false);
    ClassicTreeStyle::apply(tree);
    tree->setColumnCount(6);
    tree->setHeaderLabels({tr("Device type"), tr("Device model"), tr("Serial number"), tr("Device version"),
                           tr("Address"), tr("Current binding")});
    const int widths[] = {120, 150, 200, 150, 150, 100};
    for (int column = 0; column < 6; ++column)
        tree->setColumnWidth(column, widths[column]);
    tree->setColumnHidden(5, true);
    tree->header()->setStretchLastSection(true);
    tree->setRootIsDecorated(false);
}

void OnlineDeviceView::showEvent(QShowEvent* event)
{
    if (!m_firstShowDone) {
        m_firstShowDone = true;
        // The first look scans the page then shown, unless the user has
        // started (or stopped) a scan of it meanwhile: a scan begun behind a
        // stop would end in a no-find notice nobody asked for.
        QTimer::singleShot(100, this, [this] {
            if (!(stackedWidget->currentIndex() == 1 ? m_networkTried : m_serialTried))
                scanDeviceOnce();
        });
    }
    QWidget::showEvent(event);
}

bool OnlineDeviceView::isScanning() const
{
    return !pushButtonStartScan->isEnabled() || !pushButtonStartScanLan->isEnabled();
}

// ---- starting a scan ----------------------------------------------------------------

void OnlineDeviceView::scanDeviceOnce()
{
    // The waits of a start run events; a timer or a click may come in
    // meanwhile and must not start a second scan inside the first.
    if (m_starting)
        return;
    m_starting = true;
    if (stackedWidget->currentIndex() == 1)
        scanNetwork();
    else
        scanSerial();
    m_starting = false;
}

void OnlineDeviceView::on_pushButtonStartScan_clicked()
{
    scanDeviceOnce();
}

void OnlineDeviceView::on_pushButtonStartScanLan_clicked()
{
    scanDeviceOnce();
}

TarselMonitor::DeviceBase::ScanUartInfo OnlineDeviceView::getUartInfo() const
{
    DeviceBase::ScanUartInfo info;
    info.baudRate = 1000000;
    info.dataBits = 8;
    info.stopBits = 1;
    info.parity = 0;
    info.startAddress = uint8_t(spinBoxStart->value());
    info.endAddress = uint8_t(spinBoxEnd->value());
    info.scanAllBaudRates = true;
    info.baudRates = {115200, 921600, 2000000};
    if (QSingleton<VersionInfoManager>::getInstance()->getOEMInfo() == 1)
        info.baudRates << 9600;
    info.baudRates << 19200;
    return info;
}

TarselMonitor::DeviceBase::ScanLanInfo OnlineDeviceView::getLanInfo() const
{
    DeviceBase::ScanLanInfo info;
    info.udapTcpPort = uint16_t(spinBoxPort->value());
    info.lanPort = uint16_t(spinBoxPort->value());
    info.startAddress = leIPStart->getIP();
    info.endAddress = leIPEnd->getIP();
    return info;
}

bool OnlineDeviceView::handOver(const DeviceBase::ScanBaseStruct& conf)
{
    // A scan still probing would take the new request's place and its end
    // would pass for the new scan's; start only once the thread is idle.
    Handover::waitForScanThreadIdle(kReplacedScanWaitMs);
    if (Handover::scanThreadBusy()) {
        ZELLogger::writeLogInfo(1, QStringLiteral("scan not started: the previous scan still runs"), false);
        return false;
    }
    m_stopRequested = false;
    m_lastWasNetwork = conf.linkType == DeviceBase::LINK_LAN;
    scanDevice(conf, true);
    progressBarUart->show();
    labelScanConnectInfo->clear();
    labelScanConnectInfo->show();
    return true;
}

void OnlineDeviceView::scanSerial()
{
    m_serialTried = true;
    if (spinBoxEnd->value() < spinBoxStart->value()) {
        QMessageBox::information(this, tr("Error"), tr("Starting address must be less than the ending address"),
                                 QMessageBox::Ok);
        return;
    }
    setSerialInputsEnabled(false);
    m_stopRequested = true;
    stopScanDevice();
    if (treeWidget->topLevelItemCount() > 0) {
        clearTreeNode(treeWidget);
        Handover::pauseEvents(200);
    }
    DeviceBase::ScanBaseStruct conf;
    conf.linkType = DeviceBase::LINK_UART;
    conf.protocolType = DeviceBase::PROTOCOLTYPE(3);
    conf.modelType = DeviceBase::MODEL_SERVO;
    conf.uartInfo = getUartInfo();
    if (handOver(conf)) {
        // The replaced scan's end, handled while waiting, enabled the inputs.
        setSerialInputsEnabled(false);
        pushButtonStopScan->setEnabled(true);
        return;
    }
    restoreControls();
}

void OnlineDeviceView::setSerialInputsEnabled(bool enabled)
{
    pushButtonStartScan->setEnabled(enabled);
    spinBoxStart->setEnabled(enabled);
    spinBoxEnd->setEnabled(enabled);
}

void OnlineDeviceView::setNetworkInputsEnabled(bool enabled)
{
    pushButtonStartScanLan->setEnabled(enabled);
    leIPStart->setEnabled(enabled);
    leIPEnd->setEnabled(enabled);
    spinBoxPort->setEnabled(enabled);
}

bool OnlineDeviceView::isVaildIp(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral(
        "((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9][0-9]|[0-9])[\\.]){3}(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9][0-9]|[0-9])")));
    if (pattern.match(text).hasMatch())
        return true;
    QMessageBox::critical(this, tr("Error"), tr("IP address had wrong format"), QMessageBox::Ok);
    return false;
}

void OnlineDeviceView::scanNetwork()
{
    m_networkTried = true;
    const QString start = leIPStart->getIP();
    const QString end = leIPEnd->getIP();
    if (!isVaildIp(start) || !isVaildIp(end))
        return;
    const QStringList startParts = start.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    const QStringList endParts = end.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (startParts.size() != 4 || endParts.size() != 4) {
        QMessageBox::critical(this, tr("Error"), tr("IP address had wrong format"), QMessageBox::Ok);
        return;
    }
    if (startParts.mid(0, 3).join(QLatin1Char('.')) != endParts.mid(0, 3).join(QLatin1Char('.'))) {
        QMessageBox::critical(this, tr("Error"), tr("The start address and end address have different network ranges"),
                              QMessageBox::Ok);
        return;
    }
    if (startParts.at(3).toInt() > endParts.at(3).toInt()) {
        QMessageBox::critical(this, tr("Error"), tr("The start address cannot be greater than the end address"),
                              QMessageBox::Ok);
        return;
    }
    setNetworkInputsEnabled(false);
    m_stopRequested = true;
    stopScanDevice();
    if (treeWidgetLan->topLevelItemCount() > 0) {
        clearTreeNode(treeWidgetLan);
        Handover::pauseEvents(200);
    }
    DeviceBase::ScanBaseStruct conf;
    conf.linkType = DeviceBase::LINK_LAN;
    conf.protocolType = DeviceBase::PROTOCOLTYPE(5);
    conf.modelType = DeviceBase::MODEL_SERVO;
    conf.scanMode = DeviceBase::SCAN_IP_RANGE;
    conf.lanInfo = getLanInfo();
    if (handOver(conf)) {
        setNetworkInputsEnabled(false);
        pushButtonStopScanLan->setEnabled(true);
        return;
    }
    restoreControls();
}

void OnlineDeviceView::clearTreeNode(QTreeWidget* tree)
{
    tree->clear();
}

// ---- notices of the scan ------------------------------------------------------------

QString OnlineDeviceView::formatUartScanProgressText(const DeviceBase::ScanProgressUart& progress)
{
    return QStringLiteral("[%1:%2,%3:%4,%5:%6]")
        .arg(tr("Port number"), progress.portName.toUpper(), tr("Baud rate"), QString::number(progress.baudRate),
             tr("Address"), QString::number(int(progress.address)));
}

QString OnlineDeviceView::formatLanScanProgressText(const DeviceBase::ScanProgressLan& progress)
{
    return QStringLiteral("[%1:%2,%3:%4]")
        .arg(tr("IP Address"), progress.ipAddress, tr("Port"), QString::number(progress.port));
}

void OnlineDeviceView::scanProgressUart(const DeviceBase::ScanProgressUart& progress)
{
    labelScanConnectInfo->setText(tr("Scanning,please wait...") + formatUartScanProgressText(progress));
}

void OnlineDeviceView::scanProgressLan(const DeviceBase::ScanProgressLan& progress)
{
    labelScanConnectInfo->setText(tr("Scanning,please wait...") + formatLanScanProgressText(progress));
}

void OnlineDeviceView::deviceDiscovery(const QList<DeviceBaseInfo>& deviceInfos)
{
    for (const DeviceBaseInfo& info : deviceInfos) {
        if (info.linkType == DeviceBase::LINK_UART)
            addUartDeviceNode(info);
        else if (info.linkType == DeviceBase::LINK_LAN)
            addLanDeviceNode(info);
    }
}

QString OnlineDeviceView::getServoVersion(const uint8_t (&version)[4])
{
    QString text;
    for (int index = 3; index >= 0; --index)
        text += QStringLiteral("%1").arg(version[index], 2, 16, QLatin1Char('0'));
    text.insert(1, QLatin1Char('.'));
    text.insert(3, QLatin1Char('.'));
    text.insert(6, QLatin1Char('/'));
    text.insert(9, QLatin1Char('.'));
    return text;
}

void OnlineDeviceView::appendFind(QTreeWidget* tree, const DeviceBaseInfo& info, const QString& model,
                                  const QString& serial, const QString& version, const QString& address)
{
    const int family = familyOf(info.linkMark().deviceType, descriptionOfModel(model.trimmed()));
    auto* item = new QTreeWidgetItem(tree);
    item->setText(0, TarselMonitor::DeviceScanDialog::familyLabel(family));
    item->setText(1, model.trimmed());
    item->setText(2, serial.trimmed());
    item->setText(3, version);
    item->setText(4, address);
    item->setData(0, Qt::UserRole, QVariant::fromValue(info));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Checked);
}

void OnlineDeviceView::addUartDeviceNode(const DeviceBaseInfo& info)
{
    const DeviceBase::DeviceMark& mark = info.uartMark;
    const QByteArray serial = markBytes(mark.serialNumber, sizeof(mark.serialNumber));
    const QString port = QString::fromStdString(info.portName);
    for (int row = 0; row < treeWidget->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = treeWidget->topLevelItem(row);
        if (!rowHoldsRecord(item))
            continue;
        const DeviceBaseInfo listed = rowRecord(item);
        if (markBytes(listed.uartMark.serialNumber, sizeof(listed.uartMark.serialNumber)) == serial
            && QString::fromStdString(listed.portName).compare(port, Qt::CaseInsensitive) == 0)
            return;
    }
    const QString address =
        QStringLiteral("0x%1 (%2)").arg(QString::number(info.slaveAddress, 16).toUpper().rightJustified(2, QLatin1Char('0')), port.toUpper());
    appendFind(treeWidget, info, Handover::fieldText(mark.modelName, sizeof(mark.modelName)),
               Handover::fieldText(mark.serialNumber, sizeof(mark.serialNumber)), getServoVersion(mark.version), address);
}

void OnlineDeviceView::addLanDeviceNode(const DeviceBaseInfo& info)
{
    const DeviceBase::DeviceMark& mark = info.lanMark;
    auto sameMark = [](const DeviceBase::DeviceMark& a, const DeviceBase::DeviceMark& b) {
        return a.deviceType == b.deviceType && std::memcmp(a.version, b.version, sizeof(a.version)) == 0
               && markBytes(a.modelName, sizeof(a.modelName)) == markBytes(b.modelName, sizeof(b.modelName))
               && markBytes(a.serialNumber, sizeof(a.serialNumber)) == markBytes(b.serialNumber, sizeof(b.serialNumber))
               && markBytes(reinterpret_cast<const char*>(a.identityExtra), sizeof(a.identityExtra))
                      == markBytes(reinterpret_cast<const char*>(b.identityExtra), sizeof(b.identityExtra));
    };
    for (int row = 0; row < treeWidgetLan->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = treeWidgetLan->topLevelItem(row);
        if (!rowHoldsRecord(item))
            continue;
        const DeviceBaseInfo listed = rowRecord(item);
        if (listed.lanPort == info.lanPort && listed.udapTcpPort == info.udapTcpPort
            && listed.ipAddress == info.ipAddress && listed.lanStation == info.lanStation && sameMark(listed.lanMark, mark))
            return;
    }
    appendFind(treeWidgetLan, info, Handover::fieldText(mark.modelName, sizeof(mark.modelName)),
               Handover::fieldText(mark.serialNumber, sizeof(mark.serialNumber)),
               Handover::fieldText(mark.firmwareVersion, sizeof(mark.firmwareVersion)),
               QString::fromStdString(info.ipAddress));
}

void OnlineDeviceView::restoreControls()
{
    progressBarUart->hide();
    labelScanConnectInfo->clear();
    labelScanConnectInfo->hide();
    setSerialInputsEnabled(true);
    pushButtonStopScan->setEnabled(false);
    if (treeWidget->topLevelItemCount() > 0)
        treeWidget->setCurrentItem(treeWidget->topLevelItem(0));
    setNetworkInputsEnabled(true);
    pushButtonStopScanLan->setEnabled(false);
    if (treeWidgetLan->topLevelItemCount() > 0)
        treeWidgetLan->setCurrentItem(treeWidgetLan->topLevelItem(0));
}

void OnlineDeviceView::scanDeviceDone()
{
    const int count = m_lastWasNetwork ? treeWidgetLan->topLevelItemCount() : treeWidget->topLevelItemCount();
    restoreControls();
    if (!m_stopRequested && count == 0)
        tipNoDeviceFound(m_lastWasNetwork);
}

void OnlineDeviceView::tipNoDeviceFound(bool network)
{
    if (!isVisible())
        return;
    const QString text =
        QStringLiteral("%1:\n1. %2\n2. %3\n3. %4\n4. %5")
            .arg(tr("No device detected, please check"),
                 network ? tr("Whether the device power cable and network cable are properly connected.")
                         : tr("Whether the device power cable and serial cable are properly connected."),
                 network ? tr("Whether the device IP address conflicts with others, and whether the communication "
                              "port is occupied by other programs.")
                         : tr("Whether the device serial port number is occupied by other programs."),
                 network ? tr("Whether the network communication parameters (IP address range, port number) are "
                              "configured correctly, and whether the computer and device are on the same network "
                              "segment.")
                         : tr("Whether the serial communication parameters (baud rate, slave address range, stop "
                              "bits, parity, etc.) are configured correctly."),
                 tr("If the above checks are all correct, try unplugging and replugging the communication cable and "
                    "restarting the device communication."));
    QMessageBox::warning(this, tr("Warning"), text, QMessageBox::Ok);
}

// ---- stopping and page changes --------------------------------------------------------

void OnlineDeviceView::on_pushButtonStopScan_clicked()
{
    m_stopRequested = true;
    stopScanDevice();
}

void OnlineDeviceView::on_pushButtonStopScanLan_clicked()
{
    m_stopRequested = true;
    stopScanDevice();
}

void OnlineDeviceView::waitStopScanDevice(int milliseconds)
{
    if (!isScanning())
        return;
    m_stopRequested = true;
    stopScanDevice();
    int rounds = qMax(1, milliseconds / 100);
    while (isScanning() && rounds-- > 0) {
        // A scan taken over by another caller never reports back here.
        ZELDebugger::CommController* controller = ZELDebugger::CommController::sm_pInstance;
        if (controller && controller->scanCaller() != this) {
            restoreControls();
            break;
        }
        Handover::pauseEvents(100);
        // A stop asked for before the scan thread began its scan is not
        // seen by it; asking again each round costs nothing.
        if (isScanning())
            stopScanDevice();
    }
}

void OnlineDeviceView::on_pushButtonCom_clicked(bool checked)
{
    if (!checked)
        return;
    if (!pushButtonStartScanLan->isEnabled())
        waitStopScanDevice(3000);
    stackedWidget->setCurrentIndex(0);
    if (!m_serialTried)
        scanDeviceOnce();
}

void OnlineDeviceView::on_pushButtonLan_clicked(bool checked)
{
    if (!checked)
        return;
    if (!pushButtonStartScan->isEnabled())
        waitStopScanDevice(3000);
    stackedWidget->setCurrentIndex(1);
    if (!m_networkTried)
        scanDeviceOnce();
}

void OnlineDeviceView::on_treeWidget_itemDoubleClicked(QTreeWidgetItem*, int)
{
    emit doubleClickItemSignals();
}

void OnlineDeviceView::on_treeWidgetLan_itemDoubleClicked(QTreeWidgetItem*, int)
{
    emit doubleClickItemSignals();
}

// ---- the chosen devices -----------------------------------------------------------------

QVector<std::shared_ptr<HardwareConfiguration>> OnlineDeviceView::getHardwareConfigurations()
{
    QVector<std::shared_ptr<HardwareConfiguration>> result;
    const bool network = stackedWidget->currentIndex() == 1;
    QTreeWidget* tree = network ? treeWidgetLan : treeWidget;
    int made = 0;
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = tree->topLevelItem(row);
        if (!rowHoldsRecord(item))
            continue;
        const DeviceBaseInfo record = rowRecord(item);
        const DeviceBase::DeviceMark& mark = network ? record.lanMark : record.uartMark;
        if (item->checkState(0) != Qt::Checked)
            continue;
        // A project starts from a drive, a converter, a PLC or a motion
        // controller.
        auto description = descriptionOfModel(item->text(1));
        if (!description || !isProjectFamily(familyOf(mark.deviceType, description)))
            continue;
        const QString deviceName = made == 0 ? QStringLiteral("device") : QStringLiteral("device_%1").arg(made);
        // Checked before the bind, so a find whose link is gone is not
        // bound in name only.
        QString message;
        if (!Handover::linkAvailable(record, record.linkType, message)
            || !TarselMonitor::DeviceManager::bindDevice(deviceName, record)) {
            ZELLogger::writeLogInfo(1, QStringLiteral("bind %1 failed %2").arg(deviceName, message), false);
            continue;
        }
        description->name = deviceName;
        writeToCache(record, description);
        result << description;
        ++made;
    }
    return result;
}

void OnlineDeviceView::writeToCache(const DeviceBaseInfo& info, const std::shared_ptr<HardwareConfiguration>& description)
{
    if (!description)
        return;
    if (info.linkType == DeviceBase::LINK_UART) {
        Handover::writeSerialSettings(description, info);
        Handover::writeLinkIdentifier(description, QStringLiteral("CommunicationType"), QStringLiteral("0"));
    } else if (info.linkType == DeviceBase::LINK_LAN) {
        DeviceConnectInfo& connect = description->connectInfo;
        connect.connectMode = DeviceConnectInfo::Network;
        connect.ipAddress = QString::fromStdString(info.ipAddress);
        connect.protocolType = qint32(info.protocolType);
        connect.networkPort = QString::number(info.lanPort);
        Handover::writeLinkIdentifier(description, QStringLiteral("IpAddr"), connect.ipAddress);
        Handover::writeLinkIdentifier(description, QStringLiteral("Port"), connect.networkPort);
        Handover::writeLinkIdentifier(description, QStringLiteral("CommunicationType"), QStringLiteral("1"));
    }
}

} // namespace ZELStudio
