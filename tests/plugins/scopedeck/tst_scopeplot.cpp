// The scope plot's mouse rules on the stock plot library: which presses draw
// a rubber band, how small a band still zooms, the wheel's axes, select-zoom
// double clicks, data tracking and the trigger marker.

#include "axisrectmouse.h"
#include "qbrcustomplot.h"
#include "qbrtraceline.h"

#include <QSignalSpy>
#include <QtTest>

namespace M = AxisRectMouse;

class TestScopePlot : public QObject
{
    Q_OBJECT
private slots:
    void bandSizeDecidesZoom_data();
    void bandSizeDecidesZoom();
    void bandOutsideDataAreaZoomsNothing();
    void whichButtonDrawsBand_data();
    void whichButtonDrawsBand();
    void doubleClickRestoresOnlyInSelectZoom();
    void wheelAxes();
    void selectedChannelNarrowsDragAndZoom();
    void tipsFollowNearestSample();
    void tieGoesToEarlierGraph();
    void trackingOffHidesTips();
    void syncSlots();
    void triggerMarker();
    void dataIndexLookups();
    void customGraphScales();

private:
    static void prepare(QbrCustomPlot& plot, int graphs = 1);
};

void TestScopePlot::prepare(QbrCustomPlot& plot, int graphs)
{
    plot.resize(640, 480);
    for (int g = 0; g < graphs; ++g) {
        QCPGraph* graph = plot.addGraph(plot.xAxis, plot.yAxis);
        graph->setName(QString("ch%1").arg(g + 1));
        QVector<double> keys, values;
        for (int i = 0; i <= 100; ++i) {
            keys << i;
            values << i + 10 * g;
        }
        graph->setData(keys, values, true);
    }
    plot.xAxis->setRange(0, 100);
    plot.yAxis->setRange(0, 100);
    plot.replot();
}

void TestScopePlot::bandSizeDecidesZoom_data()
{
    QTest::addColumn<QSize>("band");
    QTest::addColumn<bool>("zooms");
    QTest::newRow("29 x 100") << QSize(29, 100) << false;
    QTest::newRow("100 x 29") << QSize(100, 29) << false;
    QTest::newRow("30 x 30") << QSize(30, 30) << true;
}

void TestScopePlot::bandSizeDecidesZoom()
{
    QFETCH(QSize, band);
    QFETCH(bool, zooms);
    QbrCustomPlot plot;
    prepare(plot);
    const QCPRange x = plot.xAxis->range();
    const QPoint from(50, 50);
    M::drag(plot, from, from + QPoint(band.width() - 1, band.height() - 1), Qt::MiddleButton);
    QCOMPARE(plot.xAxis->range() != x, zooms);
}

void TestScopePlot::bandOutsideDataAreaZoomsNothing()
{
    QbrCustomPlot plot;
    prepare(plot);
    const QCPRange x = plot.xAxis->range();
    // Starts on the axis rectangle's margin side and stays left of the data.
    plot.xAxis->setRange(0, 100);
    M::drag(plot, QPoint(-40, 50), QPoint(-2, 120), Qt::MiddleButton);
    QCOMPARE(plot.xAxis->range(), x);
}

void TestScopePlot::whichButtonDrawsBand_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("selectZoom");
    QTest::addColumn<bool>("band");
    QTest::newRow("middle") << int(Qt::MiddleButton) << false << true;
    QTest::newRow("middle, select-zoom") << int(Qt::MiddleButton) << true << true;
    QTest::newRow("left") << int(Qt::LeftButton) << false << false;
    QTest::newRow("left, select-zoom") << int(Qt::LeftButton) << true << true;
    QTest::newRow("right") << int(Qt::RightButton) << false << false;
    QTest::newRow("right, select-zoom") << int(Qt::RightButton) << true << false;
}

void TestScopePlot::whichButtonDrawsBand()
{
    QFETCH(int, button);
    QFETCH(bool, selectZoom);
    QFETCH(bool, band);
    QbrCustomPlot plot;
    prepare(plot);
    plot.setSelectZoom(selectZoom);
    const auto b = Qt::MouseButton(button);
    M::press(plot, QPoint(100, 100), b);
    M::move(plot, QPoint(200, 200), b);
    QCOMPARE(plot.selectionRect()->isActive(), band);
    M::release(plot, QPoint(200, 200), b);
    QVERIFY(!plot.selectionRect()->isActive());
    // A left drag without select-zoom drags the range instead.
    if (b == Qt::LeftButton && !selectZoom)
        QVERIFY(plot.xAxis->range() != QCPRange(0, 100));
}

void TestScopePlot::doubleClickRestoresOnlyInSelectZoom()
{
    QbrCustomPlot plot;
    prepare(plot);
    QSignalSpy restore(&plot, &QbrCustomPlot::selectZoomRestoreAxis);
    M::doubleClick(plot, QPoint(100, 100), Qt::LeftButton);
    QCOMPARE(restore.count(), 0);
    plot.setSelectZoom(true);
    M::doubleClick(plot, QPoint(100, 100), Qt::LeftButton);
    QCOMPARE(restore.count(), 1);
}

