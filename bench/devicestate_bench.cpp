// One online state poll of the project tree (updateDeviceFaultStateSlots).
//
//   devicestate_bench [polls]   (200)
//
// A PLC with four buses (RS232, RS485, Ethernet, EtherCAT) of 64 slaves
// each, all 256 registered and reported running; after the first poll the
// states stay the same, so a poll must set no icon. The peer: comparing
// each slave's icon with its state icon as 16x16 images, the check a poll
// needs at least, in the same run. Prints the time per poll, its share of
// the 500 ms state poll, the icons set and the ratio to the peer.

#include "zelprojecttreeviewer.h"

#include "benchproject.h"

#include "base/qsingleton.h"
#include "debugmanager.h"
#include "diagnosticmanager.h"
#include "store/zelparsermanager.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

using namespace ZELStudio;

namespace {

constexpr int kSlavesPerBus = 64;

struct Bus {
    const char* name;
    int category;
};

const Bus kBuses[] = {{"RS232_1:RS232_Master", 2}, {"RS485_1:RS485_Master", 3}, {"Eth_1:Ethernet_Master", 4},
                      {"EtherCAT_1:EtherCAT_Master", 13}};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int polls = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    QTemporaryDir directory;
    auto project = BenchProject::emptyProject(directory.path());
    QSingleton<ZELParserManager>::getInstance()->addDevice(BenchProject::plcDevice(QStringLiteral("PLC1")));

    ZELProjectTreeViewer tree;
    tree.initProjectTree(project);
    QTreeWidgetItem* device = tree.getDeviceNode(QStringLiteral("PLC1"));
    auto* diagnostics = QSingleton<DiagnosticManager>::getInstance();
    QList<QTreeWidgetItem*> order{device};
    QList<QTreeWidgetItem*> slaves;
    for (const Bus& bus : kBuses) {
        auto* busItem = new QTreeWidgetItem(device);
        tree.setDataByTreeWidgetItem(busItem, BusProtocolNode, QString::fromLatin1(bus.name), nullptr);
        order.append(busItem);
        for (int s = 1; s <= kSlavesPerBus; ++s) {
            auto* slave = new QTreeWidgetItem(busItem);
            tree.setDataByTreeWidgetItem(slave, BusSlaveNode, QStringLiteral("S%1_%2:M").arg(bus.category).arg(s),
                                         nullptr);
            slaves.append(slave);
            diagnostics->insertDeviceState(QStringLiteral("PLC1"), bus.category, s, 1);
        }
    }
    order.append(slaves);
    tree.updateDeviceDownloadOrderOnline(order);
    auto* debug = QSingleton<DebugManager>::getInstance();
    debug->setConnect(true);
    debug->setCurDeviceName("PLC1");
    tree.updateDeviceFaultStateSlots(QStringLiteral("PLC1")); // the icons take the states once

    int iconsSet = 0;
    QObject::connect(tree.model(), &QAbstractItemModel::dataChanged, [&iconsSet] { ++iconsSet; });
    std::vector<double> poll;
    for (int p = 0; p < polls; ++p) {
        QElapsedTimer timer;
        timer.start();
        tree.updateDeviceFaultStateSlots(QStringLiteral("PLC1"));
        poll.push_back(double(timer.nsecsElapsed()) / 1e6);
    }

    QIcon run;
    diagnostics->getStateIcon(1, run);
    std::vector<double> compare;
    int differing = 0;
    for (int p = 0; p < polls; ++p) {
        QElapsedTimer timer;
        timer.start();
        for (QTreeWidgetItem* slave : slaves) {
            const QImage shown = slave->icon(0).pixmap(16, 16, QIcon::Normal, QIcon::Off).toImage();
            const QImage wanted = run.pixmap(16, 16, QIcon::Normal, QIcon::Off).toImage();
            differing += shown == wanted ? 0 : 1;
        }
        compare.push_back(double(timer.nsecsElapsed()) / 1e6);
    }

    const double pollMs = BenchProject::median(poll);
    const double compareMs = BenchProject::median(compare);
    std::printf("updateDeviceFaultStateSlots, %d slaves, states unchanged: %.3f ms per poll (median of %d)\n",
                int(slaves.size()), pollMs, polls);
    std::printf("share of the 500 ms state poll: %.4f %%\n", pollMs / 500.0 * 100.0);
    std::printf("icons set by the unchanged polls: %d (must be 0)\n", iconsSet);
    std::printf("16x16 image comparison alone: %.3f ms per poll (%d differing)\n", compareMs, differing / polls);
    std::printf("ratio poll / image comparison: %.3f\n", compareMs > 0 ? pollMs / compareMs : 0.0);
    return iconsSet == 0 ? 0 : 1;
}
