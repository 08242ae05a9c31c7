#pragma once

// The XML implementation of IParser: device description files (root
// "DeviceDescription": the installed library's device.xml files and a
// project's per-device devdesc.xml copies), PLCopen XML projects (root
// "project"), POU/data-type export files (root "ExportFile") and the OPC UA
// NodeSet of a controller (root "UANodeSet").
//
// A parser keeps the element tree of its last successful open (read in one
// pass over the bytes, or copied from the DOM reader's document for what
// that pass leaves to it) and the folder of that file; every writer builds a
// DOM document of its own and replaces the target file atomically.

#include "parser/customimportexportinfo.h"
#include "parser/importreport.h"
#include "parser/iparser.h"
#include "parser/opcuadebugsource.h"

#include "configuration.h"
#include "connector.h"
#include "extendtypes.h"
#include "hardwareconfiguration.h"
#include "languagestrings.h"
#include "parameterset.h"
#include "plcopenproject.h"

#include "xmltree.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace ZELStudio {

using XmlElement = XmlTree::Element;

class XmlParser : public IParser
{
public:
    // Arrays in a description are expanded into one value element per
    // index; a declaration asking for more than this many elements in all
    // gets none (a damaged or hostile file must not exhaust memory).
    static constexpr qint64 MaxArrayElements = 65536;
    // An alias or array type nested deeper (arrays of arrays, pointers)
    // has no standard form written for it.
    static constexpr int MaxTypeNesting = 32;
    // A picture file named by a description larger than this is not read.
    static constexpr qint64 MaxImageFileBytes = 4 * 1024 * 1024;

    XmlParser();
    ~XmlParser() override;

    // True when the file could be opened for reading. Content that is not
    // well-formed XML leaves an empty document (and a recorded error that
    // the next parse logs); a file that cannot be opened leaves no document
    // from an earlier open behind.
    bool open(const QString& path) override;

    bool parse(std::shared_ptr<PLCOPENProject> project) override;
    // False unless the document's root is exactly "DeviceDescription";
    // then reads strings, types and the device into the description.
    bool parse(std::shared_ptr<HardwareConfiguration> description) override;
    bool parse(std::shared_ptr<CustomImportExportInfo> exportInfo) override;

    bool save(const QString& path, std::shared_ptr<CustomImportExportInfo> exportInfo) override;
    bool save(const QString& path, std::shared_ptr<PLCOPENProject> project) override;
    // Writes a complete description file. False for a null description or
    // when the file cannot be written; the previous file then stays intact.
    bool saveDeviceDescription(const QString& path, std::shared_ptr<HardwareConfiguration> description) override;
    bool saveOPCUA(const QString& path, std::shared_ptr<PLCOPENProject> project) override;
    bool saveOPCUA(const QString& path, std::shared_ptr<Configuration> configuration,
                   std::shared_ptr<SymbolConfigStructure> symbols) override;

    // The folder of the last file opened; empty before a successful open.
    QString directory() const { return m_directory; }
    // "line L, column C: message" of the last open whose content did not
    // parse; empty otherwise.
    QString lastLoadError() const { return m_loadError; }
    // What the last project or export-file import could not carry into
    // the model (ImportReport::text); empty when nothing was lost.
    QString importReport() const override { return m_report.text(); }
    const ImportReport& importReportDetails() const { return m_report; }
    int opcuaVariableCount() const override { return m_opcuaVariables; }
    QStringList opcuaLeftOut() const override { return m_opcuaLeftOut; }

    // Base64 of the PNG file at path, re-encoded; empty when the file
    // cannot be read or is not a PNG picture.
    static QString png2Base64(const QString& filePath);

    // Writes doc (with 4-space indentation, UTF-8) to path through a
    // temporary file that replaces the target only when fully written.
    static bool saveDocument(const QString& path, const QDomDocument& doc);
    // The bytes saveDocument writes for doc.
    static QByteArray documentBytes(const QDomDocument& doc);

    // ---- device description: readers ----
    // Reads the first "Device" below container into description's device
    // (replaced whole); false when there is none.
    bool parseDeviceDescription(const XmlElement& container, std::shared_ptr<HardwareConfiguration> description);
    // The same over an element of a project document.
    bool parseDeviceDescription(const QDomElement& container, std::shared_ptr<HardwareConfiguration> description);
    bool parseLanguageStrings(const XmlElement& root, std::shared_ptr<HardwareConfiguration> description);
    bool parseDeviceIdentification(const XmlElement& deviceElement, Device& device);
    bool parseDeviceInfo(const XmlElement& deviceElement, Device& device);
    bool parseRequiredLibraries(const XmlElement& deviceElement, Device& device);
    bool parseConnector(const XmlElement& connectorElement, std::shared_ptr<Connector> connector,
                        const TypeNode& typeNode);