void TestScopePlot::wheelAxes()
{
    QbrCustomPlot plot;
    prepare(plot);
    M::wheel(plot, QPoint(200, 150), 120);
    QCOMPARE(plot.xAxis->range(), QCPRange(0, 100));
    QVERIFY(plot.yAxis->range() != QCPRange(0, 100));

    plot.yAxis->setRange(0, 100);
    plot.xAxis->setSelectedParts(QCPAxis::spAxis);
    M::wheel(plot, QPoint(200, 150), 120);
    QVERIFY(plot.xAxis->range() != QCPRange(0, 100));
    QCOMPARE(plot.yAxis->range(), QCPRange(0, 100));
}

void TestScopePlot::selectedChannelNarrowsDragAndZoom()
{
    QbrCustomPlot plot;
    plot.resize(640, 480);
    QCPAxis* second = plot.axisRect()->addAxis(QCPAxis::atLeft);
    plot.addGraph(plot.xAxis, plot.yAxis)->setData({0, 1}, {0, 1});
    QCPGraph* other = plot.addGraph(plot.xAxis, second);
    other->setData({0, 1}, {0, 1});
    plot.replot();
    QCPAxisRect* rect = plot.axisRect();

    plot.onMousePress();
    QCOMPARE(rect->rangeDragAxes(Qt::Vertical).size(), 2);
    QCOMPARE(rect->rangeDragAxes(Qt::Horizontal), QList<QCPAxis*>{plot.xAxis});

    second->setSelectedParts(QCPAxis::spTickLabels);
    plot.onMousePress();
    QCOMPARE(rect->rangeDragAxes(Qt::Vertical), QList<QCPAxis*>{second});
    QCOMPARE(rect->rangeZoomAxes(Qt::Vertical), QList<QCPAxis*>{second});
    plot.setSelectZoom(true);
    plot.onMouseWheel();
    QCOMPARE(rect->rangeZoomAxes(Qt::Vertical).size(), 2);

    // Y-axis rule: tick labels do not count, and with nothing selected only
    // the time axis is dragged.
    plot.setSelectZoom(false);
    plot.setOnlyDragYAxis(true);
    plot.onMouseWheel();
    QCOMPARE(rect->rangeZoom(), Qt::Orientations(Qt::Horizontal));
    QCOMPARE(rect->rangeZoomAxes(Qt::Horizontal), QList<QCPAxis*>{plot.xAxis});
    QVERIFY(rect->rangeZoomAxes(Qt::Vertical).isEmpty());
    QVERIFY(rect->rangeDragAxes(Qt::Vertical).isEmpty());
}

void TestScopePlot::tipsFollowNearestSample()
{
    QbrCustomPlot plot;
    prepare(plot, 2);
    QMap<QString, ChannelTracerTipsInfo> tips;
    ChannelTracerTipsInfo second;
    second.decimals = 2;
    second.unit = "rpm";
    tips.insert("CH2", second);
    plot.setChannelTipsInfo(tips);
    plot.showTracer(true, false);
    const QPoint at(int(plot.xAxis->coordToPixel(40.5)) - plot.axisRect()->left(),
                    int(plot.yAxis->coordToPixel(50)) - plot.axisRect()->top());
    M::move(plot, at);
    QbrMultiChannelTracer* tracer = plot.multiChannelTracer();
    QVERIFY(tracer);
    QVERIFY(tracer->isVisible());
    // The last sample before the mouse key: 40.
    QCOMPARE(tracer->timeLine()->point1->coords().x(), 40.0);
    QCOMPARE(tracer->channelTexts().size(), 2);
    QCOMPARE(tracer->channelTexts().at(0)->text(), QString("ch1 : 40"));
    QCOMPARE(tracer->channelTexts().at(1)->text(), QString("ch2 : 50.00"));

    // Before the first sample the first sample is tracked.
    plot.xAxis->setRange(-50, 50);
    plot.replot();
    M::move(plot, QPoint(int(plot.xAxis->coordToPixel(-20)) - plot.axisRect()->left(), at.y()));
    QCOMPARE(tracer->timeLine()->point1->coords().x(), 0.0);

    // Leaving the plot hides the window.
    QSignalSpy enterLeave(&plot, &QbrCustomPlot::enterLeaveWidget);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&plot, &leave);
    QVERIFY(!tracer->isVisible());
    QCOMPARE(enterLeave.count(), 1);
    QCOMPARE(enterLeave.first().first().toBool(), false);
}

void TestScopePlot::tieGoesToEarlierGraph()
{
    QbrCustomPlot plot;
    prepare(plot, 1);
    QCPGraph* twin = plot.addGraph(plot.xAxis, plot.yAxis);
    twin->setData(plot.graph(0)->data());
    plot.setSpectAndPhaseFlag(true);
    plot.showTracer(true, false);
    QSignalSpy sync(&plot, &QbrCustomPlot::syncDataTraceSignal);
    M::move(plot, QPoint(int(plot.xAxis->coordToPixel(30.5)) - plot.axisRect()->left(),
                         int(plot.yAxis->coordToPixel(30)) - plot.axisRect()->top()));
    QCOMPARE(sync.count(), 1);
    QCOMPARE(sync.first().at(0).toInt(), 0);
    QCOMPARE(sync.first().at(1).toInt(), 30);
    QVERIFY(plot.traceLine());
    QVERIFY(plot.traceLine()->isVisible());
    QVERIFY(!plot.multiChannelTracer());
}

