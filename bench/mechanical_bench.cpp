// Mechanical analysis figures, each beside a peer measured in the same run:
//  - the Bode routine on a 4096-sample excitation and response beside
//    FFTW's real-to-complex transform of the same two series turned into
//    magnitude and phase: time ratio and the largest magnitude difference;
//  - a 24 KiB recording read in 510-byte chunks (command 0x65, Modbus RTU)
//    from the simulated drive over a pseudo-terminal at 115200 and
//    1 000 000 baud: bytes delivered per second as a share of the line rate
//    (10 bit times a byte).
//
//   mechanical_bench [rounds, default 200]

#include "benchlinks.h"
#include "bodecalc.h"
#include "commcontroller.h"
#include "devicemanager.h"
#include "devicesimulator.h"
#include "groupunpackbase.h"
#include "recordingchunkreader.h"
#include "serialportmap.h"
#include "simrecordermodel.h"
#include "simstationregisters.h"
#include "statemachine.h"

#include <fftw3.h>

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace ZELStudio;
using TarselMonitor::DeviceBase;

namespace {

constexpr int kN = 4096;
constexpr double kFs = 8000.0;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void bode(int rounds)
{
    std::vector<double> x(kN), y(kN);
    double lag = 0.0;
    quint64 s = 12345;
    for (int i = 0; i < kN; ++i) {
        s = (s * 1103515245ULL + 12345ULL) % (1ULL << 31);
        x[size_t(i)] = double(s) / double(1ULL << 31) - 0.5;
        lag = 0.6 * lag + 0.4 * x[size_t(i)];
        y[size_t(i)] = lag;
    }
    std::vector<double> f(kN / 2), m(kN / 2), p(kN / 2);
    int points = 0;

    double* in = fftw_alloc_real(kN);
    fftw_complex* outX = fftw_alloc_complex(kN / 2 + 1);
    fftw_complex* outY = fftw_alloc_complex(kN / 2 + 1);
    fftw_plan plan = fftw_plan_dft_r2c_1d(kN, in, outX, FFTW_MEASURE);
    std::vector<double> fm(kN / 2), fp(kN / 2);
    auto peer = [&] {
        std::copy(x.begin(), x.end(), in);
        fftw_execute_dft_r2c(plan, in, outX);
        std::copy(y.begin(), y.end(), in);
        fftw_execute_dft_r2c(plan, in, outY);
        for (int k = 0; k < kN / 2; ++k) {
            const double ax = std::hypot(outX[k][0], outX[k][1]);
            const double ay = std::hypot(outY[k][0], outY[k][1]);
            fm[size_t(k)] = 20.0 * std::log10(ay / ax);
            fp[size_t(k)] = (std::atan2(outY[k][1], outY[k][0]) - std::atan2(outX[k][1], outX[k][0])) * 180.0 / M_PI;
        }
    };

    std::vector<double> ours, theirs;
    for (int r = 0; r <= rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        BodeCalc_Process(x.data(), y.data(), kN, 0, kFs, f.data(), m.data(), p.data(), &points);
        const double a = timer.nsecsElapsed() / 1e3;
        timer.restart();
        peer();
        const double b = timer.nsecsElapsed() / 1e3;
        if (r > 0) {
            ours.push_back(a);
            theirs.push_back(b);
        }
    }
    double worst = 0.0;
    for (int k = 1; k < points; ++k)
        worst = std::max(worst, std::abs(m[size_t(k)] - fm[size_t(k)]));
    fftw_destroy_plan(plan);
    fftw_free(in);
    fftw_free(outX);
    fftw_free(outY);
    std::printf("Bode of %d samples: %.1f us, FFTW r2c of both series %.1f us, ratio %.2f, "
                "largest magnitude difference %.2e dB\n",
                kN, median(ours), median(theirs), median(ours) / median(theirs), worst);
}

class Reader : public ZELDebugger::GroupUnpackBase
{
public:
    void handleData(DeviceBase::ErrorType, qint64, const DeviceBase::CommandBaseFrame&) override {}
};

void recording(unsigned baud, int rounds)
{
    DeviceSim::DeviceSimulator sim;
    DeviceSim::SimStationRegisters registers(sim.device());
    DeviceSim::SimRecorderModel recorder(sim.device(), registers, 1);
    const int total = 24 * 1024;
    recorder.setRecording(DeviceSim::SimRecorderModel::synthesize(total / 4, 2, false));
    sim.setSerialPacing(baud);
    const QString path = sim.openSerial();
    if (path.isEmpty()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        std::exit(1);
    }
    const QString name = QStringLiteral("bench-rec-%1").arg(baud);
    BenchLinks::bindRtuDevice(name, path, baud);

    Reader reader;
    RecordingChunkOptions options;
    options.totalLength = total;
    options.chunkLength = 510;
    std::vector<double> seconds;
    for (int r = 0; r <= rounds; ++r) {
        QByteArray data;
        QElapsedTimer timer;
        timer.start();
        const int got = RecordingChunkReader::read(reader, name, options, data);
        const double elapsed = timer.nsecsElapsed() / 1e9;
        if (got != total) {
            std::fprintf(stderr, "read %d of %d bytes at %u baud\n", got, total, baud);
            std::exit(1);
        }
        if (r > 0)
            seconds.push_back(elapsed);
    }
    const double taken = median(seconds);
    const double line = total * 10.0 / baud;
    std::printf("24 KiB recording in 510-byte chunks at %u baud: %.3f s, the bytes alone take %.3f s on the line, "
                "share of line rate %.2f\n",
                baud, taken, line, line / taken);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    bode(rounds);
    auto* machine = ZELDebugger::StateMachine::sm_pInstance;
    machine->runMachine(ZELDebugger::StateMachine::OpenProject);
    machine->runMachine(ZELDebugger::StateMachine::StartLogin);
    machine->runMachine(ZELDebugger::StateMachine::LoginSucceeded);
    const int reads = std::max(1, rounds / 50);
    recording(115200, reads);
    recording(1000000, reads);
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
    return 0;
}
