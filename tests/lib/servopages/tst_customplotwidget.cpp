// The frequency-response plot: its transform through the FFTW layer, the
// graph it shows and the ranges it keeps.

#include "customplotwidget.h"

#include <qcustomplot.h>

#include <QTest>

#include <limits>

using ZELStudio::CustomPlotWidget;

class TestCustomPlotWidget : public QObject
{
    Q_OBJECT
private slots:
    void fftConvert_data();
    void fftConvert();
    void fftConvertAppends();
    void graphIsReplaced();
    void linearRequestKeepsLogAxis();
    void infiniteBoundKeepsRange();
    void dragFollowsSelectedAxis();
};

void TestCustomPlotWidget::fftConvert_data()
{
    QTest::addColumn<QVector<double>>("input");
    QTest::addColumn<int>("n");
    QTest::addColumn<QVector<double>>("real");
    QTest::addColumn<QVector<double>>("imag");
    QTest::newRow("impulse") << QVector<double>{1, 0, 0, 0} << 4 << QVector<double>{1, 1, 1, 1}
                             << QVector<double>{0, 0, 0, 0};
    QTest::newRow("ramp") << QVector<double>{1, 2, 3, 4} << 4 << QVector<double>{10, -2, -2, -2}
                          << QVector<double>{0, 2, 0, -2};
    QTest::newRow("odd n, first three") << QVector<double>{1, 2, 3, 4} << 3 << QVector<double>{6, -1.5, -1.5}
                                        << QVector<double>{0, 0.8660254037844386, -0.8660254037844386};
    QTest::newRow("n zero") << QVector<double>{1, 2} << 0 << QVector<double>{} << QVector<double>{};
    QTest::newRow("n beyond input") << QVector<double>{1, 2} << 3 << QVector<double>{} << QVector<double>{};
}

void TestCustomPlotWidget::fftConvert()
{
    QFETCH(QVector<double>, input);
    QFETCH(int, n);
    QFETCH(QVector<double>, real);
    QFETCH(QVector<double>, imag);
    QVector<double> re;
    QVector<double> im;
    CustomPlotWidget::fftConvert(input, re, im, n);
    QCOMPARE(re.size(), real.size());
    QCOMPARE(im.size(), imag.size());
    for (int i = 0; i < real.size(); ++i) {
        QVERIFY2(qAbs(re[i] - real[i]) < 1e-12, qPrintable(QString::number(re[i])));
        QVERIFY2(qAbs(im[i] - imag[i]) < 1e-12, qPrintable(QString::number(im[i])));
    }
}

void TestCustomPlotWidget::fftConvertAppends()
{
    QVector<double> re{7};
    QVector<double> im{7};
    CustomPlotWidget::fftConvert({1, 2, 3, 4}, re, im, 4);
    CustomPlotWidget::fftConvert({1, 2, 3, 4}, re, im, 4);
    QCOMPARE(re.size(), 9);
    QCOMPARE(im.size(), 9);
    QCOMPARE(re.first(), 7.0);
    QCOMPARE(re[5], 10.0);
}

void TestCustomPlotWidget::graphIsReplaced()
{
    CustomPlotWidget widget;
    widget.init(QStringLiteral("Spectrum"));
    QCOMPARE(widget.title()->text(), QStringLiteral("Spectrum"));
    CustomPlotWidget::CustomPlot first{"first", "X Axis", "Y Axis", 1, 100, -40, 0};
    widget.addCustomGraph(first, {1, 10, 100}, {-40, -20, 0}, true, false);
    CustomPlotWidget::CustomPlot second{"second", "Hz", "dB", 1, 500, -10, 5};
    widget.addCustomGraph(second, {1, 2}, {3, 4, 5}, true, false);
    QCOMPARE(widget.plot()->graphCount(), 1);
    QCOMPARE(widget.plot()->graph(0)->name(), QStringLiteral("second"));
    QCOMPARE(widget.plot()->graph(0)->data()->size(), 2);
    QCOMPARE(widget.title()->text(), QStringLiteral("second"));
    QCOMPARE(widget.plot()->xAxis->label(), QStringLiteral("Hz"));
    QCOMPARE(widget.plot()->yAxis->range(), QCPRange(-10, 5));
    QCOMPARE(widget.plot()->xAxis2->range(), QCPRange(1, 500));
}

void TestCustomPlotWidget::linearRequestKeepsLogAxis()
{
    CustomPlotWidget widget;
    widget.init(QStringLiteral("Phase"));
    widget.addCustomGraph({"p", "x", "y", 1, 10, -180, 180}, {1, 2}, {0, 1}, false, false);
    QCOMPARE(widget.plot()->xAxis->scaleType(), QCPAxis::stLogarithmic);
    QCOMPARE(widget.plot()->yAxis->scaleType(), QCPAxis::stLinear);
}

void TestCustomPlotWidget::infiniteBoundKeepsRange()
{
    CustomPlotWidget widget;
    widget.init(QStringLiteral("Spectrum"));
    widget.addCustomGraph({"a", "x", "y", 1, 10, -40, 0}, {1, 2}, {0, 1}, true, false);
    const double inf = std::numeric_limits<double>::infinity();
    widget.addCustomGraph({"b", "x", "y", 1, 10, -inf, 3}, {1, 2}, {0, 1}, true, false);
    QCOMPARE(widget.plot()->yAxis->range(), QCPRange(-40, 0));
}

void TestCustomPlotWidget::dragFollowsSelectedAxis()
{
    CustomPlotWidget widget;
    widget.init(QStringLiteral("Spectrum"));
    widget.resize(400, 300);
    QCustomPlot* plot = widget.plot();
    plot->yAxis->setSelectedParts(QCPAxis::spAxis);
    QTest::mousePress(plot, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    QCOMPARE(plot->axisRect(0)->rangeDrag(), Qt::Vertical);
    QTest::mouseRelease(plot, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    plot->yAxis->setSelectedParts(QCPAxis::spNone);
    plot->xAxis->setSelectedParts(QCPAxis::spNone);
    QTest::mousePress(plot, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    QCOMPARE(plot->axisRect(0)->rangeDrag(), Qt::Horizontal | Qt::Vertical);
}

QTEST_MAIN(TestCustomPlotWidget)
#include "tst_customplotwidget.moc"
