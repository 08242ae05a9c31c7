// The drag rules of the project tree, per drag-move event.
//
//   projecttreedrag_bench [rounds]   (5)
//
// The project: one PLC with 1,561 POUs (programs, function blocks), 100
// global variable lists and 30 tasks of 10 program calls, about 2,000
// items. A POU is picked up and the decision of every drag-move event is
// taken over every item of the tree in turn, as a cursor passing over
// them would. The peer: a bare QTreeWidget with as many items receiving
// the same number of drag-move events on its viewport, in the same run.
// Prints the median time per event, its share of a 16 ms frame, and the
// ratio to the peer. Set QT_QPA_PLATFORM=offscreen without a display.

#include "zelprojecttreeviewer.h"

#include "benchproject.h"

#include "pou.h"
#include "variablelists.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cstdio>
#include <vector>

using namespace ZELStudio;

namespace {

constexpr int kPous = 1561;
constexpr int kLists = 100;
constexpr int kTasks = 30;
constexpr int kCalls = 10;
constexpr double kFrameMs = 16.0;

std::shared_ptr<PLCOPENProject> generatedProject(const QString& directory)
{
    auto project = BenchProject::emptyProject(directory);
    auto device = BenchProject::plcDevice(QStringLiteral("PLC1"));
    for (int p = 0; p < kPous; ++p) {
        auto pou = std::make_shared<Pou>();
        pou->name = QStringLiteral("Pou%1").arg(p);
        pou->pouType = p % 3 == 2 ? FunctionBlockPou : ProgramPou;
        device->pouManage.addPou(pou);
    }
    BenchProject::addLists(*device, kLists);
    BenchProject::addTasks(*device, kTasks, kCalls,
                           [](int t, int c) { return QStringLiteral("Pou%1").arg((t * kCalls + c) * 3); });
    QSingleton<ZELParserManager>::getInstance()->addDevice(device);
    return project;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir directory;
    auto project = generatedProject(directory.path());

    ZELProjectTreeViewer viewer;
    viewer.initProjectTree(project);
    QList<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(&viewer); *it; ++it)
        items.append(*it);
    viewer.setDragItem(viewer.getTreeNodeByName(viewer.getProjectItem(), PouNode, QStringLiteral("Pou1")));

    QTreeWidget bare;
    bare.setDragDropMode(QAbstractItemView::DragDrop);
    bare.resize(400, 800);
    auto* root = new QTreeWidgetItem(&bare, QStringList(QStringLiteral("Bench")));
    for (int i = 1; i < items.size(); ++i)
        new QTreeWidgetItem(root, QStringList(QStringLiteral("Item%1").arg(i)));
    bare.expandAll();
    QMimeData mime;
    mime.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray());

    std::vector<double> tree;
    std::vector<double> peer;
    int accepted = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        accepted = 0;
        for (QTreeWidgetItem* target : items)
            accepted += viewer.acceptsDrag(target) ? 1 : 0;
        tree.push_back(double(timer.nsecsElapsed()) / 1e6 / items.size());

        timer.restart();
        for (int i = 0; i < items.size(); ++i) {
            QDragMoveEvent move(QPoint(20, (i * 7) % 780), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(bare.viewport(), &move);
        }
        peer.push_back(double(timer.nsecsElapsed()) / 1e6 / items.size());
    }
    const double treeMs = BenchProject::median(tree);
    const double peerMs = BenchProject::median(peer);
    std::printf("project tree: %d items, %d accepting targets\n", int(items.size()), accepted);
    std::printf("drag-move decision: %.2f us per event, %.4f%% of a 16 ms frame (median of %d)\n",
                treeMs * 1000.0, 100.0 * treeMs / kFrameMs, rounds);
    std::printf("bare QTreeWidget drag-move: %.2f us per event, %.4f%% of a frame\n", peerMs * 1000.0,
                100.0 * peerMs / kFrameMs);
    std::printf("ratio tree / bare: %.2f\n", peerMs > 0 ? treeMs / peerMs : 0.0);
    return 0;
}
