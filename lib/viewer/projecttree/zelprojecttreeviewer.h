#pragma once

// The project explorer: the open project as a tree of devices and, below
// each, its configuration, programming objects, tasks and drive functions.
// Every item carries a ProjectTreeNodeInfo (column 0, Qt::UserRole) naming
// its kind, its object, its device and the editor bound to it. The tree
// owns its items and, through them, the editors; a double click asks the
// main window to dock the bound editor. It builds each device's IEC text
// for the build and registers the device's debug information.

#include "base/backtype.h"
#include "base/projecttreenodeinfo.h"
#include "crossreferenceinfo.h"
#include "debugsolution.h"
#include "libmanager.h"
#include "nodes/zelprojectnodemanager.h"
#include "treeitemholds.h"

#include <QBrush>
#include <QHash>
#include <QIcon>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QStandardItemModel>
#include <QStringList>
#include <QTreeWidget>
#include <QUrl>
#include <QVector>

#include <functional>
#include <map>
#include <memory>

class QAction;
class QMenu;
class QUndoCommand;
class QUndoStack;
class QStandardItemModel;

namespace ZELLibManage {
class LibManagerViewer;
}

namespace ZELEditor {
class VariableManager;
}

namespace ZELStudio {

class Configuration;
class DeviceParameterDownload;
class CustomDataTypeList;
class DeviceConfigurationViewer;
class DeviceHardwareCatalogViewer;
class ExtraPou;
class FolderInfo;
class GlobalVars;
class HardwareConfiguration;
class NetWorkConfiguration;
class PLCOPENProject;
class Pou;
class PouInstance;
class Task;
class Variable;
class ZELNetworkConfigurationTreeViewer;
class CamDataStructure;
class SymbolConfigStructure;
// Process data of EtherCAT slaves (zelprojecttreeviewer_pdonodes.cpp).
class Connector;
class Parameter;
class ParameterSection;
struct MappingVariable;

// The per-device results of one code generation, keyed by device name.
struct ProjectBuildMaps
{
    std::map<std::string, LineMap> lineMaps;
    // POU name -> line -> 0 disabled, 1 enabled.
    QMap<QString, std::map<QString, std::map<unsigned long long, int>>> breakpoints;
    std::map<std::string, VarMap> variables;
    std::map<std::string, IecToOriginMap> iecToOrigin;
    std::map<std::string, IecToPouVarMap> iecToPouVar;
    std::map<std::string, IecToPouVarMap> iecToPouVarEditor;
};

// One device's generated program text with the maps that go with it.
struct GeneratedProgram
{
    QString code;
    LineMap lineMap;
    std::map<QString, std::map<unsigned long long, int>> breakpoints;
    VarMap variables;
    IecToOriginMap iecToOrigin;
    IecToPouVarMap iecToPouVar;
    IecToPouVarMap iecToPouVarEditor;
};

class ZELProjectTreeViewer : public QTreeWidget
{
    Q_OBJECT
public:
    enum LayoutWindowType { DriveScript = 0, Oscilloscope = 1, Terminal = 2, ParameterMonitor = 3, Jog = 4 };

    // The record's item data role.
    static constexpr int RecordRole = Qt::UserRole;
    // The protection mark of a node (a bool).
    static constexpr int ProtectionRole = 356;

    // What the add/change device dialog reports; the dialog itself belongs
    // to the project creation area and is reached through addDeviceDialog.
    struct DeviceChoice
    {
        QSet<QString> usedNames;
        QMap<QString, std::shared_ptr<HardwareConfiguration>> candidates;
        QString presetName;
        bool nameEditable = true;
        QString title;
        // Filled by the dialog when accepted.
        QString deviceName;
        QString modelKey;
    };

    // Replaceable platform and dialog layers (tests install recorders).
    static std::function<bool(QWidget* parent, DeviceChoice& choice)> addDeviceDialog;
    // A Yes/No question; true for Yes.
    static std::function<bool(QWidget* parent, const QString& title, const QString& text)> askYesNo;
    static std::function<void(QWidget* parent, const QString& text)> showCritical;
    // An information box with an OK button.
    static std::function<void(QWidget* parent, const QString& title, const QString& text)> showInformation;
    static std::function<void(const QUrl& url)> openUrl;
    // Picks one instance of a function block while online; true with the
    // choice when accepted.
    static std::function<bool(QWidget* parent, const QString& fbName, const QStringList& instances, QString& chosen)>
        chooseFunctionBlockInstance;

    // The POU header dialog: given the POU, its kind text ("PROGRAM",
    // "FUNCTION_BLOCK", "FUNCTION" or empty), the data types offered as
    // return types, the taken names (lower case) and the default library
    // names; true with the edited header when accepted.
    struct HeaderEditRequest
    {
        QString kindText;
        std::shared_ptr<Pou> pou;
        QStringList dataTypes;
        QSet<QString> names;
        QStringList libNames;
        // Filled by the dialog when accepted.
        QString pouName;
        QString pouKindText;
        QString returnType;
        QString document;
    };
    static std::function<bool(QWidget* parent, HeaderEditRequest& request)> declareHeaderEditDialog;
    // The rename dialog: lists the references of oldName in the device and
    // lets the user pick those to change; true with them when accepted.
    struct RefactorRequest
    {
        QString deviceName;
        QString objectName;
        QString oldName;
        QString newName;
        int objectType = 0;
        RefactorInfoMap references; // filled when accepted
    };
    static std::function<bool(QWidget* parent, RefactorRequest& request)> refactorDialog;
    // The AI assistant dialog (mode 0 content, 1 comment); true with the
    // answer when accepted.
    struct AIGCRequest
    {
        int mode = 0;
        QString input;
        QString hiddenInput;
        // Filled when accepted: the declarations (from the first "VAR" to
        // the last "END_VAR"), the code and the whole answer.
        QString varContent;
        QString bodyContent;
        QString content;
    };
    static std::function<bool(QWidget* parent, AIGCRequest& request)> aigcDialog;

    // The name dialogs of adding (and renaming) objects: given the title,
    // the lower-case names in use and the default text, true with the name
    // when accepted. projectName selects the wider project-name rule.
    struct NameRequest
    {
        QString title;
        QSet<QString> names;
        QString defaultText;
        bool projectName = false;
        QStringList libNames;
        // Folder names follow their own rule (no IEC identifier check).
        bool folder = false;
        QString name; // filled when accepted
    };
    static std::function<bool(QWidget* parent, NameRequest& request)> nameDialog;
    struct PouRequest
    {
        QSet<QString> names;
        QStringList libNames;
        QStringList dataTypes;
        // The built-in library's categories, offered by the return-type picker.
        QList<LibManager::TypeName> libCategories;
        // Filled when accepted.
        QString name;
        int pouType = 0;
        int language = 0;
        QString returnType;
    };
    static std::function<bool(QWidget* parent, PouRequest& request)> addPouDialog;
    struct DutRequest
    {
        QString title;
        QSet<QString> names;
        QString name; // filled when accepted
        int kind = 0; // 0 structure, 1 enumeration
    };
    static std::function<bool(QWidget* parent, DutRequest& request)> addDutDialog;
    // The save-file chooser of the export (caption, start path, filter).
    static std::function<QString(QWidget* parent, const QString& caption, const QString& start,
                                 const QString& filter)>
        chooseSaveFile;
    // File choosers of the POU export and import; empty for cancel.
    static std::function<QString(QWidget* parent, const QString& title)> chooseDirectory;
    static std::function<QString(QWidget* parent, const QString& title, const QString& filter)> chooseOpenFile;

    explicit ZELProjectTreeViewer(QWidget* parent = nullptr);
    ~ZELProjectTreeViewer() override;

    // ---- set by the main window
    void setLibmanagerView(QWidget* view);
    void setValidDevices(const QMap<QString, std::shared_ptr<HardwareConfiguration>>& devices)
    {
        m_validDevices = devices;
    }
    void setDeviceHardwareCatalogViewer(DeviceHardwareCatalogViewer* view) { m_catalogue = view; }
    void setNetworkConfigurationTreeViewer(ZELNetworkConfigurationTreeViewer* view) { m_network = view; }
    QTreeWidgetItem* getProjectItem() const { return m_projectItem; }
    QTreeWidgetItem* getCurrentDeviceItem() const { return m_currentDeviceItem; }
    bool getIsCloseWidget() const { return m_closing; }
    QUndoStack* editStack() const { return m_editStack; }
    QStringList inhibitedPaths() const { return m_inhibited; }

    // ---- building the tree
    void initProjectTree(std::shared_ptr<PLCOPENProject> project);
    void initAccountInfo(std::shared_ptr<PLCOPENProject> project);
    QTreeWidgetItem* initDeviceNode(QTreeWidgetItem* parent, std::shared_ptr<Configuration> configuration);
    void initConnectorNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration);
    void updateNodeData(QTreeWidgetItem* item, const QString& deviceName);
    void ayncNodeNameToWidget(const ProjectTreeNodeInfo& info);

