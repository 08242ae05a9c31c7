// The ring gauge: labels and layout for the dial settings its users make,
// the setters' clamping and no-repaint rules, the needle length, and the
// painted ring and ticks read back from an offscreen rendering.

#include "dashboardwidget.h"
#include "gaugetestsupport.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QtMath>

#include <cmath>
#include <functional>
#include <limits>

using namespace ZELStudio;
using namespace GaugeTest;

using GaugeOp = std::function<void(DashboardWidget&)>;
using GaugeProbe = std::function<QVariant(const DashboardWidget&)>;
Q_DECLARE_METATYPE(GaugeOp)
Q_DECLARE_METATYPE(GaugeProbe)

namespace {

const QColor kActive(255, 0, 0);
const QColor kInactive(0, 0, 255);

// The direction of a point from the centre in the gauge's own angle:
// 0 at 12 o'clock, growing clockwise, in [0, 360).
double clockAngle(const QPointF& center, const QPointF& point)
{
    const double degrees = qRadiansToDegrees(std::atan2(point.y() - center.y(), point.x() - center.x())) + 90.0;
    return std::fmod(degrees + 360.0, 360.0);
}

double angleDistance(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

QPointF along(const QPointF& center, double radius, double clockDegrees)
{
    const double theta = qDegreesToRadians(clockDegrees - 90.0);
    return center + QPointF(radius * std::cos(theta), radius * std::sin(theta));
}

// The callers' angle dial.
void makeDial(DashboardWidget& gauge)
{
    gauge.setValueRange(0, 360);
    gauge.setMajorTickCount(8);
    gauge.setMinorTickCount(4);
    gauge.setShowDegreeSymbol(false);
    gauge.setShowAngleValue(false);
}

} // namespace

class TestDashboardWidget : public QObject
{
    Q_OBJECT
private slots:
    void labelsAndLayout_data();
    void labelsAndLayout();
    void tickLengths_data();
    void tickLengths();
    void setters_data();
    void setters();
    void needleLength_data();
    void needleLength();
    void labelsThatNeverFitStayAtTheMinimumRadius();
    void paintedRingAndTicks();
    void sizesBelowOneBecomeOne();
};

void TestDashboardWidget::labelsAndLayout_data()
{
    QTest::addColumn<GaugeOp>("setup");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<double>>("labelAngles");
    QTest::addColumn<double>("minorStep");
    QTest::addColumn<QString>("valueText");

    const QString deg = QString(QChar(0x00B0));
    QTest::newRow("defaults") << GaugeOp([](DashboardWidget&) {})
                              << QStringList {"90" + deg, "180" + deg, "270" + deg, "0" + deg + "(360" + deg + ")"}
                              << QList<double> {90, 180, 270, 0} << 18.0 << QString("0" + deg);
    QStringList dialLabels;
    QList<double> dialAngles;
    for (int v = 45; v < 360; v += 45) {
        dialLabels << QString::number(v);
        dialAngles << v;
    }
    dialLabels << "0(360)";
    dialAngles << 0;
    QTest::newRow("callers' dial") << GaugeOp(makeDial) << dialLabels << dialAngles << 9.0 << QString("0");

    QStringList partLabels {"0"};
    QList<double> partAngles {0};
    for (int v = 45; v <= 360; v += 45) {
        partLabels << QString::number(v);
        partAngles << v * 270.0 / 360.0;
    }
    QTest::newRow("sweep 270") << GaugeOp([](DashboardWidget& g) {
        makeDial(g);
        g.setArcSweepDegrees(270);
    }) << partLabels << partAngles << 9.0 << QString("0");

    QTest::newRow("one interval") << GaugeOp([](DashboardWidget& g) { g.setMajorTickCount(0); })
                                  << QStringList {"0" + deg + "(360" + deg + ")"} << QList<double> {0} << 72.0
                                  << QString("0" + deg);
    QTest::newRow("decimals and prefix") << GaugeOp([](DashboardWidget& g) {
        g.setValueDecimalPlaces(9);
        g.setAngleTextPrefix("Motor angle : ");
        g.setValue(12.5);
    }) << QStringList {"90.000000" + deg, "180.000000" + deg, "270.000000" + deg,
                       "0.000000" + deg + "(360.000000" + deg + ")"}
       << QList<double> {90, 180, 270, 0} << 18.0 << QString("Motor angle : 12.500000" + deg);
}

void TestDashboardWidget::labelsAndLayout()
{
    QFETCH(GaugeOp, setup);
    QFETCH(QStringList, labels);
    QFETCH(QList<double>, labelAngles);
    QFETCH(double, minorStep);
    QFETCH(QString, valueText);

    DashboardWidget gauge;
    setup(gauge);
    QCOMPARE(gauge.size(), QSize(200, 200));
    const DashboardGeometry g = gauge.buildGeometry(gauge.labelFont(), gauge.valueFont());
    QCOMPARE(QStringList(g.labelTexts.toList()), labels);
    QCOMPARE(g.labelRects.size(), labels.size());
    QCOMPARE(gauge.minorTickStep(), minorStep);
    QCOMPARE(gauge.valueDisplayText(), valueText);

    const QFontMetrics metrics(gauge.labelFont());
    for (int i = 0; i < labels.size(); ++i) {
        const QRectF rect = g.labelRects.at(i);
        // Each label sits outside the ring in its tick's direction, its near
        // edge 3 pixels from the ring's outer edge.
        QVERIFY2(angleDistance(clockAngle(g.center, rect.center()), labelAngles.at(i)) < 1.0,
                 qPrintable(labels.at(i)));
        QCOMPARE(rect.width(), double(metrics.horizontalAdvance(labels.at(i))));
        const double theta = qDegreesToRadians(labelAngles.at(i) - 90.0);
        const double centreDistance = QLineF(g.center, rect.center()).length();
        const double halfExtent = (rect.width() * std::abs(std::cos(theta)) + rect.height() * std::abs(std::sin(theta))) / 2;
        QVERIFY(std::abs(centreDistance - halfExtent - (g.labelBaseRadius + 3)) < 1e-6);
        // At 200 x 200 every label fits inside the widget and above the value text.
        QVERIFY2(QRectF(0, 0, 200, g.valueTextRect.top()).adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(rect),
                 qPrintable(labels.at(i)));
    }
    QCOMPARE(g.labelBaseRadius, g.ringRadius + g.ringWidth / 2);
    QVERIFY(g.ringRadius >= 20.0);
    QCOMPARE(g.ringWidth, 1.5);
    QCOMPARE(g.hubRadius, 5.0);
    QCOMPARE(g.needleHalfWidth, 4.5);
    QVERIFY(g.fittingPasses <= 6 * (g.radiusReductions + 1));
}

void TestDashboardWidget::tickLengths_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("lengthInS");
    QTest::addColumn<bool>("major");

