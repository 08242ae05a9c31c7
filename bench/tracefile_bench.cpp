// Figures for the trace analysis: our spectrum path (request to result
// vectors) beside a bare FFTW real-to-complex transform of the same size,
// and the CSV trace import beside reading and splitting the same bytes with
// QFile, each pair measured in the same run.

#include "fftcalculator.h"
#include "fileresource.h"

#include <fftw3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

long peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

template <typename F>
double medianMs(int reps, F f)
{
    std::vector<double> times;
    for (int i = 0; i < reps; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void spectrum()
{
    std::printf("spectrum path (request -> frequency and magnitude vectors) vs bare FFTW r2c\n");
    std::printf("%10s %12s %14s %14s %10s %10s\n", "N", "ours ms", "fftw exec ms", "fftw plan+ex", "ratio ex", "ratio p+e");
    for (int n : {4096, 100000, 1000000, 1000003}) {
        QVector<double> y(n);
        for (int j = 0; j < n; ++j)
            y[j] = std::sin(j * 0.01) + 0.25 * std::cos(j * 0.37);
        const QPair<QVector<double>, QVector<double>> container(y, y);
        FFTCalculator calc;
        int results = 0;
        QObject::connect(&calc, &FFTCalculator::sendSpectrumData, [&results](QVariant, QVariant) { ++results; });
        const int reps = n > 500000 ? 7 : 21;
        calc.recvSpectrumContainer(container, 5000, true); // plans once
        const double ours = medianMs(reps, [&] { calc.recvSpectrumContainer(container, 5000, true); });

        double* in = fftw_alloc_real(n);
        fftw_complex* out = fftw_alloc_complex(n / 2 + 1);
        std::copy(y.cbegin(), y.cend(), in);
        fftw_plan plan = fftw_plan_dft_r2c_1d(n, in, out, FFTW_ESTIMATE);
        const double exec = medianMs(reps, [&] { fftw_execute(plan); });
        fftw_destroy_plan(plan);
        const double planExec = medianMs(reps, [&] {
            fftw_plan p = fftw_plan_dft_r2c_1d(n, in, out, FFTW_ESTIMATE);
            fftw_execute(p);
            fftw_destroy_plan(p);
        });
        fftw_free(in);
        fftw_free(out);
        std::printf("%10d %12.3f %14.3f %14.3f %10.2f %10.2f\n", n, ours, exec, planExec, ours / exec,
                    ours / planExec);
        if (results == 0)
            std::printf("  (no result emitted)\n");
    }
}

void csvImport(int rows)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("trace.csv"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        QByteArray text = "time(s),C1,C2,C3,C4,C5,C6,C7,C8\r\n";
        text.reserve(rows * 80);
        for (int r = 0; r < rows; ++r) {
            text += QByteArray::number(r * 0.0002, 'f', 9);
            for (int c = 1; c <= 8; ++c) {
                text += ',';
                text += QByteArray::number(std::sin(r * 0.001 * c) * 100, 'f', 3);
            }
            text += "\r\n";
        }
        file.write(text);
    }
    std::printf("\nCSV import, %d rows x 8 channels (%.1f MB)\n", rows, QFile(path).size() / 1e6);

    const long before = peakKiB();
    QElapsedTimer t;
    t.start();
    qint64 fields = 0;
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        for (const QByteArray& line : bytes.split('\n'))
            fields += line.split(',').size();
    }
    const double peer = t.nsecsElapsed() / 1e6;
    const long peerPeak = peakKiB();

    t.restart();
    TarselMonitor::FileResource source;
    source.setDataFile(path);
    const double ours = t.nsecsElapsed() / 1e6;
    const long oursPeak = peakKiB();
    std::printf("  QFile read + split: %.1f ms (%lld fields), peak %ld KiB (+%ld)\n", peer, fields, peerPeak,
                peerPeak - before);
    std::printf("  FileResource:       %.1f ms (%d channels), peak %ld KiB (+%ld over the peer)\n", ours,
                source.getChannelMap().size(), oursPeak, oursPeak - peerPeak);
    std::printf("  ratio ours / peer:  %.2f\n", ours / peer);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 1000000;
    spectrum();
    csvImport(rows);
    return 0;
}
