#include "facade/zelprojectmanager.h"

#include "plcopenproject.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

namespace ZELStudio {

namespace {
ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}
} // namespace

bool ZELProjectManager::handBack(bool done, std::shared_ptr<PLCOPENProject>& project, bool saveAgain)
{
    if (!done)
        return false;
    auto node = store()->getProjectNode();
    if (!node)
        return false;
    project = node;
    if (saveAgain)
        store()->saveProject();
    return true;
}

bool ZELProjectManager::open(const QString& path, std::shared_ptr<PLCOPENProject>& project)
{
    return handBack(store()->open(path), project, false);
}

bool ZELProjectManager::openProject(const QString& path, std::shared_ptr<PLCOPENProject>& project)
{
    return handBack(store()->openProject(path), project, false);
}

bool ZELProjectManager::newProject(const QString& directory, const QString& name,
                                   std::shared_ptr<PLCOPENProject>& project)
{
    return handBack(store()->newProject(directory, name), project, true);
}

bool ZELProjectManager::newProject(const QString& directory, const QString& name,
                                   std::shared_ptr<PLCOPENProject>& project,
                                   std::shared_ptr<HardwareConfiguration> device, int bodyLanguage)
{
    return handBack(store()->newProject(directory, name, std::move(device), bodyLanguage), project, true);
}

bool ZELProjectManager::newProject(const QString& directory, const QString& name,
                                   std::shared_ptr<PLCOPENProject>& project,
                                   QVector<std::shared_ptr<HardwareConfiguration>> devices, int bodyLanguage)
{
    return handBack(store()->newProject(directory, name, devices, bodyLanguage), project, true);
}

bool ZELProjectManager::save(const QString& path)
{
    return store()->save(path);
}

bool ZELProjectManager::saveOPCUA(const QString& path)
{
    return store()->saveOPCUA(path);
}

std::shared_ptr<PLCOPENProject> ZELProjectManager::getProjectNode()
{
    return store()->getProjectNode();
}

bool ZELProjectManager::saveAsProject(const QString& directory)
{
    return store()->saveAsProject(directory);
}

bool ZELProjectManager::saveProject()
{
    return store()->saveProject();
}

void ZELProjectManager::closeProject()
{
    store()->clearProject();
}

QString ZELProjectManager::getProjectPath()
{
    return store()->getProjectPath();
}

QString ZELProjectManager::getProjectDirectoryPath()
{
    return store()->getProjectDirectoryPath();
}

bool ZELProjectManager::saveDeviceDescription(const QString& path, std::shared_ptr<HardwareConfiguration> configuration)
{
    return store()->saveDeviceDescription(path, std::move(configuration));
}

bool ZELProjectManager::openDeviceDescription(std::shared_ptr<Configuration> configuration)
{
    return store()->openDeviceDescription(std::move(configuration));
}

} // namespace ZELStudio
