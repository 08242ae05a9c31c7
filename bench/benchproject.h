#pragma once

// What the project tree benchmarks share: the median of a run's figures and
// an empty project "Bench" in the store, with PLC devices to fill.

#include "base/qsingleton.h"
#include "configuration.h"
#include "hardwareconfiguration.h"
#include "plcopenproject.h"
#include "store/zelparsermanager.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace BenchProject {

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The store's project, with its folder at directory.
inline std::shared_ptr<ZELStudio::PLCOPENProject> emptyProject(const QString& directory)
{
    auto project = std::make_shared<ZELStudio::PLCOPENProject>();
    project->contentHeader.name = QStringLiteral("Bench");
    ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance()->setProjectInfo(
        project, directory + QStringLiteral("/Bench.project"), directory);
    return project;
}

inline std::shared_ptr<ZELStudio::Configuration> plcDevice(const QString& name)
{
    auto device = std::make_shared<ZELStudio::Configuration>();
    device->name = name;
    device->hardwareConfiguration->device.identification.type = QStringLiteral("50001");
    device->hardwareConfiguration->deviceCategory = QStringLiteral("PLC");
    return device;
}

} // namespace BenchProject
