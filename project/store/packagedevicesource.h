#pragma once

#include "base/uploadpackagemanager.h"

#include <memory>

namespace ZELStudio {

class HardwareConfiguration;

// The support package's view of the open project: the serial number and
// model the devices reported, and the device information text of a device
// with its expansion modules, buses and slave stations.
class ProjectPackageDeviceSource : public PackageDeviceSource
{
public:
    QString serialNumber(const QString& deviceName) const override;
    QString deviceModel(const QString& deviceName) const override;
    bool deviceInfoText(const QString& deviceName, QString& text) const override;

    // From a description (empty for null): the model name and description
    // in the program's language, falling back to the description's device
    // information, and the description's version.
    static QString getDeviceModel(const std::shared_ptr<HardwareConfiguration>& configuration);
    static QString getDeviceDescribe(const std::shared_ptr<HardwareConfiguration>& configuration);
    static QString getDeviceVersion(const std::shared_ptr<HardwareConfiguration>& configuration);
    // The model name of a project device's main description.
    static QString getDeviceModel(const QString& deviceName);
};

} // namespace ZELStudio
