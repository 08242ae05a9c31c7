#pragma once

// What the link benchmarks share: the simulator's pseudo-terminal paced at
// a baud rate, and the peer of the loopback TCP runs, a plain socket
// exchanging frames of given sizes with an echo thread.

#include "devicemanager.h"
#include "devicesimulator.h"
#include "serialportmap.h"

#include <QElapsedTimer>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>
#include <vector>

namespace BenchLinks {

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The simulator's terminal, its replies paced at baud; ends the program
// when the system has no pseudo-terminal.
inline QString openPacedSerial(DeviceSim::DeviceSimulator& sim, unsigned baud)
{
    sim.setSerialPacing(baud);
    const QString path = sim.openSerial();
    if (path.isEmpty()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        std::exit(1);
    }
    return path;
}

// Binds name to a Modbus RTU link (station 1) on the terminal at path,
// reached as COM91; the machine's own serial ports are left out.
inline void bindRtuDevice(const QString& name, const QString& path, unsigned baud)
{
    TarselMonitor::SerialPortMap::setSystemPortsEnabled(false);
    TarselMonitor::SerialPortMap::setPortPath(QStringLiteral("COM91"), path);
    TarselMonitor::DeviceBase::DeviceBaseInfo info;
    info.linkType = TarselMonitor::DeviceBase::LINK_UART;
    info.protocolType = TarselMonitor::DeviceBase::MODBUS_RTU;
    info.deviceName = name.toStdString();
    info.portName = "COM91";
    info.baudRate = baud;
    info.slaveAddress = 1;
    TarselMonitor::DeviceManager::bindDevice(name, info);
}

// The median milliseconds of one pass over all frames, of `rounds` passes
// after one warm-up pass. frames: (request bytes, reply bytes) as they go
// over the socket; the echo thread answers each request with a reply of the
// paired size.
inline double plainSocket(const std::vector<std::pair<int, int>>& frames, int rounds)
{
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    ::listen(listener, 1);
    auto readAll = [](int fd, char* buffer, int n) {
        for (int got = 0; got < n;) {
            const ssize_t r = ::read(fd, buffer + got, size_t(n - got));
            if (r <= 0)
                return false;
            got += int(r);
        }
        return true;
    };
    const int total = (rounds + 1) * int(frames.size());
    std::thread echo([&] {
        const int fd = ::accept(listener, nullptr, nullptr);
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
        std::vector<char> buffer(8192);
        for (int i = 0; i < total; ++i) {
            const auto& frame = frames[size_t(i) % frames.size()];
            if (!readAll(fd, buffer.data(), frame.first))
                break;
            if (::write(fd, buffer.data(), size_t(frame.second)) < 0)
                break;
        }
        ::close(fd);
    });
    const int client = ::socket(AF_INET, SOCK_STREAM, 0);
    ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    int one = 1;
    ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    std::vector<char> buffer(8192, '\x5A');
    std::vector<double> times;
    for (int r = 0; r <= rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        for (const auto& frame : frames) {
            if (::write(client, buffer.data(), size_t(frame.first)) < 0 ||
                !readAll(client, buffer.data(), frame.second)) {
                std::fprintf(stderr, "plain socket failed\n");
                std::exit(1);
            }
        }
        if (r > 0)
            times.push_back(timer.nsecsElapsed() / 1e6);
    }
    ::close(client);
    echo.join();
    ::close(listener);
    return median(times);
}

} // namespace BenchLinks
