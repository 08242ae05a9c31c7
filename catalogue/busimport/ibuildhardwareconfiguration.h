#pragma once

// Common base of the builders that turn a fieldbus description file (an
// EtherCAT ESI file, a CANopen EDS file) into the program's own device
// descriptions.
//
// A build runs buildHardwareConfiguration(), which makes one description
// per device of the source: for each it makes a new HardwareConfiguration
// the current one and runs buildDeviceDescription() = language strings,
// type node, device (identity, connectors, parameters). The base holds the
// state of that run and the helpers both builders share: the type
// builders (every built description carries the nine bit-field types of
// the IEC integer types and the "DataTypeOption" enumeration in a type
// node named "local"), number-text conversions and look-ups.

#include "extendtypes.h"
#include "hardwareconfiguration.h"
#include "parameterset.h"

#include <QPair>
#include <QSet>
#include <QString>
#include <QVector>

#include <memory>

namespace ZELStudio {

class IBuildHardwareConfiguration
{
public:
    // (identifier, (value, visible name)) of an enumeration option; for the
    // data-type options (identifier, (bind value, IEC type name)).
    using EnumRow = QPair<QString, QPair<QString, QString>>;

    IBuildHardwareConfiguration();
    virtual ~IBuildHardwareConfiguration();

    virtual bool buildHardwareConfiguration() = 0;
    virtual bool buildLanguageStrings() = 0;
    virtual bool buildDevice() = 0;
    virtual bool buildTypeNode() = 0;
    virtual bool buildDeviceDescription() = 0;

    // Copies of the result lists; the descriptions are shared.
    QVector<std::shared_ptr<HardwareConfiguration>> getSlaveHardwareInfo() const { return m_slaveHardwareInfos; }
    QVector<std::shared_ptr<HardwareConfiguration>> getModuleHardwareInfo() const { return m_moduleHardwareInfos; }

    // ---- number texts ----
    // The "0x" form of a vendor id, product code or revision: "0x0" for an
    // empty text; a text beginning with "0x" or "#x" (any case) with every
    // "#x" made "0x" and nothing else changed; otherwise a decimal 32-bit
    // number in lower-case hexadecimal (0 for anything that is none).
    // width never pads.
    static QString stringToHex(const QString& text, int width = 8);
    // A decimal or "0x"/"#x" hexadecimal text as a 64-bit number; 0 for
    // anything that is none.
    static qint64 stringToDecimal(const QString& text);

    // ---- look-ups ----
    // The value of the first value element whose identifier matches (letter
    // case ignored); a null text for none or a null parameter.
    static QString getIdentifierValue(std::shared_ptr<Parameter> parameter, const QString& identifier);
    // The IEC name of a data-type option bind value; empty for none.
    QString getDataTypeByBindValue(const QString& bindValue) const;
    // The bind value of an IEC type name; "-1" for none.
    QString getDataTypeBindValue(const QString& typeName) const;
    // The extended type held under exactly this name (no prefix) in the
    // current description's type node; null for none.
    std::shared_ptr<BaseExtendType> getBaseExtendType(const QString& name) const;
    // 1 BOOL, 8 SINT, 16 INT, 32 DINT, 64 LINT; empty otherwise.
    static QString getDefaultDataTypeBybitLen(int bitLength);

    // The built-in picture of imported slaves: a 50 x 100 PNG as base64.
    static const QString& slavePicture();

    // A vendor id, product code, revision or module ident in the form the
    // description's id uses: stringToHex with its "0x" removed.
    static QString hexIdentityText(const QString& text);
    // The revision number of a description's version: the hexadecimal form
    // read as a signed 32-bit number; 0 when it does not read.
    static int revisionNumber(const QString& revisionText);

