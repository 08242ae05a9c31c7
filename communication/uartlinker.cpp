#include "uartlinker.h"

#include "serialportmap.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace TarselMonitor {

bool setCustomSerialSpeed(int fd, unsigned rate);

namespace {

constexpr ulong kMaxReadChunk = 1024;

speed_t standardSpeed(unsigned rate)
{
    switch (rate) {
    case 50: return B50;
    case 75: return B75;
    case 110: return B110;
    case 134: return B134;
    case 150: return B150;
    case 200: return B200;
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 1800: return B1800;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    case 460800: return B460800;
    case 500000: return B500000;
    case 576000: return B576000;
    case 921600: return B921600;
    case 1000000: return B1000000;
    case 1152000: return B1152000;
    case 1500000: return B1500000;
    case 2000000: return B2000000;
    case 2500000: return B2500000;
    case 3000000: return B3000000;
    case 3500000: return B3500000;
    case 4000000: return B4000000;
    default: return B0;
    }
}

void makeLineSettings(termios& tio, unsigned dataBits, unsigned stopBits, unsigned parity,
                      bool parityCheck)
{
    cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    switch (dataBits) {
    case 5: tio.c_cflag |= CS5; break;
    case 6: tio.c_cflag |= CS6; break;
    case 7: tio.c_cflag |= CS7; break;
    default: tio.c_cflag |= CS8; break;
    }
    switch (parity) {
    case 1: tio.c_cflag |= PARENB | PARODD; break;
    case 2: tio.c_cflag |= PARENB; break;
    case 3: tio.c_cflag |= PARENB | PARODD | CMSPAR; break;
    default: break;   // 0 and 4: none
    }
    if (stopBits == 2 || stopBits == 3)
        tio.c_cflag |= CSTOPB;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
    if (parityCheck && (tio.c_cflag & PARENB))
        tio.c_iflag |= INPCK;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
}

int64_t remainingMs(const QElapsedTimer& timer, int64_t totalMs)
{
    return std::max<int64_t>(0, totalMs - timer.elapsed());
}

} // namespace

UartLinker::UartLinker(QObject* parent) : LinkerBase(parent) {}

UartLinker::~UartLinker()
{
    if (fd >= 0)
        ::close(fd);
}

unsigned UartLinker::readConstantForRate(unsigned rate)
{
    if (rate <= 9600)
        return 1000;
    if (rate <= 19200)
        return 800;
    return 100;
}

int UartLinker::openDevice(bool exclusiveTrial) const
{
    const QString path = SerialPortMap::devicePath(QString::fromStdString(portName));
    if (path.isEmpty())
        return -ENOENT;
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return -errno;
    // Exclusive use: one advisory lock between programs, and the terminal's
    // own exclusive mode against plain opens.
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        ::close(handle);
        return -EBUSY;
    }
    if (!exclusiveTrial)
        ::ioctl(handle, TIOCEXCL);
    return handle;
}

bool UartLinker::applyLineSettings(unsigned rate, bool parityCheck)
{
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0)
        return false;
    makeLineSettings(tio, dataBits, stopBits, parity, parityCheck);
    const speed_t speed = standardSpeed(rate);
    if (speed != B0) {
        cfsetispeed(&tio, speed);
        cfsetospeed(&tio, speed);
    }
    if (::tcsetattr(fd, TCSANOW, &tio) != 0)
        return false;
    if (speed == B0 && !setCustomSerialSpeed(fd, rate))
        return false;
    return true;
}

bool UartLinker::lineMatches(const DeviceBase::DeviceBaseInfo& info) const
{
    return baudRate == info.baudRate && stopBits == uint8_t(info.stopBits) && dataBits == uint8_t(info.dataBits)
        && parity == uint8_t(info.parity);
}

void UartLinker::setDevice(const DeviceBase::DeviceBaseInfo& info)
{
    device = info;
    portName = info.portName;
    baudRate = info.baudRate;
}

bool UartLinker::open(const DeviceBase::DeviceBaseInfo& info, const DeviceBase::PROTOCOLTYPE&)
{
    portName = info.portName;
    baudRate = info.baudRate;
    stopBits = uint8_t(info.stopBits);
    dataBits = uint8_t(info.dataBits);
    parity = uint8_t(info.parity);
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
    const int handle = openDevice(false);
    if (handle < 0)
        return false;
    fd = handle;
    const int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!applyLineSettings(baudRate, true)) {
        ::close(fd);
        fd = -1;
        return false;
    }
    if (info.uartMark.deviceType >= 0 && info.uartMark.deviceType <= 5)
        readInterval = 5;
    readConstant = readConstantForRate(baudRate);
    scopeMode = false;
    ::tcflush(fd, TCIOFLUSH);
    return true;
}

