// netvia32 against peers measured in the same run, all talking to one
// simulated device inside this process (loopback sockets and a
// pseudo-terminal only):
//
//  1. Modbus TCP "read holding registers" round trips: netvia32 beside
//     libmodbus on the same connection endpoint of the same device; then
//     the same beside libmodbus against a pymodbus server on loopback,
//     when python3 with pymodbus is installed.
//  2. UDAP request/reply round trips over TCP: netvia32 beside the same
//     frames written and read on a bare socket (the floor for this device).
//  3. A bulk download over TCP: netvia32 (512-byte blocks, one reply each)
//     beside a plain socket copy of the same bytes.
//  4. A bulk upload on a pseudo-terminal whose device side is paced at the
//     configured baud rate: the share of the line rate the transfer reaches.
//     Only the device's bytes are paced (a pty has no line of its own), so
//     the upload, whose data flows from the device, is the direction where
//     the share means something.
//
//   netvia32_bench [--requests N] [--rounds N] [--bulk-kib N]
//                  [--baud RATE[,RATE...]] [--serial-kib N] [--host 127.x.y.z]

#include "devicemanager.h"
#include "devicesimulator.h"
#include "serialportmap.h"
#include "simframes.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>
#include <QTemporaryDir>

#include <modbus.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace TarselMonitor;
using DeviceSim::DeviceSimulator;
using DeviceSim::Transport;

namespace {

constexpr int kRegisterCount = 10;
constexpr uint16_t kFirstRegister = 0x0000;
constexpr uint8_t kEchoCommand = 0x41;
const QByteArray kUdapPayload = QByteArray("\x01") + QByteArray("bench-payload-16");

QByteArray pattern(int size)
{
    QByteArray d(size, '\0');
    for (int i = 0; i < size; ++i)
        d[i] = char((i * 31 + 7) & 0xFF);
    return d;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void fail(const char* what, int code = 0)
{
    std::fprintf(stderr, "failed: %s (%d)\n", what, code);
    std::exit(1);
}

DeviceBase::CommandBaseFrame modbusRead(uint16_t transaction)
{
    DeviceBase::CommandBaseFrame f;
    f.commandCode = 3;
    f.rtuFunction = 3;
    f.tcpFunction = 3;
    f.tcpUnitId = 1;
    QByteArray pdu;
    DeviceSim::appendBe16(pdu, kFirstRegister);
    DeviceSim::appendBe16(pdu, kRegisterCount);
    f.data = pdu;
    const unsigned char tid[2] = {uchar(transaction >> 8), uchar(transaction & 0xFF)};
    std::memcpy(&f.tcpTransactionId, tid, 2);   // kept in wire order
    return f;
}

DeviceBase::CommandBaseFrame udapRequest(uint8_t command, const QByteArray& payload)
{
    DeviceBase::CommandBaseFrame f;
    f.commandCode = command;
    f.udapCommand = command;
    f.data = payload;
    return f;
}

// A blocking TCP client socket on loopback with Nagle off, as both
// libraries use.
int connectTcp(const QString& host, quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    ::inet_pton(AF_INET, host.toLatin1().constData(), &a.sin_addr);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) {
        ::close(fd);
        return -1;
    }
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    return fd;
}

bool writeAll(int fd, const char* data, size_t length)
{
    while (length > 0) {
        const ssize_t w = ::send(fd, data, length, MSG_NOSIGNAL);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        data += w;
        length -= size_t(w);
    }
    return true;
}

struct Rates {
    std::vector<double> ours;
    std::vector<double> peer;
    // Time per request of netvia32 over the peer's, one figure per pair of
    // slices run back to back: a pair sees the same load of the machine,
    // so the median of many pairs holds still where whole rounds, each
    // under a different load, scatter by tens of per cent.
    std::vector<double> pairedLatency;
};

double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[size_t(q * double(v.size() - 1) + 0.5)];
}

// One round of request/reply pairs on both sides, taking turns every slice
// requests (which side goes first alternates, so neither always runs on a
// machine the other has just warmed); appends the two rates and the paired
// latency ratios.
template <typename Ours, typename Peer>
void measureRound(int requests, int slice, Rates& r, Ours ours, Peer peer)
{
    double a = 0;
    double b = 0;
    bool oursFirst = r.pairedLatency.size() % 2 == 0;
    for (int done = 0; done < requests; done += slice) {
        const int n = qMin(slice, requests - done);
        double x = 0;
        double y = 0;
        if (oursFirst) {
            x = ours(n);
            y = peer(n);
        } else {
            y = peer(n);
            x = ours(n);
        }
        oursFirst = !oursFirst;
        a += x;
        b += y;
        r.pairedLatency.push_back(x / y);
    }
    r.ours.push_back(requests / a);
    r.peer.push_back(requests / b);
}

