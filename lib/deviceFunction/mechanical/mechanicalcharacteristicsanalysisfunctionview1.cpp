#include "mechanicalcharacteristicsanalysisfunctionview1.h"

#include "mechanicalanalysisparamconfig.h"
#include "tracetoolbarview.h"

#include <cmath>

namespace ZELStudio {

namespace {

QString kSection()
{
    return MechanicalAnalysisParamConfigBase::kSection();
}

bool supportedWidth(int width)
{
    return width == 2 || width == 4 || width == 8;
}

} // namespace

MechanicalCharacteristicsAnalysisFunctionView1::MechanicalCharacteristicsAnalysisFunctionView1(
    const QString& deviceName, std::shared_ptr<HardwareConfiguration> hardware, QWidget* parent)
    : MechanicalAnalysisBodeView(hardware, parent)
{
    setDeviceName(deviceName);
    m_page = new MechanicalAnalysisParamConfig(hardware, this);
    initView(m_page, "MechanicalCharacteristicsAnalysisFunctionView1", 945, 392);
}

MechanicalCharacteristicsAnalysisFunctionView1::~MechanicalCharacteristicsAnalysisFunctionView1()
{
    // The worker runs code of this class: it ends before this part goes.
    haltWorker();
    // A closed page must not leave the axis excited.
    if (isMeasuring())
        stopDrive();
}

bool MechanicalCharacteristicsAnalysisFunctionView1::download()
{
    const QString mode = modeSection();
    QString amplitude;
    if (mode.compare(MechanicalAnalysisParamConfigBase::kCurrentModeName(), Qt::CaseInsensitive) == 0) {
        amplitude = getParameterValue(kSection(), QStringLiteral("Current"));
        const int d = m_page->getCurrentDecimalPoint();
        if (d > 0) {
            // The cached text has d decimals, so the scaled value is a whole
            // number; rounding keeps 0.29 from becoming 28.
            amplitude = QString::number(
                MechanicalAnalysisParamConfigBase::roundHalfUp(amplitude.toDouble() * std::pow(10.0, d)));
        }
    } else {
        amplitude = getParameterValue(kSection(), QStringLiteral("Speed"));
    }
    modifyParameterValue(kSection(), QStringLiteral("Amplitude"), amplitude);
    bool ok = true;
    for (const QString& section :
         {kSection(), mode, QStringLiteral("TraceParameter"), QStringLiteral("TriggerSettingsParameter")}) {
        insertCommParameterItems(section, true);
        ok = downloadData(section);
        if (!ok)
            return false;
    }
    return ok;
}

int MechanicalCharacteristicsAnalysisFunctionView1::sourceWidth(const QString& member) const
{
    const QString size = getParamterItemCustomData(modeSection(), member).byteSize.trimmed();
    return size.isEmpty() ? 2 : size.toInt();
}

int MechanicalCharacteristicsAnalysisFunctionView1::getInputSourceLen() const
{
    return sourceWidth(QStringLiteral("InputDataSource"));
}

int MechanicalCharacteristicsAnalysisFunctionView1::getOutputSourceLen() const
{
    return sourceWidth(QStringLiteral("OutputDataSource"));
}

void MechanicalCharacteristicsAnalysisFunctionView1::onlineState()
{
    stopScanFrequency();
    toolBar()->updateOnlineState(true);
}

void MechanicalCharacteristicsAnalysisFunctionView1::stopScanFrequency()
{
    haltWorker();
    finishStop(stopDrive());
}

QStringList MechanicalCharacteristicsAnalysisFunctionView1::stopDrive()
{
    QStringList failed;
    if (!retriedStop([this] { return stopTriggerScan(); }))
        failed << QStringLiteral("TriggerSimpleEnable 2");
    if (!retriedStop([this] { return stopScan(); }))
        failed << QStringLiteral("ScanFrequencySimpleEnable 0");
    return failed;
}

void MechanicalCharacteristicsAnalysisFunctionView1::startMeasurement()
{
    // A divisor below 1 or no cycle time gives no rate: nothing could be
    // decoded and no deadline set, so the drive is not touched.
    const int rate = m_page->getFrequency();
    if (rate <= 0) {
        emit showTimerMessageTipsSignal(false, tr("Operator failed"));
        return;
    }
    if (!confirmStart())
        return;
    const int inputWidth = getInputSourceLen();
    const int outputWidth = getOutputSourceLen();
    // A description with other field widths cannot be decoded: refuse it
    // before the drive is touched.
    if (!supportedWidth(inputWidth) || !supportedWidth(outputWidth) || !download()) {
        emit showTimerMessageTipsSignal(false, tr("Operator failed"));
        return;
    }
    if (!startTriggerScan()) {
        emit showTimerMessageTipsSignal(false, tr("Operator failed"));
        return;
    }
    if (!startScan()) {
        stopTriggerScan();
        emit showTimerMessageTipsSignal(false, tr("Operator failed"));
        return;
    }
    const int deadline = recordingDeadlineMs(kRecordedSamples, rate);
    beginMeasurement(
        [this, inputWidth, outputWidth, deadline] { startTriggerScope(inputWidth, outputWidth, deadline); });
}

void MechanicalCharacteristicsAnalysisFunctionView1::startTriggerScope(int inputWidth, int outputWidth,
                                                                       int deadlineMs)
{
    // The trigger scope reports 2 when its recording is complete.
    if (!waitForRecording(2, deadlineMs))
        return;
    const int sampleSize = inputWidth + outputWidth;
    const int total = kRecordedSamples * sampleSize;
    QByteArray buffer;
    if (readTriggerScopeData(total, chunkLength(sampleSize), buffer) == total)
        deliverRecording(buffer);
    else
        emit showTimerMessageTipsSignal(false, tr("Sampling data error"));
    requestStopFromWorker();
}

void MechanicalCharacteristicsAnalysisFunctionView1::updateTriggerOscPlotSlot(const QByteArray& recvData)
{
    const int inputWidth = getInputSourceLen();
    const int outputWidth = getOutputSourceLen();
    if (!supportedWidth(inputWidth) || !supportedWidth(outputWidth))
        return;
    const int fs = m_page->getFrequency();
    showRecording(recvData, {getDataType(inputWidth), inputWidth}, {getDataType(outputWidth), outputWidth}, fs, fs,
                  m_page->getSmoothLevel(), [](int, double value) { return value; });
    const int state = queryScanFreqState();
    if (state != 0)
        emit showTimerMessageTipsSignal(false, tr("Mechanical analysis status error") + QStringLiteral(": ")
                                                   + QString::number(state));
}

} // namespace ZELStudio
