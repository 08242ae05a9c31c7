#pragma once

// The device descriptions of the golden files in data/, as
// data/make_fixtures.py writes them with device().

#include "hardwareconfiguration.h"

#include <QString>

#include <memory>

namespace ModelTest {

inline std::shared_ptr<ZELStudio::HardwareConfiguration> fixtureDescription(const QString& name, const QString& type,
                                                                            const QString& id, const QString& version)
{
    auto d = std::make_shared<ZELStudio::HardwareConfiguration>();
    d->name = name;
    d->device.identification = ZELStudio::DeviceIdentification{type, id, version};
    d->device.info.name = id;
    d->device.info.vendor = "Velmora";
    d->device.info.image = "IMG";
    d->device.info.additionalFiles.addFile("slave.xml");
    return d;
}

} // namespace ModelTest
