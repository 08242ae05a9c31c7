#include "devicesimulator.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QMetaObject>
#include <QNetworkDatagram>
#include <QPointer>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#ifndef NETVIA32_LINK_KEY
#define NETVIA32_LINK_KEY "VmLk2026"
#endif

namespace DeviceSim {

unsigned terminalBaudRate(int fd);

namespace {

// The link cipher as the devices run it: RC4 restarted for every frame.
QByteArray rc4(const QByteArray& data)
{
    const QByteArray key = QByteArray(NETVIA32_LINK_KEY).left(8);
    uint8_t s[256];
    for (int i = 0; i < 256; ++i)
        s[i] = uint8_t(i);
    uint8_t j = 0;
    for (int i = 0; i < 256; ++i) {
        j = uint8_t(j + s[i] + uint8_t(key.at(i % key.size())));
        std::swap(s[i], s[j]);
    }
    QByteArray out = data;
    uint8_t a = 0;
    j = 0;
    for (int n = 0; n < out.size(); ++n) {
        a = uint8_t(a + 1);
        j = uint8_t(j + s[a]);
        std::swap(s[a], s[j]);
        out[n] = char(uint8_t(out[n]) ^ s[uint8_t(s[a] + s[j])]);
    }
    return out;
}

} // namespace

class SimEngine : public QObject
{
public:
    SimEngine(SimDevice& device, const QString& host) : dev(device), host(host) {}

    ~SimEngine() override { closeSerial(); }

    quint16 startUdapTcp(quint16 port) { return listen(udapServer, port, true); }
    quint16 startLan(quint16 port) { return listen(lanServer, port, false); }

