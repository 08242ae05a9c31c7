#include "iodigitalitem.h"

#include "funccommmanage.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "switchButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

namespace ZELStudio {

namespace {

QByteArray word(unsigned short value)
{
    QByteArray bytes;
    bytes.append(char(value >> 8)).append(char(value & 0xFF));
    return bytes;
}

bool isTextDrive(const QString& deviceName)
{
    return QSingleton<ZELParserManager>::getInstance()->isRX7TLCDeviceCategory(deviceName);
}

} // namespace

IODigitalItem::IODigitalItem(QWidget* parent) : QWidget(parent), GroupUnpackBase()
{
    setObjectName(QStringLiteral("IODigitalItem"));
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(10);
    layout->setContentsMargins(9, 3, 3, 3);
    m_state = new QCheckBox(this);
    m_state->setObjectName(QStringLiteral("IOState"));
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("IOName"));
    m_function = new QComboBox(this);
    m_function->setObjectName(QStringLiteral("IOFunction"));
    m_polarity = new QComboBox(this);
    m_polarity->setObjectName(QStringLiteral("IOPolarity"));
    m_forceFrame = new QFrame(this);
    m_forceFrame->setObjectName(QStringLiteral("frame"));
    m_forceFrame->setFrameShape(QFrame::StyledPanel);
    m_forceFrame->setFrameShadow(QFrame::Raised);
    auto* inner = new QHBoxLayout(m_forceFrame);
    inner->setObjectName(QStringLiteral("horizontalLayout_2"));
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addStretch(1);
    m_force = new SwitchButton(m_forceFrame);
    m_force->setObjectName(QStringLiteral("IOForce"));
    inner->addWidget(m_force);
    inner->addStretch(1);
    m_connector = new QLabel(this);
    m_connector->setObjectName(QStringLiteral("IOConnector"));
    for (QWidget* w : {static_cast<QWidget*>(m_state), static_cast<QWidget*>(m_name),
                       static_cast<QWidget*>(m_function), static_cast<QWidget*>(m_polarity),
                       static_cast<QWidget*>(m_forceFrame), static_cast<QWidget*>(m_connector)})
        layout->addWidget(w);
    layout->addStretch(1);

    m_forceTimer = new QTimer(this);
    m_forceTimer->setSingleShot(true);
    connect(m_forceTimer, &QTimer::timeout, this, [this] { m_force->setEnabled(true); });

    initView();
    // Scrolling the list must never change a function or a polarity.
    for (QComboBox* box : findChildren<QComboBox*>())
        box->installEventFilter(this);
}

IODigitalItem::~IODigitalItem()
{
    clearAllCommandByCaller(m_deviceName);
    waitCommandQuit();
}

void IODigitalItem::initView()
{
    for (int i = 0; i < 6; ++i)
        column(i)->setFixedWidth(IOColumnLook::width(i));
    m_force->setFixedSize(IOColumnLook::forceSwitchSize(m_type));
    m_force->setTextOn(QStringLiteral("H"));
    m_force->setTextOff(QStringLiteral("L"));
    m_force->setEllipseType(false);
    m_state->setEnabled(false);
}

QWidget* IODigitalItem::column(int index) const
{
    switch (index) {
    case 0:
        return m_state;
    case 1:
        return m_name;
    case 2:
        return m_function;
    case 3:
        return m_polarity;
    case 4:
        return m_forceFrame;
    case 5:
        return m_connector;
    default:
        return nullptr;
    }
}

void IODigitalItem::setType(int type)
{
    m_type = type;
    setItemVisible(4, IOColumnLook::forceShown(type));
    setItemVisible(3, IOColumnLook::polarityShown(type));
    setItemVisible(5, IOColumnLook::polarityShown(type));
    m_force->setFixedSize(IOColumnLook::forceSwitchSize(type));
    if (type == IOKindDI || type == IOKindDO) {
        m_force->setTextOn(tr("Turn-on"));
        m_force->setTextOff(tr("Turn-off"));
    }
}

void IODigitalItem::setFunctionList(const std::vector<std::pair<int, QString>>& functions, const QString& current)
{
    m_function->clear();
    for (const auto& option : functions)
        m_function->addItem(option.second, QString::number(option.first));
    const int index = m_function->findData(current, Qt::UserRole, Qt::MatchExactly);
    if (index >= 0)
        m_function->setCurrentIndex(index);
    if (m_function->currentIndex() >= 0)
        m_functionValue = m_function->currentData().toString().toInt();
}

void IODigitalItem::setFunctionList(const QStringList& texts, const QString& current)
{
    m_function->clear();
    m_function->addItems(texts);
    const int index = current.isEmpty() ? -1 : texts.indexOf(current);
    if (index >= 0) {
        m_function->setCurrentIndex(index);
        m_functionValue = index;
    }
}

