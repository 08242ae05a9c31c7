// Measuring cursors of the scope plot, driven by real mouse events.

#include "qbrcursor.h"
#include "qbrcursorline.h"
#include "qbrcustomplot.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

void sendMouse(QWidget& w, QEvent::Type type, QPointF p, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, p, w.mapToGlobal(p.toPoint()), button, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

// A 500 x 300 plot whose axis rectangle spans x 100..399 (or the given
// width) and y 20..279.
void layOut(QbrCustomPlot& plot, int rectWidth = 300)
{
    plot.resize(500, 300);
    // A hidden widget gets no resize event; the plot sizes its viewport there.
    QResizeEvent resize(plot.size(), QSize());
    QApplication::sendEvent(&plot, &resize);
    plot.axisRect(0)->setAutoMargins(QCP::msNone);
    plot.axisRect(0)->setMinimumMargins(QMargins(0, 0, 0, 0));
    plot.axisRect(0)->setMargins(QMargins(100, 20, 400 - rectWidth, 20));
    plot.replot();
}

} // namespace

class TestScopeCursors : public QObject
{
    Q_OBJECT

private slots:
    void showsAtThirds();
    void narrowRectPutsBothInTheMiddle();
    void dragStopsAtPartnerAndEdge();
    void grabDistance_data();
    void grabDistance();
    void pressOutsideSpanDoesNotGrab();
    void timeText_data();
    void timeText();
    void valueLabelPerGraph();
    void zoomKeepsPixelsResizeKeepsCoords();
    void hoverCursorRestoresPrevious();
    void clearedItemsLeaveNothingDangling();
    void plotDestroysItsCursors();
};

// The plot owns its four cursor objects (they have no parent): all four are
// destroyed with it, their destructors run.
void TestScopeCursors::plotDestroysItsCursors()
{
    auto plot = std::make_unique<QbrCustomPlot>();
    plot->setAxisCursorSupport(true, Qt::red, Qt::red);
    int destroyed = 0;
    for (QObject* cursor : {static_cast<QObject*>(plot->xCursorLine()), static_cast<QObject*>(plot->yCursorLine()),
                            static_cast<QObject*>(plot->xCursorLabel()), static_cast<QObject*>(plot->yCursorLabel())}) {
        QVERIFY(cursor);
        connect(cursor, &QObject::destroyed, this, [&destroyed] { ++destroyed; });
    }
    plot.reset();
    QCOMPARE(destroyed, 4);
}

void TestScopeCursors::showsAtThirds()
{
    QbrCustomPlot plot;
    layOut(plot);
    QCOMPARE(QbrCursorLine::boundsRect(&plot), QRect(QPoint(100, 20), QPoint(399, 279)));
    plot.showXAxisCursor(true); // no support yet: nothing
    QVERIFY(!plot.getXCursor());
    plot.setAxisCursorSupport(true, Qt::blue, Qt::magenta);
    plot.showXAxisCursor(true);
    QVERIFY(plot.getXCursor());
    QCOMPARE(plot.vLine1Position(), 200.0);
    QCOMPARE(plot.vLine2Position(), 300.0);
    QVERIFY(plot.xCursorLine()->line(1)->visible());
    QVERIFY(!plot.xCursorLabel()->isVisible());
    QCOMPARE(plot.xCursorLine()->letter(1)->text(), QStringLiteral("A"));
    QCOMPARE(plot.xCursorLine()->line(1)->pen().color(), QColor(Qt::blue));
    QCOMPARE(plot.xCursorLine()->line(2)->pen().color(), QColor(Qt::darkGreen));
    // Value pair: "A" is the lower line and carries the colour.
    plot.showYAxisCursor(true);
    QCOMPARE(plot.yCursorLine()->letter(2)->text(), QStringLiteral("A"));
    QCOMPARE(plot.yCursorLine()->line(2)->pen().color(), QColor(Qt::magenta));
    QVERIFY(plot.hLine1Position() < plot.hLine2Position());
    plot.showXAxisCursor(false);
    QVERIFY(!plot.xCursorLine()->line(1)->visible());
    QCOMPARE(plot.vLine1Position(), 200.0);
}

void TestScopeCursors::narrowRectPutsBothInTheMiddle()
{
    QbrCustomPlot plot;
    layOut(plot, 9);
    plot.setAxisCursorSupport(true, Qt::red, Qt::red);
    plot.showXAxisCursor(true);
    QCOMPARE(plot.vLine1Position(), 104.0);
    QCOMPARE(plot.vLine2Position(), 104.0);
}

