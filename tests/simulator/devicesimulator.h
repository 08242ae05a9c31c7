#ifndef DEVICESIM_DEVICESIMULATOR_H
#define DEVICESIM_DEVICESIMULATOR_H

// A simulated device on real sockets and a pseudo-terminal. It runs on a
// thread of its own with its own event loop, so a test can call the library's
// blocking operations while the device answers.
//
// Endpoints (each optional, all on the host address given at construction):
//  - UDAP over TCP          startUdapTcp()        network UDAP frames, sequence echoed
//  - Modbus TCP and text    startLan()            MBAP frames, or command lines answered up to "\r\n-->"
//  - UDAP over UDP          startUdapUdp(port)    datagrams answered to the sender
//  - identity broadcast     startBroadcastResponder()
//  - serial line            openSerial()          serial UDAP and Modbus RTU on a pty; returns the path
// Scope data: sendScopeDatagram() (UDP) and sendTcpScopeFrames() (on the UDAP TCP connections).

#include "simdevice.h"

#include <QList>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>

namespace DeviceSim {

class SimEngine;

class DeviceSimulator
{
public:
    explicit DeviceSimulator(const QString& host = QStringLiteral("127.0.0.1"));
    ~DeviceSimulator();
    DeviceSimulator(const DeviceSimulator&) = delete;
    DeviceSimulator& operator=(const DeviceSimulator&) = delete;

    SimDevice& device() { return dev; }
    QString host() const { return hostAddress; }

    // Each returns the bound port (0 on failure); port 0 picks a free one.
    quint16 startUdapTcp(quint16 port = 0);
    quint16 startLan(quint16 port = 0);
    quint16 startUdapUdp(quint16 port);
    quint16 startBroadcastResponder(quint16 port = 0);
    // Opens a pseudo-terminal; the library opens the returned path.
    QString openSerial();
    void closeSerial();
    // Another station on the same serial line (an RS-485 bus): requests
    // addressed to its station address are answered by it. The station must
    // outlive the simulator's serial line.
    void addSerialStation(SimDevice& station);
    // Station addresses of the serial requests in arrival order, with the
    // ones no station answered.
    QList<uint8_t> serialAddressLog() const;
    // Paces serial replies at the given line rate (0: as fast as possible).
    void setSerialPacing(unsigned baud);
    // The terminal also takes text command lines (ended by a line feed), as
    // a drive with a text console does; off by default, so that stray bytes
    // before a binary frame are still skipped one by one.
    void setSerialTextCommands(bool on);
    // The broadcast responder first sends datagrams that are no identity replies.
    void setBroadcastJunk(bool on);

    // A scope frame: network UDAP, command 0x60, payload marker, LE16
    // counter, two spare bytes, samples.
    static QByteArray scopeFrame(uint16_t counter, const QByteArray& samples, uint8_t marker = 0x23,
                                 uint8_t command = 0x60);
    // A streamed scope frame: network UDAP, command 0x60, payload LE16
    // counter and samples (the form read from a stream connection).
    static QByteArray streamFrame(uint16_t counter, const QByteArray& samples);
    // Sends one datagram from the simulator's host address.
    bool sendScopeDatagram(const QString& toHost, quint16 toPort, const QByteArray& datagram);
    // Streams frames (payload: LE16 counter, samples) on every UDAP TCP connection.
    void sendTcpScopeFrames(const QList<QByteArray>& payloads);
    // Writes bytes as they are on every UDAP TCP connection: a frame split
    // over writes, several frames in one write, or no frame at all.
    void sendTcpScopeBytes(const QByteArray& bytes);
    int udapTcpConnections() const;
    // Open TCP connections of both kinds (UDAP and Modbus/text).
    int tcpConnections() const;
    void dropConnections();

private:
    void call(const std::function<void()>& work) const;

    QString hostAddress;
    SimDevice dev;
    QThread thread;
    SimEngine* engine = nullptr;
};

} // namespace DeviceSim

#endif