    // ---- data types ----
    bool parseTypes(const XmlElement& container, std::shared_ptr<HardwareConfiguration> description);
    bool parseEnumTypes(const XmlElement& element, std::shared_ptr<EnumExtendType> type);
    bool parseStructTypes(const XmlElement& element, std::shared_ptr<StructExtendType> type);
    bool parseBitfieldTypes(const XmlElement& element, std::shared_ptr<BitfieldExtendType> type);
    bool parseArrayTypes(const XmlElement& element, std::shared_ptr<ArrayExtendType> type);
    bool parseRangeTypes(const XmlElement& element, std::shared_ptr<RangeExtendType> type);

    // ---- parameters ----
    bool parseHostParameterSet(const XmlElement& element, std::shared_ptr<Connector> connector,
                               const TypeNode& typeNode);
    bool parseParameterSection(const XmlElement& element, std::shared_ptr<ParameterSection> section,
                               const TypeNode& typeNode);
    bool parseParameter(const XmlElement& element, std::shared_ptr<Parameter> parameter, const TypeNode& typeNode);
    bool parseParameter(const QDomElement& element, std::shared_ptr<Parameter> parameter, const TypeNode& typeNode);
    void parseParameterElementValue(const XmlElement& element, std::shared_ptr<Parameter> parameter,
                                    const TypeNode& typeNode);
    void parseParameterElementValueByDescribeFile(const XmlElement& element, std::shared_ptr<Parameter> parameter,
                                                  const TypeNode& typeNode, bool isIo);
    void parseParameterElementValueByProject(const XmlElement& element, std::shared_ptr<Parameter> parameter,
                                             const TypeNode& typeNode, bool isIo);
    void parseParameterIOMapping(const XmlElement& parameterElement, std::shared_ptr<Parameter> parameter);

    // ---- device description: writers (each returns true) ----
    bool saveLanguageStrings(QDomDocument& doc, QDomElement& parent, const LanguageStrings& strings);
    bool saveTypes(QDomDocument& doc, QDomElement& parent, std::shared_ptr<TypeNode> typeNode);
    bool saveEnumTypes(QDomDocument& doc, QDomElement& typesElement, std::shared_ptr<EnumExtendType> type);
    bool saveStructTypes(QDomDocument& doc, QDomElement& typesElement, std::shared_ptr<StructExtendType> type);
    bool saveBitfieldTypes(QDomDocument& doc, QDomElement& typesElement, std::shared_ptr<BitfieldExtendType> type);
    bool saveArrayTypes(QDomDocument& doc, QDomElement& typesElement, std::shared_ptr<ArrayExtendType> type);
    bool saveRangeTypes(QDomDocument& doc, QDomElement& typesElement, std::shared_ptr<RangeExtendType> type);
    bool saveDeviceIdentification(QDomDocument& doc, QDomElement& deviceElement, const Device& device);
    bool saveDeviceInfo(QDomDocument& doc, QDomElement& deviceElement, const Device& device);
    bool saveConnector(QDomDocument& doc, QDomElement& deviceElement, const Device& device);
    bool saveHostParameterSet(QDomDocument& doc, QDomElement& hostElement, std::shared_ptr<Connector> connector);
    bool saveParameterSection(QDomDocument& doc, QDomElement& sectionElement,
                              std::shared_ptr<ParameterSection> section);
    bool saveParameter(QDomDocument& doc, QDomElement& parent, std::shared_ptr<Parameter> parameter);
    // The value elements of a project file's station parameter.
    bool saveParameterElementValue(QDomDocument& doc, QDomElement& parent, std::shared_ptr<Parameter> parameter);


    // ================================================================
    // PLCopen XML
    // ================================================================

    // Vendor extension data is named by web URIs sharing one host.
    static const QString& extensionHost();
    // extensionHost() + "plcopenxml/" + suffix.
    static QString extensionUri(const QString& suffix);

