#pragma once

#include "basescopethread.h"
#include "devicebase.h"

#include <QHostAddress>
#include <QList>

class QUdpSocket;

namespace ZELDebugger {

// Receives the oscilloscope data a device streams as UDP datagrams to local
// port 1111, cuts them into scope frames and hands each to the scope
// controller, which passes it on to the scope caller on the GUI thread.
class ScopeThread : public TarselMonitor::BaseScopeThread
{
    Q_OBJECT
public:
    explicit ScopeThread(QObject* parent = nullptr);
    ~ScopeThread() override;

    static constexpr quint16 kDefaultPort = 1111;

    // The local port to listen on (1111 unless a test or a second instance
    // needs another); takes effect at the next start.
    void setLocalPort(quint16 port) { m_localPort.store(port); }
    quint16 localPort() const { return m_localPort.load(); }

    // Cuts every pending datagram into frames. Datagrams from another host
    // than the streaming device (when its address is known) are dropped.
    void readUdpScopeData(QList<TarselMonitor::DeviceBase::ScopeBaseFrame>& frames,
                          QUdpSocket* socket);

    // Cuts one datagram into frames, numbering kept frames from frameIndex.
    void appendFramesOf(const QByteArray& datagram,
                        QList<TarselMonitor::DeviceBase::ScopeBaseFrame>& frames);

    quint16 currentFrameIndex() const { return frameIndex; }
    void resetFrameIndex() { frameIndex = 0; }

protected:
    void run() override;

private:
    // The address datagrams must come from; null when any sender is taken.
    QHostAddress expectedSender() const;

    quint16 frameIndex = 0;
    std::atomic<quint16> m_localPort{kDefaultPort};
};

} // namespace ZELDebugger
