#pragma once

// The one owner of the open PLC project: the project model, the project
// file with its lock, the XML parser, and the queries and edits that the
// project tree, the pages, the build and the device link address to a
// device by name.
//
// Conventions of every operation:
// - A device is the first project device whose upper-cased name equals the
//   upper-cased given name.
// - A missing project, device or item gives null, an empty text or list or
//   false, and changes nothing.
// - Shared pointers point into the live model; nothing is copied.
// - No operation marks the project as changed or saves it.
// - Messages go through the project message sink (messagesink.h), so that
//   tests and command-line runs stay headless.
//
// Everything runs on the GUI thread and takes no lock, with one exception:
// getDeviceLinkInfo may be called from a link thread. Off the GUI thread it
// hands over a copy of the record that the GUI thread last built for that
// device (see deviceinfo part below).

#include "customdatadesc.h"

#include <QMap>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "configuration.h"
#include "devicebase.h"
#include "extendtypes.h"
#include "hardwareconfiguration.h"
#include "libraryblocklookup.h"
#include "store/projectlock.h"
#include "tracestructure.h"

class QIODevice;

namespace ZELStudio {

class IParser;
class PLCOPENProject;
class Configuration;
class SymbolConfigStructure;
class ZELCentralViewer;
class CrossReferenceViewer;
class SearchViewer;
class DUTContent; // the built-in structure table (builtinstructmanager.h)

// A folder path: folder names from the top level down.
using FolderPath = QVector<QString>;
// A container's variables by the UTF-8 bytes of their upper-cased names.
using VariableNameMap = std::map<std::string, std::shared_ptr<Variable>>;

// A link record with the verdict on it: a record whose station number
// cannot be addressed is refused (ok false, error says why) and carries no
// link kind, so nothing is ever sent to another station in its place.
class DeviceLinkCheck
{
public:
    TarselMonitor::DeviceBase::DeviceBaseInfo info;
    bool ok = true;
    QString error;
};

class ZELParserManager
{
public:
    // The project file's frame.
    static constexpr qint32 ProjectMagic = qint32(0xA0B0C0D1u);
    static constexpr qint32 ProjectVersion = 1;
    static QString projectFileName() { return QStringLiteral("project.prj"); }

    ZELParserManager();
    ~ZELParserManager();

    ZELParserManager(const ZELParserManager&) = delete;
    ZELParserManager& operator=(const ZELParserManager&) = delete;

    // ---- project life cycle -------------------------------------------
    // Creates and locks <directory>/project.prj with a new project (one
    // device per description, named after it or "device"; the one-device
    // form always "device"). The project open before stays open, and keeps
    // its lock, when the new one cannot be created.
    bool newProject(const QString& directory, const QString& projectName);
    bool newProject(const QString& directory, const QString& projectName,
                    std::shared_ptr<HardwareConfiguration> description, int bodyLanguage);
    bool newProject(const QString& directory, const QString& projectName,
                    const QVector<std::shared_ptr<HardwareConfiguration>>& descriptions, int bodyLanguage);
    // Locks and reads a project file. Refused (previous project, path and
    // lock kept): a file that cannot be opened or is locked by another
    // process, a path failing the path rules, a wrong magic number (no
    // message) and a damaged body (one the reader refuses or that has
    // bytes left over). A relative path is taken from the working folder.
    bool openProject(const QString& path);
    // The absolute form of a project file path: canonical where the file
    // exists, otherwise absolute and cleaned.
    static QString absoluteProjectPath(const QString& path);
    // Rewrites the project file (atomically: the old file stays whole until
    // the new one is complete) and keeps it locked.
    bool saveProject();
    // Writes <directory>/project.prj and makes it the project path; the lock
    // moves with the next saveProject. Refused when another instance holds
    // that project.
    bool saveAsProject(const QString& directory);
    // Releases the held lock; the project stays loaded.
    void closeOpenedFile();
    // Removes all devices of the open project and releases the lock; the
    // project, its path and directory stay.
    void clearProject();
    // Puts back a project noted before (an abandoned open or import). The
    // lock is the caller's business (ZELStudioManager keeps it matching).
    void setProjectInfo(std::shared_ptr<PLCOPENProject> project, const QString& path, const QString& directory);
    bool renameProject(const QString& oldName, const QString& newName);
    std::shared_ptr<PLCOPENProject> getProjectNode() const;
    QString getProjectPath() const;
    QString getProjectDirectoryPath() const;
    // Writes the frame and the model; false when a write failed.
    bool serializeData(QIODevice* device);
    // The lock file the held project is locked through; empty when none.
    QString heldLockPath() const;
    // Releases the held lock and gives it to the caller, who may hand it
    // back with adoptLock (the life cycle keeps the lock of a project it
    // puts back after a refused login).
    ProjectLock takeLock();
    void adoptLock(ProjectLock lock);

    // ---- XML files (through the parser) ---------------------------------
    bool open(const QString& path);
    // What the last open could not carry into the project; empty when
    // nothing was lost.
    QString lastImportReport() const;
    bool save(const QString& path);
    bool saveDeviceDescription(const QString& path, std::shared_ptr<HardwareConfiguration> description);
    bool saveOPCUA(const QString& path);
    bool saveOPCUA(const QString& path, std::shared_ptr<Configuration> device,
                   std::shared_ptr<SymbolConfigStructure> symbols);
    // How many chosen variables the last OPC UA export wrote.
    int lastOpcUaVariableCount() const;
    // The variables the last OPC UA export left out, their type having no
    // node form: "list or instance.path (declared type)".
    QStringList lastOpcUaLeftOut() const;
    // Reads <project directory>/<device>/devdesc.xml into the device's main
    // description. False for a device name that is no safe folder name.
    bool openDeviceDescription(std::shared_ptr<Configuration> device);

    // ---- project attributes --------------------------------------------
    // Stores only a salted verifier of the password.
    bool createPassword(const QString& password);
    bool getPassword(QString& key) const;
    // Whether a typed password matches the project's key.
    bool checkPassword(const QString& password) const;
    bool clearPassword();
    bool setChangedFlag(bool changed);
    bool getChangedFlag(bool& changed) const;
    bool setTraceManage(const TraceStructure& trace);
    TraceStructure getTraceManage() const;

    // ---- shared views (registered by the main window, read by editors) --
    void setCentraViewer(ZELCentralViewer* viewer) { m_centralViewer = viewer; }
    ZELCentralViewer* getCentraViewer() const { return m_centralViewer; }
    // The library catalogue's look-ups (the catalogue and its panel lie
    // above the store).
    void setLibManagerViewe(LibraryBlockLookup* viewer) { m_libManagerViewer = viewer; }
    LibraryBlockLookup* getLibManagerViewer() const { return m_libManagerViewer; }
    void setCrossViewer(CrossReferenceViewer* viewer) { m_crossViewer = viewer; }
    CrossReferenceViewer* getCrossViewer() const { return m_crossViewer; }
    void setSearchViewer(SearchViewer* viewer) { m_searchViewer = viewer; }
    SearchViewer* getSearchViewer() const { return m_searchViewer; }

