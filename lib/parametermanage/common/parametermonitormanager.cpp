#include "parametermonitormanager.h"

#include "base/qsingleton.h"
#include "dataTypeConversion.h"
#include "funccommmanage.h"
#include "log.h"
#include "store/zelparsermanager.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace ZELStudio {

using TarselMonitor::DeviceBase;

namespace {

constexpr uchar kTextCommand = 0x30;
// The smallest record of the stream form: its entry count alone.
constexpr qint64 kMinRecordBytes = 4;

QByteArray be16(int value)
{
    return QByteArray(1, char((value >> 8) & 0xFF)) + QByteArray(1, char(value & 0xFF));
}

} // namespace

ParameterMonitorManager::ParameterMonitorManager(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<QMap<QVariant, QByteArray>>("QMap<QVariant,QByteArray>");
}

ParameterMonitorManager::~ParameterMonitorManager()
{
    waitCommandQuit();
}

bool ParameterMonitorManager::addMonitorData(const QString&, int axis, int address)
{
    QMap<int, ParameterTableInfo>& addresses = monitorLists[axis];
    if (addresses.contains(address))
        return false;
    ParameterTableInfo info;
    info.axisNum = QString::number(axis);
    info.address = QString::number(address);
    addresses.insert(address, info);
    return true;
}

bool ParameterMonitorManager::deleteMonitorData(const QString&, int axis, int address)
{
    auto it = monitorLists.find(axis);
    if (it == monitorLists.end() || !it->contains(address))
        return false;
    it->remove(address);
    return true;
}

void ParameterMonitorManager::getParameterMonitorInfo(MonitorLists& lists) const
{
    lists = monitorLists;
}

QString ParameterMonitorManager::monitorFilePath(const QString& deviceName)
{
    const QString project = QSingleton<ZELParserManager>::getInstance()->getProjectDirectoryPath();
    if (project.isEmpty() || deviceName.isEmpty())
        return QString();
    return project + QLatin1Char('/') + deviceName + QStringLiteral("/ParameterMonitorData.txt");
}

void ParameterMonitorManager::writeMonitorStream(QDataStream& out, const MonitorLists& lists)
{
    qint32 count = 0;
    for (const auto& addresses : lists)
        count += addresses.size();
    out << count;
    for (const auto& addresses : lists) {
        for (const ParameterTableInfo& info : addresses)
            out << info;
    }
}

ParameterMonitorManager::MonitorLists ParameterMonitorManager::readMonitorStream(QDataStream& in)
{
    MonitorLists lists;
    qint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count <= 0)
        return lists;
    // A damaged count cannot ask for more records than the bytes could hold.
    const qint64 left = in.device() ? in.device()->bytesAvailable() : 0;
    const qint64 bounded = qMin<qint64>(count, left / kMinRecordBytes);
    for (qint64 i = 0; i < bounded; ++i) {
        ParameterTableInfo info;
        in >> info;
        if (in.status() != QDataStream::Ok)
            break;
        lists[info.axisNum.toInt()].insert(info.address.toInt(), info);
    }
    return lists;
}

void ParameterMonitorManager::saveMonitorData(const QString& deviceName)
{
    const QString path = monitorFilePath(deviceName);
    if (path.isEmpty()) {
        ZELLogger::writeLogInfo(2, tr("Parameter monitor not saved, the project folder is empty"), false);
        return;
    }
    const QString folder = QFileInfo(path).absolutePath();
    QSaveFile file(path);
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly)) {
        ZELLogger::writeLogInfo(2, tr("Parameter monitor not saved, [%1] cannot be written").arg(path), false);
        return;
    }
    QDataStream out(&file);
    writeMonitorStream(out, monitorLists);
    if (out.status() != QDataStream::Ok || !file.commit())
        ZELLogger::writeLogInfo(2, tr("Parameter monitor not saved, writing [%1] failed").arg(path), false);
}

void ParameterMonitorManager::readMonitorData(const QString& deviceName)
{
    const QString path = monitorFilePath(deviceName);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    QDataStream in(&file);
    monitorLists = readMonitorStream(in);
}

qint64 ParameterMonitorManager::readHoldRegistersAsyn(const QString& deviceName, const QByteArray& address,
                                                      const QByteArray& count)
{
    const DeviceBase::DeviceBaseInfo info = getDeviceInfo(deviceName);
    DeviceBase::CommandBaseFrame request;
    switch (info.protocolType) {
    case DeviceBase::MODBUS_TCP:
        request.tcpUnitId = 0;
        request.tcpFunction = 3;
        request.commandCode = 3;
        break;
    case DeviceBase::MODBUS_RTU:
        request.rtuAddress = info.slaveAddress;
        request.rtuFunction = 3;
        request.commandCode = 3;
        break;
    case DeviceBase::MODBUS_ASCII:
        request.commandCode = kTextCommand;
        request.udapCommand = kTextCommand;
        request.protocolType = DeviceBase::MODBUS_ASCII;
        break;
    default:
        request.commandCode = 3;
        break;
    }
    request.data = address + count;
    request.dataLength = request.data.size();
    return groupAndSend(deviceName, request, ZELDebugger::CommandPriority(2), false, true);
}