    // Network comments and titles of LD/FBD bodies are numbered by two
    // process-wide counters that only grow (first comment 100000001, first
    // title 200000001); each call hands out the next value.
    static unsigned long long nextCommentId();
    static unsigned long long nextTitleId();

    using LDElements = std::map<unsigned long long, std::shared_ptr<LDElement>>;

    // ---- project document ----
    bool saveGlobalPou(QDomDocument& doc, QDomElement& pous, std::shared_ptr<PLCOPENProject> project);
    bool saveDevice(QDomDocument& doc, QDomElement& configurations, QDomElement& projectAddData,
                    std::shared_ptr<PLCOPENProject> project);
    // The "resource" named "Application" of a device.
    QDomElement saveResource(QDomDocument& doc, std::shared_ptr<Configuration> configuration);
    bool parseContentHeader(const XmlElement& root, std::shared_ptr<PLCOPENProject> project);
    bool parseGlobalPou(const XmlElement& projectElement, std::shared_ptr<PLCOPENProject> project);
    bool parseDevice(const XmlElement& root, std::shared_ptr<PLCOPENProject> project);
    bool parseProjectAdddata(const XmlElement& root, std::shared_ptr<PLCOPENProject> project);
    bool parseUser(const XmlElement& root, std::shared_ptr<PLCOPENProject> project);
    // "types/dataTypes" of a standard file, into every device it defines.
    // The devices' data types in the standard data type list, each marked
    // as the copy of a device's own.
    void saveProjectDataTypes(QDomDocument& doc, QDomElement& dataTypes, std::shared_ptr<PLCOPENProject> project);
    void parseProjectDataTypes(const XmlElement& root, std::shared_ptr<PLCOPENProject> project);
    bool parseAccessObject(const XmlElement& userElement, std::shared_ptr<User> user);

    // ---- resource: tasks, global variable lists, libraries, folders ----
    bool saveTask(QDomDocument& doc, QDomElement& resource, std::shared_ptr<Configuration> configuration);
    bool savePouInstance(QDomDocument& doc, QDomElement& taskElement, std::shared_ptr<Task> task);
    bool saveTaskWatchDog(QDomDocument& doc, QDomElement& taskSettings, std::shared_ptr<Task> task);
    bool saveGlobalVarList(QDomDocument& doc, QDomElement& resource, std::shared_ptr<Configuration> configuration);
    // The resource's data types, POUs, library references and folders.
    bool savePou(QDomDocument& doc, QDomElement& addData, std::shared_ptr<Configuration> configuration);
    bool saveCustomDataList(QDomDocument& doc, QDomElement& addData, std::shared_ptr<Configuration> configuration);
    bool saveLibraryInfo(QDomDocument& doc, QDomElement& addData, std::shared_ptr<Configuration> configuration);
    bool saveFolder(QDomDocument& doc, QDomElement& addData, std::shared_ptr<Configuration> configuration);
    bool saveFolder(QDomDocument& doc, QDomElement& parent, std::shared_ptr<FolderInfo> folder);
    static std::shared_ptr<FolderInfo> getFirstExportFolderInfo(std::shared_ptr<FolderInfo> folder);
    // Each given the element holding the "resource".
    bool parseGlobalVar(const XmlElement& holder, std::shared_ptr<Configuration> configuration);
    // The "globalVars" children of a resource or configuration element.
    void readGlobalVarLists(const XmlElement& container, std::shared_ptr<Configuration> configuration);
    bool parseTask(const XmlElement& holder, std::shared_ptr<Configuration> configuration);
    bool parsePouInstance(const XmlElement& taskElement, std::shared_ptr<Task> task);
    bool parseTaskWatchDog(const XmlElement& taskSettings, std::shared_ptr<Task> task);
    // A task without the program's own settings: cyclic from "interval"
    // (IEC literal or XSD duration), event from "single".
    void readStandardTaskKind(const XmlElement& taskElement, std::shared_ptr<Task> task);
    // Programs instantiated directly in the resource, without a task.
    void reportResourcePrograms(const XmlElement& holder);
    bool parseFolder(const XmlElement& holder, std::shared_ptr<Configuration> configuration);
    bool parseFolder(const XmlElement& folderElement, std::shared_ptr<FolderInfo> folder);
    bool parseLibraryInfo(const XmlElement& resource, std::shared_ptr<Configuration> configuration);

