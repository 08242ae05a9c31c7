#pragma once

// STAND-IN of the page of a device's symbol configuration (the OPC UA
// variable selection). The OPC UA area replaces it under the same name; the
// project tree only reloads it and has it write the device's node set. The
// stand-in writes the node set through the project store with its symbol
// configuration.

#include <QWidget>

#include <memory>

namespace ZELStudio {

class SymbolConfigStructure;

class symbolConfigViewer : public QWidget
{
    Q_OBJECT
public:
    symbolConfigViewer(const QString& deviceName, std::shared_ptr<SymbolConfigStructure> symbols,
                       QWidget* parent = nullptr);

    QString deviceName() const { return m_deviceName; }
    // Reads the selection from the project again.
    virtual void initSymbolConfig() {}
    // Writes "PLCopen-Nodes.xml" into the device's build directory.
    virtual void generateOPCUAXmlFile();

private:
    QString m_deviceName;
    std::shared_ptr<SymbolConfigStructure> m_symbols;
};

} // namespace ZELStudio
