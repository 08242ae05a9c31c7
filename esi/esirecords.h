#pragma once

// The content of one EtherCAT Slave Information file (ETG.2000 XML) as
// plain records of texts. Every value is kept as written in the file:
// hexadecimal numbers keep their "#x" prefix (only an object's index is
// rewritten to "16#"), flags, sizes and times stay as text. Converting
// text to numbers is left to the readers of these records.
//
// A field is empty when the element or attribute feeding it is absent. A
// name table maps a language id (the "LcId" attribute, "1033" when it is
// missing or empty) to a text; the last Name of a language wins.
//
// The records are values: copies own their own lists. Only EtherCATInfo
// is shared (std::shared_ptr) between the catalogue, the description
// builder and the EtherCAT pages.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace ESIParser {

using NameTable = QMap<QString, QString>;

class Flags
{
public:
    QString access;
    QString category; // objects only
    QString pdoMapping;
};

// One member of a structured dictionary data type.
class DataTypeSubItem
{
public:
    QString subIdx; // decimal
    QString name;
    QString type;
    QString bitSize;
    QString bitOffs;
    Flags flags; // access and PDO mapping only
};

class EnumInfo
{
public:
    QString text;
    QString enumValue;
};

class DataType
{
public:
    QString name;
    QString baseType;
    QString type;
    QString comment;
    QString bitSize;
    QString arrayLBound;
    QString arrayElements;
    QList<EnumInfo> enumInfos; // at most one entry, from the first EnumInfo
    QList<DataTypeSubItem> subItems;

    // Structured: an array with bounds, or a record with members.
    bool isStructured() const
    {
        return (!arrayLBound.isEmpty() && !arrayElements.isEmpty()) || !subItems.isEmpty();
    }
};

// The value part of one sub-index, from an object's Info.
class SubItem
{
public:
    QString name;
    QString defaultData;
    QString minData;
    QString maxData;
};

class Object
{
public:
    QString index;    // "16#" followed by the digits written after "#x"
    QString subIndex; // "16#00" for an object read from the file
    QString name;
    QString type;
    QString bitSize;
    QString defaultData;
    QList<SubItem> infoSubItems;
    Flags flags;
    // One derived object per sub-index of a structured object; derived
    // objects have none of their own.
    QList<Object> subObjects;
};

class Dictionary
{
public:
    QList<DataType> dataTypes;
    QList<Object> objects;
};

class Profile
{
public:
    QString profileNo;
    QString channelCount;
    Dictionary dictionary;
};

class Sm
{
public:
    QString enable;
    QString startAddress;
    QString controlByte;
    QString minSize;
    QString defaultSize;
    QString maxSize;
    QString text; // the sync manager's kind as written
};

class Entry
{
public:
    QString index;
    QString subIndex;
    QString bitLen;
    QString name;
    QString dataType;
};

// A receive or transmit PDO.
class Pdo
{
public:
    QString mandatory;
    QString fixed;
    QString sm; // the sync manager number as written
    QString index;
    QString name;
    QStringList excludes;
    QList<Entry> entries;
};

class DeviceSlotModuleIdent
{
public:
    QString ident;
    QString defaultFlag;
};

class DeviceSlotModuleClass
{
public:
    QString moduleClass;
    QString name;
};

class DeviceSlot
{
public:
    QString minInstances;
    QString maxInstances;
    QString name;
    QList<DeviceSlotModuleIdent> moduleIdents;
    QList<DeviceSlotModuleClass> moduleClasses;
};

class DeviceSlots
{
public:
    QString slotIndexIncrement;
    QString slotPdoIncrement;
    QString identifyModuleBy;
    QList<DeviceSlot> slotList;
    // Decimal text of the larger of the number of slots and the largest
    // MaxInstances; empty when the device has no Slots element.
    QString slotCount;
};

class DeviceMailboxCoEInitCmd
{
public:
    QString transition;
    QString index;
    QString subIndex;
    QString data;    // the bytes as written, in transfer order
    QString comment; // "command" when the file gives no Comment element
};

class DeviceMailboxCoE
{
public:
    QString sdoInfo;
    QString pdoAssign;
    QString pdoUpload;
    QString pdoConfig;
    QString completeAccess;
    QList<DeviceMailboxCoEInitCmd> initCmds;
};

// Distributed-clock operation mode.
class OpMode
{
public:
    QString name;
    QString desc;
    QString assignActivate;
    QString cycleTimeSync0;
    QString shiftTimeSync0;
    QString cycleTimeSync1;
    QString shiftTimeSync1;
};

// A device of the file, or a module (modules leave fmmus, sms, groupType,
// deviceSlots and opModes empty).
class Device
{
public:
    QString productCode;
    QString revisionNo;
    QString type;
    QString moduleIdent;
    QString moduleClass;
    Profile profile;
    QStringList fmmus;
    QList<Sm> sms;
    QList<Pdo> rxPdos;
    QList<Pdo> txPdos;
    QString groupType;
    NameTable names;
    DeviceSlots deviceSlots;
    DeviceMailboxCoE mailboxCoE;
    QList<OpMode> opModes;
};

class EtherCATInfoGroup
{
public:
    QString sortOrder;
    QString type;
    NameTable names;
};

class Descriptions
{
public:
    QList<Device> devices;
    QList<Device> modules;
    QList<EtherCATInfoGroup> groups;
};

class Vendor
{
public:
    QString id;
    QString name; // the Name of language 1033
    NameTable names;
    QString imageData16x14;
};

class EtherCATInfo
{
public:
    Vendor vendor;
    Descriptions descriptions;
    // The ESI file's name without folder; set by whoever read the file,
    // never by the reader.
    QString fileName;
};

} // namespace ESIParser
