#pragma once

// The query facade over one device description: its sections and
// parameters, identifier values and types, the device-local types
// (enumerations, structures, ranges), texts in the user's language, the
// device's EtherCAT data, and the object-dictionary models (Rx, Tx, SDO) of
// an EtherCAT or CANopen slave.
//
// The facade shares the description with its owner and never copies it:
// every result is a shared pointer into the live description, and changes
// made here are seen at once by every holder. There is no lock. Use a
// facade on the GUI thread only; a task on another thread works on
// detachedCopy(), never on the GUI thread's description.
//
// Names (sections, parameters, identifiers, channels, module types,
// interfaces) are compared without regard to letter case and the first
// match in enumeration order wins. The device-local type map and the
// language tables are searched by exact key.
//
// The object-dictionary models are kept once per device key (Type and Id)
// in a registry shared by every facade of the program, with a name cache
// by (index, sub-index). Both are unguarded: GUI thread only.

#include "customdatadesc.h"

#include "connector.h"
#include "esirecords.h"
#include "extendtypes.h"
#include "hardwareconfiguration.h"
#include "parameterset.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class QStandardItem;
class QStandardItemModel;
// A read CANopen EDS file and one entry of its object dictionary.
class DeviceDescription;
class SubIndex;

namespace ZELStudio {

class DeviceParseManage
{
public:
    // Model kinds of the object-dictionary registry.
    enum ObjDicKind : int {
        RxObjDic = 0,
        TxObjDic = 1,
        SdoObjDic = 2,
    };

    // An empty interface name selects the connector whose module type is
    // the device's Type; otherwise the connector of that interface. Builds
    // and registers the device's object-dictionary models when it has none.
    DeviceParseManage(std::shared_ptr<HardwareConfiguration> configuration, const QString& interfaceName);

    // ---- the description ----
    std::shared_ptr<HardwareConfiguration> getHardwareConfiguration() const;
    // Swaps the description; the interface name, the language and the
    // registered models stay.
    void setHardwareConfiguration(std::shared_ptr<HardwareConfiguration> configuration);

    // A facade over a deep copy of the description (instance data such as
    // the axis index and the connection settings included), made on the
    // calling thread. It builds no models: hand it to a worker thread and
    // use its parameter and type queries there. Off the GUI thread the
    // object-dictionary operations give their neutral answers.
    DeviceParseManage detachedCopy() const;

    // ---- connectors, sections, parameters ----
    std::shared_ptr<Connector> getConnectorByModuleType(const QString& type) const;
    std::shared_ptr<Connector> getConnectorByInterface(const QString& interface) const;
    std::shared_ptr<ParameterSection> getParameterSection(const QString& name) const;
    std::shared_ptr<ParameterSection> getParameterSection(std::shared_ptr<ParameterSection> section,
                                                          const QString& name) const;
    // The section's own parameters (not those of its sub-sections).
    std::vector<std::shared_ptr<Parameter>> getParametersBySection(const QString& name) const;
    // The main connector's parameters: the host set's own, then each section
    // depth first (a section's own parameters before its sub-sections').
    std::vector<std::shared_ptr<Parameter>> getParameters() const;
    void getParameters(const std::vector<std::shared_ptr<ParameterSection>>& sections,
                       std::vector<std::shared_ptr<Parameter>>& out) const;
    // Parameters whose channel is "input" or "output"; the text does not
    // narrow the result.
    std::vector<std::shared_ptr<Parameter>> getParametersByChannel(const QString& name) const;
    std::vector<std::shared_ptr<Parameter>> getParametersByType(const QString& typeName) const;
    std::vector<std::shared_ptr<Parameter>> getParametersByType(const QString& section, const QString& typeName) const;
    std::vector<std::shared_ptr<Parameter>> getParametersByStartWidthType(const QString& prefix) const;
    std::shared_ptr<Parameter> getParameterByName(const QString& name) const;
    std::shared_ptr<Parameter> getParameter(const QString& section, const QString& name) const;
    // Both work on the host parameters of the connector of the device's
    // Type, whatever the interface name; the section is not used.
    bool addParameter(const QString& section, std::shared_ptr<Parameter> parameter);
    bool deleteParameter(const QString& section, std::shared_ptr<Parameter> parameter);
    // The next free ParameterId over every connector; "1" without a
    // description, at least "2".
    QString calcParameterID() const;

