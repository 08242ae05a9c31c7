// The spectrum and phase calculator on the FFTW layer: known spectra, the
// numpy reference, the queued requests of a view's worker thread and two
// calculators planning at once.

#include "fftcalculator.h"

#include <fftwplancache.h>

#include <QFile>
#include <QSignalSpy>
#include <QTextStream>
#include <QThread>
#include <QtTest>

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
typedef QPair<QVector<double>, QVector<double>> Container;

QVector<double> vectorAt(const QSignalSpy& spy, int row, int column)
{
    return spy.at(row).at(column).value<QVariant>().value<QVector<double>>();
}

bool near(double actual, double expected, double relative, double absolute = 0.0)
{
    return std::fabs(actual - expected) <= qMax(absolute, relative * std::fabs(expected));
}

// Sends requests the way a spectrum or phase view does.
class Requester : public QObject
{
    Q_OBJECT
signals:
    void sendSpectrumContainer(QPair<QVector<double>, QVector<double>> container, int fre, bool isSingle);
    void sendPhaseContainer(QPair<QVector<double>, QVector<double>> container, int fre);
};

} // namespace

class TestFftCalculator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void constantSignal();
    void sineOnBin();
    void frequencyStep();
    void ratioOfIdenticalSignals();
    void phaseWrap_data();
    void phaseWrap();
    void oppositePhaseStays180();
    void numpyReference();
    void unequalLengths();
    void decibelsAfterUpdate();
    void emptyRequests();
    void filterFreq_data();
    void filterFreq();
    void range();
    void workerThreadRequests();
    void twoThreadsPlanAtOnce();
};

void TestFftCalculator::initTestCase()
{
    FFTCalculator::registerMetaTypes();
}

void TestFftCalculator::constantSignal()
{
    FFTCalculator calc;
    QSignalSpy spectrum(&calc, &FFTCalculator::sendSpectrumData);
    calc.recvSpectrumContainer(Container(QVector<double>(1000, 0.0), QVector<double>(1000, -2.5)), 5000, true);
    QCOMPARE(spectrum.count(), 1);
    const QVector<double> f = vectorAt(spectrum, 0, 0);
    const QVector<double> v = vectorAt(spectrum, 0, 1);
    QCOMPARE(f.size(), 500);
    QCOMPARE(v.size(), 500);
    QVERIFY(near(v.at(0), 2.5, 1e-12));
    for (int k = 1; k < v.size(); ++k)
        QVERIFY2(std::fabs(v.at(k)) < 1e-12, qPrintable(QString::number(k)));
    QCOMPARE(f.last(), 499 * 5000.0 / 1000);
}

void TestFftCalculator::sineOnBin()
{
    const int n = 1000;
    const double fs = 5000, a = 3.0;
    QVector<double> y(n);
    for (int j = 0; j < n; ++j)
        y[j] = a * std::sin(2 * kPi * 100 * j / fs); // 100 Hz is bin 20
    FFTCalculator calc;
    QSignalSpy spectrum(&calc, &FFTCalculator::sendSpectrumData);
    calc.recvSpectrumContainer(Container(y, y), int(fs), true);
    const QVector<double> v = vectorAt(spectrum, 0, 1);
    QVERIFY(near(v.at(20), a / 2, 1e-12));
    QVERIFY(std::fabs(v.at(21)) < 1e-12);
    QCOMPARE(vectorAt(spectrum, 0, 0).at(20), 100.0);
}

void TestFftCalculator::frequencyStep()
{
    FFTCalculator calc;
    calc.recvSpectrumContainer(Container(QVector<double>(1000, 1), QVector<double>(1000, 1)), 5000, true);
    QCOMPARE(calc.getFrequencySpect(), 5.0);
    calc.recvPhaseContainer(Container(QVector<double>(400, 1), QVector<double>(400, 1)), 1000);
    QCOMPARE(calc.getFrequencyPhase(), 2.5);
    calc.setFrequencySpect(2000);
    QCOMPARE(calc.getFrequencySpect(), 2.0);
}

