#pragma once

// Base of the acquisition threads that receive the scope packets a device
// pushes as datagrams: frames laid end to end, A5-framed, of which only those
// with the expected command code and packet marker are kept.

#include "basescopethread.h"
#include "devicebase.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>

class QUdpSocket;

namespace TarselMonitor {

class BaseUdpScopeThread : public BaseScopeThread
{
    Q_OBJECT
public:
    // A5 A5, header, 32-bit length, marker and head word, A5 A5: anything
    // shorter carries no head word and is skipped.
    static constexpr int kMinFrame = 16;

    explicit BaseUdpScopeThread(QObject* parent = nullptr);

    // Binds the scope port (the scan socket lets go of it first).
    bool initSocket(QUdpSocket& socket);
    void closeSocket(QUdpSocket& socket);
    // Empties frames, then splits every pending datagram of the streaming
    // device (any sender when its address is not known).
    virtual void readUdpScopeData(QList<DeviceBase::ScopeBaseFrame>& frames, QUdpSocket& socket);
    void splitRecvData(QByteArray& datagram, QList<DeviceBase::ScopeBaseFrame>& frames) const;

    quint16 expectedCommandWord() const { return m_commandWord; }

protected:
    // The device's address, read at the start of a run; null when unknown.
    void takeExpectedSender();

    quint16 m_commandWord = 0;
    QByteArray m_frameHead{"\xA5\xA5", 2};
    QByteArray m_frameTail{"\xA5\xA5", 2};
    QByteArray m_frameBoundary{"\xA5\xA5\xA5\xA5", 4};
    QHostAddress m_sender;

private:
    void examine(const char* frame, int length, QList<DeviceBase::ScopeBaseFrame>& frames) const;
};

} // namespace TarselMonitor
