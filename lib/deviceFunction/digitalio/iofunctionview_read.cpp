// How the first-generation digital I/O page reads the drive: the upload
// (synchronous, register by register) and the monitor (asynchronous block
// reads every 1500 ms, decoded by the code recorded with each request).

#include "iofunctionview.h"

#include "funccommmanage.h"
#include "log/log.h"
#include "switchButton.h"

#include <QComboBox>
#include <QStackedWidget>
#include <QTimer>

namespace ZELStudio {

using TarselMonitor::DeviceBase;

namespace {

// A monitor read still unanswered after the link's own budgets is given up,
// so that one lost reply does not stop the monitor for good.
constexpr qint64 kPendingExpiryMs =
    ZELDebugger::GroupUnpackBase::kQueuedBudgetMs + ZELDebugger::GroupUnpackBase::kTakenBudgetMs;

constexpr int kCodeForce = 1;
constexpr int kCodeState = 2;
constexpr int kBlockCodes[4] = {3, 4, 9, 10};

QByteArray word(unsigned short value)
{
    return QByteArray().append(char(value >> 8)).append(char(value & 0xFF));
}

unsigned short wordAt(const QByteArray& data, int offset)
{
    return static_cast<unsigned short>((uchar(data.at(offset)) << 8) | uchar(data.at(offset + 1)));
}

void logError(const QString& text)
{
    ZELLogger::writeLogInfo(2, text, false);
}

} // namespace

bool IOFunctionView::isMonitorRunning() const
{
    return monitorTimer && monitorTimer->isActive();
}

void IOFunctionView::setStateValueToItems(const QList<IODigitalItem*>& items, unsigned short value)
{
    for (int i = 0; i < items.size() && i < 16; ++i)
        items.at(i)->updateIOState(((value >> i) & 1) != 0);
}

void IOFunctionView::setForceValueToItems(const QList<IODigitalItem*>& items, unsigned short value)
{
    for (int i = 0; i < items.size() && i < 16; ++i)
        items.at(i)->updateIOForce(((value >> i) & 1) != 0);
}

bool IOFunctionView::sendReadSingleCommand(unsigned short address, unsigned short& value, DIDOReadOperatorType)
{
    FuncCommManage* channel = getFuncCommManage();
    QByteArray data;
    if (!channel || channel->readHoldRegisters(m_deviceName, word(address), word(1), data, getAxisIndex()) != 0
        || data.size() < 2)
        return false;
    value = wordAt(data, 0);
    return true;
}

bool IOFunctionView::readDIDOStateAndForceData()
{
    if (!isOnline())
        return false;
    const unsigned mode = unsigned(m_forceMode->currentIndex());
    const QList<IODigitalItem*>& di = m_kinds[IOKindDI].items;
    const QList<IODigitalItem*>& dout = m_kinds[IOKindDO].items;
    unsigned short value = 0;
    if (mode == 0 || mode == 2) {
        if (!sendReadSingleCommand(commonAddress.DIStateAddress, value, ReadDIState))
            return false;
        setStateValueToItems(di, value);
    }
    if (!sendReadSingleCommand(commonAddress.DIForceValueAddress, value, ReadDIForceValue))
        return false;
    setForceValueToItems(di, value);
    if (mode == 1 || mode == 3)
        setStateValueToItems(di, value);
    if (mode == 0 || mode == 1) {
        if (!sendReadSingleCommand(commonAddress.DOStateAddress, value, ReadDOState))
            return false;
        setStateValueToItems(dout, value);
    }
    if (!sendReadSingleCommand(commonAddress.DOForceValueAddress, value, ReadDOForceValue))
        return false;
    setForceValueToItems(dout, value);
    if (mode == 2 || mode == 3)
        setStateValueToItems(dout, value);
    return true;
}

bool IOFunctionView::readFuncAndPolarity(int kind, bool sync)
{
    if (kind < 0 || kind > 3)
        return false;
    const Kind& k = m_kinds[kind];
    if (k.count == 0 || k.count != k.items.size())
        return false;
    const int code = kBlockCodes[kind];
    if (!sync) {
        if (!queueRead(k.blockAddress, 2 * k.count, code)) {
            logError(tr("读取DIDO功能和极性失败,功能码[%1]").arg(code));
            return false;
        }
        return true;
    }
    FuncCommManage* channel = getFuncCommManage();
    QByteArray data;
    if (!channel
        || channel->readHoldRegisters(m_deviceName, word(k.blockAddress), word(static_cast<unsigned short>(2 * k.count)),
                                      data, getAxisIndex())
               != 0
        || data.size() / 4 != k.count)
        return false;
    for (int i = 0; i < k.count; ++i) {
        k.items.at(i)->updateIOFunction(wordAt(data, 4 * i));
        k.items.at(i)->updateIOPolarity(wordAt(data, 4 * i + 2));
    }
    return true;
}

bool IOFunctionView::readDIDOData()
{
    if (!isOnline())
        return false;
    unsigned short mode = 0;
    if (!sendReadSingleCommand(commonAddress.DIDOForceModeAddress, mode, ReadForceMode))
        return false;
    setForceModeQuietly(mode);
    lastForceMode = m_forceMode->currentIndex();
    return readDIDOStateAndForceData() && readFuncAndPolarity(IOKindDI, true) && readFuncAndPolarity(IOKindDO, true);
}

bool IOFunctionView::readVirDIDOData()
{
    if (!isOnline())
        return false;
    unsigned short value = 0;
    if (!sendReadSingleCommand(commonAddress.VDIEnableAddress, value, ReadVDIEnable))
        return false;
    setSwitchQuietly(m_vdiEnable, value != 0);
    if (!sendReadSingleCommand(commonAddress.VDOEnableAddress, value, ReadVDOEnable))
        return false;
    setSwitchQuietly(m_vdoEnable, value != 0);
    if (!sendReadSingleCommand(commonAddress.VDIGivenAddress, value, ReadVDIGiven))
        return false;
    setForceValueToItems(m_kinds[IOKindVDI].items, value);
    if (!sendReadSingleCommand(commonAddress.VDOGivenAddress, value, ReadVDOGiven))
        return false;
    setStateValueToItems(m_kinds[IOKindVDO].items, value);
    return readFuncAndPolarity(IOKindVDI, true) && readFuncAndPolarity(IOKindVDO, true);
}

void IOFunctionView::onlineState()
{
    updateControlEnable();
    readDIDOData();
    readVirDIDOData();
    startTimer(true);
}

void IOFunctionView::offlineState()
{
    updateControlEnable();
    startTimer(false);
    clearAllCommandByCaller(m_deviceName);
    m_pending.clear();
}

void IOFunctionView::startTimer(bool start)
{
    if (!monitorTimer)
        return;
    monitorTimer->stop();
    if (isVisible() && start && isOnline() && (m_didoMonitor->checked() || m_vdidoMonitor->checked()))
        monitorTimer->start(kMonitorMs);
}

bool IOFunctionView::queueRead(unsigned short address, int count, int code)
{
    const qint64 id = readHoldRegistersAsyn(address, count);
    if (id == -1)
        return false;
    insertCommFunctionCode(id, code);
    m_pending.insert(id, m_clock.elapsed());
    return true;
}

void IOFunctionView::onMonitorTimeout()
{
    // One cycle at a time: a tick whose reads still wait behind other
    // traffic is skipped rather than piling more reads onto the link.
    const qint64 now = m_clock.elapsed();
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (now - it.value() >= kPendingExpiryMs) {
            deleteCommFunctionCode(it.key());
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    if (m_pending.isEmpty()) {
        if (m_stack->currentIndex() == 0 && m_didoMonitor->checked())
            readDIDODataAsyn();
        if (m_stack->currentIndex() == 1 && m_vdidoMonitor->checked())
            readVirDIDODataAsyn();
    }
    startTimer(true);
}

void IOFunctionView::readDIDODataAsyn()
{
    if (!isOnline())
        return;
    if (!queueRead(commonAddress.DIDOForceModeAddress, 3, kCodeForce)) {
        logError(tr("读取DIDO强制信息失败"));
        return;
    }
    if (readFuncAndPolarity(IOKindDI, false))
        readFuncAndPolarity(IOKindDO, false);
}

void IOFunctionView::readVirDIDODataAsyn()
{
    if (!isOnline())
        return;
    const struct {
        unsigned short address;
        int code;
        const char* log;
    } reads[] = {
        {commonAddress.VDIEnableAddress, 5, QT_TR_NOOP("读取虚拟DI使能信息失败")},
        {commonAddress.VDOEnableAddress, 6, QT_TR_NOOP("读取虚拟DO使能信息失败")},
        {commonAddress.VDIGivenAddress, 7, QT_TR_NOOP("读取虚拟DI给定值信息失败")},
        {commonAddress.VDOGivenAddress, 8, QT_TR_NOOP("读取虚拟DO给定值信息失败")},
    };
    for (const auto& read : reads) {
        if (!queueRead(read.address, 1, read.code)) {
            logError(tr(read.log));
            return;
        }
    }
    if (readFuncAndPolarity(IOKindVDI, false))
        readFuncAndPolarity(IOKindVDO, false);
}

void IOFunctionView::handleData(DeviceBase::ErrorType error, qint64 id, const DeviceBase::CommandBaseFrame& reply)
{
    m_pending.remove(id);
    const int code = getCommFunctionCode(id);
    if (code == -1) {
        logError(tr("IO modbus异步读取失败,功能码不存在"));
        return;
    }
    deleteCommFunctionCode(id);
    if (error != DeviceBase::ERR_OK) {
        logError(tr("IO modbus异步读取失败，错误码[%1]，功能码[%2]").arg(int(error)).arg(code));
        return;
    }
    // The command code carries the function on serial and Ethernet links
    // alike; the RTU header stays empty on Ethernet.
    if (reply.commandCode != 3 || code > 10)
        return;
    decodeReply(code, reply.data);
}

void IOFunctionView::decodeReply(int code, const QByteArray& data)
{
    const auto fits = [&data](int expected) {
        return !data.isEmpty() && data.size() == uchar(data.at(0)) + 1 && (expected < 0 || uchar(data.at(0)) == expected);
    };
    const auto fail = [this, &data](const QString& what) {
        logError(what + (data.isEmpty() ? tr(",返回数据长度为0") : tr(",返回数据有误")));
    };
    switch (code) {
    case kCodeForce:
        if (!fits(6)) {
            fail(tr("读取IO强制信息失败"));
            return;
        }
        setForceModeQuietly(wordAt(data, 1));
        setForceValueToItems(m_kinds[IOKindDI].items, wordAt(data, 3));
        setForceValueToItems(m_kinds[IOKindDO].items, wordAt(data, 5));
        if (!queueRead(commonAddress.DIStateAddress, 2, kCodeState))
            logError(tr("读取DIDO状态信息失败"));
        return;
    case kCodeState: {
        if (!fits(4)) {
            fail(tr("读取IO状态信息失败"));
            return;
        }
        const unsigned mode = unsigned(m_forceMode->currentIndex());
        if (mode == 0 || mode == 2)
            setStateValueToItems(m_kinds[IOKindDI].items, wordAt(data, 1));
        if (mode == 0 || mode == 1)
            setStateValueToItems(m_kinds[IOKindDO].items, wordAt(data, 3));
        return;
    }
    case 3:
    case 4:
    case 9:
    case 10: {
        const int kind = code == 3 ? IOKindDI : code == 4 ? IOKindDO : code == 9 ? IOKindVDI : IOKindVDO;
        const Kind& k = m_kinds[kind];
        if (!fits(-1) || uchar(data.at(0)) / 4 != k.count || k.count != k.items.size()) {
            fail(tr("读取DI功能和极性信息失败"));
            return;
        }
        for (int i = 0; i < k.count; ++i) {
            k.items.at(i)->updateIOFunction(wordAt(data, 1 + 4 * i));
            k.items.at(i)->updateIOPolarity(wordAt(data, 3 + 4 * i));
        }
        return;
    }
    case 5:
    case 6: {
        if (!fits(-1) || data.size() < 2) {
            fail(code == 5 ? tr("读取虚拟DI使能信息失败") : tr("读取虚拟DO使能信息失败"));
            return;
        }
        bool on = false;
        for (int i = 1; i < data.size(); ++i)
            on = on || data.at(i) != 0;
        setSwitchQuietly(code == 5 ? m_vdiEnable : m_vdoEnable, on);
        return;
    }
    case 7:
    case 8: {
        if (!fits(-1) || data.size() < 3) {
            fail(code == 7 ? tr("读取虚拟DI给定值信息失败") : tr("读取虚拟DO给定值信息失败"));
            return;
        }
        const unsigned short value = wordAt(data, data.size() - 2);
        if (code == 7)
            setForceValueToItems(m_kinds[IOKindVDI].items, value);
        else
            setStateValueToItems(m_kinds[IOKindVDO].items, value);
        return;
    }
    default:
        return;
    }
}

} // namespace ZELStudio
