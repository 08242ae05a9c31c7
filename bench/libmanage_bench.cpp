// The library panel's search, per keystroke.
//
//   libmanage_bench [runs]   (5)
//
// One installed library of 5,000 entries (half with Chinese names, found by
// their pinyin initials) beside the built-in catalogue; each key of a typed
// word runs the panel's search (pinyin of every name, one tree walk, the
// result nodes). The peer: a QSortFilterProxyModel filtering the same names
// for the same keys, in the same run. Prints the medians in ms per key and
// their ratio. Runs on the platform Qt picks (QT_QPA_PLATFORM=offscreen
// without a display).

#include "autocombobox.h"
#include "libmanagerviewer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kEntries = 5000;

QStringList entryNames()
{
    QStringList names;
    for (int i = 0; i < kEntries; ++i)
        names << (i % 2 ? QStringLiteral("速度控制%1").arg(i) : QStringLiteral("MotionAxis%1").arg(i));
    return names;
}

QString libraryFile(const QTemporaryDir& dir, const QStringList& names)
{
    QJsonArray entries;
    for (const QString& name : names)
        entries.append(QJsonObject{{"funcType", "functionblock"}, {"funcName", name}});
    const QJsonObject root{
        {"libInfo", QJsonObject{{"companyName", "Bench"}, {"libName", "Big"}, {"version", "1"}, {"libCategory", "Big"}}},
        {"data", QJsonObject{{"libTypeData", entries}}}};
    const QString path = dir.filePath(QStringLiteral("big.json"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(root).toJson());
    return path;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

const QStringList kKeys = {"m", "mo", "mot", "moti", "motion", "s", "sd", "sdk", "sdkz", "axis1"};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QStringList names = entryNames();
    ZELLibManage::LibManagerViewer panel;
    panel.getManager()->parseExternImportLib(libraryFile(dir, names));
    panel.showLibItem(true, 1);

    QStringListModel model(names);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);

    std::vector<double> panelMs, proxyMs;
    int hits = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (const QString& key : kKeys) {
            panel.searchBox()->setEditText(key);
            hits += panel.searchNode()->childCount();
        }
        panelMs.push_back(double(timer.nsecsElapsed()) / 1e6 / kKeys.size());
        panel.searchBox()->setEditText(QString());

        timer.restart();
        for (const QString& key : kKeys) {
            proxy.setFilterFixedString(key);
            hits += proxy.rowCount();
        }
        proxyMs.push_back(double(timer.nsecsElapsed()) / 1e6 / kKeys.size());
        proxy.setFilterFixedString(QString());
    }
    const double ours = median(panelMs);
    const double peer = median(proxyMs);
    std::printf("entries %d, keys %d, runs %d (hits %d)\n", kEntries, int(kKeys.size()), runs, hits);
    std::printf("panel search      %8.3f ms/key\n", ours);
    std::printf("proxy model       %8.3f ms/key\n", peer);
    std::printf("ratio panel/proxy %8.2f\n", peer > 0 ? ours / peer : 0.0);
    return 0;
}
