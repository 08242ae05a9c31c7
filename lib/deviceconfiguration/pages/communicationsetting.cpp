#include "communicationsetting.h"

#include "debugmanager.h"
#include "debugmodule.h"
#include "devicemanager.h"
#include "devicescandialog.h"
#include "ipAddress.h"
#include "log.h"
#include "menuactionmanager.h"
#include "pagehelpers.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "zelconfig.h"

#include <QComboBox>
#include <QDebug>
#include <QAction>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QEvent>
#include <QFrame>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QButtonGroup>
#include <QRegularExpression>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace ZELStudio {

namespace {

const QString kSet = QStringLiteral("CommunicationSettingParameter");
const QString kSet1 = QStringLiteral("CommunicationSettingParameter1");
const QString kColon = fullWidthColon();

ZELParserManager* projectStore()
{
    return QSingleton<ZELParserManager>::getInstance();
}

bool isCurrentDebugDevice(const QString& deviceName)
{
    const QString current =
        QString::fromStdString(QSingleton<DebugManager>::getInstance()->getCurDeviceName());
    return !current.isEmpty() && current.compare(deviceName, Qt::CaseInsensitive) == 0;
}

} // namespace

CommunicationSetting::CommunicationSetting(const QString& section, QWidget* parent)
    : BaseDeviceViewer(section, parent)
{
    setObjectName(QStringLiteral("CommunicationSetting"));
    m_scanConf.tabIndex = 2;
    m_scanConf.lanScanMode = 1;
    buildForm();
    rb_uart->hide();
    rb_ethernet->hide();
    labelMask->hide();
    subNetMask->hide();
    labelGateway->hide();
    gateway->hide();
    labelMAC->hide();
    lineEditMAC->hide();
    pbtReadMac->hide();
    frameLan->hide();
    btnBaudrateAdd->hide();
    pushButtonRefresh->hide();
    frameJLink->hide();
    // Ports live in 16-bit fields of the link record.
    spinBox->setRange(1, 65535);
    spinBox->setSingleStep(1);
    connect(tb_ip, &IPAddress::textChangedSignals, this, &CommunicationSetting::ipTextChangedSlots);
    connect(subNetMask, &IPAddress::textChangedSignals, this, &CommunicationSetting::maskTextChangedSlots);
    connect(gateway, &IPAddress::textChangedSignals, this, &CommunicationSetting::gatewayTextChangedSlots);
    connect(QSingleton<DebugManager>::getInstance()->getDebugModule(),
            &ZELDebugger::DebugModule::changeUartBaudrateSignals, this,
            &CommunicationSetting::changeUartBaudrateSlot);
    cb_uartCom->installEventFilter(this);
    lineEditMAC->installEventFilter(this);
    lineEditMAC->setEnabled(false);
    rb_ethernet->setChecked(true);
    cb_dataBit->setEnabled(false);
    cb_stopBit->setEnabled(false);
    cb_parityBit->setEnabled(false);
    if (auto* machine = ZELDebugger::StateMachine::sm_pInstance) {
        connect(machine, &ZELDebugger::StateMachine::machineEventChanged, this,
                &CommunicationSetting::checkLogState);
        checkLogState(machine->getCurrentState());
    }
    for (QComboBox* box : findChildren<QComboBox*>())
        box->installEventFilter(this);
}

CommunicationSetting::~CommunicationSetting()
{
    writeConfigToIni(m_scanConf);
    clearAllCommandByCaller(m_strDeviceName);
    waitCommandQuit();
}

