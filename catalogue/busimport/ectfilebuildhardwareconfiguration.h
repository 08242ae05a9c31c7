#pragma once

// Turns a read EtherCAT slave information file into device descriptions:
// one EtherCAT slave description (type code 50302) per device of the file
// and one coupler module description (type code 51802) per module.
//
// Each description gets its identity and texts from the file, a "local"
// type node with the station, monitor, slot, PDO, PDO-mapping and start-up
// SDO structures, connectors to the EtherCAT master, to CiA 402 axes and to
// the file's modules, and the parameters of its slave or module connector.
//
// Use once: construct with the file, buildHardwareConfiguration(), read
// getSlaveHardwareInfo() and getModuleHardwareInfo(). The descriptions
// copy every text, so they share nothing with the file's records.

#include "ibuildhardwareconfiguration.h"

#include "esirecords.h"

#include <QPair>
#include <QString>
#include <QVector>

#include <memory>

namespace ZELStudio {

class ECTFileBuildHardwareConfiguration : public IBuildHardwareConfiguration
{
public:
    // The CiA 402 object offsets leave room for eight axes per device.
    static constexpr int MaxAxisCount = 8;
    // A PDO mapping entry's length is an 8-bit number of bits.
    static constexpr int MaxGapChannels = 255;
    // A start-up SDO value holds 8 bytes.
    static constexpr int MaxSdoBytes = 8;

    explicit ECTFileBuildHardwareConfiguration(std::shared_ptr<ESIParser::EtherCATInfo> info);
    ~ECTFileBuildHardwareConfiguration() override;

    bool buildHardwareConfiguration() override;
    bool buildLanguageStrings() override;
    bool buildDevice() override;
    bool buildTypeNode() override;
    bool buildDeviceDescription() override;

    // "Ethercat_<vendor>_Module_<class or ident>": the interface by which a
    // module meets the slaves of its file.
    QString moduleInterface(const ESIParser::Device& module) const;

    // ---- connectors ----
    void buildConnectorMaster();
    void buildConnectorSlave();
    void buildConnectorAxis();
    void buildConnectorCoupler();
    void buildConnectorCouplerModule();

    // ---- structures of the type node ----
    void buildSlaveStationConfigStruct();
    void buildOnlineMonitorConfigStruct();
    void buildSlaveBaseConfigStruct();
    void buildModuleBaseConfigStruct();
    void buildPDOSETStruct(const QString& name);

    // ---- parameters ----
    void buildSlaveStationConfigParameter(std::shared_ptr<Connector> connector);
    void buildOnlineMonitorConfigParameter(std::shared_ptr<Connector> connector);
    void buildCouplerModuleParameter(std::shared_ptr<Connector> connector);
    void buildObjDicParameter(std::shared_ptr<Connector> connector);
    void buildPDOParameter(std::shared_ptr<Connector> connector, const QString& setName, const ESIParser::Pdo& pdo);
    // Whether the PDOs on that sync manager of the current device are process data.
    bool isProcessDataSyncManager(const QString& sm) const;
    std::shared_ptr<Parameter> buildPDOMappingParameter(std::shared_ptr<Connector> connector,
                                                        const QString& mappingSetName, const ESIParser::Entry& entry,
                                                        const QString& pdoMainIndex);
    void buildIOParameter(std::shared_ptr<Connector> connector, std::shared_ptr<Parameter> mapping);
    void buildSDOParameter(std::shared_ptr<Connector> connector);
    // (data type, bit size) of an object or of a sub-item of a complex
    // object of the current device's dictionary; two empty texts for none.
    QPair<QString, QString> getSDOItemDataType(qint64 index, qint64 subIndex) const;
    // The start-up data as a little-endian number (first byte lowest); at
    // most MaxSdoBytes bytes are taken.
    static qint64 sdoValueOf(const QString& data);

    int axisCount() const { return m_axisCount; }

private:
    std::shared_ptr<ESIParser::EtherCATInfo> m_etherCATInfo;
    ESIParser::Device m_device;
    bool m_isModule = false;
    int m_axisCount = 1;
    QVector<QPair<QString, QString>> m_opModeValues;
};

} // namespace ZELStudio
