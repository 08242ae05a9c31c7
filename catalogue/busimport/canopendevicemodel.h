#pragma once

// The object dictionary of a CANopen device as an EDS or DCF file (CiA 306)
// describes it: objects by 16-bit index, each with its sub-indices, and the
// file's device and file information. EdsParser makes these objects; the
// catalogue and the EDS description builder only read them.
//
// A sub-index keeps the texts of its section as written and offers its
// value converted by its CiA 301 data type: unsigned types (and BOOLEAN) as
// qulonglong, signed types as qlonglong, REAL32/REAL64 as double, strings
// and domains as QString; a value that cannot be read is an invalid
// QVariant (which converts to 0). "$NODEID" in a value stands for the node
// id of the file: the one a DCF file is commissioned with, 0 for an EDS.

#include <QMap>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>

// CiA 301 data type codes the reader converts.
namespace CanOpenDataType {
enum : quint16 {
    Boolean = 0x0001,
    Integer8 = 0x0002,
    Integer16 = 0x0003,
    Integer32 = 0x0004,
    Unsigned8 = 0x0005,
    Unsigned16 = 0x0006,
    Unsigned32 = 0x0007,
    Real32 = 0x0008,
    VisibleString = 0x0009,
    OctetString = 0x000A,
    UnicodeString = 0x000B,
    TimeOfDay = 0x000C,
    TimeDifference = 0x000D,
    Domain = 0x000F,
    Integer24 = 0x0010,
    Real64 = 0x0011,
    Integer40 = 0x0012,
    Integer48 = 0x0013,
    Integer56 = 0x0014,
    Integer64 = 0x0015,
    Unsigned24 = 0x0016,
    Unsigned40 = 0x0018,
    Unsigned48 = 0x0019,
    Unsigned56 = 0x001A,
    Unsigned64 = 0x001B,
};
}

// CiA 301 object codes.
namespace CanOpenObjectType {
enum : quint8 {
    Null = 0x0,
    Domain = 0x2,
    DefType = 0x5,
    DefStruct = 0x6,
    Var = 0x7,
    Array = 0x8,
    Record = 0x9,
};
}

class Index;

// Access flags of an entry (accessFlags()).
namespace CanOpenAccessFlag {
enum : int {
    Read = 0x01,
    Write = 0x02,
    TxPdo = 0x04, // mappable into a transmit PDO
    RxPdo = 0x08, // mappable into a receive PDO
    Const = 0x10,
};
}

class SubIndex
{
public:
    explicit SubIndex(quint8 subIndex);

    // The object the entry belongs to; null until an object takes it.
    Index* index() const { return m_index; }
    quint8 subIndex() const { return m_subIndex; }
    QString name() const { return m_name; }
    quint16 dataType() const { return m_dataType; }
    quint8 objectType() const { return m_objectType; }
    // "ro", "wo", "rw", "rwr", "rww" or "const", in lower case as written.
    QString accessType() const { return m_accessType; }
    bool pdoMapping() const { return m_pdoMapping; }
    // The access type and the PDO mapping as CanOpenAccessFlag bits: a
    // mappable entry is TPDO-mappable when the device may send it (ro 5,
    // rwr 7) and RPDO-mappable when it may receive it (wo 10, rww 11), both
    // for rw (15); not mappable: ro 1, wo 2, rw/rwr/rww 3; const 17
    // whatever the mapping; anything else 0.
    int accessFlags() const;
    // Size of the value in bytes: by the data type, for strings the length
    // of the default text (two bytes per character for UNICODE_STRING);
    // 0 for a domain or an unknown type.
    int length() const;
    QString defaultValueText() const { return m_defaultValue; }
    // The commissioned value of a DCF file; empty for an EDS.
    QString parameterValueText() const { return m_parameterValue; }
    QString lowLimit() const { return m_lowLimit; }
    QString highLimit() const { return m_highLimit; }
    // The value in use: the parameter value when there is one, otherwise the
    // default, converted by the data type.
    QVariant value() const { return m_value; }

    void setName(const QString& name) { m_name = name; }
    void setDataType(quint16 dataType) { m_dataType = dataType; }
    void setObjectType(quint8 objectType) { m_objectType = objectType; }
    void setAccessType(const QString& accessType) { m_accessType = accessType; }
    void setPdoMapping(bool mapping) { m_pdoMapping = mapping; }
    void setDefaultValueText(const QString& text) { m_defaultValue = text; }
    void setParameterValueText(const QString& text) { m_parameterValue = text; }
    void setLowLimit(const QString& text) { m_lowLimit = text; }
    void setHighLimit(const QString& text) { m_highLimit = text; }
    void setValue(const QVariant& value) { m_value = value; }

private:
    friend class Index;

