// The store's POUs, tasks and the POU instances that tasks call.

#include "store/storelookup.h"
#include "store/zelparsermanager.h"

#include "configuration.h"
#include "modelcontainer.h"
#include "devicefactory.h"
#include "plcopenproject.h"

namespace ZELStudio {

using StoreLookup::sameName;

namespace {

std::shared_ptr<PouInstance> instanceAt(const Task& task, int index)
{
    if (index < 0 || index >= int(task.pouInstances.size()))
        return nullptr;
    return task.pouInstances[std::size_t(index)];
}

} // namespace

// --------------------------------------------------------------------- POUs

std::shared_ptr<Pou> ZELParserManager::getPou(const QString& deviceName, const QString& pouName) const
{
    return getPou(getDevice(deviceName), pouName);
}

std::shared_ptr<Pou> ZELParserManager::getPou(std::shared_ptr<Configuration> device, const QString& pouName) const
{
    return device ? StoreLookup::byName(device->pouManage.pous, pouName) : nullptr;
}

QStringList ZELParserManager::getPous(const QString& deviceName) const
{
    QStringList names;
    for (const auto& pou : getAllPous(deviceName)) {
        if (pou)
            names << pou->name;
    }
    return names;
}

std::vector<std::shared_ptr<Pou>> ZELParserManager::getAllPous(const QString& deviceName) const
{
    const auto device = getDevice(deviceName);
    return device ? device->pouManage.pous : std::vector<std::shared_ptr<Pou>>();
}

bool ZELParserManager::addPou(const QString& deviceName, std::shared_ptr<Pou> pou, const FolderPath& folderPath)
{
    return insertPou(-1, deviceName, std::move(pou), folderPath);
}

bool ZELParserManager::insertPou(int index, const QString& deviceName, std::shared_ptr<Pou> pou,
                                 const FolderPath& folderPath)
{
    const auto device = getDevice(deviceName);
    if (!device || !pou || refuseTakenObjectName(*device, pou->name, false))
        return false;
    const QString name = pou->name;
    device->pouManage.insertPou(index, std::move(pou));
    addFolderContent(getFolderInfo(device, PouFolder, folderPath), name);
    return true;
}

std::shared_ptr<Pou> ZELParserManager::takePou(const QString& deviceName, const QString& pouName,
                                               const FolderPath& folderPath)
{
    const auto device = getDevice(deviceName);
    auto pou = getPou(device, pouName);
    if (!pou)
        return nullptr;
    deleteFolderContent(getFolderInfo(device, PouFolder, folderPath), pouName);
    device->pouManage.deletePou(pou);
    return pou;
}

bool ZELParserManager::deletePou(const QString& deviceName, const QString& pouName, const FolderPath& folderPath)
{
    return takePou(deviceName, pouName, folderPath) != nullptr;
}

bool ZELParserManager::renamePou(const QString& deviceName, const QString& oldName, const QString& newName,
                                 const FolderPath& folderPath)
{
    const auto device = getDevice(deviceName);
    const auto pou = getPou(device, oldName);
    if (!pou)
        return false;
    renameFolderContent(getFolderInfo(device, PouFolder, folderPath), oldName, newName);
    pou->name = newName;
    renamePouInstance(deviceName, oldName, newName);
    return true;
}

bool ZELParserManager::updatePouInfo(const QString& deviceName, const QString& oldName, const QString& newName,
                                     const FolderPath& folderPath, PouType pouType, const QString& returnType,
                                     const QString& documentation)
{
    const auto pou = getPou(deviceName, oldName);
    if (!pou)
        return false;
    pou->returnType = returnType;
    pou->pouType = pouType;
    pou->documentation = documentation;
    return renamePou(deviceName, oldName, newName, folderPath);
}

std::set<QString> ZELParserManager::getPouNamesByPouType(const QString& deviceName, PouType pouType) const
{
    std::set<QString> names;
    for (const auto& pou : getAllPous(deviceName)) {
        if (pou && pou->pouType == pouType)
            names.insert(pou->name.toUpper());
    }
    return names;
}

bool ZELParserManager::isFunctionBlockTypeByPou(const QString& deviceName, const QString& pouName) const
{
    return getPouNamesByPouType(deviceName, FunctionBlockPou).count(pouName.toUpper()) > 0;
}

std::set<QString> ZELParserManager::getAllPouNames() const
{
    std::set<QString> names;
    if (!m_project)
        return names;
    for (const auto& device : m_project->configurations.configurations) {
        if (!device)
            continue;
        for (const auto& pou : device->pouManage.pous) {
            if (pou)
                names.insert(pou->name.toUpper());
        }
    }
    return names;
}

// -------------------------------------------------------------------- tasks

std::shared_ptr<Task> ZELParserManager::getTask(const QString& deviceName, const QString& taskName) const
{
    return getTask(getDevice(deviceName), taskName);
}

std::shared_ptr<Task> ZELParserManager::getTask(std::shared_ptr<Configuration> device, const QString& taskName) const
{
    return device ? StoreLookup::byName(device->taskConfig.tasks, taskName) : nullptr;
}

std::vector<std::shared_ptr<Task>> ZELParserManager::getTasks(const QString& deviceName) const
{
    const auto device = getDevice(deviceName);
    return device ? device->taskConfig.tasks : std::vector<std::shared_ptr<Task>>();
}

bool ZELParserManager::addTask(const QString& deviceName, std::shared_ptr<Task> task)
{
    return insertTask(-1, deviceName, std::move(task));
}

bool ZELParserManager::insertTask(int index, const QString& deviceName, std::shared_ptr<Task> task)
{
    const auto device = getDevice(deviceName);
    if (!device || !task)
        return false;
    device->taskConfig.insertTask(index, std::move(task));
    return true;
}

std::shared_ptr<Task> ZELParserManager::takeTask(const QString& deviceName, const QString& taskName)
{
    const auto device = getDevice(deviceName);
    auto task = getTask(device, taskName);
    if (task)
        device->taskConfig.deleteTask(task);
    return task;
}

bool ZELParserManager::deleteTask(const QString& deviceName, const QString& taskName)
{
    return takeTask(deviceName, taskName) != nullptr;
}

bool ZELParserManager::renameTask(const QString& deviceName, const QString& oldName, const QString& newName)
{
    const auto task = getTask(deviceName, oldName);
    if (!task)
        return false;
    task->name = newName;
    return true;
}

bool ZELParserManager::updateTaskNode(const QString& deviceName, const QString& taskName, TaskKind taskType,
                                      const QString& interval, const QString& priority, const QString& triggerMode,
                                      const QString& event, const QString& offset)
{
    if (!m_project)
        return false;
    for (const auto& device : m_project->configurations.configurations) {
        if (!device || device->name != deviceName)
            continue;
        for (const auto& task : device->taskConfig.tasks) {
            if (!task || task->name != taskName)
                continue;
            task->kind = taskType;
            task->interval = interval;
            task->priority = priority;
            task->triggerMode = triggerMode;
            task->event = event;
            task->offset = offset;
            break;
        }
        break;
    }
    return true;
}

QMap<QString, QString> ZELParserManager::getTaskObjectInfo(const QString& deviceName, bool remember)
{
    QMap<QString, QString> objects;
    const auto device = getDevice(deviceName);
    if (!device || !device->hardwareConfiguration)
        return objects;
    bool ok = false;
    const int typeCode = device->hardwareConfiguration->device.identification.type.trimmed().toInt(&ok, 10);
    if (!ok || !DeviceFactory::isMotionControlType(typeCode))
        return objects;
    for (const auto& task : device->taskConfig.tasks) {
        if (task)
            objects.insert(task->name, QStringLiteral("PLCTaskItem"));
    }
    if (remember)
        device->compiledTaskNames = objects.keys();
    return objects;
}

bool ZELParserManager::isChangeTaskObjectInfo(const QString&) const
{
    return false;
}

// ----------------------------------------------------------- task instances

bool ZELParserManager::addTaskInstance(const QString& deviceName, const QString& taskName,
                                       std::shared_ptr<PouInstance> instance)
{
    return insertTaskInstance(-1, deviceName, taskName, std::move(instance));
}

bool ZELParserManager::insertTaskInstance(int index, const QString& deviceName, const QString& taskName,
                                          std::shared_ptr<PouInstance> instance)
{
    const auto task = getTask(deviceName, taskName);
    if (!task || !instance)
        return false;
    task->insertPouInstance(index, std::move(instance));
    return true;
}

std::shared_ptr<PouInstance> ZELParserManager::getPouInstance(const QString& deviceName, const QString& taskName,
                                                              int index) const
{
    const auto task = getTask(deviceName, taskName);
    return task ? instanceAt(*task, index) : nullptr;
}

std::shared_ptr<PouInstance> ZELParserManager::getPouInstance(const QString& deviceName, const QString& taskName,
                                                              const QString& instanceName) const
{
    const auto task = getTask(deviceName, taskName);
    return task ? StoreLookup::byName(task->pouInstances, instanceName) : nullptr;
}

std::shared_ptr<PouInstance> ZELParserManager::takeTaskInstance(const QString& deviceName, const QString& taskName,
                                                                int index)
{
    const auto task = getTask(deviceName, taskName);
    if (!task)
        return nullptr;
    auto instance = instanceAt(*task, index);
    if (instance)
        task->pouInstances.erase(task->pouInstances.begin() + index);
    return instance;
}

std::shared_ptr<PouInstance> ZELParserManager::takeTaskInstance(const QString& deviceName, const QString& taskName,
                                                                const QString& instanceName)
{
    const auto task = getTask(deviceName, taskName);
    if (!task)
        return nullptr;
    auto instance = StoreLookup::byName(task->pouInstances, instanceName);
    StoreLookup::removeObject(task->pouInstances, instance);
    return instance;
}

bool ZELParserManager::deleteTaskInstance(const QString& deviceName, const QString& taskName, const int& index)
{
    return takeTaskInstance(deviceName, taskName, index) != nullptr;
}

bool ZELParserManager::deleteTaskInstance(const QString& deviceName, const QString& taskName,
                                          const QString& instanceName)
{
    return takeTaskInstance(deviceName, taskName, instanceName) != nullptr;
}

bool ZELParserManager::moveTaskInstance(const QString& deviceName, const QString& taskName, int from, int to)
{
    const auto task = getTask(deviceName, taskName);
    if (!task)
        return false;
    auto& instances = task->pouInstances;
    const int count = int(instances.size());
    if (from < 0 || from >= count || to < 0 || to >= count)
        return false;
    auto moved = instances[std::size_t(from)];
    instances.erase(instances.begin() + from);
    ModelContainer::insertAt(instances, to, std::move(moved));
    return true;
}

bool ZELParserManager::renamePouInstance(const QString& deviceName, const QString& oldName, const QString& newName)
{
    const auto device = getDevice(deviceName);
    if (!device)
        return false;
    for (const auto& task : device->taskConfig.tasks) {
        if (!task)
            continue;
        for (const auto& instance : task->pouInstances) {
            // A call with its own instance name keeps it.
            if (instance && sameName(instance->programName(), oldName))
                instance->name = PouInstance::callName(newName, instance->instanceName() == instance->programName()
                                                                    ? QString()
                                                                    : instance->instanceName());
        }
    }
    return true;
}

bool ZELParserManager::renamePouInstance(const QString& deviceName, const QString& taskName, int index,
                                         const QString& newName)
{
    const auto device = getDevice(deviceName);
    if (!device)
        return false;
    // All or nothing: every task of that name must have the index.
    std::vector<std::shared_ptr<PouInstance>> renamed;
    for (const auto& task : device->taskConfig.tasks) {
        if (!task || task->name != taskName)
            continue;
        auto instance = instanceAt(*task, index);
        if (!instance)
            return false;
        renamed.push_back(std::move(instance));
    }
    for (const auto& instance : renamed)
        instance->name = newName;
    return true;
}

std::set<QString> ZELParserManager::getAllPouInstanceName(const QString& deviceName) const
{
    std::set<QString> names;
    for (const auto& task : getTasks(deviceName)) {
        if (!task)
            continue;
        for (const auto& instance : task->pouInstances) {
            if (instance)
                names.insert(instance->name);
        }
    }
    return names;
}

} // namespace ZELStudio
