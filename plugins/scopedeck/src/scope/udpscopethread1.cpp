#include "udpscopethread1.h"

#include <QDebug>
#include <QUdpSocket>

namespace TarselMonitor {

UdpScopeThread1::UdpScopeThread1(QObject* parent)
    : BaseUdpScopeThread(parent)
{
    m_commandWord = kCommandWord;
}

void UdpScopeThread1::run()
{
    QUdpSocket socket;
    takeExpectedSender();
    if (!initSocket(socket)) {
        qDebug() << "UdpScopeThread1 initSocket failed";
        return;
    }
    qDebug() << "UdpScopeThread1 start";
    QList<DeviceBase::ScopeBaseFrame> frames;
    while (!isQuitRequested()) {
        // Wait in the kernel for the next datagram instead of spinning.
        if (!socket.hasPendingDatagrams())
            socket.waitForReadyRead(2);
        readUdpScopeData(frames, socket);
        for (const DeviceBase::ScopeBaseFrame& frame : qAsConst(frames))
            emit onScopeDataBack(frame, frame.data.size());
    }
    qDebug() << "UdpScopeThread1 quit";
    closeSocket(socket);
}

} // namespace TarselMonitor