void IODigitalItem::setPolarityList(const QStringList& texts, const QString& current)
{
    m_polarity->clear();
    m_polarity->addItems(texts);
    const int index = current.isEmpty() ? -1 : texts.indexOf(current);
    if (index >= 0) {
        m_polarity->setCurrentIndex(index);
        m_polarityIndex = index;
    }
}

void IODigitalItem::setIOName(const QString& name)
{
    m_name->setText(name);
}

void IODigitalItem::setIOConnector(const QString& connector)
{
    m_connector->setText(connector);
}

void IODigitalItem::setIOState(const bool& state)
{
    m_state->setChecked(state);
}

void IODigitalItem::setIOForce(const bool& force)
{
    m_force->setChecked(force);
    emit changeForceStateSignal(m_type, m_ioIndex, m_force->checked());
}

void IODigitalItem::setIOPolarity(const int& index)
{
    m_polarity->setCurrentIndex(index);
    m_polarityIndex = index;
}

void IODigitalItem::setIOStateEnable(const bool& enable)
{
    m_state->setEnabled(enable);
}

void IODigitalItem::setItemVisible(int index, bool visible)
{
    if (QWidget* w = column(index))
        w->setVisible(visible);
}

void IODigitalItem::setVirtualMode(const bool& virtualMode)
{
    m_virtualMode = virtualMode;
    setItemVisible(4, !virtualMode);
    setItemVisible(5, !virtualMode);
}

void IODigitalItem::setupConnect()
{
    connect(m_force, &SwitchButton::statusChanged, this, &IODigitalItem::onIOForceChanged, Qt::UniqueConnection);
    connect(m_state, &QCheckBox::clicked, this, &IODigitalItem::onIOStateChanged, Qt::UniqueConnection);
    connect(m_function, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &IODigitalItem::onIOFunctionCurrentIndexChanged, Qt::UniqueConnection);
    connect(m_polarity, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &IODigitalItem::onIOPolarityCurrentIndexChanged, Qt::UniqueConnection);
}

void IODigitalItem::releaseConnect()
{
    disconnect(m_force, &SwitchButton::statusChanged, this, &IODigitalItem::onIOForceChanged);
    disconnect(m_state, &QCheckBox::clicked, this, &IODigitalItem::onIOStateChanged);
    disconnect(m_function, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &IODigitalItem::onIOFunctionCurrentIndexChanged);
    disconnect(m_polarity, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &IODigitalItem::onIOPolarityCurrentIndexChanged);
}

void IODigitalItem::updateIOState(const bool& state)
{
    releaseConnect();
    m_state->setChecked(state);
    setupConnect();
}

void IODigitalItem::updateIOForce(const bool& force)
{
    releaseConnect();
    m_force->setChecked(force);
    emit changeForceStateSignal(m_type, m_ioIndex, m_force->checked());
    setupConnect();
}

void IODigitalItem::updateIOFunction(int code)
{
    releaseConnect();
    setIOFunction(code);
    setupConnect();
}

void IODigitalItem::updateIOPolarity(int index)
{
    releaseConnect();
    setIOPolarity(index);
    setupConnect();
}

bool IODigitalItem::updateIOState()
{
    releaseConnect();
    const bool ok = sendReadSingleCommand(m_addresses, OperatorState);
    setupConnect();
    return ok;
}

bool IODigitalItem::updateIOFunction()
{
    releaseConnect();
    const bool ok = sendReadSingleCommand(m_addresses, OperatorFunction);
    setupConnect();
    return ok;
}

bool IODigitalItem::updateIOPolarity()
{
    releaseConnect();
    const bool ok = sendReadSingleCommand(m_addresses, OperatorPolarity);
    setupConnect();
    return ok;
}

unsigned short IODigitalItem::addressOf(const IOItemAddressStruct& addresses, IOItemOperatorType kind) const
{
    switch (kind) {
    case OperatorState:
        return addresses.stateAddress;
    case OperatorFunction:
        return addresses.functionAddress;
    case OperatorPolarity:
        return addresses.polarityAddress;
    case OperatorForce:
        return addresses.forceAddress;
    }
    return 0;
}

void IODigitalItem::applyValue(IOItemOperatorType kind, unsigned short value, bool textForm)
{
    switch (kind) {
    case OperatorState:
        if (textForm)
            m_state->setChecked(value != 0);
        else if (m_stateValue)
            *m_stateValue = value;
        break;
    case OperatorFunction:
        setIOFunction(value);
        break;
    case OperatorPolarity:
        m_polarity->setCurrentIndex(value);
        m_polarityIndex = value;
        break;
    case OperatorForce:
        if (m_forceValue)
            *m_forceValue = value;
        break;
    }
}

