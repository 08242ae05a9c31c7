#pragma once

// Makes a drive's parameter-table page by the version of its
// parameter-table function (60002): the servo table for versions 0 and 2,
// the frequency converter's table for version 1.

#include <QString>

#include <memory>

class QWidget;

namespace ZELStudio {

class BaseParameterTableView;
class HardwareConfiguration;

class ParameterTableFactory
{
public:
    static constexpr int ParameterTableFunction = 60002;

    // The page is built on the project device's own description (the
    // catalogue's entry for the slot's type, id and version when the project
    // does not hold the device); the device's description gives the servo
    // table its link. Null when the catalogue has no such function, the
    // version text is empty or names no table.
    static BaseParameterTableView* createParameterView(std::shared_ptr<HardwareConfiguration> device,
                                                       const QString& deviceName, const QString& type,
                                                       const QString& id, const QString& version, QWidget* parent);
    // The page for a function description already at hand; a version text
    // that is not a number counts as 0.
    static BaseParameterTableView* createForVersion(std::shared_ptr<HardwareConfiguration> device,
                                                    const QString& deviceName,
                                                    std::shared_ptr<HardwareConfiguration> function,
                                                    const QString& version, QWidget* parent);
};

} // namespace ZELStudio
