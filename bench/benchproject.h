#pragma once

// What the project tree benchmarks share: the median of a run's figures and
// an empty project "Bench" in the store, with PLC devices to fill.

#include "base/qsingleton.h"
#include "configuration.h"
#include "hardwareconfiguration.h"
#include "plcopenproject.h"
#include "pou.h"
#include "store/zelparsermanager.h"
#include "variablelists.h"

#include <algorithm>
#include <functional>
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

// count global variable lists "Gvl<n>".
inline void addLists(ZELStudio::Configuration& device, int count)
{
    for (int l = 0; l < count; ++l) {
        auto list = std::make_shared<ZELStudio::GlobalVars>();
        list->name = QStringLiteral("Gvl%1").arg(l);
        device.variableManage.addGlobalVar(list);
    }
}

// tasks "Task<t>" of calls each; callName(t, c) names call c of task t.
inline void addTasks(ZELStudio::Configuration& device, int tasks, int calls,
                     const std::function<QString(int, int)>& callName)
{
    for (int t = 0; t < tasks; ++t) {
        auto task = std::make_shared<ZELStudio::Task>();
        task->name = QStringLiteral("Task%1").arg(t);
        for (int c = 0; c < calls; ++c) {
            auto call = std::make_shared<ZELStudio::PouInstance>();
            call->name = callName(t, c);
            task->addPouInstance(call);
        }
        device.taskConfig.addTask(task);
    }
}

} // namespace BenchProject
