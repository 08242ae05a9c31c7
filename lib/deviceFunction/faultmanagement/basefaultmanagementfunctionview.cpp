#include "basefaultmanagementfunctionview.h"

#include "commcontroller.h"
#include "customProgressDialog.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "faultdictionarymanager.h"
#include "faultinfotipsdialog.h"
#include "faulttablelook.h"
#include "globalsignalmanager.h"
#include "log/log.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "toastTipWidget.h"

#include <QMainWindow>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

namespace ZELStudio {

using TarselMonitor::DeviceBase;

namespace {

// A poll read still unanswered after the link's own budgets is given up,
// so that one lost reply does not stop the poll for good.
constexpr qint64 kPollExpiryMs = ZELDebugger::GroupUnpackBase::kQueuedBudgetMs
                                 + ZELDebugger::GroupUnpackBase::kTakenBudgetMs;

} // namespace

BaseFaultManagementFunctionView::BaseFaultManagementFunctionView(const QString& deviceName,
                                                                 std::shared_ptr<HardwareConfiguration> hw,
                                                                 QWidget* parent)
    : QWidget(parent), DeviceFunctionBase(hw), GroupUnpackBase()
{
    m_queryTimer = new QTimer(this);
    m_queryTimer->setSingleShot(true);
    setDeviceName(deviceName);
    setAxisIndex();
    m_clock.start();
    m_productModel = QSingleton<ZELParserManager>::getInstance()->getDeviceInfoName(deviceName);
    if (m_deviceParseManage) {
        m_faultCodeAddress = m_deviceParseManage
                                 ->getParamterItemCustomData(QString(), QStringLiteral("FaultMonitorParameter"),
                                                             QStringLiteral("FaultCode"))
                                 .modbusAddress.trimmed();
        m_warningCodeAddress = m_deviceParseManage
                                   ->getParamterItemCustomData(QString(), QStringLiteral("FaultMonitorParameter"),
                                                               QStringLiteral("WarningCode"))
                                   .modbusAddress.trimmed();
    }
    if (ZELDebugger::StateMachine::sm_pInstance) {
        connect(ZELDebugger::StateMachine::sm_pInstance, &ZELDebugger::StateMachine::machineEventChanged, this,
                &BaseFaultManagementFunctionView::machineEventChangedSlot);
    }
    connect(this, &BaseFaultManagementFunctionView::showTimerMessageTipsSignal, this,
            &BaseFaultManagementFunctionView::showTimerMessageTipsSlot);
    connect(this, &BaseFaultManagementFunctionView::showProgressSignal, this,
            &BaseFaultManagementFunctionView::showProgressSlot);
    if (ZELDebugger::CommController::sm_pInstance) {
        connect(ZELDebugger::CommController::sm_pInstance, &ZELDebugger::CommController::isStartScanDevice, this,
                &BaseFaultManagementFunctionView::disableTimer);
    }
    connect(m_queryTimer, &QTimer::timeout, this, &BaseFaultManagementFunctionView::timerQueryLastFaultInfo);
    connect(QSingleton<GlobalSignalManager>::getInstance(), &GlobalSignalManager::clearFaultSignal, this,
            &BaseFaultManagementFunctionView::clearFaultSlot);
}

BaseFaultManagementFunctionView::~BaseFaultManagementFunctionView()
{
    stopDeviceTraffic();
    // The window lives with the main window; a page that goes must not
    // leave a deleted device's faults on screen.
    if (m_faultTipsDialog) {
        m_faultTipsDialog->hide();
        delete m_faultTipsDialog.data();
    }
}

void BaseFaultManagementFunctionView::stopDeviceTraffic()
{
    if (m_queryTimer)
        m_queryTimer->stop();
    clearAllCommandByCaller(m_deviceName);
    waitCommandQuit();
}

void BaseFaultManagementFunctionView::initTabView(QTableView* table, QStandardItemModel* model)
{
    applyFaultTableLook(table, model);
}

bool BaseFaultManagementFunctionView::isQueryRunning() const
{
    return m_queryTimer && m_queryTimer->isActive();
}

void BaseFaultManagementFunctionView::startTimer(bool start, int intervalMs)
{
    if (m_queryTimer->isActive())
        m_queryTimer->stop();
    if (start)
        m_queryTimer->start(intervalMs);
}

int BaseFaultManagementFunctionView::getCurrentFaultType(int column, const QString& warningText) const
{
    if (!m_faultModel || m_faultModel->rowCount() == 0)
        return 0;
    for (int row = 0; row < m_faultModel->rowCount(); ++row) {
        const QStandardItem* item = m_faultModel->item(row, column);
        if (!item)
            continue;
        if (item->text().compare(warningText, Qt::CaseInsensitive) != 0)
            return 1;
    }
    return 2;
}

QString BaseFaultManagementFunctionView::getFaultCode(const QModelIndex& index, int column) const
{
    if (!m_faultModel || !index.isValid())
        return QString();
    const QStandardItem* item = m_faultModel->item(index.row(), column);
    return item ? item->data(Qt::UserRole + 1).toString() : QString();
}

void BaseFaultManagementFunctionView::updatePageInfo(const QModelIndex& index, int column)
{
    QString code = getFaultCode(index, column);
    if (code.isEmpty())
        code = QStringLiteral("0");
    m_pageCount = QSingleton<FaultDictionaryManager>::getInstance()->getReasonCount(m_productModel, code);
}

void BaseFaultManagementFunctionView::updateFaultTipsDialog(const QList<FaultWarningInfo>& list)
{
    if (!m_faultTipsDialog) {
        auto* mainWindow = qobject_cast<QMainWindow*>(window());
        m_faultTipsDialog = new FaultInfoTipsDialog(m_productModel, mainWindow);
        connect(m_faultTipsDialog, &FaultInfoTipsDialog::resetCurrentFaultSignal, this,
                &BaseFaultManagementFunctionView::resetCurrentFaultSlot);
        connect(m_faultTipsDialog, &FaultInfoTipsDialog::jumpToFaultManageSignal, this,
                &BaseFaultManagementFunctionView::jumpToFaultManageSlot);
        m_faultTipsDialog->setModal(false);
    }
    m_faultTipsDialog->updateCurrentFaults(m_deviceName, list);
    if (list.isEmpty())
        m_faultTipsDialog->hide();
    else
        m_faultTipsDialog->show();
}

void BaseFaultManagementFunctionView::jumpToFaultManageSlot()
{
    if (m_faultTipsDialog)
        m_faultTipsDialog->hide();
    emit QSingleton<GlobalSignalManager>::getInstance()->jumpToPageSignal(m_deviceName, kNodeKind);
}

void BaseFaultManagementFunctionView::clearFaultSlot(const QString& deviceName)
{
    if (deviceName.compare(m_deviceName, Qt::CaseInsensitive) == 0)
        resetCurrentFaultSlot();
}

void BaseFaultManagementFunctionView::timerQueryLastFaultInfo()
{
    if (m_faultCodeAddress.isEmpty() && m_warningCodeAddress.isEmpty())
        return;
    // One cycle at a time: a tick whose reads are still queued behind other
    // traffic skips rather than piling more reads onto the link.
    const qint64 now = m_clock.elapsed();
    for (auto it = m_pollPending.begin(); it != m_pollPending.end();) {
        if (now - it.value().sentAt >= kPollExpiryMs) {
            deleteCommFunctionCode(it.key());
            it = m_pollPending.erase(it);
        } else {
            ++it;
        }
    }
    if (m_pollPending.isEmpty()) {
        getCurrentWrnOrFlt(m_warningCodeAddress, false);
        getCurrentWrnOrFlt(m_faultCodeAddress, true);
    }
    startTimer(true, 500);
}

void BaseFaultManagementFunctionView::disableTimer(bool disable)
{
    startTimer(!disable, 500);
}

bool BaseFaultManagementFunctionView::addressToRegister(const QString& address, QByteArray& bytes)
{
    QString hex = address;
    if (hex.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        hex = hex.mid(2);
    bool ok = false;
    const uint value = hex.toUInt(&ok, 16);
    if (!ok || value > 0xFFFF) {
        // Register 0 is some other value of the drive; polling it would show
        // a made-up fault.
        if (!m_loggedBadAddress) {
            m_loggedBadAddress = true;
            ZELLogger::writeLogInfo(2, tr("Fault code address invalid [%1]").arg(address), false);
        }
        return false;
    }
    bytes.clear();
    bytes.append(char(value >> 8)).append(char(value & 0xFF));
    return true;
}

void BaseFaultManagementFunctionView::getCurrentWrnOrFlt(const QString& address, bool isFault)
{
    if (address.isEmpty() || !isOnline())
        return;
    QByteArray first;
    QByteArray second;
    if (isRX7TLCDevice()) {
        first = address.toLatin1() + "\r\n";
    } else {
        if (!addressToRegister(address, first))
            return;
        second = QByteArray("\x00\x01", 2);
    }
    const qint64 id = readHoldRegistersAsyn(first, second);
    if (id == -1)
        return;
    insertCommFunctionCode(id, kPollCode);
    m_pollPending.insert(id, PollRead{m_clock.elapsed(), isFault});
}

qint64 BaseFaultManagementFunctionView::readHoldRegistersAsyn(const QByteArray& address, const QByteArray& count)
{
    const DeviceBase::DeviceBaseInfo info = getDeviceInfo(m_deviceName);
    DeviceBase::CommandBaseFrame frame;
    frame.commandCode = 3;
    if (isRX7TLCDevice()) {
        // A text drive answers text lines on any link; a register read would
        // reach it as a line of binary bytes.
        frame.udapCommand = DeviceBase::TEXT_COMMAND;
        frame.commandCode = DeviceBase::TEXT_COMMAND;
        frame.protocolType = DeviceBase::MODBUS_ASCII;
    } else if (info.protocolType == DeviceBase::MODBUS_TCP) {
        frame.tcpUnitId = getAxisIndex();
        frame.tcpFunction = 3;
    } else if (info.protocolType == DeviceBase::MODBUS_RTU) {
        frame.rtuAddress = info.slaveAddress;
        frame.rtuFunction = 3;
    } else if (info.protocolType == DeviceBase::MODBUS_ASCII) {
        frame.udapCommand = DeviceBase::TEXT_COMMAND;
        frame.commandCode = DeviceBase::TEXT_COMMAND;
        frame.protocolType = DeviceBase::MODBUS_ASCII;
    }
    frame.data = address + count;
    frame.dataLength = frame.data.size();
    return groupAndSend(m_deviceName, frame, ZELDebugger::AppendBehind, false, true);
}

bool BaseFaultManagementFunctionView::takePollReply(qint64 requestId, bool& isFault)
{
    const auto it = m_pollPending.find(requestId);
    if (it == m_pollPending.end())
        return false;
    isFault = it->isFault;
    m_pollPending.erase(it);
    return true;
}

void BaseFaultManagementFunctionView::emitFaultState(int state)
{
    if (auto* module = QSingleton<DebugManager>::getInstance()->getDebugModule())
        emit module->getFaultStateAck(uchar(state));
}

void BaseFaultManagementFunctionView::machineEventChangedSlot(ZELDebugger::StateMachine::MachineState state)
{
    if (state == ZELDebugger::StateMachine::Online && !getDeviceBootMode() && isDebugDevice()) {
        clearCommFunctionCode();
        m_pollPending.clear();
        m_refreshPending = true;
        onlineState();
        return;
    }
    m_refreshPending = false;
    offlineState();
    updateFaultTipsDialog({});
}

void BaseFaultManagementFunctionView::showTimerMessageTipsSlot(bool success, const QString& info)
{
    ToastTipWidget::showTip(this, info, success, 1000);
}

void BaseFaultManagementFunctionView::onBreakProcess()
{
    m_breakProcess = true;
}

void BaseFaultManagementFunctionView::showProgressSlot(bool visible)
{
    if (!visible) {
        if (m_progressDialog)
            m_progressDialog->done(1);
        return;
    }
    m_breakProcess = false;
    if (!m_progressDialog) {
        m_progressDialog = new CustomProgressDialog(this);
        m_progressDialog->setTips(tr("Update fault history"));
        // Queued, not blocking: a worker blocked on the GUI thread could never
        // be awaited by a page that is being deleted.
        connect(this, &BaseFaultManagementFunctionView::updateProgressValueSignal, m_progressDialog.data(),
                &CustomProgressDialog::updateProgressValueSlot, Qt::QueuedConnection);
        connect(m_progressDialog.data(), &CustomProgressDialog::interruptProcess, this,
                &BaseFaultManagementFunctionView::onBreakProcess);
    }
    CustomProgressDialog::execOver(this, m_progressDialog);
}

} // namespace ZELStudio
