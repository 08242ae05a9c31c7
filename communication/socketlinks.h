#ifndef TARSELMONITOR_SOCKETLINKS_H
#define TARSELMONITOR_SOCKETLINKS_H

#include "netvia32_global.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace TarselMonitor {

// Blocking TCP client on a POSIX socket, usable from whichever thread runs
// the request: connects within 500 ms, waits up to 100 ms for reply data,
// TCP_NODELAY set.
class NETVIA32_EXPORT TcpClientLink
{
public:
    TcpClientLink(const QString& address, uint16_t port);
    ~TcpClientLink();
    TcpClientLink(const TcpClientLink&) = delete;
    TcpClientLink& operator=(const TcpClientLink&) = delete;

    // The socket is open: a failed send or read closes it.
    bool isLinked() const;
    // The last connection ended under a send or read (the peer closed it or
    // the network failed), not by linkClose; cleared by the next connect.
    bool wasLost() const { return lost; }
    // Connects unless already linked; waits up to connectTimeoutMs.
    bool linkServer(int connectTimeoutMs = 500);
    // Sends all bytes; returns the count sent (0 when not linked).
    ulong sendData(const char* data, ulong length);
    // Waits up to waitMs (0: not at all) for data, then takes what has
    // arrived, at most maxBytes, straight into out; returns the count (0
    // after the wait ran out). A peer that closed the connection closes
    // the link.
    int recvInto(char* out, int maxBytes, int waitMs = 100);
    // The same into a new array.
    QByteArray recvData(int waitMs = 100, int maxBytes = 51200);
    // Discards whatever has arrived without waiting.
    void discardPending();
    bool linkClose();

    const QString& getAddress() const { return address; }
    uint16_t getPort() const { return port; }
    bool operator==(const TcpClientLink& other) const
    {
        return address == other.address && port == other.port;
    }

private:
    // Closes the socket after a failed send or read.
    void lose();

    QString address;
    uint16_t port;
    int fd = -1;
    bool lost = false;
    // The receive timeout the socket has now (0: none set yet).
    int receiveTimeoutMs = 0;
};

// The Ethernet link's Modbus TCP and text-command client carries the name
// callers know it by.
using WinTCPLink = TcpClientLink;

// UDP endpoint on a POSIX socket bound to a local port (shared with other
// sockets of the machine), sending to and reading from one peer.
class NETVIA32_EXPORT UdpLink
{
public:
    UdpLink(const QString& address, uint16_t port, uint16_t localPort);
    ~UdpLink();
    UdpLink(const UdpLink&) = delete;
    UdpLink& operator=(const UdpLink&) = delete;

    bool isBound() const { return fd >= 0; }
    // Binds to localPort on every IPv4 address, sharing the port.
    bool bindLocal();
    // Sends one datagram to address:port; returns the bytes sent.
    ulong sendTo(const char* data, ulong length);
    // Waits up to waitMs, then reads every waiting datagram; the last one is
    // returned (at most maxBytes of it). When fromAddress is not empty only
    // datagrams from that sender count.
    QByteArray receiveLatest(int waitMs, int maxBytes, const QString& fromAddress = QString());
    // Reads the oldest waiting datagram only.
    QByteArray receiveOne(int waitMs, int maxBytes, QString* sender = nullptr);
    void closeSocket();

    const QString& getAddress() const { return address; }
    uint16_t getPort() const { return port; }
    uint16_t getLocalPort() const { return localPort; }

private:
    QString address;
    uint16_t port;
    uint16_t localPort;
    int fd = -1;
};

} // namespace TarselMonitor

#endif
