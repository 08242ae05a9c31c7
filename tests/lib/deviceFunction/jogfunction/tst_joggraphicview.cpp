// The velocity profile plot: the points of trapezoid and triangle moves,
// rest time, cleared plots, axis ranges and the wheel.

#include "joggraphicview.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace ZELStudio;

namespace {

QVector<QPointF> points(JogGraphicView& view)
{
    QVector<QPointF> result;
    if (view.graphCount() == 0)
        return result;
    for (auto it = view.graph(0)->data()->constBegin(); it != view.graph(0)->data()->constEnd(); ++it)
        result << QPointF(it->key, it->value);
    return result;
}

void comparePoints(const QVector<QPointF>& actual, const QVector<QPointF>& expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        QVERIFY2(qAbs(actual.at(i).x() - expected.at(i).x()) < 0.1 && qAbs(actual.at(i).y() - expected.at(i).y()) < 0.1,
                 qPrintable(QStringLiteral("point %1: (%2, %3)").arg(i).arg(actual.at(i).x()).arg(actual.at(i).y())));
    }
}

class WheelCatcher : public QWidget
{
public:
    int wheels = 0;

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        ++wheels;
        event->accept();
    }
};

} // namespace

class TestJogGraphicView : public QObject
{
    Q_OBJECT
private slots:
    void profiles_data();
    void profiles();
    void axesOfATrapezoid();
    void negativeVelocityDrawsBelowTheAxis();
    void zeroInputsClearThePlot_data();
    void zeroInputsClearThePlot();
    void adjustParamsKeepsSlopes();
    void wheelGoesToTheParent();
};

void TestJogGraphicView::profiles_data()
{
    QTest::addColumn<QList<double>>("args");   // acc, dec, rest, velocity, distance
    QTest::addColumn<QVector<QPointF>>("expected");
    QTest::newRow("trapezoid") << QList<double>{100, 100, 0, 600, 5}
                               << QVector<QPointF>{{0, 0}, {100, 600}, {500, 600}, {600, 0}};
    QTest::newRow("trapezoid and rest") << QList<double>{100, 100, 200, 600, 5}
                                        << QVector<QPointF>{{0, 0}, {100, 600}, {500, 600}, {600, 0}, {800, 0}};
    const double k = std::sqrt(0.4);
    QTest::newRow("triangle") << QList<double>{1000, 1000, 0, 600, 4}
                              << QVector<QPointF>{{0, 0}, {1000 * k, 600 * k}, {2000 * k, 0}};
    // Distance exactly the two ramps: no scaling and no cruise.
    QTest::newRow("exact ramps") << QList<double>{1000, 1000, 0, 600, 10}
                                 << QVector<QPointF>{{0, 0}, {1000, 600}, {2000, 0}};
    QTest::newRow("negative rest adds nothing") << QList<double>{100, 100, -50, 600, 5}
                                                << QVector<QPointF>{{0, 0}, {100, 600}, {500, 600}, {600, 0}};
}

void TestJogGraphicView::profiles()
{
    QFETCH(QList<double>, args);
    QFETCH(QVector<QPointF>, expected);
    JogGraphicView view;
    view.drawGraphic(args.at(0), args.at(1), args.at(2), args.at(3), args.at(4));
    comparePoints(points(view), expected);
    QCOMPARE(view.graphCount(), 1);
    QCOMPARE(view.graph(0)->pen().width(), 2);
    QCOMPARE(view.graph(0)->brush().style(), Qt::NoBrush);
}

void TestJogGraphicView::axesOfATrapezoid()
{
    JogGraphicView view;
    view.drawGraphic(100, 100, 0, 600, 5);
    QCOMPARE(view.xAxis->range().lower, 0.0);
    QCOMPARE(view.xAxis->range().upper, 660.0);
    QCOMPARE(view.yAxis->range().lower, 0.0);
    QCOMPARE(view.yAxis->range().upper, 660.0);
    QCOMPARE(view.xAxis->label(), QStringLiteral("Time[ms]"));
    QCOMPARE(view.yAxis->label(), QStringLiteral("Velocity[rpm]"));

    // The triangle's peak and end, as a user reads them off the plot.
    view.drawGraphic(1000, 1000, 0, 600, 4);
    const QVector<QPointF> triangle = points(view);
    QCOMPARE(triangle.size(), 3);
    QVERIFY(qAbs(triangle.at(1).y() - 379.5) < 0.05);
    QVERIFY(qAbs(triangle.at(1).x() - 632.5) < 0.05);
    QVERIFY(qAbs(triangle.at(2).x() - 1264.9) < 0.05);
}

void TestJogGraphicView::negativeVelocityDrawsBelowTheAxis()
{
    JogGraphicView view;
    view.drawGraphic(100, 100, 0, -600, 5);
    const QVector<QPointF> drawn = points(view);
    QCOMPARE(drawn.size(), 3);
    QCOMPARE(drawn.at(1).y(), -600.0);
    QCOMPARE(view.yAxis->range().lower, -600.0);
    QCOMPARE(view.yAxis->range().upper, 60.0);
}

void TestJogGraphicView::zeroInputsClearThePlot_data()
{
    QTest::addColumn<QList<double>>("args");
    QTest::newRow("acceleration time") << QList<double>{0, 100, 0, 600, 5};
    QTest::newRow("deceleration time") << QList<double>{100, 0, 0, 600, 5};
    QTest::newRow("velocity") << QList<double>{100, 100, 0, 0, 5};
    QTest::newRow("distance") << QList<double>{100, 100, 0, 600, 0};
    QTest::newRow("everything") << QList<double>{0, 0, 0, 0, 0};
}

void TestJogGraphicView::zeroInputsClearThePlot()
{
    QFETCH(QList<double>, args);
    JogGraphicView view;
    view.drawGraphic(100, 100, 0, 600, 5);
    QCOMPARE(view.graphCount(), 1);
    view.drawGraphic(args.at(0), args.at(1), args.at(2), args.at(3), args.at(4));
    QCOMPARE(view.graphCount(), 0);
}

void TestJogGraphicView::adjustParamsKeepsSlopes()
{
    double acc = 1.0;
    double dec = 1.0;
    double velocity = 10.0;
    JogGraphicView::adjustParams(acc, dec, velocity, 4.0);
    QVERIFY(qAbs(0.5 * velocity * (acc + dec) - 4.0) < 1e-9);
    QVERIFY(qAbs(velocity / acc - 10.0) < 1e-9);
    // A negative distance leaves the values alone.
    acc = dec = 1.0;
    velocity = 10.0;
    JogGraphicView::adjustParams(acc, dec, velocity, -1.0);
    QCOMPARE(velocity, 10.0);
}

void TestJogGraphicView::wheelGoesToTheParent()
{
    WheelCatcher parent;
    auto* view = new JogGraphicView(&parent);
    view->resize(300, 300);
    view->drawGraphic(100, 100, 0, 600, 5);
    const QCPRange before = view->xAxis->range();
    QWheelEvent event(QPointF(150, 150), view->mapToGlobal(QPoint(150, 150)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &event);
    QCOMPARE(parent.wheels, 1);
    QCOMPARE(view->xAxis->range(), before);
}

QTEST_MAIN(TestJogGraphicView)
#include "tst_joggraphicview.moc"
