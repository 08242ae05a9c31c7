#include "socketlinks.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>

namespace TarselMonitor {

namespace {

bool toSockAddr(const QString& address, uint16_t port, sockaddr_in& sa)
{
    sa = sockaddr_in{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    return ::inet_pton(AF_INET, address.toLatin1().constData(), &sa.sin_addr) == 1;
}

bool waitFor(int fd, short events, int ms)
{
    pollfd p{fd, events, 0};
    int r;
    do {
        r = ::poll(&p, 1, ms);
    } while (r < 0 && errno == EINTR);
    return r > 0 && (p.revents & (events | POLLHUP | POLLERR));
}

int pendingBytes(int fd)
{
    int n = 0;
    if (::ioctl(fd, FIONREAD, &n) != 0)
        return 0;
    return n;
}

} // namespace

TcpClientLink::TcpClientLink(const QString& a, uint16_t p) : address(a), port(p) {}

TcpClientLink::~TcpClientLink() { linkClose(); }

bool TcpClientLink::isLinked() const
{
    // Every failed send or read closes the socket, so an open socket is a
    // link: asking the kernel again on each request would double the cost
    // of a short request/reply round.
    return fd >= 0;
}

bool TcpClientLink::linkServer(int connectTimeoutMs)
{
    if (isLinked())
        return true;
    lost = false;
    sockaddr_in sa;
    if (!toSockAddr(address, port, sa))
        return false;
    fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    int r = ::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa));
    if (r != 0 && errno != EINPROGRESS) {
        linkClose();
        return false;
    }
    if (r != 0 && !waitFor(fd, POLLOUT, connectTimeoutMs)) {
        linkClose();
        return false;
    }
    // A connection in progress ends in the socket's pending error.
    int err = 0;
    socklen_t len = sizeof(err);
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0) {
        linkClose();
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    return true;
}

ulong TcpClientLink::sendData(const char* data, ulong length)
{
    if (fd < 0)
        return 0;
    ulong done = 0;
    while (done < length) {
        const ssize_t n = ::send(fd, data + done, length - done, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            lose();
            break;
        }
        done += ulong(n);
    }
    return done;
}

int TcpClientLink::recvInto(char* out, int maxBytes, int waitMs)
{
    if (fd < 0 || maxBytes <= 0)
        return 0;
    // The wait is the socket's receive timeout, so a reply costs one call
    // that sleeps until it arrives instead of a poll and then a read. The
    // timeout is set again only when a caller waits for another time.
    const bool wait = waitMs > 0;
    if (wait && waitMs != receiveTimeoutMs) {
        timeval limit{};
        limit.tv_sec = waitMs / 1000;
        limit.tv_usec = (waitMs % 1000) * 1000;
        if (::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit)) != 0)
            return 0;
        receiveTimeoutMs = waitMs;
    }
    for (;;) {
        // One read takes everything that has arrived (up to maxBytes); the
        // caller reads again while its frame is incomplete.
        const ssize_t n = ::recv(fd, out, size_t(maxBytes), wait ? 0 : MSG_DONTWAIT);
        if (n > 0)
            return int(n);
        if (n == 0) {   // the peer closed the connection
            lose();
            return 0;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            lose();
        return 0;
    }
}

QByteArray TcpClientLink::recvData(int waitMs, int maxBytes)
{
    QByteArray out;
    char buffer[4096];
    int wait = waitMs;
    while (fd >= 0 && out.size() < maxBytes) {
        const int want = std::min<int>(int(sizeof(buffer)), maxBytes - out.size());
        const int n = recvInto(buffer, want, wait);
        if (n <= 0)
            break;
        out.append(buffer, n);
        if (n < want)
            break;
        wait = 0;   // more than a buffer's worth: take the rest without waiting
    }
    return out;
}

void TcpClientLink::discardPending()
{
    if (fd < 0)
        return;
    char buffer[4096];
    while (pendingBytes(fd) > 0) {
        if (::recv(fd, buffer, sizeof(buffer), MSG_DONTWAIT) <= 0)
            break;
    }
}

void TcpClientLink::lose()
{
    linkClose();
    lost = true;
}

bool TcpClientLink::linkClose()
{
    if (fd >= 0) {
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
        fd = -1;
    }
    receiveTimeoutMs = 0;
    return true;
}

UdpLink::UdpLink(const QString& a, uint16_t p, uint16_t lp) : address(a), port(p), localPort(lp) {}

UdpLink::~UdpLink() { closeSocket(); }

bool UdpLink::bindLocal()
{
    if (fd >= 0)
        return true;
    fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    ::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &one, sizeof(one));
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(localPort);
    sa.sin_addr.s_addr = htonl(INADDR_ANY);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)) != 0) {
        closeSocket();
        return false;
    }
    return true;
}

ulong UdpLink::sendTo(const char* data, ulong length)
{
    sockaddr_in sa;
    if (fd < 0 || !toSockAddr(address, port, sa))
        return 0;
    const ssize_t n = ::sendto(fd, data, length, MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&sa), sizeof(sa));
    return n < 0 ? 0 : ulong(n);
}

QByteArray UdpLink::receiveOne(int waitMs, int maxBytes, QString* sender)
{
    QByteArray out;
    if (fd < 0 || !waitFor(fd, POLLIN, waitMs))
        return out;
    out.resize(65536);
    sockaddr_in from{};
    socklen_t fromLen = sizeof(from);
    const ssize_t n = ::recvfrom(fd, out.data(), size_t(out.size()), MSG_DONTWAIT,
                                 reinterpret_cast<sockaddr*>(&from), &fromLen);
    if (n <= 0)
        return QByteArray();
    out.resize(std::min<int>(int(n), maxBytes));
    if (sender) {
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &from.sin_addr, text, sizeof(text));
        *sender = QString::fromLatin1(text);
    }
    return out;
}

QByteArray UdpLink::receiveLatest(int waitMs, int maxBytes, const QString& fromAddress)
{
    QByteArray last;
    if (fd < 0 || !waitFor(fd, POLLIN, waitMs))
        return last;
    for (;;) {
        QString sender;
        QByteArray one = receiveOne(0, maxBytes, &sender);
        if (one.isEmpty())
            break;
        if (fromAddress.isEmpty() || sender == fromAddress)
            last = one;
    }
    return last;
}

void UdpLink::closeSocket()
{
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

} // namespace TarselMonitor
