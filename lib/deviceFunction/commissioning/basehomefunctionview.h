#pragma once

// The base of the homing window (drive function 60025): the run signals,
// the state timer and the write of the drive's "StartHome" item of
// "ParameterFunctionStruct".

#include "basecommissioningfunctionview.h"

namespace ZELStudio {

class BaseHomeFunctionView : public BaseCommissioningFunctionView
{
    Q_OBJECT
public:
    using BaseCommissioningFunctionView::BaseCommissioningFunctionView;

    // On serial-command drives 1 is sent as the bare mnemonic, any other
    // value as "<mnemonic> <value>", the drive's echo is awaited and reply
    // receives the drive's answer. A missing item gives false with
    // "Address error"; a failed write false with the channel's error text.
    bool enableHome(int value, QString& reply);
    void startHomeTimer(bool start, int msec) { startAutoTuneTimer(start, msec); }
    QTimer* homeTimer() const { return autoTuneTimer(); }

signals:
    void startedHome();
    void stopedHome();
    void updateHomeStateSignal();
    void completeHomeSignal(const QString& errorMessage);

protected slots:
    virtual void onHomeTimeOut() {}
    void onAutoTuneTimeOut() override { onHomeTimeOut(); }
};

} // namespace ZELStudio
