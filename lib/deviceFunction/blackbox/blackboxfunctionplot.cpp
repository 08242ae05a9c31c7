#include "blackboxfunctionplot.h"

#include "blackboxrecord.h"
#include "linecolors.h"
#include "qbrcustomplot.h"
#include "toastTipWidget.h"
#include "xlsxdocument.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QSaveFile>
#include <QTextStream>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace ZELStudio {

namespace {

QString timeText(double seconds)
{
    return QString::number(seconds, 'f', 9);
}

QString valueText(double value)
{
    return QStringLiteral("%1").arg(value);
}

// A field other tools split on "," stays one field.
QString csvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QToolButton* toolButton(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return button;
}

// The value range of the graph's points inside the key range; false when
// there is none.
bool visibleValueRange(QCPGraph* graph, const QCPRange& keys, QCPRange& values)
{
    bool found = false;
    values = graph->getValueRange(found, QCP::sdBoth, keys);
    return found;
}

} // namespace

BlackboxFunctionPlot::BlackboxFunctionPlot(QWidget* parent, DeviceFunctionBase* function)
    : QWidget(parent)
    , m_function(function)
{
    setupForm();
    setObjectName(QStringLiteral("TarselBlackboxFunctionPlot"));
    preparePlot();
    connect(m_plot, &QCustomPlot::legendClick, this, &BlackboxFunctionPlot::onSelectedPlot);
    connect(m_plot, &QCustomPlot::selectionChangedByUser, this, &BlackboxFunctionPlot::selectionChanged);
}

BlackboxFunctionPlot::~BlackboxFunctionPlot() = default;

void BlackboxFunctionPlot::setupForm()
{
    setObjectName(QStringLiteral("BlackboxFunctionPlot"));
    resize(812, 465);
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    tools->setSpacing(10);
    cbxDataTrace = new QCheckBox(this);
    cbxDataTrace->setObjectName(QStringLiteral("cbxDataTrace"));
    tbtZeroAlignment = toolButton(this, "tbtZeroAlignment");
    tbtYAdjust = toolButton(this, "tbtYAdjust");
    tbtXAdjust = toolButton(this, "tbtXAdjust");
    tbtExport = toolButton(this, "tbtExport");
    tools->addWidget(cbxDataTrace);
    tools->addWidget(tbtZeroAlignment);
    tools->addWidget(tbtYAdjust);
    tools->addWidget(tbtXAdjust);
    tools->addWidget(tbtExport);
    tools->addStretch();
    layout->addLayout(tools);
    m_plot = new QbrCustomPlot(this);
    m_plot->setObjectName(QStringLiteral("widget"));
    layout->addWidget(m_plot, 1);
    QMetaObject::connectSlotsByName(this);
}

