#include "uartscopethread1.h"

#include <QElapsedTimer>

namespace TarselMonitor {

UartScopeThread1::UartScopeThread1(QObject* parent)
    : BaseUartScopeThread(parent)
{
}

DeviceBase::CommandBaseFrame UartScopeThread1::makeScopeRequestFrame() const
{
    DeviceBase::CommandBaseFrame frame;
    frame.udapAddress = m_deviceInfo.slaveAddress;
    frame.udapCommand = kScopeCommand;
    frame.commandCode = kScopeCommand;
    frame.serviceCode = quint8(kMarker);
    frame.data = QByteArray(1, kMarker);
    frame.dataLength = 1;
    frame.protocolType = DeviceBase::PROTOCOL_AUTO;
    return frame;
}

void UartScopeThread1::readUartScopeData(QList<DeviceBase::ScopeBaseFrame>& frames)
{
    if (!m_deviceManager)
        return;
    DeviceBase::CommandBaseFrame reply;
    const int error = poll(*m_deviceManager, m_request, reply);
    if (error == DeviceBase::ERR_OK || (error == DeviceBase::ERR_REPLY_CRC && reply.data.size() > 3)) {
        DeviceBase::ScopeBaseFrame frame;
        frame.frameType = uint32_t(m_deviceInfo.linkType);
        frame.headWord = reply.data.size() >= 3
                             ? int16_t(quint16(uchar(reply.data.at(1)) | (uchar(reply.data.at(2)) << 8)))
                             : int16_t(0);
        frame.data = reply.data.mid(3);
        frame.errorCode = int16_t(error);
        frames.append(frame);
    }
}

bool UartScopeThread1::sleepUnlessQuit(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!isQuitRequested() && timer.elapsed() < ms)
        msleep(10);
    return !isQuitRequested();
}

void UartScopeThread1::run()
{
    const QString deviceName = getDeviceName();
    m_deviceManager = DeviceManager::getInstance(deviceName);
    if (!m_deviceManager) {
        emit onStopScopeSignal(deviceName);
        return;
    }
    const int threshold = readGapThreshold(kDefaultGapThreshold);
    m_deviceInfo = m_deviceManager->getDeviceInfo();
    // The polls ask for more than an ordinary request; the link's own limit
    // comes back when the run ends.
    const int previousLimit = m_deviceManager->sendMaxLength();
    DeviceManager::setSendCommandMaxlength(deviceName, kSendLimit);
    m_request = makeScopeRequestFrame();

    QList<DeviceBase::ScopeBaseFrame> frames;
    if (sleepUnlessQuit(kStartDelayMs)) {
        while (!isQuitRequested()) {
            frames.clear();
            readUartScopeData(frames);
            const int lastSize = emitFramesWithData(frames);
            if (isQuitRequested())
                break;
            offerGapIfSmall(lastSize, kReplyOverhead, threshold);
        }
    }
    DeviceManager::setSendCommandMaxlength(deviceName, previousLimit);
    m_deviceManager.reset();
    emit onStopScopeSignal(deviceName);
}

} // namespace TarselMonitor