    // ---- devices --------------------------------------------------------
    QStringList getDevicesList() const;
    std::shared_ptr<Configuration> getDevice(const QString& deviceName) const;
    std::shared_ptr<HardwareConfiguration> getMainConfiguration(const QString& deviceName) const;
    bool addDevice(std::shared_ptr<Configuration> device);
    bool insertDevice(int index, std::shared_ptr<Configuration> device);
    std::shared_ptr<Configuration> takeDevice(const QString& deviceName);
    bool deleteDevice(const QString& deviceName);
    bool renameDevice(const QString& oldName, const QString& newName);
    void deleteAllConfigurationInformation(const QString& deviceName);
    void deleteAllProgramInformation(const QString& deviceName);
    // A PLCopen file keeps its POUs at project level, where no device builds
    // or shows them: each PLC and motion controller gets a copy of every
    // project-level POU whose name (ignoring case) it does not use yet, and
    // the project-level list is emptied. Gives the number of copies made.
    int adoptProjectPous();
    // Test and tool aid: puts a device with this description (named after
    // it) into the project, replacing the description of a device of the
    // same name; makes an empty unsaved project when none is open.
    void addMainConfiguration(std::shared_ptr<HardwareConfiguration> description);
    // The description's text for the identifier (the middle part of
    // "a:b:c") in the program's language, else the default.
    QString getLanguageString(std::shared_ptr<HardwareConfiguration> description, const QString& id,
                              const QString& fallback) const;
    bool addLibraryInfos(const QString& deviceName, std::shared_ptr<HardwareConfiguration> description);
    void addLibraryInfos();

    // ---- parameters, identifiers and extend types ------------------------
    std::shared_ptr<ParameterSection> getParameterSection(std::shared_ptr<ParameterSection> section,
                                                          const QString& name) const;
    std::shared_ptr<ParameterSection> getParameterSection(std::shared_ptr<HardwareConfiguration> description,
                                                          const QString& name) const;
    std::shared_ptr<ParameterSection> getParameterSection(std::shared_ptr<HardwareConfiguration> description,
                                                          const QString& connectorInterface,
                                                          const QString& name) const;
    std::shared_ptr<ParameterSection> getParamSection(const QString& deviceName, const QString& connectorInterface,
                                                      const QString& name) const;

    void getParameters(const std::vector<std::shared_ptr<ParameterSection>>& sections,
                       std::vector<std::shared_ptr<Parameter>>& out) const;
    std::vector<std::shared_ptr<Parameter>> getParameters(std::shared_ptr<HardwareConfiguration> description) const;
    std::vector<std::shared_ptr<Parameter>> getParametersByModuleType(std::shared_ptr<HardwareConfiguration> description,
                                                                      const QString& moduleType) const;
    std::vector<std::shared_ptr<Parameter>> getParametersByInterface(std::shared_ptr<HardwareConfiguration> description,
                                                                     const QString& connectorInterface) const;
    std::vector<std::shared_ptr<Parameter>> getParametersByChannel(std::shared_ptr<HardwareConfiguration> description) const;
    std::vector<std::shared_ptr<Parameter>> getParametersByType(std::shared_ptr<HardwareConfiguration> description,
                                                                const QString& typeName) const;
    std::vector<std::shared_ptr<Parameter>> getParametersByType(std::shared_ptr<HardwareConfiguration> description,
                                                                const QString& moduleType,
                                                                const QString& typeName) const;
    int getParameterCountByType(std::shared_ptr<HardwareConfiguration> description, const QString& typeName) const;
    bool isExistParametersByType(std::shared_ptr<HardwareConfiguration> description,
                                 const std::set<QString>& upperCaseTypes) const;
    std::shared_ptr<Parameter> getParameterByName(std::shared_ptr<HardwareConfiguration> description,
                                                  const QString& name) const;
    std::shared_ptr<Parameter> getMainDeviceConfigParameter(const QString& deviceName, const QString& name) const;
    QString getParameterType(std::shared_ptr<HardwareConfiguration> description, const QString& connector,
                             const QString& parameterName) const;

    QString getParameterValue(std::shared_ptr<Parameter> parameter, const QString& identifier) const;
    // `connector` does not narrow the search (callers pass texts such as
    // "BasicConfig").
    QString getIdentifierValue(std::shared_ptr<HardwareConfiguration> description, const QString& connector,
                               const QString& parameterName, const QString& identifier) const;
    bool modifyIdentifierValue(std::shared_ptr<HardwareConfiguration> description, const QString& connector,
                               const QString& parameterName, const QString& identifier, const QString& value);
    QString getIdentifierDataType(std::shared_ptr<HardwareConfiguration> description, const QString& connector,
                                  const QString& parameterName, const QString& identifier) const;

    std::shared_ptr<BaseExtendType> getBaseExtendType(std::shared_ptr<HardwareConfiguration> description,
                                                      const QString& typeName) const;
    QPair<int, int> getRangeValue(std::shared_ptr<HardwareConfiguration> description, const QString& typeName) const;
    QString getValueByBaseExtendType(std::shared_ptr<HardwareConfiguration> description, const QString& typeName,
                                     const QString& identifier) const;
    QString getEnumOptionValueByBaseExtendType(std::shared_ptr<HardwareConfiguration> description,
                                               const QString& typeName, const QString& identifier) const;
    QVector<QPair<int, QString>> getEnumOptionByBaseExtendType(std::shared_ptr<HardwareConfiguration> description,
                                                               const QString& typeName) const;
    QVector<QPair<int, QString>> getEnumBaseOption(std::shared_ptr<HardwareConfiguration> description,
                                                   const QString& typeName) const;
    QVector<EnumValueDesc> getEnumBaseProp(std::shared_ptr<HardwareConfiguration> description,
                                           const QString& typeName) const;
    QMap<QString, int> analyzeEnumProtocolOption(std::shared_ptr<HardwareConfiguration> description) const;
    QVector<StructValueDesc> getValueByStructExtendType(std::shared_ptr<HardwareConfiguration> description,
                                                        const QString& typeName) const;
    std::shared_ptr<StructValueDesc> getStructValueDesc(std::shared_ptr<HardwareConfiguration> description,
                                                        const QString& typeName, const QString& identifier) const;
    CustomDataDesc getStructItemCustomData(std::shared_ptr<HardwareConfiguration> description,
                                           const QString& typeName, const QString& identifier) const;
    CustomDataDesc getParamterItemCustomData(std::shared_ptr<HardwareConfiguration> description,
                                             const QString& parameterName, const QString& identifier) const;
    QString getDeviceBaseInfo(const TypeNode& typeNode, const QString& typeName, const QString& identifier) const;
    QString getDefaultParameterValue(const TypeNode& typeNode, std::shared_ptr<Parameter> parameter,
                                     const QString& identifier) const;
    // Upper-cased connector interface -> module type, for every connector
    // whose role (empty counts as "parent") matches; later ones win.
    QMap<QString, QString> getConnectorInterfaceByRole(std::shared_ptr<HardwareConfiguration> description,
                                                       const QString& role) const;