    // ---- variables, interfaces, data types ----
    // structMember: the member form of a structure data type (type names
    // as tags unchanged, no address).
    bool saveVariable(QDomDocument& doc, QDomElement& parent, std::shared_ptr<Variable> variable,
                      bool structMember = false);
    bool saveDerivedType(QDomDocument& doc, QDomElement& parent, const QString& typeName);
    bool saveLocalVarList(QDomDocument& doc, QDomElement& pouElement, std::shared_ptr<Pou> pou);
    bool saveStructVariable(QDomDocument& doc, QDomElement& dataType, std::shared_ptr<CustomDataTypeList> type);
    bool saveEnumVariable(QDomDocument& doc, QDomElement& dataType, std::shared_ptr<CustomDataTypeList> type);
    bool parseVariable(const XmlElement& element, std::shared_ptr<Variable> variable);
    bool parsePouInterface(const XmlElement& pouElement, std::shared_ptr<Pou> pou);
    bool parseLocalVarList(const XmlElement& interfaceElement, std::shared_ptr<Pou> pou);
    bool parseReturnType(const XmlElement& returnType, std::shared_ptr<Pou> pou);
    bool parsePouDocument(const XmlElement& element, std::shared_ptr<Pou> pou);
    bool parseProgramST(const XmlElement& element, QString& text);
    bool parseCustomDataType(const XmlElement& holder, std::shared_ptr<Configuration> configuration);
    bool parseCustomDataTypes(const XmlElement& root, std::shared_ptr<CustomImportExportInfo> info);
    bool parseStructVariable(const XmlElement& dataType, std::shared_ptr<CustomDataTypeList> type);
    bool parseEnumVariable(const XmlElement& dataType, std::shared_ptr<CustomDataTypeList> type);
    // An alias or array data type, stored as its declaration text; false
    // for a base type that no declaration can name.
    bool parseDeclaredType(const XmlElement& dataType, std::shared_ptr<CustomDataTypeList> type);
    // The content of one "dataType" of any kind the model holds.
    bool parseDataType(const XmlElement& dataType, std::shared_ptr<CustomDataTypeList> type);
    // A "dataType" that could not be read, in the import report by the
    // element its base type is ("dataType (array)").
    void reportDataType(const XmlElement& dataType);
    // The content of a "dataType" element (baseType, initial value, an
    // enumeration's texts) for any kind; false, writing nothing, for a
    // declared type whose text is no single declaration.
    bool saveDataType(QDomDocument& doc, QDomElement& dataType, std::shared_ptr<CustomDataTypeList> type);
    bool saveDeclaredType(QDomDocument& doc, QDomElement& dataType, std::shared_ptr<CustomDataTypeList> type);

    // ---- POUs ----
    // Fills a "pou" element the caller made.
    bool savePou(QDomDocument& doc, QDomElement& pouElement, std::shared_ptr<Pou> pou);
    bool savePouProgram(QDomDocument& doc, QDomElement& pouElement, std::shared_ptr<Pou> pou);
    bool saveActionList(QDomDocument& doc, QDomElement& pouElement, std::shared_ptr<Pou> pou);
    bool saveTransList(QDomDocument& doc, QDomElement& pouElement, std::shared_ptr<Pou> pou);
    bool parsePou(const XmlElement& pouElement, std::shared_ptr<Pou> pou);
    // The same over an element of a DOM document.
    bool parsePou(const QDomElement& pouElement, std::shared_ptr<Pou> pou);
    // Every "pou" at any depth below element.
    bool parsePou(const XmlElement& element, PouManage& pous);
    bool parseActionList(const XmlElement& pouElement, std::shared_ptr<Pou> pou);
    bool parseTransList(const XmlElement& pouElement, std::shared_ptr<Pou> pou);
    bool parsePous(const XmlElement& root, std::shared_ptr<CustomImportExportInfo> info);