    // ---- device-side nodes: STAND-INS of the drive-function, network,
    // bus, axis and cam areas (zelprojecttreeviewer_devicenodes_seam.cpp).
    // Each creates its node only when its area provides the page; until
    // then none does.
    void initDeviceManageNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration);
    void initDeviceViewNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration);
    void initNetProNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration);
    void initDiagnoseNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration);
    void initCommunicationNode(QTreeWidgetItem* device, QWidget* container);
    void initWizardNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration);
    QWidget* initDSONode(QTreeWidgetItem* device, std::shared_ptr<HardwareConfiguration> main);
    QWidget* initParameterTableNode(QTreeWidgetItem* device, std::shared_ptr<HardwareConfiguration> main);
    void initLoopControlNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration);
    void initInstallationWizardNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration);
    void initMechanicalCharacteristicsAnalysisNode(QTreeWidgetItem* device,
                                                   std::shared_ptr<Configuration> configuration);
    void initSpeedLoopNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration);
    void initPositionLoopNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration);
    void initJogNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration);
    void initSymbolConfigurationNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration);
    void initAxisPoolNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration);
    void initCamDataSetNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration);
    void initHMIViewNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration);
    void initOutwardExpansionNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration);
    QTreeWidgetItem* initBusProtocolNode(QTreeWidgetItem* device, std::shared_ptr<NetWorkConfiguration> network,
                                         int kind);
    QTreeWidgetItem* initBusSlaveNode(QTreeWidgetItem* bus, std::shared_ptr<HardwareConfiguration> slave, int kind);

    // ---- drive-function nodes (zelprojecttreeviewer_functionnodes.cpp)
    // One node per drive function the description marks as shown, bound
    // to its page; below a device node sorted into the group folders of
    // the drive-function tree file, group folders first.
    void initTreeFunctionNode(QTreeWidgetItem* device, std::shared_ptr<HardwareConfiguration> main);
    QTreeWidgetItem* ensureDeviceFunctionAttachParent(QTreeWidgetItem* device, const QString& functionType);
    QTreeWidgetItem* ensureDeviceFunctionGroupItem(QTreeWidgetItem* parent, const QString& groupId);
    void finalizeDeviceFunctionGroupOrder(QTreeWidgetItem* device);
    // The node kind of a drive function id; any other id is a plain
    // drive-function node.
    static int deviceFunctionNodeKind(int functionId);

    // ---- hardware rules (zelprojecttreeviewer_hardwareutils.cpp)
    // Bits of a "std:" type of a device description; 0 for any other.
    static int getDataTypeSize(QString type);
    // The address size letter of a bit count ("X", "B", "W", "D", "L").
    static QString getDataTypeString(int bits);
    static unsigned calc_align(unsigned value, unsigned alignment);
    // "Modbus", "CANopen" or nothing, then the role text with a blank.
    static QString getBusProtocolShowName(const QString& protocolName, const QString& protocolType);
    // The first free station number in [minimum, maximum] after the taken
    // ones; when all are taken the maximum itself, which is then taken.
    static int freeStationNumber(const QList<int>& taken, int maximum, int minimum);
    static int calcSlaveStationNum(std::shared_ptr<NetWorkConfiguration> network, int maximum, int minimum);
    // A name no axis node under item bears (case ignored): name, else
    // baseName_1, baseName_2 ...
    QString getAxisName(QTreeWidgetItem* item, const QString& name, const QString& baseName) const;
    // MD5 over: u16 count, then per item u32 address, u32 length + 8 and
    // the data, all little-endian; empty for no items.
    static QByteArray deviceParameterDigest(const QList<QPair<quint32, QByteArray>>& items);
    // The clash rules of a pasted bus slave: name_n, the enable address
    // counted up, the last part of the IP address counted up (empty when
    // it would pass 255).
    static QString freeSlaveName(const QString& name, const QSet<QString>& names);
    static int freeEnableAddress(int address, const QSet<int>& taken);
    static QString freeIpAddress(const QString& address, const QSet<QString>& taken);
    // A new bus of the catalogue's master for protocol and role, named
    // after the protocol under the same name_n rule.
    static std::shared_ptr<NetWorkConfiguration> newBusNetwork(const HardwareConfiguration& master,
                                                               const QString& protocol, const QString& role,
                                                               const QSet<QString>& names);
    // Renames and renumbers a fresh copy of a slave so it joins bus
    // without clashes. Refuses (message, false, copy unchanged) when the
    // station range or the IP network has no free value left.
    // The first bus node under the device whose sub-name reads
    // "<protocol>_<type>" (case ignored).
    QTreeWidgetItem* getBusNode(const QString& deviceName, const QString& protocolName,
                                const QString& protocolType) const;
    // False, after telling the user, for the EtherCAT bus task of a device
    // with an EtherCAT master.
    bool isCanDeleteEtherCATTaskNode(QTreeWidgetItem* item);
    bool pasteSlaveStationConflictCheck(const QString& deviceName, std::shared_ptr<NetWorkConfiguration> bus,
                                        std::shared_ptr<HardwareConfiguration> slave);

    // ---- the pop-up menu (zelprojecttreeviewer_menus.cpp)
    // One entry of a node's menu: a command slot of the tree, or, with a
    // delete kind, the common delete slot.
    struct TreeMenuEntry
    {
        QString text;
        QString icon;
        const char* slot = nullptr;
        int deleteKind = -1;
        bool separatorAfter = false;
    };
    // The entries a node of this kind offers now; objects missing from the
    // store offer none.
    QVector<TreeMenuEntry> rightMenuEntries(int kind, const ProjectTreeNodeInfo& info);
    void showRightMenu(int kind, ProjectTreeNodeInfo info);
    // Runs the menu and returns the chosen action (tests pick one).
    static std::function<QAction*(QMenu* menu)> runRightMenu;

    // ---- bus and module nodes (zelprojecttreeviewer_busnodes.cpp)
    // A module node ("<name>(<model>)") inserted at index (-1 appends),
    // with its mapped I/O variables below it.
    QTreeWidgetItem* initChildDeviceNode(QTreeWidgetItem* parent, std::shared_ptr<HardwareConfiguration> module,
                                         int index);
    void initChildDeviceIoNode(QTreeWidgetItem* module, std::shared_ptr<HardwareConfiguration> description);
    // "<variable> (<address>)".
    QTreeWidgetItem* addChildDeviceIoNode(QTreeWidgetItem* module, const QString& variable, const QString& address);

    // ---- axis nodes (zelprojecttreeviewer_axisnodes.cpp)
    // "<axis>(<model>_<number>)", with ": <drive>" before the closing
    // bracket when the axis is bound to a drive.
    static QString axisNodeText(std::shared_ptr<HardwareConfiguration> axis);
    QTreeWidgetItem* initAxisNode(QTreeWidgetItem* parent, std::shared_ptr<HardwareConfiguration> axis);
    // Axis nodes ascending by axis number; a second node of a number keeps
    // its place.
    void sortAxisNodeByAxisNum(QTreeWidgetItem* parent);

    // ---- the configuration as one whole (zelprojecttreeviewer_deviceparams.cpp)
    // The device, its local I/O, its modules, its buses, their slaves, the
    // buses of its boards, their slaves and its axes: the order of I/O
    // addresses, the digest and the download.
    void getDeviceConfigurationItems(QTreeWidgetItem* device, QList<QTreeWidgetItem*>& out);
    QByteArray calcDeviceParameterMD5(const QList<QTreeWidgetItem*>& items);
    // Empty when the device has no node.
    QByteArray calcDeviceParameterMD5(const QString& deviceName);
    // Stops at the first node that fails, without the end request. Refuses,
    // naming the module, a module unknown to the project or sharing a slot.
    QString moduleDownloadProblem(const QString& deviceName, const QList<QTreeWidgetItem*>& items) const;
    bool downloadDeviceParameter(const QString& deviceName, const QList<QTreeWidgetItem*>& items, bool showProgress);
    void calcuDeviceIoAddress(const QList<QTreeWidgetItem*>& items, QWidget* widget);
    // Null restores what ProjectTreeFactories::parameterDownload makes. The
    // download's percentages leave as updateProgressValueSignal.
    void setParameterDownload(std::shared_ptr<DeviceParameterDownload> download);

    // ---- programming nodes
    void initDataTypeNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration);
    QTreeWidgetItem* initDataTypeList(QTreeWidgetItem* parent, std::shared_ptr<CustomDataTypeList> type);
    void initVarManageNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration);
    QTreeWidgetItem* initGlobalVarList(QTreeWidgetItem* parent, std::shared_ptr<GlobalVars> list);
    void initPouManageNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration);
    QTreeWidgetItem* initPouNode(QTreeWidgetItem* parent, std::shared_ptr<Pou> pou);
    QTreeWidgetItem* initSfcChildNode(QTreeWidgetItem* folder, std::shared_ptr<ExtraPou> extra, int kind);
    void initTaskManageNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration);
    QTreeWidgetItem* initTaskNode(QTreeWidgetItem* parent, std::shared_ptr<Task> task, int index);
    QTreeWidgetItem* initPouInstanceNode(QTreeWidgetItem* task, std::shared_ptr<PouInstance> call);
    void initVarMonitorNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration);
    QTreeWidgetItem* initNodePos(QTreeWidgetItem* parent, int folderType, const QString& name,
                                 std::shared_ptr<Configuration> configuration);
    static bool initNodePos(std::shared_ptr<FolderInfo> folder, const QString& name, QVector<QString>& path);
    void initFolderNodes(QTreeWidgetItem* parent, int folderType, std::shared_ptr<Configuration> configuration);
    QTreeWidgetItem* initFolderNode(QTreeWidgetItem* parent, std::shared_ptr<FolderInfo> folder);

    QSet<QString> getDataTypeNames(const QString& device);
    QSet<QString> getCustomDataTypeNames(const QString& device);
    QSet<QString> getPouNames(const QString& device);
    QSet<QString> getGlobalVarListNames(const QString& device);
    void getExistPouNames(const QString& device, QSet<QString>& names);
    QList<QTreeWidgetItem*> getTaskPrograms(QTreeWidgetItem* item);
    void updatePouItemIcon(const QString& device, const QString& pou, QTreeWidgetItem* item);

    // ---- the node record and look-ups
    void setDataByTreeWidgetItem(QTreeWidgetItem* item, int kind, QString name, QWidget* widget,
                                 QString deviceName = QString());
    static ProjectTreeNodeInfo nodeInfo(const QTreeWidgetItem* item);
    // The kind of the item's record (UnknownNode without one), read in
    // place: walks over many items need no copy of every record.
    static int nodeKind(const QTreeWidgetItem* item);
    QString getTreeItemBindName(QTreeWidgetItem* item) const;
    QString getTreePath(QTreeWidgetItem* item) const;
    QTreeWidgetItem* getNodeByNodeRecursion(QTreeWidgetItem* item, int kind) const;
    QTreeWidgetItem* getNodeByNodeRecursion(QTreeWidgetItem* parent, const QString& name) const;
    QTreeWidgetItem* getDeviceNode(QTreeWidgetItem* item) const;
    QTreeWidgetItem* getDeviceNode(const QString& deviceName) const;
    QTreeWidgetItem* getNodeByType(QTreeWidgetItem* parent, int kind) const;
    void getItemsByType(QTreeWidgetItem* item, int kind, QList<QTreeWidgetItem*>& out) const;
    QTreeWidgetItem* getTreeNodeByName(QTreeWidgetItem* item, int kind, const QString& name) const;
    QSet<QString> getNamesForSameLevelNodes(QTreeWidgetItem* parent, int kind) const;
    void getSameLevelFolderNames(QTreeWidgetItem* parent, QSet<QString>& out) const;
    void getNodeBindWidget(QTreeWidgetItem* item, QList<QWidget*>& out) const;
    QTreeWidgetItem* getDataTypeNode(QTreeWidgetItem* device) const;
    QList<QTreeWidgetItem*> getPous(QTreeWidgetItem* item) const;
    QList<QTreeWidgetItem*> getGlobalVarLists(QTreeWidgetItem* item) const;
    QTreeWidgetItem* getVarManageNode(QTreeWidgetItem* device) const;
    QTreeWidgetItem* getPouManageNode(QTreeWidgetItem* device) const;
    QTreeWidgetItem* getTaskManageNode(QTreeWidgetItem* device) const;
    QString getCurrentFocusDeviceName() const;
    std::string getCurDeviceName() const;
    int getDeviceType(const QString& deviceName) const;
    bool isTreeChildNode(QTreeWidgetItem* ancestor, QTreeWidgetItem* item) const;
    QStringList getPouNames(QTreeWidgetItem* item);
    std::map<QString, QWidget*> getPouTreeItemByPouType(QTreeWidgetItem* device, int pouType);
    static int getFolderAttribute(int kind);
    static QString getPouSuffixName(int pouType);
    // True when the item or one below it carries the protection mark.
    bool RecursionParseItems(QTreeWidgetItem* item) const;
    // The data type editors below the device's data type folder, with
    // their items, in child order.
    QList<QWidget*> getCustomDataType(QTreeWidgetItem* device, QList<QTreeWidgetItem*>& items) const;
    // An undo command restored (add) or removed an item: the history of
    // its editors follows.
    void operateTreeItemToUpdate(QTreeWidgetItem* item, bool add);
    void expandNode(QTreeWidgetItem* item, bool recursive);
    QTreeWidgetItem* findLayoutWindowTreeItem(LayoutWindowType type) const;

    // The undo steps' shared, guarded hold of an item of this tree.
    TreeItemRef holdItem(QTreeWidgetItem* item) { return m_itemHolds.hold(item); }
    const TreeItemHolds& itemHolds() const { return m_itemHolds; }

    // ---- clearing
    void clearProjectTree();
    void deleteNode(QTreeWidgetItem* item);
    void clearNode(QTreeWidgetItem* item);
    void closeNodeWidget(QTreeWidgetItem* item);
    void closeNodeWidgetOther(QTreeWidgetItem* item);
    void closeTreeItemBindDockWidget(QTreeWidgetItem* item);

    // ---- building from the tree
    void compileProject(bool allDevices, bool quiet);
    void compileCurDevice(ProjectBuildMaps& maps, bool quiet);
    void compileAllDevice(ProjectBuildMaps& maps, bool quiet);
    // One debug solution per built device, from the build's maps.
    void registerDebugSolutions(const ProjectBuildMaps& maps);
    // The compiled program file of a device class ("/task.out" when the
    // compiler setting ti is 1); empty for drives.
    static QString programFileName(const QString& deviceClass, int tiSetting);
    // A PLC or motion controller: a device whose IEC program is built.
    bool runsIecProgram(const QString& deviceName) const;
    void clearCurrentCompileFile();
    void clearAllCompileFile();
    bool deleteDir(const QString& path);
    void LookIecCode();
    DeviceConfigurationViewer* getDeviceConfigurationViewer(const QString& deviceName) const;
    void enterDebugMode();

    // ---- IEC code generation (zelprojecttreeviewer_codegen.cpp)
    // The device's program text: data types, functions and function blocks
    // by upper-case name, programs in order of first use by the tasks, then
    // the configuration block; every piece ends with a line feed and every
    // editor is given the line its text starts at. Fills the maps the
    // debugger needs and registers the editors with the debug module.
    // quiet: no message is printed and no warning target is kept.
    void generateIECCode(QTreeWidgetItem* device, const std::map<QString, QWidget*>& programEditors, QString& code,
                         LineMap& lineMap, std::map<QString, std::map<unsigned long long, int>>& breakpoints,
                         VarMap& variables, IecToOriginMap& iecToOrigin, IecToPouVarMap& iecToPouVar,
                         IecToPouVarMap& iecToPouVarEditor, bool quiet);
    // The same for the device's programs as getPouTreeItemByPouType finds
    // them, into one record.
    void generateIECCode(QTreeWidgetItem* device, GeneratedProgram& program, bool quiet);
    // The editors of the device's functions and function blocks in
    // generation order (a function hides a block of the same name); the
    // no-argument form works on the current device.
    QList<QWidget*> getCustomFuncAndFB();
    QList<QWidget*> getCustomFuncAndFB(QTreeWidgetItem* device);
    void functionBlockHandle(const QString& deviceName, QTreeWidgetItem* item, LineMap& lineMap,
                             std::map<QString, std::map<unsigned long long, int>>& breakpoints,
                             IecToOriginMap& iecToOrigin, bool quiet);
    // Registers the function block editors under every instance the debug
    // module knows. From another thread the work is handed to the tree's
    // thread and waited for (bounded).
    void createFunctionBlockInstaceView();
    // The message texts of the last generation that lead to a tree item.
    QMap<QString, QTreeWidgetItem*> generationWarnings() const { return m_generationWarnings; }

    // ---- the OPC UA node set of a device (zelprojecttreeviewer_codegen.cpp)
    void compileOPCUA(bool allDevices);
    bool generateOPCUAXmlFile(const QString& deviceName);

    // Before a build each program call is labelled with the instance the
    // configuration block gives it, "Program(Task_instN)": the code
    // generation registers the program's window under that label, and the
    // debugger builds its online copy for that instance from it.
    void updateTaskInstanceName();
    void captureMonitorVarPos() {}
    void captureMonitorVarPosAll() {}

    // ---- adding and deleting (zelprojecttreeviewer_edit.cpp)
    // "Are you sure you want to delete this object?" answered Yes.
    static bool isContinueDeleteObject();
    // The smallest number not in the ascending list: min when the list is
    // empty or starts above min, the number after the first gap, else the
    // last plus one but at most max.
    static int calcIncreaseNumber(const QList<int>& list, int max, int min);
    QSet<QString> getTaskNames(const QString& device);

    // ---- program calls of a task (zelprojecttreeviewer_taskcalls.cpp);
    // a null task item means the current item.
    void addTaskInstance(const QString& pouName, int position, QTreeWidgetItem* taskItem);
    void deleteTaskInstance(QTreeWidgetItem* taskItem, int position);
    void moveTaskInstance(QTreeWidgetItem* taskItem, int from, int to);
    void updateTaskInstance(QTreeWidgetItem* taskItem, int position, const QString& text);
    // Stores the task editor's settings texts unchanged.
    void updateTaskInfo(QTreeWidgetItem* taskItem, int type, const QString& interval, const QString& priority,
                        const QString& edge, const QString& signal, const QString& offset);
    // Adds a call of the dragged call's program (programs only) at the
    // position of the task; true when added.
    bool insertTaskProgramNode(QTreeWidgetItem* context, QTreeWidgetItem* dragged, QTreeWidgetItem* taskItem,
                               int position);
    void deleteTaskProgramNode(QTreeWidgetItem* item, int position);
    // A call dropped on a task (to its end) or on a call (before it), as
    // one undo step.
    void dropItemInsideOfTaskManageNode(const ProjectTreeNodeInfo& dragged, const ProjectTreeNodeInfo& target,
                                        QTreeWidgetItem* targetItem, QTreeWidgetItem* draggedItem);

    // Programs (a POU, or the programs of a POU folder) dropped on a task go
    // to its end, dropped on a call in front of it; one undo step.
    void dropPouItemToTaskItem(const ProjectTreeNodeInfo& src, const ProjectTreeNodeInfo& dst,
                               QVector<QString>& srcFolderPath, QTreeWidgetItem* target);
    // Whether the item picked up last may be dropped on target.
    bool acceptsDrag(QTreeWidgetItem* target) const;
    void setDragItem(QTreeWidgetItem* item) { m_dragItem = item; }
    // Drops the item picked up last on target by the drag rules; false
    // when refused.
    bool dropOn(QTreeWidgetItem* target);

    // ---- the protection mark (zelprojecttreeviewer_protection.cpp)
    static bool isEncrypted(QTreeWidgetItem* item);
    static void setItemEncrypt(QTreeWidgetItem* item, bool on);
    // With an item: it or one below it is marked; with null: any item of
    // the tree is.
    bool checkEncrypted(QTreeWidgetItem* item) const;
    void encryptSubNode(QTreeWidgetItem* item, ProjectTreeNodeInfo info);
    void encryptSubFolder(QTreeWidgetItem* folder);
    // Climbs over folder nodes, collecting their names outermost first, to
    // the first node that is not a folder (null for null).
    static QTreeWidgetItem* getFolderParentNodeInfo(QTreeWidgetItem* item, QVector<QString>& folders);
    // Recomputes the mark of folder and of each folder around it from the
    // store's flags of what they hold.
    void setFolderParentNodeEncrypt(QTreeWidgetItem* folder, QVector<QString>& folders, int folderType);

    // ---- the clipboard (zelprojecttreeviewer_clipboard.cpp)
    // A copy of the source under the source's name or, when that is taken,
    // the name followed by "_" and the first free number.
    static QString uniqueName(const QString& base, const QSet<QString>& names);
    std::shared_ptr<Pou> copyPou(std::shared_ptr<Pou> source, const QSet<QString>& names);
    std::shared_ptr<GlobalVars> copyGlobalVarList(std::shared_ptr<GlobalVars> source, const QSet<QString>& names);
    std::shared_ptr<CustomDataTypeList> copyDut(std::shared_ptr<CustomDataTypeList> source,
                                                const QSet<QString>& names);
    // Tasks, POUs, global lists and data types of the device, lower case.
    QSet<QString> namesInUse(const QString& device);

    // ---- handlers of the undo steps (zelprojecttreeviewer_commands.cpp)
    // An add handler puts the object back into the store and, when the store
    // accepted it, the item back at index under parent; a delete handler
    // takes both out and returns the item's former index, -1 when it did
    // nothing.
    void addDeviceCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, int index,
                          std::shared_ptr<Configuration> device);
    int deleteDeviceCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, std::shared_ptr<Configuration> device);
    void addPouCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, int index,
                       const std::vector<std::shared_ptr<Pou>>& pous, const QVector<QString>& folderPath);
    int deletePouCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, const std::vector<std::shared_ptr<Pou>>& pous,
                         const QVector<QString>& folderPath);
    void addTaskCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, int index, std::shared_ptr<Task> task);
    int deleteTaskCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, std::shared_ptr<Task> task);
    void addTaskInstanceCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, int index,
                                std::shared_ptr<PouInstance> call);
    int deleteTaskInstanceCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, std::shared_ptr<PouInstance> call);
    void addSfcTranslateCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, int index,
                                std::shared_ptr<ExtraPou> transition);
    int deleteSfcTranslateCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, std::shared_ptr<ExtraPou> transition);
    void addSfcActionCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, int index,
                             std::shared_ptr<ExtraPou> action);
    int deleteSfcActionCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, std::shared_ptr<ExtraPou> action);
    void addSlaveStationCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, int index,
                                std::shared_ptr<HardwareConfiguration> station);
    int deleteSlaveStationCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item,
                                  std::shared_ptr<HardwareConfiguration> station);
    void addGlobalVarListCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, int index,
                                 std::shared_ptr<GlobalVars> list, const QVector<QString>& folderPath);
    int deleteGlobalVarListCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, std::shared_ptr<GlobalVars> list,
                                   const QVector<QString>& folderPath);
    void addDataTypeVarListCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, int index,
                                   std::shared_ptr<CustomDataTypeList> type);
    int deleteDataTypeVarListCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item,
                                     std::shared_ptr<CustomDataTypeList> type);
    // A user folder of POUs (kind 3) or of global lists (kind 1) with the
    // objects filed in it; other kinds do nothing.
    void addFolderCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, int index, std::shared_ptr<FolderInfo> folder,
                          const QVector<QString>& folderPath, const std::vector<std::shared_ptr<Pou>>& pous,
                          const std::vector<std::shared_ptr<GlobalVars>>& lists);
    int deleteFolderCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, std::shared_ptr<FolderInfo> folder,
                            const QVector<QString>& folderPath, const std::vector<std::shared_ptr<Pou>>& pous,
                            const std::vector<std::shared_ptr<GlobalVars>>& lists);
    // Moves a program call inside its task (store and tree).
    void moveNodeCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, int from, int to);
    // Store and tree side of a rename, and what follows it outside the tree.
    void renameNodeCommand(QTreeWidgetItem* item, const QString& newName, const QVector<QString>& folderPath);
    void renameToUpdate(QTreeWidgetItem* item, const QString& oldName, const QString& newName);
    // Tree side of a rename: text, record and the bound editor.
    void renameNode(QTreeWidgetItem* item, const QString& newName);
    void renameTaskProgramNode(QTreeWidgetItem* pouItem, const QString& oldName, const QString& newName);
    // The lower-case names of the nodes of kind beside or below the
    // current node (project 0, devices 1, lists 24, tasks 35, slaves 39).
    void getNamesByNodeType(int kind, QSet<QString>& names);
    // Applies the selected references of a rename inside the device's
    // declaration editors.
    void refactorVarEditor(const QString& deviceName, const RefactorInfoMap& references);
    // The task manager's page and the task editors re-read their tables.
    void refreshTaskTable(QTreeWidgetItem* device);
    void refreshPouTable(QTreeWidgetItem* taskItem);
    void refreshTaskEditors(QTreeWidgetItem* device);

    // The device's global variable list folder shows only when it holds
    // lists or folders.
    void setGlobalVarListShowState(QTreeWidgetItem* deviceNode);

    // Stops the drive functions that run on the device, each only while
    // its run flag on the signal bus is set (before a logout).
    void stopActivities(const QString& deviceName);
    bool stopTrace();

    // ---- device commands: online state, drive functions, axes, cams and
    // symbol configurations (zelprojecttreeviewer_onlinestate.cpp,
    // _drivecommands.cpp, _axiscommands.cpp, _camsymbol.cpp)
    // The online state registry: state category to the items whose position
    // (counting from 1) the controller reports; a deleted item leaves a
    // null entry, so the positions of the others stay.
    using DeviceStateRegistry = QMap<int, QVector<QTreeWidgetItem*>>;
    const DeviceStateRegistry& stateRegistry() const { return deviceStateItems; }
    int lastRunState() const { return lastDeviceState; }
    // The category of a device configuration item, -1 for none.
    int deviceStateCategory(QTreeWidgetItem* item) const;
    void updateDeviceDownloadOrderOnline(const QList<QTreeWidgetItem*>& items);
    void updateDeviceDownloadOrderOnline(const QString& deviceName);
    // The program download dialog lies below the tree and reaches this
    // through the meta-object: it must stay invocable.
    Q_INVOKABLE bool downloadDeviceParameterOut(const QString& deviceName);
    void restoreDeviceItemStateOffline(const QString& deviceName);
    void leaveDebugMode();
    // Sets the icon when it differs from the item's as a 16 by 16 image;
    // true when it was set.
    static bool setStateIconIfChanged(QTreeWidgetItem* item, const QIcon& icon);
    static bool sameStateIcon(const QIcon& a, const QIcon& b);
    // A free axis number of the device (-1 when it is not in the project):
    // wanted when no axis has it, else by the numbering rule from start,
    // the device's number of pulse output channels.
    int getAxisNum(const QString& deviceName, int wanted);
    int calcAxisNum(const std::vector<std::shared_ptr<HardwareConfiguration>>& axes, int maximum, int start,
                    int wanted);
    QTreeWidgetItem* initCamNode(QTreeWidgetItem* parent, std::shared_ptr<CamDataStructure> cam);
    QTreeWidgetItem* initSymbolConfigurationNode(QTreeWidgetItem* parent,
                                                 std::shared_ptr<SymbolConfigStructure> symbols);
    // The cam property dialog (device and cam name); a replaceable layer.
    struct CamPropertyRequest
    {
        QString deviceName;
        QString camName;
        // Filled by the dialog.
        bool changed = false;
        bool updateCam = false;
    };
    static std::function<bool(QWidget* parent, CamPropertyRequest& request)> camPropertyDialog;
    // ---- commissioning, diagnostics and application page nodes
    // (zelprojecttreeviewer_pagenodes.cpp, pages from DevicePageFactories)
    // A converter's application setup with its three pages; the loop
    // control builder makes it right before its own node.
    void initApplicationSetup(QTreeWidgetItem* device);
    // The loop page requests reach these nodes (null once deleted).
    QTreeWidgetItem* prePositionItem() const { return m_prePositionItem; }
    QTreeWidgetItem* tensionPreConfItem() const { return m_tensionPreConfItem; }
    QTreeWidgetItem* tensionTaperItem() const { return m_tensionTaperItem; }

    // ---- network, rack, local I/O and coupler nodes
    // (zelprojecttreeviewer_networknodes.cpp)
    // One "Local IO" node per switched-on high-speed I/O connector.
    void initDeviceInternalConnectorNode(QTreeWidgetItem* parent, std::shared_ptr<Configuration> configuration);
    void initHighSpeedIONode(QTreeWidgetItem* parent, std::shared_ptr<Configuration> configuration);
    // Local modules by slot, then outward expansion modules by slot, moved
    // into that order in the tree and appended to out; a module the store
    // does not know, and the second module of a slot, are left out.
    void sortChildDeviceItems(QTreeWidgetItem* device, const QList<QTreeWidgetItem*>& modules,
                              QList<QTreeWidgetItem*>& out);
    // The nodes of kind below parent by an integer identifier of their
    // configurations (first node per value kept).
    void sortTreeNode(QTreeWidgetItem* parent, std::vector<std::shared_ptr<HardwareConfiguration>> configurations,
                      int kind, const QString& parameterName, const QString& identifier);
    // "<module>(<model>#<slot>)" under an EtherCAT coupler slave.
    QTreeWidgetItem* initCouplerModuleNode(QTreeWidgetItem* slave, std::shared_ptr<HardwareConfiguration> module);
    // All coupler modules of a slave in slot order, following its pages.
    void initCouplerModuleNodes(QTreeWidgetItem* slave, std::shared_ptr<HardwareConfiguration> station);
    // The EtherCAT master's pages and the device's axis pages offer the
    // tasks for the bus cycle again (after a task changed).
    void updateEtherCATBusCycleTaskOption(const QString& deviceName);

    // ---- following the configuration views (zelprojecttreeviewer_networkchanges.cpp)
    // Bus masters and modules come from the tree's catalogues
    // (setHardwareCatalogues).
    // Whether one of the slaves can drive an axis.
    static bool isHaveAxisForSlaveStation(const std::vector<std::shared_ptr<HardwareConfiguration>>& slaves);
    // Rebinds the device's axes from the old drive name to the new one
    // (both given) and refreshes every axis node and its drive list.
    void updateAxisLinkDeviceInstName(const QString& deviceName, const QString& oldName, const QString& newName);
    void updateAxisMappingPdoInfo(const QString& deviceName);

    // ---- process data of an EtherCAT slave (zelprojecttreeviewer_pdonodes.cpp)
    // One node per row of the PDO list whose PDO has a sync manager, each
    // with one node per entry; returns the slave node.
    QTreeWidgetItem* initPdoList(QTreeWidgetItem* slave, std::shared_ptr<HardwareConfiguration> station,
                                 QStandardItemModel* pdoList);
    // counter: the position of the PDO's first entry among the parameters
    // of the slave's "Common.Ethercat" connector; moved past its entries.
    QTreeWidgetItem* initPdoNode(QTreeWidgetItem* slave, QStandardItemModel* pdoList,
                                 std::shared_ptr<Connector> connector, int row, int& counter);
    QTreeWidgetItem* initSingleVariableNode(QTreeWidgetItem* pdo, int index, std::shared_ptr<ParameterSection> entry,
                                            std::shared_ptr<MappingVariable> variable,
                                            std::shared_ptr<Parameter> parameter);
    // ---- buses, slaves, modules and the EtherCAT master
    // (zelprojecttreeviewer_buscommands.cpp, _slaves.cpp, _modules.cpp,
    // _ethercat.cpp, _ioaddress.cpp)
    // The catalogues these commands read: bus master descriptions by (bus
    // type, protocol), network devices by (bus type, name) and rack modules
    // by (module type, name); bus types and protocols compare ignoring
    // case. The default reads the installed catalogue and the rack
    // catalogue the main window set.
    class HardwareCatalogues
    {
    public:
        virtual ~HardwareCatalogues() = default;
        virtual std::shared_ptr<HardwareConfiguration> busMaster(const QString& busType,
                                                                 const QString& protocol) const = 0;
        virtual std::shared_ptr<HardwareConfiguration> networkDevice(const QString& busType,
                                                                     const QString& name) const = 0;
        virtual std::shared_ptr<HardwareConfiguration> module(const QString& moduleType,
                                                              const QString& name) const = 0;
    };
    // Null restores the default.
    void setHardwareCatalogues(std::shared_ptr<HardwareCatalogues> catalogues);
    // The EtherCAT scan of a bus: given the device and the bus's slaves,
    // true with the slaves found when accepted.
    static std::function<bool(QWidget* parent, const QString& deviceName,
                              const std::vector<std::shared_ptr<HardwareConfiguration>>& current,
                              std::vector<std::shared_ptr<HardwareConfiguration>>& found)>
        scanEtherCATDialog;

    // A bus item's sub-name split into bus type and protocol; both empty
    // when it has fewer than two parts.
    static QPair<QString, QString> busTypeAndProtocol(QTreeWidgetItem* busItem);
    // The key the topology view knows a bus by: the bus type, or for a bus
    // of a module "<type>_EXTEND_<slot>".
    QString busKey(const QString& deviceName, const QString& moduleName, const QString& busType) const;
    // Whether busItem takes no further slave by its "SlaveStationMaxNum".
    bool isBusFull(std::shared_ptr<NetWorkConfiguration> bus, QTreeWidgetItem* busItem) const;
    // "<name without blanks>_<n>", the smallest n >= 1 no slave item of
    // kind under busItem is named.
    QString newSlaveName(QTreeWidgetItem* busItem, const QString& catalogueName, int kind) const;
    // Adds a fresh slave to the bus of busItem (store first), builds and
    // selects its item and tells the views; null when refused.
    QTreeWidgetItem* placeNewSlave(QTreeWidgetItem* busItem, std::shared_ptr<NetWorkConfiguration> bus,
                                   std::shared_ptr<HardwareConfiguration> slave, bool open);
    // Adds a "Modbus Slave" station to a module bus (kind 58).
    void addExtendDeviceSlave(QTreeWidgetItem* busItem);
    // True when the topology view's selected module bus took the device.
    bool isSelectExtendDeviceBusByNetConfig(QTreeWidgetItem* device, const QString& busType);
    // "EtherCAT_Task" (made once per device) runs the master's bus cycle.
    void addEtherCATTask(QTreeWidgetItem* busItem, std::shared_ptr<HardwareConfiguration> master);
    // A motion controller whose description asks for an EtherCAT master
    // gets one.
    void checkMCDeviceEtherCATConfig(const QString& deviceName);
    // The I/O address overruns the device's pages report, handed to the
    // code manager: all kinds, or the items of one kind.
    void checkConfigurationIOAddress(const QString& deviceName);
    void checkConfigurationIOAddress(const QString& deviceName, int kind);
    // The slave item a PDO change of that configuration belongs to.
    QTreeWidgetItem* pdoSlaveItem(std::shared_ptr<HardwareConfiguration> slave) const;