    // Enumeration option numbers: hexadecimal after "0x"/"0X", decimal
    // otherwise; 0 when unreadable.
    static int optionNumber(const QString& text);
    // The type name of a type reference ("local:X" -> "X"); empty without ":".
    static QString typeNameOfReference(const QString& reference);

    // ---- device information and link settings ---------------------------
    QString getDeviceSerialNumber(const QString& deviceName) const;
    bool modifyDeviceSerialNumber(const QString& deviceName, const QString& serialNumber);
    QString getDeviceModel(const QString& deviceName) const;
    bool modifyDeviceModel(const QString& deviceName, const QString& model);
    QString getDeviceInfoName(const QString& deviceName) const;
    QString getDeviceCategoryInfo(const QString& deviceName) const;
    bool isRX7TLCDeviceCategory(const QString& deviceName) const;
    QString getOscMaxChannelNumInfo(const QString& deviceName) const;
    QString getOscGapCommandThresholdInfo(const QString& deviceName) const;
    QString getContinueOscMinSamplingInfo(const QString& deviceName) const;
    // The record with which the device link binds the device. On the GUI
    // thread it is built from the description (and the station text from
    // the parameters is written into its connection settings); on any other
    // thread it is a copy of the record last built on the GUI thread. A
    // station number that does not fit one byte is refused: the record then
    // has no link kind, and a message and a log line say why.
    TarselMonitor::DeviceBase::DeviceBaseInfo getDeviceLinkInfo(const QString& deviceName);
    // The same with the verdict.
    DeviceLinkCheck checkDeviceLinkInfo(const QString& deviceName);
    // Rebuilds the copies handed to link threads (GUI thread only; done by
    // the store after its own edits, by setChangedFlag(true) after any
    // edit, and callable by whoever changes link settings otherwise).
    void refreshDeviceLinkInfo();
    int getTimeoutByConnectMode(const QString& deviceName) const;
    bool isEnableForOPCUAServer(const QString& deviceName) const;

    // Where a device's parameters keep its link settings.
    static QString communicationSettingParameter() { return QStringLiteral("CommunicationSettingParameter"); }

    // ---- device configuration tree ---------------------------------------
    // Names compare with letter case ignored, first match wins. "The master
    // bus P" is the first network configuration named P with the role
    // "Master". The trailing `extra` texts are not consulted.
    std::vector<std::shared_ptr<NetWorkConfiguration>> getNetWorkConfiguration(const QString& deviceName) const;
    std::shared_ptr<NetWorkConfiguration> getNetWorkConfiguration(const QString& deviceName,
                                                                  const QString& protocolName) const;
    std::shared_ptr<NetWorkConfiguration> getBusProtocol(const QString& deviceName, const QString& protocolName,
                                                         const QString& role, const QString& extra) const;
    // Appends unless a bus of the same name and role is there (then true,
    // nothing added). A null bus is refused.
    bool addBusProtocol(const QString& deviceName, std::shared_ptr<NetWorkConfiguration> bus);
    bool deleteBusProtocol(const QString& deviceName, const QString& protocolName, const QString& role,
                           const QString& extra);
    std::shared_ptr<NetWorkConfiguration> takeBusProtocol(const QString& deviceName, const QString& protocolName,
                                                          const QString& role, const QString& extra);

    std::vector<std::shared_ptr<HardwareConfiguration>> getNetWorkAllSlaveStation(const QString& deviceName,
                                                                                  const QString& protocolName) const;
    bool addNetWorkAllSlaveStation(const QString& deviceName, const QString& protocolName,
                                   std::vector<std::shared_ptr<HardwareConfiguration>> stations);
    bool deleteNetWorkAllSlaveStation(const QString& deviceName, const QString& protocolName);
    std::vector<std::shared_ptr<HardwareConfiguration>> takeNetWorkAllSlaveStation(const QString& deviceName,
                                                                                   const QString& protocolName);
    std::shared_ptr<HardwareConfiguration> getNetWorkSlaveStation(const QString& deviceName,
                                                                  const QString& protocolName,
                                                                  const QString& slaveName) const;
    std::shared_ptr<HardwareConfiguration> takeNetWorkSlaveStation(const QString& deviceName,
                                                                   const QString& protocolName,
                                                                   const QString& slaveName);
    bool deleteNetWorkSlaveStation(const QString& deviceName, const QString& protocolName, const QString& slaveName);
    // Despite the names, these two add slave stations to the master bus.
    bool addNetWorkConfiguration(const QString& deviceName, const QString& protocolName,
                                 std::shared_ptr<HardwareConfiguration> station);
    bool insertNetWorkConfiguration(int index, const QString& deviceName, const QString& protocolName,
                                    std::shared_ptr<HardwareConfiguration> station);
    bool renameBusDevice(const QString& deviceName, const QString& protocolName, const QString& oldSlaveName,
                         const QString& newName);
    // Searches the stations of every bus; the model name shown is the
    // description's "ModelName" language string.
    std::shared_ptr<HardwareConfiguration> getSlaveStationByName(const QString& deviceName, const QString& slaveName,
                                                                 const QString& modelName) const;

    std::vector<std::shared_ptr<HardwareConfiguration>> getAllChildConfiguration(const QString& deviceName) const;
    std::shared_ptr<HardwareConfiguration> getChildConfiguration(const QString& deviceName,
                                                                 const QString& childName) const;
    bool addChildConfiguration(const QString& deviceName, std::shared_ptr<HardwareConfiguration> description);
    bool insertChildConfiguration(int index, const QString& deviceName,
                                  std::shared_ptr<HardwareConfiguration> description);
    // Puts back a whole module as takeChildConfiguration handed it out
    // (with its buses).
    bool insertChildConfiguration(int index, const QString& deviceName,
                                  std::shared_ptr<OutwardExpansionConfiguration> module);
    bool deleteChildConfiguration(const QString& deviceName, const QString& childName);
    std::shared_ptr<OutwardExpansionConfiguration> takeChildConfiguration(const QString& deviceName,
                                                                          const QString& childName);
    bool renameChildConfiguration(const QString& deviceName, const QString& oldName, const QString& newName);
    QString getSlotNumByChildConfiguration(const QString& deviceName, const QString& childName) const;
    bool modifySlotNumByChildConfiguration(const QString& deviceName, const QString& childName,
                                           const QString& slotNumber);
    std::vector<std::shared_ptr<HardwareConfiguration>> getOutwardExpansionByMasterDevice(const QString& deviceName,
                                                                                          bool outward) const;