    // ---- LD and FBD bodies ----
    void saveLDBody(QDomDocument& doc, QDomElement& body, const LDGraphic& graphic);
    void saveFBDBody(QDomDocument& doc, QDomElement& body, const LDGraphic& graphic);
    void saveLDLeftPowerRail(QDomDocument& doc, QDomElement& parent);
    void saveLDParagraphComment(QDomDocument& doc, QDomElement& parent, std::shared_ptr<LDParagraph> network);
    void saveLDParagraphTitle(QDomDocument& doc, QDomElement& parent, std::shared_ptr<LDParagraph> network);
    void saveLDContactElement(QDomDocument& doc, QDomElement& parent, std::shared_ptr<ContactElement> contact);
    void saveLDCoilElement(QDomDocument& doc, QDomElement& parent, std::shared_ptr<CoilElement> coil,
                           const LDElements& elements);
    void saveLDInputVariablelement(QDomDocument& doc, QDomElement& parent,
                                   std::shared_ptr<InputVariableElement> inputVariable);
    void saveOutputVariablelement(QDomDocument& doc, QDomElement& parent,
                                  std::shared_ptr<OutputVariableElement> outputVariable, const LDElements& elements);
    void saveLDBlockElement(QDomDocument& doc, QDomElement& parent, std::shared_ptr<BlockElement> block,
                            const LDElements& elements);
    bool parseProgramLD(const XmlElement& ldElement, std::shared_ptr<Pou> pou);
    bool parseExtraLD(const XmlElement& ldElement, std::shared_ptr<ExtraPou> extraPou);
    bool parseLDElement(const XmlElement& element, std::shared_ptr<LDParagraph> network);
    // The network the element belongs to, opened when needed.
    std::shared_ptr<LDParagraph> currentNetwork(LDGraphic& graphic, const XmlElement& element);
    void reportInOutPins(const XmlElement& block);
    // FBD networks of POU bodies numbered from 10000000000 per network by
    // other tools; of action and transition bodies from 100000000.
    static constexpr unsigned long long PouNetworkBase = 10000000000ULL;
    static constexpr unsigned long long ExtraNetworkBase = 100000000ULL;
    using RenumberMap = std::map<unsigned long long, unsigned long long>;
    bool parseProgramFBD(const XmlElement& fbdElement, std::shared_ptr<Pou> pou);
    bool parseExtraFBD(const XmlElement& fbdElement, std::shared_ptr<ExtraPou> extraPou);
    bool parseFBDElement(const XmlElement& element, std::shared_ptr<LDParagraph> network);
    bool parseFBDElement(const XmlElement& element, std::shared_ptr<LDParagraph> network, RenumberMap& map,
                         unsigned long long& counter);
    static void changeRefID(RenumberMap& map, unsigned long long& id, unsigned long long& counter);

    // ---- SFC charts ----
    void saveSFCBody(QDomDocument& doc, QDomElement& body, std::shared_ptr<SFCElementMap> chart);
    void saveSFCStepElement(QDomDocument& doc, QDomElement& parent, std::shared_ptr<StepElement> step);
    void saveSFCTransElement(QDomDocument& doc, QDomElement& parent, std::shared_ptr<TransitionElement> transition);
    void saveSFCInVariableElement(QDomDocument& doc, QDomElement& parent, std::shared_ptr<InVariableElement> variable);
    void saveSFCActionBlockElement(QDomDocument& doc, QDomElement& parent,
                                   std::shared_ptr<ActionBlockElement> actionBlock);
    void saveSFCBranchElement(QDomDocument& doc, QDomElement& parent, std::shared_ptr<BranchElement> branch);
    void saveSFCJumpElement(QDomDocument& doc, QDomElement& parent, std::shared_ptr<JumpStepElement> jump);
    bool parseProgramSFC(const XmlElement& sfcElement, std::shared_ptr<Pou> pou);
    bool parseSFCElement(const XmlElement& element, std::shared_ptr<SFCElementMap> chart);
    // The condition variable made of a transition's inline ST condition,
    // numbered from this base plus the transition's id.
    static constexpr unsigned long long InlineConditionIdBase = 1000000000000ULL;
    void readInlineCondition(const XmlElement& inlineCondition, TransitionElement& transition,
                             std::shared_ptr<SFCElementMap> chart);

