#include "iofunctionview.h"

#include "commcontroller.h"
#include "didoheader.h"
#include "funccommmanage.h"
#include "log/log.h"
#include "switchButton.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {

const char* const kStructTypes[4] = {"DigitalIOInputStruct", "DigitalIOOutputStruct", "VDigitalIOInputStruct",
                                     "VDigitalIOOutputStruct"};

// "0x3000" and "3000" both name register 0x3000; anything else is no
// register at all.
bool hexAddress(const QString& text, unsigned short& address)
{
    QString digits = text.trimmed();
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    address = ok ? static_cast<unsigned short>(value & 0xFFFF) : 0;
    return ok;
}

SwitchButton* makeSwitch(QWidget* parent, const char* name)
{
    auto* button = new SwitchButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(60, 20);
    return button;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text + QLatin1Char(':'), parent);
    label->setObjectName(QLatin1String(name));
    label->setMinimumHeight(25);
    return label;
}

} // namespace

IOFunctionView::IOFunctionView(const QString& name, std::shared_ptr<HardwareConfiguration> config, QWidget* parent)
    : BaseIOFunctionView(std::move(config), parent)
{
    setObjectName(QStringLiteral("TarselIOFunctionView"));
    for (int kind = 0; kind < 4; ++kind)
        m_kinds[kind].structType = kStructTypes[kind];
    buildForm();
    if (ZELDebugger::CommController::sm_pInstance) {
        connect(ZELDebugger::CommController::sm_pInstance, &ZELDebugger::CommController::isStartScanDevice, this,
                &IOFunctionView::disableTimer);
    }
    BaseIOFunctionView::setDeviceName(name);
    monitorTimer = new QTimer(this);
    monitorTimer->setSingleShot(true);
    m_clock.start();
}

IOFunctionView::~IOFunctionView()
{
    startTimer(false);
    clearAllCommandByCaller(m_deviceName);
    waitCommandQuit();
}