// The rounds' rates, then the decisive figure: netvia32's time per request
// over the peer's, the median of all paired slices, with its goal if any.
void printRounds(const char* unit, const char* ourName, const char* peerName, const Rates& r,
                 const char* goal = nullptr)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < r.ours.size(); ++i) {
        ratios.push_back(r.ours[i] / r.peer[i]);
        std::printf("    round %zu: %s %.0f %s, %s %.0f %s, rate ratio %.3f\n", i + 1, ourName, r.ours[i], unit,
                    peerName, r.peer[i], unit, ratios.back());
    }
    std::printf("  median: %s %.0f %s, %s %.0f %s; median rate ratio netvia32/%s %.3f\n", ourName,
                median(r.ours), unit, peerName, median(r.peer), unit, peerName, median(ratios));
    std::printf("  latency netvia32/%s: %.3f (median of %zu paired slices, middle half %.3f-%.3f%s%s)\n",
                peerName, median(r.pairedLatency), r.pairedLatency.size(), quantile(r.pairedLatency, 0.25),
                quantile(r.pairedLatency, 0.75), goal ? "; goal " : "", goal ? goal : "");
}

// ---- 1. Modbus TCP ---------------------------------------------------------------

double netviaModbusSeconds(DeviceManager& m, int requests, const QByteArray& expected)
{
    DeviceBase::CommandBaseFrame reply;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < requests; ++i) {
        DeviceBase::CommandBaseFrame request = modbusRead(uint16_t(i + 1));
        const int code = m.commandWriteAndRead(request, reply);
        if (code != 0)
            fail("netvia32 Modbus TCP read", code);
        if (reply.data != expected)
            fail("netvia32 Modbus TCP reply data");
    }
    return t.nsecsElapsed() / 1e9;
}

double libmodbusSeconds(modbus_t* ctx, int requests, const uint16_t* expected)
{
    uint16_t values[kRegisterCount];
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < requests; ++i) {
        const int n = modbus_read_registers(ctx, kFirstRegister, kRegisterCount, values);
        if (n != kRegisterCount)
            fail(modbus_strerror(errno), n);
        if (std::memcmp(values, expected, sizeof(values)) != 0)
            fail("libmodbus reply data");
    }
    return t.nsecsElapsed() / 1e9;
}

void benchModbus(DeviceSimulator& sim, DeviceManager& m, quint16 lanPort, int requests, int rounds)
{
    QVector<uint16_t> regs;
    QByteArray expected(1, char(2 * kRegisterCount));
    for (int i = 0; i < kRegisterCount; ++i) {
        const uint16_t v = uint16_t(0x1000 + i * 0x0101);
        regs << v;
        DeviceSim::appendBe16(expected, v);
    }
    sim.device().setRegisters(kFirstRegister, regs);

    modbus_t* ctx = modbus_new_tcp(sim.host().toLatin1().constData(), lanPort);
    if (!ctx)
        fail("modbus_new_tcp");
    modbus_set_slave(ctx, 1);
    modbus_set_response_timeout(ctx, 1, 0);
    if (modbus_connect(ctx) != 0)
        fail(modbus_strerror(errno));

    std::printf("\nModbus TCP, function 3, %d registers, %d requests per round, %d rounds\n", kRegisterCount,
                requests, rounds);
    // Warm both connections up before timing.
    netviaModbusSeconds(m, 50, expected);
    libmodbusSeconds(ctx, 50, regs.constData());
    sim.device().resetCounters();
    Rates r;
    for (int i = 0; i < rounds; ++i) {
        measureRound(requests, 250, r, [&](int n) { return netviaModbusSeconds(m, n, expected); },
                     [&](int n) { return libmodbusSeconds(ctx, n, regs.constData()); });
    }
    const int served = sim.device().requestCount(Transport::ModbusTcp);
    if (served != 2 * requests * rounds)
        fail("the device did not see every request", served);
    printRounds("round trips/s", "netvia32", "libmodbus", r, "<= 1.0");
    modbus_close(ctx);
    modbus_free(ctx);
}

// ---- 1b. Modbus TCP against a pymodbus server -------------------------------------

