#pragma once

// Where the object-dictionary models of a description come from: the
// catalogue's ESI device record of an EtherCAT slave, coupler or coupler
// module, and its read EDS file of a CANopen slave. GUI thread only (the
// catalogue has no lock).

#include "esirecords.h"
#include "hardwareconfiguration.h"

#include <memory>

class DeviceDescription;

namespace ZELStudio {

class ObjDicSources
{
public:
    // The ESI record the description was made from; false, with device
    // untouched, when the catalogue has none.
    static bool esiDeviceOf(std::shared_ptr<HardwareConfiguration> description, ESIParser::Device& device);

    // The read EDS file of the description; null when there is none.
    static std::shared_ptr<DeviceDescription> edsOf(std::shared_ptr<HardwareConfiguration> description);

    // The value of `identifier` of the first parameter named
    // `parameterName` over every connector of the description (host
    // parameters, then sections depth first; names ignore case); empty
    // when either is missing. The project store answers the same question
    // for project devices; coupler modules are asked here directly.
    static QString identifierValue(std::shared_ptr<HardwareConfiguration> description, const QString& parameterName,
                                   const QString& identifier);
};

} // namespace ZELStudio
