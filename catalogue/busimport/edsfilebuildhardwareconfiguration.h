#pragma once

// Turns a read CANopen EDS file into one CANopen slave description (type
// code 50405): identity and texts from the device information, a "local"
// type node with the transmission-type options, the station ranges and the
// basic, station, PDO, PDO-mapping and SDO structures, a master connector,
// a slave connector with the station parameter and one parameter per PDO
// and mapped object of the dictionary (with a process-data channel per
// mapped object of a valid PDO), and one axis connector per CiA 402 axis.

#include "ibuildhardwareconfiguration.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <memory>
#include <utility>

class DeviceDescription;

namespace ZELStudio {

class EDSFileBuildHardwareConfiguration : public IBuildHardwareConfiguration
{
public:
    // The CiA 402 object offsets leave room for eight axes per device.
    static constexpr int MaxAxisCount = 8;
    // Object 0x1016 has at most 255 consumer heartbeat entries.
    static constexpr int MaxHeartbeatEntries = 255;

    explicit EDSFileBuildHardwareConfiguration(std::shared_ptr<DeviceDescription> description);
    ~EDSFileBuildHardwareConfiguration() override;

    bool buildHardwareConfiguration() override;
    bool buildLanguageStrings() override;
    bool buildDevice() override;
    bool buildTypeNode() override;
    bool buildDeviceDescription() override;

    // ---- types ----
    void buildSlaveBaseConfigStruct();
    void buildSlaveStationConfigStruct();
    void buildPDOSETStruct(const QString& name);
    void buildModuleBaseInfoStruct();

    // ---- connectors and parameters ----
    void buildConnectorMaster();
    void buildConnectorSlave();
    void buildConnectorAxis();
    void buildSlaveStationConfigParameter(std::shared_ptr<Connector> connector);
    void buildObjDicParameter(std::shared_ptr<Connector> connector);
    void buildPDOParameter(std::shared_ptr<Connector> connector, const QString& kind);
    void buildPDOMappingParameter(std::shared_ptr<Connector> connector, const QString& kind,
                                  const QString& mappingIndex, const QString& pdoIndex);
    void buildIOParameter(std::shared_ptr<Connector> connector, std::shared_ptr<Parameter> mapping);

    // ---- object readers (missing objects read as 0) ----
    QVariant getObjValue(quint16 index, quint8 subIndex) const;
    quint16 getCOBID(quint16 index) const;
    quint8 getTransmissionType(quint16 index) const;
    quint16 getInhibitTime(quint16 index) const;
    quint16 getEventTime(quint16 index) const;
    quint8 getSyncStartValue(quint16 index) const;
    // False when the PDO's COB-ID is missing or has bit 31 (not valid) set.
    bool pdoIsEnbale(quint16 index) const;
    // The IEC type name of a CiA 301 data type code; empty for others.
    static QString getDataTypeString(int dataType);

    int axisCount() const { return m_axisCount; }

private:
    quint32 unsignedValue(quint16 index, quint8 subIndex) const;

    std::shared_ptr<DeviceDescription> m_deviceDescription;
    QMap<QString, std::pair<std::pair<int, int>, std::pair<int, int>>> m_pdoRanges;
    int m_axisCount = 0;
};

} // namespace ZELStudio
