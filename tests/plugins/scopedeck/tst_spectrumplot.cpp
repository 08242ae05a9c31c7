// The spectrum plot and the plot picture in a text document.

#include "fftcustomplot.h"
#include "qcpdocumentobject.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QtTest>

class TestSpectrumPlot : public QObject
{
    Q_OBJECT

private slots:
    void logUpperBound_data();
    void logUpperBound();
    void changeRangeWidensY();
    void mainGraphIsReused();
    void initBuildsTitleAndCursors();
    void legendMenuAlignments();
    void otherMenuRemovesGraphs();
    void emptyPlotObject();
    void snapshotKeepsAspectRatio();
};

void TestSpectrumPlot::logUpperBound_data()
{
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("expected");
    QTest::newRow("250") << 250.0 << 1000.0;
    QTest::newRow("1000") << 1000.0 << 1000.0;
    QTest::newRow("0.5") << 0.5 << 1.0;
    QTest::newRow("1001") << 1001.0 << 10000.0;
}

void TestSpectrumPlot::logUpperBound()
{
    QFETCH(double, upper);
    QFETCH(double, expected);
    FftCustomPlot plot;
    plot.changeRange(QCPRange(0.1, upper), QCPRange(0, 1), true);
    QCOMPARE(plot.xAxis->range().upper, expected);
    plot.changeRange(QCPRange(0.1, upper), QCPRange(0, 1), false);
    QCOMPARE(plot.xAxis->range().upper, upper);
}

void TestSpectrumPlot::changeRangeWidensY()
{
    FftCustomPlot plot;
    plot.changeRange(QCPRange(0, 100), QCPRange(-3, 4), false);
    QCOMPARE(plot.yAxis->range(), QCPRange(-13, 14));
}

void TestSpectrumPlot::mainGraphIsReused()
{
    FftCustomPlot plot;
    plot.addCustomGraph({2, 1, 3}, {20, 10, 30});
    QCOMPARE(plot.graphCount(), 1);
    plot.addCustomGraph({5}, {50});
    QCOMPARE(plot.graphCount(), 1);
    QCOMPARE(plot.graph(0)->data()->size(), 1);
    plot.addGraph();
    plot.colorChanged(Qt::red);
    QCOMPARE(plot.graph(1)->pen().color(), QColor(Qt::red));
    QVERIFY(plot.graph(0)->pen().color() != QColor(Qt::red));
    plot.removeGraphsData();
    QVERIFY(plot.graph(0)->data()->isEmpty());

    FftCustomPlot::_GraphPro pro;
    pro.name = QStringLiteral("Speed");
    pro.xLower = 1;
    pro.xUpper = 9;
    pro.yLower = 0;
    pro.yUpper = 5;
    pro.color = Qt::blue;
    pro.lineStyle = QCPGraph::lsStepLeft;
    plot.channelChanged(pro);
    QCOMPARE(plot.graph(1)->name(), QStringLiteral("Speed"));
    QCOMPARE(plot.graph(1)->lineStyle(), QCPGraph::lsStepLeft);
    QCOMPARE(plot.yAxis->range(), QCPRange(-10, 15));
}

void TestSpectrumPlot::initBuildsTitleAndCursors()
{
    FftCustomPlot plot;
    plot.init({QStringLiteral("Spectrum"), QStringLiteral("Frequency(Hz)"), QStringLiteral("Magnitude")});
    QCOMPARE(plot.title(), QStringLiteral("Spectrum"));
    plot.setTitle(QStringLiteral("Phase"));
    QCOMPARE(plot.title(), QStringLiteral("Phase"));
    QCOMPARE(plot.graphCount(), 1);
    QVERIFY(plot.getAxisCursorSupport());
    QVERIFY(plot.xAxis2->visible());
    QCOMPARE(plot.xAxis->label(), QStringLiteral("Frequency(Hz)"));
    QVERIFY(plot.testAttribute(Qt::WA_MouseTracking));
    // The title row is as tall as its font (the CJK family is substituted).
    auto* title = qobject_cast<QCPTextElement*>(plot.plotLayout()->element(0, 0));
    QVERIFY(title);
    QCOMPARE(title->font().pointSize(), 12);
    plot.resize(400, 300);
    plot.replot();
    QVERIFY(title->outerRect().height() >= QFontMetrics(title->font()).height());
    plot.setLightTheme(false);
    plot.initPlot();
    QCOMPARE(plot.xAxis->tickLabelColor(), QColor(170, 170, 170));
}

void TestSpectrumPlot::legendMenuAlignments()
{
    FftCustomPlot plot;
    plot.resize(400, 300);
    plot.addCustomGraph({1, 2}, {1, 2});
    plot.legend->setVisible(true);
    plot.replot();
    const QPoint overLegend = plot.legend->outerRect().center();
    QMenu* menu = plot.buildContextMenu(overLegend);
    QList<int> alignments;
    for (QAction* action : menu->actions())
        alignments << action->data().toInt();
    QCOMPARE(alignments, (QList<int>{0x21, 0x24, 0x22, 0x42, 0x41}));
    menu->actions().at(3)->trigger();
    QCOMPARE(int(plot.axisRect(0)->insetLayout()->insetAlignment(0)), 0x42);
    delete menu;
}

void TestSpectrumPlot::otherMenuRemovesGraphs()
{
    FftCustomPlot plot;
    plot.resize(400, 300);
    plot.addCustomGraph({1, 2}, {1, 2});
    plot.replot();
    QMenu* menu = plot.buildContextMenu(QPoint(200, 150));
    QCOMPARE(menu->actions().size(), 1); // nothing selected: remove all only
    menu->actions().first()->trigger();
    QCOMPARE(plot.graphCount(), 0);
    delete menu;
}

void TestSpectrumPlot::emptyPlotObject()
{
    QCPDocumentObject handler;
    QTextCharFormat format;
    format.setObjectType(QCPDocumentObject::PlotTextFormat);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("Plot object is empty")));
    QCOMPARE(handler.intrinsicSize(nullptr, 0, format), QSizeF(10, 10));
}

void TestSpectrumPlot::snapshotKeepsAspectRatio()
{
    FftCustomPlot plot;
    plot.addCustomGraph({0, 1}, {0, 1});
    plot.setBackground(QBrush(Qt::blue));
    const QTextCharFormat format = QCPDocumentObject::generatePlotFormat(&plot, 200, 200);
    QCPDocumentObject handler;
    QCOMPARE(handler.intrinsicSize(nullptr, 0, format), QSizeF(200, 200));

    QImage image(400, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    handler.drawObject(&painter, QRectF(0, 0, 400, 100), nullptr, 0, format);
    painter.end();
    // Scaled to 100 x 100 at the left; the rest of the rectangle untouched.
    QCOMPARE(QColor(image.pixel(50, 2)), QColor(Qt::blue));
    QCOMPARE(QColor(image.pixel(150, 50)), QColor(Qt::white));

    QTextDocument document;
    document.documentLayout()->registerHandler(QCPDocumentObject::PlotTextFormat, &handler);
    QTextCursor cursor(&document);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
    QVERIFY(document.size().height() >= 200);
}

QTEST_MAIN(TestSpectrumPlot)
#include "tst_spectrumplot.moc"
