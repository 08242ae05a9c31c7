// Output operations of the oscilloscope plot widget: the four display
// styles, the graph line width with the switch to OpenGL drawing, the title
// with the sample rate, trace file import and export, and snapshots as PNG
// or PDF.

#include "oscilloscopewidget.h"

#include "base/checkopenglcontextsupportmanager.h"
#include "base/globalsignalmanager.h"
#include "base/qsingleton.h"
#include "devresource.h"
#include "fileresource.h"
#include "oscilloscopewidgetui.h"
#include "paths/apppaths.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>

#include <climits>
#include <cmath>

namespace TarselMonitor {

namespace {

const QString kTraceFilter = QStringLiteral("CSV(*.csv);;Excel(*.xlsx)");
const QString kSnapshotFilter = QStringLiteral("*.png;;*.pdf");

ZELStudio::CheckOpenGLContextSupportManager* lineWidthStore()
{
    return ZELStudio::QSingleton<ZELStudio::CheckOpenGLContextSupportManager>::getInstance();
}

bool hasSuffix(const QString& path, const char* suffix)
{
    return QFileInfo(path).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

} // namespace

// ---- display styles ----

void OscilloscopeWidget::applyGraphStyle(int style, QCPGraph::LineStyle line, QCPScatterStyle::ScatterShape shape,
                                         int size)
{
    graphStyle = style;
    QbrCustomPlot* plot = ui->widgetCurve;
    for (int i = 0; i < plot->graphCount(); ++i) {
        plot->graph(i)->setLineStyle(line);
        plot->graph(i)->setScatterStyle(QCPScatterStyle(shape, size));
    }
    for (const QSharedPointer<Channel>& channel : mapSelectChannels) {
        if (!channel)
            continue;
        channel->setELineStyle(line);
        channel->setEScatterShape(shape);
    }
}

void OscilloscopeWidget::setStyleDefault()
{
    applyGraphStyle(0, QCPGraph::lsLine, QCPScatterStyle::ssNone, 6);
}

void OscilloscopeWidget::setLineStyle(bool on)
{
    setStyleDefault();
    if (on && ui->widgetCurve->graphCount() > 0)
        ui->widgetCurve->replot(QCustomPlot::rpQueuedReplot);
}

void OscilloscopeWidget::switchGraphStyle(bool on, int style, QCPGraph::LineStyle line,
                                          QCPScatterStyle::ScatterShape shape, int size)
{
    if (on)
        applyGraphStyle(style, line, shape, size);
    else
        setStyleDefault();
    ui->widgetCurve->replot(QCustomPlot::rpQueuedReplot);
}

void OscilloscopeWidget::setScatterPlot(bool on)
{
    switchGraphStyle(on, 1, QCPGraph::lsNone, QCPScatterStyle::ssDisc, 4);
}

void OscilloscopeWidget::setPointStyle(bool on)
{
    switchGraphStyle(on, 2, QCPGraph::lsLine, QCPScatterStyle::ssDisc, 4);
}

void OscilloscopeWidget::setSquareWavePlot(bool on)
{
    switchGraphStyle(on, 3, QCPGraph::lsStepRight, QCPScatterStyle::ssNone, 6);
}

// ---- line width ----

void OscilloscopeWidget::setLineWidth()
{
    const int current = lineWidthStore()->getOscilloscopeLineWidth();
    bool ok = false;
    const int wanted = m_prompts.getInt(tr("Change graphic line width"),
                                        tr("Enter graphic line width") + QString::fromUtf8("[1-2]："), current, 1,
                                        2, &ok);
    if (!ok || wanted == current)
        return;
    if (!setOpenCloseGl(wanted))
        return;
    lineWidthStore()->setOscilloscopeLineWidth(wanted);
    emit ZELStudio::QSingleton<ZELStudio::GlobalSignalManager>::getInstance()->updateOscilloscopeGraphLineWidthSignal();
}

bool OscilloscopeWidget::setOpenCloseGl(int width)
{
    QbrCustomPlot* plot = ui->widgetCurve;
    if (width < 2) {
        if (plot->openGl())
            plot->setOpenGl(false, 16);
        return true;
    }
    if (plot->openGl())
        return true;
    if (!m_prompts.askYesNo(tr("Warning"), tr("Starting OpenGL may cause drawing issues. Do you want to continue?")))
        return false;
    plot->setOpenGl(true, 16);
    if (plot->openGl())
        return true;
    // Without a GL context (or a plot library built without OpenGL) the
    // plot goes on drawing in software.
    plot->setOpenGl(false, 16);
    m_prompts.critical(tr("Error"), tr("OpenGL startup failed"));
    return false;
}

void OscilloscopeWidget::updateOscilloscopeGraphLineWidthSlot()
{
    QbrCustomPlot* plot = ui->widgetCurve;
    const int width = lineWidthStore()->getOscilloscopeLineWidth();
    if (width < 2) {
        if (plot->openGl())
            plot->setOpenGl(false, 16);
    } else if (!plot->openGl()) {
        plot->setOpenGl(true, 16);
    }
    for (int i = 0; i < plot->graphCount(); ++i) {
        QCPGraph* graph = plot->graph(i);
        QPen pen = graph->pen();
        pen.setWidth(width);
        graph->setPen(pen);
        QPen selected = graph->selectionDecorator()->pen();
        selected.setWidth(width);
        graph->selectionDecorator()->setPen(selected);
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// ---- title and sample rate ----

void OscilloscopeWidget::setFreq(int freq)
{
    if (!plotTitle)
        return;
    QString title = tr("Trace") + QLatin1Char('(') + tr("Simple Rate") + QLatin1Char(':') + QString::number(freq)
                    + QStringLiteral("Hz)");
    if (fileResource && !fileResource->getImportFilePath().isEmpty())
        title += QLatin1Char('-') + QFileInfo(fileResource->getImportFilePath()).fileName();
    plotTitle->setText(title);
    ui->widgetCurve->replot(QCustomPlot::rpQueuedReplot);
}

void OscilloscopeWidget::onFreqChanged(int value)
{
    if (fileResource && !fileResource->getImportFilePath().isEmpty())
        return;
    setFreq(value);
}

// ---- trace files ----

QString OscilloscopeWidget::suffixFromFilter(const QString& path, const QString& filter)
{
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? path + QLatin1Char('.') + match.captured(1) : path;
}

void OscilloscopeWidget::importDataFromFile()
{
    const QString path = m_prompts.openFileName(tr("Select import file"), QDir::currentPath(), kTraceFilter);
    if (path.isEmpty())
        return;
    if (!fileResource)
        fileResource = new FileResource;
    connect(fileResource, &FileResource::readFinished, this, &OscilloscopeWidget::onImportFinished,
            Qt::UniqueConnection);
    fileResource->setDataFile(path);
}

void OscilloscopeWidget::onImportFinished(bool ret)
{
    QString message = tr("Import failed");
    bool success = false;
    if (ret && fileResource) {
        const SampleBufferMap data = fileResource->getContainerValue();
        QList<QString> names;
        const ChannelMap fileChannels = fileResource->getChannelMap();
        for (const QSharedPointer<Channel>& channel : fileChannels)
            names.append(channel ? channel->szParamName() : QString());
        bool built = false;
        emit fileImportChannelInfoSignal(names, built);
        message = tr("File content error");
        if (built && mapSelectChannels.size() == data.size()) {
            bool rateFound = false;
            bool rateValid = true;
            for (const QSharedPointer<Channel>& channel : mapSelectChannels) {
                if (!channel || !channel->Graph() || !data.contains(channel->nId()))
                    continue;
                const SampleBuffer buffer = data.value(channel->nId());
                if (!buffer)
                    continue;
                channel->Graph()->setData(buffer->first, buffer->second);
                const QVector<double>& keys = buffer->first;
                if (!rateFound && keys.size() >= 2 && keys.at(1) > keys.at(0)) {
                    rateFound = true;
                    // A tiny first step would overflow the integer rate.
                    const double rate = 1.0 / (keys.at(1) - keys.at(0));
                    if (!std::isfinite(rate) || rate > double(INT_MAX))
                        rateValid = false;
                    else
                        setFreq(int(std::lround(rate)));
                }
            }
            if (rateFound && rateValid) {
                ui->widgetCurve->showTriggerPosLine(false, 0);
                setJustifyForX();
                setJustifyForY();
                message = tr("Import successful");
                success = true;
            }
        }
    }
    emitCursorInfoIfCursorsShown();
    m_prompts.toast(message, success);
}

void OscilloscopeWidget::clearImportDataGragh()
{
    if (fileResource && !fileResource->getImportFilePath().isEmpty())
        removeAllGraphs();
}

void OscilloscopeWidget::exportData2File()
{
    if (ui->widgetCurve->graphCount() == 0)
        return;
    QString filter;
    QString path = m_prompts.saveFileName(tr("Save"), ZELStudio::AppPaths::appdataPath(), kTraceFilter, &filter);
    if (path.isEmpty())
        return;
    // The file dialog of Linux adds no suffix: the chosen filter gives it.
    path = suffixFromFilter(path, filter);
    if (!fileResource)
        fileResource = new FileResource;
    connect(fileResource, &FileResource::writeFinished, this, &OscilloscopeWidget::onExportFinished,
            Qt::UniqueConnection);
    // The old file stays until the new one is written in full (the source
    // writes atomically); a name of another type fails before anything is
    // touched.
    if (!hasSuffix(path, "csv") && !hasSuffix(path, "xlsx")) {
        onExportFinished(false);
        return;
    }
    fileResource->saveData2File(path, mapSelectChannels);
}

void OscilloscopeWidget::onExportFinished(bool ret)
{
    m_prompts.toast(ret ? tr("Export successful") : tr("Export failed"), ret);
}

void OscilloscopeWidget::onParameterFailed(bool ok)
{
    m_prompts.toast(ok ? tr("Import successful") : tr("Import failed"), ok);
}

// ---- snapshots ----

QSizeF OscilloscopeWidget::snapshotPageSizeMm(const QSize& pixels)
{
    if (pixels.height() <= 0)
        return QSizeF();
    return QSizeF(int(double(pixels.width()) / pixels.height() * 300), 300);
}

void OscilloscopeWidget::snapShotCursor(QTextCursor& cursor, const int& width, const int& height)
{
    Q_UNUSED(cursor);
    const bool pauseHere = devResource && !devResource->isTriggerScope() && !paused && traceRunning;
    if (pauseHere)
        pauseEnable(true);
    screenshot = ui->widgetCurve->toPixmap(width, height, 1.0);
    save2FileSlot(screenshot);
    if (pauseHere)
        pauseEnable(false);
}

void OscilloscopeWidget::save2FileSlot(QPixmap picture)
{
    QString filter;
    QString path = m_prompts.saveFileName(tr("Save document") + QStringLiteral("..."),
                                          ZELStudio::AppPaths::appdataPath(), kSnapshotFilter, &filter);
    if (path.isEmpty())
        return;
    path = suffixFromFilter(path, filter);
    if (hasSuffix(path, "pdf")) {
        const QSizeF page = snapshotPageSizeMm(picture.size());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(page, QPageSize::Millimeter));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        printer.setFullPage(true);
        QPainter painter;
        if (page.isEmpty() || !painter.begin(&printer)) {
            m_prompts.warning(tr("Warning"), tr("The snapshot could not be saved"));
            return;
        }
        const QRect viewport = painter.viewport();
        const float sx = float(viewport.width()) / float(picture.width());
        const float sy = float(viewport.height()) / float(picture.height());
        const float s = std::min(sx, sy);
        painter.scale(s, s);
        painter.drawPixmap(QRect(0, 0, picture.width(), picture.height()), picture);
        painter.end();
        return;
    }
    if (hasSuffix(path, "png")) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "png") || !file.commit())
            m_prompts.warning(tr("Warning"), tr("The snapshot could not be saved"));
        return;
    }
    // Only PNG and PDF are offered: say so rather than write nothing quietly.
    m_prompts.warning(tr("Warning"), tr("Snapshots are saved as PNG or PDF only"));
}

} // namespace TarselMonitor