void BlackboxFunctionPlot::preparePlot()
{
    m_plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iMultiSelect | QCP::iSelectPlottables
                            | QCP::iSelectAxes | QCP::iSelectLegend);
    m_plot->axisRect()->setRangeDrag(Qt::Horizontal | Qt::Vertical);
    m_plot->axisRect()->setRangeZoom(Qt::Horizontal | Qt::Vertical);
    m_plot->setAxisCursorSupport(true, Qt::black, Qt::black);
    m_plot->setMouseTracking(true);
    m_plot->axisRect()->setupFullAxesBox(false);
    m_plot->showTracer(false, true);

    m_plot->plotLayout()->insertRow(0);
    m_plot->plotLayout()->addElement(0, 0,
                                     new QCPTextElement(m_plot, tr("Black box data"),
                                                        QFont(QStringLiteral("sans"), 12, QFont::Bold)));
    QFont tickFont = font();
    tickFont.setPointSize(10);
    tickFont.setStyleStrategy(QFont::NoAntialias);
    m_plot->setNotAntialiasedElements(QCP::aeAll);
    m_plot->yAxis->setTickLabelFont(tickFont);
    m_plot->yAxis->setLabel(tr("Value"));
    m_plot->yAxis->setVisible(true);
    m_plot->xAxis->grid()->setSubGridVisible(true);
    m_plot->yAxis->grid()->setSubGridVisible(true);
    m_plot->xAxis->setTickLabelFont(tickFont);
    m_plot->xAxis->setLabel(tr("Time"));
    m_plot->xAxis->setTickLength(0, 3);
    m_plot->xAxis->setTicks(true);
    m_plot->xAxis->setTickLabels(true);
    QSharedPointer<QCPAxisTickerTime> ticker(new QCPAxisTickerTime);
    ticker->setTimeFormat(QStringLiteral("%h:%m:%s.%z"));
    m_plot->xAxis->setTicker(ticker);
    m_plot->xAxis->setRange(0, 1);
    m_plot->legend->setVisible(true);
    m_plot->legend->setSelectableParts(QCPLegend::spItems);
    m_plot->legend->setBrush(QColor(255, 255, 255, 150));
    QFont legendFont = font();
    legendFont.setPointSize(9);
    m_plot->legend->setFont(legendFont);
    m_plot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);
    m_plot->setMultiSelectModifier(Qt::ControlModifier);

    cbxDataTrace->setText(tr("Data tracking"));
    tbtZeroAlignment->setText(tr("Y Axis alignment"));
    tbtZeroAlignment->setIcon(QIcon(QStringLiteral(":/icons/image/axisYAlignment.png")));
    tbtYAdjust->setText(tr("Y Axis adaptive"));
    tbtYAdjust->setIcon(QIcon(QStringLiteral(":/icons/image/axisYAdapt.png")));
    tbtXAdjust->setText(tr("X Axis adaptive"));
    tbtXAdjust->setIcon(QIcon(QStringLiteral(":/icons/image/axisXAdapt.png")));
    tbtExport->setText(tr("Export"));
    tbtExport->setIcon(QIcon(QStringLiteral(":/icons/image/export_data.png")));
}

void BlackboxFunctionPlot::setChannalsInfo(const QList<ChannalItemStruct>& channals)
{
    m_channalList = channals;
    QCPAxisRect* rect = m_plot->axisRect();
    if (rect) {
        for (QCPAxis* axis : rect->axes(QCPAxis::atLeft))
            if (axis != m_plot->yAxis)
                rect->removeAxis(axis);
        m_plot->yAxis->setLabel(tr("Value"));
        m_plot->clearGraphs();
    }
    m_graphMap.clear();
    m_axisMap.clear();
    QList<QCPAxis*> valueAxes;
    QList<QCPAxis*> keyAxes;
    for (int i = 0; i < m_channalList.size(); ++i) {
        const ChannalItemStruct& channal = m_channalList.at(i);
        QCPAxis* axis = i == 0 ? m_plot->yAxis : rect->addAxis(QCPAxis::atLeft);
        if (i != 0)
            axis->grid()->setVisible(false);
        const QString label = channal.description + QStringLiteral(" ") + channal.unit;
        axis->setLabel(label);
        axis->setTickLabelRotation(-90);
        QCPGraph* graph = m_plot->addGraph(m_plot->xAxis, axis);
        graph->rescaleAxes(true);
        graph->setName(label);
        // The table has 34 colours; longer lists wrap around it.
        const QColor colour = TarselMonitor::lineColorForId(i + 1);
        graph->setPen(QPen(colour));
        axis->setTickLabelColor(colour);
        axis->setLabelColor(colour);
        axis->setTickPen(QPen(colour));
        axis->setSubTickPen(QPen(colour));
        axis->setBasePen(QPen(colour));
        m_graphMap.insert(i, graph);
        m_axisMap.insert(i, axis);
        keyAxes << m_plot->xAxis;
        valueAxes << axis;
    }
    if (rect) {
        rect->setRangeDragAxes(keyAxes, valueAxes);
        rect->setRangeZoomAxes(keyAxes, valueAxes);
    }
    m_plot->replot();
}