    for (int side : {200, 400}) {
        const QByteArray s = QByteArray::number(side);
        QTest::newRow(s + " major 0") << side << 0.0 << 8.0 << true;
        QTest::newRow(s + " minor 9") << side << 9.0 << 4.0 << false;
        QTest::newRow(s + " minor 27") << side << 27.0 << 6.0 << false;
        QTest::newRow(s + " major 45") << side << 45.0 << 8.0 << true;
        QTest::newRow(s + " minor 54") << side << 54.0 << 6.0 << false;
        QTest::newRow(s + " minor 63") << side << 63.0 << 4.0 << false;
        QTest::newRow(s + " minor 81") << side << 81.0 << 6.0 << false;
        QTest::newRow(s + " major 270") << side << 270.0 << 8.0 << true;
        QTest::newRow(s + " minor 351") << side << 351.0 << 6.0 << false;
        QTest::newRow(s + " major 360") << side << 360.0 << 8.0 << true;
    }
}

void TestDashboardWidget::tickLengths()
{
    QFETCH(int, side);
    QFETCH(double, value);
    QFETCH(double, lengthInS);
    QFETCH(bool, major);

    DashboardWidget gauge;
    makeDial(gauge);
    gauge.setDashboardSize(side, side);
    gauge.setValue(100);
    const double s = side / 200.0;
    const QVector<DashboardTick> ticks = gauge.tickMarks();
    QCOMPARE(ticks.size(), 41); // 0, 9, ... 360
    const auto it = std::find_if(ticks.cbegin(), ticks.cend(),
                                 [&](const DashboardTick& t) { return std::abs(t.value - value) < 1e-9; });
    QVERIFY(it != ticks.cend());
    QCOMPARE(it->major, major);
    QCOMPARE(it->length, lengthInS * s);
    QCOMPARE(it->penWidth, (major ? 1.5 : 1.0) * s);
    QCOMPARE(it->active, value <= 100);
}