    // Buses and stations below a child (only the first child of the name).
    std::shared_ptr<NetWorkConfiguration> getBusProtocol(const QString& deviceName, const QString& childName,
                                                         const QString& protocolName, const QString& role,
                                                         const QString& extra) const;
    bool addBusProtocol(const QString& deviceName, const QString& childName,
                        std::shared_ptr<NetWorkConfiguration> bus);
    bool deleteBusProtocol(const QString& deviceName, const QString& childName, const QString& protocolName,
                           const QString& role, const QString& extra);
    std::shared_ptr<NetWorkConfiguration> takeBusProtocol(const QString& deviceName, const QString& childName,
                                                          const QString& protocolName, const QString& role,
                                                          const QString& extra);
    bool addNetWorkConfiguration(const QString& deviceName, const QString& childName, const QString& protocolName,
                                 std::shared_ptr<HardwareConfiguration> station);
    std::shared_ptr<HardwareConfiguration> getNetWorkSlaveStation(const QString& deviceName,
                                                                  const QString& childName,
                                                                  const QString& protocolName,
                                                                  const QString& slaveName) const;
    std::shared_ptr<HardwareConfiguration> takeNetWorkSlaveStation(const QString& deviceName,
                                                                   const QString& childName,
                                                                   const QString& protocolName,
                                                                   const QString& slaveName);
    // An empty child name means the device's own master bus.
    bool renameBusSlave(const QString& deviceName, const QString& childName, const QString& protocolName,
                        const QString& slaveName, const QString& newName);

    // Connectors of one description.
    std::shared_ptr<Connector> getConnector(std::shared_ptr<HardwareConfiguration> description,
                                            const QString& connectorInterface) const;
    std::shared_ptr<Connector> getConnectorByInterface(std::shared_ptr<HardwareConfiguration> description,
                                                       const QString& connectorInterface) const;
    std::shared_ptr<Connector> getConnectorByModuleType(std::shared_ptr<HardwareConfiguration> description,
                                                        const QString& moduleType) const;
    // Every matching connector's interface; for "parent" only the first.
    QStringList getConnectorInterface(std::shared_ptr<HardwareConfiguration> description, const QString& role) const;

    // ---- POUs, tasks and task instances ------------------------------------
    // The folder path names the POU folder whose content entries follow
    // the POU; a path that leads nowhere skips the folder step only.
    std::shared_ptr<Pou> getPou(const QString& deviceName, const QString& pouName) const;
    std::shared_ptr<Pou> getPou(std::shared_ptr<Configuration> device, const QString& pouName) const;
    QStringList getPous(const QString& deviceName) const;
    std::vector<std::shared_ptr<Pou>> getAllPous(const QString& deviceName) const;
    bool addPou(const QString& deviceName, std::shared_ptr<Pou> pou, const FolderPath& folderPath);
    bool insertPou(int index, const QString& deviceName, std::shared_ptr<Pou> pou, const FolderPath& folderPath);
    std::shared_ptr<Pou> takePou(const QString& deviceName, const QString& pouName, const FolderPath& folderPath);
    bool deletePou(const QString& deviceName, const QString& pouName, const FolderPath& folderPath);
    // Also renames the task instances that call the POU, in that device.
    bool renamePou(const QString& deviceName, const QString& oldName, const QString& newName,
                   const FolderPath& folderPath);
    bool updatePouInfo(const QString& deviceName, const QString& oldName, const QString& newName,
                       const FolderPath& folderPath, PouType pouType, const QString& returnType,
                       const QString& documentation);
    std::set<QString> getPouNamesByPouType(const QString& deviceName, PouType pouType) const;
    bool isFunctionBlockTypeByPou(const QString& deviceName, const QString& pouName) const;
    std::set<QString> getAllPouNames() const;

    std::shared_ptr<Task> getTask(const QString& deviceName, const QString& taskName) const;
    std::shared_ptr<Task> getTask(std::shared_ptr<Configuration> device, const QString& taskName) const;
    std::vector<std::shared_ptr<Task>> getTasks(const QString& deviceName) const;
    bool addTask(const QString& deviceName, std::shared_ptr<Task> task);
    bool insertTask(int index, const QString& deviceName, std::shared_ptr<Task> task);
    std::shared_ptr<Task> takeTask(const QString& deviceName, const QString& taskName);
    bool deleteTask(const QString& deviceName, const QString& taskName);
    bool renameTask(const QString& deviceName, const QString& oldName, const QString& newName);
    // Device and task names compare exactly here; false only without a
    // project.
    bool updateTaskNode(const QString& deviceName, const QString& taskName, TaskKind taskType,
                        const QString& interval, const QString& priority, const QString& triggerMode,
                        const QString& event, const QString& offset);
    // Motion controllers: every task name -> "PLCTaskItem"; empty for any
    // other device. With `remember`, the device's remembered task-object
    // names become the map's keys.
    QMap<QString, QString> getTaskObjectInfo(const QString& deviceName, bool remember);
    bool isChangeTaskObjectInfo(const QString& deviceName) const;

    bool addTaskInstance(const QString& deviceName, const QString& taskName, std::shared_ptr<PouInstance> instance);
    bool insertTaskInstance(int index, const QString& deviceName, const QString& taskName,
                            std::shared_ptr<PouInstance> instance);
    std::shared_ptr<PouInstance> getPouInstance(const QString& deviceName, const QString& taskName, int index) const;
    std::shared_ptr<PouInstance> getPouInstance(const QString& deviceName, const QString& taskName,
                                                const QString& instanceName) const;
    std::shared_ptr<PouInstance> takeTaskInstance(const QString& deviceName, const QString& taskName, int index);
    std::shared_ptr<PouInstance> takeTaskInstance(const QString& deviceName, const QString& taskName,
                                                  const QString& instanceName);
    bool deleteTaskInstance(const QString& deviceName, const QString& taskName, const int& index);
    bool deleteTaskInstance(const QString& deviceName, const QString& taskName, const QString& instanceName);
    // Both indexes inside the list (counted before the move), else false.
    bool moveTaskInstance(const QString& deviceName, const QString& taskName, int from, int to);
    bool renamePouInstance(const QString& deviceName, const QString& oldName, const QString& newName);
    // In every task of exactly that name, renames the instance at the
    // index; an index outside any such task's list changes nothing and
    // gives false.
    bool renamePouInstance(const QString& deviceName, const QString& taskName, int index, const QString& newName);
    std::set<QString> getAllPouInstanceName(const QString& deviceName) const;