void IOFunctionView::buildForm()
{
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    auto* control = new QFrame(this);
    control->setObjectName(QStringLiteral("frameControl"));
    control->setFrameShape(QFrame::StyledPanel);
    control->setFrameShadow(QFrame::Raised);
    auto* controlLayout = new QHBoxLayout(control);
    controlLayout->setSpacing(20);
    auto* setting = new QLabel(tr("I/O setting"), control);
    setting->setObjectName(QStringLiteral("labelIOSetting"));
    m_btnDigitalIO = new QPushButton(tr("Digital I/O"), control);
    m_btnDigitalIO->setObjectName(QStringLiteral("btnDigitalIO"));
    m_btnVDigitalIO = new QPushButton(tr("Virtual digital I/O"), control);
    m_btnVDigitalIO->setObjectName(QStringLiteral("btnVDigitalIO"));
    for (QPushButton* button : {m_btnDigitalIO, m_btnVDigitalIO}) {
        button->setMinimumSize(100, 25);
        button->setCheckable(true);
    }
    m_btnDigitalIO->setChecked(true);
    m_pageButtons = new QButtonGroup(this);
    m_pageButtons->setExclusive(true);
    m_pageButtons->addButton(m_btnDigitalIO);
    m_pageButtons->addButton(m_btnVDigitalIO);
    controlLayout->addWidget(setting);
    controlLayout->addWidget(m_btnDigitalIO);
    controlLayout->addWidget(m_btnVDigitalIO);
    controlLayout->addStretch(1);
    layout->addWidget(control);

    auto* title = new QFrame(this);
    title->setObjectName(QStringLiteral("frameTitle"));
    title->setFixedHeight(30);
    auto* titleLayout = new QHBoxLayout(title);
    titleLayout->setContentsMargins(10, 6, titleLayout->contentsMargins().right(), 6);
    m_labelMain = new QLabel(tr("Rectification unit"), title);
    m_labelMain->setObjectName(QStringLiteral("labelMain"));
    auto* point = new QLabel(QStringLiteral(">"), title);
    point->setObjectName(QStringLiteral("labelPoint"));
    m_labelSub = new QLabel(tr("Digital I/O"), title);
    m_labelSub->setObjectName(QStringLiteral("labelSub"));
    titleLayout->addWidget(m_labelMain);
    titleLayout->addWidget(point);
    titleLayout->addWidget(m_labelSub);
    titleLayout->addStretch(1);
    layout->addWidget(title);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(m_stack, 1);

    const auto listBox = [this](QWidget* page, QVBoxLayout* pageLayout, int kind, const char* group, const QString& text,
                                const char* headerName, const char* listName, int width) {
        auto* box = new QGroupBox(text, page);
        box->setObjectName(QLatin1String(group));
        auto* boxLayout = new QVBoxLayout(box);
        boxLayout->setContentsMargins(9, 15, 9, 9);
        m_headers[kind] = new DIDOHeader(box);
        m_headers[kind]->setObjectName(QLatin1String(headerName));
        m_headers[kind]->setFrameShape(QFrame::StyledPanel);
        m_headers[kind]->setFrameShadow(QFrame::Raised);
        m_lists[kind] = new QListWidget(box);
        m_lists[kind]->setObjectName(QLatin1String(listName));
        m_lists[kind]->setMinimumWidth(width);
        m_lists[kind]->setResizeMode(QListView::Adjust);
        m_lists[kind]->setWordWrap(true);
        boxLayout->addWidget(m_headers[kind]);
        boxLayout->addWidget(m_lists[kind], 1);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(20, 0, 0, 0);
        row->addWidget(box);
        row->addStretch(1);
        pageLayout->addLayout(row, 1);
    };

    auto* physical = new QWidget(m_stack);
    physical->setObjectName(QStringLiteral("pageDIDO"));
    auto* physicalLayout = new QVBoxLayout(physical);
    auto* config = new QGroupBox(tr("Configuration"), physical);
    config->setObjectName(QStringLiteral("groupBoxDIDOConfig"));
    auto* configLayout = new QHBoxLayout(config);
    m_labelDIDOMonitor = makeLabel(config, "labelDIDOMonitor", tr("DIDO monitor"));
    m_didoMonitor = makeSwitch(config, "cbxDIDOMonitor");
    m_labelForceMode = makeLabel(config, "labelForceMode", tr("Force mode"));
    m_forceMode = new QComboBox(config);
    m_forceMode->setObjectName(QStringLiteral("cbxForceMode"));
    m_forceMode->setMinimumSize(250, 25);
    m_uploadDIDO = new QPushButton(tr("Upload"), config);
    m_uploadDIDO->setObjectName(QStringLiteral("pushButtonDIDOUpload"));
    m_uploadDIDO->setMinimumSize(80, 25);
    configLayout->addWidget(m_labelDIDOMonitor);
    configLayout->addWidget(m_didoMonitor);
    configLayout->addWidget(m_labelForceMode);
    configLayout->addWidget(m_forceMode);
    configLayout->addSpacing(40);
    configLayout->addWidget(m_uploadDIDO);
    configLayout->addStretch(1);
    physicalLayout->addWidget(config);
    listBox(physical, physicalLayout, IOKindDI, "groupBoxDI", tr("Digital inputs"), "frameHeaderDI", "listWidgetDI",
            900);
    listBox(physical, physicalLayout, IOKindDO, "groupBoxDO", tr("Digital outputs"), "frameHeaderDO", "listWidgetDO",
            900);
    m_stack->addWidget(physical);

    auto* virtualPage = new QWidget(m_stack);
    virtualPage->setObjectName(QStringLiteral("pageVDIDO"));
    auto* virtualLayout = new QVBoxLayout(virtualPage);
    auto* virtualConfig = new QGroupBox(tr("Configuration"), virtualPage);
    virtualConfig->setObjectName(QStringLiteral("groupBoxVDIDOConfig"));
    auto* virtualConfigLayout = new QHBoxLayout(virtualConfig);
    m_labelVDIDOMonitor = makeLabel(virtualConfig, "labelVDIDOMonitor", tr("VDIDO monitor"));
    m_vdidoMonitor = makeSwitch(virtualConfig, "cbxVDIDOMonitor");
    m_labelVDIEnable = makeLabel(virtualConfig, "labelVDIEnable", tr("VDI enabled"));
    m_vdiEnable = makeSwitch(virtualConfig, "cbxVDIEnable");
    m_labelVDOEnable = makeLabel(virtualConfig, "labelVDOEnable", tr("VDO enabled"));
    m_vdoEnable = makeSwitch(virtualConfig, "cbxVDOEnable");
    m_uploadVDIDO = new QPushButton(tr("Upload"), virtualConfig);
    m_uploadVDIDO->setObjectName(QStringLiteral("pushButtonVDIDOUpload"));
    m_uploadVDIDO->setMinimumSize(80, 25);
    for (QWidget* w : {static_cast<QWidget*>(m_labelVDIDOMonitor), static_cast<QWidget*>(m_vdidoMonitor),
                       static_cast<QWidget*>(m_labelVDIEnable), static_cast<QWidget*>(m_vdiEnable),
                       static_cast<QWidget*>(m_labelVDOEnable), static_cast<QWidget*>(m_vdoEnable)})
        virtualConfigLayout->addWidget(w);
    virtualConfigLayout->addSpacing(40);
    virtualConfigLayout->addWidget(m_uploadVDIDO);
    virtualConfigLayout->addStretch(1);
    virtualLayout->addWidget(virtualConfig);
    listBox(virtualPage, virtualLayout, IOKindVDI, "groupBoxDI_V", tr("Virtual digital inputs"), "frameHeaderDI_V",
            "listWidgetDI_V", 660);
    listBox(virtualPage, virtualLayout, IOKindVDO, "groupBoxDO_V", tr("Virtual digital outputs"), "frameHeaderDO_V",
            "listWidgetDO_V", 660);
    m_stack->addWidget(virtualPage);
    m_stack->setCurrentIndex(0);

    for (SwitchButton* button : {m_didoMonitor, m_vdidoMonitor}) {
        button->setTextOn(tr("ON"));
        button->setTextOff(tr("OFF"));
        button->setChecked(true);
    }
    headerList = QStringList{QObject::tr("State"),    QObject::tr("Name"),  QObject::tr("Function value"),
                             QObject::tr("Polarity"), QObject::tr("Force"), QObject::tr("Connector")};
    virtualHeaderList = QStringList{QObject::tr("State"), QObject::tr("Name"), QObject::tr("Function value"),
                                    QObject::tr("Polarity"), QObject::tr("Set value")};
    for (int kind = 0; kind < 4; ++kind) {
        m_headers[kind]->setHeaderList(kind < 2 ? headerList : virtualHeaderList);
        m_headers[kind]->setType(kind);
    }

    connect(m_btnDigitalIO, &QPushButton::clicked, this, &IOFunctionView::on_btnDigitalIO_clicked);
    connect(m_btnVDigitalIO, &QPushButton::clicked, this, &IOFunctionView::on_btnVDigitalIO_clicked);
    connect(m_uploadDIDO, &QPushButton::clicked, this, &IOFunctionView::on_pushButtonDIDOUpload_clicked);
    connect(m_uploadVDIDO, &QPushButton::clicked, this, &IOFunctionView::on_pushButtonVDIDOUpload_clicked);
}