void TestFftCalculator::ratioOfIdenticalSignals()
{
    QVector<double> x(256);
    for (int j = 0; j < x.size(); ++j)
        x[j] = std::sin(j * 0.37) + 0.1 * std::cos(j * 1.91) + 0.05 * j;
    FFTCalculator calc;
    calc.setIsSingleSpectrum(false);
    calc.setSpectrumdB(true);
    QSignalSpy spectrum(&calc, &FFTCalculator::sendSpectrumData);
    calc.recvSpectrumContainer(Container(x, x), 1000, false);
    const QVector<double> v = vectorAt(spectrum, 0, 1);
    QCOMPARE(v.size(), 128);
    for (double db : v)
        QVERIFY(std::fabs(db) < 1e-9);

    // A first signal of zeros gives ratio 0: minus infinity in decibels.
    calc.recvSpectrumContainer(Container(QVector<double>(8, 0.0), x.mid(0, 8)), 1000, false);
    QVERIFY(std::isinf(vectorAt(spectrum, 1, 1).at(0)) && vectorAt(spectrum, 1, 1).at(0) < 0);
}

void TestFftCalculator::phaseWrap_data()
{
    QTest::addColumn<double>("referencePhase");
    QTest::addColumn<double>("inputPhase");
    QTest::addColumn<double>("expected");
    QTest::newRow("190 gives -170") << -95.0 << 95.0 << -170.0;
    QTest::newRow("-190 gives 170") << 95.0 << -95.0 << 170.0;
    QTest::newRow("30 stays") << 10.0 << 40.0 << 30.0;
}

void TestFftCalculator::phaseWrap()
{
    QFETCH(double, referencePhase);
    QFETCH(double, inputPhase);
    QFETCH(double, expected);
    // For four samples bin 1 is (x0 - x2) + i (x3 - x1).
    auto signal = [](double degrees) {
        const double r = degrees * kPi / 180;
        return QVector<double>{std::cos(r), 0.0, 0.0, std::sin(r)};
    };
    FFTCalculator calc;
    QSignalSpy phase(&calc, &FFTCalculator::sendPhaseData);
    calc.recvPhaseContainer(Container(signal(referencePhase), signal(inputPhase)), 4);
    QVERIFY(near(vectorAt(phase, 0, 1).at(1), expected, 1e-9));
}

void TestFftCalculator::oppositePhaseStays180()
{
    // The 0 Hz bins of +1 and -1 are exactly real: 0 and 180 degrees.
    FFTCalculator calc;
    QSignalSpy phase(&calc, &FFTCalculator::sendPhaseData);
    calc.recvPhaseContainer(Container(QVector<double>{1, 1}, QVector<double>{-1, -1}), 2);
    QCOMPARE(vectorAt(phase, 0, 1), QVector<double>{180.0});
}

