// Building the project tree of a generated project.
//
//   projecttree_bench [runs]   (5)
//
// The project: 5 PLCs, each with 300 POUs, 50 global variable lists and
// 20 tasks of 10 program calls; the tree binds its default (stand-in)
// editors. The peer: a bare QTreeWidget filled with as many items, with
// texts, in the same run. Prints the medians and their ratio. Runs on the
// platform Qt picks (set QT_QPA_PLATFORM=offscreen without a display).

#include "zelprojecttreeviewer.h"

#include "benchproject.h"

#include "base/qsingleton.h"
#include "configuration.h"
#include "hardwareconfiguration.h"
#include "plcopenproject.h"
#include "pou.h"
#include "store/zelparsermanager.h"
#include "variablelists.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace ZELStudio;

namespace {

constexpr int kDevices = 5;
constexpr int kPous = 300;
constexpr int kLists = 50;
constexpr int kTasks = 20;
constexpr int kCalls = 10;

std::shared_ptr<PLCOPENProject> generatedProject(const QString& directory)
{
    auto project = BenchProject::emptyProject(directory);
    for (int d = 0; d < kDevices; ++d) {
        auto device = BenchProject::plcDevice(QStringLiteral("PLC%1").arg(d + 1));
        for (int p = 0; p < kPous; ++p) {
            auto pou = std::make_shared<Pou>();
            pou->name = QStringLiteral("Pou%1").arg(p);
            pou->language = p % 4 == 2 ? FbdLanguage : p % 2;
            device->pouManage.addPou(pou);
        }
        BenchProject::addLists(*device, kLists);
        BenchProject::addTasks(*device, kTasks, kCalls,
                               [](int t, int c) { return QStringLiteral("Pou%1").arg(t * kCalls + c); });
        QSingleton<ZELParserManager>::getInstance()->addDevice(device);
    }
    return project;
}

int countItems(QTreeWidgetItem* item)
{
    int count = 1;
    for (int i = 0; i < item->childCount(); ++i)
        count += countItems(item->child(i));
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir directory;
    auto project = generatedProject(directory.path());

    std::vector<double> tree;
    std::vector<double> bare;
    int items = 0;
    for (int run = 0; run < runs; ++run) {
        {
            ZELProjectTreeViewer viewer;
            QElapsedTimer timer;
            timer.start();
            viewer.initProjectTree(project);
            tree.push_back(double(timer.nsecsElapsed()) / 1e6);
            items = countItems(viewer.getProjectItem());
        }
        {
            QTreeWidget widget;
            QElapsedTimer timer;
            timer.start();
            auto* root = new QTreeWidgetItem(&widget, QStringList(QStringLiteral("Bench")));
            // The same shape: devices, then their objects below.
            const int perDevice = (items - 1) / kDevices;
            for (int d = 0; d < kDevices; ++d) {
                auto* device = new QTreeWidgetItem(root, QStringList(QStringLiteral("PLC%1").arg(d + 1)));
                for (int i = 1; i < perDevice; ++i)
                    new QTreeWidgetItem(device, QStringList(QStringLiteral("Item%1").arg(i)));
            }
            widget.expandAll();
            bare.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    const double treeMs = BenchProject::median(tree);
    const double bareMs = BenchProject::median(bare);
    std::printf("project tree: %d items, %.1f ms (median of %d)\n", items, treeMs, runs);
    std::printf("bare QTreeWidget: %.1f ms\n", bareMs);
    std::printf("ratio tree / bare: %.2f\n", bareMs > 0 ? treeMs / bareMs : 0.0);
    return 0;
}
