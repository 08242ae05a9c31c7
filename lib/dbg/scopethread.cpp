#include "scopethread.h"

#include "commcontroller.h"
#include "devicemanager.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtEndian>

namespace ZELDebugger {

using TarselMonitor::DeviceBase;
using TarselMonitor::DeviceManager;

namespace {
constexpr int kFrameOverhead = 13;  // delimiters, header, status, length
constexpr quint8 kScopeCommand = 0x60;
constexpr quint8 kScopeMarker = 0x23;
} // namespace

ScopeThread::ScopeThread(QObject* parent)
    : BaseScopeThread(parent)
{
}

ScopeThread::~ScopeThread()
{
    quitThread(true);
    wait();
}

QHostAddress ScopeThread::expectedSender() const
{
    const QString deviceName = getDeviceName();
    if (deviceName.isEmpty())
        return QHostAddress();
    DeviceManager::Ptr manager = DeviceManager::getInstance(deviceName);
    if (!manager)
        return QHostAddress();
    const std::string address = manager->getDeviceInfo().ipAddress;
    return QHostAddress(QString::fromStdString(address));
}

void ScopeThread::appendFramesOf(const QByteArray& datagram,
                                 QList<DeviceBase::ScopeBaseFrame>& frames)
{
    const int size = datagram.size();
    if (size < kFrameOverhead)
        return;
    const qint32 length = qFromLittleEndian<qint32>(datagram.constData() + 7);
    if (length < 0 || length > size - kFrameOverhead)
        return;
    const int frameSize = length + kFrameOverhead;
    const int count = size / frameSize;
    for (int i = 0; i < count; ++i) {
        const char* frame = datagram.constData() + i * frameSize;
        const quint8 command = static_cast<quint8>(frame[3]);
        if (length < 1 || command != kScopeCommand || static_cast<quint8>(frame[11]) != kScopeMarker)
            continue;
        DeviceBase::ScopeBaseFrame out;
        out.frameType = 1;
        out.headWord = static_cast<qint16>(frameIndex);
        out.data = QByteArray(frame + 12, length - 1);
        out.errorCode = 0;
        frames.append(out);
        ++frameIndex;  // wraps 65535 -> 0
    }
}

void ScopeThread::readUdpScopeData(QList<DeviceBase::ScopeBaseFrame>& frames, QUdpSocket* socket)
{
    const QHostAddress sender = expectedSender();
    while (socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket->receiveDatagram();
        if (!sender.isNull() && !datagram.senderAddress().isEqual(sender, QHostAddress::TolerantConversion))
            continue;
        appendFramesOf(datagram.data(), frames);
    }
}

void ScopeThread::run()
{
    // The scan manager's socket was closed by the controller before this
    // thread started.
    QUdpSocket socket;
    if (socket.isOpen())
        socket.abort();
    socket.bind(QHostAddress::AnyIPv4, m_localPort.load(),
                QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
    frameIndex = 0;

    QList<DeviceBase::ScopeBaseFrame> frames;
    while (!isQuitRequested()) {
        readUdpScopeData(frames, &socket);
        for (const DeviceBase::ScopeBaseFrame& frame : frames)
            emit CommController::sm_pScopeInstance->scopeDataBack(frame);
        frames.clear();
        QThread::usleep(100);
    }
    if (socket.isOpen())
        socket.abort();
}

} // namespace ZELDebugger
