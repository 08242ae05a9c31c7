// Three costs of the electronic cam and the drive scripts:
//  1. sampling 20,000 points of a 100-row cam (what every cam editor asks
//     for after each edit) beside a bare Horner loop over the same
//     segment coefficients;
//  2. the format "2" initial value of a cam of 32,767 elements beside
//     joining the same doubles with QString::number;
//  3. the CPU a script uses while it waits in '#delay' (near 0: the wait
//     sleeps until its end unless a stop wakes it).

#include "calcsamplespoint.h"
#include "cammath.h"
#include "scriptexecutor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

using namespace ZELStudio;

namespace {

constexpr int kRows = 100;
constexpr int kSamples = 20000;

std::shared_ptr<CamDataStructure> makeCam(int rows)
{
    auto cam = std::make_shared<CamDataStructure>();
    cam->name = QStringLiteral("BenchCam");
    cam->camConfig->masterEndPos = QString::number(360);
    for (int i = 0; i < rows; ++i) {
        auto row = std::make_shared<CamFormStructure>();
        const double x = 360.0 * i / (rows - 1);
        row->valueX = QString::number(x, 'f', 17);
        row->valueY = QString::number(100 * std::sin(x * M_PI / 180), 'f', 17);
        row->valueV = QString::number(100 * M_PI / 180 * std::cos(x * M_PI / 180), 'f', 17);
        row->camLineType = QStringLiteral("6");
        cam->addCamForm(row);
    }
    return cam;
}

template <typename F>
double bestSeconds(int repeats, F work)
{
    double best = 1e300;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        best = std::min(best, clock.nsecsElapsed() / 1e9);
    }
    return best;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

volatile double g_sink = 0;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int delay = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;

    // 1. Sampling.
    const auto cam = makeCam(kRows);
    std::vector<double> samples, limits;
    const double sampling = bestSeconds(20, [&] { CalcSamplesPoint::CalcCamSamplesPoint(cam, kSamples, samples, limits); });
    std::vector<double> table;
    CalcSamplesPoint::getCamTableData(cam, table);
    std::vector<double> coeffs(size_t(kRows - 1) * 6);
    for (int i = 0; i < kRows - 1; ++i)
        CalcCamSegmentCoeffs(&table[size_t(i) * 4], &table[size_t(i + 1) * 4], &coeffs[size_t(i) * 6]);
    std::vector<double> bare(size_t(5) * kSamples);
    const double horner = bestSeconds(20, [&] {
        int k = 0;
        for (int j = 0; j < kSamples; ++j) {
            const double X = 360.0 * j / (kSamples - 1);
            while (k < kRows - 2 && X > table[size_t(k + 1) * 4])
                ++k;
            const double* c = &coeffs[size_t(k) * 6];
            const double t = X - table[size_t(k) * 4];
            bare[size_t(j)] = X;
            bare[size_t(kSamples + j)] = c[0] + t * (c[1] + t * (c[2] + t * (c[3] + t * (c[4] + t * c[5]))));
            bare[size_t(2 * kSamples + j)] = c[1] + t * (2 * c[2] + t * (3 * c[3] + t * (4 * c[4] + t * 5 * c[5])));
            bare[size_t(3 * kSamples + j)] = 2 * c[2] + t * (6 * c[3] + t * (12 * c[4] + t * 20 * c[5]));
            bare[size_t(4 * kSamples + j)] = 6 * c[3] + t * (24 * c[4] + t * 60 * c[5]);
        }
        g_sink = bare[size_t(kSamples + 1)];
    });
    std::printf("sampling %d points of a %d-row cam: %.3f ms, bare Horner loop %.3f ms, ratio %.2f\n", kSamples,
                kRows, sampling * 1e3, horner * 1e3, sampling / horner);

    // 2. Format "2" initial value.
    cam->camConfig->compileType = QStringLiteral("2");
    cam->camConfig->arrayElement = QString::number(CalcSamplesPoint::kMaxArrayElements);
    QString value;
    const double declaration = bestSeconds(5, [&] { value = CalcSamplesPoint::getCamTableDataValue(cam); });
    CalcSamplesPoint::CalcCamSamplesPoint(cam, CalcSamplesPoint::kMaxArrayElements, samples, limits);
    const int N = CalcSamplesPoint::kMaxArrayElements;
    QString joined;
    const double plainJoin = bestSeconds(5, [&] {
        QStringList items;
        items.reserve(2 * N);
        for (int j = 0; j < N; ++j)
            items << QString::number(samples[size_t(j)]) << QString::number(samples[size_t(N + j)]);
        joined = QStringLiteral("[%1]").arg(items.join(QLatin1Char(',')));
    });
    std::printf("format \"2\" value of %d elements: %.2f ms (%d chars), QString::number join %.2f ms, ratio %.2f\n", N,
                declaration * 1e3, int(value.size()), plainJoin * 1e3, declaration / plainJoin);

    // 3. CPU while a script waits.
    ScriptExecutor executor;
    executor.loadScript(QStringLiteral("#delay %1").arg(delay));
    QElapsedTimer wall;
    const double cpuBefore = cpuSeconds();
    wall.start();
    executor.startExecution();
    executor.wait();
    const double wallSeconds = wall.nsecsElapsed() / 1e9;
    const double cpu = cpuSeconds() - cpuBefore;
    std::printf("'#delay %d': wall %.2f s, CPU %.4f s, CPU share %.4f%%\n", delay, wallSeconds, cpu,
                100 * cpu / wallSeconds);
    return 0;
}
