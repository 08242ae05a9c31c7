// Fifth-degree cam segments, their limits and sampling; the root solvers;
// the drive cam's clamped cubic spline.

#include "cammath.h"
#include "camspline.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <cmath>
#include <vector>

using namespace ZELStudio;

namespace {

bool near(double actual, double expected, double tolerance = 1e-9)
{
    return std::fabs(actual - expected) <= tolerance * std::max(1.0, std::fabs(expected));
}

std::vector<double> sorted(const double* roots, int count)
{
    std::vector<double> list(roots, roots + count);
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

class TestCamMath : public QObject
{
    Q_OBJECT

private slots:
    // (0,0,0,0) to (360,100,0,0): the textbook 3-4-5 quintic.
    void twoPointQuintic()
    {
        const double start[4] = {0, 0, 0, 0};
        const double end[4] = {360, 100, 0, 0};
        double c[6] = {9, 9, 9, 9, 9, 9};
        QCOMPARE(CalcCamSegmentCoeffs(start, end, c), 0);
        QCOMPARE(c[0], 0.0);
        QCOMPARE(c[1], 0.0);
        QCOMPARE(c[2], 0.0);
        QVERIFY(near(c[3], 1000 / std::pow(360.0, 3)));
        QVERIFY(near(c[4], -1500 / std::pow(360.0, 4)));
        QVERIFY(near(c[5], 600 / std::pow(360.0, 5)));

        double limits[4] = {};
        QCOMPARE(CalcCamSegmentLimits(c, 360, limits), 0);
        QVERIFY(near(limits[0], 0, 1e-9));
        QVERIFY(near(limits[1], 100));
        QVERIFY(near(limits[2], 1.875 * 100 / 360));
        QVERIFY(near(limits[3], 10 / std::sqrt(3.0) * 100 / (360.0 * 360.0)));
    }

    // Limits are the true extremes of the segment: no dense sample of the
    // curve lies outside them and they are reached.
    void limitsBoundTheCurve_data()
    {
        QTest::addColumn<QVector<double>>("points");
        QTest::newRow("rise with end speeds") << QVector<double>{10, 5, 0.8, 0.01, 100, 60, -0.4, 0};
        QTest::newRow("overshoot") << QVector<double>{0, 0, 3, 0, 50, 10, 3, -0.2};
        QTest::newRow("fall") << QVector<double>{-30, 200, 0, 0.05, 90, -40, -1, 0};
    }

    void limitsBoundTheCurve()
    {
        QFETCH(QVector<double>, points);
        double c[6];
        QCOMPARE(CalcCamSegmentCoeffs(points.constData(), points.constData() + 4, c), 0);
        const double T = points[4] - points[0];
        double limits[4];
        CalcCamSegmentLimits(c, T, limits);
        double minY = 1e300, maxY = -1e300, maxV = 0, maxA = 0;
        for (int i = 0; i <= 100000; ++i) {
            const double t = T * i / 100000;
            const double y = c[0] + t * (c[1] + t * (c[2] + t * (c[3] + t * (c[4] + t * c[5]))));
            const double v = c[1] + t * (2 * c[2] + t * (3 * c[3] + t * (4 * c[4] + t * 5 * c[5])));
            const double a = 2 * c[2] + t * (6 * c[3] + t * (12 * c[4] + t * 20 * c[5]));
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            maxV = std::max(maxV, std::fabs(v));
            maxA = std::max(maxA, std::fabs(a));
        }
        QVERIFY2(near(limits[0], minY, 1e-6), qPrintable(QString::number(limits[0] - minY)));
        QVERIFY2(near(limits[1], maxY, 1e-6), qPrintable(QString::number(limits[1] - maxY)));
        QVERIFY2(near(limits[2], maxV, 1e-6), qPrintable(QString::number(limits[2] - maxV)));
        QVERIFY2(near(limits[3], maxA, 1e-6), qPrintable(QString::number(limits[3] - maxA)));
    }

    void zeroLengthSegment()
    {
        const double start[4] = {90, 45, 2, 7};
        const double end[4] = {90, 45, 3, 8};
        double c[6];
        QCOMPARE(CalcCamSegmentCoeffs(start, end, c), 0);
        QCOMPARE(std::vector<double>(c, c + 6), (std::vector<double>{45, 2, 0, 0, 0, 0}));
        double limits[4];
        CalcCamSegmentLimits(c, 0, limits);
        QCOMPARE(std::vector<double>(limits, limits + 4), (std::vector<double>{45, 45, 2, 0}));
    }

    void backwardsSegment()
    {
        const double start[4] = {90, 0, 0, 0};
        const double end[4] = {80, 1, 0, 0};
        double c[6] = {1, 2, 3, 4, 5, 6};
        QCOMPARE(CalcCamSegmentCoeffs(start, end, c), 1);
        QCOMPARE(c[5], 6.0);

        // The sampler stops at the first backwards segment, the limits of
        // the segments before it written.
        const double table[12] = {0, 0, 0, 0, 90, 10, 0, 0, 80, 20, 0, 0};
        std::vector<double> samples(10, -7), limits(8, -7);
        QCOMPARE(InterpolationPointsOfCamTable(table, 0, 90, 3, 2, samples.data(), limits.data()), 1);
        QVERIFY(near(limits[1], 10));
        QCOMPARE(limits[4], -7.0);
        QCOMPARE(samples, std::vector<double>(10, -7));
    }

    void samplingCodes()
    {
        const double table[8] = {0, 0, 0, 0, 360, 100, 0, 0};
        std::vector<double> samples(10), limits(4);
        QCOMPARE(InterpolationPointsOfCamTable(nullptr, 0, 360, 2, 2, samples.data(), limits.data()), 2);
        QCOMPARE(InterpolationPointsOfCamTable(table, 0, 360, 1, 2, samples.data(), limits.data()), 3);
        QCOMPARE(InterpolationPointsOfCamTable(table, 0, 360, 2, 2, nullptr, limits.data()), 4);
        QCOMPARE(InterpolationPointsOfCamTable(table, 0, 360, 2, 1, samples.data(), limits.data()), 5);
    }

    // N = 2: the start evaluated on the first segment, the end carrying the
    // last point, also when the master end lies before the last point.
    void twoSamples_data()
    {
        QTest::addColumn<double>("masterEnd");
        QTest::newRow("cycle") << 360.0;
        QTest::newRow("end before last point") << 180.0;
    }

    void twoSamples()
    {
        QFETCH(double, masterEnd);
        const double table[8] = {0, 0, 0, 0, 360, 100, 0.5, 0.25};
        std::vector<double> samples(10, -1), limits(4);
        QCOMPARE(InterpolationPointsOfCamTable(table, 0, masterEnd, 2, 2, samples.data(), limits.data()), 0);
        QCOMPARE(samples[0], 0.0);
        QCOMPARE(samples[1], masterEnd);
        QCOMPARE(samples[2], 0.0);
        QCOMPARE(samples[3], 100.0);
        QCOMPARE(samples[5], 0.5);
        QCOMPARE(samples[7], 0.25);
    }

    void samplesPastTheLastPointStayUnwritten()
    {
        const double table[8] = {0, 0, 0, 0, 360, 100, 0, 0};
        const int N = 5; // 0, 180, 360, 540, 720
        std::vector<double> samples(5 * N, -1), limits(4);
        QCOMPARE(InterpolationPointsOfCamTable(table, 0, 720, 2, N, samples.data(), limits.data()), 0);
        QVERIFY(near(samples[N + 1], 50));
        QVERIFY(near(samples[N + 2], 100));
        QCOMPARE(samples[3], -1.0);
        QCOMPARE(samples[N + 4], -1.0);
    }

    // Samples on interior points take those points' values; the search
    // skips a zero-length segment.
    void samplesOnInteriorPoints()
    {
        const double table[16] = {0, 0, 0, 0, 90, 45, 0.5, 0, 90, 45, 1, 0, 180, 135, 1, 0};
        const int N = 5; // 0, 45, 90, 135, 180
        std::vector<double> samples(5 * N), limits(12);
        QCOMPARE(InterpolationPointsOfCamTable(table, 0, 180, 4, N, samples.data(), limits.data()), 0);
        QVERIFY(near(samples[N + 2], 45));
        QVERIFY(near(samples[2 * N + 2], 0.5));
        QVERIFY(near(samples[N + 3], 90));  // straight line after the point
        QVERIFY(near(samples[2 * N + 3], 1));
        QVERIFY(near(samples[N + 4], 135));
        QCOMPARE(limits[4], 45.0); // the zero-length segment
        QCOMPARE(limits[5], 45.0);
    }

    void quadratic()
    {
        double roots[2];
        int count = -1;
        const double twoRoots[3] = {2, -3, 1};
        QVERIFY(solve_quadratic_equation(twoRoots, roots, count));
        QCOMPARE(count, 2);
        QCOMPARE(roots[0], 2.0);
        QCOMPARE(roots[1], 1.0);
        const double linear[3] = {4, 2, 0};
        QVERIFY(solve_quadratic_equation(linear, roots, count));
        QCOMPARE(count, 1);
        QCOMPARE(roots[0], -2.0);
        const double none[3] = {1, 0, 1};
        QVERIFY(solve_quadratic_equation(none, roots, count));
        QCOMPARE(count, 0);
        const double nothing[3] = {5, 0, 0};
        QVERIFY(!solve_quadratic_equation(nothing, roots, count));
    }

    void cubic()
    {
        double roots[3];
        int count = 0;
        const double threeRoots[4] = {-6, 11, -6, 1};
        QVERIFY(solve_cubic_equation(threeRoots, roots, count));
        QCOMPARE(count, 3);
        QVERIFY(near(roots[0], 1) && near(roots[1], 3) && near(roots[2], 2));
        const double oneRoot[4] = {-8, 0, 0, 1}; // x^3 = 8
        QVERIFY(solve_cubic_equation(oneRoot, roots, count));
        QCOMPARE(count, 1);
        QVERIFY(near(roots[0], 2));
        const double triple[4] = {-1, 3, -3, 1}; // (x - 1)^3
        QVERIFY(solve_cubic_equation(triple, roots, count));
        QCOMPARE(count, 3);
        QVERIFY(near(roots[0], 1));
    }

    void quartic()
    {
        double roots[4];
        int count = 0;
        const double fourRoots[5] = {24, -50, 35, -10, 1}; // (x-1)(x-2)(x-3)(x-4)
        QVERIFY(solve_quartic_equation(fourRoots, roots, count));
        QCOMPARE(count, 4);
        const auto found = sorted(roots, count);
        for (int i = 0; i < 4; ++i)
            QVERIFY2(near(found[size_t(i)], i + 1, 1e-7), qPrintable(QString::number(found[size_t(i)])));
        const double quadraticOnly[5] = {2, -3, 1, 0, 0};
        QVERIFY(solve_quartic_equation(quadraticOnly, roots, count));
        QCOMPARE(count, 2);
        QCOMPARE(roots[0], 2.0);
        QCOMPARE(roots[1], 1.0);
        const double zeros[5] = {0, 0, 0, 0, 0};
        QVERIFY(!solve_quartic_equation(zeros, roots, count));
        QCOMPARE(count, 0);
    }

    // ---- the drive cam's spline ----

    void splineOfTwoValues()
    {
        const double values[2] = {10, 110};
        const int N = 4;
        std::vector<double> samples(2 * N, -1);
        QCOMPARE(InterpolationPointsOfCam3Table(values, 0, 360, 2, N, samples.data()), 0);
        for (int j = 0; j < N; ++j) {
            const double s = 90.0 * j / 360;
            QCOMPARE(samples[size_t(j)], 90.0 * j);
            QCOMPARE(samples[size_t(N + j)], std::trunc(10 + 100 * (3 * s * s - 2 * s * s * s)));
        }
    }

    void splineTruncatesTowardZero_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("sample");
        QTest::newRow("positive") << 12.9 << 12.0;
        QTest::newRow("negative") << -12.9 << -12.0;
    }

    void splineTruncatesTowardZero()
    {
        QFETCH(double, value);
        const double values[3] = {value, value, value};
        std::vector<double> samples(20);
        QCOMPARE(InterpolationPointsOfCam3Table(values, 0, 360, 3, 10, samples.data()), 0);
        for (int j = 0; j < 10; ++j)
            QTEST(samples[size_t(10 + j)], "sample");
    }

    // Point counts outside 2..720 would divide by zero or overrun the
    // record's arrays: they are refused and nothing is written.
    void splinePointCountBounds_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("code");
        QTest::newRow("one") << 1 << 3;
        QTest::newRow("two") << 2 << 0;
        QTest::newRow("720") << 720 << 0;
        QTest::newRow("721") << 721 << 3;
        QTest::newRow("100000") << 100000 << 3;
    }

