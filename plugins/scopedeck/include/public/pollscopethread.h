#pragma once

// Base of the acquisition threads that poll the device for each block
// (TCP "get", serial 0x60 "$"): while such a thread runs the device's
// command thread sends nothing by itself, so after a poll that brought little
// data the thread offers the link for one queued request.

#include "basescopethread.h"
#include "devicemanager.h"

namespace TarselMonitor {

class PollScopeThread : public BaseScopeThread
{
    Q_OBJECT
public:
    explicit PollScopeThread(QObject* parent = nullptr);

    // The device description's gap threshold, or fallback when it has none
    // (or no number); logged once per run.
    int readGapThreshold(int fallback) const;
    // Offers a gap when the last block (blockSize bytes, 0 for none) plus
    // overhead is below the threshold and no quit was asked; true when
    // offered.
    bool offerGapIfSmall(int blockSize, int overhead, int threshold);
    // Hands on every frame with samples; the size of the last one, 0 if none.
    int emitFramesWithData(const QList<DeviceBase::ScopeBaseFrame>& frames);
    // One poll request and its reply; a failure is logged with its error.
    static int poll(DeviceManager& manager, const DeviceBase::CommandBaseFrame& request,
                    DeviceBase::CommandBaseFrame& reply);
};

} // namespace TarselMonitor