public slots:
    void calcuIoAddressSlots(const QString& deviceName, QWidget* page = nullptr);
    void updateChildDeviceIOSlots(const QString& deviceName, const QString& childDeviceName);
    void updateAxisNumToProjectViewSlot(const QString& deviceName, const QString& axisName);
    void downloadDeviceParameterSlots(const QString& deviceName);
    void linkDevice(const QString& deviceName);
    void unlinkDevice(const QString& deviceName);
    void onHeartEnableSlot(bool enable) { emit onHeartEnableSig(enable); }
    void treeItemDoubleClicked(QTreeWidgetItem* item, int column);
    void selectCurrentDeviceNode(QString deviceName);
    void setCurrentDevice();
    void addDevice();
    void changeDevice();
    void openProjectDirectory();
    void handleBreakShow(const QString& instPouName);
    void showErrors(const QString& errorText);
    void updateProjectTreeItem(const QString& deviceName, int kind, const QString& nodeName);
    void closeProject();
    void canUndoChanged(bool);
    void viewVarPositionChange(int pos);
    void viewCodePositionChange(int pos);
    void viewVarContentsChange(int pos, int add);
    void viewCodeContentsChange(int pos, int add);
    void viewCodeContentsChange(const QSet<int>& ids, bool add);

    // ---- adding and deleting on the current item
    void addPou();
    void addTask();
    void addGlobalVarList();
    void addDataType();
    void deleteDevice();
    void deletePou();
    void deleteGlobalVarList();
    void deleteDataTypeList();
    void deleteTask();
    void deleteTaskProgram();
    void addFolder();
    void renameFolder();
    void deleteFolder();

    // ---- drag and drop, export and the delete dispatch
    // (zelprojecttreeviewer_dragdrop.cpp)
    void exportSlots();
    // Cut and paste by the kind of the node that owns the current item's
    // folders (POUs, global lists, data types).
    void cut();
    void cutGlobalVarList();
    void paste();
    // Removes the current symbol configuration and the node set the build
    // wrote for it; no undo step.
    void deleteSymbolConfiguration();
    // Asks first, then deletes the current item by its kind.
    void commonDeleteObjectSlot(int objType);

    // ---- renaming on the current item (zelprojecttreeviewer_rename.cpp)
    void renameProject();
    void renameDevice();
    void renameTask();
    void renameGlobalVarList();
    void renameDataTypeVarList();
    void renamePou();
    // The task editor picked another program for a row of its table.
    void renamePouInstance(const QString& taskName, int row, const QString& newName);

    // ---- copy, cut, paste, export and import on the current item
    void copyPou();
    void cutPou();
    void copyGlobalVarList();
    void copyDut();
    void cutDut();
    void pastePou();
    void pasteGlobalVarList();
    void pasteDataType();
    void exportPouType();
    void importPouType();
    // Offered by the slot interface; they do nothing.
    void pasteDevice() {}
    void copyDevice() {}
    void pasteTask() {}
    void copyTask() {}
    void importGlobalVarList() {}
    void exportGlobalVarList() {}
    void copyPouType() {}
    void pastePouType() {}

    // ---- navigation from messages and mapping views
    // (zelprojecttreeviewer_navigation.cpp)
    // A coded warning: [code, device, arguments...]; code 0 mapping
    // variable, 1 library, 2 bus slave, 3 task.
    void showVarManageErrLine(const QString& deviceName, const QStringList& varInfo);
    void showErrorVar(const QString& deviceName, const QString& fileName, unsigned long long line, bool bInTable);
    // "resource1" names the device's configuration block.
    void showCode(const QString& deviceName, const QString& fileName, unsigned int sectionNum,
                  unsigned long long line);
    // varType 1 global list, 2 hardware page, other POU.
    void jumpToPou(const QString& deviceName, const QString& pouName, const QString& varName, const QString& address,
                   int varType);
    void gotoCustomFuncBlockSlot(const QString& deviceName, const QString& pouName);

    // ---- renames and global changes reaching the editors
    // (zelprojecttreeviewer_refactor.cpp)
    int refactorRelatedStringSlot(const QString& deviceName, const QString& pouName, const QString& oldVarName,
                                  const QString& newVarName, const RefactorInfoMap& mapRefactorInfo, int objType);
    void onGlobalVarListChanged(const QString& deviceName, const ZELEditor::VariableManager* globalVarManager);
    void onGlobalVarCommentChangedSlot(const QString& varName, const QString& comment, const QString& gvlName,
                                       const QString& dutName, const QString& deviceName);
    // The variables of the programs (by program name) and of the global
    // lists (by list name) of the current item's device.
    QMap<QString, std::vector<std::shared_ptr<Variable>>> getAllPouVariables();
    QMap<QString, std::vector<std::shared_ptr<Variable>>> getGlobalVariables();
    void updateEditorHightlightSlot();

    // ---- the POU header and AI entries (zelprojecttreeviewer_pouheader.cpp)
    void showHeaderEditDialogSlot(const QString& deviceName, const QString& pouName);
    void renameFunctionReturnType(const QString& deviceName, const QString& pouName, const QString& newReturnType);
    void showAIGenDialog();
    void showAIGenPouComment();

    // ---- device commands (see the public block above)
    void updateDeviceFaultStateSlots(const QString& deviceName);
    void handleDeviceState(unsigned char state);
    void handleFaultState(unsigned char state);
    void handleTaskRunCycle(unsigned char state);
    void jumpBlackBoxAnalyzeSlot(const QString& deviceName);
    void addAxisConfiguration();
    void copyAxisConfiguration();
    void pasteAxisConfiguration();
    void renameAxisConfiguration();
    void deleteAxisConfiguration();
    void pulseOutputEnableSlot(const QString& deviceName, int channel, bool enabled);
    void addCamForm();
    void copyCamForm();
    void pasteCamForm();
    void renameCamForm();
    void deleteCamForm();
    void setCamProperty();
    void addSymbolConfiguration();
    // ---- opening page nodes on request (zelprojecttreeviewer_pagenodes.cpp)
    void onCloseWizard(QString deviceName);
    void onOpenPrePositionItem();
    void onOpenTensionTaperItem();
    void onOpenTensionPreConfSig();
    // The first node of kind pageType under the device, opened.
    void jumpToPageSlot(const QString& deviceName, int pageType);

    // ---- network and rack requests (zelprojecttreeviewer_networknodes.cpp)
    void updateChildDeviceIoItem(const QString& deviceName);
    // "Hardware variables" shows only while a variable is mapped to I/O.
    void setHardwareNodeShowState(QTreeWidgetItem* device);
    void addCouplerModuleSlot(const QString& deviceName, const QString& slaveName, const QString& moduleName);
    void deleteCouplerModuleSlot(const QString& deviceName, const QString& slaveName, const QString& moduleName);
    void ecMasterChangeBusCycleTaskOptionSlot(const QString& deviceName);
    // busType "<bus>_EXTEND_<slot>" names the bus of a communication board.
    void jumpNetWorkDeviceDescribeView(QString deviceName, QString busType, QString slaveName, bool isMasterDevice);
    void jumpDeviceConfigurationViewerSlots(const QString& mainDeviceName, const QString& childDeviceName,
                                            bool isMasterDevice);
    void jumpToHardwareConfigurationSlots(const QString& deviceName, const QString& childDeviceName,
                                          const QString& varName, const QString& varAddress);
    void updateDeviceConnInfoSlots(const QString& deviceName);
    void updateMacInfoSlots(const QString& deviceName);
    void resetExtendSlotNumToNetProViewerSlots(const QString& deviceName);
    void showNetViewSlot();
    void showDeviceViewSlot();
    // SDO error positions of the compiler output are not shown.
    void showSdoError(const QString&, int, int, int) {}
    // The local I/O pages show the high-speed ports the homing and the
    // interrupt tasks use.
    void homeChangeSlots(const QString& deviceName);

    // ---- changes of the configuration views (zelprojecttreeviewer_networkchanges.cpp)
    // A module picked in the hardware catalogue, for the current device.
    void addDeviceViewSlots(QString deviceType, QString deviceName);
    void deleteDeviceViewSlots(QString deviceName, QString childDeviceName);
    // masterName "<bus>_EXTEND_<slot>" names a communication board's bus.
    void deleteNetworkDeviceSlots(QString deviceName, QString masterName, QString slaveName);
    void communicationBoardProtocolConfigChangeSlots(const QString& mainDeviceName, const QString& childDeviceName,
                                                     const QString& protocolName, const QString& protocolType,
                                                     bool select);
    void updateAxisLinkDeviceInstNameSlot(const QString& deviceName);
    // A PDO entry was linked to another variable in its editor.
    void handleModifyParamMapping(QTreeWidgetItem* pItem, int index, std::shared_ptr<MappingVariable> mapVar);
    // ---- bus, slave and module commands
    void busProtocolConfigChangeSlots(const QString& name, const QString& type, bool select);
    void addNetworkDeviceSlots(QString deviceType, QString deviceName);
    void deleteBusMaster();
    void copySlaveStation();
    void pasteSlaveStation();
    void deleteBusSlave();
    void renameBusSlaveSlots();
    void insertExtendDeviceSlots(QString deviceType, QString extendDeviceName, int slotNum);
    void addOutwardExpansionSlaveStation();
    void deleteChildConfiguration();
    void renameChildConfiguration();
    void ecScanDevice();
    void updatePdoList(std::shared_ptr<HardwareConfiguration> slave, QStandardItemModel* model);
    void updatePdoMessage(std::shared_ptr<HardwareConfiguration> slave, int row, const QString& value);

