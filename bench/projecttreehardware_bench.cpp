// The hardware side of the project tree on a large PLC.
//
//   projecttreehardware_bench [runs]   (9)
//
// The PLC: 16 modules of 64 mapped input channels each and 4 buses of 32
// slaves each. Measured: calcuIoAddressSlots for the PLC (reset, every page
// container's addresses, the mapped-I/O nodes rebuilt), printed as a share
// of 100 ms; and the configuration digest over as many download items as
// the PLC has configuration nodes (256 bytes each) beside a plain
// QCryptographicHash MD5 of the same prebuilt bytes, in the same run.
// Prints medians and ratios. Set QT_QPA_PLATFORM=offscreen without a display.

#include "zelprojecttreeviewer.h"

#include "benchproject.h"

#include "base/qsingleton.h"
#include "configuration.h"
#include "connector.h"
#include "hardwareconfiguration.h"
#include "parameterset.h"
#include "plcopenproject.h"
#include "store/zelparsermanager.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

using namespace ZELStudio;

namespace {

constexpr int kModules = 16;
constexpr int kChannels = 64;
constexpr int kBuses = 4;
constexpr int kSlaves = 32;

std::shared_ptr<HardwareConfiguration> ioModule(int index)
{
    auto module = std::make_shared<HardwareConfiguration>();
    module->name = QStringLiteral("DI_%1").arg(index + 1);
    module->device.info.name = QStringLiteral("DI-64");
    auto slot = std::make_shared<Parameter>();
    slot->name = QStringLiteral("BasicConfigParameter");
    slot->addParameterValueElement(
        ParameterValueElement(QStringLiteral("SlotNum"), QStringLiteral("SlotNum"), QString::number(index + 1)));
    auto inputs = std::make_shared<Parameter>();
    inputs->name = QStringLiteral("Inputs");
    inputs->attributes.channel = QStringLiteral("input");
    for (int c = 0; c < kChannels; ++c) {
        ParameterIoValueElement channel(QStringLiteral("I%1").arg(c), QStringLiteral("I%1").arg(c), QString());
        channel.extraText = QStringLiteral("M%1_I%2").arg(index).arg(c);
        channel.ioAddress = QStringLiteral("%IX%1.%2").arg(index * 8 + c / 8).arg(c % 8);
        inputs->ioValueElements.push_back(channel);
    }
    auto connector = std::make_shared<Connector>();
    connector->hostParameterSet.addParameter(slot);
    connector->hostParameterSet.addParameter(inputs);
    module->device.addConnector(connector);
    return module;
}

std::shared_ptr<PLCOPENProject> generatedProject(const QString& directory)
{
    auto project = BenchProject::emptyProject(directory);
    auto device = BenchProject::plcDevice(QStringLiteral("PLC1"));
    for (int m = 0; m < kModules; ++m) {
        auto module = std::make_shared<OutwardExpansionConfiguration>();
        module->hardwareConfiguration = ioModule(m);
        device->addChildConfiguration(module);
    }
    const QStringList protocols{QStringLiteral("EtherCAT"), QStringLiteral("CANopen"), QStringLiteral("RS485"),
                                QStringLiteral("RS232")};
    for (int b = 0; b < kBuses; ++b) {
        auto bus = std::make_shared<NetWorkConfiguration>();
        bus->protocolName = protocols.at(b);
        bus->role = QStringLiteral("Master");
        bus->hardwareConfiguration = std::make_shared<HardwareConfiguration>();
        bus->hardwareConfiguration->name = protocols.at(b) + QStringLiteral("_1");
        for (int s = 0; s < kSlaves; ++s) {
            auto slave = std::make_shared<HardwareConfiguration>();
            slave->name = QStringLiteral("%1_S%2").arg(protocols.at(b)).arg(s);
            bus->addSlaveStation(slave);
        }
        device->netWorkConfigurations.push_back(bus);
    }
    QSingleton<ZELParserManager>::getInstance()->addDevice(device);
    return project;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    QTemporaryDir directory;
    auto project = generatedProject(directory.path());
    ZELProjectTreeViewer viewer;
    viewer.initProjectTree(project);
    QList<QTreeWidgetItem*> nodes;
    viewer.getDeviceConfigurationItems(viewer.getDeviceNode(QStringLiteral("PLC1")), nodes);

    std::vector<double> addresses;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        viewer.calcuIoAddressSlots(QStringLiteral("PLC1"), nullptr);
        addresses.push_back(double(timer.nsecsElapsed()) / 1e6);
    }

    // As many download items as configuration nodes, and the same bytes
    // laid out as the digest lays them out.
    QList<QPair<quint32, QByteArray>> items;
    QByteArray prebuilt;
    QDataStream out(&prebuilt, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(nodes.size());
    for (int i = 0; i < nodes.size(); ++i) {
        const QByteArray data(256, char('a' + i % 26));
        items.append({quint32(0x1000 + i), data});
        out << quint32(0x1000 + i) << quint32(data.size() + 8);
        out.writeRawData(data.constData(), data.size());
    }
    constexpr int kRepeat = 2000;
    std::vector<double> digest;
    std::vector<double> plain;
    QByteArray sink;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kRepeat; ++i)
            sink = ZELProjectTreeViewer::deviceParameterDigest(items);
        digest.push_back(double(timer.nsecsElapsed()) / 1e3 / kRepeat);
        timer.restart();
        for (int i = 0; i < kRepeat; ++i)
            sink = QCryptographicHash::hash(prebuilt, QCryptographicHash::Md5);
        plain.push_back(double(timer.nsecsElapsed()) / 1e3 / kRepeat);
    }
    const bool same = ZELProjectTreeViewer::deviceParameterDigest(items)
        == QCryptographicHash::hash(prebuilt, QCryptographicHash::Md5);

    const double addressMs = BenchProject::median(addresses);
    const double digestUs = BenchProject::median(digest);
    const double plainUs = BenchProject::median(plain);
    std::printf("configuration nodes: %d (%d modules x %d channels, %d buses x %d slaves)\n", int(nodes.size()),
                kModules, kChannels, kBuses, kSlaves);
    std::printf("calcuIoAddressSlots: %.2f ms (median of %d), share of 100 ms: %.3f\n", addressMs, runs,
                addressMs / 100.0);
    std::printf("digest: %.2f us, QCryptographicHash MD5 of the prebuilt buffer: %.2f us, ratio %.2f%s\n", digestUs,
                plainUs, plainUs > 0 ? digestUs / plainUs : 0.0, same ? "" : " (DIGESTS DIFFER)");
    return 0;
}