void TestDashboardWidget::setters_data()
{
    QTest::addColumn<GaugeOp>("prepare");
    QTest::addColumn<GaugeOp>("change");
    QTest::addColumn<GaugeProbe>("probe");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<bool>("repaints");

    const GaugeOp nothing = [](DashboardWidget&) {};
    const GaugeProbe value = [](const DashboardWidget& g) { return QVariant(g.value()); };
    const GaugeProbe range = [](const DashboardWidget& g) {
        return QVariant(QList<QVariant> {g.minimumValue(), g.maximumValue()});
    };
    const GaugeProbe majors = [](const DashboardWidget& g) {
        QList<QVariant> ticks;
        for (double t : g.majorTickValues())
            ticks << t;
        return QVariant(ticks);
    };
    const auto set = [](double v) { return GaugeOp([v](DashboardWidget& g) { g.setValue(v); }); };
    const QList<QVariant> evenTicks {0.0, 90.0, 180.0, 270.0, 360.0};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();

    QTest::newRow("value above the range") << nothing << set(400) << value << QVariant(360.0) << true;
    QTest::newRow("value below the range") << set(50) << set(-3) << value << QVariant(0.0) << true;
    QTest::newRow("value within 1e-6") << set(10) << set(10.0000001) << value << QVariant(10.0) << false;
    QTest::newRow("value 1e-5 away") << set(10) << set(10.00001) << value << QVariant(10.00001) << true;
    QTest::newRow("angle slot") << nothing
                                << GaugeOp([](DashboardWidget& g) { QMetaObject::invokeMethod(&g, "setAngleSlot", Q_ARG(double, 33.0)); })
                                << value << QVariant(33.0) << true;
    QTest::newRow("NaN value") << set(50) << set(nan) << value << QVariant(50.0) << false;
    QTest::newRow("NaN angle") << set(50) << GaugeOp([nan](DashboardWidget& g) { g.setAngle(nan); }) << value
                               << QVariant(50.0) << false;
    QTest::newRow("infinite value") << set(50) << set(inf) << value << QVariant(50.0) << false;
    QTest::newRow("negative infinite slot") << set(50) << GaugeOp([inf](DashboardWidget& g) { g.setAngleSlot(-inf); })
                                            << value << QVariant(50.0) << false;

    QTest::newRow("empty range") << nothing << GaugeOp([](DashboardWidget& g) { g.setValueRange(10, 10); }) << range
                                 << QVariant(QList<QVariant> {0.0, 360.0}) << false;
    QTest::newRow("reversed range") << nothing << GaugeOp([](DashboardWidget& g) { g.setValueRange(20, 5); })
                                    << range << QVariant(QList<QVariant> {0.0, 360.0}) << false;
    QTest::newRow("range clamps the value") << set(300) << GaugeOp([](DashboardWidget& g) { g.setValueRange(-10, 100); })
                                            << value << QVariant(100.0) << true;
    QTest::newRow("ticks outside the range") << nothing
                                             << GaugeOp([](DashboardWidget& g) { g.setMajorTickValues({500, -5}); })
                                             << majors << QVariant(evenTicks) << false;
    QTest::newRow("custom ticks sorted") << nothing
                                         << GaugeOp([](DashboardWidget& g) { g.setMajorTickValues({300, 10, 500, 10}); })
                                         << majors << QVariant(QList<QVariant> {10.0, 10.0, 300.0}) << true;
    QTest::newRow("range drops custom ticks")
        << GaugeOp([](DashboardWidget& g) { g.setMajorTickValues({300}); })
        << GaugeOp([](DashboardWidget& g) { g.setValueRange(0, 100); }) << majors
        << QVariant(QList<QVariant> {0.0, 25.0, 50.0, 75.0, 100.0}) << true;
    QTest::newRow("tick count leaves custom ticks")
        << GaugeOp([](DashboardWidget& g) { g.setMajorTickValues({300}); })
        << GaugeOp([](DashboardWidget& g) { g.setMajorTickCount(4); }) << majors << QVariant(evenTicks) << true;

    QTest::newRow("nine decimals") << nothing << GaugeOp([](DashboardWidget& g) { g.setValueDecimalPlaces(9); })
                                   << GaugeProbe([](const DashboardWidget& g) { return QVariant(g.valueDecimalPlaces()); })
                                   << QVariant(6) << true;
    QTest::newRow("tick count zero") << nothing << GaugeOp([](DashboardWidget& g) { g.setMajorTickCount(0); }) << majors
                                     << QVariant(QList<QVariant> {0.0, 360.0}) << true;
    QTest::newRow("invalid colour") << nothing << GaugeOp([](DashboardWidget& g) { g.setActiveColor(QColor()); })
                                    << GaugeProbe([](const DashboardWidget& g) { return QVariant(g.activeColor()); })
                                    << QVariant(QColor("#11826c")) << false;
    QTest::newRow("same colour") << nothing << GaugeOp([](DashboardWidget& g) { g.setLabelColor(QColor("#454F5B")); })
                                 << GaugeProbe([](const DashboardWidget& g) { return QVariant(g.labelColor()); })
                                 << QVariant(QColor("#454F5B")) << false;
    QTest::newRow("new colour") << nothing << GaugeOp([](DashboardWidget& g) { g.setInactiveColor(Qt::blue); })
                                << GaugeProbe([](const DashboardWidget& g) { return QVariant(g.inactiveColor()); })
                                << QVariant(QColor(Qt::blue)) << true;
    QTest::newRow("same sweep") << nothing << GaugeOp([](DashboardWidget& g) { g.setArcSweepDegrees(400); })
                                << GaugeProbe([](const DashboardWidget& g) { return QVariant(g.arcSweepDegrees()); })
                                << QVariant(360.0) << false;
    QTest::newRow("sweep below one") << nothing << GaugeOp([](DashboardWidget& g) { g.setArcSweepDegrees(0); })
                                     << GaugeProbe([](const DashboardWidget& g) { return QVariant(g.arcSweepDegrees()); })
                                     << QVariant(1.0) << true;
    QTest::newRow("same minor count") << nothing << GaugeOp([](DashboardWidget& g) { g.setMinorTickCount(4); })
                                      << GaugeProbe([](const DashboardWidget& g) { return QVariant(g.minorTickStep()); })
                                      << QVariant(18.0) << false;
    QTest::newRow("minor step") << nothing << GaugeOp([](DashboardWidget& g) { g.setMinorTickStep(5); })
                                << GaugeProbe([](const DashboardWidget& g) { return QVariant(g.minorTickStep()); })
                                << QVariant(5.0) << true;
    QTest::newRow("minor count ends the step")
        << GaugeOp([](DashboardWidget& g) { g.setMinorTickStep(5); })
        << GaugeOp([](DashboardWidget& g) { g.setMinorTickCount(4); })
        << GaugeProbe([](const DashboardWidget& g) { return QVariant(g.minorTickStep()); }) << QVariant(18.0) << true;
    QTest::newRow("same prefix") << nothing << GaugeOp([](DashboardWidget& g) { g.setAngleTextPrefix(QString()); })
                                 << GaugeProbe([](const DashboardWidget& g) { return QVariant(g.angleTextPrefix()); })
                                 << QVariant(QString()) << false;
}