    quint16 startUdapUdp(quint16 port)
    {
        udapUdp = new QUdpSocket(this);
        if (!udapUdp->bind(QHostAddress(host), port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
            return 0;
        connect(udapUdp, &QUdpSocket::readyRead, this, [this] { readUdp(udapUdp, Transport::UdapUdp); });
        return udapUdp->localPort();
    }

    quint16 startBroadcastResponder(quint16 port)
    {
        broadcast = new QUdpSocket(this);
        if (!broadcast->bind(QHostAddress(host), port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
            return 0;
        connect(broadcast, &QUdpSocket::readyRead, this, [this] { readUdp(broadcast, Transport::Broadcast); });
        return broadcast->localPort();
    }

    QString openSerial()
    {
        closeSerial();
        master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
            closeSerial();
            return QString();
        }
        const char* name = ::ptsname(master);
        if (!name) {
            closeSerial();
            return QString();
        }
        path = QString::fromLocal8Bit(name);
        // Keep one end of the slave open: the master then never sees a hang-up
        // when the library closes the port, and the line stays raw (no echo)
        // before the library sets it up.
        slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios tio{};
        if (slave >= 0 && ::tcgetattr(slave, &tio) == 0) {
            cfmakeraw(&tio);
            ::tcsetattr(slave, TCSANOW, &tio);
        }
        notifier = new QSocketNotifier(master, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this] { readSerial(); });
        gapTimer = new QTimer(this);
        gapTimer->setSingleShot(true);
        gapTimer->setInterval(60);
        connect(gapTimer, &QTimer::timeout, this, [this] { serialRaw.clear(); });
        return path;
    }

    // Other stations of the serial line, and the addresses heard on it.
    QList<SimDevice*> otherStations;
    QList<uint8_t> addressLog;

    void closeSerial()
    {
        delete notifier;
        notifier = nullptr;
        if (slave >= 0)
            ::close(slave);
        if (master >= 0)
            ::close(master);
        slave = master = -1;
        serialRaw.clear();
    }

    void sendTcpScope(const QList<QByteArray>& payloads)
    {
        for (QTcpSocket* s : udapClients) {
            for (const QByteArray& p : payloads) {
                UdapFrame f;
                f.address = 0;
                f.command = 0x60;
                f.status = 1;
                f.payload = p;
                s->write(outgoing(encodeNetworkUdap(f)));
            }
            s->flush();
        }
    }

    void sendTcpScopeBytes(const QByteArray& bytes)
    {
        for (QTcpSocket* s : udapClients) {
            s->write(outgoing(bytes));
            s->flush();
        }
    }

    bool sendDatagram(const QString& toHost, quint16 toPort, const QByteArray& datagram)
    {
        if (!scopeSender) {
            scopeSender = new QUdpSocket(this);
            scopeSender->bind(QHostAddress(host), 0);
        }
        return scopeSender->writeDatagram(datagram, QHostAddress(toHost), toPort) == datagram.size();
    }

    void dropConnections()
    {
        for (QTcpSocket* s : udapClients + lanClients)
            s->abort();
    }

    SimDevice& dev;
    QString host;
    unsigned pacing = 0;
    bool broadcastJunk = false;
    bool serialText = false;
    QList<QTcpSocket*> udapClients;
    QList<QTcpSocket*> lanClients;

private:
    quint16 listen(QTcpServer*& server, quint16 port, bool udap)
    {
        server = new QTcpServer(this);
        if (!server->listen(QHostAddress(host), port))
            return 0;
        connect(server, &QTcpServer::newConnection, this, [this, server, udap] {
            while (QTcpSocket* s = server->nextPendingConnection()) {
                (udap ? udapClients : lanClients).append(s);
                connect(s, &QTcpSocket::readyRead, this, [this, s, udap] { readTcp(s, udap); });
                connect(s, &QTcpSocket::disconnected, this, [this, s] {
                    udapClients.removeAll(s);
                    lanClients.removeAll(s);
                    buffers.remove(s);
                    s->deleteLater();
                });
            }
        });
        return server->serverPort();
    }

    QByteArray incoming(const QByteArray& raw) const { return dev.encryption() ? rc4(raw) : raw; }
    QByteArray outgoing(const QByteArray& plain) const { return dev.encryption() ? rc4(plain) : plain; }

    // Applies the network faults and sends; returns false when the
    // connection was dropped.
    bool sendNetworkReply(QTcpSocket* s, const QByteArray& reply)
    {
        if (dev.takeFault(Fault::Silence))
            return true;
        if (dev.takeFault(Fault::DropConnection)) {
            s->abort();
            return false;
        }
        QByteArray bytes = outgoing(reply);
        if (dev.takeFault(Fault::ShortReply))
            bytes.truncate(qMin(8, bytes.size() - 1));
        if (dev.takeFault(Fault::SplitReply)) {
            const int half = bytes.size() / 2;
            s->write(bytes.left(half));
            s->flush();
            QPointer<QTcpSocket> guard(s);
            const QByteArray rest = bytes.mid(half);
            QTimer::singleShot(30, this, [guard, rest] {
                if (guard) {
                    guard->write(rest);
                    guard->flush();
                }
            });
            return true;
        }
        s->write(bytes);
        s->flush();
        return true;
    }

    void readTcp(QTcpSocket* s, bool udap)
    {
        QByteArray& raw = buffers[s];
        raw.append(s->readAll());
        for (;;) {
            const QByteArray plain = incoming(raw);
            int used = 0;
            if (udap) {
                UdapFrame request;
                const Scan r = takeNetworkUdap(plain, request, used);
                if (r == Scan::Incomplete)
                    return;
                if (r == Scan::Invalid) {
                    raw.clear();
                    return;
                }
                raw.remove(0, used);
                auto reply = dev.handleUdap(request, Transport::UdapTcp);
                if (!reply)
                    continue;
                if (dev.takeFault(Fault::WrongSequence))
                    reply->address = reply->address <= 1 ? 255 : uint8_t(reply->address - 1);
                if (!sendNetworkReply(s, encodeNetworkUdap(*reply)))
                    return;
                continue;
            }
            ModbusFrame modbus;
            const Scan r = takeModbusTcp(plain, modbus, used);
            if (r == Scan::Frame) {
                raw.remove(0, used);
                auto reply = dev.handleModbus(modbus, Transport::ModbusTcp);
                if (reply && !sendNetworkReply(s, encodeModbusTcp(*reply)))
                    return;
                continue;
            }
            if (r == Scan::Incomplete && plain.size() < 8 && !plain.contains('\n'))
                return;
            const int eol = plain.indexOf('\n');
            if (eol < 0)
                return;
            raw.remove(0, eol + 1);
            if (!sendNetworkReply(s, dev.handleTextRequest(plain.left(eol + 1))))
                return;
        }
    }

    void readUdp(QUdpSocket* socket, Transport transport)
    {
        while (socket->hasPendingDatagrams()) {
            const QNetworkDatagram d = socket->receiveDatagram();
            UdapFrame request;
            int used = 0;
            if (takeNetworkUdap(incoming(d.data()), request, used) != Scan::Frame)
                continue;
            auto reply = dev.handleUdap(request, transport);
            if (!reply || dev.takeFault(Fault::Silence))
                continue;
            if (transport == Transport::Broadcast && broadcastJunk) {
                socket->writeDatagram(QByteArray("not a device"), d.senderAddress(), quint16(d.senderPort()));
                UdapFrame other = *reply;
                other.command = 0x41;
                socket->writeDatagram(encodeNetworkUdap(other), d.senderAddress(), quint16(d.senderPort()));
            }
            socket->writeDatagram(outgoing(encodeNetworkUdap(*reply)), d.senderAddress(), quint16(d.senderPort()));
        }
    }

    void readSerial()
    {
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::read(master, chunk, sizeof(chunk));
            if (n > 0) {
                serialRaw.append(chunk, int(n));
                continue;
            }
            break;
        }
        gapTimer->start();
        const unsigned required = dev.requiredBaudRate();
        for (;;) {
            const QByteArray plain = incoming(serialRaw);
            if (plain.isEmpty())
                return;
            if (serialText && std::isalpha(uchar(plain.at(0)))) {
                const int eol = plain.indexOf('\n');
                if (eol < 0)
                    return;
                serialRaw.remove(0, eol + 1);
                sendSerial(dev, dev.handleTextRequest(plain.left(eol + 1)));
                continue;
            }
            int used = 0;
            UdapFrame udap;
            ModbusFrame modbus;
            Scan r = takeSerialUdap(plain, udap, used);
            QByteArray reply;
            bool answered = false;
            SimDevice* station = nullptr;
            if (r == Scan::Frame) {
                serialRaw.remove(0, used);
                addressLog << udap.address;
                station = stationAt(udap.address);
                if (!station || (required && terminalBaudRate(slave) != required))
                    continue;
                if (auto f = station->handleUdap(udap, Transport::Serial)) {
                    reply = encodeSerialUdap(*f);
                    answered = true;
                }
            } else if (r == Scan::Incomplete) {
                return;
            } else {
                r = takeModbusRtu(plain, modbus, used);
                if (r == Scan::Incomplete)
                    return;
                if (r == Scan::Invalid) {
                    serialRaw.remove(0, 1);   // resynchronise on the next byte
                    continue;
                }
                serialRaw.remove(0, used);
                addressLog << modbus.unit;
                station = stationAt(modbus.unit);
                if (!station || (required && terminalBaudRate(slave) != required))
                    continue;
                if (auto f = station->handleModbus(modbus, Transport::Serial)) {
                    reply = f->raw.isEmpty() ? encodeModbusRtu(*f) : f->raw;
                    answered = true;
                }
            }
            if (answered)
                sendSerial(*station, reply);
        }
    }

    // The station of the line with this address, the simulator's own first.
    SimDevice* stationAt(uint8_t address)
    {
        if (address == dev.stationAddress())
            return &dev;
        for (SimDevice* other : otherStations) {
            if (address == other->stationAddress())
                return other;
        }
        return nullptr;
    }

    void sendSerial(SimDevice& from, QByteArray reply)
    {
        if (from.takeFault(Fault::Silence))
            return;
        if (from.takeFault(Fault::ShortReply)) {
            reply = reply.left(3);
            appendCrc(reply);
        }
        if (from.takeFault(Fault::BadCrc))
            reply[reply.size() - 1] = char(reply.at(reply.size() - 1) ^ 0x5A);
        reply = outgoing(reply);
        if (from.takeFault(Fault::StrayByte))
            reply.prepend('\0');
        const int step = pacing ? 16 : reply.size();
        // Paced against the reply's own clock, so that the overshoot of each
        // sleep does not add up to a line slower than its rate.
        QElapsedTimer clock;
        clock.start();
        for (int off = 0; off < reply.size(); off += step) {
            const int len = qMin(step, reply.size() - off);
            int done = 0;
            while (done < len) {
                const ssize_t w = ::write(master, reply.constData() + off + done, size_t(len - done));
                if (w < 0 && errno != EAGAIN && errno != EINTR)
                    return;
                if (w > 0)
                    done += int(w);
                else
                    QThread::usleep(200);
            }
            if (pacing) {
                const qint64 dueNs = qint64(off + len) * 10 * 1000000000LL / pacing;
                const qint64 leftNs = dueNs - clock.nsecsElapsed();
                if (leftNs > 0)
                    QThread::usleep(unsigned(leftNs / 1000));
            }
        }
    }

    QTcpServer* udapServer = nullptr;
    QTcpServer* lanServer = nullptr;
    QUdpSocket* udapUdp = nullptr;
    QUdpSocket* broadcast = nullptr;
    QUdpSocket* scopeSender = nullptr;
    QHash<QTcpSocket*, QByteArray> buffers;
    int master = -1;
    int slave = -1;
    QString path;
    QSocketNotifier* notifier = nullptr;
    QTimer* gapTimer = nullptr;
    QByteArray serialRaw;
};

DeviceSimulator::DeviceSimulator(const QString& host) : hostAddress(host)
{
    engine = new SimEngine(dev, host);
    engine->moveToThread(&thread);
    thread.setObjectName(QStringLiteral("device simulator"));
    thread.start();
}

DeviceSimulator::~DeviceSimulator()
{
    call([this] {
        delete engine;
        engine = nullptr;
    });
    thread.quit();
    thread.wait();
}

void DeviceSimulator::call(const std::function<void()>& work) const
{
    QMetaObject::invokeMethod(engine, work, Qt::BlockingQueuedConnection);
}

quint16 DeviceSimulator::startUdapTcp(quint16 port)
{
    quint16 bound = 0;
    call([&] { bound = engine->startUdapTcp(port); });
    return bound;
}

quint16 DeviceSimulator::startLan(quint16 port)
{
    quint16 bound = 0;
    call([&] { bound = engine->startLan(port); });
    return bound;
}

quint16 DeviceSimulator::startUdapUdp(quint16 port)
{
    quint16 bound = 0;
    call([&] { bound = engine->startUdapUdp(port); });
    return bound;
}

quint16 DeviceSimulator::startBroadcastResponder(quint16 port)
{
    quint16 bound = 0;
    call([&] { bound = engine->startBroadcastResponder(port); });
    return bound;
}

QString DeviceSimulator::openSerial()
{
    QString path;
    call([&] { path = engine->openSerial(); });
    return path;
}

void DeviceSimulator::addSerialStation(SimDevice& station)
{
    call([&] { engine->otherStations << &station; });
}

QList<uint8_t> DeviceSimulator::serialAddressLog() const
{
    QList<uint8_t> log;
    call([&] { log = engine->addressLog; });
    return log;
}

void DeviceSimulator::closeSerial()
{
    call([&] { engine->closeSerial(); });
}

void DeviceSimulator::setSerialPacing(unsigned baud)
{
    call([&] { engine->pacing = baud; });
}

void DeviceSimulator::setSerialTextCommands(bool on)
{
    call([&] { engine->serialText = on; });
}

void DeviceSimulator::setBroadcastJunk(bool on)
{
    call([&] { engine->broadcastJunk = on; });
}

QByteArray DeviceSimulator::scopeFrame(uint16_t counter, const QByteArray& samples, uint8_t marker, uint8_t command)
{
    UdapFrame f;
    f.command = command;
    f.status = 1;
    f.payload.append(char(marker));
    appendLe16(f.payload, counter);
    f.payload.append('\0').append('\0');
    f.payload.append(samples);
    return encodeNetworkUdap(f);
}

QByteArray DeviceSimulator::streamFrame(uint16_t counter, const QByteArray& samples)
{
    UdapFrame f;
    f.command = 0x60;
    f.status = 1;
    appendLe16(f.payload, counter);
    f.payload.append(samples);
    return encodeNetworkUdap(f);
}

bool DeviceSimulator::sendScopeDatagram(const QString& toHost, quint16 toPort, const QByteArray& datagram)
{
    bool ok = false;
    call([&] { ok = engine->sendDatagram(toHost, toPort, datagram); });
    return ok;
}

void DeviceSimulator::sendTcpScopeFrames(const QList<QByteArray>& payloads)
{
    call([&] { engine->sendTcpScope(payloads); });
}

void DeviceSimulator::sendTcpScopeBytes(const QByteArray& bytes)
{
    call([&] { engine->sendTcpScopeBytes(bytes); });
}

int DeviceSimulator::udapTcpConnections() const
{
    int n = 0;
    call([&] { n = engine->udapClients.size(); });
    return n;
}

int DeviceSimulator::tcpConnections() const
{
    int n = 0;
    call([&] { n = engine->udapClients.size() + engine->lanClients.size(); });
    return n;
}

void DeviceSimulator::dropConnections()
{
    call([&] { engine->dropConnections(); });
}

} // namespace DeviceSim
