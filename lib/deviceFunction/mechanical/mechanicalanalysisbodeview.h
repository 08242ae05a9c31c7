#pragma once

// What the two measuring analysis pages share: the tool bar and the two
// linked Bode plots beside the settings page, the start guards, the hand-off
// of a recording from the worker to the GUI thread, the response display
// and its re-smoothing, and the export and import of series and responses.
//
// The worker runs on the application's global thread pool. It hands a
// recording over with deliverRecording(), which waits until the GUI thread
// has decoded and drawn it; the destructor ends the worker (stop flag) and
// waits for it before any member goes away, and a worker waiting on a page
// that is being destroyed gives up instead of blocking the GUI thread.

#include "basemechanicalcharacteristicsanalysisview.h"

#include <QFuture>
#include <QList>
#include <QMessageBox>
#include <QSemaphore>
#include <QVector>

#include <functional>

class QHBoxLayout;
class QVBoxLayout;

namespace ZELStudio {

class MechanicalAnalysisParamConfigBase;
class TraceToolBarView;
class TraceView;

class MechanicalAnalysisBodeView : public BaseMechanicalCharacteristicsAnalysisView
{
    Q_OBJECT
public:
    using Rows = QList<QVector<QString>>;

    MechanicalAnalysisBodeView(std::shared_ptr<HardwareConfiguration> hardware, QWidget* parent);
    ~MechanicalAnalysisBodeView() override;

    bool upload() override { return true; }
    void initLanguageText() override {}
    void loadData() override;
    // Scan button off, this page's queued requests withdrawn.
    void offlineState() override;
    void setDeviceName(const QString& name) override;

    // Computes, keeps and plots the response of two series; false, all kept
    // data unchanged, when the series are refused.
    bool showBodeGraph(double fs, int smoothLevel, QVector<double>& input, QVector<double>& output);

    TraceToolBarView* toolBar() const { return m_toolBar; }
    TraceView* magnitudeView() const { return m_magnitudeView; }
    TraceView* phaseView() const { return m_phaseView; }
    const QVector<double>& timeAxis() const { return m_time; }
    const QList<QVector<double>>& timeSeries() const { return m_series; }
    const QVector<double>& frequencyAxis() const { return m_frequency; }
    const QList<QVector<double>>& bodeSeries() const { return m_bode; }
    // Waits until the current worker, if any, has ended.
    void waitForWorker();
    bool isWorkerRunning() const;
    // From the start of a measurement until a stop the drive confirmed.
    bool isMeasuring() const { return m_measuring; }
    // How long a recording of samples at rateHz may take before the run is
    // ended: three recording lengths plus 5 s; 0 for a rate that is not
    // positive.
    static int recordingDeadlineMs(int samples, int rateHz);

public slots:
    void startScanFrequency() { startMeasurement(); }
    void changeSmoothLevelSlot(int smoothLevel);
    void exportGraphicData();
    void exportBodeGraphicData();
    void importBodeGraphicData();
    void importGraphicData() {}

protected:
    // ---- for the pages ----
    void initView(MechanicalAnalysisParamConfigBase* settings, const char* pageName, int width, int height);
    MechanicalAnalysisParamConfigBase* settings() const { return m_settings; }
    // The section of the chosen analysis mode: the identifier of the cached
    // "AnalyzeMode" value in the description's "AnalyzeModeOption" type.
    QString modeSection() const;
    virtual void startMeasurement() = 0;
    // The three program-wide guards and the safety question; false when the
    // measurement must not start.
    bool confirmStart();
    // Plots cleared, tool bar running, settings locked, worker started.
    void beginMeasurement(std::function<void()> worker);
    // Tool bar stopped and settings page unlocked again.
    void endMeasurement();
    // Runs one stop command, once more when the drive refused it; false when
    // it was refused twice.
    static bool retriedStop(const std::function<bool()>& command);
    // Ends the measurement when every stop command was confirmed (failed is
    // empty). Otherwise the motor may still be excited: a running
    // measurement stays shown as running, so that Stop can be pressed again,
    // and a critical box names the refused commands.
    void finishStop(const QStringList& failed);
    // From the worker: polls the recorder every 100 ms until it reports
    // completeState (true); false after a stop request, after state -1
    // (shown, the measurement ended) or when deadlineMs passed without a
    // complete recording (shown, the measurement ended).
    bool waitForRecording(int completeState, int deadlineMs);
    // Sets the stop request and waits until the worker has ended, so that
    // the stop sequence's requests never run beside the worker's: it ends
    // within one poll, one chunk or one hand-off.
    void haltWorker();
    // From the worker: hands the recording to the GUI thread and waits until
    // it was decoded and drawn. False when the page is going away.
    bool deliverRecording(const QByteArray& data);
    // From the worker: asks the GUI thread to run the stop sequence.
    void requestStopFromWorker();
    virtual void decodeRecording(const QByteArray& data) = 0;
    struct Field {
        QString dataType;
        int width = 0;
    };
    // Decodes whole frames of an input and an output field (least
    // significant byte first, a rest ignored), scales each value by
    // scale(field index, value), keeps the time axis at rate Hz and shows
    // the response computed at fs.
    void showRecording(const QByteArray& data, const Field& input, const Field& output, double rate, double fs,
                       int smoothLevel, const std::function<double(int, double)>& scale);
    bool exportData(const Rows& rows);

    // Message boxes and file dialogs; tests answer them.
    virtual QMessageBox::StandardButton askUser(QMessageBox::Icon icon, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons);
    virtual QString chooseFile(bool save, const QString& caption, const QString& filter);

private slots:
    void recordingArrived(const QByteArray& data);

private:
    void plot(const QVector<double>& frequency, const QVector<double>& magnitude, const QVector<double>& phase);
    Rows tableRows(const QString& header, const QString& second, const QString& third, const QVector<double>& x,
                   const QList<QVector<double>>& y) const;
    static bool twoOfEqualLength(const QList<QVector<double>>& series);

    TraceToolBarView* m_toolBar = nullptr;
    TraceView* m_magnitudeView = nullptr;
    TraceView* m_phaseView = nullptr;
    MechanicalAnalysisParamConfigBase* m_settings = nullptr;
    QVBoxLayout* m_plotLayout = nullptr;
    QHBoxLayout* m_toolBarLayout = nullptr;

    QVector<double> m_time;
    QList<QVector<double>> m_series;
    QVector<double> m_frequency;
    QList<QVector<double>> m_bode;

    QFuture<void> m_worker;
    QSemaphore m_drawn;
    std::atomic<bool> m_closing{false};
    bool m_measuring = false;
};

} // namespace ZELStudio