void TestDashboardWidget::setters()
{
    QFETCH(GaugeOp, prepare);
    QFETCH(GaugeOp, change);
    QFETCH(GaugeProbe, probe);
    QFETCH(QVariant, expected);
    QFETCH(bool, repaints);

    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* gauge = new DashboardWidget(&window);
    // A second widget in the same window: once its repaint is done, any
    // repaint the gauge asked for before it is done too.
    auto* sentinel = new DashboardWidget(&window);
    layout->addWidget(gauge);
    layout->addWidget(sentinel);
    PaintCounter gaugePaints(gauge);
    PaintCounter sentinelPaints(sentinel);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(gaugePaints.count > 0 && sentinelPaints.count > 0, 10000);

    prepare(*gauge);
    auto settle = [&] {
        sentinelPaints.count = 0;
        sentinel->setValue(sentinel->value() < 180 ? 270 : 90);
        QTRY_VERIFY_WITH_TIMEOUT(sentinelPaints.count > 0, 10000);
    };
    settle();
    gaugePaints.count = 0;

    change(*gauge);
    settle();
    QCOMPARE(probe(*gauge), expected);
    QCOMPARE(gaugePaints.count > 0, repaints);
}

void TestDashboardWidget::needleLength_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("valueText");

    for (double v : {0.0, 90.0, 180.0, 200.0, 270.0})
        QTest::newRow(qPrintable(QString("hidden text %1").arg(v))) << 200 << v << false;
    // The labels under the ring keep the needle above the value text, so it
    // keeps its full length.
    QTest::newRow("shown text, needle down") << 200 << 180.0 << true;
    QTest::newRow("shown text, needle down left") << 200 << 200.0 << true;
    QTest::newRow("shown text, needle right") << 200 << 90.0 << true;
    QTest::newRow("large, shown text, needle down") << 400 << 180.0 << true;
    // A dial smaller than its value text: the centre lies below the text's
    // top, the needle never crosses that line and keeps its length.
    QTest::newRow("tiny, shown text") << 21 << 180.0 << true;
    QTest::newRow("tiny, hidden text") << 21 << 180.0 << false;
}