    // ---- identifiers ----
    QString getIdentifierValue(std::shared_ptr<Parameter> parameter, const QString& identifier) const;
    QString getIdentifierValue(const QString& section, const QString& name, const QString& identifier) const;
    bool modifyIdentifierValue(std::shared_ptr<Parameter> parameter, const QString& identifier, const QString& value);
    bool modifyIdentifierValue(const QString& section, const QString& name, const QString& identifier,
                               const QString& value);
    // The identifier's type text; when the value element has none (or, for
    // a parameter object, is missing), the member type of the parameter's
    // structure type.
    QString getIdentifierType(std::shared_ptr<Parameter> parameter, const QString& identifier) const;
    // By name: a missing value element gives empty text (no structure
    // fallback).
    QString getIdentifierType(const QString& section, const QString& name, const QString& identifier) const;
    QString getIdentifierType(const QString& name, const QString& identifier) const;

    // ---- types ----
    std::shared_ptr<BaseExtendType> getBaseExtendType(const QString& typeName) const;
    QString getDataBaseType(const QString& typeText) const;
    QString getIdentifierByBaseExtendType(const QString& typeName, const QString& value) const;
    QString getValueByBaseExtendType(const QString& typeName, const QString& identifier) const;
    QString getDefaultType(const QString& parameterName) const;

    // ---- enumerations ----
    std::vector<std::pair<int, QString>> getEnumOption(const QString& typeName) const;
    std::vector<std::pair<int, QString>> getEnumOption(std::shared_ptr<Parameter> parameter,
                                                       const QString& identifier) const;
    std::vector<std::pair<int, QString>> getEnumOption(const QString& section, const QString& name,
                                                       const QString& identifier) const;
    std::vector<std::pair<QString, QString>> getEnumOptionString(const QString& typeName) const;
    std::vector<std::pair<QString, QString>> getEnumOptionString(std::shared_ptr<Parameter> parameter,
                                                                 const QString& identifier) const;
    std::vector<std::pair<QString, QString>> getEnumOptionString(const QString& section, const QString& name,
                                                                 const QString& identifier) const;

    // ---- ranges and custom data ----
    std::pair<int, int> getRangeValue(const QString& typeName) const;
    std::pair<QString, QString> getRangeValue1(const QString& typeName) const;
    std::pair<QString, QString> getRangeValue(std::shared_ptr<Parameter> parameter, const QString& identifier) const;
    std::pair<QString, QString> getRangeValue(const QString& name, const QString& identifier) const;
    CustomDataDesc getParamterItemCustomData(std::shared_ptr<Parameter> parameter, const QString& identifier) const;
    CustomDataDesc getParamterItemCustomData(const QString& section, const QString& name,
                                             const QString& identifier) const;

    // ---- texts and ESI data ----
    // The key's text (the part after the first ':' when there is one) in
    // the program language, else the fallback.
    QString getLanguageString(const QString& key, const QString& fallback) const;
    // The ESI file of the description (its folder and first additional
    // file), read afresh; null when there is none, when the name leads out
    // of the description's folder, or when the file does not parse.
    std::shared_ptr<ESIParser::EtherCATInfo> getEtherCATInfo() const;

