#pragma once

// The project tree's node operations on the project store: devices, POUs,
// tasks and their instances, variable lists, data types, variables, SFC
// actions and transitions, buses and modules. Each forwards to the store
// operation of the same name with the same arguments and hands back its
// result unchanged; three forward to another name (updateTask to
// updateTaskNode, addDataType to addDataTypeVarList, renameDataTypeVarList
// to renameDutVarList). The facade adds no checks and holds no data.

#include "store/zelparsermanager.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace ZELStudio {

class ZELProjectNodeManager
{
public:
    ZELProjectNodeManager() {}
    ~ZELProjectNodeManager() {}

    // ---- project and devices
    bool deleteDevice(const QString& deviceName);
    std::shared_ptr<Configuration> getDevice(const QString& deviceName);
    std::shared_ptr<Configuration> takeDevice(const QString& deviceName);
    bool renameDevice(const QString& oldName, const QString& newName);
    bool addDevice(std::shared_ptr<Configuration> device);
    bool insertDevice(int index, std::shared_ptr<Configuration> device);
    bool renameProject(const QString& oldName, const QString& newName);
    void clearProject();
    QString getProjectPath();
    QString getProjectDirectoryPath();
    bool createPassword(const QString& password);
    bool getPassword(QString& key);
    bool clearPassword();

    // ---- configuration tree
    void setLibManagerViewe(LibraryBlockLookup* viewer);
    bool renameBusDevice(
        const QString& deviceName, const QString& protocolName, const QString& oldSlaveName, const QString& newName);
    bool renameChildConfiguration(const QString& deviceName, const QString& oldName, const QString& newName);
    std::vector<std::shared_ptr<NetWorkConfiguration>> getNetWorkConfiguration(const QString& deviceName);
    bool addNetWorkConfiguration(
        const QString& deviceName, const QString& protocolName, std::shared_ptr<HardwareConfiguration> station);
    bool insertNetWorkConfiguration(int index, const QString& deviceName, const QString& protocolName,
        std::shared_ptr<HardwareConfiguration> station);
    std::shared_ptr<HardwareConfiguration> getNetWorkSlaveStation(
        const QString& deviceName, const QString& protocolName, const QString& slaveName);
    std::shared_ptr<HardwareConfiguration> takeNetWorkSlaveStation(
        const QString& deviceName, const QString& protocolName, const QString& slaveName);
    bool deleteNetWorkSlaveStation(const QString& deviceName, const QString& protocolName, const QString& slaveName);
    std::vector<std::shared_ptr<HardwareConfiguration>> getNetWorkAllSlaveStation(
        const QString& deviceName, const QString& protocolName);
    std::vector<std::shared_ptr<HardwareConfiguration>> takeNetWorkAllSlaveStation(
        const QString& deviceName, const QString& protocolName);
    bool deleteNetWorkAllSlaveStation(const QString& deviceName, const QString& protocolName);
    bool addNetWorkAllSlaveStation(const QString& deviceName, const QString& protocolName,
        std::vector<std::shared_ptr<HardwareConfiguration>> stations);
    std::shared_ptr<HardwareConfiguration> getChildConfiguration(const QString& deviceName, const QString& childName);
    std::shared_ptr<OutwardExpansionConfiguration> takeChildConfiguration(
        const QString& deviceName, const QString& childName);
    bool deleteChildConfiguration(const QString& deviceName, const QString& childName);
    std::vector<std::shared_ptr<HardwareConfiguration>> getAllChildConfiguration(const QString& deviceName);
    bool addChildConfiguration(const QString& deviceName, std::shared_ptr<HardwareConfiguration> description);

