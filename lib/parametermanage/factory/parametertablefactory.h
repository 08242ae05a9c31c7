#pragma once

// Makes the parameter-table page that fits a drive's parameter-table
// protocol type: the servo page for types 0 and 2, the frequency
// converter's page for type 1.

#include <QString>

#include <memory>

class QWidget;

namespace ZELStudio {

class BaseParameterTableView;
class HardwareConfiguration;

class ParameterTableFactory
{
public:
    // The catalogue's description of the model is looked up by type code
    // and model name; null when the catalogue has none, the protocol type
    // text is empty or names no page.
    static BaseParameterTableView* createParameterView(const QString& deviceName, const QString& typeCode,
                                                       const QString& modelName, const QString& protocolType,
                                                       QWidget* parent);
    // The same, then the project's description gives the page its link.
    static BaseParameterTableView* createParameterView(std::shared_ptr<HardwareConfiguration> projectDescription,
                                                       const QString& deviceName, const QString& typeCode,
                                                       const QString& modelName, const QString& protocolType,
                                                       QWidget* parent);
    // The parameter-table function (60002) of a device: the page for the
    // description's "FunctionConfigStruct" value "ParameterTableProtocolType",
    // with its data loaded; null for another function or protocol type.
    static BaseParameterTableView* getParameterTableView(int functionId, const QString& deviceName,
                                                         std::shared_ptr<HardwareConfiguration> description,
                                                         QWidget* parent);
    static constexpr int ParameterTableFunction = 60002;
    // The page for a description already at hand.
    static BaseParameterTableView* createForDescription(const QString& deviceName,
                                                        std::shared_ptr<HardwareConfiguration> description,
                                                        const QString& protocolType, QWidget* parent);
};

} // namespace ZELStudio