    // ---- object-dictionary models ----
    bool isObjDicByESI() const;
    bool isObjDicByEDS() const;
    // Builds and registers the three models of the device key once.
    void initRxTxObjDicModel();
    // New models of the qualifying entries (the caller owns them).
    QStandardItemModel* initRxModel(std::shared_ptr<DeviceDescription> eds, const QStringList& headers) const;
    QStandardItemModel* initTxModel(std::shared_ptr<DeviceDescription> eds, const QStringList& headers) const;
    QStandardItemModel* initSdoModel(std::shared_ptr<DeviceDescription> eds, const QStringList& headers) const;
    QStandardItemModel* initRxModel(const std::vector<ESIParser::Device>& devices, const QStringList& headers) const;
    QStandardItemModel* initTxModel(const std::vector<ESIParser::Device>& devices, const QStringList& headers) const;
    QStandardItemModel* initSdoModel(const std::vector<ESIParser::Device>& devices, const QStringList& headers) const;
    // The five items of one entry row.
    QList<QStandardItem*> createDicItems(SubIndex* subIndex, const QString& prefix) const;
    QList<QStandardItem*> createDicItems(const ESIParser::Object& object, const QString& prefix) const;
    static QString edsDataTypeToIecDataType(int dataType);
    // The registered model of a kind (do not delete it), or for an EtherCAT
    // coupler with modules a new model the caller owns; null when none.
    QStandardItemModel* getRxTxObjDicModel(int kind) const;
    QStandardItemModel* getCouplerTypeRxTxObjDicModel(int kind) const;
    static QString makeRxTxObjDicDeviceKey(std::shared_ptr<HardwareConfiguration> configuration);
    static uint makeObjDicKey(int index, int subIndex);
    static bool parseObjDicUserRole(const QString& text, int& index, int& subIndex);
    static void collectObjDicNamesFromModel(QStandardItemModel* model, QHash<uint, QString>& names, bool overwrite);
    static void buildRxTxObjDicNameCache(const QString& deviceKey, QStandardItemModel* rx, QStandardItemModel* tx,
                                         QStandardItemModel* sdo);
    QString getRxTxObjDicName(const QString& deviceKey, int index, int subIndex) const;
    // 0 read-write (or no answer), 1 read-only, 2 write-only.
    int getPDOAccess(int index) const;

    // The header labels of every model.
    static QStringList objDicHeaderLabels();
    // Deletes every registered model and name hash. For tests; GUI thread.
    static void resetRxTxObjDicRegistry();

private:
    // Program-wide registry: device key -> kind -> model, and device key ->
    // object key -> entry name.
    static QMap<QString, QMap<int, QStandardItemModel*>> m_sMapRxTxObjDicModel;
    static QMap<QString, QHash<uint, QString>> m_sMapRxTxObjDicNameCache;

    struct NoModels
    {
    };
    DeviceParseManage(std::shared_ptr<HardwareConfiguration> configuration, const QString& interfaceName, NoModels);

    // True on the application's thread (or before there is an
    // application); elsewhere logs and is false, and the registry, name
    // cache and catalogue are left alone.
    static bool onRegistryThread();
    // The connector the section and parameter queries use.
    std::shared_ptr<Connector> mainConnector() const;
    std::shared_ptr<Connector> typeConnector() const;
    QString identifierTypeFromStructure(std::shared_ptr<Parameter> parameter, const QString& identifier) const;
    QString firstAdditionalFileSuffix() const;

    std::shared_ptr<HardwareConfiguration> m_hardwareConfiguration;
    QString m_interfaceName;
    int m_languageKey = 0;

    // Name look-ups go through an index of the first parameter of each name
    // (case folded, in enumeration order). It is rebuilt when the host set
    // it was built from is another one or its top-level lists changed; a hit
    // is checked against the parameter's name, and a miss walks the
    // description, so a change made behind the facade's back never gives a
    // wrong answer, only a slower one.
    struct NameIndex
    {
        const void* set = nullptr;
        const void* parameterData = nullptr;
        const void* sectionData = nullptr;
        size_t parameterCount = 0;
        size_t sectionCount = 0;
        QHash<QString, std::weak_ptr<Parameter>> byName;
    };
    mutable NameIndex m_nameIndex;
    void refreshNameIndex(const HostParameterSet& set) const;
};

} // namespace ZELStudio
