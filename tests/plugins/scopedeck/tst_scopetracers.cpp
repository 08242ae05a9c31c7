// The plot read-outs: time texts of the tips window, its rows and placement,
// label colours of the two markers, and the axis tag.

#include "axistag.h"
#include "qbrmultichanneltracer.h"
#include "qbrtraceline.h"
#include "qbrtracer.h"

#include <qcustomplot.h>

#include <QtTest>

class TestScopeTracers : public QObject
{
    Q_OBJECT
private slots:
    void timeTitle_data();
    void timeTitle();
    void rowText_data();
    void rowText();
    void rowsFollowChannelCount();
    void boxFlipsAtEdges();
    void refusesOutsideOrEmpty();
    void labelPens();
    void tracerWithoutPlot();
    void axisTagSurvivesFreedItems();
};

void TestScopeTracers::timeTitle_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("title");
    QTest::newRow("zero") << 0.0 << "Time : ";
    QTest::newRow("1.05 us") << 0.00000105 << "Time : 1.050us";
    QTest::newRow("1.5 us") << 0.0000015 << "Time : 1.500us";
    QTest::newRow("2 us") << 0.000002 << "Time : 2us";
    QTest::newRow("two hours") << 7200.0 << "Time : 2h";
    QTest::newRow("1.5 s") << 1.5 << "Time : 1s500ms";
    QTest::newRow("one minute") << 60.0 << "Time : 1m";
    QTest::newRow("1h2m5s250us") << 3725.00025 << "Time : 1h2m5s250us";
}

void TestScopeTracers::timeTitle()
{
    QFETCH(double, seconds);
    QFETCH(QString, title);
    QCustomPlot plot;
    QbrMultiChannelTracer tracer(&plot, &plot);
    QCOMPARE(tracer.formatTimeStr(seconds), title);
}

void TestScopeTracers::rowText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("decimals 0, whole") << 3.0 << 0 << "name : 3";
    QTest::newRow("decimals 2") << 3.0 << 2 << "name : 3.00";
    QTest::newRow("decimals 0, trimmed") << 12.5 << 0 << "name : 12.5";
    QTest::newRow("negative decimals") << 0.0 << -1 << "name : 0";
}

void TestScopeTracers::rowText()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCustomPlot plot;
    QbrMultiChannelTracer tracer(&plot, &plot);
    ChannelTracerTipsInfo info;
    info.name = "name";
    info.value = value;
    info.decimals = decimals;
    info.color = Qt::darkGreen;
    tracer.setChannelTipsInfo(0, {info});
    QCOMPARE(tracer.channelTexts().size(), 1);
    QCOMPARE(tracer.channelTexts().first()->text(), text);
    QCOMPARE(tracer.channelTexts().first()->color(), QColor(Qt::darkGreen));
}

void TestScopeTracers::rowsFollowChannelCount()
{
    QCustomPlot plot;
    const int baseItems = plot.itemCount();
    QbrMultiChannelTracer tracer(&plot, &plot);
    const int ownItems = plot.itemCount() - baseItems; // box, title, time line
    QCOMPARE(ownItems, 3);
    QVector<ChannelTracerTipsInfo> five(5);
    tracer.setChannelTipsInfo(1, five);
    QCOMPARE(plot.itemCount(), baseItems + 3 + 5);
    QCPItemText* kept = tracer.channelTexts().at(2);
    tracer.setChannelTipsInfo(1, five.mid(0, 3));
    QCOMPARE(tracer.channelTexts().size(), 3);
    QCOMPARE(plot.itemCount(), baseItems + 3 + 3);
    QCOMPARE(tracer.channelTexts().at(2), kept);
    tracer.setChannelTipsInfo(1, five);
    QCOMPARE(plot.itemCount(), baseItems + 3 + 5);
    // The box is two insets wider than the widest text and one row per text.
    const QSize size = tracer.calcTracerWindowSize();
    const int widest = std::max(tracer.getItemTextSize(tracer.titleText()->text()).width(),
                                tracer.getItemTextSize(tracer.channelTexts().first()->text()).width());
    QCOMPARE(size.width(), widest + 6);
    QCOMPARE(size.height(), (tracer.getItemTextSize("X").height() + 4) * 6);
}

