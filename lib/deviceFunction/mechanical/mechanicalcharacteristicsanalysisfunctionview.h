#pragma once

// The mechanical analysis page of function version 0: it never talks to the
// drive. Load reads a CSV or xlsx file of input and output samples and
// shows the response at 999.992 Hz, smoothing level 10, as magnitude and
// phase plots side by side.

#include "basemechanicalcharacteristicsanalysisview.h"

class QHBoxLayout;
class QPushButton;

namespace ZELStudio {

class CustomPlotWidget;

class MechanicalCharacteristicsAnalysisFunctionView : public BaseMechanicalCharacteristicsAnalysisView
{
    Q_OBJECT
public:
    static constexpr double kSamplingFrequency = 999.992;
    static constexpr int kSmoothLevel = 10;
    static constexpr int kMinimumSamples = 1024;

    MechanicalCharacteristicsAnalysisFunctionView(const QString& deviceName,
                                                  std::shared_ptr<HardwareConfiguration> hardware,
                                                  QWidget* parent = nullptr);
    ~MechanicalCharacteristicsAnalysisFunctionView() override;

    void loadData() override {}
    bool download() override { return true; }
    bool upload() override { return true; }
    void initLanguageText() override {}

    void showBodeGraph(const double& fs);
    // Asks for a file and reads it; both series stay empty when none is chosen.
    void getInputDataFromFile(QVector<double>& input, QVector<double>& output);
    // The reader the file name picks: ".csv" (case as written) is text, any
    // other name a workbook.
    static void readInputFile(const QString& path, QVector<double>& input, QVector<double>& output);
    static void getCsvDataFromFile(const QString& path, QVector<double>& input, QVector<double>& output);
    static bool readParameterConfigFile(const QString& path, QVector<double>& input, QVector<double>& output);
    // Computes and shows the response of the two series; false, plots
    // unchanged, when they are empty or too short.
    bool showResponse(const QVector<double>& input, const QVector<double>& output, double fs);

    CustomPlotWidget* magnitudePlot() const { return m_magnitudePlot; }
    CustomPlotWidget* phasePlot() const { return m_phasePlot; }

    // The axis range of a series: each value cut toward zero, both extremes
    // starting at 0; values that are not finite are skipped.
    static QPair<double, double> axisRange(const double* values, int count);

private slots:
    void on_pushButtonLoad_clicked();
    void on_pushButtonSave_clicked() {}
    void on_pushButtonExport_clicked() {}

private:
    void setupForm();

    QPushButton* m_load = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_export = nullptr;
    QHBoxLayout* m_plots = nullptr;
    CustomPlotWidget* m_magnitudePlot = nullptr;
    CustomPlotWidget* m_phasePlot = nullptr;
};

} // namespace ZELStudio