const QList<IODigitalItem*>& IOFunctionView::rows(int kind) const
{
    static const QList<IODigitalItem*> none;
    return kind >= 0 && kind < 4 ? m_kinds[kind].items : none;
}

unsigned short IOFunctionView::blockAddress(int kind) const
{
    return kind >= 0 && kind < 4 ? m_kinds[kind].blockAddress : 0xFFFF;
}

DIDOHeader* IOFunctionView::header(int kind) const
{
    return kind >= 0 && kind < 4 ? m_headers[kind] : nullptr;
}

void IOFunctionView::loadData()
{
    setAxisIndex();
    forceModeOptions = getEnumOption(QStringLiteral("DIDOForceModeOption"));
    for (const auto& option : forceModeOptions)
        m_forceMode->addItem(option.second);
    loadCommonAddresses();
    diFunctionOptions = getEnumOption(QStringLiteral("DigitalInputIOOption"));
    doFunctionOptions = getEnumOption(QStringLiteral("DigitalOutputIOOption"));
    dioPolarityOptions = getEnumOption(QStringLiteral("DIDOPolarityOption"));
    vdioPolarityOptions = getEnumOption(QStringLiteral("VDIDOPolarityOption"));
    for (int kind = 0; kind < 4; ++kind)
        loadRows(kind);
    // A function is unique across a list and its partner list.
    const int partner[4] = {IOKindVDI, IOKindVDO, IOKindDI, IOKindDO};
    for (int kind = 0; kind < 4; ++kind) {
        for (IODigitalItem* row : m_kinds[kind].items)
            row->setSelFunctionsExtra(m_kinds[partner[kind]].selFunctions);
    }
    m_labelMain->setText(getTreeNodeShowText());
    for (int kind = 0; kind < 4; ++kind) {
        for (IODigitalItem* row : m_kinds[kind].items) {
            auto* item = new QListWidgetItem(m_lists[kind]);
            item->setSizeHint(row->sizeHint());
            m_lists[kind]->setItemWidget(item, row);
        }
    }
    setupConnect();
    if (isOnline())
        onlineState();
    else
        offlineState();
}