void TestScopeTracers::boxFlipsAtEdges()
{
    QCustomPlot plot;
    plot.resize(400, 300);
    plot.xAxis->setRange(0, 100);
    plot.yAxis->setRange(0, 100);
    plot.replot();
    QbrMultiChannelTracer tracer(&plot, &plot);
    ChannelTracerTipsInfo info;
    info.name = "a rather long channel name";
    info.value = 1;

    // In the middle: right of the line, above the mouse.
    QVERIFY(tracer.updatePosition(50, 50, 50, plot.xAxis, plot.yAxis, {info}));
    const double line = plot.xAxis->coordToPixel(50);
    const double mouseY = plot.yAxis->coordToPixel(50);
    QCOMPARE(tracer.box()->topLeft->coords().x(), line + 2);
    QVERIFY(tracer.box()->bottomRight->coords().y() < mouseY);
    QCOMPARE(tracer.timeLine()->point1->coords().x(), 50.0);

    // Near the right and the top edge: left of the line, below the mouse.
    QVERIFY(tracer.updatePosition(99, 99, 99, plot.xAxis, plot.yAxis, {info}));
    const double lineRight = plot.xAxis->coordToPixel(99);
    const QSize size = tracer.calcTracerWindowSize();
    QCOMPARE(tracer.box()->topLeft->coords().x(), lineRight - (size.width() + 2));
    QCOMPARE(tracer.box()->topLeft->coords().y(), plot.yAxis->coordToPixel(99) + 2);
}

void TestScopeTracers::refusesOutsideOrEmpty()
{
    QCustomPlot plot;
    plot.resize(400, 300);
    plot.xAxis->setRange(0, 10);
    plot.yAxis->setRange(0, 10);
    plot.replot();
    QbrMultiChannelTracer tracer(&plot, &plot);
    ChannelTracerTipsInfo info;
    QVERIFY(!tracer.updatePosition(5, 5, 5, plot.xAxis, plot.yAxis, {}));
    QVERIFY(!tracer.updatePosition(5, 11, 5, plot.xAxis, plot.yAxis, {info}));
    QVERIFY(!tracer.updatePosition(5, 5, -1, plot.xAxis, plot.yAxis, {info}));
    QVERIFY(!tracer.updatePosition(5, 5, 5, nullptr, plot.yAxis, {info}));
    QVERIFY(tracer.channelTexts().isEmpty());
}

void TestScopeTracers::labelPens()
{
    QCustomPlot plot;
    const QPen blue(Qt::blue);
    QbrTraceLine line(&plot, QbrTraceLine::CrossLine);
    line.setLabelPen(blue);
    QCOMPARE(line.label()->color(), QColor(Qt::red));
    QCOMPARE(line.label()->pen().color(), QColor(Qt::red));
    QVERIFY(line.verticalLine() && line.horizontalLine());
    QbrTracer tracer(&plot, QbrTracer::DataTracer);
    QVERIFY(!tracer.isVisible());
    tracer.setLabelPen(blue);
    tracer.updatePosition(1, 2);
    QVERIFY(tracer.isVisible()); // updates show, never hide

    QbrTraceLine vertical(&plot, QbrTraceLine::VerticalLine);
    QVERIFY(vertical.verticalLine() && !vertical.horizontalLine());
    vertical.updateDotLinePosition(1.5, 0, 2, plot.xAxis, plot.yAxis);
    QVERIFY(vertical.isVisible());
    QCOMPARE(vertical.label()->text(), QString("X:1.5\nY:2"));
}

void TestScopeTracers::tracerWithoutPlot()
{
    QbrTracer tracer(nullptr, QbrTracer::XAxisTracer);
    QVERIFY(tracer.isVisible());
    tracer.updatePosition(1, 2);
    tracer.updateDotPosition(1, 0, 2, nullptr, nullptr);
    tracer.setText("x");
    QbrTraceLine line(nullptr, QbrTraceLine::CrossLine);
    line.updateDotLinePosition(1, 0, 2, nullptr, nullptr);
    QbrMultiChannelTracer tips(nullptr);
    tips.setChannelTipsInfo(0, QVector<ChannelTracerTipsInfo>(2));
    tips.updateBackgroundRectPosition();
    QVERIFY(!tips.isVisible());
}

void TestScopeTracers::axisTagSurvivesFreedItems()
{
    QCustomPlot plot;
    const int before = plot.itemCount();
    auto* tag = new AxisTag(plot.yAxis);
    QCOMPARE(plot.itemCount(), before + 3);
    tag->setText("12.5");
    tag->updatePosition(12.5);
    plot.clearItems(); // the plot frees the tag's items
    tag->setText("13");
    tag->updatePosition(13);
    delete tag;
    QCOMPARE(plot.itemCount(), 0);
}

QTEST_MAIN(TestScopeTracers)
#include "tst_scopetracers.moc"
