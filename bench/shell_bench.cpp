// Start-up of the main window and opening a large project in it.
//
//   shell_bench [pous] [runs]   (1000 5)
//
// Three figures, medians of the runs, each from fresh child processes of
// this program (so every start is a cold start of the process):
//   - a start that builds the application and leaves without a window
//     (what "--version" costs), the peer of the next figure;
//   - a start up to the first shown (exposed) main window;
// and, in this process, opening a generated project of [pous] POUs through
// the window's open command beside opening it in the project store alone
// (the window adds the description pass, the tree and the layout reset).
// Runs on the platform Qt picks (set QT_QPA_PLATFORM=offscreen without a
// display).

#include "shellprompts.h"
#include "zelstudiodockviewer.h"

#include "configuration.h"
#include "hardwareconfiguration.h"
#include "passwordverifier.h"
#include "plcopenproject.h"
#include "store/messagesink.h"
#include "store/zelparsermanager.h"

#include "base/qsingleton.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace ZELStudio;

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double millis(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

std::shared_ptr<PLCOPENProject> generatedProject(int pouCount)
{
    auto project = std::make_shared<PLCOPENProject>();
    project->contentHeader.name = QStringLiteral("Bench");
    auto device = std::make_shared<Configuration>();
    device->name = QStringLiteral("PLC1");
    for (int p = 0; p < pouCount; ++p) {
        auto pou = std::make_shared<Pou>();
        pou->name = QStringLiteral("Pou%1").arg(p);
        pou->stBody = QStringLiteral("IF start THEN\n    counter := counter + %1;\nEND_IF;\n").arg(p);
        for (int v = 0; v < 10; ++v) {
            auto variable = std::make_shared<Variable>();
            variable->name = QStringLiteral("var%1_%2").arg(p).arg(v);
            variable->type = QStringLiteral("INT");
            variable->variableClass = QStringLiteral("VAR");
            pou->addVariable(variable, -1);
        }
        device->addPou(pou);
    }
    project->addDevice(device);
    project->users.addAdministratorUser();
    return project;
}

// Child roles.
int childNoWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    return 0;
}

int childFirstWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
    window.showMaximized();
    return QTest::qWaitForWindowExposed(&window, 20000) ? 0 : 1;
}

double runChild(const QString& role)
{
    QElapsedTimer timer;
    timer.start();
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {role});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return -1;
    return millis(timer);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--child-no-window") == 0)
        return childNoWindow(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--child-window") == 0)
        return childFirstWindow(argc, argv);

    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    ProjectMessages::setSink(std::make_shared<HeadlessMessageSink>());
    PasswordVerifier::setIterations(1000);
    const QStringList args = app.arguments();
    const int pous = args.size() > 1 ? args.at(1).toInt() : 1000;
    const int runs = std::max(1, args.size() > 2 ? args.at(2).toInt() : 5);

    std::vector<double> bare, shown;
    for (int run = 0; run < runs; ++run) {
        bare.push_back(runChild(QStringLiteral("--child-no-window")));
        shown.push_back(runChild(QStringLiteral("--child-window")));
    }

    QTemporaryDir root;
    const QString directory = root.path() + QStringLiteral("/Bench");
    QDir().mkpath(directory);
    ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
    if (!store->newProject(directory, QStringLiteral("Bench")))
        return 1;
    const QString path = store->getProjectPath();
    store->setProjectInfo(generatedProject(pous), path, directory);
    if (!store->saveProject())
        return 2;

    std::vector<double> storeOpens, windowOpens;
    ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
    window.setPrompts(std::make_shared<HeadlessShellPrompts>());
    // The generated device's model counts as installed.
    window.setValidDevices({{QString(), std::make_shared<HardwareConfiguration>()}});
    window.resize(1200, 800);
    window.show();
    QTest::qWaitForWindowExposed(&window);
    for (int run = 0; run < runs; ++run) {
        // The user opens a project from the event loop, which has run
        // between two opens: what the last open left queued (the pages'
        // layout requests, the store's release of the previous project) is
        // done by then.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        if (!store->openProject(path))
            return 3;
        storeOpens.push_back(millis(timer));
        timer.restart();
        if (!window.openProject(path))
            return 4;
        windowOpens.push_back(millis(timer));
    }

    const double b = median(bare), s = median(shown);
    // The first open builds the tree into an empty window; the later ones
    // first clear the previous tree, which must not cost more than a build.
    const double first = windowOpens.front();
    const std::vector<double> reopens(windowOpens.begin() + (windowOpens.size() > 1 ? 1 : 0), windowOpens.end());
    const double so = median(storeOpens), wo = median(windowOpens);
    std::printf("start without window      %9.1f ms\n", b);
    std::printf("start to first shown window %7.1f ms  (x%.1f, +%.1f ms for the window)\n", s, s / b, s - b);
    std::printf("project of %d POUs, %d runs (medians)\n", pous, runs);
    std::printf("  open in the store       %9.1f ms\n", so);
    std::printf("  open in the main window %9.1f ms  (x%.2f)\n", wo, wo / std::max(so, 0.001));
    std::printf("  first open in the window %8.1f ms\n", first);
    std::printf("  re-open in the window   %9.1f ms  (x%.2f the first open)\n", median(reopens),
                median(reopens) / std::max(first, 0.001));
    return 0;
}
