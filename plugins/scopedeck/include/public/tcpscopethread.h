#pragma once

// Acquisition thread of a servo drive that pushes its scope frames on a TCP
// connection of its own (the scope port, 503 by default). The socket lives
// inside run(); frames are cut by their length field from a bounded buffer
// that keeps split and merged frames intact.

#include "basescopethread.h"
#include "devicebase.h"
#include "scopestreambuffer.h"

class QTcpSocket;

namespace TarselMonitor {

class TcpScopeThread : public BaseScopeThread
{
    Q_OBJECT
public:
    static constexpr int kConnectWaitMs = 500;
    static constexpr int kReadWaitMs = 200;
    static constexpr int kReadsPerFrame = 3;

    explicit TcpScopeThread(QObject* parent = nullptr);

    // Connects to the device's scope port; true when connected in time.
    bool initScopeTcpSocket(QTcpSocket& socket);
    // One read of at most ScopeStreamBuffer::kCapacity bytes (a longer read
    // is dropped); count is the number of bytes read, or 0.
    void readBytesInScope(QTcpSocket& socket, char* buffer, unsigned long& count,
                          DeviceBase::PROTOCOLTYPE protocol);
    // Reads until one frame is complete (at most three reads); false when
    // none completed. Bytes after the frame stay for the next call.
    bool readScopeTcpData(DeviceBase::ScopeBaseFrame& frame, QTcpSocket& socket);
    void closeScopeTcpSocket(QTcpSocket& socket);

protected:
    void run() override;

private:
    ScopeStreamBuffer m_stream;
};

} // namespace TarselMonitor
