#include "baseudpscopethread.h"

#include "devicemanager.h"

#include <QUdpSocket>

namespace TarselMonitor {

BaseUdpScopeThread::BaseUdpScopeThread(QObject* parent)
    : BaseScopeThread(parent)
{
}

bool BaseUdpScopeThread::initSocket(QUdpSocket& socket)
{
    // Linux hands a datagram to one socket only: the scan socket must go.
    DeviceManager::getScanInstance()->closeScanUdpSocket();
    if (socket.isOpen())
        socket.abort();
    return socket.bind(DeviceManager::scopeUdpPort(),
                       QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
}

void BaseUdpScopeThread::closeSocket(QUdpSocket& socket)
{
    if (socket.isOpen())
        socket.abort();
}

void BaseUdpScopeThread::takeExpectedSender()
{
    m_sender = QHostAddress();
    if (const DeviceManager::Ptr manager = DeviceManager::getInstance(getDeviceName()))
        m_sender = QHostAddress(QString::fromStdString(manager->getDeviceInfo().ipAddress));
}

void BaseUdpScopeThread::readUdpScopeData(QList<DeviceBase::ScopeBaseFrame>& frames, QUdpSocket& socket)
{
    frames.clear();
    while (socket.hasPendingDatagrams()) {
        QByteArray datagram(int(qMax<qint64>(0, socket.pendingDatagramSize())), '\0');
        QHostAddress from;
        quint16 port = 0;
        const qint64 got = socket.readDatagram(datagram.data(), datagram.size(), &from, &port);
        if (got < 0)
            continue;
        datagram.truncate(int(got));
        // Another device streaming to the same port is not this trace.
        if (!m_sender.isNull() && !from.isEqual(m_sender, QHostAddress::TolerantConversion))
            continue;
        splitRecvData(datagram, frames);
    }
}

void BaseUdpScopeThread::splitRecvData(QByteArray& datagram, QList<DeviceBase::ScopeBaseFrame>& frames) const
{
    if (m_frameBoundary.isEmpty())
        return;
    int start = 0;
    int hit = datagram.indexOf(m_frameBoundary, start);
    while (hit >= 0) {
        examine(datagram.constData() + start, hit + m_frameTail.size() - start, frames);
        start = hit + m_frameTail.size();
        hit = datagram.indexOf(m_frameBoundary, start);
    }
    examine(datagram.constData() + start, datagram.size() - start, frames);
}

void BaseUdpScopeThread::examine(const char* frame, int length, QList<DeviceBase::ScopeBaseFrame>& frames) const
{
    if (length < kMinFrame)
        return;
    const quint8 command = quint8(frame[3]);
    const quint8 marker = quint8(frame[11]);
    if (command != quint8(m_commandWord >> 8) || marker != quint8(m_commandWord & 0xFF))
        return;
    const char* payload = frame + 11;
    const int payloadLength = length - 13;
    DeviceBase::ScopeBaseFrame out;
    out.frameType = 1;
    out.headWord = int16_t(quint16(uchar(payload[1]) | (uchar(payload[2]) << 8)));
    out.data = QByteArray(payload + 3, payloadLength - 3);
    out.errorCode = 0;
    frames.append(out);
}

} // namespace TarselMonitor
