// The Bode routine against numpy's FFT of the same series, its smoothing
// and its handling of counts that are not a power of two.

#include "bodecalc.h"

#include <QtTest>

#include <cmath>
#include <vector>

namespace {

constexpr int kN = 4096;
constexpr double kFs = 8000.0;

// Broadband excitation: the same linear congruential series the numpy
// reference script draws.
std::vector<double> excitation(int n)
{
    std::vector<double> x(n);
    quint64 s = 12345;
    for (int i = 0; i < n; ++i) {
        s = (s * 1103515245ULL + 12345ULL) % (1ULL << 31);
        x[i] = double(s) / double(1ULL << 31) - 0.5;
    }
    return x;
}

// A first-order lag, y = 0.6 y' + 0.4 x: a plant with a known roll-off.
std::vector<double> lagged(const std::vector<double>& x)
{
    std::vector<double> y(x.size());
    double prev = 0.0;
    for (size_t i = 0; i < x.size(); ++i) {
        prev = 0.6 * prev + 0.4 * x[i];
        y[i] = prev;
    }
    return y;
}

struct Result {
    std::vector<double> f, m, p;
    int points = -1;
};

Result run(const std::vector<double>& ref, const std::vector<double>& resp, int level, double fs = kFs)
{
    Result r;
    const int n = int(ref.size());
    r.f.assign(size_t(n / 2 + 1), -99.0);
    r.m = r.f;
    r.p = r.f;
    BodeCalc_Process(ref.data(), resp.data(), n, level, fs, r.f.data(), r.m.data(), r.p.data(), &r.points);
    return r;
}

} // namespace

class TestBodeCalc : public QObject
{
    Q_OBJECT

private slots:
    void matchesNumpy_data()
    {
        QTest::addColumn<int>("bin");
        QTest::addColumn<double>("magnitude");
        QTest::addColumn<double>("phase");
        // numpy.fft.fft of the mean-free series; 20 log10 |Y|/|X| and the
        // angle difference folded once into -180..180.
        QTest::newRow("bin 1") << 1 << -0.0374440170 << 0.9620890563;
        QTest::newRow("bin 7") << 7 << -0.0444665072 << -1.1666349105;
        QTest::newRow("bin 100") << 100 << -0.4878559266 << -12.8914079690;
        QTest::newRow("bin 512") << 512 << -4.8857722530 << -36.6408561579;
        QTest::newRow("bin 1000") << 1000 << -9.1688856098 << -30.8432306396;
        QTest::newRow("bin 2047") << 2047 << -12.0384534123 << -0.4507855484;
    }
    void matchesNumpy()
    {
        QFETCH(int, bin);
        QFETCH(double, magnitude);
        QFETCH(double, phase);
        const auto x = excitation(kN);
        const Result r = run(x, lagged(x), 0);
        QCOMPARE(r.points, 2048);
        QVERIFY2(std::abs(r.m[size_t(bin)] - magnitude) < 1e-4, qPrintable(QString::number(r.m[size_t(bin)], 'g', 12)));
        QVERIFY2(std::abs(r.p[size_t(bin)] - phase) < 1e-3, qPrintable(QString::number(r.p[size_t(bin)], 'g', 12)));
        QCOMPARE(r.m[0], r.m[1]);
    }

    void frequencyAxisAndGain()
    {
        const auto x = excitation(kN);
        std::vector<double> twice(x.size());
        for (size_t i = 0; i < x.size(); ++i)
            twice[i] = 2.0 * x[i];
        const Result r = run(x, twice, 0);
        QCOMPARE(r.points, 2048);
        QCOMPARE(r.f[0], 0.0);
        QCOMPARE(r.f[2047], 2047 * 1.953125);
        QCOMPARE(r.f[2048], -99.0); // nothing written past the points
        for (int i = 1; i < 2048; ++i) {
            QVERIFY(std::abs(r.m[size_t(i)] - 6.0206) < 1e-4);
            QVERIFY(std::abs(r.p[size_t(i)]) < 1e-6);
        }
    }

    void smoothingLevelTen()
    {
        const auto x = excitation(kN);
        const auto y = lagged(x);
        const Result raw = run(x, y, 0);
        const Result smooth = run(x, y, 10);
        const double t2 = 0.5 * (1000000.0 / kFs);
        const double alpha = (10000.0 - t2) / (10000.0 + t2);
        QVERIFY(std::abs(alpha - 0.98757763975) < 1e-10);
        QCOMPARE(smooth.m[0], raw.m[0]);
        QVERIFY(std::abs(smooth.p[0] - raw.p[0] * (1.0 - alpha) * 0.5) < 1e-12);
        const double expected = (raw.m[1] + raw.m[0]) * (1.0 - alpha) * 0.5 + alpha * raw.m[0];
        QVERIFY(std::abs(smooth.m[1] - expected) < 1e-9);
    }

    void oneSampleDelay_data()
    {
        QTest::addColumn<int>("bin");
        QTest::newRow("bin 3") << 3;
        QTest::newRow("bin 700") << 700;
        QTest::newRow("bin 1500") << 1500;
    }
    void oneSampleDelay()
    {
        QFETCH(int, bin);
        std::vector<double> x(kN), y(kN);
        for (int i = 0; i < kN; ++i) {
            x[size_t(i)] = std::sin(2.0 * M_PI * bin * i / kN);
            y[size_t(i)] = std::sin(2.0 * M_PI * bin * (i - 1) / kN);
        }
        const Result r = run(x, y, 0);
        double expected = -360.0 * bin / kN;
        if (expected < -180.0)
            expected += 360.0;
        QVERIFY2(std::abs(r.p[size_t(bin)] - expected) < 1e-3, qPrintable(QString::number(r.p[size_t(bin)])));
    }

    // A reference of period 8 has energy only in every 512th bin; the bins
    // between give 0 / 0. Those stay at their own points: smoothing carries
    // the finite values past them.
    void silentBinsStayAtTheirPoints()
    {
        const double pattern[8] = {3, -1, 4, -1, -5, 9, -2, -7};
        std::vector<double> x(kN), y(kN);
        for (int i = 0; i < kN; ++i) {
            x[size_t(i)] = pattern[i % 8];
            y[size_t(i)] = 2.0 * pattern[i % 8];
        }
        const Result r = run(x, y, 10);
        QVERIFY(!std::isfinite(r.m[513]));
        for (int bin : {512, 1024, 1536})
            QVERIFY2(std::abs(r.m[size_t(bin)] - 6.0206) < 1e-3, qPrintable(QString::number(r.m[size_t(bin)])));
    }

    void usableCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("usable");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("3000") << 3000 << 2048;
        QTest::newRow("4096") << 4096 << 4096;
        QTest::newRow("5000") << 5000 << 4096;
        QTest::newRow("1023") << 1023 << 512;
    }
    void usableCount()
    {
        QFETCH(int, count);
        QFETCH(int, usable);
        QCOMPARE(bodeUsableCount(count), usable);
    }

    void countNotPowerOfTwo()
    {
        const auto x = excitation(3000);
        const Result r = run(x, x, 0);
        QCOMPARE(r.points, 1024);
        QCOMPARE(r.f[1], kFs / 2048);
        const auto one = excitation(1);
        QCOMPARE(run(one, one, 0).points, 0);
    }
};

QTEST_APPLESS_MAIN(TestBodeCalc)
#include "tst_bodecalc.moc"