    void splinePointCountBounds()
    {
        QFETCH(int, points);
        const std::vector<double> values(size_t(points), 5.0);
        std::vector<double> samples(8, -1);
        QTEST(InterpolationPointsOfCam3Table(values.data(), 0, 360, points, 4, samples.data()), "code");
        QFETCH(int, code);
        if (code != 0)
            QCOMPARE(samples, std::vector<double>(8, -1));
        else
            QCOMPARE(samples[5], 5.0);
    }

    void splineBeyondTheCycleExtendsTheLastInterval()
    {
        const double values[3] = {0, 100, 0};
        std::vector<double> samples(8);
        QCOMPARE(InterpolationPointsOfCam3Table(values, 0, 720, 3, 4, samples.data()), 0);
        // Positions 0, 180, 360, 540: 180 is the middle point.
        QCOMPARE(samples[5], 100.0);
        QVERIFY(std::isfinite(samples[7]));
    }

    void splineRecordOperations()
    {
        STR_ECAM record;
        ecam_Reset(&record);
        QCOMPARE(record.requestedSamples, 10000);
        QCOMPARE(int(record.state1), 1);
        record.pointCount = 1;
        QVERIFY(!ecam(&record));
        record.pointCount = 2;
        record.values[0] = 0;
        record.values[1] = 360;
        QVERIFY(ecam(&record));
        QCOMPARE(record.h, 360.0);
        record.masterPosition = 90; // 360 * (3 / 16 - 2 / 64) = 56.25
        QCOMPARE(*ExeCurve3CamTable(&record), 56);
        QCOMPARE(record.lastMasterPosition, 90.0);
    }

