#pragma once

// The mechanical analysis page of function version 1 (Modbus drives): one
// tool-bar button writes the scan settings, arms the trigger scope, starts
// the frequency scan, waits for 4096 recorded samples of the input and the
// output signal, reads them in chunks and shows the response.

#include "mechanicalanalysisbodeview.h"

namespace ZELStudio {

class MechanicalAnalysisParamConfig;

class MechanicalCharacteristicsAnalysisFunctionView1 : public MechanicalAnalysisBodeView
{
    Q_OBJECT
public:
    static constexpr int kRecordedSamples = 4096;
    static constexpr int kChunkBytes = 512;

    MechanicalCharacteristicsAnalysisFunctionView1(const QString& deviceName,
                                                   std::shared_ptr<HardwareConfiguration> hardware,
                                                   QWidget* parent = nullptr);
    ~MechanicalCharacteristicsAnalysisFunctionView1() override;

    bool download() override;
    void onlineState() override;

    // Byte widths of the two recorded fields (2 when the description gives none).
    int getInputSourceLen() const;
    int getOutputSourceLen() const;
    // The largest whole number of samples that fits a 512-byte chunk.
    static int chunkLength(int sampleSize) { return (kChunkBytes / sampleSize) * sampleSize; }

    MechanicalAnalysisParamConfig* settingsPage() const { return m_page; }

public slots:
    void updateTriggerOscPlotSlot(const QByteArray& recvData);

protected slots:
    void stopScanFrequency() override;

protected:
    void startMeasurement() override;
    void decodeRecording(const QByteArray& data) override { updateTriggerOscPlotSlot(data); }

private:
    // The drive's stop commands, each retried once; the refused ones named.
    QStringList stopDrive();
    int sourceWidth(const QString& member) const;
    void startTriggerScope(int inputWidth, int outputWidth, int deadlineMs);

    MechanicalAnalysisParamConfig* m_page = nullptr;
};

} // namespace ZELStudio
