#pragma once

// The XML implementation of IParser. This part reads and writes device
// description files (root "DeviceDescription"): the installed library's
// device.xml files and a project's per-device devdesc.xml copies. The
// project, export-file and OPC UA writers are added to the same class.
//
// A parser keeps the document of its last successful open and the folder
// of that file; every writer builds a document of its own and replaces the
// target file atomically.

#include "parser/iparser.h"

#include "connector.h"
#include "extendtypes.h"
#include "hardwareconfiguration.h"
#include "languagestrings.h"
#include "parameterset.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <memory>

namespace ZELStudio {

class XmlParser : public IParser
{
public:
    // Arrays in a description are expanded into one value element per
    // index; a declaration asking for more than this many elements in all
    // gets none (a damaged or hostile file must not exhaust memory).
    static constexpr qint64 MaxArrayElements = 65536;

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

    // Base64 of the PNG file at path, re-encoded; empty when the file
    // cannot be read or is not a PNG picture.
    static QString png2Base64(const QString& filePath);

    // Writes doc (with 4-space indentation, UTF-8) to path through a
    // temporary file that replaces the target only when fully written.
    static bool saveDocument(const QString& path, const QDomDocument& doc);

    // ---- device description: readers ----
    // Reads the first "Device" below container into description's device
    // (replaced whole); false when there is none.
    bool parseDeviceDescription(const QDomElement& container, std::shared_ptr<HardwareConfiguration> description);
    bool parseLanguageStrings(const QDomElement& root, std::shared_ptr<HardwareConfiguration> description);
    bool parseDeviceIdentification(const QDomElement& deviceElement, Device& device);
    bool parseDeviceInfo(const QDomElement& deviceElement, Device& device);
    bool parseRequiredLibraries(const QDomElement& deviceElement, Device& device);
    bool parseConnector(const QDomElement& connectorElement, std::shared_ptr<Connector> connector,
                        const TypeNode& typeNode);

    // ---- data types ----
    bool parseTypes(const QDomElement& container, std::shared_ptr<HardwareConfiguration> description);
    bool parseEnumTypes(const QDomElement& element, std::shared_ptr<EnumExtendType> type);
    bool parseStructTypes(const QDomElement& element, std::shared_ptr<StructExtendType> type);
    bool parseBitfieldTypes(const QDomElement& element, std::shared_ptr<BitfieldExtendType> type);
    bool parseArrayTypes(const QDomElement& element, std::shared_ptr<ArrayExtendType> type);
    bool parseRangeTypes(const QDomElement& element, std::shared_ptr<RangeExtendType> type);

    // ---- parameters ----
    bool parseHostParameterSet(const QDomElement& element, std::shared_ptr<Connector> connector,
                               const TypeNode& typeNode);
    bool parseParameterSection(const QDomElement& element, std::shared_ptr<ParameterSection> section,
                               const TypeNode& typeNode);
    bool parseParameter(const QDomElement& element, std::shared_ptr<Parameter> parameter, const TypeNode& typeNode);
    void parseParameterElementValue(const QDomElement& element, std::shared_ptr<Parameter> parameter,
                                    const TypeNode& typeNode);
    void parseParameterElementValueByDescribeFile(const QDomElement& element, std::shared_ptr<Parameter> parameter,
                                                  const TypeNode& typeNode, bool isIo);
    void parseParameterElementValueByProject(const QDomElement& element, std::shared_ptr<Parameter> parameter,
                                             const TypeNode& typeNode, bool isIo);
    void parseParameterIOMapping(const QDomElement& parameterElement, std::shared_ptr<Parameter> parameter);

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

    // Whether a parameter's channel makes it a process-data parameter.
    static bool isIoParameter(const Parameter& parameter);

private:
    QString resolveImage(const QString& imageText, const QString& currentImage) const;

    std::shared_ptr<QDomDocument> m_document;
    QString m_directory;
    QString m_loadError;
    int m_exportCounter = 1000;
};

} // namespace ZELStudio