    // 720 random values against SciPy's CubicSpline(bc_type='clamped'):
    // every sample is the reference truncated toward zero (references within
    // 1e-6 of a whole number are ambiguous and skipped).
    void splineMatchesReference()
    {
        QFile file(QStringLiteral(VELMORA_TEST_DATA_DIR "/spline_clamped.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject fixture = QJsonDocument::fromJson(file.readAll()).object();
        const QJsonArray valueList = fixture.value("values").toArray();
        const QJsonArray expected = fixture.value("expected").toArray();
        const int N = fixture.value("samples").toInt();
        QCOMPARE(valueList.size(), 720);
        QCOMPARE(expected.size(), N);
        std::vector<double> values;
        for (const QJsonValue& v : valueList)
            values.push_back(v.toDouble());
        std::vector<double> samples(size_t(2 * N));
        QCOMPARE(InterpolationPointsOfCam3Table(values.data(), 0, 360, 720, N, samples.data()), 0);
        int compared = 0;
        for (int j = 0; j < N; ++j) {
            const double reference = expected.at(j).toDouble();
            if (std::fabs(reference - std::round(reference)) < 1e-6)
                continue;
            ++compared;
            QVERIFY2(samples[size_t(N + j)] == std::trunc(reference),
                     qPrintable(QStringLiteral("sample %1: %2, reference %3")
                                    .arg(j)
                                    .arg(samples[size_t(N + j)])
                                    .arg(reference, 0, 'f', 9)));
        }
        QVERIFY(compared > N - 10);
    }
};

QTEST_GUILESS_MAIN(TestCamMath)
#include "tst_cammath.moc"
