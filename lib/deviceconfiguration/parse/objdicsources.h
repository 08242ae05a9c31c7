#pragma once

// Where the object-dictionary models of a description come from: the ESI
// device record of an EtherCAT slave, coupler or coupler module, and the
// read EDS file of a CANopen slave.
//
// The catalogue keeps the bus files it has read; when it holds none for a
// description, the file named by the description (its first additional
// file, looked up in the library's Bus/ESI or Bus/EDS folder) is read here
// and kept by path, size and modification time. GUI thread only.

#include "esirecords.h"
#include "hardwareconfiguration.h"

#include <memory>

class DeviceDescription;

namespace ZELStudio {

class ObjDicSources
{
public:
    // The ESI record that belongs to the description: for an EtherCAT
    // slave (50302) the device whose vendor, product code and revision
    // equal the identifiers "VendorCode", "ProductCode" and
    // "RevisionNumber" of its parameter "SlaveStationConfigParameter"; for
    // a coupler module (51802) the module whose identity equals the
    // identifier "ModuleIdent" of "ModuleConfigParameter"; for 51103 the
    // first device of the file. False, with device untouched, otherwise.
    static bool esiDeviceOf(std::shared_ptr<HardwareConfiguration> description, ESIParser::Device& device);

    // The ESI file of the description, from the catalogue or read here.
    static std::shared_ptr<ESIParser::EtherCATInfo> esiInfoOf(std::shared_ptr<HardwareConfiguration> description);

    // The read EDS file of the description; null when there is none.
    static std::shared_ptr<DeviceDescription> edsOf(std::shared_ptr<HardwareConfiguration> description);

    // The value of `identifier` of the first parameter named
    // `parameterName` over every connector of the description (host
    // parameters, then sections depth first; names ignore case); empty
    // when either is missing.
    static QString identifierValue(std::shared_ptr<HardwareConfiguration> description, const QString& parameterName,
                                   const QString& identifier);

    // Forgets the files read here (tests).
    static void clearCache();
};

} // namespace ZELStudio
