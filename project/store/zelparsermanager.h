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

#include "devicebase.h"
#include "extendtypes.h"
#include "hardwareconfiguration.h"
#include "store/projectlock.h"
#include "tracestructure.h"

class QIODevice;

namespace ZELLibManage {
class LibManagerViewer;
}

namespace ZELStudio {

class IParser;
class PLCOPENProject;
class Configuration;
class SymbolConfigStructure;
class ZELCentralViewer;
class CrossReferenceViewer;
class SearchViewer;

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
    // message) and a damaged body.
    bool openProject(const QString& path);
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
    bool save(const QString& path);
    bool saveDeviceDescription(const QString& path, std::shared_ptr<HardwareConfiguration> description);
    bool saveOPCUA(const QString& path);
    bool saveOPCUA(const QString& path, std::shared_ptr<Configuration> device,
                   std::shared_ptr<SymbolConfigStructure> symbols);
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
    void setLibManagerViewe(ZELLibManage::LibManagerViewer* viewer) { m_libManagerViewer = viewer; }
    ZELLibManage::LibManagerViewer* getLibManagerViewer() const { return m_libManagerViewer; }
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

private:
    bool createProject(const QString& directory, const QString& projectName,
                       const QVector<std::shared_ptr<HardwareConfiguration>>& descriptions, int bodyLanguage,
                       bool namedAfterDescriptions);
    bool writeProjectFile(const QString& path, QString* error);
    void reportFileFailure(const QString& text, const QString& path) const;
    DeviceLinkCheck buildDeviceLinkInfo(const QString& deviceName, bool writeStation);
    void refreshDeviceLinkInfoOf(const std::shared_ptr<HardwareConfiguration>& description);
    static bool onOwnerThread();
    QString languageStringOf(const std::shared_ptr<HardwareConfiguration>& description, const QString& id,
                             const QString& fallback) const;

    std::shared_ptr<IParser> m_parser;
    std::shared_ptr<PLCOPENProject> m_project;
    QString m_projectPath;
    QString m_projectDirectory;
    ZELCentralViewer* m_centralViewer = nullptr;
    ZELLibManage::LibManagerViewer* m_libManagerViewer = nullptr;
    CrossReferenceViewer* m_crossViewer = nullptr;
    SearchViewer* m_searchViewer = nullptr;
    ProjectLock m_lock;

    // Copies of the link records for link threads, by upper-cased name.
    mutable QMutex m_linkMutex;
    std::map<QString, DeviceLinkCheck> m_linkRecords;
    // Model texts read from connected devices, by description.
    std::vector<std::pair<std::weak_ptr<HardwareConfiguration>, QString>> m_deviceModels;
};

} // namespace ZELStudio