void ParameterMonitorManager::readParameters(const QString& deviceName, const QVariantList& mnemonics)
{
    for (const QVariant& mnemonic : mnemonics) {
        const QByteArray line = mnemonic.toString().toLatin1() + "\r\n";
        // A line break inside a mnemonic would make the drive run a second
        // command.
        if (!FuncCommManage::isSafeCommandLine(line)) {
            ZELLogger::writeLogInfo(
                2, tr("Parameter monitor read failed, the command holds control characters, not sent"), false);
            continue;
        }
        const qint64 id = readHoldRegistersAsyn(deviceName, line, QByteArray());
        if (id != -1) {
            QWriteLocker locker(&pendingLock);
            pendingReads.insert(id, {});
        }
    }
    emit parameterReadFinish();
}

void ParameterMonitorManager::readParameters(const QString& deviceName, const QMap<QVariant, int>& parameters)
{
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        readSplitParameters(deviceName, {{it.key().toInt(), it.value()}});
    emit parameterReadFinish();
}

bool ParameterMonitorManager::readSplitParameters(const QString& deviceName, const QMap<int, int>& block)
{
    if (block.isEmpty())
        return false;
    const int first = block.firstKey();
    const int last = block.lastKey();
    const int registers = last + block.last() / 2 - first;
    const qint64 id = readHoldRegistersAsyn(deviceName, be16(first), be16(registers));
    if (id == -1)
        return false;
    QWriteLocker locker(&pendingLock);
    pendingReads.insert(id, block);
    return true;
}

void ParameterMonitorManager::clearInfo()
{
    QWriteLocker locker(&pendingLock);
    pendingReads.clear();
}

int ParameterMonitorManager::pendingReadCount() const
{
    QReadLocker locker(&pendingLock);
    return pendingReads.size();
}

QList<qint64> ParameterMonitorManager::pendingRequestIds() const
{
    QReadLocker locker(&pendingLock);
    return pendingReads.keys();
}

void ParameterMonitorManager::removePending(qint64 id)
{
    QWriteLocker locker(&pendingLock);
    pendingReads.remove(id);
}

void ParameterMonitorManager::handleData(DeviceBase::ErrorType error, qint64 id,
                                         const DeviceBase::CommandBaseFrame& reply)
{
    QMap<int, int> block;
    {
        QReadLocker locker(&pendingLock);
        const auto it = pendingReads.constFind(id);
        if (it == pendingReads.cend()) {
            locker.unlock();
            ZELLogger::writeLogInfo(2, tr("参数监控查找索引失败"), false);
            return;
        }
        block = it.value();
    }
    if (error != DeviceBase::ERR_OK) {
        removePending(id);
        ZELLogger::writeLogInfo(2, tr("参数监控读取失败，错误码[%1]").arg(int(error)), false);
        return;
    }
    removePending(id);
    const QByteArray& payload = reply.data;
    if (payload.isEmpty())
        return;
    const bool modbus = reply.rtuFunction == 3 || reply.tcpFunction == 3;
    if (modbus && reply.commandCode != kTextCommand) {
        if (payload.size() != uchar(payload.at(0)) + 1 || block.isEmpty()) {
            ZELLogger::writeLogInfo(2, tr("参数监控读取失败,返回数据有误"), false);
            return;
        }
        const QByteArray data = payload.mid(1);
        const int first = block.firstKey();
        QMap<QVariant, QByteArray> result;
        for (auto it = block.cbegin(); it != block.cend(); ++it) {
            const QByteArray bytes = data.mid((it.key() - first) * 2, it.value());
            result.insert(QVariant(QString::number(it.key())), reverseModbusRegisterByteArray(bytes));
        }
        emit sendParameterValueSignal(result);
        return;
    }
    if (reply.commandCode == kTextCommand) {
        const QStringList lines = QString::fromLatin1(payload).split(QStringLiteral("\r\n"));
        if (lines.size() < 3) {
            ZELLogger::writeLogInfo(2, tr("参数监控读取失败,返回数据有误"), false);
            return;
        }
        const QString value = lines.at(1).section(QLatin1Char('['), 0, 0).trimmed();
        QMap<QVariant, QByteArray> result;
        result.insert(QVariant(lines.at(0)), value.toLatin1());
        emit sendParameterValueSignal(result);
    }
}

} // namespace ZELStudio