void TestDashboardWidget::needleLength()
{
    QFETCH(int, side);
    QFETCH(double, value);
    QFETCH(bool, valueText);

    DashboardWidget gauge;
    makeDial(gauge);
    gauge.setDashboardSize(side, side);
    gauge.setShowAngleValue(valueText);
    gauge.setValue(value);
    const double s = side / 200.0;
    const DashboardGeometry g = gauge.buildGeometry(gauge.labelFont(), gauge.valueFont());
    const QPointF tip = gauge.needleTip(g);
    QVERIFY(angleDistance(clockAngle(g.center, tip), value) < 1e-6);
    const double length = QLineF(g.center, tip).length();
    QVERIFY2(std::abs(length - (g.ringRadius - 11.0 * s)) < 1e-6, qPrintable(QString::number(length)));
    if (valueText && side >= 200)
        QVERIFY(tip.y() < g.valueTextRect.top() - 2.0 * s);
}

void TestDashboardWidget::labelsThatNeverFitStayAtTheMinimumRadius()
{
    DashboardWidget gauge;
    gauge.setValueRange(0, 100000);
    gauge.setValueDecimalPlaces(6);
    gauge.setShowAngleValue(false);
    const DashboardGeometry g = gauge.buildGeometry(gauge.labelFont(), gauge.valueFont());
    QCOMPARE(g.ringRadius, 20.0);
    QVERIFY(std::any_of(g.labelRects.cbegin(), g.labelRects.cend(), [](const QRectF& r) {
        return r.left() < 0 || r.right() > 200;
    }));
    QVERIFY(g.fittingPasses >= 1);
    QVERIFY(g.fittingPasses <= 6 * (g.radiusReductions + 1));

    // The same labels on a dial four times as wide do fit, at a larger ring.
    gauge.setDashboardSize(800, 200);
    const DashboardGeometry wide = gauge.buildGeometry(gauge.labelFont(), gauge.valueFont());
    for (const QRectF& r : wide.labelRects)
        QVERIFY(QRectF(0, 0, 800, 200).adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(r));
}

