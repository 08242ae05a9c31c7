#pragma once

// The base of the load (inertia) estimation window (drive function 60023):
// the five run signals, the state timer and the write of the drive's
// "StartLoadEstimation" item of "ParameterFunctionStruct".

#include "basecommissioningfunctionview.h"

namespace ZELStudio {

class BaseLoadEstimationFunctionView : public BaseCommissioningFunctionView
{
    Q_OBJECT
public:
    using BaseCommissioningFunctionView::BaseCommissioningFunctionView;

    // Writes value to the start/stop item; false when the item is not
    // described, its address is malformed or the drive refused.
    bool enableLoadEstimation(int value);
    void startLoadEstimationTimer(bool start, int msec) { startAutoTuneTimer(start, msec); }
    QTimer* loadEstimationTimer() const { return autoTuneTimer(); }

signals:
    void startedLoadEstimation();
    void stopedLoadEstimation();
    void updateLoadEstimationStateSignal();
    void updateLoadEstimationParameterSignal(const QString& mode);
    void completeLoadEstimationSignal(const QString& errorMessage);

protected slots:
    virtual void onLoadEstimationTimeOut() {}
    void onAutoTuneTimeOut() override { onLoadEstimationTimeOut(); }
};

} // namespace ZELStudio