void CommunicationSetting::buildForm()
{
    resize(912, 552);
    auto* top = new QVBoxLayout(this);
    tbtDeviceScan = namedChild<QToolButton>(this, "tbtDeviceScan");
    tbtDeviceScan->setIcon(QIcon(QStringLiteral(":/resource/images/scandevice.png")));
    tbtDeviceScan->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbtDeviceScan->setMinimumSize(100, 25);
    auto* buttons = new QHBoxLayout;
    rb_uart = namedChild<QRadioButton>(this, "rb_uart");
    rb_ethernet = namedChild<QRadioButton>(this, "rb_ethernet");
    auto* group = new QButtonGroup(this);
    group->setObjectName(QStringLiteral("buttonGroup"));
    group->setExclusive(true);
    group->addButton(rb_uart);
    group->addButton(rb_ethernet);
    buttons->addWidget(tbtDeviceScan);
    buttons->addWidget(rb_uart);
    buttons->addWidget(rb_ethernet);
    buttons->addStretch();
    top->addLayout(buttons);

    frameUart = namedChild<QFrame>(this, "frameUart");
    auto* uartLayout = new QVBoxLayout(frameUart);
    groupBox_UART = namedChild<QGroupBox>(frameUart, "groupBox_UART");
    uartLayout->addWidget(groupBox_UART);
    auto* uart = new QGridLayout(groupBox_UART);
    labelPortUART = namedChild<QLabel>(groupBox_UART, "labelPortUART");
    cb_uartCom = namedChild<QComboBox>(groupBox_UART, "cb_uartCom");
    pushButtonRefresh = namedChild<QPushButton>(groupBox_UART, "pushButtonRefresh");
    pushButtonRefresh->setIcon(QIcon(QStringLiteral(":/resource/images/redo.png")));
    labelBaudrate = namedChild<QLabel>(groupBox_UART, "labelBaudrate");
    cb_baudrate = namedChild<QComboBox>(groupBox_UART, "cb_baudrate");
    btnBaudrateAdd = namedChild<QPushButton>(groupBox_UART, "btnBaudrateAdd");
    btnBaudrateAdd->setIcon(QIcon(QStringLiteral(":/resource/images/add.png")));
    labelDataBit = namedChild<QLabel>(groupBox_UART, "labelDataBit");
    cb_dataBit = namedChild<QComboBox>(groupBox_UART, "cb_dataBit");
    labelStopBit = namedChild<QLabel>(groupBox_UART, "labelStopBit");
    cb_stopBit = namedChild<QComboBox>(groupBox_UART, "cb_stopBit");
    labelParity = namedChild<QLabel>(groupBox_UART, "labelParity");
    cb_parityBit = namedChild<QComboBox>(groupBox_UART, "cb_parityBit");
    labelAddress = namedChild<QLabel>(groupBox_UART, "labelAddress");
    spinBoxAddress = namedChild<QSpinBox>(groupBox_UART, "spinBoxAddress");
    spinBoxAddress->setRange(0, 255);
    addGridRows(uart, {{labelPortUART, cb_uartCom, pushButtonRefresh},
                      {labelBaudrate, cb_baudrate, btnBaudrateAdd},
                      {labelDataBit, cb_dataBit},
                      {labelStopBit, cb_stopBit},
                      {labelParity, cb_parityBit},
                      {labelAddress, spinBoxAddress}});
    top->addWidget(frameUart);

    frameLan = namedChild<QFrame>(this, "frameLan");
    auto* lanLayout = new QVBoxLayout(frameLan);
    groupBox_LAN = namedChild<QGroupBox>(frameLan, "groupBox_LAN");
    lanLayout->addWidget(groupBox_LAN);
    auto* lan = new QGridLayout(groupBox_LAN);
    labelIP = namedChild<QLabel>(groupBox_LAN, "labelIP");
    tb_ip = namedChild<IPAddress>(groupBox_LAN, "tb_ip");
    labelPortLAN = namedChild<QLabel>(groupBox_LAN, "labelPortLAN");
    spinBox = namedChild<QSpinBox>(groupBox_LAN, "spinBox");
    labelMask = namedChild<QLabel>(groupBox_LAN, "labelMask");
    subNetMask = namedChild<IPAddress>(groupBox_LAN, "subNetMask");
    labelGateway = namedChild<QLabel>(groupBox_LAN, "labelGateway");
    gateway = namedChild<IPAddress>(groupBox_LAN, "gateway");
    labelMAC = namedChild<QLabel>(groupBox_LAN, "labelMAC");
    lineEditMAC = namedChild<QLineEdit>(groupBox_LAN, "lineEditMAC");
    pbtReadMac = namedChild<QPushButton>(groupBox_LAN, "pbtReadMac");
    addGridRows(lan, {{labelIP, tb_ip},
                     {labelPortLAN, spinBox},
                     {labelMask, subNetMask},
                     {labelGateway, gateway},
                     {labelMAC, lineEditMAC, pbtReadMac}});
    top->addWidget(frameLan);

    // The debug-probe link: kept for its two (empty) slots.
    frameJLink = namedChild<QFrame>(this, "frameJLink");
    auto* probe = new QHBoxLayout(frameJLink);
    probe->addWidget(namedChild<QPushButton>(frameJLink, "btnJLinkSpeedWrite"));
    probe->addWidget(namedChild<QPushButton>(frameJLink, "btnJLinkConnect"));
    top->addWidget(frameJLink);
    top->addStretch();
    QMetaObject::connectSlotsByName(this);
}