    // ---- POUs, tasks and task instances
    bool insertChildConfiguration(
        int index, const QString& deviceName, std::shared_ptr<HardwareConfiguration> description);
    std::shared_ptr<Pou> getPou(const QString& deviceName, const QString& pouName);
    QStringList getPous(const QString& deviceName);
    std::vector<std::shared_ptr<Pou>> getAllPous(const QString& deviceName);
    bool addPou(const QString& deviceName, std::shared_ptr<Pou> pou, const FolderPath& folderPath);
    bool insertPou(int index, const QString& deviceName, std::shared_ptr<Pou> pou, const FolderPath& folderPath);
    std::shared_ptr<Pou> takePou(const QString& deviceName, const QString& pouName, const FolderPath& folderPath);
    bool deletePou(const QString& deviceName, const QString& pouName, const FolderPath& folderPath);
    bool renamePou(
        const QString& deviceName, const QString& oldName, const QString& newName, const FolderPath& folderPath);
    bool updatePouInfo(const QString& deviceName, const QString& oldName, const QString& newName,
        const FolderPath& folderPath, PouType pouType, const QString& returnType, const QString& documentation);
    std::shared_ptr<Task> getTask(const QString& deviceName, const QString& taskName);
    std::vector<std::shared_ptr<Task>> getTasks(const QString& deviceName);
    bool addTask(const QString& deviceName, std::shared_ptr<Task> task);
    bool insertTask(int index, const QString& deviceName, std::shared_ptr<Task> task);
    std::shared_ptr<Task> takeTask(const QString& deviceName, const QString& taskName);
    bool deleteTask(const QString& deviceName, const QString& taskName);
    bool renameTask(const QString& deviceName, const QString& oldName, const QString& newName);
    std::shared_ptr<PouInstance> getPouInstance(
        const QString& deviceName, const QString& taskName, const QString& instanceName);
    std::shared_ptr<PouInstance> getPouInstance(const QString& deviceName, const QString& taskName, int index);
    bool addTaskInstance(const QString& deviceName, const QString& taskName, std::shared_ptr<PouInstance> instance);
    bool insertTaskInstance(
        int index, const QString& deviceName, const QString& taskName, std::shared_ptr<PouInstance> instance);
    std::shared_ptr<PouInstance> takeTaskInstance(
        const QString& deviceName, const QString& taskName, const QString& instanceName);
    std::shared_ptr<PouInstance> takeTaskInstance(const QString& deviceName, const QString& taskName, int index);
    bool deleteTaskInstance(const QString& deviceName, const QString& taskName, const QString& instanceName);
    bool deleteTaskInstance(const QString& deviceName, const QString& taskName, const int& index);
    bool moveTaskInstance(const QString& deviceName, const QString& taskName, int from, int to);
    bool renamePouInstance(const QString& deviceName, const QString& taskName, int index, const QString& newName);
    bool updateTask(const QString& deviceName, const QString& taskName, const TaskKind& taskType,
        const QString& interval, const QString& priority, const QString& triggerMode, const QString& event,
        const QString& offset);

    // ---- variable lists and data types
    std::shared_ptr<GlobalVars> getGlobalVarList(const QString& deviceName, const QString& listName);
    bool addGlobalVarList(const QString& deviceName, std::shared_ptr<GlobalVars> list, const FolderPath& folderPath);
    bool insertGlobalVarList(
        int index, const QString& deviceName, std::shared_ptr<GlobalVars> list, const FolderPath& folderPath);
    std::shared_ptr<GlobalVars> takeGlobalVarList(
        const QString& deviceName, const QString& listName, const FolderPath& folderPath);
    bool deleteGlobalVarList(const QString& deviceName, const QString& listName, const FolderPath& folderPath);
    bool renameGlobalVarList(
        const QString& deviceName, const QString& oldName, const QString& newName, const FolderPath& folderPath);
    std::shared_ptr<CustomDataTypeList> getDataTypeVarList(const QString& deviceName, const QString& typeName);
    bool insertDataTypeVarList(int index, const QString& deviceName, std::shared_ptr<CustomDataTypeList> type);
    std::shared_ptr<CustomDataTypeList> takeDataTypeVarList(const QString& deviceName, const QString& typeName);
    bool deleteDataTypeVarList(const QString& deviceName, const QString& typeName);
    bool addDataType(const QString& deviceName, std::shared_ptr<CustomDataTypeList> type);
    bool renameDataTypeVarList(
        const QString& deviceName, const QString& oldName, const QString& newName, const FolderPath& folderPath);

    // ---- variables
    bool addGlobalVar(
        const QString& deviceName, const QString& listName, std::shared_ptr<Variable> variable, int index);
    bool deleteGlobalVar(const QString& deviceName, const QString& listName, const QString& varName);
    bool addPouVar(const QString& deviceName, const QString& pouName, std::shared_ptr<Variable> variable, int index);
    bool deletePouVar(const QString& deviceName, const QString& pouName, const QString& varName);

    // ---- SFC actions and transitions
    std::shared_ptr<ExtraPou> getExtraPou(const QString& deviceName, const QString& pouName, const QString& extraName);
    bool addSfcAction(const QString& deviceName, const QString& pouName, std::shared_ptr<ExtraPou> action);
    bool insertSfcAction(
        int index, const QString& deviceName, const QString& pouName, std::shared_ptr<ExtraPou> action);
    std::shared_ptr<ExtraPou> takeSfcAction(const QString& deviceName, const QString& pouName, const QString& name);
    bool deleteSfcAction(const QString& deviceName, const QString& pouName, const QString& name);
    bool addSfcTranslate(const QString& deviceName, const QString& pouName, std::shared_ptr<ExtraPou> transition);
    bool insertSfcTranslate(
        int index, const QString& deviceName, const QString& pouName, std::shared_ptr<ExtraPou> transition);
    std::shared_ptr<ExtraPou> takeSfcTranslate(const QString& deviceName, const QString& pouName, const QString& name);
    bool deleteSfcTranslate(const QString& deviceName, const QString& pouName, const QString& name);
};

} // namespace ZELStudio
