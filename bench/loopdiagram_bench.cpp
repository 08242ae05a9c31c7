// Loop diagrams from file to the first painted frame, offscreen.
//
// For each file: the parse (LoopConfigParser), the engine's items and
// routing (its own split of one build), and loadConfig on a shown view up
// to its first grabbed frame; beside, in the same run, the plain JSON parse
// of the same bytes (QJsonDocument::fromJson) and a scene of as many bare
// proxy widgets holding a QLabel, grabbed the same way. Last, a language
// change (reloadLocalizedTexts) on the speed template.
//
//   loopdiagram_bench [rounds, default 20]

#include "fontsubstitutions.h"
#include "loopconfigparser.h"
#include "loopdiagrammodel.h"
#include "loopdiagramview.h"
#include "looplayoutengine.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QJsonDocument>
#include <QLabel>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values.at(values.size() / 2);
}

// Twenty columns of ten blocks, each block wired to the one beside it.
QByteArray generatedFile()
{
    QByteArray nodes;
    QByteArray columns;
    QByteArray wires;
    for (int c = 0; c < 20; ++c) {
        QByteArray column;
        for (int r = 0; r < 10; ++r) {
            const QByteArray id = "b" + QByteArray::number(c) + "_" + QByteArray::number(r);
            nodes += (nodes.isEmpty() ? "" : ",") + QByteArray("{\"id\":\"") + id
                     + "\",\"type\":\"param\",\"title\":\"Block " + id + "\",\"valueBinding\":\"P" + id
                     + "\",\"unit\":\"ms\",\"showUnit\":true}";
            column += (column.isEmpty() ? "\"" : ",\"") + id + "\"";
            if (c > 0)
                wires += (wires.isEmpty() ? "" : ",") + QByteArray("{\"from\":\"b") + QByteArray::number(c - 1) + "_"
                         + QByteArray::number(r) + "\",\"to\":\"" + id + "\"}";
        }
        columns += (columns.isEmpty() ? "" : ",") + QByteArray("{\"nodes\":[") + column + "]}";
    }
    return "{\"loopKind\":\"generated\",\"nodes\":[" + nodes + "],\"columns\":[" + columns + "],\"connections\":["
           + wires + "]}";
}

struct Figures {
    double parseMs = 0, itemsMs = 0, routingMs = 0, frameMs = 0, jsonMs = 0, proxiesMs = 0;
    int blocks = 0;
};

Figures measure(const QString& path, int rounds)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    std::vector<double> parse, items, routing, frame, json, proxies;
    Figures figures;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        LoopDiagramModel model;
        LoopConfigParser::loadFromFile(path, &model, nullptr);
        parse.push_back(clock.nsecsElapsed() / 1e6);
        figures.blocks = model.nodes.size();

        QGraphicsScene scene;
        LoopLayoutEngine engine;
        engine.build(model, &scene, nullptr);
        items.push_back(engine.itemsNs() / 1e6);
        routing.push_back(engine.routingNs() / 1e6);

        LoopDiagramView view;
        view.resize(1200, 700);
        view.show();
        clock.restart();
        view.loadConfig(path, nullptr);
        view.grab();
        frame.push_back(clock.nsecsElapsed() / 1e6);

        clock.restart();
        const QJsonDocument document = QJsonDocument::fromJson(bytes);
        json.push_back(clock.nsecsElapsed() / 1e6);
        Q_UNUSED(document);

        // The peer: as many proxies holding a label, in a view, to the
        // first frame.
        QGraphicsView peer;
        peer.resize(1200, 700);
        peer.show();
        clock.restart();
        auto* peerScene = new QGraphicsScene(&peer);
        for (int i = 0; i < figures.blocks; ++i) {
            auto* proxy = new QGraphicsProxyWidget;
            proxy->setWidget(new QLabel(QStringLiteral("Block %1").arg(i)));
            proxy->setPos((i / 10) * 250, (i % 10) * 72);
            peerScene->addItem(proxy);
        }
        peer.setScene(peerScene);
        peer.grab();
        proxies.push_back(clock.nsecsElapsed() / 1e6);
    }
    figures.parseMs = median(parse);
    figures.itemsMs = median(items);
    figures.routingMs = median(routing);
    figures.frameMs = median(frame);
    figures.jsonMs = median(json);
    figures.proxiesMs = median(proxies);
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FontSubstitutions::install();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    QTemporaryDir scratch;
    const QString generated = scratch.filePath(QStringLiteral("generated_200.json"));
    {
        QFile out(generated);
        out.open(QIODevice::WriteOnly);
        out.write(generatedFile());
    }
    const QString templates = QStringLiteral(VELMORA_LOOP_TEMPLATES);
    const QStringList files{templates + "/current_loop.json", templates + "/speed_loop.json",
                            templates + "/position_loop.json", generated};

    std::printf("loop diagram to first frame, median of %d rounds (ms)\n", rounds);
    std::printf("%-20s %6s %8s %8s %8s %9s %9s %11s %10s %12s\n", "file", "blocks", "parse", "items", "routing",
                "frame", "fromJson", "proxies", "parse/json", "frame/proxies");
    for (const QString& path : files) {
        const Figures f = measure(path, rounds);
        std::printf("%-20s %6d %8.3f %8.3f %8.3f %9.3f %9.3f %11.3f %10.2f %12.2f\n",
                    qPrintable(QFileInfo(path).fileName()), f.blocks, f.parseMs, f.itemsMs, f.routingMs, f.frameMs,
                    f.jsonMs, f.proxiesMs, f.jsonMs > 0 ? f.parseMs / f.jsonMs : 0,
                    f.proxiesMs > 0 ? f.frameMs / f.proxiesMs : 0);
    }

    LoopDiagramView view;
    view.resize(1200, 700);
    view.show();
    view.loadConfig(templates + "/speed_loop.json", nullptr);
    std::vector<double> reloads;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        view.reloadLocalizedTexts(nullptr);
        view.grab();
        reloads.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::printf("reloadLocalizedTexts on speed_loop.json to the next frame: %.3f ms\n", median(reloads));
    return 0;
}
