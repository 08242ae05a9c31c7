#include "mechanicalcharacteristicsanalysisfunctionview.h"

#include "bodecalc.h"
#include "customplotwidget.h"
#include "xlsxcell.h"
#include "xlsxcellrange.h"
#include "xlsxdocument.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

namespace ZELStudio {

MechanicalCharacteristicsAnalysisFunctionView::MechanicalCharacteristicsAnalysisFunctionView(
    const QString& deviceName, std::shared_ptr<HardwareConfiguration> hardware, QWidget* parent)
    : BaseMechanicalCharacteristicsAnalysisView(hardware, parent)
{
    setupForm();
    setDeviceName(deviceName);
    m_load->setText(tr("Load"));
    m_save->setText(tr("Save"));
    m_export->setText(tr("Export"));
    m_save->hide();
    m_export->hide();
    m_magnitudePlot = new CustomPlotWidget(this);
    m_magnitudePlot->init(tr("Spectrum"));
    m_phasePlot = new CustomPlotWidget(this);
    m_phasePlot->init(tr("Phase"));
    m_plots->addWidget(m_magnitudePlot);
    m_plots->addWidget(m_phasePlot);
}

MechanicalCharacteristicsAnalysisFunctionView::~MechanicalCharacteristicsAnalysisFunctionView() = default;

void MechanicalCharacteristicsAnalysisFunctionView::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MechanicalCharacteristicsAnalysisFunctionView"));
    resize(704, 393);
    setWindowTitle(QStringLiteral("Form"));
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("widget_2"));
    buttons->setMinimumSize(0, 40);
    auto makeButton = [buttons](const char* name, int x) {
        auto* button = new QPushButton(buttons);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(x, 10, 75, 23);
        button->setMinimumSize(75, 23);
        return button;
    };
    m_load = makeButton("pushButtonLoad", 20);
    m_save = makeButton("pushButtonSave", 101);
    m_export = makeButton("pushButtonExport", 182);
    verticalLayout->addWidget(buttons);

    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget"));
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    bodyLayout->setSpacing(0);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    auto* scrollArea = new QScrollArea(body);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidgetResizable(true);
    auto* contents = new QWidget();
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setGeometry(0, 0, 702, 351);
    auto* contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    contentsLayout->setSpacing(0);
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    m_plots = new QHBoxLayout();
    m_plots->setObjectName(QStringLiteral("FFTVerticalLayout"));
    contentsLayout->addLayout(m_plots);
    scrollArea->setWidget(contents);
    bodyLayout->addWidget(scrollArea);
    verticalLayout->addWidget(body);
    QMetaObject::connectSlotsByName(this);
}

void MechanicalCharacteristicsAnalysisFunctionView::on_pushButtonLoad_clicked()
{
    showBodeGraph(kSamplingFrequency);
}

void MechanicalCharacteristicsAnalysisFunctionView::showBodeGraph(const double& fs)
{
    QVector<double> input;
    QVector<double> output;
    getInputDataFromFile(input, output);
    showResponse(input, output, fs);
}

void MechanicalCharacteristicsAnalysisFunctionView::getInputDataFromFile(QVector<double>& input,
                                                                         QVector<double>& output)
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open File"), QString(), tr("*.xlsx *.xls *.csv"));
    if (path.isEmpty())
        return;
    readInputFile(path, input, output);
}

void MechanicalCharacteristicsAnalysisFunctionView::readInputFile(const QString& path, QVector<double>& input,
                                                                  QVector<double>& output)
{
    if (path.contains(QLatin1String(".csv")))
        getCsvDataFromFile(path, input, output);
    else
        readParameterConfigFile(path, input, output);
}

void MechanicalCharacteristicsAnalysisFunctionView::getCsvDataFromFile(const QString& path, QVector<double>& input,
                                                                       QVector<double>& output)
{
    QFile file(QDir::current().absoluteFilePath(path));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QStringLiteral("\r\n"));
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(QLatin1Char(','));
        if (fields.size() < 2)
            continue;
        input.append(fields.at(0).toDouble());
        output.append(fields.at(1).toDouble());
    }
}

bool MechanicalCharacteristicsAnalysisFunctionView::readParameterConfigFile(const QString& path,
                                                                            QVector<double>& input,
                                                                            QVector<double>& output)
{
    // A file that is not an xlsx workbook (an old .xls) loads without sheets.
    QXlsx::Document book(path);
    for (const QString& name : book.sheetNames()) {
        if (!name.startsWith(QLatin1String("Sheet1"), Qt::CaseInsensitive) || !book.selectSheet(name))
            continue;
        const QXlsx::CellRange used = book.dimension();
        if (!used.isValid() || used.columnCount() < 2 || used.rowCount() < 2)
            continue;
        for (int row = 2; row <= used.lastRow(); ++row) {
            const QXlsx::Cell* in = book.cellAt(row, 1);
            const QXlsx::Cell* out = book.cellAt(row, 2);
            if (!in || !out)
                continue;
            input.append(in->value().toDouble());
            output.append(out->value().toDouble());
        }
    }
    return true;
}

QPair<double, double> MechanicalCharacteristicsAnalysisFunctionView::axisRange(const double* values, int count)
{
    double lower = 0.0;
    double upper = 0.0;
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(values[i]))
            continue;
        const double whole = std::trunc(values[i]);
        lower = std::min(lower, whole);
        upper = std::max(upper, whole);
    }
    return {lower, upper};
}

bool MechanicalCharacteristicsAnalysisFunctionView::showResponse(const QVector<double>& input,
                                                                 const QVector<double>& output, double fs)
{
    if (input.isEmpty() || output.isEmpty())
        return false;
    const int count = std::min(input.size(), output.size());
    if (count < kMinimumSamples) {
        auto* box = new QMessageBox(QMessageBox::Warning, tr("Warning"), tr("The number of files is less than 1024."),
                                    QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        return false;
    }
    // The routine works on a power of two of at most 4096 samples; say so
    // when the file held more.
    const int used = bodeUsableCount(count);
    if (used < count)
        emit showTimerMessageTipsSignal(false, tr("Only the first %1 of %2 samples were analysed").arg(used).arg(count));
    const int points = used / 2;
    QVector<double> frequency(points);
    QVector<double> magnitude(points);
    QVector<double> phase(points);
    int written = 0;
    BodeCalc_Process(input.constData(), output.constData(), count, kSmoothLevel, fs, frequency.data(),
                     magnitude.data(), phase.data(), &written);

    const auto xRange = axisRange(frequency.constData(), written);
    const auto magnitudeRange = axisRange(magnitude.constData(), written);
    const auto phaseRange = axisRange(phase.constData(), written);
    const QString xLabel = QStringLiteral("X Axis");
    const QString yLabel = QStringLiteral("Y Axis");
    m_magnitudePlot->addCustomGraph({tr("Spectrum"), xLabel, yLabel, xRange.first, xRange.second,
                                     magnitudeRange.first, magnitudeRange.second},
                                    frequency, magnitude, true, false);
    m_phasePlot->addCustomGraph({tr("Phase"), xLabel, yLabel, xRange.first, xRange.second, phaseRange.first,
                                 phaseRange.second},
                                frequency, phase, true, false);
    m_iSamplingFrequency = int(fs);
    return true;
}

} // namespace ZELStudio