void TestDashboardWidget::paintedRingAndTicks()
{
    DashboardWidget gauge;
    makeDial(gauge);
    gauge.setDashboardSize(600, 600);
    gauge.setActiveColor(kActive);
    gauge.setInactiveColor(kInactive);
    gauge.setLabelColor(Qt::black);
    gauge.setValue(100);
    const QImage image = render(gauge);
    const DashboardGeometry g = gauge.buildGeometry(gauge.labelFont(), gauge.valueFont());
    const double s = 3.0;
    auto pixel = [&](const QPointF& p) { return QColor(image.pixel(int(std::floor(p.x())), int(std::floor(p.y())))); };

    // The ring: filled clockwise from 12 o'clock up to the value, grey after.
    for (double a : {5.0, 50.0, 95.0})
        QVERIFY2(isShadeOf(pixel(along(g.center, g.ringRadius, a)), kActive), qPrintable(QString::number(a)));
    for (double a : {105.0, 200.0, 355.0})
        QVERIFY2(isShadeOf(pixel(along(g.center, g.ringRadius, a)), kInactive), qPrintable(QString::number(a)));

    // Each tick runs inwards from the ring's inner edge; its painted length
    // (with the round cap) tells minor, every-third and major ticks apart.
    const double innerEdge = g.ringRadius - g.ringWidth / 2;
    struct Expect { double value; double length; double pen; QColor colour; };
    const QList<Expect> expects {
        {9, 4 * s, s, kActive}, {27, 6 * s, s, kActive}, {45, 8 * s, 1.5 * s, kActive},
        {117, 4 * s, s, kInactive}, {135, 8 * s, 1.5 * s, kInactive}, {189, 6 * s, s, kInactive},
        {315, 8 * s, 1.5 * s, kInactive}, {342, 4 * s, s, kInactive}};
    for (const Expect& e : expects) {
        double painted = 0;
        for (double r = innerEdge; r > innerEdge - 20 * s; r -= 0.25) {
            if (!isShadeOf(pixel(along(g.center, r, e.value)), e.colour))
                break;
            painted = innerEdge - r;
        }
        QVERIFY2(painted >= e.length - 1.5 && painted <= e.length + e.pen / 2 + 2,
                 qPrintable(QString("tick %1 painted %2 long").arg(e.value).arg(painted)));
    }

    // Needle and hub in the active colour; nothing is painted between the
    // needle and the ticks on the far side.
    QVERIFY(isShadeOf(pixel(g.center), kActive));
    QVERIFY(isShadeOf(pixel(along(g.center, g.ringRadius - 12 * s, 100)), kActive));
    QCOMPARE(pixel(along(g.center, g.ringRadius / 2, 280)), QColor(Qt::white));
}

void TestDashboardWidget::sizesBelowOneBecomeOne()
{
    DashboardWidget gauge;
    gauge.setDashboardSize(0, -4);
    QCOMPARE(gauge.dashboardSize(), QSize(1, 1));
    QCOMPARE(gauge.size(), QSize(1, 1));
    QCOMPARE(gauge.sizeHint(), QSize(1, 1));
    // Even a one-pixel gauge lays out and paints.
    const DashboardGeometry g = gauge.buildGeometry(gauge.labelFont(), gauge.valueFont());
    QCOMPARE(g.ringRadius, 20.0 / 200);
    render(gauge);
}

QTEST_MAIN(TestDashboardWidget)
#include "tst_dashboardwidget.moc"
