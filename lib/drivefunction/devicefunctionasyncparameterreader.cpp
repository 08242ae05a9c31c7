#include "devicefunctionasyncparameterreader.h"

#include "commcontroller.h"
#include "dataTypeConversion.h"
#include "devicefunctionbase.h"
#include "funccommmanage.h"
#include "log.h"

#include <cmath>

namespace ZELStudio {

using TarselMonitor::DeviceBase;

DeviceFunctionAsyncParameterReader::DeviceFunctionAsyncParameterReader(QObject* parent)
    : QObject(parent), m_defaultPriority(ZELDebugger::AppendBehind)
{
    m_pollTimer = new QTimer(this);
    m_pollTimer->setSingleShot(true);
    m_pollTimer->setTimerType(Qt::PreciseTimer);
    connect(m_pollTimer, &QTimer::timeout, this, &DeviceFunctionAsyncParameterReader::onPollTimeout);
    if (ZELDebugger::CommController::sm_pInstance)
        connect(ZELDebugger::CommController::sm_pInstance, &ZELDebugger::CommController::isStartScanDevice, this,
                &DeviceFunctionAsyncParameterReader::onScanStateChanged);
}

DeviceFunctionAsyncParameterReader::~DeviceFunctionAsyncParameterReader()
{
    stopPolling();
    dropQueued();
    waitCommandQuit();
}

void DeviceFunctionAsyncParameterReader::dropQueued()
{
    if (m_host)
        clearAllCommandByCaller(m_host->DeviceName());
}

void DeviceFunctionAsyncParameterReader::setHost(DeviceFunctionBase* host)
{
    if (m_host && host && m_host->DeviceName() != host->DeviceName())
        clearAllCommandByCaller(m_host->DeviceName());
    m_host = host;
}

void DeviceFunctionAsyncParameterReader::configure(const QString& parameterName, const QSet<QString>& identifiers)
{
    m_groups.clear();
    addGroup(parameterName, identifiers);
}

void DeviceFunctionAsyncParameterReader::addGroup(const QString& parameterName, const QSet<QString>& identifiers)
{
    if (parameterName.isEmpty())
        return;
    QSet<QString> upper;
    for (const QString& identifier : identifiers) {
        if (!identifier.isEmpty())
            upper.insert(identifier.toUpper());
    }
    if (upper.isEmpty())
        return;
    for (auto& group : m_groups) {
        if (group.parameterName.compare(parameterName, Qt::CaseInsensitive) == 0) {
            group.identifiers.unite(upper);
            return;
        }
    }
    m_groups.append(SParameterGroup{parameterName, upper});
}

void DeviceFunctionAsyncParameterReader::clearConfiguration()
{
    stopPolling();
    m_groups.clear();
    m_pending.clear();
    m_priorities.clear();
}

void DeviceFunctionAsyncParameterReader::setIdentifierPriority(const QString& identifier,
                                                               ZELDebugger::CommandPriority priority)
{
    if (!identifier.isEmpty())
        m_priorities.insert(identifier.toUpper(), priority);
}

void DeviceFunctionAsyncParameterReader::clearIdentifierPriorities()
{
    m_priorities.clear();
}

void DeviceFunctionAsyncParameterReader::startPolling(int intervalMs, ZELDebugger::CommandPriority priority,
                                                      bool readNow)
{
    m_polling = true;
    m_interval = intervalMs > 0 ? intervalMs : kDefaultIntervalMs;
    m_defaultPriority = priority;
    if (m_pollTimer->isActive())
        m_pollTimer->stop();
    if (readNow)
        beginRound();
    else
        scheduleNextPoll();
}

void DeviceFunctionAsyncParameterReader::stopPolling()
{
    m_polling = false;
    m_roundActive = false;
    m_pending.clear();
    m_pollTimer->stop();
    {
        QWriteLocker lock(&m_inFlightLock);
        m_inFlight.clear();
    }
    dropQueued();
}

int DeviceFunctionAsyncParameterReader::inFlightCount() const
{
    QWriteLocker lock(&m_inFlightLock);
    return m_inFlight.size();
}

void DeviceFunctionAsyncParameterReader::scheduleNextPoll()
{
    if (m_polling && !m_pollTimer->isActive())
        m_pollTimer->start(m_interval);
}

void DeviceFunctionAsyncParameterReader::onPollTimeout()
{
    beginRound();
}

void DeviceFunctionAsyncParameterReader::beginRound()
{
    bool configured = false;
    for (const auto& group : m_groups)
        configured = configured || (!group.parameterName.isEmpty() && !group.identifiers.isEmpty());
    if (!m_host || !configured || !m_host->isOnline() || m_roundActive) {
        scheduleNextPoll();
        return;
    }
    m_pending.clear();
    QList<SPendingReadItem> first;
    QList<SPendingReadItem> second;
    for (const auto& group : m_groups) {
        for (const QString& identifier : group.identifiers) {
            const auto it = m_priorities.constFind(identifier);
            if (it != m_priorities.constEnd() && it.value() != m_defaultPriority)
                first.append(SPendingReadItem{group.parameterName, identifier});
            else
                second.append(SPendingReadItem{group.parameterName, identifier});
        }
    }
    m_pending = first + second;
    if (m_pending.isEmpty()) {
        scheduleNextPoll();
        return;
    }
    m_roundActive = true;
    dispatch();
}

void DeviceFunctionAsyncParameterReader::dispatch()
{
    if (!m_polling || !m_host) {
        m_roundActive = false;
        m_pending.clear();
        return;
    }
    while (!m_pending.isEmpty()) {
        const SPendingReadItem item = m_pending.takeFirst();
        if (sendItem(item))
            return;
    }
    finishRound();
}

void DeviceFunctionAsyncParameterReader::finishRound()
{
    m_roundActive = false;
    if (!m_groups.isEmpty())
        emit readRoundFinished(m_groups.first().parameterName);
    scheduleNextPoll();
}

bool DeviceFunctionAsyncParameterReader::buildRequest(const SPendingReadItem& item, DeviceBase::CommandBaseFrame& request,
                                                      SReadRequestContext& context)
{
    const auto parameter = m_host->getParameter(item.parameterName);
    if (!parameter)
        return false;
    const CustomDataDesc custom = m_host->getParamterItemCustomData(parameter, item.identifier);
    const QString address = custom.modbusAddress.trimmed();
    const int byteSize = custom.byteSize.trimmed().toInt();
    if (address.isEmpty() || byteSize <= 0)
        return false;
    context.parameterName = item.parameterName;
    context.identifier = item.identifier;
    QString type = m_host->getDeviceParseManage()->getIdentifierType(parameter, item.identifier);
    const QString base = m_host->getDataBaseType(type);
    context.dataType = base.isEmpty() ? type : base;

    const DeviceBase::DeviceBaseInfo info = getDeviceInfo(m_host->DeviceName());
    request.commandCode = 3;
    if (info.protocolType == DeviceBase::MODBUS_ASCII) {
        request.commandCode = DeviceBase::TEXT_COMMAND;
        request.udapCommand = DeviceBase::TEXT_COMMAND;
        request.protocolType = DeviceBase::MODBUS_ASCII;
        context.command = address + QStringLiteral("\r\n");
        request.data = context.command.toLatin1();
        if (!FuncCommManage::isSafeCommandLine(request.data))
            return false;
    } else {
        uint start = 0;
        if (!FuncCommManage::parseAddressText(address.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                                                  ? address
                                                  : QStringLiteral("0x") + address,
                                              start))
            return false;
        if (info.protocolType == DeviceBase::MODBUS_TCP) {
            request.tcpFunction = 3;
            request.tcpUnitId = m_host->getAxisIndex();
        } else if (info.protocolType == DeviceBase::MODBUS_RTU) {
            request.rtuFunction = 3;
            request.rtuAddress = info.slaveAddress;
        }
        const uint count = uint((byteSize + 1) / 2);
        request.data.append(char((start >> 8) & 0xFF));
        request.data.append(char(start & 0xFF));
        request.data.append(char((count >> 8) & 0xFF));
        request.data.append(char(count & 0xFF));
    }
    request.dataLength = request.data.size();
    return true;
}

bool DeviceFunctionAsyncParameterReader::sendItem(const SPendingReadItem& item)
{
    DeviceBase::CommandBaseFrame request;
    SReadRequestContext context;
    if (!buildRequest(item, request, context))
        return false;
    const ZELDebugger::CommandPriority priority = m_priorities.value(item.identifier, m_defaultPriority);
    const qint64 id = groupAndSend(m_host->DeviceName(), request, priority, false, true);
    if (id < 0)
        return false;
    QWriteLocker lock(&m_inFlightLock);
    m_inFlight.insert(id, context);
    return true;
}

bool DeviceFunctionAsyncParameterReader::parseReadResponse(const SReadRequestContext& context,
                                                           const DeviceBase::CommandBaseFrame& reply, QString& value)
{
    if (!m_host)
        return false;
    if (reply.udapCommand == DeviceBase::TEXT_COMMAND) {
        QString unit;
        return m_host->parseModbusAsciiParameterResponse(context.command, QString::fromLatin1(reply.data),
                                                         context.dataType, value, unit);
    }
    if (reply.rtuFunction != 3 && reply.tcpFunction != 3 && reply.commandCode != 3)
        return false;
    if (reply.data.isEmpty() || uchar(reply.data.at(0)) != reply.data.size() - 1)
        return false;
    const CustomDataDesc custom = m_host->getParamterItemCustomData(m_host->getParameter(context.parameterName),
                                                                    context.identifier);
    const int byteSize = custom.byteSize.trimmed().toInt();
    bool ok = false;
    const int decimals = custom.decimalPoint.trimmed().toInt(&ok);
    QByteArray bytes = reverseModbusRegisterByteArray(reply.data.mid(1));
    EndianSwap(bytes.data(), bytes.size());
    value = FuncCommManage::valueTextFromBytes(bytes, context.dataType, byteSize, ok ? decimals : 0);
    return true;
}

void DeviceFunctionAsyncParameterReader::handleData(DeviceBase::ErrorType error, qint64 requestId,
                                                    const DeviceBase::CommandBaseFrame& reply)
{
    SReadRequestContext context;
    {
        QWriteLocker lock(&m_inFlightLock);
        const auto it = m_inFlight.find(requestId);
        if (it == m_inFlight.end())
            return;
        context = it.value();
        m_inFlight.erase(it);
    }
    if (error != DeviceBase::ERR_OK) {
        ZELLogger::writeLogInfo(1,
                                QStringLiteral("async read %1.%2 failed, error=%3")
                                    .arg(context.parameterName, context.identifier)
                                    .arg(int(error)),
                                false);
        emit identifierReadFailed(context.parameterName, context.identifier);
        dispatch();
        return;
    }
    QString value;
    if (parseReadResponse(context, reply, value) && m_host) {
        m_host->modifyParameterValue(context.parameterName, context.identifier, value);
        emit identifierRead(context.parameterName, context.identifier);
    } else {
        ZELLogger::writeLogInfo(
            1, QStringLiteral("async read %1.%2 parse failed").arg(context.parameterName, context.identifier), false);
        emit identifierReadFailed(context.parameterName, context.identifier);
    }
    dispatch();
}

void DeviceFunctionAsyncParameterReader::onScanStateChanged(bool scanning)
{
    if (scanning) {
        m_pollTimer->stop();
        m_roundActive = false;
        m_pending.clear();
        {
            QWriteLocker lock(&m_inFlightLock);
            m_inFlight.clear();
        }
        dropQueued();
        return;
    }
    if (m_polling)
        scheduleNextPoll();
}

} // namespace ZELStudio