    // ---- structures both fieldbuses describe alike ----
    void buildPDOMAPPINGSETStruct(const QString& name);
    void buildSDOSETStruct();

protected:
    // ---- type builders: each adds to the current description's type node,
    // replacing a type of the same name ----
    void buildRangeExtendType(const QString& name, const QString& baseType, const QPair<QString, QString>& range);
    void buildBitfieldExtendType(const QString& name, const QString& baseType);
    void buildBitfieldExtendTypeForDataType();
    void buildEnumExtendType(const QString& name, const QString& baseType, const QVector<EnumRow>& values);
    void buildEnumExtendTypeForDataType();
    void buildStructExtendType(const QString& name, const QVector<std::shared_ptr<StructValueDesc>>& members);

    // ---- device ----
    // Type code, version "1.1.0.<revision number>" and id
    // "VENDOR_PRODUCT_REVISION" (hexadecimal identity texts) of the current
    // description.
    void setIdentification(int typeCode, const QString& vendorId, const QString& productCode,
                           const QString& revision);
    // Name, vendor, description, the built-in picture and the source file
    // of the current description.
    void setDeviceInfo(const QString& name, const QString& vendor, const QString& description,
                       const QString& fileName);
    static std::shared_ptr<Connector> makeConnector(const QString& moduleType, const QString& interfaceText,
                                                    const QString& role);
    // The number of CiA 402 axes among the object indexes: each axis has its
    // control and status words (0x6040, 0x6041) 0x800 above the previous one.
    static int cia402AxisCount(const QVector<int>& objectIndexes);
    // count connectors of an axis module (type code 51501) to the device.
    void addAxisConnectors(int count, const QString& interfaceText);

    // The structure of that name, or null when it is missing or no structure.
    std::shared_ptr<StructExtendType> structType(const QString& name) const;
    // The next parameter id: the running number after adding 1.
    QString nextParameterId();
    // A new parameter of the structure setName (type "local:<setName>",
    // name setName + name) with the next parameter id.
    std::shared_ptr<Parameter> newSetParameter(const QString& setName, const QString& name);
    // name itself when its upper case is not in `used`, else name_1, name_2
    // ... (the first free one); the upper case of the result joins `used`.
    static QString uniqueName(const QString& name, QSet<QString>& used);
    // A structure member as the builders make them (visible name = identifier).
    static std::shared_ptr<StructValueDesc> member(const QString& identifier, const QString& type,
                                                   const QString& defaultValue, bool download = false);
    // Adds the value element of one structure member to a parameter and,
    // with withDefault, the matching default element.
    static void addMemberValue(Parameter& parameter, const StructValueDesc& member, const QString& value,
                               bool withDefault);

    // ---- parameter builders shared by both builders ----
    // A parameter of the named structure with one value element per member
    // holding its default; nothing when the structure is missing.
    void buildStructureParameter(std::shared_ptr<Connector> connector, const QString& structName,
                                 const QString& parameterName, const QString& addressOffset);
    // A parameter with only id, type, name and address offset.
    void buildListParameter(std::shared_ptr<Connector> connector, const QString& name, const QString& type,
                            const QString& addressOffset);
    // The receive PDO (0x7002), transmit PDO (0x7003) and SDO configuration
    // list parameters of a slave connector; the SDO list's address offset
    // differs between the fieldbuses.
    void buildConfigListParameters(std::shared_ptr<Connector> connector, const QString& sdoAddressOffset);
    // The process-data channels of one mapped object: one parameter, or for
    // a gap entry (main index 0, when gaps are allowed) one BOOL channel per
    // bit of its length, at most maxGapChannels. A mapping of the type
    // transmitMappingType is an input, any other an output.
    void buildIOParameters(std::shared_ptr<Connector> connector, std::shared_ptr<Parameter> mapping,
                           const QString& transmitMappingType, bool gapsAllowed, int maxGapChannels);

    std::shared_ptr<HardwareConfiguration> m_hardwareConfiguration;
    int m_parameterCount = 0;
    QVector<EnumRow> m_dataTypeOptions;
    QSet<QString> m_pdoNameSet;
    QSet<QString> m_pdoMappingNameSet;
    QSet<QString> m_sdoNameSet;
    QVector<std::shared_ptr<HardwareConfiguration>> m_slaveHardwareInfos;
    QVector<std::shared_ptr<HardwareConfiguration>> m_moduleHardwareInfos;
};

} // namespace ZELStudio