void BlackboxFunctionPlot::setScopeData(const QByteArray& bytes)
{
    if (m_channalList.isEmpty())
        return;
    m_rowByteCount = BlackboxRecord::rowWidth(m_channalList);
    if (m_rowByteCount == 0)
        return;
    const BlackboxRecord::Decoded decoded = BlackboxRecord::decode(m_channalList, bytes, m_frequency);
    addDataToPlot(decoded.times, decoded.values);
}

void BlackboxFunctionPlot::addDataToPlot(const QVector<double>& times, const QList<QVector<double>>& values)
{
    if (m_graphMap.size() != values.size()) {
        QMessageBox::critical(this, tr("Error"), tr("Channal data error") + QStringLiteral("!"), QMessageBox::Ok);
        return;
    }
    if (!times.isEmpty())
        m_plot->xAxis->setRange(times.first(), times.last());
    for (int j = 0; j < values.size(); ++j) {
        double extent = 0.0;
        for (double v : values.at(j))
            extent = std::max(extent, std::fabs(v));
        extent *= 1.2;
        if (QCPAxis* axis = m_axisMap.value(j))
            axis->setRange(-extent, extent);
        if (QCPGraph* graph = m_graphMap.value(j))
            graph->setData(times, values.at(j), false);
    }
    on_tbtYAdjust_clicked();
}

void BlackboxFunctionPlot::removeGraphsData()
{
    for (const QPointer<QCPGraph>& graph : m_graphMap)
        if (graph)
            graph->data()->clear();
    m_plot->replot();
}

void BlackboxFunctionPlot::on_cbxDataTrace_clicked(bool checked)
{
    m_plot->showTracer(checked, true);
    m_plot->replot();
}

void BlackboxFunctionPlot::on_tbtZeroAlignment_clicked()
{
    for (int i = 0; i < m_plot->graphCount(); ++i) {
        QCPGraph* graph = m_plot->graph(i);
        QCPRange range;
        if (!visibleValueRange(graph, m_plot->xAxis->range(), range))
            continue;
        const double m = 1.2 * std::max(std::fabs(range.upper), std::fabs(range.lower));
        if (m == 0.0)
            graph->valueAxis()->setRange(-5, 5);
        else
            graph->valueAxis()->setRange(-m, m);
    }
    m_plot->replot();
}

void BlackboxFunctionPlot::on_tbtYAdjust_clicked()
{
    for (int i = 0; i < m_plot->graphCount(); ++i) {
        QCPGraph* graph = m_plot->graph(i);
        QCPRange range;
        if (!visibleValueRange(graph, m_plot->xAxis->range(), range))
            continue;
        double margin = (range.upper - range.lower) * 0.2;
        if (!(margin > 0.0))
            margin = 5.0;
        graph->valueAxis()->setRange(range.lower - margin, range.upper + margin);
    }
    m_plot->replot();
}

void BlackboxFunctionPlot::on_tbtXAdjust_clicked()
{
    if (m_plot->graphCount() > 0) {
        const auto data = m_plot->graph(0)->data();
        auto first = data->constBegin();
        while (first != data->constEnd() && std::isnan(first->value))
            ++first;
        auto last = data->constEnd();
        while (last != first && std::isnan((last - 1)->value))
            --last;
        if (first != last)
            m_plot->xAxis->setRange(first->key, (last - 1)->key);
    }
    m_plot->replot();
}

void BlackboxFunctionPlot::onSelectedPlot(QCPLegend*, QCPAbstractLegendItem* item, QMouseEvent*)
{
    auto* plItem = qobject_cast<QCPPlottableLegendItem*>(item);
    if (!plItem)
        return;
    auto* graph = qobject_cast<QCPGraph*>(plItem->plottable());
    if (!graph)
        return;
    plItem->setSelected(true);
    graph->selectionDecorator()->setPen(QPen(Qt::blue, 2));
    graph->setSelection(QCPDataSelection(graph->data()->dataRange()));
    m_plot->replot();
}