// A second, independent server, when python3 with pymodbus is installed:
// the holding registers of the simulated device, served by pymodbus.
const char* const kPymodbusServer = R"(import sys
from pymodbus.server import StartTcpServer
from pymodbus.datastore import ModbusSequentialDataBlock, ModbusSlaveContext, ModbusServerContext
host, port, first, count = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
values = [0x1000 + i * 0x0101 for i in range(count)]
# Without zero mode the data block is addressed from 1.
store = ModbusSlaveContext(hr=ModbusSequentialDataBlock(first + 1, values), zero_mode=False)
StartTcpServer(context=ModbusServerContext(slaves=store, single=True), address=(host, port))
)";

quint16 freePort(const QString& host)
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress(host), 0))
        return 0;
    return probe.serverPort();
}

void benchPymodbus(const QString& host, int requests, int rounds)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty()
        || QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import pymodbus.server")}) != 0) {
        std::printf("\nModbus TCP against pymodbus: left out (python3-pymodbus is not installed)\n");
        return;
    }
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("server.py"));
    {
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly) || file.write(kPymodbusServer) < 0)
            fail("the pymodbus server script could not be written");
    }
    const quint16 port = freePort(host);
    if (!port)
        fail("no free port for the pymodbus server");
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(python, {script, host, QString::number(port), QString::number(kFirstRegister),
                          QString::number(kRegisterCount)});
    if (!server.waitForStarted(10000))
        fail("the pymodbus server did not start");

    modbus_t* ctx = modbus_new_tcp(host.toLatin1().constData(), port);
    if (!ctx)
        fail("modbus_new_tcp");
    modbus_set_slave(ctx, 1);
    modbus_set_response_timeout(ctx, 1, 0);
    QElapsedTimer waited;
    waited.start();
    while (modbus_connect(ctx) != 0) {
        if (waited.elapsed() > 20000)
            fail("the pymodbus server does not accept connections");
        QThread::msleep(50);
    }

    DeviceBase::DeviceBaseInfo info;
    info.linkType = DeviceBase::LINK_LAN;
    info.protocolType = DeviceBase::UDAP_TCP;
    info.ipAddress = host.toStdString();
    info.udapTcpPort = port;
    info.lanPort = port;
    info.lanMark.deviceType = DeviceBase::MODEL_PLC;
    DeviceManager::bindDevice(QStringLiteral("pymodbus"), info);
    DeviceManager::Ptr m = DeviceManager::getInstance(QStringLiteral("pymodbus"));
    if (!m)
        fail("bind to the pymodbus server");

    QVector<uint16_t> regs;
    QByteArray expected(1, char(2 * kRegisterCount));
    for (int i = 0; i < kRegisterCount; ++i) {
        regs << uint16_t(0x1000 + i * 0x0101);
        DeviceSim::appendBe16(expected, regs.last());
    }
    std::printf("\nModbus TCP against a pymodbus server, function 3, %d registers, %d requests per round, %d rounds\n",
                kRegisterCount, requests, rounds);
    netviaModbusSeconds(*m, 50, expected);
    libmodbusSeconds(ctx, 50, regs.constData());
    Rates r;
    for (int i = 0; i < rounds; ++i) {
        measureRound(requests, 100, r, [&](int n) { return netviaModbusSeconds(*m, n, expected); },
                     [&](int n) { return libmodbusSeconds(ctx, n, regs.constData()); });
    }
    printRounds("round trips/s", "netvia32", "libmodbus", r, "<= 1.0");
    modbus_close(ctx);
    modbus_free(ctx);
    m.reset();
    DeviceManager::unBindDevice(QStringLiteral("pymodbus"));
    server.kill();
    server.waitForFinished(5000);
}

// ---- 2. UDAP over TCP ------------------------------------------------------------

double netviaUdapSeconds(DeviceManager& m, int requests, const QByteArray& expected)
{
    DeviceBase::CommandBaseFrame reply;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < requests; ++i) {
        DeviceBase::CommandBaseFrame request = udapRequest(kEchoCommand, kUdapPayload);
        const int code = m.commandWriteAndRead(request, reply);
        if (code != 0)
            fail("netvia32 UDAP request", code);
        if (reply.data != expected)
            fail("netvia32 UDAP reply data");
    }
    return t.nsecsElapsed() / 1e9;
}

