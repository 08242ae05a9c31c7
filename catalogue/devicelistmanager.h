#pragma once

// The catalogue of the installed device descriptions: every device.xml
// below the device library's roots, filed by type code, model name and
// version, with the queries the project tree, the device pickers, the bus
// scan, the drive pages and the project refresh ask of it.
//
// Reach it through QSingleton<DeviceListManager>::getInstance(); the first
// call reads the whole library. GUI thread only; no lock.

#include "extendtypes.h"
#include "hardwareconfiguration.h"
#include "parameterset.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

namespace ESIParser {
class Device;
class EtherCATInfo;
}
class DeviceDescription; // a read CANopen EDS file

namespace ZELStudio {

class DeviceListManager
{
public:
    using VersionMap = QMap<QString, std::shared_ptr<HardwareConfiguration>>;
    using ModelMap = QMap<QString, VersionMap>;
    using DeviceMap = QMap<int, ModelMap>;
    using NameMap = QMap<QString, std::shared_ptr<HardwareConfiguration>>;

    // Reads the installed library at once.
    DeviceListManager();
    ~DeviceListManager();

    DeviceListManager(const DeviceListManager&) = delete;
    DeviceListManager& operator=(const DeviceListManager&) = delete;

    // ---- library and scan ----
    // The device library's roots in the order they are read: the per-user
    // folder of imported descriptions first, then the installed one.
    static QStringList deviceLibraryRoots();
    // Reads every device.xml (any letter case) below the roots; symbolic
    // links and hidden entries are passed over.
    void scanNativeDevices();
    // Reads one description into the catalogue; true when it was accepted.
    bool parseDeviceDescribeFile(const QString& filePath);

    // ---- versions ----
    // 1 when a is the newer version, -1 when b is, 0 when equal: parts
    // split at ".", compared as decimal numbers, missing or non-numeric
    // parts counting as 0.
    static int compareVersion(const QString& a, const QString& b);
    // The newest of the versions (the first of equal ones); null for none.
    static QString getMaxVersion(const QList<QString>& versions);
    static std::shared_ptr<HardwareConfiguration> getLatestVersionHardwareConfiguration(const VersionMap& versions);
    std::shared_ptr<HardwareConfiguration> getLastVersionDevice(int type, const QString& name) const;
    // Model name -> newest version for the models of `devices` with a type
    // code in [minType, maxType]. Models without a newest version (their
    // only version text is empty) are left out.
    static NameMap getLastDevices(const DeviceMap& devices, int minType, int maxType);

    // ---- main devices ----
    NameMap getPLCDevices() const;
    NameMap getVFDDevices() const;
    NameMap getMotorDevices() const;
    NameMap getServoDevices() const;
    NameMap getMotionControlDevices() const;
    // The five lists joined; a name in two lists gives two entries.
    NameMap getMainDevices() const;
    // 0 PLC (and any other type), 1 frequency converter, 2 servo drive,
    // 3 motion controller, 4 motor.
    static int getMainDeviceType(std::shared_ptr<HardwareConfiguration> description);
    // The same for a device of the open project; 0 when there is none.
    static int getMainDeviceType(const QString& deviceName);

    // ---- what fits below a device ----
    static bool isParentChildConnection(const QMap<QString, QString>& parentInterfaces,
                                        const QMap<QString, QString>& childInterfaces);
    DeviceMap getChildDevices(int type, const QString& name) const;

