#include "tcpscopethread.h"

#include "devicemanager.h"

#include <QDebug>
#include <QHostAddress>
#include <QTcpSocket>

#include <cstring>
#include <memory>

namespace TarselMonitor {

TcpScopeThread::TcpScopeThread(QObject* parent)
    : BaseScopeThread(parent)
{
}

bool TcpScopeThread::initScopeTcpSocket(QTcpSocket& socket)
{
    const DeviceManager::Ptr manager = DeviceManager::getInstance(getDeviceName());
    if (!manager)
        return false;
    const DeviceBase::DeviceBaseInfo info = manager->getDeviceInfo();
    const QString host = QString::fromStdString(info.ipAddress);
    const quint16 port = quint16(info.udapTcpPort);
    socket.connectToHost(QHostAddress(host), port, QIODevice::ReadWrite);
    qDebug() << "TcpScopeThread connectToHost:" << host << ":" << port;
    return socket.waitForConnected(kConnectWaitMs);
}

void TcpScopeThread::readBytesInScope(QTcpSocket& socket, char* buffer, unsigned long& count,
                                      DeviceBase::PROTOCOLTYPE)
{
    count = 0;
    if (socket.state() != QAbstractSocket::ConnectedState) {
        qDebug() << "TcpScopeThread ReconnectToHost";
        socket.close();
        socket.abort();
        if (!initScopeTcpSocket(socket))
            return;
    }
    if (socket.bytesAvailable() <= 0 && !socket.waitForReadyRead(kReadWaitMs)) {
        qDebug() << "TcpScopeThread waitForReadyRead falied，errorCode:" << socket.error();
        qDebug() << "TcpScopeThread waitForReadyRead Error Info:" << socket.errorString();
        qDebug() << "TcpScopeThread socket state: " << socket.state();
        return;
    }
    const QByteArray bytes = socket.readAll();
    if (bytes.size() > ScopeStreamBuffer::kCapacity)
        return;
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    count = static_cast<unsigned long>(bytes.size());
}

bool TcpScopeThread::readScopeTcpData(DeviceBase::ScopeBaseFrame& frame, QTcpSocket& socket)
{
    const DeviceManager::Ptr manager = DeviceManager::getInstance(getDeviceName());
    if (!manager)
        return false;
    const DeviceBase::PROTOCOLTYPE protocol = manager->getDeviceInfo().protocolType;
    m_stream.setProtocol(protocol);
    if (m_stream.takeFrame(frame))
        return true;
    std::unique_ptr<char[]> buffer(new char[ScopeStreamBuffer::kCapacity]);
    for (int attempt = 0; attempt < kReadsPerFrame && !isQuitRequested(); ++attempt) {
        unsigned long count = 0;
        readBytesInScope(socket, buffer.get(), count, protocol);
        if (count == 0)
            return false;
        m_stream.append(buffer.get(), int(count));
        if (m_stream.takeFrame(frame))
            return true;
    }
    return false;
}

void TcpScopeThread::closeScopeTcpSocket(QTcpSocket& socket)
{
    socket.close();
}

void TcpScopeThread::run()
{
    if (!DeviceManager::getInstance(getDeviceName()))
        return;
    // The quit flag is cleared by whoever starts the thread, never here: a
    // stop that comes before the loop begins must hold.
    QTcpSocket socket;
    m_stream.clear();
    if (!initScopeTcpSocket(socket)) {
        qDebug() << "TcpScopeThread connectToHost filed";
        return;
    }
    qDebug() << "TcpScopeThread start";
    while (!isQuitRequested()) {
        DeviceBase::ScopeBaseFrame frame;
        frame.errorCode = 0;
        if (readScopeTcpData(frame, socket))
            emit onScopeDataBack(frame, 0);
    }
    qDebug() << "TcpScopeThread quit";
    closeScopeTcpSocket(socket);
}

} // namespace TarselMonitor