void IOFunctionView::loadCommonAddresses()
{
    using Field = unsigned short DIDOCommonAddressStruct::*;
    const QList<QPair<QString, Field>> fields = {
        {QStringLiteral("DIDOForceModeAddress"), &DIDOCommonAddressStruct::DIDOForceModeAddress},
        {QStringLiteral("DIStateAddress"), &DIDOCommonAddressStruct::DIStateAddress},
        {QStringLiteral("DIForceValueAddress"), &DIDOCommonAddressStruct::DIForceValueAddress},
        {QStringLiteral("DOStateAddress"), &DIDOCommonAddressStruct::DOStateAddress},
        {QStringLiteral("DOForceValueAddress"), &DIDOCommonAddressStruct::DOForceValueAddress},
        {QStringLiteral("VDIEnableAddress"), &DIDOCommonAddressStruct::VDIEnableAddress},
        {QStringLiteral("VDOEnableAddress"), &DIDOCommonAddressStruct::VDOEnableAddress},
        {QStringLiteral("VDIGivenAddress"), &DIDOCommonAddressStruct::VDIGivenAddress},
        {QStringLiteral("VDIDefaultAddress"), &DIDOCommonAddressStruct::VDIDefaultAddress},
        {QStringLiteral("VDODefaultAddress"), &DIDOCommonAddressStruct::VDODefaultAddress},
        {QStringLiteral("VDOGivenAddress"), &DIDOCommonAddressStruct::VDOGivenAddress},
    };
    for (const auto& parameter : getParametersByType(QStringLiteral("DIDOCommonAddressStruct"))) {
        for (const auto& element : parameter->valueElements) {
            for (const auto& field : fields) {
                if (element.identifier != field.first)
                    continue;
                unsigned short address = 0;
                const bool named = hexAddress(element.value, address);
                commonAddress.*(field.second) = address;
                m_named.removeAll(field.second);
                if (named)
                    m_named << field.second;
            }
        }
    }
}

