// The Bode pages and their tool bar.

#include "traceview.h"
#include "tracetoolbarview.h"

#include "base/globalsignalmanager.h"
#include "base/qsingleton.h"

#include "quietperiod.h"

#include <QAction>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

using namespace ZELStudio;

Q_DECLARE_METATYPE(QCPRange)

namespace {

_CustomTracePlot magnitudeRecord()
{
    _CustomTracePlot record;
    record.title = QStringLiteral("Spectrum");
    record.xLabel = QStringLiteral("Frequency [Hz]");
    record.yLabel = QStringLiteral("Spectrum [dB]");
    record.color = Qt::blue;
    record.xScale = 1;
    return record;
}

} // namespace

class TestBodeView : public QObject
{
    Q_OBJECT

private slots:
    void initAndData();
    void yFit_data();
    void yFit();
    void xyFitUsesNewXRange();
    void lineTypes();
    void restoreAfterSelectZoom_data();
    void restoreAfterSelectZoom();
    void linkedPagesMoveOnceWithoutEcho();
    void runButtonOncePerSecond();
    void scanStatesAndChoices();
};

void TestBodeView::initAndData()
{
    TraceView page;
    page.init(magnitudeRecord());
    CustomTracePlot* plot = page.getCustomTracePlot();
    QCOMPARE(plot->xAxis->scaleType(), QCPAxis::stLogarithmic);
    QCOMPARE(plot->yAxis->label(), QStringLiteral("Spectrum [dB]"));
    QVERIFY(plot->getAxisCursorSupport());
    page.addDataToPlot({1, 2, 3}, {});
    QCOMPARE(plot->graphCount(), 0);
    page.addDataToPlot({1, 10, 100}, {{-3, 0, 2}});
    QCOMPARE(plot->graphCount(), 1);
    QCOMPARE(plot->graph(0)->pen().color(), QColor(Qt::blue));
    QCOMPARE(plot->xAxis->range(), QCPRange(1, 100));
    page.addDataToPlot({1, 10}, {{4, 5}});
    QCOMPARE(plot->graphCount(), 1);
    QCOMPARE(plot->graph(0)->data()->size(), 2);
    page.removeGraphsData();
    QVERIFY(plot->graph(0)->data()->isEmpty());
}

void TestBodeView::yFit_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<int>("type");
    QTest::addColumn<QCPRange>("expected");
    QTest::newRow("constant, y fit") << QVector<double>{7, 7, 7} << 1 << QCPRange(2, 12);
    QTest::newRow("span, y fit") << QVector<double>{0, 5, 10} << 1 << QCPRange(-2, 12);
    QTest::newRow("alignment") << QVector<double>{-3, 0, 10} << 2 << QCPRange(-12, 12);
    QTest::newRow("alignment of zeros") << QVector<double>{0, 0, 0} << 2 << QCPRange(-5, 5);
}

void TestBodeView::yFit()
{
    QFETCH(QVector<double>, values);
    QFETCH(int, type);
    QFETCH(QCPRange, expected);
    TraceView page;
    page.addDataToPlot({1, 2, 3}, {values});
    page.changeXYAdaptType(type);
    const QCPRange range = page.getCustomTracePlot()->yAxis->range();
    QVERIFY2(qAbs(range.lower - expected.lower) < 1e-9 && qAbs(range.upper - expected.upper) < 1e-9,
             qPrintable(QStringLiteral("%1 %2").arg(range.lower).arg(range.upper)));
}

void TestBodeView::xyFitUsesNewXRange()
{
    TraceView page;
    page.addDataToPlot({1, 2, 3, 4}, {{100, 1, 2, 3}});
    CustomTracePlot* plot = page.getCustomTracePlot();
    plot->xAxis->setRange(2, 4);
    page.changeXYAdaptType(1);
    QCOMPARE(plot->yAxis->range(), QCPRange(1 - 0.4, 3 + 0.4));
    page.changeXYAdaptType(3);
    QCOMPARE(plot->xAxis->range(), QCPRange(1, 4));
    QCOMPARE(plot->yAxis->range(), QCPRange(1 - 19.8, 100 + 19.8));
}

void TestBodeView::lineTypes()
{
    TraceView page;
    page.addDataToPlot({1, 2}, {{1, 2}});
    QCPGraph* graph = page.getCustomTracePlot()->graph(0);
    page.changeGraphicLineType(1);
    QCOMPARE(graph->lineStyle(), QCPGraph::lsNone);
    QCOMPARE(graph->scatterStyle().shape(), QCPScatterStyle::ssDisc);
    page.changeGraphicLineType(3);
    QCOMPARE(graph->lineStyle(), QCPGraph::lsStepRight);
    page.changeGraphicLineType(9);
    QCOMPARE(graph->lineStyle(), QCPGraph::lsStepRight);
    // New data keep the chosen style.
    page.addDataToPlot({1, 2, 3}, {{1, 2, 3}});
    QCOMPARE(graph->lineStyle(), QCPGraph::lsStepRight);
}

void TestBodeView::restoreAfterSelectZoom_data()
{
    QTest::addColumn<QCPRange>("view");
    QTest::addColumn<QCPRange>("expected");
    QTest::newRow("inside, wide") << QCPRange(3, 7) << QCPRange(3, 7);
    QTest::newRow("inside, narrow") << QCPRange(4, 4.5) << QCPRange(4, 6);
    QTest::newRow("narrow at the end") << QCPRange(9.5, 9.8) << QCPRange(8, 10);
    QTest::newRow("outside") << QCPRange(20, 30) << QCPRange(0, 10);
}