    NameMap getLastAIAOTypeDevices(std::shared_ptr<HardwareConfiguration> parent) const;
    NameMap getLastDIDOTypeDevices(std::shared_ptr<HardwareConfiguration> parent) const;
    NameMap getLastCommunicationBoardTypeDevices(std::shared_ptr<HardwareConfiguration> parent) const;
    NameMap getLastAnalogBoardTypeDevices(std::shared_ptr<HardwareConfiguration> parent) const;
    NameMap getRS232MasterTypeDevices(std::shared_ptr<HardwareConfiguration> parent) const;
    NameMap getRS232SlaveTypeDevices(std::shared_ptr<HardwareConfiguration> parent) const;
    NameMap getRS232FreeTypeDevices(std::shared_ptr<HardwareConfiguration> parent) const;
    NameMap getRS232LocalSlaveTypeDevices(std::shared_ptr<HardwareConfiguration> parent) const;
    NameMap getRS485MasterTypeDevices(std::shared_ptr<HardwareConfiguration> parent) const;
    NameMap getRS485SlaveTypeDevices(std::shared_ptr<HardwareConfiguration> parent) const;
    NameMap getRS485FreeTypeDevices(std::shared_ptr<HardwareConfiguration> parent) const;
    NameMap getRS485LocalSlaveTypeDevices(std::shared_ptr<HardwareConfiguration> parent) const;
    NameMap getModbusTcpMasterTypeDevices(std::shared_ptr<HardwareConfiguration> parent) const;
    NameMap getModbusTcpSlaveTypeDevices(std::shared_ptr<HardwareConfiguration> parent) const;
    NameMap getModbusTcpLocalTcpSlaveTypeDevices(std::shared_ptr<HardwareConfiguration> parent) const;
    NameMap getEtherCATMasterTypeDevices(std::shared_ptr<HardwareConfiguration> parent) const;
    NameMap getEtherCATSlaveTypeDevices(std::shared_ptr<HardwareConfiguration> parent) const;
    NameMap getCANopenMasterTypeDevices(std::shared_ptr<HardwareConfiguration> parent) const;
    NameMap getCANopenSlaveTypeDevices(std::shared_ptr<HardwareConfiguration> parent) const;
    NameMap getCANopenLocalSlaveTypeDevices(std::shared_ptr<HardwareConfiguration> parent) const;
    NameMap getLastAxisTypeDevices(std::shared_ptr<HardwareConfiguration> parent) const;
    NameMap getOPCUAServerTypeDevices(std::shared_ptr<HardwareConfiguration> parent) const;
    NameMap getModuleTypeDevices(std::shared_ptr<HardwareConfiguration> parent) const;

    // ---- look-ups (results are copies the caller may change) ----
    std::shared_ptr<HardwareConfiguration> getAppointTypeDevice(const QString& type, const QString& id,
                                                                const QString& version) const;
    std::shared_ptr<HardwareConfiguration> getAppointNameDevice(const QString& name, const QString& version) const;
    // The installed model that serves a drive's model text, or a name from
    // the fallback table, or an empty text.
    QString getDeviceNameByAppointModel(const QString& model, const QString& serial, const QString& version) const;
    // The installed EtherCAT slave (shared) with that identity, or null.
    std::shared_ptr<HardwareConfiguration> getECSlaveHardwareByDeviceInfo(qint64 vendor, qint64 product,
                                                                          qint64 revision) const;

    // ---- project refresh ----
    void updateHardwareConfiguration(std::shared_ptr<HardwareConfiguration> device) const;
    static void syncHardwareConfigurationInfo(std::shared_ptr<HardwareConfiguration> from,
                                              std::shared_ptr<HardwareConfiguration> to);
    static void syncParameter(std::shared_ptr<Parameter> from, std::shared_ptr<Parameter> to);
    static void syncParameterElement(const std::vector<ParameterValueElement>& from,
                                     std::vector<ParameterValueElement>& to);
    // Decimal, or hexadecimal after "0x" / "#x"; 0 for anything else.
    static qint64 stringToDecimal(const QString& text);