void BlackboxFunctionPlot::selectionChanged()
{
    for (QCPAxis* axis : {m_plot->xAxis, m_plot->yAxis}) {
        if (axis->selectedParts().testFlag(QCPAxis::spAxis) || axis->selectedParts().testFlag(QCPAxis::spTickLabels))
            axis->setSelectedParts(QCPAxis::spAxis | QCPAxis::spTickLabels);
    }
}

void BlackboxFunctionPlot::on_tbtExport_clicked()
{
    if (m_plot->graphCount() == 0)
        return;
    const QString name = QFileDialog::getSaveFileName(this, tr("Save"), QString(),
                                                      QStringLiteral("CSV(*.csv *.CSV);;Excel(*.xlsx *.XLSX)"));
    if (name.isEmpty())
        return;
    const bool ok = exportToFile(name);
    ToastTipWidget::showTip(this, ok ? tr("Export file successed") : tr("Export file failed"), ok, 1000);
}

bool BlackboxFunctionPlot::exportToFile(const QString& path) const
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0)
        return writeData2ExcelFile(path);
    if (suffix.compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0)
        return writeData2CsvFile(path);
    return false;
}

QString BlackboxFunctionPlot::columnTitle(int channal) const
{
    if (channal >= 0 && channal < m_channalList.size()) {
        const ChannalItemStruct& item = m_channalList.at(channal);
        return QStringLiteral("%1:%2:%3").arg(item.axis).arg(item.paramNo).arg(item.description);
    }
    const QCPGraph* graph = m_graphMap.value(channal);
    return graph ? graph->name() : QString();
}

bool BlackboxFunctionPlot::writeData2CsvFile(const QString& path) const
{
    if (m_graphMap.isEmpty() || !m_graphMap.first())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    const QList<int> channals = m_graphMap.keys();
    out << "time(s)" << ",";
    for (int c = 0; c < channals.size(); ++c)
        out << csvField(columnTitle(channals.at(c))) << (c + 1 < channals.size() ? "," : "\n");
    const auto keys = m_graphMap.first()->data();
    const int count = keys->size();
    for (int i = 0; i < count; ++i) {
        out << timeText((keys->constBegin() + i)->key) << ",";
        for (int c = 0; c < channals.size(); ++c) {
            const QCPGraph* graph = m_graphMap.value(channals.at(c));
            const double value = graph && i < graph->data()->size() ? (graph->data()->constBegin() + i)->value : 0.0;
            out << valueText(value) << (c + 1 < channals.size() ? "," : "\n");
        }
    }
    out.flush();
    return out.status() == QTextStream::Ok && file.commit();
}

bool BlackboxFunctionPlot::writeData2ExcelFile(const QString& path) const
{
    if (m_graphMap.isEmpty() || !m_graphMap.first())
        return false;
    // A new workbook, so no sheet of an older file survives the export.
    QXlsx::Document document;
    document.addSheet(QStringLiteral("sheet1"));
    document.selectSheet(QStringLiteral("sheet1"));
    const QList<int> channals = m_graphMap.keys();
    document.write(1, 1, QStringLiteral("time(s)"));
    for (int c = 0; c < channals.size(); ++c) {
        const QCPGraph* graph = m_graphMap.value(channals.at(c));
        document.write(1, c + 2, graph ? graph->name() : QString());
    }
    const auto keys = m_graphMap.first()->data();
    for (int i = 0; i < keys->size(); ++i) {
        document.write(i + 2, 1, timeText((keys->constBegin() + i)->key));
        for (int c = 0; c < channals.size(); ++c) {
            const QCPGraph* graph = m_graphMap.value(channals.at(c));
            const double value = graph && i < graph->data()->size() ? (graph->data()->constBegin() + i)->value : 0.0;
            document.write(i + 2, c + 2, valueText(value));
        }
    }
    return document.saveAs(path);
}

} // namespace ZELStudio