signals:
    // Percentages ("0" to "100") of a configuration download under way.
    void updateProgressValueSignal(const QString& text);
    void updateDeviceState();
    void handleCaptureOptDown();
    void updateCompileQuestionNumInfoSignal();
    void closeProjectTree();
    void projectTreeItemDoubleClicked(SProjectTreeNodeInfo& info, QTreeWidgetItem* item);
    void projectTreeItemDoubleClicked(SProjectTreeNodeInfo& info);
    void projectTreeItemDelete(SProjectTreeNodeInfo& info);
    void renameProjectTreeItem(SProjectTreeNodeInfo& info);
    void printInfoSignals(const QString& text);
    // Lines reported for a device (an editor's error list).
    void printInfoSignals(const QString& deviceName, const QStringList& lines);
    void clearInfoSignals();
    void updateHistory(QWidget* widget, bool available);
    void updateHistory(const QString& deviceName, bool available);
    void updateHistory(const QString& oldName, const QString& newName);
    void updateHistory(QWidget* widget, const QString& newName);
    void updateHistory(QWidget* widget, int position, int added, ZELStudio::BackType type);
    void updateHistory(QWidget* widget, const QSet<int>& positions, bool available, ZELStudio::BackType type);
    void addToHistoryVar(QWidget* widget, int position);
    void addToHistoryCode(QWidget* widget, int position);
    void closeProjectTreeToClear();
    void projectLoadProcessInfo(const int& index, const int& count, const QString& text);
    void showProcessInfo(bool visible);
    void updateDiagnoseInfo();
    void showLinkStatusWidget(bool visible);
    void analyzeCustomLibSignal(const QString& deviceName);
    void updateUserDIYlibItemTreeSignal();
    // A coded warning activated in the output pane, answered by
    // showVarManageErrLine.
    void gotoMapSectionVarViewer(const QString& deviceName, const QStringList& varInfo);
    // A POU's header or variables changed (empty variable name: the POU).
    void pouVariablesChangedSignal(const QString& deviceName, const QString& pouName, const QString& varName,
                                   bool pouChanged);
    void showLibManageItem(bool visible, int language);
    void initCompleterModel();
    void changeSelectDevice(QString deviceName, QString selected);
    void showIECCodeItem(QString& deviceName, QString& code);
    void updateIECCodeItem(QString& deviceName);
    void closeIECCodeItem(QString& deviceName);
    void onDeleteDevice(QString deviceName);
    void updateDeviceNameToVarManage(QString& deviceName);
    void stopTraceSig();
    // The link status widget shows or hides its heartbeat.
    void onHeartEnableSig(bool enable);
    void stopMechanicalCharacteristicsAnalysisSig(QString deviceName);
    void stopAutoTuneSig(QString deviceName);
    void stopOscCollectSig(QString deviceName);
    // A tree change took an object in or out: the variable lists re-read.
    void updateVarListToVarManage();
    // A task editor's capture inputs changed: every task editor re-applies
    // which inputs are taken.
    void inputCaptureOptionsMutualExclusionSignals();
    void resetInputCaptureOptionsToTaskSignals();
    void renameIECCodeItem(QString& oldName, QString& newName);
    void renameDeviceTreeItem(QString oldName, QString newName);

    // ---- page nodes (zelprojecttreeviewer_pagenodes.cpp)
    // The main window closes the dock of this quick-setup wizard.
    void closeWizardDock(QWidget* wizard);
    // ---- network nodes (zelprojecttreeviewer_networknodes.cpp)
    // The network view adds or drops the bus master (empty type: all of
    // the communication boards').
    void addBusMasterSignals(const QString& deviceName, const QString& busType);
    void deleteBusMasterSignals(const QString& deviceName, const QString& busType);
    // The variable management pages re-read the mapped I/O.
    void updateVarManageViewerSignal();
    // The rack shows a module added from the catalogue.
    void addDeviceViewSignals(QString deviceName, QString childName);
    // A PDO entry's link changed (its own PDO table is already updated).
    void updateParamMapping(int index, std::shared_ptr<MappingVariable> variable);
    // ---- buses, slaves and modules, for the topology and rack views
    void busMainProtocolConfigChangeSignals(QString name, QString type, bool select);
    void communicationBoardProtocolConfigChangeSignals(QString mainDeviceName, QString childDeviceName,
                                                       QString protocolName, QString protocolType, bool select);
    void addNetworkDeviceSignals(QString deviceName, QString moduleName, QString busKey, QString slaveName);
    void deleteNetworkDeviceSignals(QString deviceName, QString busKey, QString slaveName);
    void renameNetworkDeviceSignals(QString deviceName, QString busKey, QString oldName, QString newName);
    void insertExtendDeviceSignals(QString deviceName, QString moduleName, int slotNum);
    void deleteDeviceViewSignals(QString deviceName, QString moduleName);
    void renameChildDeviceDeviceSignals(QString deviceName, QString oldName, QString newName);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void showTreeRightMenu(const QPoint& point);