bool IOFunctionView::isNamed(unsigned short DIDOCommonAddressStruct::*field) const
{
    return m_named.contains(field);
}

void IOFunctionView::loadRows(int kind)
{
    Kind& k = m_kinds[kind];
    const bool physical = kind < 2;
    const QString prefix = physical ? QStringLiteral("DIDO") : QStringLiteral("VDIDO");
    const auto& functions = (kind == IOKindDI || kind == IOKindVDI) ? diFunctionOptions : doFunctionOptions;
    const auto& polarities = physical ? dioPolarityOptions : vdioPolarityOptions;
    QStringList polarityTexts;
    for (const auto& option : polarities)
        polarityTexts << option.second;
    const auto parameters = getParametersByType(QLatin1String(k.structType));
    k.count = int(parameters.size());
    int position = 0;
    for (const auto& parameter : parameters) {
        auto* row = new IODigitalItem(nullptr);
        IOItemAddressStruct addresses;
        for (const auto& element : parameter->valueElements) {
            const QString& id = element.identifier;
            if (id == prefix + QLatin1String("State")) {
                row->setIOState(element.value.toInt() != 0);
            } else if (id == prefix + QLatin1String("Name")) {
                row->setIOName(element.value);
            } else if (id == prefix + QLatin1String("Function")) {
                row->setFunctionList(functions, element.value);
                k.selFunctions->emplace(position, element.value);
            } else if (id == prefix + QLatin1String("FunctionAddress")) {
                hexAddress(element.value, addresses.functionAddress);
                k.blockAddress = qMin(k.blockAddress, addresses.functionAddress);
            } else if (id == prefix + QLatin1String("Polarity")) {
                const int index = element.value.toInt();
                row->setPolarityList(polarityTexts, polarityTexts.value(index));
            } else if (id == prefix + QLatin1String("PolarityAddress")) {
                hexAddress(element.value, addresses.polarityAddress);
                k.blockAddress = qMin(k.blockAddress, addresses.polarityAddress);
            } else if (physical && id == QLatin1String("DIDOForce")) {
                row->setIOForce(element.value.toInt() != 0);
            } else if (physical && id == QLatin1String("DIDOConnector")) {
                row->setIOConnector(element.value);
            }
        }
        switch (kind) {
        case IOKindDI:
            addresses.stateAddress = commonAddress.DIStateAddress;
            addresses.forceAddress = commonAddress.DIForceValueAddress;
            break;
        case IOKindDO:
            addresses.stateAddress = commonAddress.DOStateAddress;
            addresses.forceAddress = commonAddress.DOForceValueAddress;
            break;
        case IOKindVDI:
            addresses.stateAddress = commonAddress.VDIGivenAddress;
            addresses.forceAddress = commonAddress.VDIGivenAddress;
            break;
        default:
            addresses.stateAddress = commonAddress.VDOGivenAddress;
            break;
        }
        row->setAddresses(addresses);
        row->setType(kind);
        row->setDeviceName(m_deviceName);
        row->setAxisIndex(getAxisIndex());
        row->setDeviceCommManage(getFuncCommManage());
        row->setupConnect();
        row->setSelFunctions(k.selFunctions);
        row->setIOIndex(position);
        row->setStateValue(k.stateValue);
        // A virtual output has no force word.
        row->setForceValue(kind == IOKindVDO ? nullptr : k.forceValue);
        connect(row, &IODigitalItem::changeForceStateSignal, this, &IOFunctionView::changeForceStateSlot,
                Qt::UniqueConnection);
        k.items << row;
        ++position;
    }
}