void CommunicationSetting::initText()
{
    tbtDeviceScan->setText(tr("Scan"));
    labelPortUART->setText(tr("Port number") + kColon);
    labelBaudrate->setText(tr("Baud rate") + kColon);
    labelDataBit->setText(tr("Data bits") + kColon);
    labelStopBit->setText(tr("Stop bits") + kColon);
    labelParity->setText(tr("Parity bits") + kColon);
    labelAddress->setText(tr("Address") + kColon);
    labelIP->setText(tr("IP address") + kColon);
    labelPortLAN->setText(tr("Port") + kColon);
    labelMask->setText(tr("Subnet mask") + kColon);
    labelGateway->setText(tr("Default gateway") + kColon);
    labelMAC->setText(tr("MAC Address") + kColon);
    pbtReadMac->setText(tr("Read MAC"));
    rb_uart->setText(tr("Serial port"));
    rb_ethernet->setText(tr("Ethernet"));
}

QString CommunicationSetting::value(const QString& identifier) const
{
    return getParameterValue(kSet, identifier);
}

void CommunicationSetting::store(const QString& identifier, const QString& text)
{
    modifyParameterValue(kSet, identifier, text);
}

bool CommunicationSetting::differs(const QString& identifier, const QString& text) const
{
    return text.compare(value(identifier), Qt::CaseInsensitive) != 0;
}

bool CommunicationSetting::isValidAddress(const QString& text)
{
    static const QRegularExpression address(QStringLiteral(
        "^((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9][0-9]|[0-9])[\\.]){3}(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9][0-9]|[0-9])$"));
    QString compact = text;
    compact.remove(QRegularExpression(QStringLiteral("\\s")));
    return address.match(compact).hasMatch();
}

bool CommunicationSetting::loadData()
{
    m_filling = true;
    fillComboBox(cb_baudrate, kSet, QStringLiteral("Baudrate"));
    if (differs(QStringLiteral("Baudrate"), cb_baudrate->currentText()))
        store(QStringLiteral("Baudrate"), cb_baudrate->currentText());
    fillComboBox(cb_parityBit, kSet, QStringLiteral("Parity"));
    fillComboBox(cb_dataBit, kSet, QStringLiteral("DataBits"));
    fillComboBox(cb_stopBit, kSet, QStringLiteral("StopBits"));
    fillSerialPort();
    getConnectInfoFromPrjCache();
    m_filling = false;
    showFrames();
    // The device is known only now: apply the online lock for it.
    if (auto* machine = ZELDebugger::StateMachine::sm_pInstance)
        checkLogState(machine->getCurrentState());
    return connectDevice();
}

bool CommunicationSetting::getConnectInfoFromPrjCache()
{
    if (value(QStringLiteral("CommunicationType")).toInt() == 0)
        rb_uart->setChecked(true);
    else
        rb_ethernet->setChecked(true);
    tb_ip->setIP(value(QStringLiteral("IpAddr")));
    spinBox->setValue(value(QStringLiteral("Port")).toInt());
    subNetMask->setIP(value(QStringLiteral("SubnetMask")));
    gateway->setIP(value(QStringLiteral("DefaultGateway")));
    lineEditMAC->setText(getParameterValue(kSet1, QStringLiteral("MacAddress")));
    const QString station = value(QStringLiteral("SlaveStationNumber"));
    spinBoxAddress->setValue(station.toInt());
    if (QString::number(spinBoxAddress->value()) != station)
        store(QStringLiteral("SlaveStationNumber"), QString::number(spinBoxAddress->value()));
    return true;
}