private:
    void folderMenuEntries(QVector<TreeMenuEntry>& entries);
    // A page container for description under parent, its device taken
    // from parent, with the connections every container needs.
    DeviceConfigurationViewer* createPageContainer(QTreeWidgetItem* parent,
                                                   std::shared_ptr<HardwareConfiguration> description);
    void removeSubtree(QTreeWidgetItem* item, bool announce);
    static void collectSubtree(QTreeWidgetItem* item, QVector<QTreeWidgetItem*>& items);
    void handleChildItem(QTreeWidgetItem* item, bool add);
    void closeWidgets(QTreeWidgetItem* item, bool forgetCode);
    QIcon treeIcon(const QString& path);
    QTreeWidgetItem* newItem(QTreeWidgetItem* parent, const QString& text, const QString& icon);
    // The same for an object that can be password protected: its
    // protection is set before the item joins the tree.
    QTreeWidgetItem* newItem(QTreeWidgetItem* parent, const QString& text, const QString& icon, bool protectedObject);
    void hideIfInhibited(QTreeWidgetItem* item);
    bool isInhibitedPath(const QString& path) const;
    bool isInhibitedItem(QTreeWidgetItem* item) const;
    void buildDevices(bool allDevices, ProjectBuildMaps& maps, bool quiet);
    // Empties the debugger's registries of what the last build registered.
    void forgetLastBuild(bool allDevices);
    bool ensureCurrentDevice();
    bool openOnlineFunctionBlock(QTreeWidgetItem* item, ProjectTreeNodeInfo& info);
    void setDeviceBold(QTreeWidgetItem* item, bool bold);
    static void sortChildren(QTreeWidgetItem* folder);
    int pouLanguage(const QString& device, const QString& pou) const;
    QString sectionTitle(int kind) const;
    QTreeWidgetItem* findPouItemExact(const QString& deviceName, const QString& pouName) const;
    void applyPouHeader(const QString& deviceName, const QString& pouName, const QString& newName,
                        QTreeWidgetItem* item, int pouType);
    void openItem(QTreeWidgetItem* item);
    QTreeWidgetItem* projectDeviceExact(const QString& deviceName) const;

    QStringList defaultLibNames() const;
    void pushCommand(QUndoCommand* command);
    // Sorts (when asked), expands the parent, opens the new item and makes
    // it current.
    void finishAdd(QTreeWidgetItem* parent, QTreeWidgetItem* item, bool sort);
    void finishPaste(QTreeWidgetItem* target, QTreeWidgetItem* item);
    // The device's data type folder, made right before its variable
    // management when there is none.
    QTreeWidgetItem* ensureDataTypeFolder(QTreeWidgetItem* device);
    bool askNewName(const QString& title, const QSet<QString>& names, bool projectName, QString& newName);
    void commitRename(QTreeWidgetItem* item, const QString& oldName, const QString& newName,
                      const QVector<QString>& folderPath, bool sort);
    QTreeWidgetItem* taskItemOr(QTreeWidgetItem* item) const;
    // Takes the call at position out of the task (store and tree) as an
    // undo step; false when the store had none.
    bool takeCall(QTreeWidgetItem* taskItem, QTreeWidgetItem* item, int position);
    QTreeWidgetItem* placeCall(QTreeWidgetItem* taskItem, std::shared_ptr<PouInstance> call, int position);
    // The call's node below its task, with the icon and protection of its
    // POU (none: the call of a missing program).
    QTreeWidgetItem* addPouInstanceNode(QTreeWidgetItem* task, const std::shared_ptr<PouInstance>& call,
                                        const std::shared_ptr<Pou>& pou);
    // The same node, complete with its record but not yet in the tree: the
    // build adds a task's calls together.
    QTreeWidgetItem* makePouInstanceItem(QTreeWidgetItem* task, const std::shared_ptr<PouInstance>& call,
                                         const std::shared_ptr<Pou>& pou);
    // A POU's node with its editor and record, not yet in the tree (its
    // SFC elements are added once it is).
    QTreeWidgetItem* makePouItem(QTreeWidgetItem* parent, const std::shared_ptr<Pou>& pou);
    // The record of an item: the path as the records stand (see
    // setDataByTreeWidgetItem), the owning device found from parent.
    void storeRecord(QTreeWidgetItem* item, QTreeWidgetItem* parent, int kind, const QString& name, QWidget* widget,
                     const QString& path);
    // The record of a new item that will join the tree below parent.
    void storeNewRecord(QTreeWidgetItem* item, QTreeWidgetItem* parent, int kind, const QString& name,
                        QWidget* widget);
    // The owners (first non-folder node above) of a drop target and of the
    // dragged item, their kinds and folder paths.
    struct DragPlan
    {
        QTreeWidgetItem* targetOwner = nullptr;
        QTreeWidgetItem* draggedOwner = nullptr;
        QVector<QString> targetPath;
        QVector<QString> draggedPath;
        int target = -1;
        int dragged = -1;
    };
    bool dragTarget(QTreeWidgetItem* target, DragPlan& plan) const;
    // Moves the dragged POU, list or folder below target (kind 1 lists,
    // 3 POUs) as one undo step.
    void dropIntoFolder(const DragPlan& plan, QTreeWidgetItem* target, int kind);
    void markCalls(const QString& pouName, bool on);
    bool isStoredProtected(QTreeWidgetItem* child, int folderType, bool& stop) const;
    bool copyFolder(QTreeWidgetItem* item);
    // Copies the current item, then deletes it when it is of kind (or,
    // with folders, a folder); logs "<logName>(<name>)".
    void cutObject(void (ZELProjectTreeViewer::*copy)(), int kind, void (ZELProjectTreeViewer::*remove)(),
                   bool folders, const char* logName);
    QTreeWidgetItem* pasteTarget(QTreeWidgetItem* category, int ownKind);
    // Where a paste lands: the target node, the non-folder node above it
    // with the folder path between, its device and the names in use there.
    struct PasteSpot
    {
        QTreeWidgetItem* target = nullptr;
        QTreeWidgetItem* owner = nullptr;
        QVector<QString> path;
        QString device;
        QSet<QString> names;
    };
    bool findPasteSpot(QTreeWidgetItem* category, int ownKind, PasteSpot& spot);
    void pasteFolder(QTreeWidgetItem* target, QTreeWidgetItem* category, const QVector<QString>& path,
                     QSet<QString>& names);

    // What copy and cut left for pasting: one POU or list as it was when
    // copied, or a folder whose objects are pasted as they are at paste
    // time; a copied data type stays until the next data type is copied.
    struct Clipboard
    {
        std::shared_ptr<Pou> pou;
        std::shared_ptr<GlobalVars> list;
        std::shared_ptr<FolderInfo> folder;
        std::vector<std::shared_ptr<Pou>> folderPous;
        std::vector<std::shared_ptr<GlobalVars>> folderLists;
        std::shared_ptr<CustomDataTypeList> dataType;
    };
    Clipboard m_copied;
    // The item of the latest accepted drag.
    QTreeWidgetItem* m_dragItem = nullptr;
    // Where the last export went; the desktop at first.
    QString m_exportDirectory;

    QUndoStack* m_editStack = nullptr;
    QUndoStack* m_idleStack = nullptr;
    TreeItemHolds m_itemHolds{[this](QTreeWidgetItem* item) { clearNode(item); }};
    ZELProjectNodeManager m_nodeManager;
    QTreeWidgetItem* m_projectItem = nullptr;
    ZELLibManage::LibManagerViewer* m_libView = nullptr;
    QTreeWidgetItem* m_currentDeviceItem = nullptr;
    // The item the last open made current (the build checks whether its
    // open of the first device did).
    QTreeWidgetItem* m_openedCurrent = nullptr;
    QMap<QString, std::shared_ptr<HardwareConfiguration>> m_validDevices;
    QStringList m_inhibited;
    ZELNetworkConfigurationTreeViewer* m_network = nullptr;
    DeviceHardwareCatalogViewer* m_catalogue = nullptr;
    bool m_closing = false;
    QStringList m_hiddenPous;
    QMap<QString, QTreeWidgetItem*> m_generationWarnings;
    QBrush m_savedDeviceBackground;
    bool m_deviceBackgroundSaved = false;
    QHash<QString, QIcon> m_icons;
    QMenu* m_rightMenu = nullptr;
    std::shared_ptr<DeviceParameterDownload> m_parameterDownload;
    // ---- device commands (see the public block above)
    // Adds the axis to the device and shows it as a new item would be.
    bool addAxisToDevice(QTreeWidgetItem* pool, std::shared_ptr<HardwareConfiguration> axis, bool open);
    // Names the cam "Cam_<first free number>" and adds it below settings.
    void addCamToDevice(QTreeWidgetItem* settings, std::shared_ptr<CamDataStructure> cam);
    // The name dialog for renaming item among its siblings of its kind;
    // true with the accepted name.
    bool askSiblingName(QTreeWidgetItem* item, const QString& title, QString& newName);
    // Builds the function items of one configuration; path holds the
    // function ids of the configurations above, against self-listing.
    void buildFunctionNodes(QTreeWidgetItem* parent, std::shared_ptr<HardwareConfiguration> configuration,
                            QStringList& path);
    void sendLoadProgress(const QString& text);
    void forgetStateItems(const QSet<const QTreeWidgetItem*>& gone);
    void emitDeviceState(const QString& deviceName, const QString& extension, int category, int state, int station);
    DeviceStateRegistry deviceStateItems;
    int lastDeviceState = 0;
    int loadTotalCount = 0;
    int loadCurrentCount = 0;
    quint8 axisNodeCounter = 0;
    QString m_loadPrefix;
    std::shared_ptr<HardwareConfiguration> m_copiedAxis;
    std::shared_ptr<CamDataStructure> m_copiedCam;

    // ---- page nodes (zelprojecttreeviewer_pagenodes.cpp)
    void connectPageByName(QObject* sender, const char* signal, QObject* receiver, const char* method);
    QString pageDeviceName(QTreeWidgetItem* parent) const;
    QTreeWidgetItem* addPageNode(QTreeWidgetItem* parent, int kind, const QString& text, const QString& recordName,
                                 const char* icon, QWidget* page);
    QTreeWidgetItem* addTreePageNode(QTreeWidgetItem* parent, int kind, const QString& text, const char* icon);
    QWidget* initDriveFunctionPageNode(QTreeWidgetItem* parent, int kind, std::shared_ptr<HardwareConfiguration> main,
                                       const char* icon);
    void initServoFamilyPageNode(QTreeWidgetItem* device, int kind, const QString& text, const char* icon);
    void openFirstOfKind(const QString& deviceName, int kind);
    // Clears what points at item before it is deleted.
    void forgetPageNode(QTreeWidgetItem* item);
    // ---- network nodes (zelprojecttreeviewer_networknodes.cpp)
    // Moves the ordered children of parent to the positions from the
    // first of them on, keeping the current item (and, when asked, what
    // is expanded).
    void placeNodesInOrder(QTreeWidgetItem* parent, const QList<QTreeWidgetItem*>& present,
                           const QList<QTreeWidgetItem*>& ordered, bool keepExpanded);
    void connectContainer(DeviceConfigurationViewer* pages);
    // Whether the store knows the module, and its rack place.
    bool moduleSlot(const QString& deviceName, const QString& moduleName, bool& outward, int& slot) const;
    QTreeWidgetItem* etherCATSlaveNode(const QString& deviceName, const QString& slaveName) const;
    void updateCouplerData(QTreeWidgetItem* slave);
    void openAndSelect(QTreeWidgetItem* item);
    // The slave node of a main bus, or of "<bus>_EXTEND_<slot>".
    QTreeWidgetItem* findSlaveNode(QTreeWidgetItem* device, const QString& busType, const QString& slaveName) const;
    // "<bus>_EXTEND_<slot>" (any case) into bus and slot; false for a
    // main bus name (bus = name).
    static bool splitExtendedBusName(const QString& name, QString& bus, QString& slot);
    // The slot of the communication board that carries the bus node.
    QString boardSlotOf(QTreeWidgetItem* bus) const;
    // ---- network changes (zelprojecttreeviewer_networkchanges.cpp)
    void takeOutNode(QTreeWidgetItem* item);
    // A direct child of the root by name, case ignored.
    QTreeWidgetItem* projectDeviceNamed(const QString& deviceName) const;
    // The quick-setup wizard of each device; guarded, since a wizard goes
    // with its node.
    QMap<QString, QPointer<QWidget>> m_wizardDocks;
    // The application setup nodes of the converter built last.
    QTreeWidgetItem* m_prePositionItem = nullptr;
    QTreeWidgetItem* m_tensionPreConfItem = nullptr;
    QTreeWidgetItem* m_tensionTaperItem = nullptr;

    // ---- bus, slave and module commands
    // The bus of a bus item in the store (device bus or module bus).
    std::shared_ptr<NetWorkConfiguration> storedBus(QTreeWidgetItem* busItem) const;
    // The module name of a module bus or its slave item; empty otherwise.
    QString moduleNameOf(QTreeWidgetItem* item) const;
    // The catalogues set, else the installed ones (made on first use).
    std::shared_ptr<HardwareCatalogues> catalogues();
    std::shared_ptr<HardwareCatalogues> m_catalogues;
    // The copied slave and the bus type it came from.
    QString m_copiedBusName;
    std::shared_ptr<HardwareConfiguration> m_copiedSlave;
};

} // namespace ZELStudio