void IOFunctionView::setupConnect()
{
    connect(m_didoMonitor, &SwitchButton::statusChanged, this, &IOFunctionView::onDIDOMonitor, Qt::UniqueConnection);
    connect(m_forceMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &IOFunctionView::onForceModeChanged, Qt::UniqueConnection);
    connect(m_vdidoMonitor, &SwitchButton::statusChanged, this, &IOFunctionView::onVDIDOMonitor,
            Qt::UniqueConnection);
    connect(m_vdiEnable, &SwitchButton::statusChanged, this, &IOFunctionView::onVDIEnabled, Qt::UniqueConnection);
    connect(m_vdoEnable, &SwitchButton::statusChanged, this, &IOFunctionView::onVDOEnabled, Qt::UniqueConnection);
    connect(monitorTimer, &QTimer::timeout, this, &IOFunctionView::onMonitorTimeout, Qt::UniqueConnection);
}

void IOFunctionView::releaseConnect()
{
    disconnect(m_didoMonitor, &SwitchButton::statusChanged, this, &IOFunctionView::onDIDOMonitor);
    disconnect(m_forceMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &IOFunctionView::onForceModeChanged);
    disconnect(m_vdidoMonitor, &SwitchButton::statusChanged, this, &IOFunctionView::onVDIDOMonitor);
    disconnect(m_vdiEnable, &SwitchButton::statusChanged, this, &IOFunctionView::onVDIEnabled);
    disconnect(m_vdoEnable, &SwitchButton::statusChanged, this, &IOFunctionView::onVDOEnabled);
    disconnect(monitorTimer, &QTimer::timeout, this, &IOFunctionView::onMonitorTimeout);
}

void IOFunctionView::setForceModeQuietly(int index)
{
    releaseConnect();
    m_forceMode->setCurrentIndex(index < m_forceMode->count() ? index : -1);
    setupConnect();
}

void IOFunctionView::setSwitchQuietly(SwitchButton* button, bool on)
{
    releaseConnect();
    button->setChecked(on);
    setupConnect();
}

void IOFunctionView::on_btnDigitalIO_clicked(bool checked)
{
    if (!checked)
        return;
    m_btnVDigitalIO->setChecked(false);
    m_stack->setCurrentIndex(0);
    m_labelSub->setText(tr("Digital I/O"));
}

void IOFunctionView::on_btnVDigitalIO_clicked(bool checked)
{
    if (!checked)
        return;
    m_btnDigitalIO->setChecked(false);
    m_stack->setCurrentIndex(1);
    m_labelSub->setText(tr("Virtual digital I/O"));
}

void IOFunctionView::onForceModeChanged(int mode)
{
    sendWriteSingleCommand(commonAddress.DIDOForceModeAddress, static_cast<unsigned short>(mode), WriteForceMode);
}

void IOFunctionView::onVDIEnabled(bool enabled)
{
    sendWriteSingleCommand(commonAddress.VDIEnableAddress, enabled ? 1 : 0, WriteVDIEnable);
}

void IOFunctionView::onVDOEnabled(bool enabled)
{
    sendWriteSingleCommand(commonAddress.VDOEnableAddress, enabled ? 1 : 0, WriteVDOEnable);
}

void IOFunctionView::onDIDOMonitor(bool)
{
    startTimer(m_didoMonitor->checked() || m_vdidoMonitor->checked());
}

void IOFunctionView::onVDIDOMonitor(bool)
{
    startTimer(m_didoMonitor->checked() || m_vdidoMonitor->checked());
}

void IOFunctionView::disableTimer(bool disable)
{
    startTimer(!disable);
}

void IOFunctionView::on_pushButtonDIDOUpload_clicked()
{
    reportUpload(readDIDOData());
}

void IOFunctionView::on_pushButtonVDIDOUpload_clicked()
{
    reportUpload(readVirDIDOData());
}

void IOFunctionView::reportUpload(bool success)
{
    emit showTimerMessageTipsSignal(success, success ? tr("Operator successful") : tr("Operator failed"));
}