void TestScopePlot::trackingOffHidesTips()
{
    QbrCustomPlot plot;
    prepare(plot);
    plot.showTracer(true, false);
    M::move(plot, QPoint(100, 100));
    QVERIFY(plot.multiChannelTracer()->isVisible());
    plot.showTracer(false, true);
    M::move(plot, QPoint(110, 100));
    QVERIFY(!plot.multiChannelTracer()->isVisible());
    // Outside the axis ranges the window is not shown.
    plot.showTracer(true, false);
    M::move(plot, QPoint(-10, 100));
    QVERIFY(!plot.multiChannelTracer()->isVisible());
}

void TestScopePlot::syncSlots()
{
    QbrCustomPlot plot;
    prepare(plot);
    plot.syncDataTraceSlot(5, 0); // no such graph
    plot.syncDataTraceSlot(0, 500);
    QVERIFY(!plot.traceLine());
    plot.setSpectAndPhaseFlag(true);
    plot.syncDataTraceSlot(0, 7);
    QVERIFY(plot.traceLine());
    QVERIFY(plot.traceLine()->isVisible());
    QCOMPARE(plot.traceLine()->verticalLine()->point1->coords().x(), 7.0);

    QSignalSpy replots(&plot, &QCustomPlot::afterReplot);
    plot.syncShowDataTraceSlot(false); // already off: nothing
    QVERIFY(!plot.isShowDataTrace());
    plot.syncShowDataTraceSlot(true);
    QVERIFY(plot.isShowDataTrace());
    QVERIFY(plot.traceLine()->isVisible());
    plot.syncShowDataTraceSlot(false);
    QVERIFY(!plot.traceLine()->isVisible());
}

void TestScopePlot::triggerMarker()
{
    QbrCustomPlot plot;
    prepare(plot);
    plot.showTriggerPosLine(true, 25);
    QVERIFY(plot.triggerLine()->visible());
    QCOMPARE(plot.triggerLine()->start->coords(), QPointF(25, 0));
    QCOMPARE(plot.triggerLine()->end->coords(), QPointF(25, 100));
    QCOMPARE(plot.triggerLabel()->text(), QString("Trigger position"));
    QVERIFY(plot.triggerLabel()->position->coords().x() > 25);

    // An index equal to the sample count shows the marker where it was.
    plot.showTriggerPosLine(false, 0);
    QVERIFY(!plot.triggerLine()->visible());
    plot.showTriggerPosLine(true, plot.graph(0)->dataCount());
    QVERIFY(plot.triggerLine()->visible());
    QCOMPARE(plot.triggerLine()->start->coords().x(), 25.0);

    plot.yAxis->setRange(-50, 50);
    plot.updateTriggerPosLine();
    QCOMPARE(plot.triggerLine()->start->coords(), QPointF(25, -50));
    QCOMPARE(plot.triggerLine()->end->coords(), QPointF(25, 50));
}

void TestScopePlot::dataIndexLookups()
{
    QbrCustomPlot plot;
    QCOMPARE(plot.getFirstVisibleGraphIndex(), -1);
    QCOMPARE(plot.getDataIndex(0, 1), -1);
    plot.addGraph();
    QCPGraph* second = plot.addGraph();
    second->setData({1, 2, 3}, {4, 5, 6});
    QCOMPARE(plot.getFirstVisibleGraphIndex(), 1);
    QCOMPARE(plot.getDataIndex(1, 2), 1);
    QCOMPARE(plot.getDataIndex(1, 2.5), -1);
    QCOMPARE(plot.getDataIndex(0, 1), -1);
    second->setVisible(false);
    QCOMPARE(plot.getFirstVisibleGraphIndex(), -1);
}

void TestScopePlot::customGraphScales()
{
    QbrCustomPlot plot;
    plot.addCustomGraph({1, 10, 100}, {3, 2, 1}, true, false);
    const QSharedPointer<QCPAxisTicker> logTicker = plot.xAxis->ticker();
    QVERIFY(logTicker.dynamicCast<QCPAxisTickerLog>());
    QCOMPARE(plot.xAxis->scaleType(), QCPAxis::stLogarithmic);
    plot.addCustomGraph({1, 2}, {1, 2}, false, false);
    QCOMPARE(plot.xAxis->ticker(), logTicker); // same ticker object, linear scale
    QCOMPARE(plot.xAxis->scaleType(), QCPAxis::stLinear);
    QCOMPARE(plot.graphCount(), 2);
    const QColor c = plot.graph(1)->pen().color();
    QVERIFY(c.red() >= 10 && c.green() >= 10 && c.blue() >= 10);
}

QTEST_MAIN(TestScopePlot)
#include "tst_scopeplot.moc"
