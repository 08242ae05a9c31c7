#pragma once

// The one interface through which the program reads and writes its XML
// files: whole projects (PLCopen XML), POU and data-type export files,
// device description files and the OPC UA NodeSet of a controller.
//
// Callers that keep a parser for long hold it as std::shared_ptr<IParser>;
// the operations below keep this order because such callers reach them
// through the interface.

#include <QString>
#include <QStringList>

#include <memory>

namespace ZELStudio {

class PLCOPENProject;
class HardwareConfiguration;
class CustomImportExportInfo;
class Configuration;
class SymbolConfigStructure;

class IParser
{
public:
    virtual ~IParser();

    // Loads the file into the parser's document; true when the file could
    // be opened for reading.
    virtual bool open(const QString& path) = 0;

    virtual bool parse(std::shared_ptr<PLCOPENProject> project) = 0;
    virtual bool parse(std::shared_ptr<HardwareConfiguration> description) = 0;
    virtual bool parse(std::shared_ptr<CustomImportExportInfo> exportInfo) = 0;

    virtual bool save(const QString& path, std::shared_ptr<CustomImportExportInfo> exportInfo) = 0;
    virtual bool save(const QString& path, std::shared_ptr<PLCOPENProject> project) = 0;
    virtual bool saveDeviceDescription(const QString& path, std::shared_ptr<HardwareConfiguration> description) = 0;
    virtual bool saveOPCUA(const QString& path, std::shared_ptr<PLCOPENProject> project) = 0;
    virtual bool saveOPCUA(const QString& path, std::shared_ptr<Configuration> configuration,
                           std::shared_ptr<SymbolConfigStructure> symbols) = 0;

    // What the last project import could not carry into the project, as a
    // text to show the user; empty when nothing was lost.
    virtual QString importReport() const;
    // How many of the symbol configuration's variables the last OPC UA
    // export wrote as nodes.
    virtual int opcuaVariableCount() const;
    // The variables the last OPC UA export left out because their type has
    // no node form, each as "list or instance.path (declared type)".
    virtual QStringList opcuaLeftOut() const;
};

} // namespace ZELStudio
