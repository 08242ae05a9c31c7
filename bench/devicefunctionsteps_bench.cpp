// Milliseconds to create the function views of 10 drives with 15 drive
// functions each through the function factory (the nine step-page modules
// with their pages and navigation, and the six fixed functions), as the
// project tree does when a project opens, beside constructing 150 empty
// QWidgets in the same run.
//
//   devicefunctionsteps_bench [rounds, default 5]

#include "connector.h"
#include "devicefunctionbaseview.h"
#include "devicelistmanager.h"
#include "hardwareconfiguration.h"
#include "qsingleton.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace ZELStudio;

namespace {

constexpr int kDrives = 10;
const char* const kFunctions[] = {"60021", "60022", "60023", "60024", "60025", "60026", "60027", "60028",
                                  "60029", "60030", "60031", "60032", "60033", "60034", "60035"};
constexpr int kModuleIds[] = {60026, 60028, 60029, 60030, 60031, 60032, 60033, 60034, 60035};

// A version-0 description for every step-page module, filed in the catalogue.
bool fileModuleDescriptions(const QString& folder)
{
    for (int id : kModuleIds) {
        const QString dir = folder + QStringLiteral("/M%1/0").arg(id);
        QDir().mkpath(dir);
        QFile file(dir + QStringLiteral("/device.xml"));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(QStringLiteral("<DeviceDescription><Device><DeviceIdentification><Type>%1</Type><Id>1</Id>"
                                  "<Version>0</Version></DeviceIdentification><DeviceInfo><Name>M%1</Name>"
                                  "</DeviceInfo></Device></DeviceDescription>")
                       .arg(id)
                       .toUtf8());
        file.close();
        if (!QSingleton<DeviceListManager>::getInstance()->parseDeviceDescribeFile(file.fileName()))
            return false;
    }
    return true;
}

std::vector<std::shared_ptr<Connector>> connectors()
{
    std::vector<std::shared_ptr<Connector>> result;
    for (const char* type : kFunctions) {
        auto connector = std::make_shared<Connector>();
        connector->moduleType = QLatin1String(type);
        connector->strexplicit = QStringLiteral("true");
        connector->slotData->type = QLatin1String(type);
        connector->slotData->id = QStringLiteral("1");
        connector->slotData->version = QStringLiteral("0");
        result.push_back(connector);
    }
    return result;
}

double createViews(const std::vector<std::shared_ptr<Connector>>& functions, int& made)
{
    auto hw = std::make_shared<HardwareConfiguration>();
    QWidget tree;
    QElapsedTimer timer;
    timer.start();
    made = 0;
    for (int drive = 0; drive < kDrives; ++drive) {
        const QString name = QStringLiteral("Drive%1").arg(drive);
        for (const auto& connector : functions)
            made += DeviceFunctionBaseView::createFunctionView(name, hw, connector, &tree) ? 1 : 0;
    }
    return timer.nsecsElapsed() / 1e6;
}

double createWidgets(int count)
{
    QWidget tree;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i)
        new QWidget(&tree);
    return timer.nsecsElapsed() / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dir;
    if (!dir.isValid() || !fileModuleDescriptions(dir.path())) {
        std::fprintf(stderr, "could not file the module descriptions\n");
        return 1;
    }
    const auto functions = connectors();
    int made = 0;
    createViews(functions, made); // warm-up: registries, catalogue, styles
    std::vector<double> views, widgets;
    for (int round = 0; round < rounds; ++round) {
        views.push_back(createViews(functions, made));
        widgets.push_back(createWidgets(kDrives * int(std::size(kFunctions))));
    }
    const double v = median(views);
    const double w = median(widgets);
    std::printf("function views: %d drives x %zu functions, %d views made, median of %d rounds\n", kDrives,
                std::size(kFunctions), made, rounds);
    std::printf("  factory       %10.3f ms\n", v);
    std::printf("  empty widgets %10.3f ms\n", w);
    std::printf("  ratio factory / empty widgets: %.1f\n", v / w);
    return 0;
}
