// Every operation reaches the one store and forwards unchanged.

#include "nodes/zelprojectnodemanager.h"

#include "qsingleton.h"

namespace ZELStudio {

namespace {

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

} // namespace

bool ZELProjectNodeManager::deleteDevice(const QString& deviceName)
{
    return store()->deleteDevice(deviceName);
}

std::shared_ptr<Configuration> ZELProjectNodeManager::getDevice(const QString& deviceName)
{
    return store()->getDevice(deviceName);
}

std::shared_ptr<Configuration> ZELProjectNodeManager::takeDevice(const QString& deviceName)
{
    return store()->takeDevice(deviceName);
}

bool ZELProjectNodeManager::renameDevice(const QString& oldName, const QString& newName)
{
    return store()->renameDevice(oldName, newName);
}

bool ZELProjectNodeManager::addDevice(std::shared_ptr<Configuration> device)
{
    return store()->addDevice(device);
}

bool ZELProjectNodeManager::insertDevice(int index, std::shared_ptr<Configuration> device)
{
    return store()->insertDevice(index, device);
}

bool ZELProjectNodeManager::renameProject(const QString& oldName, const QString& newName)
{
    return store()->renameProject(oldName, newName);
}

void ZELProjectNodeManager::clearProject()
{
    store()->clearProject();
}

QString ZELProjectNodeManager::getProjectPath()
{
    return store()->getProjectPath();
}

QString ZELProjectNodeManager::getProjectDirectoryPath()
{
    return store()->getProjectDirectoryPath();
}

bool ZELProjectNodeManager::createPassword(const QString& password)
{
    return store()->createPassword(password);
}

bool ZELProjectNodeManager::getPassword(QString& key)
{
    return store()->getPassword(key);
}

bool ZELProjectNodeManager::clearPassword()
{
    return store()->clearPassword();
}

void ZELProjectNodeManager::setLibManagerViewe(LibraryBlockLookup* viewer)
{
    store()->setLibManagerViewe(viewer);
}

bool ZELProjectNodeManager::renameBusDevice(
    const QString& deviceName, const QString& protocolName, const QString& oldSlaveName, const QString& newName)
{
    return store()->renameBusDevice(deviceName, protocolName, oldSlaveName, newName);
}

bool ZELProjectNodeManager::renameChildConfiguration(
    const QString& deviceName, const QString& oldName, const QString& newName)
{
    return store()->renameChildConfiguration(deviceName, oldName, newName);
}

std::vector<std::shared_ptr<NetWorkConfiguration>> ZELProjectNodeManager::getNetWorkConfiguration(
    const QString& deviceName)
{
    return store()->getNetWorkConfiguration(deviceName);
}

bool ZELProjectNodeManager::addNetWorkConfiguration(
    const QString& deviceName, const QString& protocolName, std::shared_ptr<HardwareConfiguration> station)
{
    return store()->addNetWorkConfiguration(deviceName, protocolName, station);
}

bool ZELProjectNodeManager::insertNetWorkConfiguration(
    int index, const QString& deviceName, const QString& protocolName, std::shared_ptr<HardwareConfiguration> station)
{
    return store()->insertNetWorkConfiguration(index, deviceName, protocolName, station);
}

std::shared_ptr<HardwareConfiguration> ZELProjectNodeManager::getNetWorkSlaveStation(
    const QString& deviceName, const QString& protocolName, const QString& slaveName)
{
    return store()->getNetWorkSlaveStation(deviceName, protocolName, slaveName);
}

std::shared_ptr<HardwareConfiguration> ZELProjectNodeManager::takeNetWorkSlaveStation(
    const QString& deviceName, const QString& protocolName, const QString& slaveName)
{
    return store()->takeNetWorkSlaveStation(deviceName, protocolName, slaveName);
}

bool ZELProjectNodeManager::deleteNetWorkSlaveStation(
    const QString& deviceName, const QString& protocolName, const QString& slaveName)
{
    return store()->deleteNetWorkSlaveStation(deviceName, protocolName, slaveName);
}

std::vector<std::shared_ptr<HardwareConfiguration>> ZELProjectNodeManager::getNetWorkAllSlaveStation(
    const QString& deviceName, const QString& protocolName)
{
    return store()->getNetWorkAllSlaveStation(deviceName, protocolName);
}

std::vector<std::shared_ptr<HardwareConfiguration>> ZELProjectNodeManager::takeNetWorkAllSlaveStation(
    const QString& deviceName, const QString& protocolName)
{
    return store()->takeNetWorkAllSlaveStation(deviceName, protocolName);
}

bool ZELProjectNodeManager::deleteNetWorkAllSlaveStation(const QString& deviceName, const QString& protocolName)
{
    return store()->deleteNetWorkAllSlaveStation(deviceName, protocolName);
}

bool ZELProjectNodeManager::addNetWorkAllSlaveStation(const QString& deviceName, const QString& protocolName,
    std::vector<std::shared_ptr<HardwareConfiguration>> stations)
{
    return store()->addNetWorkAllSlaveStation(deviceName, protocolName, stations);
}

std::shared_ptr<HardwareConfiguration> ZELProjectNodeManager::getChildConfiguration(
    const QString& deviceName, const QString& childName)
{
    return store()->getChildConfiguration(deviceName, childName);
}

std::shared_ptr<OutwardExpansionConfiguration> ZELProjectNodeManager::takeChildConfiguration(
    const QString& deviceName, const QString& childName)
{
    return store()->takeChildConfiguration(deviceName, childName);
}

bool ZELProjectNodeManager::deleteChildConfiguration(const QString& deviceName, const QString& childName)
{
    return store()->deleteChildConfiguration(deviceName, childName);
}

std::vector<std::shared_ptr<HardwareConfiguration>> ZELProjectNodeManager::getAllChildConfiguration(
    const QString& deviceName)
{
    return store()->getAllChildConfiguration(deviceName);
}

bool ZELProjectNodeManager::addChildConfiguration(
    const QString& deviceName, std::shared_ptr<HardwareConfiguration> description)
{
    return store()->addChildConfiguration(deviceName, description);
}

bool ZELProjectNodeManager::insertChildConfiguration(
    int index, const QString& deviceName, std::shared_ptr<HardwareConfiguration> description)
{
    return store()->insertChildConfiguration(index, deviceName, description);
}

std::shared_ptr<Pou> ZELProjectNodeManager::getPou(const QString& deviceName, const QString& pouName)
{
    return store()->getPou(deviceName, pouName);
}

QStringList ZELProjectNodeManager::getPous(const QString& deviceName)
{
    return store()->getPous(deviceName);
}

std::vector<std::shared_ptr<Pou>> ZELProjectNodeManager::getAllPous(const QString& deviceName)
{
    return store()->getAllPous(deviceName);
}

bool ZELProjectNodeManager::addPou(const QString& deviceName, std::shared_ptr<Pou> pou, const FolderPath& folderPath)
{
    return store()->addPou(deviceName, pou, folderPath);
}

bool ZELProjectNodeManager::insertPou(
    int index, const QString& deviceName, std::shared_ptr<Pou> pou, const FolderPath& folderPath)
{
    return store()->insertPou(index, deviceName, pou, folderPath);
}

std::shared_ptr<Pou> ZELProjectNodeManager::takePou(
    const QString& deviceName, const QString& pouName, const FolderPath& folderPath)
{
    return store()->takePou(deviceName, pouName, folderPath);
}

bool ZELProjectNodeManager::deletePou(const QString& deviceName, const QString& pouName, const FolderPath& folderPath)
{
    return store()->deletePou(deviceName, pouName, folderPath);
}

bool ZELProjectNodeManager::renamePou(
    const QString& deviceName, const QString& oldName, const QString& newName, const FolderPath& folderPath)
{
    return store()->renamePou(deviceName, oldName, newName, folderPath);
}

bool ZELProjectNodeManager::updatePouInfo(const QString& deviceName, const QString& oldName, const QString& newName,
    const FolderPath& folderPath, PouType pouType, const QString& returnType, const QString& documentation)
{
    return store()->updatePouInfo(deviceName, oldName, newName, folderPath, pouType, returnType, documentation);
}

std::shared_ptr<Task> ZELProjectNodeManager::getTask(const QString& deviceName, const QString& taskName)
{
    return store()->getTask(deviceName, taskName);
}

std::vector<std::shared_ptr<Task>> ZELProjectNodeManager::getTasks(const QString& deviceName)
{
    return store()->getTasks(deviceName);
}

bool ZELProjectNodeManager::addTask(const QString& deviceName, std::shared_ptr<Task> task)
{
    return store()->addTask(deviceName, task);
}

bool ZELProjectNodeManager::insertTask(int index, const QString& deviceName, std::shared_ptr<Task> task)
{
    return store()->insertTask(index, deviceName, task);
}

std::shared_ptr<Task> ZELProjectNodeManager::takeTask(const QString& deviceName, const QString& taskName)
{
    return store()->takeTask(deviceName, taskName);
}

bool ZELProjectNodeManager::deleteTask(const QString& deviceName, const QString& taskName)
{
    return store()->deleteTask(deviceName, taskName);
}

bool ZELProjectNodeManager::renameTask(const QString& deviceName, const QString& oldName, const QString& newName)
{
    return store()->renameTask(deviceName, oldName, newName);
}

std::shared_ptr<PouInstance> ZELProjectNodeManager::getPouInstance(
    const QString& deviceName, const QString& taskName, const QString& instanceName)
{
    return store()->getPouInstance(deviceName, taskName, instanceName);
}

std::shared_ptr<PouInstance> ZELProjectNodeManager::getPouInstance(
    const QString& deviceName, const QString& taskName, int index)
{
    return store()->getPouInstance(deviceName, taskName, index);
}

bool ZELProjectNodeManager::addTaskInstance(
    const QString& deviceName, const QString& taskName, std::shared_ptr<PouInstance> instance)
{
    return store()->addTaskInstance(deviceName, taskName, instance);
}

bool ZELProjectNodeManager::insertTaskInstance(
    int index, const QString& deviceName, const QString& taskName, std::shared_ptr<PouInstance> instance)
{
    return store()->insertTaskInstance(index, deviceName, taskName, instance);
}

std::shared_ptr<PouInstance> ZELProjectNodeManager::takeTaskInstance(
    const QString& deviceName, const QString& taskName, const QString& instanceName)
{
    return store()->takeTaskInstance(deviceName, taskName, instanceName);
}

std::shared_ptr<PouInstance> ZELProjectNodeManager::takeTaskInstance(
    const QString& deviceName, const QString& taskName, int index)
{
    return store()->takeTaskInstance(deviceName, taskName, index);
}

bool ZELProjectNodeManager::deleteTaskInstance(
    const QString& deviceName, const QString& taskName, const QString& instanceName)
{
    return store()->deleteTaskInstance(deviceName, taskName, instanceName);
}

bool ZELProjectNodeManager::deleteTaskInstance(const QString& deviceName, const QString& taskName, const int& index)
{
    return store()->deleteTaskInstance(deviceName, taskName, index);
}

bool ZELProjectNodeManager::moveTaskInstance(const QString& deviceName, const QString& taskName, int from, int to)
{
    return store()->moveTaskInstance(deviceName, taskName, from, to);
}

bool ZELProjectNodeManager::renamePouInstance(
    const QString& deviceName, const QString& taskName, int index, const QString& newName)
{
    return store()->renamePouInstance(deviceName, taskName, index, newName);
}

bool ZELProjectNodeManager::updateTask(const QString& deviceName, const QString& taskName, const TaskKind& taskType,
    const QString& interval, const QString& priority, const QString& triggerMode, const QString& event,
    const QString& offset)
{
    return store()->updateTaskNode(deviceName, taskName, taskType, interval, priority, triggerMode, event, offset);
}

std::shared_ptr<GlobalVars> ZELProjectNodeManager::getGlobalVarList(const QString& deviceName, const QString& listName)
{
    return store()->getGlobalVarList(deviceName, listName);
}

bool ZELProjectNodeManager::addGlobalVarList(
    const QString& deviceName, std::shared_ptr<GlobalVars> list, const FolderPath& folderPath)
{
    return store()->addGlobalVarList(deviceName, list, folderPath);
}

bool ZELProjectNodeManager::insertGlobalVarList(
    int index, const QString& deviceName, std::shared_ptr<GlobalVars> list, const FolderPath& folderPath)
{
    return store()->insertGlobalVarList(index, deviceName, list, folderPath);
}

std::shared_ptr<GlobalVars> ZELProjectNodeManager::takeGlobalVarList(
    const QString& deviceName, const QString& listName, const FolderPath& folderPath)
{
    return store()->takeGlobalVarList(deviceName, listName, folderPath);
}

bool ZELProjectNodeManager::deleteGlobalVarList(
    const QString& deviceName, const QString& listName, const FolderPath& folderPath)
{
    return store()->deleteGlobalVarList(deviceName, listName, folderPath);
}

bool ZELProjectNodeManager::renameGlobalVarList(
    const QString& deviceName, const QString& oldName, const QString& newName, const FolderPath& folderPath)
{
    return store()->renameGlobalVarList(deviceName, oldName, newName, folderPath);
}

std::shared_ptr<CustomDataTypeList> ZELProjectNodeManager::getDataTypeVarList(
    const QString& deviceName, const QString& typeName)
{
    return store()->getDataTypeVarList(deviceName, typeName);
}

bool ZELProjectNodeManager::insertDataTypeVarList(
    int index, const QString& deviceName, std::shared_ptr<CustomDataTypeList> type)
{
    return store()->insertDataTypeVarList(index, deviceName, type);
}

std::shared_ptr<CustomDataTypeList> ZELProjectNodeManager::takeDataTypeVarList(
    const QString& deviceName, const QString& typeName)
{
    return store()->takeDataTypeVarList(deviceName, typeName);
}

bool ZELProjectNodeManager::deleteDataTypeVarList(const QString& deviceName, const QString& typeName)
{
    return store()->deleteDataTypeVarList(deviceName, typeName);
}

bool ZELProjectNodeManager::addDataType(const QString& deviceName, std::shared_ptr<CustomDataTypeList> type)
{
    return store()->addDataTypeVarList(deviceName, type);
}

bool ZELProjectNodeManager::renameDataTypeVarList(
    const QString& deviceName, const QString& oldName, const QString& newName, const FolderPath& folderPath)
{
    return store()->renameDutVarList(deviceName, oldName, newName, folderPath);
}

bool ZELProjectNodeManager::addGlobalVar(
    const QString& deviceName, const QString& listName, std::shared_ptr<Variable> variable, int index)
{
    return store()->addGlobalVar(deviceName, listName, variable, index);
}

bool ZELProjectNodeManager::deleteGlobalVar(const QString& deviceName, const QString& listName, const QString& varName)
{
    return store()->deleteGlobalVar(deviceName, listName, varName);
}

bool ZELProjectNodeManager::addPouVar(
    const QString& deviceName, const QString& pouName, std::shared_ptr<Variable> variable, int index)
{
    return store()->addPouVar(deviceName, pouName, variable, index);
}

bool ZELProjectNodeManager::deletePouVar(const QString& deviceName, const QString& pouName, const QString& varName)
{
    return store()->deletePouVar(deviceName, pouName, varName);
}

std::shared_ptr<ExtraPou> ZELProjectNodeManager::getExtraPou(
    const QString& deviceName, const QString& pouName, const QString& extraName)
{
    return store()->getExtraPou(deviceName, pouName, extraName);
}

bool ZELProjectNodeManager::addSfcAction(
    const QString& deviceName, const QString& pouName, std::shared_ptr<ExtraPou> action)
{
    return store()->addSfcAction(deviceName, pouName, action);
}

bool ZELProjectNodeManager::insertSfcAction(
    int index, const QString& deviceName, const QString& pouName, std::shared_ptr<ExtraPou> action)
{
    return store()->insertSfcAction(index, deviceName, pouName, action);
}

std::shared_ptr<ExtraPou> ZELProjectNodeManager::takeSfcAction(
    const QString& deviceName, const QString& pouName, const QString& name)
{
    return store()->takeSfcAction(deviceName, pouName, name);
}

bool ZELProjectNodeManager::deleteSfcAction(const QString& deviceName, const QString& pouName, const QString& name)
{
    return store()->deleteSfcAction(deviceName, pouName, name);
}

bool ZELProjectNodeManager::addSfcTranslate(
    const QString& deviceName, const QString& pouName, std::shared_ptr<ExtraPou> transition)
{
    return store()->addSfcTranslate(deviceName, pouName, transition);
}

bool ZELProjectNodeManager::insertSfcTranslate(
    int index, const QString& deviceName, const QString& pouName, std::shared_ptr<ExtraPou> transition)
{
    return store()->insertSfcTranslate(index, deviceName, pouName, transition);
}

std::shared_ptr<ExtraPou> ZELProjectNodeManager::takeSfcTranslate(
    const QString& deviceName, const QString& pouName, const QString& name)
{
    return store()->takeSfcTranslate(deviceName, pouName, name);
}

bool ZELProjectNodeManager::deleteSfcTranslate(const QString& deviceName, const QString& pouName, const QString& name)
{
    return store()->deleteSfcTranslate(deviceName, pouName, name);
}

} // namespace ZELStudio
