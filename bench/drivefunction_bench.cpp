// Milliseconds per item of a 50-item section upload through the drive
// function base (transfer list, parameter channel, device link, netvia32)
// to the simulated drive: over Modbus RTU on a pseudo-terminal at 115200
// and 921600 baud beside the time the request and reply frames take on the
// line, and over Modbus TCP on loopback beside libmodbus reading the same
// 50 registers one by one in the same run.
//
//   drivefunction_bench [rounds, default 20]

#include "benchonline.h"
#include "commcontroller.h"
#include "debugmanager.h"
#include "devicefunctionbase.h"
#include "devicemanager.h"
#include "devicesimulator.h"
#include "extendtypes.h"
#include "funccommmanage.h"
#include "qsingleton.h"
#include "serialportmap.h"
#include "simstationregisters.h"
#include "statemachine.h"

#include <modbus/modbus.h>

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace ZELStudio;
using TarselMonitor::DeviceBase;

namespace {

constexpr int kItems = 50;
constexpr uint16_t kFirst = 0x5000;
const QString kSection = QStringLiteral("BenchParam");

std::shared_ptr<HardwareConfiguration> benchDescription(const QString& name)
{
    auto description = std::make_shared<HardwareConfiguration>();
    description->name = name;
    auto type = std::make_shared<StructExtendType>();
    type->name = QStringLiteral("BenchStruct");
    auto parameter = std::make_shared<Parameter>();
    parameter->name = kSection;
    parameter->type = QStringLiteral("local:BenchStruct");
    for (int i = 0; i < kItems; ++i) {
        auto member = std::make_shared<StructValueDesc>();
        member->identifier = QStringLiteral("V%1").arg(i);
        member->type = QStringLiteral("UINT16");
        member->modbusAddress = QStringLiteral("0x%1").arg(kFirst + i, 0, 16);
        type->structValues.append(member);
        parameter->addParameterValueElement(ParameterValueElement(member->identifier, member->identifier, "0"));
    }
    description->typeNode.addBaseExtendType(type);
    auto connector = std::make_shared<Connector>();
    connector->hostParameterSet.addParameter(parameter);
    description->device.addConnector(connector);
    return description;
}

class BenchFunction : public DeviceFunctionBase
{
public:
    BenchFunction(const QString& name) : DeviceFunctionBase(benchDescription(name)) { setDeviceName(name); }
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Milliseconds per item of each round.
std::vector<double> uploadRounds(BenchFunction& function, int rounds)
{
    std::vector<double> perItem;
    function.insertCommParameterItems(kSection, true);
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        if (!function.uploadData(kSection)) {
            std::fprintf(stderr, "upload failed: %s\n", qPrintable(function.getFuncCommManage()->getErrorMessage()));
            std::exit(1);
        }
        perItem.push_back(timer.nsecsElapsed() / 1e6 / kItems);
    }
    return perItem;
}

void fill(DeviceSim::SimStationRegisters& registers, uint8_t unit)
{
    QVector<uint16_t> values;
    for (int i = 0; i < kItems; ++i)
        values.append(uint16_t(1000 + i));
    registers.setRegisters(unit, kFirst, values);
}

void rtu(unsigned baud, int rounds)
{
    DeviceSim::DeviceSimulator sim;
    DeviceSim::SimStationRegisters registers(sim.device());
    fill(registers, 1);
    sim.setSerialPacing(baud);
    const QString path = sim.openSerial();
    if (path.isEmpty()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        std::exit(1);
    }
    const QString name = QStringLiteral("bench-rtu-%1").arg(baud);
    TarselMonitor::SerialPortMap::setSystemPortsEnabled(false);
    TarselMonitor::SerialPortMap::setPortPath(QStringLiteral("COM90"), path);
    DeviceBase::DeviceBaseInfo info;
    info.linkType = DeviceBase::LINK_UART;
    info.protocolType = DeviceBase::MODBUS_RTU;
    info.deviceName = name.toStdString();
    info.portName = "COM90";
    info.baudRate = baud;
    info.slaveAddress = 1;
    TarselMonitor::DeviceManager::bindDevice(name, info);
    BenchFunction function(name);
    uploadRounds(function, 1);   // open the line
    const double ours = median(uploadRounds(function, rounds));
    // Request 8 bytes, reply 7 bytes, 10 bit times a byte.
    const double lineMs = 15.0 * 10.0 * 1000.0 / baud;
    std::printf("Modbus RTU %u baud: %.3f ms per item, line time %.3f ms, ratio %.2f\n", baud, ours, lineMs,
                ours / lineMs);
}

void tcp(int rounds)
{
    DeviceSim::DeviceSimulator sim;
    DeviceSim::SimStationRegisters registers(sim.device());
    fill(registers, 0);
    fill(registers, 1);
    const quint16 lanPort = sim.startLan();
    const QString name = QStringLiteral("bench-tcp");
    const DeviceBase::DeviceBaseInfo info = BenchOnline::bindModbusTcpDevice(name, sim.host(), lanPort);
    BenchFunction function(name);
    uploadRounds(function, 1);
    const double ours = median(uploadRounds(function, rounds));

    modbus_t* ctx = modbus_new_tcp(sim.host().toLatin1().constData(), lanPort);
    if (!ctx || modbus_connect(ctx) != 0) {
        std::fprintf(stderr, "libmodbus: %s\n", modbus_strerror(errno));
        std::exit(1);
    }
    modbus_set_slave(ctx, 1);
    std::vector<double> peer;
    for (int r = 0; r <= rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kItems; ++i) {
            uint16_t value = 0;
            if (modbus_read_registers(ctx, kFirst + i, 1, &value) != 1 || value != 1000 + i) {
                std::fprintf(stderr, "libmodbus read failed: %s\n", modbus_strerror(errno));
                std::exit(1);
            }
        }
        if (r > 0)
            peer.push_back(timer.nsecsElapsed() / 1e6 / kItems);
    }
    modbus_close(ctx);
    modbus_free(ctx);
    const double theirs = median(peer);
    std::printf("Modbus TCP loopback: %.3f ms per item, libmodbus %.3f ms per item, ratio %.2f\n", ours, theirs,
                ours / theirs);
}

} // namespace

int main(int argc, char** argv)
{
    BenchOnline::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    const int rounds = BenchOnline::roundsArgument(argc, argv, 20);
    BenchOnline::goOnline();
    std::printf("%d-item section upload, median of %d rounds\n", kItems, rounds);
    rtu(115200, rounds);
    rtu(921600, rounds);
    tcp(rounds);
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
    return 0;
}