    // ---- networks, buses and stations ----
    bool saveMasterConfiguration(QDomDocument& doc, QDomElement& parent, std::shared_ptr<Configuration> configuration);
    bool saveChildConfiguration(QDomDocument& doc, QDomElement& parent, std::shared_ptr<Configuration> configuration);
    bool saveNetConfiguration(QDomDocument& doc, QDomElement& parent, std::shared_ptr<Configuration> configuration);
    bool saveOutreachConfiguration(QDomDocument& doc, QDomElement& parent,
                                   std::shared_ptr<Configuration> configuration);
    bool saveBusConfiguration(QDomDocument& doc, QDomElement& parent,
                              std::shared_ptr<OutwardExpansionConfiguration> module);
    bool saveAxisPool(QDomDocument& doc, QDomElement& parent, std::shared_ptr<Configuration> configuration);
    bool saveMasterStation(QDomDocument& doc, QDomElement& parent, std::shared_ptr<HardwareConfiguration> station);
    bool saveSlaveStation(QDomDocument& doc, QDomElement& parent,
                          const std::vector<std::shared_ptr<HardwareConfiguration>>& stations);
    bool saveNetWorkStationInfo(QDomDocument& doc, QDomElement& parent, std::shared_ptr<HardwareConfiguration> station);
    bool saveNetWorkConfigurationParameterSection(QDomDocument& doc, QDomElement& parent,
                                                  std::shared_ptr<ParameterSection> section);
    bool saveNetWorkConfigurationParameter(QDomDocument& doc, QDomElement& parent,
                                           std::shared_ptr<Parameter> parameter);
    bool parseNetWorkConfiguration(const XmlElement& holder, std::shared_ptr<Configuration> configuration);
    bool parseMasterStation(const XmlElement& configurationElement, std::shared_ptr<NetWorkConfiguration> network);
    bool parseSlaveStation(const XmlElement& configurationElement,
                           std::vector<std::shared_ptr<HardwareConfiguration>>& stations);
    // Null when the element holds no station.
    std::shared_ptr<HardwareConfiguration> parseConfigurationNode(const XmlElement& configurationElement);
    bool parseBusConfiguration(const XmlElement& configurationElement, std::shared_ptr<Configuration> configuration,
                               std::shared_ptr<OutwardExpansionConfiguration> module);

    // ================================================================
    // OPC UA NodeSet
    // ================================================================

    // Where a variable node sits; only FunctionBlockMember changes the
    // node itself (its first reference).
    enum OPCUA_VARIABLE_POSITION {
        GlobalVariablePosition = 0,
        ProgramVariablePosition = 1,
        StructMemberPosition = 2,
        FunctionBlockMemberPosition = 3,
        ArrayElementPosition = 4,
    };
    // upper-case type name -> upper-case enumerator -> value
    using EnumValueMap = std::map<QString, std::map<QString, qint64>>;

    // The URI of this program's own information model (a setting).
    static QString opcuaNamespaceUri();
    bool saveOPCUAAliases(QDomDocument& doc, QDomElement& nodeSet);
    static QString getOPCUAAlias(int namespaceIndex, int id);
    static bool getOPCUADataType(DataType dataType, std::pair<int, int>& node);
    void saveOPCUABaseVar(QDomDocument& doc, QDomElement& parent, std::shared_ptr<OpcUaDebugSolution> debugSolution,
                          const QString& parentName, const QString& accessLevel, std::shared_ptr<Variable> variable,
                          DataType dataType, const QString& symbolName, bool noBit,
                          OPCUA_VARIABLE_POSITION position);
    void saveOPCUAEnumVar(QDomDocument& doc, QDomElement& parent, std::shared_ptr<Configuration> configuration,
                          const EnumValueMap& enumValues, std::shared_ptr<OpcUaDebugSolution> debugSolution,
                          const QString& parentName, const QString& accessLevel, std::shared_ptr<Variable> variable,
                          const QString& symbolName, const QString& dataTypeNodeId, const QString& unused,
                          OPCUA_VARIABLE_POSITION position);
    bool saveOPCUAGlobalVar(QDomDocument& doc, QDomElement& nodeSet, std::shared_ptr<Configuration> configuration,
                            std::shared_ptr<SymbolConfigStructure> symbols, std::set<QString>& writtenTypes,
                            EnumValueMap& enumValues);
    bool saveOPCUAPouInstances(QDomDocument& doc, QDomElement& nodeSet, std::shared_ptr<Configuration> configuration,
                               std::shared_ptr<SymbolConfigStructure> symbols, std::set<QString>& writtenTypes,
                               EnumValueMap& enumValues);
    // A function block of the library catalogue as a POU (EN and ENO left
    // out); null when the catalogue has no function block of that name.
    static std::shared_ptr<Pou> getLibPou(const QString& name);
    // Enters an enumeration type of the device into the value map.
    bool saveOPCUAEnumType(std::shared_ptr<CustomDataTypeList> type, EnumValueMap& enumValues);