void TestBodeView::restoreAfterSelectZoom()
{
    QFETCH(QCPRange, view);
    QFETCH(QCPRange, expected);
    TraceView page;
    page.addDataToPlot({0, 2, 4, 6, 8, 10}, {{1, 2, 3, 4, 5, 6}});
    page.getCustomTracePlot()->xAxis->setRange(view);
    page.onSelectZoomRestoreAxis();
    QCOMPARE(page.getCustomTracePlot()->xAxis->range(), expected);
}

void TestBodeView::linkedPagesMoveOnceWithoutEcho()
{
    TraceView magnitude;
    TraceView phase;
    connect(&magnitude, &TraceView::xAxisRangeChangedSignal, &phase, &TraceView::xAxisRangeChanged);
    connect(&phase, &TraceView::xAxisRangeChangedSignal, &magnitude, &TraceView::xAxisRangeChanged);
    QSignalSpy fromMagnitude(&magnitude, &TraceView::xAxisRangeChangedSignal);
    QSignalSpy fromPhase(&phase, &TraceView::xAxisRangeChangedSignal);
    QSignalSpy phaseAxis(phase.getCustomTracePlot()->xAxis, QOverload<const QCPRange&>::of(&QCPAxis::rangeChanged));

    magnitude.getCustomTracePlot()->xAxis->setRange(10, 500);
    QCOMPARE(fromMagnitude.count(), 1);
    QCOMPARE(fromPhase.count(), 0);
    QCOMPARE(phaseAxis.count(), 1);
    QCOMPARE(phase.getCustomTracePlot()->xAxis->range(), QCPRange(10, 500));
    // The link stays in both directions afterwards.
    phase.getCustomTracePlot()->xAxis->setRange(20, 40);
    QCOMPARE(fromPhase.count(), 1);
    QCOMPARE(fromMagnitude.count(), 1);
    QCOMPARE(magnitude.getCustomTracePlot()->xAxis->range(), QCPRange(20, 40));
}

void TestBodeView::runButtonOncePerSecond()
{
    TraceToolBarView bar;
    QSignalSpy start(&bar, &TraceToolBarView::startCollect);
    QVERIFY(!bar.runAction()->isEnabled()); // offline
    bar.updateOnlineState(true);
    bar.runAction()->trigger();
    bar.runAction()->trigger();
    QCOMPARE(start.count(), 1);
    QVERIFY(!bar.runAction()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(bar.runAction()->isEnabled(), 5000);
    bar.runAction()->trigger();
    QCOMPARE(start.count(), 2);

    // Offline in the meantime: the button stays off after its second.
    bar.updateOnlineState(false);
    QSignalSpy stop(&bar, &TraceToolBarView::stopCollect);
    bar.startedCollect();
    bar.updateOnlineState(true);
    bar.runAction()->trigger();
    QCOMPARE(stop.count(), 1);
    bar.updateOnlineState(false);
    quietPeriod(1200);
    QVERIFY(!bar.runAction()->isEnabled());
}

void TestBodeView::scanStatesAndChoices()
{
    TraceToolBarView bar;
    QCOMPARE(bar.getLineType(), 0);
    QCOMPARE(bar.getXYAxisAdaptType(), 1);
    QVERIFY(bar.isShowXGrid() && bar.isShowYGrid());
    QVERIFY(!bar.isDataTrack() && !bar.isSelectZoom());
    QVERIFY(!bar.toolBar()->actions().first()->icon().isNull());
    for (const char* name : {"line_plot", "play_curve", "stop_curve", "axisYAlignment", "optionIcon"}) {
        for (const char* set : {"image", "blackimage"}) {
            const QString file = QStringLiteral(":/icons/%1/%2.png").arg(set, name);
            QVERIFY2(!QImage(file).isNull(), qPrintable(file));
        }
    }

    QSignalSpy lineType(&bar, &TraceToolBarView::changeGraphicLineType);
    bar.styleActions().at(2)->trigger();
    QCOMPARE(lineType.count(), 1);
    QCOMPARE(lineType.at(0).at(0).toInt(), 2);
    QSignalSpy adapt(&bar, &TraceToolBarView::changeXYAdaptType);
    bar.axisActions().at(3)->trigger();
    QCOMPARE(adapt.takeFirst().at(0).toInt(), 3);

    auto* bus = QSingleton<GlobalSignalManager>::getInstance();
    bar.startedCollect();
    QVERIFY(bus->getMechanicalAnalysisStartState());
    QVERIFY(!bar.importAction()->isEnabled());
    QVERIFY(!bar.exportAction()->isEnabled());
    QCOMPARE(bar.runAction()->toolTip(), QStringLiteral("Stop"));
    bar.stopedCollect();
    QVERIFY(!bus->getMechanicalAnalysisStartState());
    QVERIFY(bar.importAction()->isEnabled());
    QCOMPARE(bar.runAction()->toolTip(), QStringLiteral("Run"));
}

QTEST_MAIN(TestBodeView)
#include "tst_bodeview.moc"
