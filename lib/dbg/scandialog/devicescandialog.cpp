// The scan half of the device scan dialog: the form, the scan settings,
// starting and stopping scans, progress lines and the end of a scan.

#include "devicescandialog.h"
#include "scanhandover.h"

#include "devicescandialogui.h"

#include "commcontroller.h"
#include "log/log.h"
#include "qsingleton.h"
#include "scanthread.h"
#include "store/zelparsermanager.h"
#include "widgets/customLoadingDialog.h"
#include "widgets/ipAddress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeWidget>

namespace TarselMonitor {

namespace {

ZELStudio::ZELParserManager* store()
{
    return ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance();
}

// How long a new scan waits for a replaced scan to leave the scan thread.
constexpr int kReplacedScanWaitMs = 5000;

bool isLoopbackInterface(const QNetworkInterface& networkInterface)
{
    return networkInterface.flags().testFlag(QNetworkInterface::IsLoopBack)
        || networkInterface.humanReadableName().contains(QLatin1String("Loopback"), Qt::CaseInsensitive);
}

} // namespace

DeviceScanDialog::DeviceScanDialog(const QString& deviceName, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_DeviceScanDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->listViewChannal->setVisible(false);
    currentDeviceName = deviceName;

    setWindowTitle(tr("Scan online devices"));
    ui->pButtonOK->setText(tr("Ok"));
    ui->pButtonClose->setText(tr("Close"));
    ui->groupBoxUart->setTitle(tr("Serial port parameters"));
    ui->labBaudrate->setText(tr("Baud rate"));
    ui->labDataBit->setText(tr("Data bit"));
    ui->cbBoxAdjustBaudrate->setText(tr("Baud rate adaptation"));
    ui->labStopBit->setText(tr("Stop bit"));
    ui->labParity->setText(tr("Check bit"));
    ui->groupBoxAddress->setTitle(tr("Slave address range") + QStringLiteral("(0~255)"));
    ui->labelStart->setText(tr("Start Address"));
    ui->labelEnd->setText(tr("End Address"));
    ui->pbtClearHistoryUart->setText(tr("Clear History"));
    ui->uartScanBtn->setText(tr("Scan"));
    ui->GroupBoxIPAddress->setTitle(tr("IP address range"));
    ui->labelStartIP->setText(tr("Start Address"));
    ui->labelEndIP->setText(tr("End Address"));
    ui->pbtClearHistoryLan->setText(tr("Clear History"));
    ui->netScanBtn->setText(tr("Scan"));
    ui->labelScanMode->setText(tr("Scan mode"));
    ui->labelNetInterface->setText(tr("Gateway"));

    initChannalListView();
    initUartForm();
    initLanForm();

    for (QTreeWidget* tree : {ui->treeWidgetUart, ui->treeWidgetLan}) {
        connect(tree, &QTreeWidget::itemDoubleClicked, this, &DeviceScanDialog::onItemdoubleClicked);
        tree->setContextMenuPolicy(Qt::CustomContextMenu);
    }
    connect(ui->treeWidgetUart, &QWidget::customContextMenuRequested, this, &DeviceScanDialog::popUartMenu);
    connect(ui->treeWidgetLan, &QWidget::customContextMenuRequested, this, &DeviceScanDialog::popLanMenu);

    ui->stackedWidget->setCurrentIndex(0);
    ui->groupBoxUart->setVisible(false);

    scanOnceTimer = new QTimer(this);
    scanOnceTimer->setSingleShot(true);
    scanOnceTimer->setInterval(500);
    connect(scanOnceTimer, &QTimer::timeout, this, &DeviceScanDialog::scanDeviceOnce);
}

DeviceScanDialog::~DeviceScanDialog()
{
    scanOnceTimer->stop();
    waitStopScanDevice(3000);
    if (ZELDebugger::CommController::sm_pInstance)
        ZELDebugger::CommController::sm_pInstance->detachScanCaller(this);
    waitCommandQuit();
    delete ui;
    ui = nullptr;
}

void DeviceScanDialog::setCurrentDeviceName(const QString& deviceName)
{
    currentDeviceName = deviceName;
}

// ---- form set-up ------------------------------------------------------------

void DeviceScanDialog::initChannalListView()
{
    auto* model = new QStandardItemModel(ui->listViewChannal);
    auto* row = new QStandardItem(tr("Serial port"));
    row->setEditable(false);
    model->appendRow(row);
    ui->listViewChannal->setModel(model);
    ui->listViewChannal->setCurrentIndex(model->index(0, 0));
    connect(ui->listViewChannal->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DeviceScanDialog::handleSelectionChanged);
}

void DeviceScanDialog::initUartForm()
{
    ui->cbBoxBaudrate->addItems({QStringLiteral("9600"), QStringLiteral("19200"), QStringLiteral("115200"),
                                 QStringLiteral("256000"), QStringLiteral("1000000"), QStringLiteral("2000000")});
    ui->cbBoxBaudrate->setCurrentText(QStringLiteral("1000000"));
    ui->cbBoxDataBit->addItems({QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")});
    ui->cbBoxDataBit->setCurrentText(QStringLiteral("8"));
    ui->cbBoxStopBit->addItems({QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2")});
    ui->cbBoxParity->addItems({QStringLiteral("NOPARITY"), QStringLiteral("ODDPARITY"), QStringLiteral("EVENPARITY"),
                               QStringLiteral("MARKPARITY"), QStringLiteral("SPACEPARITY")});
    for (QLineEdit* edit : {ui->lineEditStartAddress, ui->lineEditEndAddress}) {
        edit->setText(QStringLiteral("1"));
        edit->setPlaceholderText(tr("Address(int)"));
    }
    ui->progressBarUart->setRange(0, 0);
    ui->progressBarUart->setAlignment(Qt::AlignCenter);
    ui->progressBarUart->setFormat(tr("device scanning"));
    ui->progressBarUart->setVisible(false);
    ui->labelScanConnectInfoUart->setVisible(false);
    ui->labelScanConnectInfoUart->clear();
    ui->labelScanConnectInfoUart->setAlignment(Qt::AlignCenter);
    initTreeWidget(ui->treeWidgetUart, false);
    // Serial scans take their line settings from uartScanInfo alone.
    for (QComboBox* box : {ui->cbBoxBaudrate, ui->cbBoxDataBit, ui->cbBoxStopBit, ui->cbBoxParity})
        box->setEnabled(false);
    ui->cbBoxAdjustBaudrate->setVisible(false);
}

void DeviceScanDialog::initLanForm()
{
    ui->progressBarLan->setRange(0, 0);
    ui->progressBarLan->setAlignment(Qt::AlignCenter);
    ui->progressBarLan->setFormat(tr("device scanning"));
    ui->progressBarLan->setVisible(false);
    ui->labelScanConnectInfoLan->setVisible(false);
    ui->labelScanConnectInfoLan->clear();
    ui->labelScanConnectInfoLan->setAlignment(Qt::AlignCenter);

    QString start;
    QString end;
    if (proposeIpRange(getLocalIp(), start, end)) {
        ui->leIPStart->setIP(start);
        ui->leIPEnd->setIP(end);
    }
    // Appending to the empty box selects "UDP", which sets the page up for
    // the broadcast scan.
    ui->cbbScanMode->addItem(QStringLiteral("UDP"));
    ui->cbbScanMode->addItem(QStringLiteral("TCP"));
    initTreeWidget(ui->treeWidgetLan, true);
}

bool DeviceScanDialog::proposeIpRange(const QString& localIp, QString& start, QString& end)
{
    if (localIp.isEmpty())
        return false;
    const QStringList parts = localIp.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    const QString prefix = parts.mid(0, 3).join(QLatin1Char('.'));
    start = prefix + QStringLiteral(".0");
    end = prefix + QStringLiteral(".10");
    return true;
}

QString DeviceScanDialog::pickLocalIp(const QStringList& addresses)
{
    QString last;
    for (const QString& address : addresses) {
        QHostAddress host;
        if (!host.setAddress(address) || host.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        last = address;
        if (address.startsWith(QLatin1String("192.168")))
            return address;
    }
    return last;
}

QString DeviceScanDialog::getLocalIp() const
{
    // The machine's own addresses come from its interfaces: resolving the
    // host name gives a loopback alias on many Linux systems.
    QStringList addresses;
    for (const QNetworkInterface& networkInterface : QNetworkInterface::allInterfaces()) {
        const auto flags = networkInterface.flags();
        if (isLoopbackInterface(networkInterface) || !flags.testFlag(QNetworkInterface::IsUp))
            continue;
        for (const QNetworkAddressEntry& entry : networkInterface.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                addresses << entry.ip().toString();
        }
    }
    return pickLocalIp(addresses);
}

void DeviceScanDialog::setDefaultConf(const ScanDevConfigInfo& info)
{
    if (info.tabIndex != 2) {
        auto* model = ui->listViewChannal->model();
        if (model && info.tabIndex >= 0 && info.tabIndex < model->rowCount())
            ui->listViewChannal->setCurrentIndex(model->index(info.tabIndex, 0));
        ui->stackedWidget->setCurrentIndex(info.tabIndex);
    }
    ui->labelScanMode->setVisible(false);
    ui->cbbScanMode->setVisible(false);
    if (info.lanScanMode == 1)
        ui->cbbScanMode->setCurrentText(QStringLiteral("UDP"));
    else if (info.lanScanMode == 0)
        ui->cbbScanMode->setCurrentText(QStringLiteral("TCP"));
    if (!info.lanStartAddress.isEmpty())
        ui->leIPStart->setIP(info.lanStartAddress);
    if (!info.lanEndAddress.isEmpty())
        ui->leIPEnd->setIP(info.lanEndAddress);
}

void DeviceScanDialog::getDefaultConf(ScanDevConfigInfo& info)
{
    info.tabIndex = ui->stackedWidget->currentIndex();
    info.uartStartAddress = ui->lineEditStartAddress->text();
    info.uartEndAddress = ui->lineEditEndAddress->text();
    info.lanStartAddress = ui->leIPStart->getIP();
    info.lanEndAddress = ui->leIPEnd->getIP();
    const QString mode = ui->cbbScanMode->currentText();
    if (mode == QLatin1String("TCP"))
        info.lanScanMode = 0;
    else if (mode == QLatin1String("UDP"))
        info.lanScanMode = 1;
}

void DeviceScanDialog::setUartDefaultConnnectInfo(DeviceBase::ScanUartInfo info)
{
    uartScanInfo = info;
}

void DeviceScanDialog::setLanDefaultConnnectInfo(const DeviceBase::ScanLanInfo& info)
{
    lanScanInfo = info;
}

void DeviceScanDialog::on_cbbScanMode_currentIndexChanged(int index)
{
    if (index != 0 && index != 1)
        return;
    const bool range = index == 1;
    for (QWidget* widget : std::initializer_list<QWidget*>{ui->labelStartIP, ui->leIPStart, ui->labelEndIP,
                                                            ui->leIPEnd, ui->FrameIP})
        widget->setVisible(range);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{ui->labelNetInterface, ui->cbbNetInterface, ui->FrameNetwork})
        widget->setVisible(!range);
}

DeviceBase::DEVICEMODELTYPE DeviceScanDialog::familyOfTypeText(const QString& typeText)
{
    if (typeText.compare(QLatin1String("vfd"), Qt::CaseInsensitive) == 0)
        return DeviceBase::MODEL_VFD;
    if (typeText.compare(QLatin1String("servo"), Qt::CaseInsensitive) == 0)
        return DeviceBase::MODEL_SERVO;
    if (typeText.compare(QLatin1String("plc"), Qt::CaseInsensitive) == 0)
        return DeviceBase::MODEL_PLC;
    if (typeText.compare(QLatin1String("Motion Control"), Qt::CaseInsensitive) == 0)
        return DeviceBase::MODEL_MOTION;
    return DeviceBase::MODEL_OTHER;
}

void DeviceScanDialog::initDeviceType()
{
    const auto description = store()->getMainConfiguration(currentDeviceName);
    if (description)
        deviceModelType = familyOfTypeText(description->deviceCategory);
}

void DeviceScanDialog::setProtocolsForFamily(bool serial, bool network)
{
    DeviceBase::PROTOCOLTYPE uart = uartProtocol;
    DeviceBase::PROTOCOLTYPE lan = lanProtocol;
    switch (deviceModelType) {
    case DeviceBase::MODEL_VFD:
        uart = DeviceBase::MODBUS_RTU;
        lan = DeviceBase::UDAP_TCP;
        break;
    case DeviceBase::MODEL_SERVO:
        uart = DeviceBase::MODBUS_RTU;
        lan = DeviceBase::MODBUS_ASCII;
        break;
    case DeviceBase::MODEL_PLC:
    case DeviceBase::MODEL_MOTION:
        uart = DeviceBase::UDAP_UART;
        lan = DeviceBase::UDAP_TCP;
        break;
    case DeviceBase::MODEL_OTHER:
    case DeviceBase::MODEL_RESERVED:
        uart = DeviceBase::PROTOCOL_AUTO;
        lan = DeviceBase::PROTOCOL_AUTO;
        break;
    default:
        break;  // an unknown family keeps what was used before
    }
    if (serial)
        uartProtocol = uart;
    if (network)
        lanProtocol = lan;
}

void DeviceScanDialog::initNetInterfaces()
{
    for (const QNetworkInterface& networkInterface : QNetworkInterface::allInterfaces()) {
        if (isLoopbackInterface(networkInterface))
            continue;
        const QString name = networkInterface.humanReadableName();
        if (ui->cbbNetInterface->findText(name, Qt::MatchExactly) >= 0)
            continue;
        ui->cbbNetInterface->addItem(name, networkInterface.name());
    }
}

void DeviceScanDialog::showEvent(QShowEvent* event)
{
    initDeviceType();
    initNetInterfaces();
    QDialog::showEvent(event);
    scanOnceTimer->start();
}

void DeviceScanDialog::scanDeviceOnce()
{
    if (!isVisible())
        return;
    QWidget* page = ui->stackedWidget->currentWidget();
    if (page == ui->pageUart)
        on_uartScanBtn_clicked();
    else if (page == ui->pageLan)
        on_netScanBtn_clicked();
}

// ---- waiting without blocking -----------------------------------------------

void DeviceScanDialog::pauseEvents(int ms)
{
    ScanHandover::pauseEvents(ms);
}

void DeviceScanDialog::waitForScanThreadIdle(int ms)
{
    ScanHandover::waitForScanThreadIdle(ms);
}

bool DeviceScanDialog::scanThreadBusy() const
{
    return ScanHandover::scanThreadBusy();
}

// ---- serial scan --------------------------------------------------------------

bool DeviceScanDialog::initUartConnect()
{
    const int start = ui->lineEditStartAddress->text().trimmed().toInt();
    const int end = ui->lineEditEndAddress->text().trimmed().toInt();
    if (end < start) {
        QMessageBox::information(this, tr("Error"), tr("Starting address must be less than the ending address"));
        return false;
    }
    uartScanInfo.startAddress = uint8_t(start & 0xFF);
    uartScanInfo.endAddress = uint8_t(end & 0xFF);
    setProtocolsForFamily(true, false);
    return true;
}

void DeviceScanDialog::on_uartScanBtn_clicked()
{
    if (scanStarting)
        return;
    scanStarting = true;
    struct Done
    {
        bool& flag;
        ~Done() { flag = false; }
    } done{scanStarting};

    const int generation = closeGeneration;
    stopRequested = true;
    stopScanDevice();
    if (ui->treeWidgetUart->topLevelItemCount() > 0) {
        clearTree(ui->treeWidgetUart);
        ui->progressBarLan->setVisible(false);
        ui->labelScanConnectInfoLan->clear();
        ui->labelScanConnectInfoLan->setVisible(false);
        pauseEvents(200);
    }
    if (!initUartConnect())
        return;

    DeviceBase::ScanBaseStruct conf;
    conf.linkType = DeviceBase::LINK_UART;
    conf.protocolType = uartProtocol;
    conf.modelType = deviceModelType;
    conf.uartInfo = uartScanInfo;
    conf.lanInfo = DeviceBase::ScanLanInfo();

    waitForScanThreadIdle(kReplacedScanWaitMs);
    if (generation != closeGeneration)
        return;
    if (scanThreadBusy()) {
        ZELLogger::writeLogInfo(1, tr("串口扫描未开始: 上一次扫描仍在进行"), false);
        return;
    }
    stopRequested = false;
    lanScanActive = false;
    scanIdle = false;
    ui->groupBoxUart->setEnabled(false);
    ui->groupBoxAddress->setEnabled(false);
    ui->progressBarUart->setVisible(true);
    ui->labelScanConnectInfoUart->clear();
    ui->labelScanConnectInfoUart->setVisible(true);
    ZELLogger::writeLogInfo(0, tr("串口开始扫描设备"), false);
    scanDevice(conf, true);
}

// ---- network scan -------------------------------------------------------------

bool DeviceScanDialog::isIp(const QString& text)
{
    QString compact = text;
    compact.remove(QRegularExpression(QStringLiteral("\\s")));
    static const QRegularExpression pattern(QStringLiteral(
        "^((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9][0-9]|[0-9])[\\.]){3}(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9][0-9]|[0-9])$"));
    if (pattern.match(compact).hasMatch())
        return true;
    QMessageBox::critical(this, tr("Error"), tr("IP address had wrong format"));
    return false;
}

void DeviceScanDialog::on_netScanBtn_clicked()
{
    if (scanStarting)
        return;
    scanStarting = true;
    struct Done
    {
        bool& flag;
        ~Done() { flag = false; }
    } done{scanStarting};

    const int generation = closeGeneration;
    stopRequested = true;
    stopScanDevice();
    if (ui->treeWidgetLan->topLevelItemCount() > 0) {
        clearTree(ui->treeWidgetLan);
        ui->progressBarUart->setVisible(false);
        ui->labelScanConnectInfoUart->clear();
        ui->labelScanConnectInfoUart->setVisible(false);
        pauseEvents(200);
    }

    DeviceBase::ScanBaseStruct conf;
    conf.linkType = DeviceBase::LINK_LAN;
    conf.modelType = deviceModelType;
    conf.scanMode = ui->cbbScanMode->currentIndex() == 1 ? DeviceBase::SCAN_IP_RANGE
                                                         : DeviceBase::SCAN_UDP_BROADCAST;
    conf.uartInfo = DeviceBase::ScanUartInfo();

    if (conf.scanMode == DeviceBase::SCAN_UDP_BROADCAST) {
        const QNetworkInterface networkInterface =
            QNetworkInterface::interfaceFromName(ui->cbbNetInterface->currentData().toString());
        if (!networkInterface.isValid())
            return;
        for (const QNetworkAddressEntry& entry : networkInterface.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) {
                lanScanInfo.localAddress = entry.ip().toString();
                lanScanInfo.extraAddress = entry.broadcast().toString();
                break;
            }
        }
    }
    setProtocolsForFamily(false, true);
    if (conf.scanMode == DeviceBase::SCAN_IP_RANGE) {
        lanScanInfo.startAddress = ui->leIPStart->getIP();
        if (!isIp(lanScanInfo.startAddress))
            return;
        lanScanInfo.endAddress = ui->leIPEnd->getIP();
        if (!isIp(lanScanInfo.endAddress))
            return;
        const QStringList start = lanScanInfo.startAddress.split(QLatin1Char('.'));
        const QStringList end = lanScanInfo.endAddress.split(QLatin1Char('.'));
        if (start.size() != 4 || end.size() != 4) {
            QMessageBox::critical(this, tr("Error"), tr("IP address had wrong format"));
            return;
        }
        if (start.mid(0, 3) != end.mid(0, 3)) {
            QMessageBox::critical(this, tr("Error"), tr("The start address and end address have different network ranges"));
            return;
        }
        if (end.at(3).trimmed().toInt() < start.at(3).trimmed().toInt()) {
            QMessageBox::critical(this, tr("Error"), tr("The start address cannot be greater than the end address"));
            return;
        }
    }
    conf.lanInfo = lanScanInfo;
    conf.protocolType = lanProtocol;

    waitForScanThreadIdle(kReplacedScanWaitMs);
    if (generation != closeGeneration)
        return;
    if (scanThreadBusy()) {
        ZELLogger::writeLogInfo(1, tr("网口扫描未开始: 上一次扫描仍在进行"), false);
        return;
    }
    stopRequested = false;
    lanScanActive = true;
    // The broadcast scan listens inside scanDevice (events keep running), so
    // the busy display is up before the call; the end notice always comes
    // after it.
    scanIdle = false;
    ui->GroupBoxIPAddress->setEnabled(false);
    ui->progressBarLan->setVisible(true);
    ui->labelScanConnectInfoLan->clear();
    ui->labelScanConnectInfoLan->setVisible(true);
    ZELLogger::writeLogInfo(0, tr("网口开始扫描设备"), false);
    scanDevice(conf, true);
}

// ---- notifications --------------------------------------------------------------

void DeviceScanDialog::handleData(DeviceBase::ErrorType, qint64, const DeviceBase::CommandBaseFrame&) {}

void DeviceScanDialog::scanProgressUart(const DeviceBase::ScanProgressUart& progress)
{
    ui->labelScanConnectInfoUart->setText(
        tr("Scanning,please wait...")
        + QStringLiteral("[%1:%2,%3:%4,%5:%6]")
              .arg(tr("Port number"), progress.portName.toUpper(), tr("Baud rate"))
              .arg(progress.baudRate)
              .arg(tr("Address"))
              .arg(progress.address));
}

void DeviceScanDialog::scanProgressLan(const DeviceBase::ScanProgressLan& progress)
{
    ui->labelScanConnectInfoLan->setText(tr("Scanning,please wait...")
                                         + QStringLiteral("[%1:%2,%3:%4]")
                                               .arg(tr("IP Address"), progress.ipAddress, tr("Port"))
                                               .arg(progress.port));
}

void DeviceScanDialog::resetScanDisplays()
{
    ui->progressBarUart->setVisible(false);
    ui->progressBarLan->setVisible(false);
    for (QLabel* label : {ui->labelScanConnectInfoUart, ui->labelScanConnectInfoLan}) {
        label->clear();
        label->setVisible(false);
    }
    ui->groupBoxUart->setEnabled(true);
    ui->groupBoxAddress->setEnabled(true);
    ui->GroupBoxIPAddress->setEnabled(true);
}

void DeviceScanDialog::scanDeviceDone()
{
    const bool wasStopped = stopRequested;
    const bool network = lanScanActive;
    const int rows = (network ? ui->treeWidgetLan : ui->treeWidgetUart)->topLevelItemCount();
    resetScanDisplays();
    for (QTreeWidget* tree : {ui->treeWidgetUart, ui->treeWidgetLan}) {
        if (tree->topLevelItemCount() > 0)
            tree->setCurrentItem(tree->topLevelItem(0));
    }
    scanIdle = true;
    if (!wasStopped && rows == 0)
        tipNoDeviceFound(network);
}

void DeviceScanDialog::tipNoDeviceFound(bool network)
{
    if (!isVisible())
        return;
    QStringList hints;
    if (network) {
        hints << tr("Whether the device power cable and network cable are properly connected.")
              << tr("Whether the device IP address conflicts with others, and whether the communication port is "
                    "occupied by other programs.")
              << tr("Whether the network communication parameters (IP address range, port number) are configured "
                    "correctly, and whether the computer and device are on the same network segment.");
    } else {
        hints << tr("Whether the device power cable and serial cable are properly connected.")
              << tr("Whether the device serial port number is occupied by other programs.")
              << tr("Whether the serial communication parameters (baud rate, slave address range, stop bits, "
                    "parity, etc.) are configured correctly.");
    }
    hints << tr("If the above checks are all correct, try unplugging and replugging the communication cable and "
                "restarting the device communication.");
    const QString text = QStringLiteral("%1:\n1. %2\n2. %3\n3. %4\n4. %5")
                             .arg(tr("No device detected, please check"), hints.at(0), hints.at(1), hints.at(2),
                                  hints.at(3));
    QMessageBox::warning(this, tr("Warning"), text, QMessageBox::Ok);
}

// ---- stopping and closing -----------------------------------------------------------

void DeviceScanDialog::waitStopScanDevice(int ms)
{
    if (scanIdle)
        return;
    stopRequested = true;
    stopScanDevice();
    int rounds = qMax(1, ms / 100);
    while (!scanIdle && rounds-- > 0) {
        // A scan taken over by another caller never reports back here.
        ZELDebugger::CommController* controller = ZELDebugger::CommController::sm_pInstance;
        if (controller && controller->scanCaller() != this) {
            resetScanDisplays();
            scanIdle = true;
            break;
        }
        pauseEvents(100);
    }
}

bool DeviceScanDialog::confirmStopScanIfNeeded()
{
    if (!scanIdle) {
        ZELStudio::CustomLoadingDialog busy(this);
        busy.setObjectName(QStringLiteral("stopScanBusyDialog"));
        busy.setTips(tr("Stopping online scan\uFF0Cplease wait") + QStringLiteral("..."));
        busy.setTimeoutCloseTime(0);
        busy.setGeometry(geometry());
        busy.setWindowModality(Qt::WindowModal);
        busy.show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        waitStopScanDevice(30000);
        busy.hide();
    }
    return true;
}

void DeviceScanDialog::reject()
{
    confirmStopScanIfNeeded();
    QDialog::reject();
}

void DeviceScanDialog::done(int result)
{
    ++closeGeneration;
    QDialog::done(result);
}

void DeviceScanDialog::on_pButtonClose_clicked()
{
    ui->groupBoxUart->setEnabled(true);
    ui->groupBoxAddress->setEnabled(true);
    ui->GroupBoxIPAddress->setEnabled(true);
    ui->progressBarUart->setVisible(false);
    ui->progressBarLan->setTextVisible(false);
    for (QLabel* label : {ui->labelScanConnectInfoUart, ui->labelScanConnectInfoLan}) {
        label->clear();
        label->setVisible(false);
    }
    reject();
}

QString DeviceScanDialog::formatUartParity(int parity)
{
    switch (parity) {
    case 0:
        return QStringLiteral("N");
    case 1:
        return QStringLiteral("O");
    case 2:
        return QStringLiteral("E");
    case 3:
        return QStringLiteral("M");
    case 4:
        return QStringLiteral("S");
    default:
        return QString::number(parity);
    }
}

QString DeviceScanDialog::formatUartDataBits(int dataBits)
{
    return QString::number(dataBits);
}

QString DeviceScanDialog::formatUartStopBits(int stopBits)
{
    return QString::number(stopBits);
}

} // namespace TarselMonitor