bool IOFunctionView::sendWriteSingleCommand(unsigned short address, unsigned short value, DIDOWriteOperatorType kind)
{
    unsigned short DIDOCommonAddressStruct::*field =
        kind == WriteForceMode   ? &DIDOCommonAddressStruct::DIDOForceModeAddress
        : kind == WriteVDIEnable ? &DIDOCommonAddressStruct::VDIEnableAddress
                                 : &DIDOCommonAddressStruct::VDOEnableAddress;
    int result = -1;
    if (!isNamed(field)) {
        // Without a register from the description the write would go to
        // register 0, some other setting of the drive.
        ZELLogger::writeLogInfo(2, tr("DIDO写入失败,地址未配置[%1]").arg(int(kind)), false);
    } else if (FuncCommManage* channel = getFuncCommManage()) {
        QByteArray reply;
        const QByteArray registerBytes = QByteArray().append(char(address >> 8)).append(char(address & 0xFF));
        const QByteArray valueBytes = QByteArray().append(char(value >> 8)).append(char(value & 0xFF));
        result = channel->writeSingleHoldRegister(m_deviceName, registerBytes, valueBytes, reply, getAxisIndex());
    }
    if (result == 0) {
        if (kind == WriteVDIEnable) {
            lastVDIEnable = m_vdiEnable->checked();
        } else if (kind == WriteForceMode) {
            lastForceMode = m_forceMode->currentIndex();
            readDIDOStateAndForceData();
        } else {
            lastVDOEnable = m_vdoEnable->checked();
        }
        return true;
    }
    QMessageBox::critical(this, tr("Error"), tr("Setting failed"), QMessageBox::Ok);
    releaseConnect();
    if (kind == WriteVDIEnable)
        m_vdiEnable->setChecked(lastVDIEnable);
    else if (kind == WriteForceMode)
        m_forceMode->setCurrentIndex(lastForceMode);
    else
        m_vdoEnable->setChecked(lastVDOEnable);
    setupConnect();
    return false;
}

void IOFunctionView::changeForceStateSlot(int type, int index, bool state)
{
    if (type < 0 || type > 2 || index < 0 || index >= m_kinds[type].items.size())
        return;
    const unsigned mode = unsigned(m_forceMode->currentIndex());
    const bool follows = type == IOKindVDI || (type == IOKindDI && (mode == 1 || mode == 3))
                         || (type == IOKindDO && (mode == 2 || mode == 3));
    if (follows)
        m_kinds[type].items.at(index)->setIOState(state);
}

void IOFunctionView::setDeviceName(const QString& name)
{
    BaseIOFunctionView::setDeviceName(name);
    for (const Kind& k : m_kinds) {
        for (IODigitalItem* row : k.items)
            row->setDeviceName(name);
    }
}

void IOFunctionView::updateControlEnable()
{
    const bool online = isOnline();
    for (QWidget* w : {static_cast<QWidget*>(m_uploadDIDO), static_cast<QWidget*>(m_uploadVDIDO),
                       static_cast<QWidget*>(m_labelDIDOMonitor), static_cast<QWidget*>(m_didoMonitor),
                       static_cast<QWidget*>(m_labelForceMode), static_cast<QWidget*>(m_forceMode),
                       static_cast<QWidget*>(m_labelVDIDOMonitor), static_cast<QWidget*>(m_vdidoMonitor),
                       static_cast<QWidget*>(m_labelVDIEnable), static_cast<QWidget*>(m_vdiEnable),
                       static_cast<QWidget*>(m_labelVDOEnable), static_cast<QWidget*>(m_vdoEnable)})
        w->setEnabled(online);
    for (const Kind& k : m_kinds) {
        for (IODigitalItem* row : k.items)
            row->setEnabled(online);
    }
}

void IOFunctionView::showEvent(QShowEvent* event)
{
    startTimer(true);
    BaseIOFunctionView::showEvent(event);
}

void IOFunctionView::hideEvent(QHideEvent* event)
{
    startTimer(false);
    BaseIOFunctionView::hideEvent(event);
}

} // namespace ZELStudio
