#pragma once

// The devices of a project: each a controller configuration with its own
// description, PLC program, buses with their stations, expansion modules,
// axes, cam tables and OPC UA symbol configurations.

#include "camstructure.h"
#include "hardwareconfiguration.h"
#include "languagestrings.h"
#include "pou.h"
#include "symbolconfig.h"
#include "variablelists.h"

#include <QDataStream>
#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace ZELStudio {

// One bus of a device with the stations on it.
class NetWorkConfiguration
{
public:
    void addSlaveStation(std::shared_ptr<HardwareConfiguration> station);
    bool insertSlaveStation(int index, std::shared_ptr<HardwareConfiguration> station);
    bool deleteSlaveStation(const QString& name);
    bool deleteSlaveStation(const std::shared_ptr<HardwareConfiguration>& station);

    std::shared_ptr<HardwareConfiguration> hardwareConfiguration; // set before writing
    std::vector<std::shared_ptr<HardwareConfiguration>> slaveStations;
    QString protocolName;
    QString role;
    bool exportFlag = true; // not streamed
};

// One expansion module of a device with the buses it drives.
class OutwardExpansionConfiguration
{
public:
    std::shared_ptr<HardwareConfiguration> hardwareConfiguration; // set before writing
    std::vector<std::shared_ptr<NetWorkConfiguration>> netWorkConfigurations;
};

class Configuration
{
public:
    Configuration();
    // Empties the program, the description (in place, so that its other
    // holders see it emptied), the buses and the modules.
    ~Configuration();
    // A device is shared by pointer, never copied: its destruction empties
    // a description that a copy would share.
    Configuration(const Configuration&) = delete;
    Configuration& operator=(const Configuration&) = delete;

    bool addPou(std::shared_ptr<Pou> pou);
    bool insertPou(int index, std::shared_ptr<Pou> pou);
    bool addTask(std::shared_ptr<Task> task);
    bool addGlobalVar(std::shared_ptr<GlobalVars> list);
    void addChildConfiguration(std::shared_ptr<OutwardExpansionConfiguration> module);
    bool insertChildConfiguration(int index, std::shared_ptr<OutwardExpansionConfiguration> module);
    // Removes the first module whose description has that name (letter case ignored).
    bool deleteChildConfiguration(const QString& name);
    // Removes the first module whose description is that object.
    bool deleteChildConfiguration(const std::shared_ptr<HardwareConfiguration>& description);

    QString name;
    TaskConfig taskConfig;
    VariableManage variableManage;
    PouManage pouManage;
    std::shared_ptr<HardwareConfiguration> hardwareConfiguration; // never null
    std::vector<std::shared_ptr<NetWorkConfiguration>> netWorkConfigurations;
    std::vector<std::shared_ptr<OutwardExpansionConfiguration>> childConfigurations;
    bool exportFlag = true;       // not streamed
    bool hasExportContent = true; // not streamed
    // Folder trees by category (FolderCategory).
    std::map<int, std::vector<std::shared_ptr<FolderInfo>>> folders;
    std::set<QString> busProtocolNames; // not streamed
    std::vector<std::shared_ptr<LibraryInfo>> libraries;
    std::vector<std::shared_ptr<HardwareConfiguration>> axes;
    QList<QString> compiledAxisNames; // not streamed
    std::vector<std::shared_ptr<CamDataStructure>> cams;
    std::vector<std::shared_ptr<SymbolConfigStructure>> symbolConfigurations;
    QList<QString> compiledTaskNames; // not streamed
    QList<QString> compiledCamNames;  // not streamed
};

// The devices of a project in tree order.
class Configurations
{
public:
    bool addConfiguration(std::shared_ptr<Configuration> configuration);
    bool insertConfiguration(int index, std::shared_ptr<Configuration> configuration);
    bool deleteConfiguration(const std::shared_ptr<Configuration>& configuration);
    void clearConfiguration();

    std::vector<std::shared_ptr<Configuration>> configurations;
};

QDataStream& operator<<(QDataStream& stream, const NetWorkConfiguration& bus);
QDataStream& operator>>(QDataStream& stream, NetWorkConfiguration& bus);
QDataStream& operator<<(QDataStream& stream, const OutwardExpansionConfiguration& module);
QDataStream& operator>>(QDataStream& stream, OutwardExpansionConfiguration& module);
QDataStream& operator<<(QDataStream& stream, const Configuration& configuration);
QDataStream& operator>>(QDataStream& stream, Configuration& configuration);
QDataStream& operator<<(QDataStream& stream, const Configurations& configurations);
QDataStream& operator>>(QDataStream& stream, Configurations& configurations);

} // namespace ZELStudio