    // ---- global variable lists, data types, libraries, protection -----------
    std::shared_ptr<GlobalVars> getGlobalVarList(const QString& deviceName, const QString& listName) const;
    std::shared_ptr<GlobalVars> getGlobalVarList(std::shared_ptr<Configuration> device, const QString& listName) const;
    std::vector<std::shared_ptr<GlobalVars>> getAllGlobalList(const QString& deviceName) const;
    bool addGlobalVarList(const QString& deviceName, std::shared_ptr<GlobalVars> list, const FolderPath& folderPath);
    bool insertGlobalVarList(int index, const QString& deviceName, std::shared_ptr<GlobalVars> list,
                             const FolderPath& folderPath);
    std::shared_ptr<GlobalVars> takeGlobalVarList(const QString& deviceName, const QString& listName,
                                                  const FolderPath& folderPath);
    bool deleteGlobalVarList(const QString& deviceName, const QString& listName, const FolderPath& folderPath);
    bool renameGlobalVarList(const QString& deviceName, const QString& oldName, const QString& newName,
                             const FolderPath& folderPath);

    std::shared_ptr<CustomDataTypeList> getDataTypeVarList(const QString& deviceName, const QString& typeName) const;
    std::shared_ptr<CustomDataTypeList> getDataTypeVarList(std::shared_ptr<Configuration> device,
                                                           const QString& typeName) const;
    std::shared_ptr<CustomDataTypeList> getCustomDataType(const QString& deviceName, const QString& typeName) const;
    QStringList getDataTypeVarList(const QString& deviceName) const;
    QStringList getDataTypeVarListWithOutEnum(const QString& deviceName) const;
    std::vector<std::shared_ptr<CustomDataTypeList>> getEnumDUTList(const QString& deviceName) const;
    std::vector<std::shared_ptr<CustomDataTypeList>> getAllDataTypeList(const QString& deviceName) const;
    std::set<QString> getAllDataTypeNames() const;
    bool addDataTypeVarList(const QString& deviceName, std::shared_ptr<CustomDataTypeList> type);
    bool insertDataTypeVarList(int index, const QString& deviceName, std::shared_ptr<CustomDataTypeList> type);
    std::shared_ptr<CustomDataTypeList> takeDataTypeVarList(const QString& deviceName, const QString& typeName);
    bool deleteDataTypeVarList(const QString& deviceName, const QString& typeName);
    bool renameDutVarList(const QString& deviceName, const QString& oldName, const QString& newName,
                          const FolderPath& folderPath);

    // A library is known by vendor and name (letter case ignored); the
    // version is kept, never compared.
    std::shared_ptr<LibraryInfo> getLibraryInfo(const QString& deviceName, const QString& vendor,
                                                const QString& name, const QString& version) const;
    std::vector<std::shared_ptr<LibraryInfo>> getLibraryInfo(const QString& deviceName) const;
    bool addLibraryInfo(std::shared_ptr<Configuration> device, const QString& vendor, const QString& name,
                        const QString& version, const QString& systemLibrary);
    bool addLibraryInfo(const QString& vendor, const QString& name, const QString& version,
                        const QString& systemLibrary);
    // Removes the first reference of that vendor and name; without force
    // only a user library ("SystemLibrary" "false").
    bool deleteLibraryInfo(std::shared_ptr<Configuration> device, const QString& vendor, const QString& name,
                           const QString& version, bool force);
    bool deleteLibraryInfo(const QString& vendor, const QString& name, const QString& version, bool force);
    // The catalogue's function block of that name; an empty record while
    // no library panel is registered.
    LibraryBlock getLibFB(const QString& blockName) const;

    bool encryptPou(const QString& deviceName, std::shared_ptr<Pou> pou, bool encrypted);
    bool encryptPou(const QString& deviceName, std::shared_ptr<Task> task, bool encrypted);
    bool encryptPou(const QString& deviceName, std::shared_ptr<GlobalVars> list, bool encrypted);
    bool encryptPou(const QString& deviceName, std::shared_ptr<CustomDataTypeList> type, bool encrypted);
    bool encryptHSIO(std::shared_ptr<HardwareConfiguration> description, bool encrypted);

    // ---- variables and declarations --------------------------------------
    // One family per container (POU, global variable list, data type).
    // Variables are found by name, letter case ignored, first in
    // declaration order.
    bool addPouVar(const QString& deviceName, const QString& pouName, std::shared_ptr<Variable> variable, int index);
    std::shared_ptr<Variable> takePouVar(const QString& deviceName, const QString& pouName, const QString& varName);
    bool deletePouVar(const QString& deviceName, const QString& pouName, const QString& varName);
    std::shared_ptr<Variable> getPouVariable(const QString& deviceName, const QString& pouName,
                                             const QString& varName) const;
    std::shared_ptr<Variable> getPouVariable(std::shared_ptr<Pou> pou, const QString& varName) const;
    // Changes one attribute; `parsed` carries the parsed form of a new type
    // (array and user-type fields) or the structured initial value.
    bool ModifyPouVar(const QString& deviceName, const QString& pouName, const QString& varName,
                      VariableAttribute attribute, const QString& text, std::shared_ptr<Variable> parsed);
    bool swapTwoVarPou(const QString& deviceName, const QString& pouName, const QString& nameA,
                       const QString& nameB);
    VariableNameMap getPouVariableMap(const QString& deviceName, const QString& pouName) const;
    bool getPouVariableContent(const QString& deviceName, const QString& pouName, QString& content) const;
    bool updatePouVariableContent(const QString& deviceName, const QString& pouName, const QString& content);

    bool addGlobalVar(const QString& deviceName, const QString& listName, std::shared_ptr<Variable> variable,
                      int index);
    std::shared_ptr<Variable> takeGlobalVar(const QString& deviceName, const QString& listName,
                                            const QString& varName);
    bool deleteGlobalVar(const QString& deviceName, const QString& listName, const QString& varName);
    std::shared_ptr<Variable> getGlobalVariable(const QString& deviceName, const QString& listName,
                                                const QString& varName) const;
    bool ModifyGlobalVar(const QString& deviceName, const QString& listName, const QString& varName,
                         VariableAttribute attribute, const QString& text, std::shared_ptr<Variable> parsed);
    bool swapTwoVarGlobal(const QString& deviceName, const QString& listName, const QString& nameA,
                          const QString& nameB);
    VariableNameMap getGlobalVariableMap(const QString& deviceName, const QString& listName) const;
    bool getGlobalVariableContent(const QString& deviceName, const QString& listName, QString& content) const;
    bool updateGlobalVariableContent(const QString& deviceName, const QString& listName, const QString& content);

    // Index -1 appends, 0..count inserts; any other index is refused.
    bool addDataTypeVar(const QString& deviceName, const QString& typeName, std::shared_ptr<Variable> variable,
                        int index);
    std::shared_ptr<Variable> takeDataTypeVar(const QString& deviceName, const QString& typeName,
                                              const QString& varName);
    bool deleteDataTypeVar(const QString& deviceName, const QString& typeName, const QString& varName);
    std::shared_ptr<Variable> getDataTypeVariable(const QString& deviceName, const QString& typeName,
                                                  const QString& varName) const;
    // Only name, type, initial value and comment; other attributes change
    // nothing (true all the same).
    bool ModifyDataTypeVar(const QString& deviceName, const QString& typeName, const QString& varName,
                           VariableAttribute attribute, const QString& text, std::shared_ptr<Variable> parsed);
    bool swapTwoVarStructDataType(const QString& deviceName, const QString& typeName, const QString& nameA,
                                  const QString& nameB);
    VariableNameMap getCustomDataTypeVariablesMap(const QString& deviceName, const QString& typeName) const;
    bool getCustomDataTypeVariableContent(const QString& deviceName, const QString& typeName,
                                          QString& content) const;
    bool updateCustomDataTypeVariableContent(const QString& deviceName, const QString& typeName,
                                             const QString& content);