void TestScopeCursors::dragStopsAtPartnerAndEdge()
{
    QbrCustomPlot plot;
    layOut(plot);
    plot.setAxisCursorSupport(true, Qt::red, Qt::red);
    plot.showXAxisCursor(true);
    // The owner moves the lines, as the oscilloscope widget does.
    connect(&plot, &QbrCustomPlot::axisCursorRangeChanged, &plot, [&plot](int type, int, float head, float tail) {
        if (type == 1)
            plot.updateXAxisCursor(double(head) * plot.width(), double(tail) * plot.width());
    });
    QSignalSpy ranges(&plot, &QbrCustomPlot::axisCursorRangeChanged);

    sendMouse(plot, QEvent::MouseButtonPress, QPointF(200, 150), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(plot.axisCursorDragMode(), 1);
    sendMouse(plot, QEvent::MouseMove, QPointF(350, 150), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(ranges.count(), 1);
    QCOMPARE(ranges.at(0).at(0).toInt(), 1);
    QCOMPARE(ranges.at(0).at(2).toFloat(), 290.0f / 500);
    QVERIFY(qAbs(plot.vLine1Position() - 290.0) < 1e-3); // the ratios travel as float
    sendMouse(plot, QEvent::MouseButtonRelease, QPointF(350, 150), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(plot.axisCursorDragMode(), 0);

    sendMouse(plot, QEvent::MouseButtonPress, QPointF(300, 150), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(plot.axisCursorDragMode(), 2);
    sendMouse(plot, QEvent::MouseMove, QPointF(480, 150), Qt::NoButton, Qt::LeftButton);
    QVERIFY(qAbs(plot.vLine2Position() - 399.0) < 1e-3);
    sendMouse(plot, QEvent::MouseButtonRelease, QPointF(480, 150), Qt::LeftButton, Qt::NoButton);
}

void TestScopeCursors::grabDistance_data()
{
    QTest::addColumn<double>("offset");
    QTest::addColumn<int>("mode");
    QTest::newRow("on the line") << 0.0 << 1;
    QTest::newRow("2 px right") << 2.0 << 1;
    QTest::newRow("2 px left") << -2.0 << 1;
    QTest::newRow("2.5 px") << 2.5 << 0;
    QTest::newRow("-2.5 px") << -2.5 << 0;
}

void TestScopeCursors::grabDistance()
{
    QFETCH(double, offset);
    QFETCH(int, mode);
    QbrCustomPlot plot;
    layOut(plot);
    plot.setAxisCursorSupport(true, Qt::red, Qt::red);
    plot.showXAxisCursor(true);
    sendMouse(plot, QEvent::MouseButtonPress, QPointF(200 + offset, 150), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(plot.axisCursorDragMode(), mode);
    sendMouse(plot, QEvent::MouseButtonRelease, QPointF(200 + offset, 150), Qt::LeftButton, Qt::NoButton);
}

void TestScopeCursors::pressOutsideSpanDoesNotGrab()
{
    QbrCustomPlot plot;
    layOut(plot);
    plot.setAxisCursorSupport(true, Qt::red, Qt::red);
    plot.showXAxisCursor(true);
    sendMouse(plot, QEvent::MouseButtonPress, QPointF(200, 290), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(plot.axisCursorDragMode(), 0);
    sendMouse(plot, QEvent::MouseButtonRelease, QPointF(200, 290), Qt::LeftButton, Qt::NoButton);
    // The handle (top edge, 16 x 26 around the line) grabs beyond 2 px.
    sendMouse(plot, QEvent::MouseButtonPress, QPointF(206, 30), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(plot.axisCursorDragMode(), 1);
}

void TestScopeCursors::timeText_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("hours") << 3725.5 << QStringLiteral("△t: 1h2m5s500ms");
    QTest::newRow("micro") << 0.001002 << QStringLiteral("△t: 1ms2us");
    QTest::newRow("minute") << 60.0 << QStringLiteral("△t: 1m");
    QTest::newRow("hour") << 3600.0 << QStringLiteral("△t: 1h");
    QTest::newRow("half") << 0.5 << QStringLiteral("△t: 500ms");
    QTest::newRow("zero") << 0.0 << QStringLiteral("△t: ");
}

void TestScopeCursors::timeText()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(QbrCustomPlot::timeDeltaText(seconds), text);

    // The label of a shown pair: 100 px over a range of 300 s per 300 px.
    QbrCustomPlot plot;
    layOut(plot);
    plot.xAxis->setRange(0, 300);
    plot.setAxisCursorSupport(true, Qt::red, Qt::red);
    plot.showXAxisCursor(true);
    QCOMPARE(plot.xCursorLabel()->text(), QStringLiteral("△t: 1m40s"));
}

void TestScopeCursors::valueLabelPerGraph()
{
    QbrCustomPlot plot;
    layOut(plot);
    QCPAxis* second = plot.axisRect(0)->addAxis(QCPAxis::atRight);
    layOut(plot);
    QCPGraph* u = plot.addGraph(plot.xAxis, plot.yAxis);
    u->setName(QStringLiteral("U"));
    QCPGraph* i = plot.addGraph(plot.xAxis, second);
    i->setName(QStringLiteral("I"));
    QCPGraph* hidden = plot.addGraph(plot.xAxis, plot.yAxis);
    hidden->setName(QStringLiteral("H"));
    hidden->setVisible(false);
    // 50 px are 1.5 on U's axis and 0.2 on I's (axis rect 260 px high).
    plot.yAxis->setRange(0, 7.8);
    second->setRange(0, 1.04);
    plot.setAxisCursorSupport(true, Qt::red, Qt::red);
    plot.showYAxisCursor(true);
    plot.updateYAxisCursor(100, 150);
    QCOMPARE(plot.yCursorLabel()->text(), QStringLiteral("U △: 1.50\nI △: 0.20"));
}

void TestScopeCursors::zoomKeepsPixelsResizeKeepsCoords()
{
    QbrCustomPlot plot;
    layOut(plot);
    plot.xAxis->setRange(0, 30);
    plot.setAxisCursorSupport(true, Qt::red, Qt::red);
    plot.showXAxisCursor(true);
    const QString before = plot.xCursorLabel()->text();
    plot.xAxis->setRange(0, 3);
    QCOMPARE(plot.vLine1Position(), 200.0);
    QCOMPARE(plot.vLine2Position(), 300.0);
    QVERIFY(plot.xCursorLabel()->text() != before);
    QCOMPARE(plot.xCursorLabel()->text(), QStringLiteral("△t: 1s"));

    // Wider axis rectangle: same times, new pixels.
    const double t1 = plot.xAxis->pixelToCoord(plot.vLine1Position());
    plot.axisRect(0)->setMargins(QMargins(50, 20, 50, 20));
    plot.replot();
    QVERIFY(plot.vLine1Position() != 200.0);
    QVERIFY(qAbs(plot.xAxis->pixelToCoord(plot.vLine1Position()) - t1) < 1e-9);
    QCOMPARE(plot.xCursorLabel()->text(), QStringLiteral("△t: 1s"));
}

void TestScopeCursors::hoverCursorRestoresPrevious()
{
    QbrCustomPlot plot;
    layOut(plot);
    plot.setCursor(Qt::CrossCursor);
    plot.setAxisCursorSupport(true, Qt::red, Qt::red);
    plot.showXAxisCursor(true);
    plot.showYAxisCursor(true);
    sendMouse(plot, QEvent::MouseMove, QPointF(200, 30), Qt::NoButton, Qt::NoButton);
    QCOMPARE(plot.cursor().shape(), Qt::SizeHorCursor);
    sendMouse(plot, QEvent::MouseMove, QPointF(150, plot.hLine1Position()), Qt::NoButton, Qt::NoButton);
    QCOMPARE(plot.cursor().shape(), Qt::SizeVerCursor);
    sendMouse(plot, QEvent::MouseMove, QPointF(250, 240), Qt::NoButton, Qt::NoButton);
    QCOMPARE(plot.cursor().shape(), Qt::CrossCursor);
}

void TestScopeCursors::clearedItemsLeaveNothingDangling()
{
    QbrCustomPlot plot;
    layOut(plot);
    plot.setAxisCursorSupport(true, Qt::red, Qt::red);
    plot.showXAxisCursor(true);
    plot.clearItems();
    QVERIFY(!plot.xCursorLine()->line(1));
    plot.showXAxisCursor(true);
    plot.updateXAxisCursor(150, 250);
    sendMouse(plot, QEvent::MouseButtonPress, QPointF(150, 150), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(plot.axisCursorDragMode(), 0);
    plot.replot();
}

QTEST_MAIN(TestScopeCursors)
#include "tst_scopecursors.moc"