// The same frames on a bare socket: encode, send, read until one whole
// reply with our sequence number has arrived.
double bareUdapSeconds(int fd, int requests, const QByteArray& expected)
{
    QByteArray buffer;
    char chunk[4096];
    uint8_t sequence = 0;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < requests; ++i) {
        sequence = sequence == 255 ? 1 : uint8_t(sequence + 1);
        DeviceSim::UdapFrame f;
        f.address = sequence;
        f.command = kEchoCommand;
        f.payload = kUdapPayload;
        const QByteArray frame = DeviceSim::encodeNetworkUdap(f);
        if (!writeAll(fd, frame.constData(), size_t(frame.size())))
            fail("bare socket send");
        DeviceSim::UdapFrame got;
        int used = 0;
        buffer.clear();
        while (DeviceSim::takeNetworkUdap(buffer, got, used) != DeviceSim::Scan::Frame) {
            const ssize_t n = ::recv(fd, chunk, sizeof(chunk), 0);
            if (n <= 0)
                fail("bare socket receive");
            buffer.append(chunk, int(n));
        }
        if (got.address != sequence || got.payload != expected)
            fail("bare socket reply");
    }
    return t.nsecsElapsed() / 1e9;
}

void benchUdap(DeviceSimulator& sim, DeviceManager& m, quint16 udapPort, int requests, int rounds)
{
    const QByteArray expected = kUdapPayload + "-echo";
    const int fd = connectTcp(sim.host(), udapPort);
    if (fd < 0)
        fail("connect to the UDAP port");
    std::printf("\nUDAP over TCP, command 0x41 with a %d-byte payload, %d requests per round, %d rounds\n",
                kUdapPayload.size(), requests, rounds);
    netviaUdapSeconds(m, 50, expected);
    bareUdapSeconds(fd, 50, expected);
    Rates r;
    for (int i = 0; i < rounds; ++i) {
        measureRound(requests, 250, r, [&](int n) { return netviaUdapSeconds(m, n, expected); },
                     [&](int n) { return bareUdapSeconds(fd, n, expected); });
    }
    printRounds("round trips/s", "netvia32", "bare socket", r);
    ::close(fd);
}

// ---- 3. Bulk download over TCP -----------------------------------------------------

double netviaDownload(DeviceSimulator& sim, DeviceManager& m, const QByteArray& data)
{
    QByteArray payload(1, char(7));
    payload.append(QByteArray("benchmark image").leftJustified(79, '\0'));
    payload.append('\0');
    payload.append(data);
    DeviceBase::CommandBaseFrame request = udapRequest(DeviceBase::UDAP_DOWNLOAD, payload);
    DeviceBase::CommandBaseFrame reply;
    QElapsedTimer t;
    t.start();
    const int code = m.commandWriteAndRead(request, reply);
    const double seconds = t.nsecsElapsed() / 1e9;
    if (code != 0)
        fail("netvia32 bulk download", code);
    const DeviceSim::DownloadRecord got = sim.device().lastDownload();
    if (!got.finished || got.data != data)
        fail("the device received other bytes");
    return seconds;
}

