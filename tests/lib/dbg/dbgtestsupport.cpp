#include "dbgtestsupport.h"

#include "devicemanager.h"
#include "qsingleton.h"
#include "serialportmap.h"
#include "store/zelparsermanager.h"

#include <QHostAddress>
#include <QThread>
#include <QUdpSocket>

namespace DbgTest {

using ZELDebugger::StateMachine;
using TarselMonitor::DeviceManager;

void RecordingCaller::handleData(DeviceBase::ErrorType error, qint64 id, const DeviceBase::CommandBaseFrame& reply)
{
    const DataCall call{error, id, reply};
    data << call;
    if (onData)
        onData(call);
}

void RecordingCaller::downloadProgress(const QString& deviceName, char dataType, quint16 index, quint16 total)
{
    progress << Progress{deviceName, dataType, index, total};
}

bool RecordingCaller::hasReply(qint64 id) const
{
    for (const DataCall& call : data) {
        if (call.id == id)
            return true;
    }
    return false;
}

DataCall RecordingCaller::replyOf(qint64 id) const
{
    for (const DataCall& call : data) {
        if (call.id == id)
            return call;
    }
    return DataCall{DeviceBase::ERR_LINK, -1, DeviceBase::CommandBaseFrame()};
}

FakeAcquisitionThread::FakeAcquisitionThread(ZELDebugger::AcquisitionKind k, QObject* parent)
    : BaseScopeThread(parent)
    , kind(k)
{
}

FakeAcquisitionThread::~FakeAcquisitionThread()
{
    quitThread(true);
    wait();
}

void FakeAcquisitionThread::run()
{
    quitThread(false);
    ++starts;
    qint16 counter = 0;
    while (!isQuitRequested()) {
        // One burst of streamed data, during which no request may reach the
        // device...
        streaming.store(true);
        DeviceBase::ScopeBaseFrame frame;
        frame.headWord = counter++;
        frame.data = QByteArray(8, char(counter));
        emit onScopeDataBack(frame, frame.data.size());
        ++framesSent;
        QThread::msleep(3);
        streaming.store(false);
        // ...then a gap in which the command thread may send one request.
        if (offerGaps.load() && !getStopState()) {
            ++gapsOffered;
            emit insertEmptySendCommandSignal(getDeviceName());
        } else {
            QThread::msleep(1);
        }
    }
}

TarselMonitor::BaseScopeThread* FakeScopeFactory::createScopeThread(ZELDebugger::AcquisitionKind kind, QObject* parent)
{
    auto* thread = new FakeAcquisitionThread(kind, parent);
    thread->offerGaps.store(offerGaps.load());
    created << thread;
    return thread;
}

void goOnline()
{
    StateMachine* machine = StateMachine::sm_pInstance;
    if (machine->getCurrentState() == StateMachine::NoProject)
        machine->runMachine(StateMachine::OpenProject);
    if (machine->getCurrentState() == StateMachine::ProjectOpen)
        machine->runMachine(StateMachine::StartLogin);
    if (machine->getCurrentState() == StateMachine::Busy)
        machine->runMachine(StateMachine::LoginSucceeded);
}

void goOffline()
{
    StateMachine* machine = StateMachine::sm_pInstance;
    if (machine->getCurrentState() == StateMachine::NoProject)
        machine->runMachine(StateMachine::OpenProject);
    if (machine->getCurrentState() == StateMachine::Online)
        machine->runMachine(StateMachine::LeaveOnline);
    if (machine->getCurrentState() == StateMachine::Busy)
        machine->runMachine(StateMachine::LoginFailed);
}

void bindLanDevice(const QString& name, const QString& host, quint16 udapPort, quint16 lanPort,
                   DeviceBase::PROTOCOLTYPE protocol)
{
    DeviceBase::DeviceBaseInfo info;
    info.linkType = DeviceBase::LINK_LAN;
    info.protocolType = protocol;
    info.deviceName = name.toStdString();
    info.ipAddress = host.toStdString();
    info.udapTcpPort = udapPort;
    info.lanPort = lanPort;
    info.lanMark.deviceType = DeviceBase::MODEL_SERVO;
    DeviceManager::bindDevice(name, info);
}

void bindSerialDevice(const QString& name, const QString& portName, const QString& path, unsigned baud,
                      uint8_t station, DeviceBase::PROTOCOLTYPE protocol)
{
    TarselMonitor::SerialPortMap::setSystemPortsEnabled(false);
    TarselMonitor::SerialPortMap::setPortPath(portName, path);
    DeviceBase::DeviceBaseInfo info;
    info.linkType = DeviceBase::LINK_UART;
    info.protocolType = protocol;
    info.deviceName = name.toStdString();
    info.portName = portName.toStdString();
    info.baudRate = baud;
    info.slaveAddress = station;
    info.uartMark.deviceType = DeviceBase::MODEL_SERVO;
    DeviceManager::bindDevice(name, info);
}

DeviceBase::CommandBaseFrame udapRequest(uint8_t command, uint8_t service, const QByteArray& more)
{
    DeviceBase::CommandBaseFrame frame;
    frame.udapCommand = command;
    frame.commandCode = command;
    frame.serviceCode = service;
    frame.data = QByteArray(1, char(service)) + more;
    return frame;
}

DeviceBase::CommandBaseFrame textRequest(const QByteArray& line)
{
    DeviceBase::CommandBaseFrame frame;
    frame.commandCode = DeviceBase::TEXT_COMMAND;
    frame.udapCommand = DeviceBase::TEXT_COMMAND;
    frame.protocolType = DeviceBase::MODBUS_ASCII;
    frame.data = line + "\r\n";
    return frame;
}

void installBootHandlers(DeviceSim::SimDevice& device, std::shared_ptr<BootBehaviour> behaviour)
{
    using DeviceSim::Transport;
    using DeviceSim::UdapFrame;
    using DeviceSim::UdapReply;
    // Boot-loader entry: byte 1 tells whether the device already was in
    // its boot loader; from then on it is.
    device.setUdapHandler(0x40, 0x40, [behaviour](const UdapFrame& request, Transport) {
        UdapReply reply;
        ++behaviour->entries;
        behaviour->lastParam1 = request.param1;
        behaviour->lastParam2 = request.param2;
        reply.payload = QByteArray(1, char(0x40)) + QByteArray(1, char(behaviour->bootState.load()));
        behaviour->bootState.store(1);
        return reply;
    });
    // Boot query: byte 1 is 1 in boot mode.
    device.setUdapHandler(0x40, 0x44, [behaviour](const UdapFrame&, Transport) {
        UdapReply reply;
        ++behaviour->queries;
        reply.payload = QByteArray(1, char(0x44));
        if (behaviour->queryReplyBytes.load() >= 2)
            reply.payload.append(char(behaviour->bootState.load()));
        return reply;
    });
    // "save" and "get" answer after the device finished; the reply carries
    // the read retry count the link used for them.
    device.setTextCommand("save", [](const QByteArray&) { return QByteArray("saved"); });
    device.setTextCommand("get", [](const QByteArray& line) { return QByteArray("value of ") + line.mid(4); });
}

void installEchoHandler(DeviceSim::SimDevice& device, std::shared_ptr<EchoLog> log)
{
    using DeviceSim::Transport;
    using DeviceSim::UdapFrame;
    using DeviceSim::UdapReply;
    device.setUdapHandler(0x41, -1, [log](const UdapFrame& request, Transport) {
        if (log->watch && log->watch->streaming.load())
            ++log->overlaps;
        {
            QMutexLocker locker(&log->mutex);
            log->services << request.serviceCode();
        }
        if (log->delayMs.load() > 0)
            QThread::msleep(unsigned(log->delayMs.load()));
        UdapReply reply;
        reply.payload = request.payload;
        return reply;
    });
}

std::shared_ptr<ZELStudio::HardwareConfiguration> projectDevice(
    const QString& name, const QString& category, const QList<QPair<QString, QString>>& communication,
    const QList<QPair<QString, QString>>& baudrates)
{
    auto description = std::make_shared<ZELStudio::HardwareConfiguration>();
    description->name = name;
    description->deviceCategory = category;
    auto connector = std::make_shared<ZELStudio::Connector>();
    auto addSet = [&](const QString& setName, const QList<QPair<QString, QString>>& values) {
        if (values.isEmpty())
            return;
        auto parameter = std::make_shared<ZELStudio::Parameter>();
        parameter->name = setName;
        for (const auto& value : values)
            parameter->addParameterValueElement(ZELStudio::ParameterValueElement(value.first, value.first, value.second));
        connector->hostParameterSet.addParameter(parameter);
    };
    addSet(QStringLiteral("CommunicationSettingParameter"), communication);
    addSet(QStringLiteral("CommunicationSettingBaudrate"), baudrates);
    description->device.addConnector(connector);
    return description;
}

void addToProject(std::shared_ptr<ZELStudio::HardwareConfiguration> description)
{
    ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance()->addMainConfiguration(description);
}

quint16 freeUdpPort()
{
    QUdpSocket socket;
    socket.bind(QHostAddress(QHostAddress::LocalHost), quint16(0));
    return socket.localPort();
}

} // namespace DbgTest