    // ---- fieldbus description files of slaves ----
    // Read the ESI (.xml) or EDS (.eds) file a description names as its
    // first additional file into the bus data of its model. The copy beside
    // the description (where an import puts it) is looked at first, then
    // the bus folders beside the library roots. Called by the scan for
    // every description; false leaves the model without bus data.
    bool parseEtherCatSlaveESIFile(std::shared_ptr<HardwareConfiguration> description);
    // An EDS file lacking its vendor number, product name, product number
    // or revision number is not kept.
    bool parseCANopenSlaveEDSFile(std::shared_ptr<HardwareConfiguration> description);
    std::shared_ptr<ESIParser::EtherCATInfo> getEtherCatSlaveESI(std::shared_ptr<HardwareConfiguration> description) const;
    std::shared_ptr<DeviceDescription> getCANopenSlaveEDS(std::shared_ptr<HardwareConfiguration> description) const;
    // The path of Bus/<kind>/<fileName> ("ESI" or "EDS") beside the first
    // library root that has it; when no file of exactly that name exists,
    // one whose name differs only in letter case. Empty when there is none
    // or when fileName is not a plain file name.
    static QString busDescriptionFilePath(const QString& kind, const QString& fileName);

    // The vendor name of the model's ESI file and the group type of its
    // first device; each left unchanged when there is nothing to give.
    void getEtherCATSlaveBaseInfo(std::shared_ptr<HardwareConfiguration> description, QString& vendorName,
                                  QString& groupType) const;
    // The device (EtherCAT slave 50302, by the identity in its station
    // parameter; servo 51103, the file's first device) or module (51802,
    // by its module ident) of the model's ESI file that the description
    // was made from. False, device unchanged, when there is none.
    bool getESIDeviceInfoByHardwareConfiguration(std::shared_ptr<HardwareConfiguration> description,
                                                 ESIParser::Device& device) const;
    // The vendor name of the model's EDS file; unchanged when it has none.
    void getCANopenSlaveBaseInfo(std::shared_ptr<HardwareConfiguration> description, QString& vendorName) const;

    // ---- import into the per-user device library ----
    // Imports an ESI file: every device and module in it is written to the
    // per-user library with a copy of the file and offered by every query
    // at once. Returns the slave descriptions (modules are filed too);
    // empty with errorText set on a failure, empty with errorText
    // unchanged when the file holds no device.
    QVector<std::shared_ptr<HardwareConfiguration>> buildDeviceDescriptionFileByEsiFile(const QString& esiFilePath,
                                                                                     QString& errorText);
    // The same for a CANopen EDS (or DCF) file: one CANopen slave.
    QVector<std::shared_ptr<HardwareConfiguration>> buildDeviceDescriptionFileByEdsFile(const QString& edsFilePath,
                                                                                     QString& errorText);

    // The whole catalogue: type code -> model name -> version -> description.
    const DeviceMap& deviceDescriptions() const { return m_deviceDescriptions; }

    // The type code of a description (decimal integer of its type, 0 when
    // it is not one).
    static int typeCodeOf(const HardwareConfiguration& description);

private:
    NameMap typedList(std::shared_ptr<HardwareConfiguration> parent, int firstCode, int lastCode) const;
    // Sets the category and files the description under its three keys,
    // replacing one with the same keys.
    void fileDescription(const std::shared_ptr<HardwareConfiguration>& description);
    // The read ESI file at path with its file name field set to name; null
    // when it cannot be read.
    std::shared_ptr<ESIParser::EtherCATInfo> readEsiFile(const QString& path, const QString& name);

    DeviceMap m_deviceDescriptions;
    QMap<int, QMap<QString, std::shared_ptr<ESIParser::EtherCATInfo>>> m_esiInfos;
    QMap<int, QMap<QString, std::shared_ptr<DeviceDescription>>> m_edsDescriptions;
    // ESI files read during the scan, by content and name: every
    // description of an imported file has its own copy of that file, which
    // is read only once. Null outside the scan.
    QHash<QByteArray, std::shared_ptr<ESIParser::EtherCATInfo>>* m_scanEsiFiles = nullptr;
};

} // namespace ZELStudio