// One connection, the whole buffer written, the receiver answers one byte
// once it has every byte.
double plainCopy(const QString& host, const QByteArray& data)
{
    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    ::inet_pton(AF_INET, host.toLatin1().constData(), &a.sin_addr);
    socklen_t len = sizeof(a);
    if (server < 0 || ::bind(server, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0 || ::listen(server, 1) != 0
        || ::getsockname(server, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        fail("plain copy listener");
    const qint64 total = data.size();
    bool receivedAll = false;
    std::thread receiver([&] {
        const int fd = ::accept(server, nullptr, nullptr);
        if (fd < 0)
            return;
        std::vector<char> chunk(256 * 1024);
        qint64 got = 0;
        while (got < total) {
            const ssize_t n = ::recv(fd, chunk.data(), chunk.size(), 0);
            if (n <= 0)
                break;
            got += n;
        }
        receivedAll = got == total;
        const char ack = 1;
        writeAll(fd, &ack, 1);
        ::close(fd);
    });
    const int fd = connectTcp(host, ntohs(a.sin_port));
    if (fd < 0)
        fail("plain copy connect");
    QElapsedTimer t;
    t.start();
    char ack = 0;
    if (!writeAll(fd, data.constData(), size_t(data.size())) || ::recv(fd, &ack, 1, 0) != 1)
        fail("plain copy transfer");
    const double seconds = t.nsecsElapsed() / 1e9;
    receiver.join();
    ::close(fd);
    ::close(server);
    if (!receivedAll)
        fail("plain copy lost bytes");
    return seconds;
}

void benchDownload(DeviceSimulator& sim, DeviceManager& m, int kib, int rounds)
{
    const QByteArray data = pattern(kib * 1024);
    const int blocks = (data.size() + DeviceManager::kBlockSize - 1) / DeviceManager::kBlockSize;
    std::printf("\nBulk download over TCP, %d KiB (%d blocks of %d bytes), %d rounds\n", kib, blocks,
                DeviceManager::kBlockSize, rounds);
    netviaDownload(sim, m, pattern(4096));
    plainCopy(sim.host(), pattern(4096));
    Rates r;
    const double mib = data.size() / (1024.0 * 1024.0);
    for (int i = 0; i < rounds; ++i) {
        r.ours.push_back(mib / netviaDownload(sim, m, data));
        r.peer.push_back(mib / plainCopy(sim.host(), data));
    }
    for (size_t i = 0; i < r.ours.size(); ++i)
        std::printf("    round %zu: netvia32 %.1f MiB/s (%.1f ms), plain copy %.1f MiB/s (%.2f ms)\n", i + 1,
                    r.ours[i], 1000 * mib / r.ours[i], r.peer[i], 1000 * mib / r.peer[i]);
    const double a = median(r.ours);
    const double b = median(r.peer);
    const double blocksPerSecond = a * 1024 * 1024 / DeviceManager::kBlockSize;
    std::printf("  median: netvia32 %.1f MiB/s, plain copy %.1f MiB/s, ratio netvia32/plain %.4f\n", a, b, a / b);
    std::printf("  netvia32 waits for the device's reply to every block: %.0f blocks/s, %.1f us per block\n",
                blocksPerSecond, 1e6 / blocksPerSecond);
}

// ---- 4. Bulk upload on a paced pseudo-terminal ---------------------------------------

void benchSerialUpload(DeviceSimulator& sim, const QList<unsigned>& rates, int kib)
{
    const QString tty = sim.openSerial();
    if (tty.isEmpty())
        fail("no pseudo-terminal");
    SerialPortMap::setSystemPortsEnabled(false);
    SerialPortMap::setPortPath(QStringLiteral("COM7"), tty);
    const QByteArray content = pattern(kib * 1024);
    const int blocks = (content.size() + DeviceManager::kBlockSize - 1) / DeviceManager::kBlockSize;
    // What the device sends per full block: the serial frame around the
    // block reply (sub-command, token, index and spare bytes, then the data).
    DeviceSim::UdapFrame blockReply;
    blockReply.payload = QByteArray(21 + DeviceManager::kBlockSize, '\0');
    const int framed = DeviceSim::encodeSerialUdap(blockReply).size();
    const double ceiling = double(DeviceManager::kBlockSize) / framed;
    std::printf("\nBulk upload on a pseudo-terminal, %d KiB (%d blocks), device bytes paced at the baud rate\n",
                kib, blocks);
    std::printf("  framing ceiling: %d data bytes in %d line bytes per block = %.1f%% of the line rate\n",
                DeviceManager::kBlockSize, framed, 100 * ceiling);
    QTemporaryDir dir;
    for (unsigned baud : rates) {
        const QString name = QStringLiteral("bench-serial-%1").arg(baud);
        DeviceBase::DeviceBaseInfo info;
        info.linkType = DeviceBase::LINK_UART;
        info.portName = "COM7";
        info.baudRate = baud;
        info.slaveAddress = 1;
        info.uartMark.deviceType = DeviceBase::MODEL_SERVO;
        DeviceManager::bindDevice(name, info);
        DeviceManager::Ptr m = DeviceManager::getInstance(name);
        sim.setSerialPacing(baud);
        DeviceSim::UploadFile file;
        file.name = "bench.bin";
        file.content = content;
        sim.device().setUploadFile(file);
        QByteArray payload(1, char(3));
        payload.append(QByteArray(79, '\0'));
        payload.append(QFile::encodeName(dir.path()));
        DeviceBase::CommandBaseFrame request = udapRequest(DeviceBase::UDAP_UPLOAD, payload);
        DeviceBase::CommandBaseFrame reply;
        QElapsedTimer t;
        t.start();
        const int code = m->commandWriteAndRead(request, reply);
        const double seconds = t.nsecsElapsed() / 1e9;
        if (code != 0)
            fail("netvia32 bulk upload on the pseudo-terminal", code);
        QFile written(QDir(dir.path()).filePath(QStringLiteral("bench.bin")));
        if (!written.open(QIODevice::ReadOnly) || written.readAll() != content)
            fail("the uploaded file differs");
        const double lineBytesPerSecond = baud / 10.0;   // 8 data bits, start and stop bit
        const double rate = content.size() / seconds;
        std::printf("  %u baud: %.2f s, %.0f data bytes/s of %.0f line bytes/s = %.1f%% of the line rate"
                    " (%.1f%% of the framing ceiling; goal >= 90%%), %.2fx the line time of the bytes"
                    " (goal <= 1.11x)\n",
                    baud, seconds, rate, lineBytesPerSecond, 100 * rate / lineBytesPerSecond,
                    100 * rate / lineBytesPerSecond / ceiling, seconds / (content.size() / lineBytesPerSecond));
        m.reset();
        DeviceManager::unBindDevice(name);
    }
    sim.setSerialPacing(0);
    sim.closeSerial();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("netvia32 beside libmodbus and plain sockets against the simulated device (loopback only)"));
    parser.addHelpOption();
    const QCommandLineOption requestsOpt("requests", "Round trips per round (default 10000).", "N", "10000");
    const QCommandLineOption roundsOpt("rounds", "Rounds (default 5); inside a round the two sides take turns every 250 requests (100 against pymodbus).", "N", "5");
    const QCommandLineOption bulkOpt("bulk-kib", "Bulk download size in KiB (default 1024).", "N", "1024");
    const QCommandLineOption baudOpt("baud", "Line rates of the pseudo-terminal upload (default 115200).",
                                     "RATE[,RATE...]", "115200");
    const QCommandLineOption serialOpt("serial-kib", "Upload size on the pseudo-terminal in KiB (default 32).",
                                       "N", "32");
    const QCommandLineOption hostOpt("host", "Loopback address of the simulated device (default 127.0.0.2).",
                                     "ADDRESS", "127.0.0.2");
    parser.addOptions({requestsOpt, roundsOpt, bulkOpt, baudOpt, serialOpt, hostOpt});
    parser.process(app);

    const int requests = qMax(1, parser.value(requestsOpt).toInt());
    const int rounds = qMax(1, parser.value(roundsOpt).toInt());
    const int bulkKib = qBound(1, parser.value(bulkOpt).toInt(), 32 * 1024);
    const int serialKib = qBound(1, parser.value(serialOpt).toInt(), 64 * 1024);
    QList<unsigned> rates;
    for (const QString& s : parser.value(baudOpt).split(',', Qt::SkipEmptyParts))
        if (s.toUInt() > 0)
            rates << s.toUInt();
    const QString host = parser.value(hostOpt);
    QHostAddress address;
    if (!address.setAddress(host) || address.protocol() != QAbstractSocket::IPv4Protocol || !address.isLoopback()) {
        std::fprintf(stderr, "the device address must be an IPv4 loopback address (127.0.0.0/8)\n");
        return 2;
    }

    DeviceBase::registerMetaTypes();
    DeviceSimulator sim(host);
    const quint16 udapPort = sim.startUdapTcp();
    const quint16 lanPort = sim.startLan();
    if (!udapPort || !lanPort)
        fail("the simulated device could not listen");
    sim.device().setUdapHandler(kEchoCommand, -1, [](const DeviceSim::UdapFrame& r, Transport) {
        DeviceSim::UdapReply reply;
        reply.payload = r.payload + "-echo";
        return reply;
    });

    DeviceBase::DeviceBaseInfo info;
    info.linkType = DeviceBase::LINK_LAN;
    info.protocolType = DeviceBase::UDAP_TCP;
    info.ipAddress = host.toStdString();
    info.udapTcpPort = udapPort;
    info.lanPort = lanPort;
    info.lanMark.deviceType = DeviceBase::MODEL_PLC;
    DeviceManager::bindDevice(QStringLiteral("bench"), info);
    DeviceManager::Ptr m = DeviceManager::getInstance(QStringLiteral("bench"));
    if (!m)
        fail("bind");

    std::printf("netvia32 benchmark against the simulated device at %s (UDAP port %u, Modbus port %u)\n",
                qPrintable(host), udapPort, lanPort);
    benchModbus(sim, *m, lanPort, requests, rounds);
    benchUdap(sim, *m, udapPort, requests, rounds);
    benchDownload(sim, *m, bulkKib, rounds);
    m.reset();
    DeviceManager::unBindDevice(QStringLiteral("bench"));
    // pymodbus answers far slower than the simulated device: fewer requests,
    // in slices of 100 so that each round still gives many pairs.
    benchPymodbus(host, qMax(1000, requests / 2), rounds);
    if (!rates.isEmpty())
        benchSerialUpload(sim, rates, serialKib);
    return 0;
}
