#include "pollscopethread.h"

#include "log.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QDebug>

namespace TarselMonitor {

PollScopeThread::PollScopeThread(QObject* parent)
    : BaseScopeThread(parent)
{
}

int PollScopeThread::readGapThreshold(int fallback) const
{
    bool ok = false;
    const QString text = ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance()
                             ->getOscGapCommandThresholdInfo(getDeviceName());
    int threshold = text.toInt(&ok, 10);
    if (!ok)
        threshold = fallback;
    qDebug().noquote() << "ok : " << (ok ? "true" : "false") << "    "
                       << "oscGapThreshold :" << threshold;
    return threshold;
}

bool PollScopeThread::offerGapIfSmall(int blockSize, int overhead, int threshold)
{
    if (isQuitRequested() || blockSize + overhead >= threshold)
        return false;
    emit insertEmptySendCommandSignal(getDeviceName());
    return true;
}

int PollScopeThread::emitFramesWithData(const QList<DeviceBase::ScopeBaseFrame>& frames)
{
    int lastSize = 0;
    for (const DeviceBase::ScopeBaseFrame& frame : frames) {
        if (frame.data.isEmpty())
            continue;
        emit onScopeDataBack(frame, frame.data.size());
        lastSize = frame.data.size();
    }
    return lastSize;
}

int PollScopeThread::poll(DeviceManager& manager, const DeviceBase::CommandBaseFrame& request,
                          DeviceBase::CommandBaseFrame& reply)
{
    DeviceBase::CommandBaseFrame sent = request;
    const int error = manager.commandWriteAndRead(sent, reply);
    if (error != DeviceBase::ERR_OK)
        ZELLogger::writeLogInfo(2, tr("示波器数据读取失败，错误码[%1]").arg(error), false);
    return error;
}

} // namespace TarselMonitor
