// The servo parameter table's "Update all" and "Download all" of 2,000 rows
// (20 pages of 100) against the simulated drive, in one run: over Modbus
// RTU on a pseudo-terminal at 115200 and 1,000,000 baud beside the time the
// drive's reply frames take on the line (the terminal paces the replies;
// the overhead per row is what is left), and over Modbus TCP on loopback beside libmodbus making the
// same reads and writes one by one.
//
//   servotransfer_bench [rounds, default 3]

#include "benchlinks.h"
#include "benchonline.h"
#include "commcontroller.h"
#include "devicemanager.h"
#include "devicesimulator.h"
#include "parameterviewermanager.h"
#include "servoparameterviewer.h"
#include "simstationregisters.h"
#include "statemachine.h"
#include "treemodel.h"

#include <modbus/modbus.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStackedWidget>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace ZELStudio;
using TarselMonitor::DeviceBase;

namespace {

constexpr int kPages = 20;
constexpr int kRowsPerPage = 100;
constexpr int kRows = kPages * kRowsPerPage;
constexpr int kFirstAddress = 0x1000;

const QStringList kHeaders{"Index",    "DisplayName", "Value",    "Address",    "Sign",       "DecimalPoint",
                           "MaxValue", "MinValue",    "ReadOnly", "DataLength", "AccessLevel", "ErrorFlag",
                           "DataType", "DefaultValue"};

// The table: every row a writable 2-byte parameter whose value differs
// from its default.
void buildTable(ServoParameterViewer& viewer)
{
    viewer.workbook().addNames(kHeaders);
    viewer.addCommonPage();
    QVector<QString> titles;
    QVector<QStringList> pages;
    for (int p = 0; p < kPages; ++p) {
        titles << QStringLiteral("Group %1").arg(p);
        QStringList rows;
        for (int r = 0; r < kRowsPerPage; ++r) {
            const int address = kFirstAddress + p * kRowsPerPage + r;
            rows << QStringList{QString(), QStringLiteral("P%1").arg(address), QStringLiteral("5"),
                                QString::number(address, 16).toUpper(), QStringLiteral("UN_SIGN"), QStringLiteral("0"),
                                QStringLiteral("65535"), QStringLiteral("0"), QStringLiteral("RW"), QStringLiteral("2"),
                                QStringLiteral("REG_ACCLVL_USER"), QStringLiteral("0"), QStringLiteral("UINT16"),
                                QStringLiteral("0")}
                        .join(QLatin1Char('\t'));
        }
        pages << rows;
    }
    viewer.initTabWidget(viewer.stackedWidget->widget(0), titles, pages, {});
    viewer.setIsShowOperatorProgress(false);
    viewer.onlineState();
}

// One command through the table; seconds.
double runOnce(ServoParameterViewer& viewer, void (ServoParameterViewer::*command)())
{
    QEventLoop loop;
    QObject::connect(&viewer, &ServoParameterViewer::operationsFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    bool failed = false;
    QObject::connect(&viewer, &ServoParameterViewer::showParameterOperatorFailedTipsDialogSignal, &loop,
                     [&failed] { failed = true; });
    QElapsedTimer clock;
    clock.start();
    (viewer.*command)();
    loop.exec();
    QCoreApplication::processEvents();
    if (failed) {
        std::fprintf(stderr, "rows failed\n");
        std::exit(1);
    }
    return clock.nsecsElapsed() / 1e9;
}

struct Times {
    double read = 0;
    double write = 0;
};

Times measure(ServoParameterViewer& viewer, int rounds)
{
    std::vector<double> reads;
    std::vector<double> writes;
    for (int r = 0; r < rounds; ++r) {
        reads.push_back(runOnce(viewer, &ServoParameterViewer::on_btnUpdateAllParam_clicked));
        writes.push_back(runOnce(viewer, &ServoParameterViewer::on_btnDownloadAllParam_clicked));
    }
    return {BenchLinks::median(reads), BenchLinks::median(writes)};
}

void rtu(unsigned baud, int rounds)
{
    DeviceSim::DeviceSimulator sim;
    DeviceSim::SimStationRegisters registers(sim.device());
    for (int a = 0; a < kRows; ++a)
        registers.setRegister(1, quint16(kFirstAddress + a), 5);
    const QString path = BenchLinks::openPacedSerial(sim, baud);
    const QString name = QStringLiteral("bench-servo-rtu-%1").arg(baud);
    BenchLinks::bindRtuDevice(name, path, baud);
    ServoParameterViewer viewer;
    viewer.setDeviceName(name);
    viewer.parameterChannel()->setDeviceBaseInfo(TarselMonitor::DeviceManager::getInstance(name)->getDeviceInfo());
    buildTable(viewer);
    const Times ours = measure(viewer, rounds);
    // The terminal paces the drive's replies (the program's requests leave
    // at once): a read's reply is 7 bytes, a write's echo 8; 10 bits a byte.
    const double readLine = kRows * 7 * 10.0 / baud;
    const double writeLine = kRows * 8 * 10.0 / baud;
    std::printf("Modbus RTU %u baud: update all %.3f s (line %.3f s, overhead %.3f ms/row), "
                "download all %.3f s (line %.3f s, overhead %.3f ms/row)\n",
                baud, ours.read, readLine, (ours.read - readLine) * 1000 / kRows, ours.write, writeLine,
                (ours.write - writeLine) * 1000 / kRows);
}

void tcp(int rounds)
{
    DeviceSim::DeviceSimulator sim;
    DeviceSim::SimStationRegisters registers(sim.device());
    for (int a = 0; a < kRows; ++a)
        registers.setRegister(1, quint16(kFirstAddress + a), 5);
    const quint16 lanPort = sim.startLan();
    const QString name = QStringLiteral("bench-servo-tcp");
    const DeviceBase::DeviceBaseInfo info = BenchOnline::bindModbusTcpDevice(name, sim.host(), lanPort);
    ServoParameterViewer viewer;
    viewer.setDeviceName(name);
    viewer.parameterChannel()->setDeviceBaseInfo(info);
    buildTable(viewer);
    const Times ours = measure(viewer, rounds);

    modbus_t* ctx = modbus_new_tcp(sim.host().toLatin1().constData(), lanPort);
    if (!ctx || modbus_connect(ctx) != 0) {
        std::fprintf(stderr, "libmodbus: %s\n", modbus_strerror(errno));
        std::exit(1);
    }
    modbus_set_slave(ctx, 1);
    std::vector<double> reads;
    std::vector<double> writes;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer clock;
        clock.start();
        for (int a = 0; a < kRows; ++a) {
            uint16_t value = 0;
            if (modbus_read_registers(ctx, kFirstAddress + a, 1, &value) != 1) {
                std::fprintf(stderr, "libmodbus read failed: %s\n", modbus_strerror(errno));
                std::exit(1);
            }
        }
        reads.push_back(clock.nsecsElapsed() / 1e9);
        clock.restart();
        for (int a = 0; a < kRows; ++a) {
            if (modbus_write_register(ctx, kFirstAddress + a, 5) != 1) {
                std::fprintf(stderr, "libmodbus write failed: %s\n", modbus_strerror(errno));
                std::exit(1);
            }
        }
        writes.push_back(clock.nsecsElapsed() / 1e9);
    }
    modbus_close(ctx);
    modbus_free(ctx);
    const double theirRead = BenchLinks::median(reads);
    const double theirWrite = BenchLinks::median(writes);
    std::printf("Modbus TCP loopback: update all %.3f s, libmodbus %.3f s, ratio %.2f (overhead %.3f ms/row); "
                "download all %.3f s, libmodbus %.3f s, ratio %.2f (overhead %.3f ms/row)\n",
                ours.read, theirRead, ours.read / theirRead, (ours.read - theirRead) * 1000 / kRows, ours.write,
                theirWrite, ours.write / theirWrite, (ours.write - theirWrite) * 1000 / kRows);
}

} // namespace

int main(int argc, char** argv)
{
    BenchOnline::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    const int rounds = BenchOnline::roundsArgument(argc, argv, 3);
    BenchOnline::goOnline();
    std::printf("Update all and download all of %d rows in %d pages, median of %d rounds\n", kRows, kPages, rounds);
    tcp(rounds);
    rtu(1000000, rounds);
    rtu(115200, rounds);
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
    return 0;
}
