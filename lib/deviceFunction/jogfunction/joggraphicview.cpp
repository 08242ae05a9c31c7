#include "joggraphicview.h"

#include "haldenuimanager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QtMath>

namespace ZELStudio {

JogGraphicView::JogGraphicView(QWidget* parent)
    : QCustomPlot(parent)
{
    init();
}

void JogGraphicView::init()
{
    xAxis->setLabel(tr("Time") + QStringLiteral("[ms]"));
    yAxis->setLabel(tr("Velocity") + QStringLiteral("[rpm]"));
    const QCPLineEnding arrow(QCPLineEnding::esSpikeArrow, 8, 10, false);
    for (QCPAxis* axis : {xAxis, yAxis}) {
        axis->setLabelPadding(10);
        axis->setUpperEnding(arrow);
    }
    plotLayout()->setMargins(QMargins(20, 20, 20, 20));
}

void JogGraphicView::adjustParams(double& accTime, double& decTime, double& velocity, double distance)
{
    const double total = 0.5 * velocity * (accTime + decTime);
    if (total > distance && total > 0 && distance >= 0) {
        const double k = qSqrt(distance / total);
        velocity *= k;
        accTime *= k;
        decTime *= k;
    }
}

void JogGraphicView::drawGraphic(double accTimeMs, double decTimeMs, double restTimeMs, double velocityRpm,
                                 double distanceRev)
{
    clearGraphs();
    if (accTimeMs == 0 || decTimeMs == 0 || velocityRpm == 0 || distanceRev == 0) {
        replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    double v = velocityRpm / 60.0;
    double ta = accTimeMs / 1000.0;
    double td = decTimeMs / 1000.0;
    const double length = distanceRev;
    adjustParams(ta, td, v, length);
    const double a = v / ta;
    const double d = v / td;
    const double sa = ta * (a * 0.5 * ta);
    const double sd = td * (d * 0.5 * td);
    const double s = sa + sd;
    qDebug() << "target velocity : " << v;
    qDebug() << "accel time : " << ta;
    qDebug() << "decel time : " << td;
    qDebug() << "accel : " << a;
    qDebug() << "decel : " << d;
    qDebug() << "accel distance : " << sa;
    qDebug() << "decel distance : " << sd;
    qDebug() << "total distance : " << s;
    qDebug() << "----------------------------";
    const double tc = (length > s && v > 0) ? (length - sa - sd) / v : 0.0;

    QVector<double> keys{0.0, ta};
    QVector<double> values{0.0, v};
    if (tc > 0) {
        keys << ta + tc;
        values << v;
    }
    keys << ta + tc + td;
    values << 0.0;
    for (int i = 0; i < keys.size(); ++i) {
        keys[i] *= 1000.0;
        values[i] *= 60.0;
    }
    if (restTimeMs > 0) {
        keys << keys.last() + restTimeMs;
        values << 0.0;
    }

    QCPGraph* graph = addGraph();
    graph->setPen(QPen(QColor(HaldenUIManager::instance()->getColorValue(QStringLiteral("MAIN_FRAME_COLOR"))), 2));
    graph->setLineStyle(QCPGraph::lsLine);
    graph->setAntialiasedFill(true);
    graph->setBrush(Qt::NoBrush);
    graph->setData(keys, values, true);
    rescaleAxes(false);

    bool found = false;
    QCPRange valueRange = graph->getValueRange(found, QCP::sdBoth, xAxis->range());
    if (found) {
        valueRange.upper += 0.1 * valueRange.size();
        graph->valueAxis()->setRange(valueRange);
    }
    QCPRange keyRange = graph->getKeyRange(found, QCP::sdBoth);
    if (found) {
        keyRange.upper += 0.1 * keyRange.size();
        graph->keyAxis()->setRange(keyRange);
    }
    replot(QCustomPlot::rpQueuedReplot);
}

void JogGraphicView::wheelEvent(QWheelEvent* event)
{
    event->ignore();
    if (QObject* target = parent())
        QCoreApplication::sendEvent(target, event);
}

} // namespace ZELStudio