    // Whether a parameter's channel makes it a process-data parameter.
    static bool isIoParameter(const Parameter& parameter);

private:
    // The checked load of the held document: false (and a log line with
    // line and column) when the last open did not yield well-formed XML.
    bool documentLoaded(const char* what) const;
    void readDeviceContent(const XmlElement& holder, std::shared_ptr<Configuration> configuration, bool whole);
    // parseDevice and parseUser over the elements found below the root.
    void readDevices(const QList<XmlElement>& configurations, std::shared_ptr<PLCOPENProject> project);
    void readUsers(const QList<XmlElement>& users, std::shared_ptr<PLCOPENProject> project);
    // Writes the chosen ones of the variables; type nodes go before anchor.
    bool saveOPCUAVars(QDomDocument& doc, QDomElement& nodeSet, std::shared_ptr<Configuration> configuration,
                       std::shared_ptr<SymbolConfigStructure> symbols, std::set<QString>& writtenTypes,
                       EnumValueMap& enumValues, std::shared_ptr<OpcUaDebugSolution> debugSolution,
                       QDomElement& anchor, const std::vector<std::shared_ptr<Variable>>& variables,
                       const QString& keyPrefix,
                       const QString& keySeparator, const QString& parentName, OPCUA_VARIABLE_POSITION position);
    void appendFbdNetworkByComment(const XmlElement& fbdElement, LDGraphic& graphic);
    void appendFbdNetworkRenumbered(const XmlElement& fbdElement, LDGraphic& graphic, unsigned long long base);
    void readFbdBody(const XmlElement& fbdElement, LDGraphic& graphic, unsigned long long base);
    void readLdBody(const XmlElement& ldElement, LDGraphic& graphic);
    // skipInline: leave out the actions written inline in their blocks.
    void saveExtraList(QDomDocument& doc, QDomElement& pouElement, const ExtraPous& list, const char* listTag,
                       const char* entryTag, bool skipInline = false);
    // The body of an action or transition into body (an action's "inline"
    // too): ST, LD or FBD; false, writing nothing, for another language.
    bool saveExtraBody(QDomDocument& doc, QDomElement& body, const ExtraPou& entry);
    void readExtraList(const XmlElement& pouElement, ExtraPous& list, const char* listTag, const char* entryTag);
    // The ST, LD or FBD body of an action or transition; false (reported)
    // for another language.
    bool readExtraBody(const XmlElement& body, const std::shared_ptr<ExtraPou>& entry, const QString& what);
    // An SFC action's own body becomes a named action of the chart's POU,
    // which the action then refers to; the name, or empty when not kept.
    QString keepInlineAction(const XmlElement& inlineAction, unsigned long long blockId);
    // The actions of the POU whose chart is being read.
    ExtraPous* m_chartActions = nullptr;
    // The name an action with a body of its own in block blockId is kept
    // under: "InlineAction<blockId>", then "InlineAction<blockId>_2", ...
    static QString inlineActionName(unsigned long long blockId, int number);
    static bool isInlineActionName(const QString& name, unsigned long long blockId);
    // The chart's actions that go back into their block as its own body:
    // kept under their block's name and called from that one place only.
    void collectInlineActions(const Pou& pou);
    // While an SFC POU is written: those actions by upper-cased name.
    std::map<QString, std::shared_ptr<ExtraPou>> m_inlineActions;

    QString resolveImage(const QString& imageText, const QString& currentImage) const;

    // The tree of the file: read in one pass by open(), or copied from the
    // DOM document on first use.
    const XmlTree& documentTree();

    std::shared_ptr<QDomDocument> m_document;
    XmlTree m_tree;
    bool m_treeRead = false;
    QByteArray m_documentBytes;
    QString m_directory;
    QString m_loadError;
    ImportReport m_report;
    // Set while a project document (the standard form) is written: its own
    // comment and title numbering, from the counters' first values, so that
    // the same project gives the same document however often it is
    // exported.
    std::optional<std::pair<unsigned long long, unsigned long long>> m_documentIds;
    int m_exportCounter = 1000;
    int m_opcuaVariables = 0;
    QStringList m_opcuaLeftOut;
    // Set while a project document is read: station pictures are then
    // looked up by bare file name only.
    bool m_bareImageNamesOnly = false;
    // Struct members with the standard type names (DT, TOD), as the standard
    // data type list needs them; the device blocks keep the names as declared.
    bool m_standardTypeNames = false;
};

} // namespace ZELStudio
