// A simulated device started by hand, for trying the program or the
// communication library without hardware.
//
//   velmora-devicesim [--host 127.0.0.1] [--udap-tcp 503] [--lan 502]
//                     [--udp PORT] [--broadcast 3333] [--serial] [--type 1]
//                     [--address 1] [--baud RATE] [--plc 50001|51202]
//
// It prints the ports it listens on and the pseudo-terminal path of the
// serial line, then runs until interrupted. It identifies as the installed
// model of its family: --type 0 a converter (VF300), 1 a servo drive,
// 2 a PLC (VP500, also --plc 50001), 3 a motion controller (VM600, also
// --plc 51202); a PLC or motion controller answers the debug commands too.

#include "devicesimulator.h"
#include "simconfigmemory.h"
#include "simplc.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated Velmora device"));
    parser.addHelpOption();
    const QCommandLineOption host(QStringLiteral("host"), "Address to listen on (loopback only).", "address", "127.0.0.1");
    const QCommandLineOption udapTcp(QStringLiteral("udap-tcp"), "UDAP over TCP port.", "port", "503");
    const QCommandLineOption lan(QStringLiteral("lan"), "Modbus TCP and text command port.", "port", "502");
    const QCommandLineOption udp(QStringLiteral("udp"), "UDAP over UDP port (0: off).", "port", "0");
    const QCommandLineOption broadcast(QStringLiteral("broadcast"), "Identity broadcast port (0: off).", "port", "0");
    const QCommandLineOption serial(QStringLiteral("serial"), "Open a pseudo-terminal serial line.");
    const QCommandLineOption type(QStringLiteral("type"), "Device family (0 converter, 1 servo, 2 PLC, 3 motion controller).", "type", "1");
    const QCommandLineOption address(QStringLiteral("address"), "Serial station address.", "address", "1");
    const QCommandLineOption baud(QStringLiteral("baud"), "Answer serial requests only at this rate.", "rate", "0");
    const QCommandLineOption plc(QStringLiteral("plc"),
                                 "Answer as a PLC: 50001 (\"PLC\") or 51202 (\"Motion Control\", runs downloaded programs).",
                                 "type");
    parser.addOptions({host, udapTcp, lan, udp, broadcast, serial, type, address, baud, plc});
    parser.process(app);

    const QString hostText = parser.value(host);
    if (!hostText.startsWith(QLatin1String("127."))) {
        QTextStream(stderr) << "only loopback addresses are allowed\n";
        return 2;
    }
    bool typeOk = false;
    const int kind = parser.value(type).toInt(&typeOk);
    if (!typeOk || kind < 0 || kind > 3) {
        QTextStream(stderr) << "--type takes 0, 1, 2 or 3\n";
        return 2;
    }
    int family = kind;
    if (parser.isSet(plc)) {
        const QString model = parser.value(plc);
        if (model != QLatin1String("50001") && model != QLatin1String("51202")) {
            QTextStream(stderr) << "--plc takes 50001 or 51202\n";
            return 2;
        }
        family = model == QLatin1String("50001") ? 2 : 3;
        if (parser.isSet(type) && family != kind) {
            QTextStream(stderr) << "--type and --plc name different devices\n";
            return 2;
        }
    }

    DeviceSim::DeviceSimulator sim(hostText);
    sim.device().setIdentity(DeviceSim::identityOf(DeviceSim::DeviceKind(family)));
    sim.device().setStationAddress(uint8_t(parser.value(address).toUInt()));
    sim.device().setRequiredBaudRate(parser.value(baud).toUInt());
    if (family == 2 || family == 3) {
        // A controller keeps the configuration a download writes before the program.
        DeviceSim::SimConfigMemory::install(sim.device());
        DeviceSim::SimPlc::install(sim.device(), family == 2 ? DeviceSim::PlcModel::Plc
                                                              : DeviceSim::PlcModel::MotionControl);
    }

    QTextStream out(stdout);
    out << "UDAP TCP port: " << sim.startUdapTcp(quint16(parser.value(udapTcp).toUInt())) << "\n";
    out << "Modbus TCP / text port: " << sim.startLan(quint16(parser.value(lan).toUInt())) << "\n";
    if (parser.value(udp).toUInt())
        out << "UDAP UDP port: " << sim.startUdapUdp(quint16(parser.value(udp).toUInt())) << "\n";
    if (parser.value(broadcast).toUInt())
        out << "Broadcast port: " << sim.startBroadcastResponder(quint16(parser.value(broadcast).toUInt())) << "\n";
    if (parser.isSet(serial))
        out << "Serial line: " << sim.openSerial() << "\n";
    out.flush();
    return app.exec();
}