    QMap<QString, std::vector<std::shared_ptr<Variable>>> getPouVariables(const QString& deviceName) const;
    QMap<QString, std::vector<std::shared_ptr<Variable>>> getAllPouVariables(const QString& deviceName) const;
    QMap<QString, std::vector<std::shared_ptr<Variable>>> getGlobalVariables(const QString& deviceName) const;
    std::vector<VariableNameMap> getAllGlobalVariablesVec(const QString& deviceName) const;

    // The initial value of an elementary type's zero ("0" for others).
    static QString getDefaultValueByVarType(const QString& typeName);

    // ---- networks, SFC elements and ST bodies ------------------------------
    // `extraName` empty addresses the POU's own body, otherwise its action
    // or transition of that name; FBD bodies use the FBD networks, all
    // others the LD networks.
    std::shared_ptr<ExtraPou> getExtraPou(const QString& deviceName, const QString& pouName,
                                          const QString& extraName) const;
    std::shared_ptr<ExtraPou> getExtraPou(std::shared_ptr<Configuration> device, const QString& pouName,
                                          const QString& extraName) const;
    bool addSfcAction(const QString& deviceName, const QString& pouName, std::shared_ptr<ExtraPou> action);
    bool insertSfcAction(int index, const QString& deviceName, const QString& pouName,
                         std::shared_ptr<ExtraPou> action);
    std::shared_ptr<ExtraPou> takeSfcAction(const QString& deviceName, const QString& pouName, const QString& name);
    bool deleteSfcAction(const QString& deviceName, const QString& pouName, const QString& name);
    bool addSfcTranslate(const QString& deviceName, const QString& pouName, std::shared_ptr<ExtraPou> transition);
    bool insertSfcTranslate(int index, const QString& deviceName, const QString& pouName,
                            std::shared_ptr<ExtraPou> transition);
    std::shared_ptr<ExtraPou> takeSfcTranslate(const QString& deviceName, const QString& pouName,
                                               const QString& name);
    bool deleteSfcTranslate(const QString& deviceName, const QString& pouName, const QString& name);

    std::shared_ptr<LDParagraph> getParagraphByLD(const QString& deviceName, const QString& pouName, int section,
                                                  const QString& extraName) const;
    std::vector<std::shared_ptr<LDParagraph>> getAllParagraphByLD(const QString& deviceName, const QString& pouName,
                                                                  const QString& extraName) const;
    bool addParagraphByLD(const QString& deviceName, const QString& pouName, std::shared_ptr<LDParagraph> network,
                          const QString& extraName);
    bool insertParagraphByLD(int section, const QString& deviceName, const QString& pouName,
                             std::shared_ptr<LDParagraph> network, const QString& extraName);
    std::shared_ptr<LDParagraph> takeParagraphByLD(const QString& deviceName, const QString& pouName, int section,
                                                   const QString& extraName);
    bool deleteParagraphByLD(const QString& deviceName, const QString& pouName, int section,
                             const QString& extraName);

    // An element is entered under its own id and never replaces another.
    bool addElementByLD(const QString& deviceName, const QString& pouName, int section,
                        std::shared_ptr<LDElement> element, const QString& extraName);
    std::shared_ptr<LDElement> getElementByLD(const QString& deviceName, const QString& pouName, int section,
                                              unsigned long long id, const QString& extraName) const;
    std::shared_ptr<LDElement> takeElementByLD(const QString& deviceName, const QString& pouName, int section,
                                               unsigned long long id, const QString& extraName);
    bool deleteElementByLD(const QString& deviceName, const QString& pouName, int section, unsigned long long id,
                           const QString& extraName);
    QString getSTCodeForLDElement(const QString& deviceName, const QString& pouName, const QString& extraName,
                                  int section, unsigned long long id) const;
    bool modifySTCodeForLDElement(const QString& deviceName, const QString& pouName, const QString& extraName,
                                  int section, unsigned long long id, const QString& stCode);
    bool modifySTCodeRegionSizeForLDElement(const QString& deviceName, const QString& pouName,
                                            const QString& extraName, int section, unsigned long long id, int width,
                                            int height);

    std::shared_ptr<SFCElementMap> getElementMapBySFC(const QString& deviceName, const QString& pouName) const;
    std::shared_ptr<SFCElement> getElementBySFC(const QString& deviceName, const QString& pouName,
                                                unsigned long long id) const;
    // Entered under the given id; false when the id is taken or the POU
    // has no SFC body.
    bool addElementBySFC(const QString& deviceName, const QString& pouName, unsigned long long id,
                         std::shared_ptr<SFCElement> element);
    std::shared_ptr<SFCElement> takeElementBySFC(const QString& deviceName, const QString& pouName,
                                                 unsigned long long id);
    bool deleteElementBySFC(const QString& deviceName, const QString& pouName, unsigned long long id);

    bool modifySTProgram(const QString& deviceName, const QString& pouName, const QString& stText);
    // The action, else the transition, of exactly that name (case counts).
    bool modifyExtraSTProgram(const QString& deviceName, const QString& pouName, const QString& extraName,
                              const QString& stText);

    // ---- folder trees (kind 1 global variable lists, 3 POUs) ---------------
    std::shared_ptr<FolderInfo> getFolderInfo(const QString& deviceName, int folderKind,
                                              const FolderPath& folderPath) const;
    std::shared_ptr<FolderInfo> getFolderInfo(std::shared_ptr<Configuration> device, int folderKind,
                                              const FolderPath& folderPath) const;
    std::shared_ptr<FolderInfo> getFolderInfo(const QString& folderName,
                                              const std::vector<std::shared_ptr<FolderInfo>>& folders) const;
    // The first folder of the subtree (pre-order) whose contents hold the
    // object name exactly.
    std::shared_ptr<FolderInfo> getFolderInfo(std::shared_ptr<FolderInfo> folder, const QString& objectName) const;
    void addFolderContent(std::shared_ptr<FolderInfo> folder, const QString& objectName);
    bool deleteFolderContent(std::shared_ptr<FolderInfo> folder, const QString& objectName);
    void renameFolderContent(std::shared_ptr<FolderInfo> folder, const QString& oldName, const QString& newName);
    bool setFolderContentExportFlag(const QString& deviceName, int folderKind, const QString& objectName,
                                    const FolderPath& folderPath, bool exportFlag);
    bool deleteFolderInfo(std::shared_ptr<FolderInfo> folder, std::vector<std::shared_ptr<FolderInfo>>& folders);
    void getInstanceNameByFolder(std::shared_ptr<FolderInfo> folder, std::set<QString>& names) const;

