#pragma once

// What the mechanical analysis pages share: the servo check before a
// measurement, switching the drive's frequency scan and trigger scope,
// the state queries that tell when a recording is complete, reading the
// recording out of the drive, and the Bode computation of the result.
//
// The recording task runs on a pool thread: queryOscState and
// readTriggerScopeData are called there, m_bStopFlag is written by the GUI
// thread and read by the worker between chunks and polls.

#include "devicefunctionbase.h"
#include "groupunpackbase.h"
#include "statemachine.h"

#include <QVector>
#include <QWidget>

#include <atomic>
#include <memory>

namespace ZELStudio {

class Connector;

class BaseMechanicalCharacteristicsAnalysisView : public QWidget,
                                                  public DeviceFunctionBase,
                                                  public ZELDebugger::GroupUnpackBase
{
    Q_OBJECT
public:
    // The drive function id of mechanical analysis.
    static constexpr int kFunctionId = 60016;

    BaseMechanicalCharacteristicsAnalysisView(std::shared_ptr<HardwareConfiguration> hardware,
                                              QWidget* parent = nullptr);
    ~BaseMechanicalCharacteristicsAnalysisView() override;

    // The page of a mechanical analysis connector, a child of parent; null
    // when the connector is another function or its version has no page.
    static BaseMechanicalCharacteristicsAnalysisView* getMechanicalCharacteristicsAnalysisFunctionView(
        const QString& deviceName, std::shared_ptr<HardwareConfiguration> hardware,
        std::shared_ptr<Connector> connector, QWidget* parent);

    // ---- drive operations ----
    bool isCanScanFrequency();
    bool startScan();
    bool stopScan();
    bool startTriggerScan();
    bool stopTriggerScan();
    int queryScanFreqState();
    int queryOscState();
    // Appends up to totalLength bytes of the recording, read in chunks of
    // packLength; returns the count appended (short on failure or stop).
    int readTriggerScopeData(int totalLength, int packLength, QByteArray& data);
    static QString getDataType(int byteSize);

    // Checks the series, then fills the three vectors; false with a
    // "Sampling data error" tip and the vectors untouched on bad series.
    bool calcBodeGraphData(QVector<double>& reference, QVector<double>& response, double samplingFrequency,
                           int smoothLevel, QVector<double>& frequency, QVector<double>& magnitude,
                           QVector<double>& phase);

    // ---- result files (see FrequencyResponseFile); the readers set the
    // sampling frequency of the data on show ----
    static bool writeData2CsvFile(const QString& fileName, const QList<QVector<QString>>& rows);
    static bool writeData2ExcelFile(const QString& fileName, const QList<QVector<QString>>& rows);
    bool readDataFromCsvFile(const QString& fileName, QVector<double>& x, QList<QVector<double>>& y);
    bool readDataFromExcelFile(const QString& fileName, QVector<double>& x, QList<QVector<double>>& y);

    void requestStop(bool stop) { m_bStopFlag = stop; }
    bool isStopRequested() const { return m_bStopFlag; }
    int samplingFrequency() const { return m_iSamplingFrequency; }

public slots:
    virtual void loadData() = 0;
    virtual bool download() = 0;
    virtual bool upload() = 0;
    virtual void initLanguageText() = 0;
    void handleData(TarselMonitor::DeviceBase::ErrorType error, qint64 id,
                    const TarselMonitor::DeviceBase::CommandBaseFrame& reply) override;
    virtual void onlineState() {}
    virtual void offlineState() {}
    void showTimerMessageTipsSlot(bool success, const QString& info);

signals:
    void showTimerMessageTipsSignal(bool success, const QString& info);
    void startScanFrequencySignal();
    void stopScanFrequencySignal();
    void updateTriggerOscPlotSignal(const QByteArray& recvData);

protected slots:
    virtual void stopScanFrequency() {}

private slots:
    void machineEventChangedSlot(ZELDebugger::StateMachine::MachineState state);
    void stopMechanicalCharacteristicsAnalysisSlot(const QString& deviceName);

protected:
    std::atomic<bool> m_bStopFlag{true};
    int m_iSamplingFrequency = -1;

private:
    bool isTextDrive() const { return isRX7TLCDevice(); }
};

} // namespace ZELStudio
