#include "tcpscopethread1.h"

#include "oscilloscopedataparse.h"

namespace TarselMonitor {

TcpScopeThread1::TcpScopeThread1(QObject* parent)
    : PollScopeThread(parent)
    , m_parser(new ZELStudio::OscilloscopeDataParse(QString(), this))
{
}

DeviceBase::CommandBaseFrame TcpScopeThread1::makeScopeRequestFrame() const
{
    DeviceBase::CommandBaseFrame frame;
    frame.udapAddress = 1;
    frame.udapCommand = DeviceBase::TEXT_COMMAND;
    frame.commandCode = DeviceBase::TEXT_COMMAND;
    frame.data = QByteArrayLiteral("get\r\n");
    frame.dataLength = frame.data.size();
    frame.protocolType = m_deviceInfo.protocolType;
    return frame;
}

void TcpScopeThread1::readTcpScopeData(QList<DeviceBase::ScopeBaseFrame>& frames)
{
    if (!m_deviceManager)
        return;
    DeviceBase::CommandBaseFrame reply;
    m_deviceManager->setReadCommandMaxRetryCount(kPollReadRetries);
    const int error = poll(*m_deviceManager, m_request, reply);
    m_deviceManager->setReadCommandMaxRetryCount(kNormalReadRetries);
    if (error != 0)
        return;
    splitRecvData(reply.data, frames);
}

void TcpScopeThread1::splitRecvData(QByteArray& reply, QList<DeviceBase::ScopeBaseFrame>& frames)
{
    QByteArray samples;
    m_parser->analyzeScopeData(reply, samples);
    m_channelInfo = m_parser->isChannelInfoPack();
    DeviceBase::ScopeBaseFrame frame;
    frame.frameType = uint32_t(m_deviceInfo.linkType);
    frame.headWord = 0;
    frame.data = samples;
    frame.errorCode = 0;
    frames.append(frame);
}

void TcpScopeThread1::run()
{
    m_deviceManager = DeviceManager::getInstance(getDeviceName());
    if (!m_deviceManager)
        return;
    const int threshold = readGapThreshold(kDefaultGapThreshold);
    m_parser->setDeviceName(getDeviceName());
    m_deviceInfo = m_deviceManager->getDeviceInfo();
    m_request = makeScopeRequestFrame();
    m_channelInfo = false;

    QList<DeviceBase::ScopeBaseFrame> frames;
    while (!isQuitRequested()) {
        frames.clear();
        readTcpScopeData(frames);
        const int lastSize = emitFramesWithData(frames);
        offerGapIfSmall(lastSize, 0, threshold);
        if (m_channelInfo) {
            m_channelInfo = false;
            msleep(kChannelInfoPauseMs);
        }
    }
    // The manager is shared: let it go with the run.
    m_deviceManager.reset();
}

} // namespace TarselMonitor