    std::vector<std::shared_ptr<Pou>> getPouByFolder(const QString& deviceName,
                                                     std::shared_ptr<FolderInfo> folder) const;
    std::vector<std::shared_ptr<GlobalVars>> getGlobalVarlistByFolder(const QString& deviceName,
                                                                      std::shared_ptr<FolderInfo> folder) const;
    bool addFolderPou(const QString& deviceName, std::shared_ptr<FolderInfo> folder, const FolderPath& parentPath,
                      const std::vector<std::shared_ptr<Pou>>& pous);
    bool addFolderGlobalVarList(const QString& deviceName, std::shared_ptr<FolderInfo> folder,
                                const FolderPath& parentPath, const std::vector<std::shared_ptr<GlobalVars>>& lists);
    std::shared_ptr<FolderInfo> takeFolderPou(const QString& deviceName, const QString& folderName, int folderKind,
                                              const FolderPath& parentPath, std::vector<std::shared_ptr<Pou>>& pous);
    std::shared_ptr<FolderInfo> takeFolderGlobalVarList(const QString& deviceName, const QString& folderName,
                                                        int folderKind, const FolderPath& parentPath,
                                                        std::vector<std::shared_ptr<GlobalVars>>& lists);
    bool deleteFolderPou(const QString& deviceName, const QString& folderName, int folderKind,
                         const FolderPath& parentPath, const std::vector<std::shared_ptr<Pou>>& pous);
    bool deleteFolderGlobalVarList(const QString& deviceName, const QString& folderName, int folderKind,
                                   const FolderPath& parentPath, const std::vector<std::shared_ptr<GlobalVars>>& lists);
    // The folder at the path whose last name is replaced by the old name.
    bool renameFolder(const QString& deviceName, int folderKind, const QString& oldName, const QString& newName,
                      const FolderPath& folderPath);
    bool encryptFolder(const QString& deviceName, int folderKind, const FolderPath& folderPath, bool encrypted);

    // ==== I/O usage, axes and cams, motion code, PDO records, groupings ====
    // (zelparsermanager_iomapping/_axes/_motioninit/_pdo/_consistency/
    // _axisheader.cpp). None of these marks the project as changed.

    // ---- I/O mapping and hardware port usage -----------------------------
    // What modifyParamByConfiguration writes: into a value element, the
    // bound variable, `description` or the value; into the parameter itself,
    // `mapping`, `description` or the text of its default.
    enum DeviceParameterType : int { Mapping = 0, Description = 1, Value = 2 };
    // Lower-cased bound variable -> the element bound to it. A value
    // element keeps its bound variable in `extraText` and its address in
    // `ioAddress`; entries carry both. getIoMappingVariable gives the type
    // without its prefix, modifyIoParameterBindVar keeps it.
    using IoVariableMap = QMap<QString, ParameterValueElement>;

    void recursionParameterIoElement(const std::vector<ParameterIoValueElement>& elements, IoVariableMap& map) const;
    void getIoMappingVariable(std::shared_ptr<HardwareConfiguration> description, IoVariableMap& map) const;
    // Main description, each module with its buses and stations, then the
    // device's buses with their stations; the last binding of a name wins.
    IoVariableMap getAllIoMappingVariable(const QString& deviceName) const;
    // Whether the description named `name` binds `variable` at `address`;
    // names and address compare ignoring case.
    bool isHardwareVariable(std::shared_ptr<HardwareConfiguration> description, const QString& name,
                            const QString& variable, const QString& address) const;
    // Gives every bound variable of the list that the map already holds the
    // first free name "<name>_<n>" (n from 1) and enters it into the map.
    void modifyIoParameterBindVar(int index, IoVariableMap& map, std::vector<ParameterIoValueElement>& elements) const;
    // Empty child: the device's main description. Only the direct
    // parameters of the connectors' host parameter sets are searched.
    bool modifyParamByConfiguration(const QString& deviceName, const QString& childName, const QString& parameterName,
                                    const QString& identifier, const QString& text, DeviceParameterType type);
    bool modifyIoMapping(const QString& deviceName, const QString& childName, const QString& parameterName,
                         const QString& identifier, const QString& variable);
    bool modifyIoVarDesc(const QString& deviceName, const QString& childName, const QString& parameterName,
                         const QString& identifier, const QString& description);
    // Highest byte index of the zone "I", "Q", "M", "SM" or "DATA"; -1 when unknown.
    int getMaxByteIndexByZone(const QString& deviceName, const QString& zone) const;
    QMap<int, bool> getInputCapturePort(const QString& deviceName) const;
    std::set<int> getHSUseInputPort(const QString& deviceName) const;
    std::set<int> getHomeReturnUseInputPort(std::shared_ptr<HardwareConfiguration> axis, bool disabled) const;
    std::set<int> getHomeReturnUseInputPort(const QString& deviceName) const;
    QMap<int, QString> getHomeReturnUseInputPortTips(const QString& deviceName) const;
    std::set<int> getInterruptTaskUsePort(const QString& deviceName) const;
    QMap<int, QString> getInterruptTaskUseInputPortTips(const QString& deviceName) const;
    std::set<QString> getPulseOutputUseAddress(std::shared_ptr<HardwareConfiguration> description) const;
    QMap<int, int> getPulseOutputMode(std::shared_ptr<HardwareConfiguration> description) const;
    bool isAxisEnableByPulseOutputMode(const QString& deviceName, int channel) const;

