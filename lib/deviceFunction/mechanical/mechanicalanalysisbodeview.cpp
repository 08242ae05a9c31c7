#include "mechanicalanalysisbodeview.h"

#include "base/globalsignalmanager.h"
#include "customtraceplot.h"
#include "mechanicalanalysisparamconfigbase.h"
#include "qsingleton.h"
#include "tracetoolbarview.h"
#include "traceview.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QSplitter>
#include <QThread>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <limits>

namespace ZELStudio {

namespace {

const char* const kFileFilter = "CSV(*.csv);;Excel(*.xlsx)";

QFrame* styledFrame(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

} // namespace

MechanicalAnalysisBodeView::MechanicalAnalysisBodeView(std::shared_ptr<HardwareConfiguration> hardware,
                                                       QWidget* parent)
    : BaseMechanicalCharacteristicsAnalysisView(hardware, parent)
{
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(9, 9, 9, 9);
    QFrame* frameGraph = styledFrame(this, "frameGraph");
    auto* verticalLayout_2 = new QVBoxLayout(frameGraph);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(6);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    QFrame* frameToolBar = styledFrame(frameGraph, "frameToolBar");
    frameToolBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* horizontalLayout_2 = new QHBoxLayout(frameToolBar);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    auto* horizontalLayoutToolBar = new QHBoxLayout();
    horizontalLayoutToolBar->setObjectName(QStringLiteral("horizontalLayoutToolBar"));
    horizontalLayout_2->addLayout(horizontalLayoutToolBar);
    verticalLayout_2->addWidget(frameToolBar);
    QFrame* frameGraphPlot = styledFrame(frameGraph, "frameGraphPlot");
    auto* verticalLayout_3 = new QVBoxLayout(frameGraphPlot);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    m_plotLayout = new QVBoxLayout();
    m_plotLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_3->addLayout(m_plotLayout);
    verticalLayout_2->addWidget(frameGraphPlot);
    verticalLayout->addWidget(frameGraph);
    m_toolBarLayout = horizontalLayoutToolBar;
}

MechanicalAnalysisBodeView::~MechanicalAnalysisBodeView()
{
    // The worker must be gone before the members it uses.
    m_closing = true;
    m_bStopFlag = true;
    waitForWorker();
    clearAllCommandByCaller(m_deviceName);
    waitCommandQuit();
}

void MechanicalAnalysisBodeView::initView(MechanicalAnalysisParamConfigBase* settings, const char* pageName,
                                          int width, int height)
{
    if (objectName().isEmpty())
        setObjectName(QLatin1String(pageName));
    resize(width, height);
    setWindowTitle(QStringLiteral("Form"));

    m_toolBar = new TraceToolBarView(this);
    connect(m_toolBar, &TraceToolBarView::startCollect, this, &MechanicalAnalysisBodeView::startScanFrequency);
    connect(m_toolBar, &TraceToolBarView::stopCollect, this, &MechanicalAnalysisBodeView::stopScanFrequency);
    connect(this, &MechanicalAnalysisBodeView::startScanFrequencySignal, m_toolBar, &TraceToolBarView::startedCollect);
    connect(this, &MechanicalAnalysisBodeView::stopScanFrequencySignal, m_toolBar, &TraceToolBarView::stopedCollect);
    m_toolBarLayout->addWidget(m_toolBar);

    const QString frequency = tr("Frequency") + QStringLiteral(" [Hz]");
    m_magnitudeView = new TraceView(this);
    m_phaseView = new TraceView(this);
    for (TraceView* view : {m_magnitudeView, m_phaseView}) {
        connect(m_toolBar, &TraceToolBarView::changeGraphicLineType, view, &TraceView::changeGraphicLineType);
        connect(m_toolBar, &TraceToolBarView::changeXYAdaptType, view, &TraceView::changeXYAdaptType);
        connect(m_toolBar, &TraceToolBarView::changeTrack, view, &TraceView::changeTrack);
        connect(m_toolBar, &TraceToolBarView::changeSelectZoom, view, &TraceView::changeSelectZoom);
        connect(m_toolBar, &TraceToolBarView::showXGrid, view, &TraceView::showXGrid);
        connect(m_toolBar, &TraceToolBarView::showYGrid, view, &TraceView::showYGrid);
    }
    connect(m_toolBar, &TraceToolBarView::exportGraphicData, this, &MechanicalAnalysisBodeView::exportGraphicData);
    connect(m_toolBar, &TraceToolBarView::exportBodeGraphicData, this,
            &MechanicalAnalysisBodeView::exportBodeGraphicData);
    connect(m_toolBar, &TraceToolBarView::importBodeGraphicData, this,
            &MechanicalAnalysisBodeView::importBodeGraphicData);
    m_magnitudeView->init({tr("Spectrum"), frequency, tr("Spectrum") + QStringLiteral(" [dB]"), Qt::blue, 0, 1});
    m_phaseView->init({tr("Phase"), frequency, tr("Phase") + QStringLiteral(" [deg]"), Qt::blue, 0, 1});

    // The two plots scroll and track together.
    connect(m_magnitudeView, &TraceView::xAxisRangeChangedSignal, m_phaseView, &TraceView::xAxisRangeChanged);
    connect(m_phaseView, &TraceView::xAxisRangeChangedSignal, m_magnitudeView, &TraceView::xAxisRangeChanged);
    CustomTracePlot* magnitude = m_magnitudeView->getCustomTracePlot();
    CustomTracePlot* phase = m_phaseView->getCustomTracePlot();
    connect(magnitude, &QbrCustomPlot::syncDataTraceSignal, phase, &QbrCustomPlot::syncDataTraceSlot);
    connect(phase, &QbrCustomPlot::syncDataTraceSignal, magnitude, &QbrCustomPlot::syncDataTraceSlot);
    connect(magnitude, &QbrCustomPlot::syncShowDataTraceSignal, phase, &QbrCustomPlot::syncShowDataTraceSlot);
    connect(phase, &QbrCustomPlot::syncShowDataTraceSignal, magnitude, &QbrCustomPlot::syncShowDataTraceSlot);

    m_settings = settings;
    m_settings->setDeviceName(m_deviceName);
    m_settings->loadData();
    connect(m_settings, &MechanicalAnalysisParamConfigBase::changeSmoothLevelSignal, this,
            &MechanicalAnalysisBodeView::changeSmoothLevelSlot);

    auto* horizontal = new QSplitter(Qt::Horizontal, this);
    auto* vertical = new QSplitter(Qt::Vertical, this);
    vertical->addWidget(m_magnitudeView);
    vertical->addWidget(m_phaseView);
    vertical->setSizes({50000, 50000});
    horizontal->addWidget(m_settings);
    horizontal->addWidget(vertical);
    horizontal->setSizes({10000, 90000});
    m_plotLayout->addWidget(horizontal);

    // Queued, not blocking: deliverRecording waits itself, so that a page
    // being destroyed never waits on its own worker's hand-off.
    connect(this, &MechanicalAnalysisBodeView::updateTriggerOscPlotSignal, this,
            &MechanicalAnalysisBodeView::recordingArrived, Qt::QueuedConnection);
}

void MechanicalAnalysisBodeView::setDeviceName(const QString& name)
{
    BaseMechanicalCharacteristicsAnalysisView::setDeviceName(name);
    if (m_settings)
        m_settings->setDeviceName(name);
}

void MechanicalAnalysisBodeView::loadData()
{
    if (isOnline())
        onlineState();
    else
        offlineState();
}

void MechanicalAnalysisBodeView::offlineState()
{
    m_toolBar->updateOnlineState(false);
    clearAllCommandByCaller(m_deviceName);
}

QString MechanicalAnalysisBodeView::modeSection() const
{
    return getIdentifierByBaseExtendType(QStringLiteral("AnalyzeModeOption"),
                                         getParameterValue(MechanicalAnalysisParamConfigBase::kSection(),
                                                           QStringLiteral("AnalyzeMode")));
}

bool MechanicalAnalysisBodeView::confirmStart()
{
    const auto* bus = QSingleton<GlobalSignalManager>::getInstance();
    QString busy;
    if (bus->getOscStartState())
        busy = tr("The oscilloscope is running and cannot be used");
    else if (bus->getAutoTuneStartState())
        busy = tr("The auto tune is running and cannot be used");
    else if (bus->getPointMotionStartState())
        busy = tr("The point motion is running and cannot be used");
    if (!busy.isEmpty()) {
        askUser(QMessageBox::Warning, tr("Warning"), busy, QMessageBox::Ok);
        return false;
    }
    if (askUser(QMessageBox::Question, tr("Warning"),
                tr("This will enable the drive and move the motor，please stay safe，do you want to continue?"),
                QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return false;
    return isCanScanFrequency();
}

void MechanicalAnalysisBodeView::beginMeasurement(std::function<void()> worker)
{
    // Cleared here, before the worker exists, so a stop pressed before the
    // worker's first poll is not lost.
    m_bStopFlag = false;
    // A recording drawn after its worker gave up waiting left a token.
    m_drawn.tryAcquire(m_drawn.available());
    m_measuring = true;
    emit startScanFrequencySignal();
    m_settings->setEnabled(false);
    m_magnitudeView->removeGraphsData();
    m_phaseView->removeGraphsData();
    waitForWorker();
    m_worker = QtConcurrent::run(QThreadPool::globalInstance(), std::move(worker));
}

void MechanicalAnalysisBodeView::endMeasurement()
{
    m_measuring = false;
    emit stopScanFrequencySignal();
    m_settings->setEnabled(true);
}

bool MechanicalAnalysisBodeView::retriedStop(const std::function<bool()>& command)
{
    return command() || command();
}

void MechanicalAnalysisBodeView::finishStop(const QStringList& failed)
{
    if (failed.isEmpty()) {
        endMeasurement();
        return;
    }
    qWarning() << "mechanical analysis: the drive refused" << failed;
    // Idle pages stop the drive on every return online; only a run the user
    // started is reported and kept.
    if (!m_measuring) {
        endMeasurement();
        return;
    }
    askUser(QMessageBox::Critical, tr("Error"),
            tr("The drive did not confirm the stop: %1").arg(failed.join(QStringLiteral(", "))), QMessageBox::Ok);
}

int MechanicalAnalysisBodeView::recordingDeadlineMs(int samples, int rateHz)
{
    if (rateHz <= 0)
        return 0;
    return int(qMin<qint64>(3 * (qint64(samples) * 1000 / rateHz) + 5000, std::numeric_limits<int>::max()));
}

void MechanicalAnalysisBodeView::waitForWorker()
{
    m_worker.waitForFinished();
}

bool MechanicalAnalysisBodeView::isWorkerRunning() const
{
    return m_worker.isRunning();
}

bool MechanicalAnalysisBodeView::waitForRecording(int completeState, int deadlineMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    for (;;) {
        const int state = queryOscState();
        if (state == completeState)
            return true;
        if (state == -1) {
            emit showTimerMessageTipsSignal(false, tr("Sampling data status error"));
            requestStopFromWorker();
            return false;
        }
        QThread::msleep(100);
        if (m_bStopFlag)
            return false;
        // The drive keeps exciting the axis until told otherwise.
        if (elapsed.hasExpired(deadlineMs)) {
            emit showTimerMessageTipsSignal(false, tr("The recording did not complete in time"));
            requestStopFromWorker();
            return false;
        }
    }
}

void MechanicalAnalysisBodeView::haltWorker()
{
    m_bStopFlag = true;
    waitForWorker();
}

bool MechanicalAnalysisBodeView::deliverRecording(const QByteArray& data)
{
    if (m_closing)
        return false;
    emit updateTriggerOscPlotSignal(data);
    // A stop waits for this worker on the GUI thread: give up then, the
    // queued recording is still drawn.
    while (!m_drawn.tryAcquire(1, 50)) {
        if (m_closing || m_bStopFlag)
            return false;
    }
    return true;
}

void MechanicalAnalysisBodeView::requestStopFromWorker()
{
    // After a stop from the GUI thread the stop sequence has run already.
    if (!m_closing && !m_bStopFlag)
        emit m_toolBar->stopCollect();
}

void MechanicalAnalysisBodeView::recordingArrived(const QByteArray& data)
{
    decodeRecording(data);
    m_drawn.release();
}

bool MechanicalAnalysisBodeView::showBodeGraph(double fs, int smoothLevel, QVector<double>& input,
                                               QVector<double>& output)
{
    QVector<double> frequency;
    QVector<double> magnitude;
    QVector<double> phase;
    if (!calcBodeGraphData(input, output, fs, smoothLevel, frequency, magnitude, phase))
        return false;
    // The frequency axis is logarithmic.
    if (!frequency.isEmpty() && frequency.first() == 0.0)
        frequency.first() = 0.1;
    m_iSamplingFrequency = int(fs);
    m_series = {input, output};
    m_frequency = frequency;
    m_bode = {magnitude, phase};
    qDebug() << "smoothLevel:" << smoothLevel;
    qDebug() << "fs:" << fs;
    plot(m_frequency, magnitude, phase);
    return true;
}

void MechanicalAnalysisBodeView::showRecording(const QByteArray& data, const Field& input, const Field& output,
                                               double rate, double fs, int smoothLevel,
                                               const std::function<double(int, double)>& scale)
{
    const int frame = input.width + output.width;
    const int count = frame > 0 ? data.size() / frame : 0;
    QVector<double> time;
    QVector<double> in;
    QVector<double> out;
    time.reserve(count);
    in.reserve(count);
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int at = i * frame;
        time.append((1.0 / rate) * i);
        in.append(scale(0, getValueFromBytes(input.dataType, data.mid(at, input.width), false).toDouble()));
        out.append(
            scale(1, getValueFromBytes(output.dataType, data.mid(at + input.width, output.width), false).toDouble()));
    }
    m_time = time;
    showBodeGraph(fs, smoothLevel, in, out);
}

void MechanicalAnalysisBodeView::plot(const QVector<double>& frequency, const QVector<double>& magnitude,
                                      const QVector<double>& phase)
{
    m_magnitudeView->addDataToPlot(frequency, {magnitude});
    m_phaseView->addDataToPlot(frequency, {phase});
}

bool MechanicalAnalysisBodeView::twoOfEqualLength(const QList<QVector<double>>& series)
{
    return series.size() == 2 && series.at(0).size() == series.at(1).size();
}

void MechanicalAnalysisBodeView::changeSmoothLevelSlot(int)
{
    // The kept recording is smoothed again with the rate it was made at.
    if (m_time.isEmpty() || !twoOfEqualLength(m_series))
        return;
    m_magnitudeView->removeGraphsData();
    m_phaseView->removeGraphsData();
    const double fs = m_iSamplingFrequency >= 0 ? m_iSamplingFrequency : m_settings->analysisFrequency();
    QVector<double> input = m_series.at(0);
    QVector<double> output = m_series.at(1);
    showBodeGraph(fs, m_settings->smoothLevel(), input, output);
}

MechanicalAnalysisBodeView::Rows MechanicalAnalysisBodeView::tableRows(const QString& header, const QString& second,
                                                                       const QString& third,
                                                                       const QVector<double>& x,
                                                                       const QList<QVector<double>>& y) const
{
    Rows rows;
    rows.append({header, second, third});
    for (int i = 0; i < x.size() && i < y.at(0).size(); ++i) {
        rows.append({QString::number(x.at(i), 'f', 6), QString::number(y.at(0).at(i), 'f', 6),
                     QString::number(y.at(1).at(i), 'f', 6)});
    }
    return rows;
}

void MechanicalAnalysisBodeView::exportGraphicData()
{
    if (m_time.isEmpty() || !twoOfEqualLength(m_series))
        return;
    exportData(tableRows(QStringLiteral("time(s)--%1").arg(m_settings->recorderFrequency()), QStringLiteral("in"),
                         QStringLiteral("out"), m_time, m_series));
}

void MechanicalAnalysisBodeView::exportBodeGraphicData()
{
    if (m_frequency.isEmpty() || !twoOfEqualLength(m_bode))
        return;
    exportData(tableRows(QStringLiteral("frequency(Hz)--%1").arg(m_settings->analysisFrequency()),
                         QStringLiteral("dB"), QStringLiteral("deg"), m_frequency, m_bode));
}

bool MechanicalAnalysisBodeView::exportData(const Rows& rows)
{
    const QString path = chooseFile(true, tr("Save"), QLatin1String(kFileFilter));
    if (path.isEmpty())
        return false;
    const QString suffix = QFileInfo(path).suffix();
    bool written = false;
    if (suffix.compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0)
        written = writeData2ExcelFile(path, rows);
    else if (suffix.compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0)
        written = writeData2CsvFile(path, rows);
    if (written)
        emit showTimerMessageTipsSignal(true, tr("Export file successed"));
    else
        emit showTimerMessageTipsSignal(false, tr("Export file failed"));
    return written;
}

void MechanicalAnalysisBodeView::importBodeGraphicData()
{
    const QString path = chooseFile(false, tr("Select import file"), QLatin1String(kFileFilter));
    if (path.isEmpty())
        return;
    const QString suffix = QFileInfo(path).suffix();
    QVector<double> x;
    QList<QVector<double>> columns;
    bool read = false;
    if (suffix.compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0)
        read = readDataFromExcelFile(path, x, columns);
    else if (suffix.compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0)
        read = readDataFromCsvFile(path, x, columns);
    if (!read || columns.size() != 2) {
        emit showTimerMessageTipsSignal(false, tr("Import failed"));
        return;
    }
    // No recording stands behind an imported response.
    m_time.clear();
    m_series.clear();
    m_frequency = x;
    m_bode = columns;
    m_magnitudeView->removeGraphsData();
    m_phaseView->removeGraphsData();
    plot(m_frequency, m_bode.at(0), m_bode.at(1));
    emit showTimerMessageTipsSignal(true, tr("Import successful"));
}

QMessageBox::StandardButton MechanicalAnalysisBodeView::askUser(QMessageBox::Icon icon, const QString& title,
                                                                const QString& text,
                                                                QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, this);
    return QMessageBox::StandardButton(box.exec());
}

QString MechanicalAnalysisBodeView::chooseFile(bool save, const QString& caption, const QString& filter)
{
    return save ? QFileDialog::getSaveFileName(this, caption, QString(), filter)
                : QFileDialog::getOpenFileName(this, caption, QString(), filter);
}

} // namespace ZELStudio