void TestFftCalculator::numpyReference()
{
    QFile file(QStringLiteral(VELMORA_TEST_DATA_DIR "/traces/reference_spectra.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    int n = 0;
    double fs = 0;
    in >> n >> fs;
    QVector<double> x(n), y(n);
    for (int j = 0; j < n; ++j)
        in >> x[j] >> y[j];
    QVector<double> freq(n / 2), single(n / 2), ratio(n / 2), phase(n / 2);
    for (int k = 0; k < n / 2; ++k)
        in >> freq[k] >> single[k] >> ratio[k] >> phase[k];
    QCOMPARE(in.status(), QTextStream::Ok);

    FFTCalculator calc;
    QSignalSpy spectrum(&calc, &FFTCalculator::sendSpectrumData);
    QSignalSpy phases(&calc, &FFTCalculator::sendPhaseData);
    calc.recvSpectrumContainer(Container(x, x), int(fs), true);
    calc.setIsSingleSpectrum(false);
    calc.recvSpectrumContainer(Container(x, y), int(fs), false);
    calc.recvPhaseContainer(Container(x, y), int(fs));
    QCOMPARE(spectrum.count(), 2);
    QCOMPARE(phases.count(), 1);
    const QVector<double> gotFreq = vectorAt(spectrum, 0, 0);
    const QVector<double> gotSingle = vectorAt(spectrum, 0, 1);
    const QVector<double> gotRatio = vectorAt(spectrum, 1, 1);
    const QVector<double> gotPhase = vectorAt(phases, 0, 1);
    QCOMPARE(gotSingle.size(), n / 2);
    for (int k = 0; k < n / 2; ++k) {
        const QByteArray at = QByteArray::number(k);
        QVERIFY2(near(gotFreq.at(k), freq.at(k), 1e-12), at);
        QVERIFY2(near(gotSingle.at(k), single.at(k), 1e-9), at);
        QVERIFY2(near(gotRatio.at(k), ratio.at(k), 1e-9), at);
        QVERIFY2(near(gotPhase.at(k), phase.at(k), 1e-9, 1e-9), at);
    }
}

void TestFftCalculator::unequalLengths()
{
    // The shorter signal sets the length; nothing reads past it.
    FFTCalculator calc;
    calc.setIsSingleSpectrum(false);
    QSignalSpy spectrum(&calc, &FFTCalculator::sendSpectrumData);
    QSignalSpy phase(&calc, &FFTCalculator::sendPhaseData);
    calc.recvSpectrumContainer(Container(QVector<double>(10, 1.0), QVector<double>(100, 2.0)), 100, false);
    calc.recvPhaseContainer(Container(QVector<double>(100, 1.0), QVector<double>(10, 2.0)), 100);
    QCOMPARE(vectorAt(spectrum, 0, 1).size(), 5);
    QCOMPARE(vectorAt(spectrum, 0, 1).at(0), 2.0);
    QCOMPARE(vectorAt(phase, 0, 1).size(), 5);
}

void TestFftCalculator::decibelsAfterUpdate()
{
    FFTCalculator calc;
    QSignalSpy spectrum(&calc, &FFTCalculator::sendSpectrumData);
    calc.recvSpectrumContainer(Container(QVector<double>(10, 0), QVector<double>(10, 10.0)), 10, true);
    calc.setSpectrumdB(true);
    calc.updateSpectrum();
    QCOMPARE(spectrum.count(), 2);
    QVERIFY(near(vectorAt(spectrum, 1, 1).at(0), 20.0, 1e-12));
    calc.setSpectrumdB(false);
    calc.setMagnification(3.0);
    calc.updateSpectrum();
    QVERIFY(near(vectorAt(spectrum, 2, 1).at(0), 30.0, 1e-12));
}

void TestFftCalculator::emptyRequests()
{
    FFTCalculator calc;
    QSignalSpy spectrum(&calc, &FFTCalculator::sendSpectrumData);
    QSignalSpy phase(&calc, &FFTCalculator::sendPhaseData);
    QSignalSpy finished(&calc, &FFTCalculator::sendCalcFinished);
    calc.recvSpectrumContainer(Container(QVector<double>(), QVector<double>(4, 1)), 100, true);
    calc.recvPhaseContainer(Container(QVector<double>(4, 1), QVector<double>()), 100);
    calc.updateSpectrum();
    calc.updatePhase();
    QCOMPARE(finished.count(), 2);
    QCOMPARE(spectrum.count(), 0);
    QCOMPARE(phase.count(), 0);
    // One sample: empty vectors, still emitted.
    calc.recvSpectrumContainer(Container(QVector<double>(1, 1), QVector<double>(1, 1)), 100, true);
    QCOMPARE(spectrum.count(), 1);
    QVERIFY(vectorAt(spectrum, 0, 1).isEmpty());
}

void TestFftCalculator::filterFreq_data()
{
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QVector<double>>("expected");
    QTest::newRow("drops the first") << QVector<double>{0, 0.5, 1} << QVector<double>{0.5, 1};
    QTest::newRow("limit below first key") << QVector<double>{0.2, 0.3} << QVector<double>{0.2, 0.3};
    QTest::newRow("no key above") << QVector<double>{0, 0.05} << QVector<double>{0, 0.05};
    QTest::newRow("up to the limit") << QVector<double>{0, 0.05, 0.1, 0.2} << QVector<double>{0.2};
}

void TestFftCalculator::filterFreq()
{
    QFETCH(QVector<double>, keys);
    QFETCH(QVector<double>, expected);
    QVector<double> values = keys;
    FFTCalculator::filterFreq(0.1, keys, values);
    QCOMPARE(keys, expected);
    QCOMPARE(values, expected);
    QVector<double> shorter = expected.mid(1);
    QVector<double> same = expected;
    FFTCalculator::filterFreq(-1, same, shorter);
    QCOMPARE(same, expected);
}

void TestFftCalculator::range()
{
    QCPRange xr, yr;
    FFTCalculator::getRange({3, -1, 7}, {0.5, 0.25}, xr, yr);
    QCOMPARE(xr, QCPRange(-1, 7));
    QCOMPARE(yr, QCPRange(0.25, 0.5));
}

void TestFftCalculator::workerThreadRequests()
{
    QThread thread;
    FFTCalculator* calc = new FFTCalculator;
    calc->moveToThread(&thread);
    connect(&thread, &QThread::finished, calc, &QObject::deleteLater);
    thread.start();
    Requester view;
    connect(&view, &Requester::sendSpectrumContainer, calc, &FFTCalculator::recvSpectrumContainer);
    connect(&view, &Requester::sendPhaseContainer, calc, &FFTCalculator::recvPhaseContainer);
    QSignalSpy spectrum(calc, &FFTCalculator::sendSpectrumData);
    QSignalSpy phase(calc, &FFTCalculator::sendPhaseData);
    QSignalSpy finished(calc, &FFTCalculator::sendCalcFinished);

    emit view.sendSpectrumContainer(Container(QVector<double>(64, 0), QVector<double>(64, 4.0)), 640, true);
    emit view.sendPhaseContainer(Container(QVector<double>(64, 1), QVector<double>(64, 1)), 640);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 10000);
    QCOMPARE(spectrum.count(), 1);
    QCOMPARE(phase.count(), 1);
    QCOMPARE(vectorAt(spectrum, 0, 1).at(0), 4.0);
    QCOMPARE(vectorAt(spectrum, 0, 0).at(1), 10.0);
    thread.quit();
    QVERIFY(thread.wait(10000));
}

void TestFftCalculator::twoThreadsPlanAtOnce()
{
    // Two views computing at once plan sizes neither has seen: the planner
    // lock keeps FFTW's planner consistent and every result exact.
    auto work = [](int offset, QVector<double>* peaks) {
        FFTCalculator calc;
        QVector<double> found;
        QObject::connect(&calc, &FFTCalculator::sendSpectrumData, [&found](QVariant, QVariant v) {
            found.append(v.value<QVector<double>>().value(0));
        });
        for (int i = 0; i < 40; ++i) {
            const int n = 1000 + 2 * i + offset;
            calc.recvSpectrumContainer(Container(QVector<double>(n, 0), QVector<double>(n, n)), n, true);
        }
        *peaks = found;
    };
    QVector<double> a, b;
    QThread* first = QThread::create(work, 0, &a);
    QThread* second = QThread::create(work, 1, &b);
    first->start();
    second->start();
    QVERIFY(first->wait(60000));
    QVERIFY(second->wait(60000));
    delete first;
    delete second;
    QCOMPARE(a.size(), 40);
    QCOMPARE(b.size(), 40);
    for (int i = 0; i < 40; ++i) {
        QVERIFY(near(a.at(i), 1000 + 2 * i, 1e-12));
        QVERIFY(near(b.at(i), 1001 + 2 * i, 1e-12));
    }
    QVERIFY(fftwlayer::FftwPlanCache::instance().cachedPlanCount() <= 32);
}

QTEST_MAIN(TestFftCalculator)
#include "tst_fftcalculator.moc"