    // ---- axes, cams and symbol configurations ----------------------------
    bool addAxis(const QString& deviceName, std::shared_ptr<HardwareConfiguration> axis);
    std::shared_ptr<HardwareConfiguration> getAxis(const QString& deviceName, const QString& axisName) const;
    // By the "AxisNumber" of the axis's first "AxisConfigStruct" parameter.
    std::shared_ptr<HardwareConfiguration> getAxis(const QString& deviceName, int axisNumber) const;
    bool renameAxis(const QString& deviceName, const QString& oldName, const QString& newName);
    bool deleteAxis(const QString& deviceName, const QString& axisName);
    bool addCamData(const QString& deviceName, std::shared_ptr<CamDataStructure> cam);
    std::shared_ptr<CamDataStructure> getCamData(const QString& deviceName, const QString& camName) const;
    bool renameCamData(const QString& deviceName, const QString& oldName, const QString& newName);
    bool deleteCamData(const QString& deviceName, const QString& camName);
    bool addSymbolConfiguration(const QString& deviceName, std::shared_ptr<SymbolConfigStructure> symbols);
    bool deleteSymbolConfiguratio(const QString& deviceName, const QString& name);
    std::shared_ptr<HardwareConfiguration> getAxisInfoByLinkDevice(const QString& deviceName,
                                                                   const QString& linkKey) const;
    QMap<QString, QString> getAxisUseLinkDeviceList(const QString& deviceName) const;
    // Link key "<station>(<model>)#<n>" -> connector module type, for every
    // axis connector of the device's slave stations of that axis type; n
    // counts all axis connectors of the station.
    QMap<QString, QString> getAxisLinkDeviceList(const QString& deviceName, const QString& axisTypeCode,
                                                 const QString& subType) const;
    // Rewrites the link keys of a renamed station; a key names the station
    // as a whole (Drive1 does not touch Drive10(M)#1).
    void updateAxisLinkDeviceInstName(const QString& deviceName, const QString& oldName, const QString& newName);
    QMap<QString, QString> getAxisObjectInfo(const QString& deviceName, bool remember);
    bool isChangeAxisObjectInfo(const QString& deviceName) const;
    QList<QString> getCurrentCompileAxisObjVarName(const QString& deviceName) const;
    QMap<QString, QString> getCamObjectInfo(const QString& deviceName, bool remember);
    QString getCamTableObjectType(const QString& deviceName, const QString& camName) const;
    QString getCamTableObjectInitValue(const QString& deviceName, const QString& camName) const;
    QString getSegmentTypeObjectType(const QString& deviceName, const QString& camName) const;
    QString getSegmentTypeInitValue(const QString& deviceName, const QString& camName) const;
    QString getTappetObjectType(const QString& deviceName, const QString& camName) const;
    QString getTappetInitValue(const QString& deviceName, const QString& camName) const;

    // ---- motion object initial values ------------------------------------
    QString generateAxisObjectInitValue(const QMap<QString, QString>& values, const DUTContent& type,
                                        const QString& prefix) const;
    QString getAxisObjectInitValue(const QString& deviceName, const QString& axisName, const QString& typeName) const;
    QString getCamObjectInitValue(const QString& deviceName, const QString& camName, const QString& typeName) const;
    // The motion task: the named cyclic task, else the fastest cyclic task
    // with an interval; id 1-based (-1 none), period in microseconds (1000
    // when none or unknown).
    void getTimerTaskIDAndPeriodForMC(const QString& deviceName, const QString& taskName, int& id,
                                      qint64& period) const;
    bool getEtherCATBindTaskID(const QString& deviceName, int& id) const;
    // An interval literal in upper case (T#1H30M ...) in microseconds: the
    // first number of each unit from days to microseconds, searched from the
    // second character on; 0 for an empty literal or one that exceeds the
    // 64-bit range.
    static qint64 calcTaskPeriod(const QString& literal);
    // A period in seconds as written into the axis initialiser: three
    // decimals, more only when the value needs them (0.004, 0.00025).
    static QString taskPeriodSeconds(qint64 microseconds);

    // ---- PDO records and module networks by slot -------------------------
    std::shared_ptr<ParameterSection> getPdoNode(std::shared_ptr<Connector> connector, const QString& name) const;
    QMap<QString, QString> loadRxTxPdo(std::shared_ptr<ParameterSection> section) const;
    QMap<QString, QString> loadEntry(std::shared_ptr<ParameterSection> section) const;
    QMap<QString, QString> loadPdoInformation(std::shared_ptr<ParameterSection> section) const;
    QMap<int, std::vector<std::shared_ptr<NetWorkConfiguration>>> getTabNetWorkConfiguration(
        const QString& deviceName) const;

    // ---- consistency groupings (the callers judge) -----------------------
    // Bus key -> identifier value -> station names.
    QMap<QString, QMap<QString, QStringList>> getNetSlaveStationConflictByIdentifierName(
        const QString& deviceName, const QString& identifier) const;
    // Priority -> names of the cyclic tasks.
    QMap<QString, QStringList> getTaskConflictByPriority(const QString& deviceName) const;
    bool axisNumIsRepeated(const QString& deviceName, int axisNumber) const;

    // ---- axis mapping header ---------------------------------------------
    // Writes <directory>/AxisMappingDefine.h for a motion controller (true
    // when written; true and nothing written for another device). Macro
    // names come from the options' English labels; a name made twice is
    // written once and listed in `clashes` and the log.
    bool generateAxisMappingFileByMC(const QString& directory, const QString& deviceName,
                                     QStringList* clashes = nullptr) const;

private:
    // POUs and global variable lists share one name space per device, and a
    // data type may not take a name of either (letter case ignored), as the
    // add dialogs rule; a taken name is refused with the store's message, so
    // a direct add cannot make a second object that every by-name look-up
    // would hide behind the first. amongDataTypes: data type names count too.
    bool refuseTakenObjectName(const Configuration& device, const QString& name, bool amongDataTypes) const;
    bool createProject(const QString& directory, const QString& projectName,
                       const QVector<std::shared_ptr<HardwareConfiguration>>& descriptions, int bodyLanguage,
                       bool namedAfterDescriptions);
    bool writeProjectFile(const QString& path, QString* error);
    // "<text>: "<path>"." and, when given, the reason after it.
    void reportFileFailure(const QString& text, const QString& path, const QString& reason = QString()) const;
    DeviceLinkCheck buildDeviceLinkInfo(const QString& deviceName, bool writeStation);
    void refreshDeviceLinkInfoOf(const std::shared_ptr<HardwareConfiguration>& description);
    static bool onOwnerThread();
    QString languageStringOf(const std::shared_ptr<HardwareConfiguration>& description, const QString& id,
                             const QString& fallback) const;
    // Whether the library catalogue names this type (false without a
    // library panel).
    bool isLibraryType(const QString& typeName) const;
    // The detached folder's list: the parent's children at the path, else
    // the top-level list of the kind; null when the kind has no folders.
    std::vector<std::shared_ptr<FolderInfo>>* folderListToDetach(Configuration& device, int folderKind,
                                                                 const FolderPath& parentPath) const;
    // Places a folder as addFolderPou/addFolderGlobalVarList do.
    bool placeFolder(Configuration& device, std::shared_ptr<FolderInfo> folder, const FolderPath& parentPath) const;

    std::shared_ptr<IParser> m_parser;
    std::shared_ptr<PLCOPENProject> m_project;
    QString m_projectPath;
    QString m_projectDirectory;
    // Size of the project file last read or written: the next save's
    // buffer starts that large instead of growing step by step.
    int m_projectFileSize = 0;
    ZELCentralViewer* m_centralViewer = nullptr;
    LibraryBlockLookup* m_libManagerViewer = nullptr;
    CrossReferenceViewer* m_crossViewer = nullptr;
    SearchViewer* m_searchViewer = nullptr;
    ProjectLock m_lock;

    // Copies of the link records for link threads, by upper-cased name.
    mutable QMutex m_linkMutex;
    std::map<QString, DeviceLinkCheck> m_linkRecords;
};

} // namespace ZELStudio