void CommunicationSetting::showFrames()
{
    frameUart->setVisible(rb_uart->isChecked());
    frameLan->setVisible(rb_ethernet->isChecked());
}

bool CommunicationSetting::setConnectInfo2PrjCache()
{
    if (!cb_uartCom->currentText().isEmpty())
        store(QStringLiteral("ComPort"), cb_uartCom->currentText().mid(3));
    store(QStringLiteral("Baudrate"), cb_baudrate->currentText());
    store(QStringLiteral("Parity"), QString::number(cb_parityBit->currentIndex()));
    store(QStringLiteral("DataBits"), cb_dataBit->currentText());
    store(QStringLiteral("StopBits"), cb_stopBit->currentText());
    store(QStringLiteral("SlaveStationNumber"), QString::number(spinBoxAddress->value()));
    if (isValidAddress(tb_ip->getIP()))
        store(QStringLiteral("IpAddr"), tb_ip->getIP());
    if (isValidAddress(subNetMask->getIP()))
        store(QStringLiteral("SubnetMask"), subNetMask->getIP());
    if (isValidAddress(gateway->getIP()))
        store(QStringLiteral("DefaultGateway"), gateway->getIP());
    modifyParameterValue(kSet1, QStringLiteral("MacAddress"), lineEditMAC->text());
    store(QStringLiteral("Port"), QString::number(spinBox->value()));
    store(QStringLiteral("CommunicationType"), rb_ethernet->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    return true;
}

void CommunicationSetting::fillSerialPort()
{
    cb_uartCom->clear();
    const QString stored = value(QStringLiteral("ComPort"));
    const QString wanted = QStringLiteral("COM") + stored;
    for (const std::string& port : scanSerialPort()) {
        const QString name = QString::fromStdString(port);
        cb_uartCom->addItem(name.toUpper(), name.mid(3));
    }
    int index = cb_uartCom->findText(wanted.toUpper());
    // A port that this PC lacks stays the project's choice: it is listed and
    // selected, and nothing is written back (the project opened on another
    // PC must not change by being looked at).
    if (index < 0 && !stored.isEmpty()) {
        cb_uartCom->addItem(wanted.toUpper(), stored);
        index = cb_uartCom->count() - 1;
    }
    if (index >= 0)
        cb_uartCom->setCurrentIndex(index);
}

void CommunicationSetting::refillSerialPort()
{
    const bool filling = m_filling;
    m_filling = true;
    fillSerialPort();
    m_filling = filling;
}

void CommunicationSetting::getDeviceType(TarselMonitor::DeviceBase::DEVICEMODELTYPE& type) const
{
    QString category;
    if (auto configuration = projectStore()->getMainConfiguration(m_strDeviceName)) {
        category = configuration->deviceCategory;
    } else {
        // Without a project configuration the type code of the description decides.
        const int code = deviceTypeCode();
        if (code == 50001)
            category = QStringLiteral("PLC");
        else if (code == 51201 || code == 51202)
            category = QStringLiteral("Motion Control");
        else if (code >= 51001 && code <= 51004)
            category = QStringLiteral("VFD");
        else if (code >= 51101 && code <= 51103)
            category = QStringLiteral("SERVO");
    }
    type = TarselMonitor::DeviceScanDialog::familyOfTypeText(category);
}

TarselMonitor::DeviceBase::DeviceBaseInfo CommunicationSetting::linkRecord()
{
    using DB = TarselMonitor::DeviceBase;
    DB::DeviceBaseInfo info;
    info.deviceName = m_strDeviceName.toStdString();
    info.baudRate = value(QStringLiteral("Baudrate")).toUInt();
    info.parity = value(QStringLiteral("Parity")).toUInt();
    info.dataBits = value(QStringLiteral("DataBits")).toUInt();
    info.stopBits = value(QStringLiteral("StopBits")).toUInt();
    info.portName = (QStringLiteral("COM") + value(QStringLiteral("ComPort"))).toStdString();
    if (auto configuration = projectStore()->getMainConfiguration(m_strDeviceName)) {
        const QString station = value(QStringLiteral("SlaveStationNumber"));
        if (!station.isEmpty())
            configuration->connectInfo.stationNumber = station;
        info.slaveAddress = uint8_t(configuration->connectInfo.stationNumber.toInt());
    }
    const int link = value(QStringLiteral("CommunicationType")).toInt();
    DB::DEVICEMODELTYPE model = DB::MODEL_OTHER;
    getDeviceType(model);
    static const DB::PROTOCOLTYPE serial[] = {DB::MODBUS_RTU, DB::MODBUS_RTU, DB::UDAP_UART, DB::UDAP_UART,
                                              DB::PROTOCOL_AUTO, DB::PROTOCOL_AUTO};
    static const DB::PROTOCOLTYPE lan[] = {DB::UDAP_TCP, DB::MODBUS_ASCII, DB::UDAP_TCP, DB::UDAP_TCP,
                                           DB::PROTOCOL_AUTO, DB::PROTOCOL_AUTO};
    if (link == 0) {
        info.linkType = DB::LINK_UART;
        info.uartMark.deviceType = model;
        info.protocolType = serial[model];
    } else if (link == 1) {
        info.linkType = DB::LINK_LAN;
        info.lanMark.deviceType = model;
        info.protocolType = lan[model];
    }
    info.ipAddress = value(QStringLiteral("IpAddr")).toStdString();
    info.lanPort = value(QStringLiteral("Port")).toUInt();
    info.udapTcpPort = info.lanPort;
    return info;
}

bool CommunicationSetting::connectDevice()
{
    return TarselMonitor::DeviceManager::bindDevice(m_strDeviceName, linkRecord());
}

void CommunicationSetting::linkDevice()
{
    connectDevice();
}

void CommunicationSetting::unlinkDevice()
{
    TarselMonitor::DeviceManager::unBindDevice(m_strDeviceName);
}

bool CommunicationSetting::saveData()
{
    // Re-entered from an event handled during the wait: one more bind after
    // the running one picks the newest values up.
    if (m_saving) {
        m_saveAgain = true;
        return true;
    }
    QPointer<CommunicationSetting> self(this);
    m_saving = true;
    QElapsedTimer elapsed;
    elapsed.start();
    do {
        m_saveAgain = false;
        const QString name = m_strDeviceName;
        const auto record = linkRecord();
        QFutureWatcher<bool> watcher;
        QEventLoop loop;
        QObject::connect(&watcher, &QFutureWatcher<bool>::finished, &loop, &QEventLoop::quit);
        watcher.setFuture(QtConcurrent::run([name, record] {
            return TarselMonitor::DeviceManager::bindDevice(name, record);
        }));
        // The watcher reports the end by a posted event, also for a bind
        // that ended before it was watched, so the loop always ends.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (!self)
            return true;
    } while (m_saveAgain);
    m_saving = false;
    qDebug() << "connectDevice : " << elapsed.elapsed();
    emit modifyCacheSignals();
    return true;
}

void CommunicationSetting::refreshData()
{
    lineEditMAC->setText(getParameterValue(kSet1, QStringLiteral("MacAddress")));
    emit modifyCacheSignals();
}

void CommunicationSetting::setIP(QString text)
{
    const QStringList parts = text.split(QStringLiteral("::"));
    tb_ip->setIP(parts.value(0));
    if (parts.size() > 1) {
        bool ok = false;
        const uint port = parts.at(1).toUInt(&ok);
        if (ok && port >= 1 && port <= 65535) {
            spinBox->setValue(int(port));
            on_spinBox_editingFinished();
        }
    }
    qDebug() << "setIP" << text;
}

// ---- edits ----

void CommunicationSetting::on_cb_uartCom_currentTextChanged(const QString& text)
{
    if (m_filling || text.isEmpty()
        || text.compare(QStringLiteral("COM") + value(QStringLiteral("ComPort")), Qt::CaseInsensitive) == 0)
        return;
    store(QStringLiteral("ComPort"), text.mid(3));
    saveData();
    qDebug() << " com port " << text.mid(3);
}

void CommunicationSetting::on_cb_baudrate_currentTextChanged(const QString& text)
{
    if (m_filling || text.isEmpty() || !differs(QStringLiteral("Baudrate"), text))
        return;
    store(QStringLiteral("Baudrate"), text);
    saveData();
}

void CommunicationSetting::on_cb_parityBit_currentIndexChanged(int index)
{
    if (m_filling || !differs(QStringLiteral("Parity"), QString::number(index)))
        return;
    store(QStringLiteral("Parity"), QString::number(index));
    saveData();
}

void CommunicationSetting::on_cb_dataBit_currentTextChanged(const QString& text)
{
    if (m_filling || text.isEmpty() || !differs(QStringLiteral("DataBits"), text))
        return;
    store(QStringLiteral("DataBits"), text);
    saveData();
}

void CommunicationSetting::on_cb_stopBit_currentTextChanged(const QString& text)
{
    if (m_filling || text.isEmpty() || !differs(QStringLiteral("StopBits"), text))
        return;
    store(QStringLiteral("StopBits"), text);
    saveData();
}

void CommunicationSetting::on_spinBoxAddress_editingFinished()
{
    const QString text = QString::number(spinBoxAddress->value());
    if (m_filling || text == value(QStringLiteral("SlaveStationNumber")))
        return;
    store(QStringLiteral("SlaveStationNumber"), text);
    saveData();
}

void CommunicationSetting::on_spinBox_editingFinished()
{
    if (spinBox->value() == value(QStringLiteral("Port")).toInt())
        return;
    store(QStringLiteral("Port"), QString::number(spinBox->value()));
    saveData();
}

void CommunicationSetting::ipTextChangedSlots(const QString& text)
{
    if (!differs(QStringLiteral("IpAddr"), text) || !isValidAddress(text))
        return;
    store(QStringLiteral("IpAddr"), text);
    saveData();
}

void CommunicationSetting::maskTextChangedSlots(const QString& text)
{
    if (!differs(QStringLiteral("SubnetMask"), text) || !isValidAddress(text))
        return;
    store(QStringLiteral("SubnetMask"), text);
    emit modifyCacheSignals();
}

void CommunicationSetting::gatewayTextChangedSlots(const QString& text)
{
    if (!differs(QStringLiteral("DefaultGateway"), text) || !isValidAddress(text))
        return;
    store(QStringLiteral("DefaultGateway"), text);
    emit modifyCacheSignals();
}

void CommunicationSetting::on_rb_uart_toggled(bool checked)
{
    groupBox_UART->setEnabled(checked);
    groupBox_LAN->setEnabled(!checked);
}

void CommunicationSetting::on_rb_ethernet_toggled(bool checked)
{
    groupBox_UART->setEnabled(!checked);
    groupBox_LAN->setEnabled(checked);
}

void CommunicationSetting::on_rb_uart_clicked()
{
    if (value(QStringLiteral("CommunicationType")) == QLatin1String("0") && rb_uart->isChecked())
        return;
    store(QStringLiteral("CommunicationType"), rb_ethernet->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    TarselMonitor::DeviceManager::unBindDevice(m_strDeviceName);
    saveData();
}

void CommunicationSetting::on_rb_ethernet_clicked()
{
    if (value(QStringLiteral("CommunicationType")) == QLatin1String("1") && rb_ethernet->isChecked())
        return;
    store(QStringLiteral("CommunicationType"), rb_ethernet->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    TarselMonitor::DeviceManager::unBindDevice(m_strDeviceName);
    saveData();
}

void CommunicationSetting::on_pushButtonRefresh_clicked()
{
    refillSerialPort();
}

void CommunicationSetting::on_btnBaudrateAdd_clicked()
{
    const QString stored = value(QStringLiteral("Baudrate"));
    const int start = stored.isEmpty() ? 115200 : stored.toInt();
    bool ok = false;
    const int rate = QInputDialog::getInt(this, tr("Add new baudrate"), tr("Input new baudrate") + QStringLiteral(":"),
                                          start, 4800, 5000000, 1, &ok);
    if (!ok)
        return;
    const QString text = QString::number(rate);
    if (cb_baudrate->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        cb_baudrate->addItem(text, text);
    m_filling = true;
    cb_baudrate->setCurrentText(text);
    m_filling = false;
    if (differs(QStringLiteral("Baudrate"), text)) {
        store(QStringLiteral("Baudrate"), text);
        saveData();
    }
}

void CommunicationSetting::checkLogState(ZELDebugger::StateMachine::MachineState state)
{
    TarselMonitor::DeviceBase::DEVICEMODELTYPE model = TarselMonitor::DeviceBase::MODEL_OTHER;
    getDeviceType(model);
    if (model == TarselMonitor::DeviceBase::MODEL_PLC || model == TarselMonitor::DeviceBase::MODEL_MOTION)
        setEnabled(state != ZELDebugger::StateMachine::MachineState(3));
}

void CommunicationSetting::changeUartBaudrateSlot(const QString& deviceName, quint32 baudrate)
{
    const QString text = QString::number(baudrate);
    if (deviceName.compare(m_strDeviceName, Qt::CaseInsensitive) != 0 || text == value(QStringLiteral("Baudrate")))
        return;
    store(QStringLiteral("Baudrate"), text);
    m_filling = true;
    if (cb_baudrate->findText(text) < 0)
        cb_baudrate->addItem(text, text);
    cb_baudrate->setCurrentText(text);
    m_filling = false;
    emit modifyCacheSignals();
}

bool CommunicationSetting::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && qobject_cast<QComboBox*>(watched))
        return true;
    if (watched == cb_uartCom && event->type() == QEvent::MouseButtonPress)
        refillSerialPort();
    if (watched == lineEditMAC && event->type() == QEvent::FocusOut) {
        const QString stored = getParameterValue(kSet1, QStringLiteral("MacAddress"));
        const QString text = lineEditMAC->text();
        if (text.isEmpty()) {
            lineEditMAC->setText(stored);
        } else if (text != stored) {
            const QStringList parts = text.split(QLatin1Char(':'));
            bool complete = parts.size() == 6;
            for (const QString& part : parts)
                complete = complete && !part.isEmpty();
            if (complete) {
                modifyParameterValue(kSet1, QStringLiteral("MacAddress"), text);
                emit modifyCacheSignals();
            } else {
                lineEditMAC->setText(stored);
            }
        }
    }
    return BaseDeviceViewer::eventFilter(watched, event);
}

void CommunicationSetting::messageBox(bool failure, const QString& text)
{
    showPageMessage(this, failure, text);
}

// ---- scan ----

CommunicationSetting::ScanPresets CommunicationSetting::scanPresets()
{
    ScanPresets presets;
    readConfigFromIni(m_scanConf);
    const auto record = linkRecord();
    if (rb_uart->isChecked()) {
        m_scanConf.tabIndex = 0;
        presets.serial = true;
        presets.uart.baudRate = record.baudRate;
        presets.uart.dataBits = record.dataBits;
        presets.uart.stopBits = record.stopBits;
        presets.uart.parity = record.parity >= 1 && record.parity <= 4 ? record.parity : 0;
        presets.uart.scanAllBaudRates = true;
        for (int i = 0; i < cb_baudrate->count(); ++i)
            presets.uart.baudRates << int(cb_baudrate->itemData(i).toString().toUInt());
    } else if (rb_ethernet->isChecked()) {
        m_scanConf.tabIndex = 1;
        presets.serial = false;
        m_scanConf.lanScanMode = 0;
        const QString ip = QString::fromStdString(record.ipAddress);
        m_scanConf.lanStartAddress = ip;
        m_scanConf.lanEndAddress = ip;
        presets.lan.udapTcpPort = quint16(record.lanPort);
        presets.lan.lanPort = quint16(record.lanPort);
        presets.lan.broadcastPort = 3333;
        presets.lan.localPort = 1111;
        presets.lan.extraAddress.clear();
        presets.lan.startAddress = ip;
        presets.lan.endAddress = ip;
    }
    presets.conf = m_scanConf;
    return presets;
}

void CommunicationSetting::on_tbtDeviceScan_clicked()
{
    auto* dialog = new TarselMonitor::DeviceScanDialog(m_strDeviceName, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    connect(dialog, &TarselMonitor::DeviceScanDialog::updateDeviceConnInfoSignals, this,
            &CommunicationSetting::updateDeviceConnInfoSlot);
    const ScanPresets presets = scanPresets();
    if (presets.serial)
        dialog->setUartDefaultConnnectInfo(presets.uart);
    else
        dialog->setLanDefaultConnnectInfo(presets.lan);
    dialog->setDefaultConf(presets.conf);
    dialog->setCurrentDeviceName(m_strDeviceName);
    QPointer<CommunicationSetting> self(this);
    QPointer<TarselMonitor::DeviceScanDialog> guard(dialog);
    const int result = dialog->exec();
    if (!self || !guard)
        return;
    if (result == QDialog::Accepted) {
        emit modifyCacheSignals();
        if (isCurrentDebugDevice(m_strDeviceName)) {
            if (QAction* action = QSingleton<MenuActionManager>::getInstance()->getAction(
                    MenuActionManager::AutoConnectDevice))
                emit action->triggered(true);
        }
    }
    dialog->waitStopScanDevice(3000);
    dialog->deleteLater();
}

void CommunicationSetting::updateDeviceConnInfoSlot(const QString& deviceName)
{
    auto configuration = projectStore()->getMainConfiguration(deviceName);
    if (!configuration)
        return;
    const DeviceConnectInfo& link = configuration->connectInfo;
    if (link.connectMode == DeviceConnectInfo::Serial) {
        m_filling = true;
        const QString port = link.portName.toUpper();
        if (cb_uartCom->findText(port) < 0)
            cb_uartCom->addItem(port, port.mid(3));
        cb_uartCom->setCurrentText(port);
        cb_baudrate->setCurrentText(link.baudRate);
        if (!rb_uart->isChecked())
            rb_uart->setChecked(true);
        spinBoxAddress->setValue(link.stationNumber.toInt());
        m_filling = false;
    } else if (link.connectMode == DeviceConnectInfo::Network) {
        const QSignalBlocker ip(tb_ip);
        const QSignalBlocker mask(subNetMask);
        const QSignalBlocker gw(gateway);
        tb_ip->setIP(link.ipAddress);
        subNetMask->setIP(value(QStringLiteral("SubnetMask")));
        if (!rb_ethernet->isChecked())
            rb_ethernet->setChecked(true);
    }
    setConnectInfo2PrjCache();
    showFrames();
}

void CommunicationSetting::readConfigFromIni(TarselMonitor::ScanDevConfigInfo& info) const
{
    const QString tab = ZELConfig::getConfigData(QStringLiteral("ScanDevConf/TabIndex"));
    if (tab.isEmpty())
        return;
    info.tabIndex = int(tab.toUInt());
    info.uartStartAddress = ZELConfig::getConfigData(QStringLiteral("ScanDevConf/UartStartAddress"));
    info.uartEndAddress = ZELConfig::getConfigData(QStringLiteral("ScanDevConf/UartEndAddress"));
    info.lanStartAddress = ZELConfig::getConfigData(QStringLiteral("ScanDevConf/LanStartAddress"));
    info.lanEndAddress = ZELConfig::getConfigData(QStringLiteral("ScanDevConf/LanEndAddress"));
    const QString mode = ZELConfig::getConfigData(QStringLiteral("ScanDevConf/LanScanMode")).trimmed().toUpper();
    if (mode == QLatin1String("UDP"))
        info.lanScanMode = 1;
    else if (mode == QLatin1String("TCP"))
        info.lanScanMode = 0;
}

void CommunicationSetting::writeConfigToIni(const TarselMonitor::ScanDevConfigInfo& info)
{
    ZELConfig::setConfigData(QStringLiteral("ScanDevConf/TabIndex"), QString::number(info.tabIndex));
    if (info.tabIndex == 0) {
        ZELConfig::setConfigData(QStringLiteral("ScanDevConf/UartStartAddress"), info.uartStartAddress);
        ZELConfig::setConfigData(QStringLiteral("ScanDevConf/UartEndAddress"), info.uartEndAddress);
    } else if (info.tabIndex == 1) {
        ZELConfig::setConfigData(QStringLiteral("ScanDevConf/LanStartAddress"), info.lanStartAddress);
        ZELConfig::setConfigData(QStringLiteral("ScanDevConf/LanEndAddress"), info.lanEndAddress);
        if (info.lanScanMode == 0 || info.lanScanMode == 1)
            ZELConfig::setConfigData(QStringLiteral("ScanDevConf/LanScanMode"),
                                     info.lanScanMode == 1 ? QStringLiteral("UDP") : QStringLiteral("TCP"));
    }
}

} // namespace ZELStudio
