#include "pollscopethread.h"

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

} // namespace TarselMonitor