bool UartLinker::isOpen(const DeviceBase::PROTOCOLTYPE&)
{
    if (fd >= 0)
        return true;
    const int trial = openDevice(true);
    if (trial == -EBUSY || trial == -EACCES)
        return true;   // held by another program: no handle, writes fail
    if (trial < 0)
        return false;
    ::close(trial);
    return false;
}

bool UartLinker::close(const DeviceBase::COMMANDTYPE&)
{
    if (fd < 0)
        return true;
    // Let the last frame leave the line (bounded), then drop DTR and purge.
    for (int i = 0; i < 10; ++i) {
        int pending = 0;
        if (::ioctl(fd, TIOCOUTQ, &pending) != 0 || pending <= 0)
            break;
        ::usleep(10000);
    }
    int dtr = TIOCM_DTR;
    ::ioctl(fd, TIOCMBIC, &dtr);
    // Leave the terminal open to others again (the flag outlives this handle
    // while anything else holds the line).
    ::ioctl(fd, TIOCNXCL);
    ::tcflush(fd, TCIOFLUSH);
    ::close(fd);
    fd = -1;
    scopeMode = false;
    return true;
}

bool UartLinker::closeAll() { return close(DeviceBase::COMMAND_UDAP); }

void UartLinker::ReadAllToClearCache()
{
    if (fd >= 0)
        ::tcflush(fd, TCIOFLUSH);
}

void UartLinker::read(char* data, ulong& length)
{
    readUntil(data, length, {});
}

void UartLinker::readUntil(char* data, ulong& length, const std::function<bool(const char*, ulong)>& complete)
{
    const ulong room = std::min(length == 0 ? kMaxReadChunk : length, kMaxReadChunk);
    length = 0;
    if (fd < 0)
        return;
    QElapsedTimer timer;
    timer.start();
    const int64_t total = scopeMode ? 0 : readConstant;
    pollfd p{fd, POLLIN, 0};
    // First byte within the rate-dependent wait.
    int r;
    do {
        r = ::poll(&p, 1, int(remainingMs(timer, total)));
    } while (r < 0 && errno == EINTR);
    if (r <= 0 || !(p.revents & POLLIN))
        return;
    while (length < room) {
        const ssize_t got = ::read(fd, data + length, room - length);
        if (got <= 0) {
            if (got < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            break;
        }
        length += ulong(got);
        if (length >= room || scopeMode)
            break;
        if (complete && !isEncryptionOn() && complete(data, length))
            break;   // the frame announced its length and it has all arrived
        // Then until the line has been quiet for the read interval.
        const int64_t left = remainingMs(timer, std::max<int64_t>(total, 0));
        const int wait = int(std::min<int64_t>(readInterval, left > 0 ? left : readInterval));
        do {
            r = ::poll(&p, 1, wait);
        } while (r < 0 && errno == EINTR);
        if (r <= 0 || !(p.revents & POLLIN))
            break;
    }
    LinkerBase::read(data, length);
}

ulong UartLinker::write(char* data, const ulong& length)
{
    if (fd < 0)
        return 0;
    LinkerBase::write(data, length);
    ulong done = 0;
    while (done < length) {
        const ssize_t n = ::write(fd, data + done, length - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN) {
                pollfd p{fd, POLLOUT, 0};
                if (::poll(&p, 1, 1000) > 0)
                    continue;
            }
            ::tcflush(fd, TCOFLUSH);
            return 0;
        }
        done += ulong(n);
    }
    return length;
}

void UartLinker::setIntervalTimeout(const unsigned& ms)
{
    readInterval = ms;
    readConstant = 100;
}

bool UartLinker::setBaudrate(const ulong& rate)
{
    baudRate = unsigned(rate);
    readConstant = readConstantForRate(baudRate);
    if (fd < 0)
        return true;
    ::tcflush(fd, TCIOFLUSH);
    if (!applyLineSettings(baudRate, !scopeMode)) {
        fprintf(stdout, "set paritybit failed with parameters!\n");
        return false;
    }
    return true;
}

bool UartLinker::entryScopeMode(ulong rate, bool on)
{
    if (fd < 0)
        return false;
    ::tcflush(fd, TCIOFLUSH);
    if (!applyLineSettings(unsigned(rate), false)) {
        fprintf(stdout, "set paritybit failed with parameters!\n");
        return false;
    }
    baudRate = unsigned(rate);
    scopeMode = on;
    readConstant = readConstantForRate(baudRate);
    return true;
}

bool UartLinker::setCommIntervalTimeout(unsigned readIntervalMs, unsigned, unsigned readConstantMs,
                                        unsigned, unsigned)
{
    readInterval = readIntervalMs;
    readConstant = readConstantMs;
    return true;
}

} // namespace TarselMonitor