bool IODigitalItem::sendReadSingleCommand(IOItemAddressStruct addresses, IOItemOperatorType kind)
{
    if (isTextDrive(m_deviceName))
        return sendReadSingleAsciiCommand(addresses, kind);
    if (!m_commManage)
        return false;
    QByteArray data;
    if (m_commManage->readHoldRegisters(m_deviceName, word(addressOf(addresses, kind)), word(1), data, m_axisIndex)
            != 0
        || data.size() < 2)
        return false;
    applyValue(kind, (uchar(data.at(0)) << 8) | uchar(data.at(1)), false);
    return true;
}

void IODigitalItem::showSettingFailed()
{
    QMessageBox::critical(this, tr("Error"), tr("Setting failed"), QMessageBox::Ok);
}

void IODigitalItem::putForceBack()
{
    m_force->setChecked(!m_force->checked());
    emit changeForceStateSignal(m_type, m_ioIndex, m_force->checked());
}

void IODigitalItem::acceptWrite(IOItemOperatorType kind, unsigned short value)
{
    switch (kind) {
    case OperatorFunction:
        m_functionValue = value;
        if (m_selFunctions)
            (*m_selFunctions)[m_ioIndex] = QString::number(value);
        break;
    case OperatorPolarity:
        m_polarityIndex = value;
        break;
    case OperatorForce:
        emit changeForceStateSignal(m_type, m_ioIndex, m_force->checked());
        break;
    case OperatorState:
        break;
    }
}

void IODigitalItem::restoreAfterFailure(IOItemOperatorType kind, bool flipForce)
{
    releaseConnect();
    if (kind == OperatorFunction)
        setIOFunction(m_functionValue);
    else if (kind == OperatorPolarity)
        setIOPolarity(m_polarityIndex);
    else if (kind == OperatorForce && flipForce)
        putForceBack();
    setupConnect();
}

void IODigitalItem::sendWriteSingleCommand(IOItemAddressStruct addresses, IOItemOperatorType kind,
                                           unsigned short value)
{
    if (isTextDrive(m_deviceName)) {
        sendWriteSingleAsciiCommand(addresses, kind, value);
        return;
    }
    QByteArray reply;
    const int result = m_commManage ? m_commManage->writeSingleHoldRegister(
                                          m_deviceName, word(addressOf(addresses, kind)), word(value), reply, m_axisIndex)
                                    : -1;
    if (result == 0) {
        acceptWrite(kind, value);
        return;
    }
    showSettingFailed();
    restoreAfterFailure(kind, true);
}

void IODigitalItem::setIOFunction(const int& code)
{
    const int index = m_function->findData(QString::number(code), Qt::UserRole, Qt::MatchExactly);
    if (index < 0)
        return;
    m_function->setCurrentIndex(index);
    m_functionValue = code;
    if (m_selFunctions)
        (*m_selFunctions)[m_ioIndex] = QString::number(code);
}

bool IODigitalItem::isAlreadySet(int code, const std::shared_ptr<FunctionMap>& map)
{
    if (!map || code == 0)
        return false;
    const QString text = QString::number(code);
    for (const auto& entry : *map) {
        if (entry.second == text)
            return true;
    }
    return false;
}

void IODigitalItem::onIOFunctionCurrentIndexChanged(int index)
{
    if (index < 0)
        return;
    const int code = m_function->itemData(index).toString().toInt();
    if (code != 0 && (isAlreadySet(code, m_selFunctions) || isAlreadySet(code, m_selFunctionsExtra))) {
        QMessageBox::critical(this, tr("Error"), tr("The function has already been set up") + QLatin1Char('!'),
                              QMessageBox::Ok);
        releaseConnect();
        setIOFunction(m_functionValue);
        setupConnect();
        return;
    }
    sendWriteSingleCommand(m_addresses, OperatorFunction, static_cast<unsigned short>(code));
}

void IODigitalItem::onIOPolarityCurrentIndexChanged(int index)
{
    if (index < 0)
        return;
    sendWriteSingleCommand(m_addresses, OperatorPolarity, static_cast<unsigned short>(index));
}

void IODigitalItem::onIOForceChanged(bool flag)
{
    m_force->setEnabled(false);
    // A row past the sixteenth has no bit in the force word: writing the
    // word back unchanged would report a force that never happened.
    const bool hasBit = m_ioIndex >= 0 && m_ioIndex < 16;
    if (!hasBit || !sendReadSingleCommand(m_addresses, OperatorForce)) {
        m_force->setEnabled(true);
        releaseConnect();
        putForceBack();
        setupConnect();
        showSettingFailed();
        return;
    }
    m_forceTimer->start(1000);
    unsigned short value = m_forceValue ? *m_forceValue : 0;
    if (flag)
        value = static_cast<unsigned short>(value | (1u << m_ioIndex));
    else
        value = static_cast<unsigned short>(value & ~(1u << m_ioIndex));
    if (m_forceValue)
        *m_forceValue = value;
    sendWriteSingleCommand(m_addresses, OperatorForce, value);
}

void IODigitalItem::onIOStateChanged(bool)
{
}

bool IODigitalItem::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && qobject_cast<QComboBox*>(watched))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace ZELStudio
