// Live scope capture figures against the simulated device over loopback:
//  1. CPU of the TCP scope thread (share of one core), idle and streaming,
//     beside the simulator's own sending thread in the same run;
//  2. datagram frames lost by the UDP scope thread at 5k, 10k and 20k
//     datagrams per second;
//  3. a 128 KiB trigger record read back in blocks by the live source,
//     beside as many bare library round trips of the same requests.
//
//   scopecapture_bench [seconds per CPU phase, default 2]

#include "commcontroller.h"
#include "devicemanager.h"
#include "devicesimulator.h"
#include "devresource.h"
#include "acquisitionthreadfactory.h"
#include "statemachine.h"
#include "tcpscopethread.h"
#include "udpscopethread1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <pthread.h>

using TarselMonitor::DeviceBase;
using TarselMonitor::DeviceManager;

namespace {

void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double threadCpuSeconds(pthread_t thread)
{
    clockid_t clock;
    if (pthread_getcpuclockid(thread, &clock) != 0)
        return 0;
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

QByteArray streamPayload(quint16 counter)
{
    QByteArray p(2 + 1024, '\x11');
    qToLittleEndian<quint16>(counter, p.data());
    return p;
}

QByteArray pushedFrame(quint16 head)
{
    QByteArray payload = QByteArray(1, '$') + QByteArray(2, '\0') + QByteArray(256, '\x22');
    qToLittleEndian<quint16>(head, payload.data() + 1);
    QByteArray out("\xA5\xA5\x00\x60\x00\x00\x01", 7);
    QByteArray len(4, '\0');
    qToLittleEndian<quint32>(quint32(payload.size()), len.data());
    return out + len + payload + QByteArray("\xA5\xA5", 2);
}

void bindDevice(const QString& name, DeviceSim::DeviceSimulator& sim, quint16 udapPort)
{
    DeviceBase::DeviceBaseInfo info;
    info.linkType = DeviceBase::LINK_LAN;
    info.protocolType = DeviceBase::MODBUS_TCP;
    info.deviceName = name.toStdString();
    info.ipAddress = sim.host().toStdString();
    info.udapTcpPort = udapPort;
    info.lanPort = sim.startLan();
    info.lanMark.deviceType = DeviceBase::MODEL_SERVO;
    DeviceManager::bindDevice(name, info);
}

void tcpThreadCpu(int seconds)
{
    DeviceSim::DeviceSimulator sim;
    const QString name = QStringLiteral("bench-tcp");
    bindDevice(name, sim, sim.startUdapTcp());
    TarselMonitor::TcpScopeThread thread;
    std::atomic<pthread_t> id{};
    QObject::connect(&thread, &QThread::started, &thread, [&id] { id.store(pthread_self()); }, Qt::DirectConnection);
    std::atomic<int> frames{0};
    QObject::connect(&thread, &TarselMonitor::BaseScopeThread::onScopeDataBack, &thread, [&frames] { ++frames; },
                     Qt::DirectConnection);
    thread.setDeviceName(name);
    thread.start();
    while (sim.udapTcpConnections() < 1)
        spin(5);
    const pthread_t tid = id.load();

    double c0 = threadCpuSeconds(tid);
    QElapsedTimer wall;
    wall.start();
    spin(seconds * 1000);
    const double idle = (threadCpuSeconds(tid) - c0) / (wall.elapsed() / 1000.0);

    c0 = threadCpuSeconds(tid);
    const double s0 = double(std::clock()) / CLOCKS_PER_SEC;
    wall.restart();
    quint16 counter = 0;
    while (wall.elapsed() < seconds * 1000) {
        QList<QByteArray> batch;
        for (int i = 0; i < 10; ++i)
            batch << streamPayload(counter++);
        sim.sendTcpScopeFrames(batch);  // 10 frames of 1 KiB per millisecond
        spin(1);
    }
    const double elapsed = wall.elapsed() / 1000.0;
    const double streaming = (threadCpuSeconds(tid) - c0) / elapsed;
    const double process = (double(std::clock()) / CLOCKS_PER_SEC - s0) / elapsed;
    thread.quitThread(true);
    thread.wait();
    DeviceManager::unBindDevice(name);
    std::printf("TCP scope thread CPU: idle %.3f of a core, streaming %.3f of a core "
                "(%d frames, %.0f frames/s); whole process %.3f; thread/process %.2f\n",
                idle, streaming, frames.load(), frames.load() / elapsed, process,
                process > 0 ? streaming / process : 0.0);
}

void udpLoss()
{
    for (const int rate : {5000, 10000, 20000}) {
        QUdpSocket probe;
        probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
        const quint16 port = probe.localPort();
        probe.close();
        DeviceManager::setScopeUdpPort(port);
        TarselMonitor::UdpScopeThread1 thread;
        std::atomic<int> got{0};
        QObject::connect(&thread, &TarselMonitor::BaseScopeThread::onScopeDataBack, &thread, [&got] { ++got; },
                         Qt::DirectConnection);
        thread.start();
        spin(100);
        QUdpSocket sender;
        sender.bind(QHostAddress(QHostAddress::LocalHost), 0);
        const QByteArray datagram = pushedFrame(1);
        QElapsedTimer wall;
        wall.start();
        int sent = 0;
        while (wall.elapsed() < 1000) {
            const int due = int(qint64(rate) * wall.nsecsElapsed() / 1000000000);
            while (sent < due) {
                sender.writeDatagram(datagram, QHostAddress::LocalHost, port);
                ++sent;
            }
        }
        spin(200);
        thread.quitThread(true);
        thread.wait();
        std::printf("UDP scope thread at %5d datagrams/s: sent %d, received %d, lost %.2f %%\n", rate, sent,
                    got.load(), sent ? 100.0 * (sent - got.load()) / sent : 0.0);
    }
    DeviceManager::setScopeUdpPort(1111);
}

void recordReadBack()
{
    DeviceSim::DeviceSimulator sim;
    const QString name = QStringLiteral("bench-record");
    const quint16 udap = sim.startUdapTcp();
    bindDevice(name, sim, udap);
    sim.device().setUdapHandler(0x65, 0x30, [](const DeviceSim::UdapFrame& request, DeviceSim::Transport) {
        const quint32 length = qFromLittleEndian<quint32>(request.payload.constData() + 5);
        DeviceSim::UdapReply reply;
        reply.payload = request.payload.left(9) + QByteArray(int(length), '\x33');
        return reply;
    });
    const int total = 128 * 1024;
    const int block = 510;
    const int blocks = (total + block - 1) / block;

    TarselMonitor::DevResource source(name, QSharedPointer<QbrCustomPlot>());
    QElapsedTimer timer;
    timer.start();
    const int delivered = source.readTriggerScopeData(total, block);
    const double viaSource = timer.elapsed() / 1000.0;

    DeviceManager::Ptr manager = DeviceManager::getInstance(name);
    timer.restart();
    int failures = 0;
    for (int i = 0; i < blocks; ++i) {
        DeviceBase::CommandBaseFrame request;
        request.commandCode = 0x65;
        request.udapCommand = 0x65;
        request.serviceCode = 0x30;
        request.data = QByteArray(9, '\0');
        request.data[0] = '\x30';
        qToLittleEndian<quint32>(quint32(i * block), request.data.data() + 1);
        qToLittleEndian<quint32>(quint32(block), request.data.data() + 5);
        request.dataLength = 9;
        DeviceBase::CommandBaseFrame reply;
        if (manager->commandWriteAndRead(request, reply) != 0)
            ++failures;
    }
    const double bare = timer.elapsed() / 1000.0;
    DeviceManager::unBindDevice(name);
    std::printf("128 KiB record in %d blocks: live source %.3f s (%d bytes), bare library %.3f s (%d failures); "
                "ratio %.2f\n",
                blocks, viaSource, delivered, bare, failures, bare > 0 ? viaSource / bare : 0.0);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(1, atoi(argv[1])) : 2;
    ZELDebugger::StateMachine* machine = ZELDebugger::StateMachine::sm_pInstance;
    machine->runMachine(ZELDebugger::StateMachine::OpenProject);
    machine->runMachine(ZELDebugger::StateMachine::StartLogin);
    machine->runMachine(ZELDebugger::StateMachine::LoginSucceeded);
    tcpThreadCpu(seconds);
    udpLoss();
    recordReadBack();
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
    return 0;
}