    Index* m_index = nullptr;
    quint8 m_subIndex;
    QString m_name;
    quint16 m_dataType = 0;
    quint8 m_objectType = CanOpenObjectType::Var;
    QString m_accessType;
    bool m_pdoMapping = false;
    QString m_defaultValue;
    QString m_parameterValue;
    QString m_lowLimit;
    QString m_highLimit;
    QVariant m_value;
};

class Index
{
public:
    explicit Index(quint16 index);
    ~Index();
    Index(const Index&) = delete;
    Index& operator=(const Index&) = delete;

    quint16 index() const { return m_index; }
    QString name() const { return m_name; }
    quint8 objectType() const { return m_objectType; }
    // Null when the object has no such sub-index. A simple variable has the
    // one sub-index 0.
    SubIndex* subIndex(quint8 subIndex) const;
    // The sub-indices in ascending order; owned by the object.
    QMap<quint8, SubIndex*> subIndexes() const;
    int subIndexCount() const { return int(m_subIndexes.size()); }

    void setName(const QString& name) { m_name = name; }
    void setObjectType(quint8 objectType) { m_objectType = objectType; }
    // Takes the sub-index, replacing one of the same number.
    SubIndex* addSubIndex(std::unique_ptr<SubIndex> subIndex);

private:
    quint16 m_index;
    QString m_name;
    quint8 m_objectType = CanOpenObjectType::Var;
    std::map<quint8, std::unique_ptr<SubIndex>> m_subIndexes;
};

class DeviceModel
{
public:
    DeviceModel();
    virtual ~DeviceModel();
    DeviceModel(const DeviceModel&) = delete;
    DeviceModel& operator=(const DeviceModel&) = delete;

    // [FileInfo]: the file name the file declares for itself, and the rest
    // of its file information as written.
    QString fileName() const { return m_fileInfo.value(QStringLiteral("filename")); }
    QString fileVersion() const { return m_fileInfo.value(QStringLiteral("fileversion")); }
    QString fileRevision() const { return m_fileInfo.value(QStringLiteral("filerevision")); }
    QString edsVersion() const { return m_fileInfo.value(QStringLiteral("edsversion")); }
    QString description() const { return m_fileInfo.value(QStringLiteral("description")); }
    QString createdBy() const { return m_fileInfo.value(QStringLiteral("createdby")); }
    // Any [FileInfo] entry by key (letter case ignored).
    QString fileInfo(const QString& key) const { return m_fileInfo.value(key.toLower()); }

    // The node id that "$NODEID" stands for.
    quint8 nodeId() const { return m_nodeId; }

    // Null when the dictionary has no such object.
    Index* index(quint16 index) const;
    // The objects in ascending index order; owned by the model.
    QMap<quint16, Index*> indexes() const;
    int indexCount() const { return int(m_indexes.size()); }

    void setFileInfo(const QMap<QString, QString>& entries);
    void setFileName(const QString& name) { m_fileInfo.insert(QStringLiteral("filename"), name); }
    void setNodeId(quint8 nodeId) { m_nodeId = nodeId; }
    // Takes the object, replacing one of the same index.
    Index* addIndex(std::unique_ptr<Index> index);

private:
    QMap<QString, QString> m_fileInfo; // keys in lower case
    quint8 m_nodeId = 0;
    std::map<quint16, std::unique_ptr<Index>> m_indexes;
};

// A read EDS or DCF file: the dictionary and the device information.
class DeviceDescription : public DeviceModel
{
public:
    // [DeviceInfo] texts as written.
    QString vendorName() const { return deviceInfo(QStringLiteral("VendorName")); }
    QString vendorNumber() const { return deviceInfo(QStringLiteral("VendorNumber")); }
    QString productName() const { return deviceInfo(QStringLiteral("ProductName")); }
    QString productNumber() const { return deviceInfo(QStringLiteral("ProductNumber")); }
    QString revisionNumber() const { return deviceInfo(QStringLiteral("RevisionNumber")); }
    QString orderCode() const { return deviceInfo(QStringLiteral("OrderCode")); }
    QString rxPDOMaxCount() const { return deviceInfo(QStringLiteral("NrOfRXPDO")); }
    QString txPDOMaxCount() const { return deviceInfo(QStringLiteral("NrOfTXPDO")); }
    QString granularity() const { return deviceInfo(QStringLiteral("Granularity")); }
    // Any [DeviceInfo] entry by key (letter case ignored).
    QString deviceInfo(const QString& key) const { return m_deviceInfo.value(key.toLower()); }

    void setDeviceInfo(const QMap<QString, QString>& entries);

private:
    QMap<QString, QString> m_deviceInfo; // keys in lower case
};
