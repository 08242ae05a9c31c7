#include "edsfilebuildhardwareconfiguration.h"

#include "canopendevicemodel.h"

#include <QSet>

#include <algorithm>
#include <map>

namespace ZELStudio {

namespace {

using Members = QVector<std::shared_ptr<StructValueDesc>>;

const QString kByte = QStringLiteral("std:BYTE");
const QString kWord = QStringLiteral("std:WORD");
const QString kDword = QStringLiteral("std:DWORD");
const QString kString = QStringLiteral("std:string");

const QString kReceivePdoSet = QStringLiteral("CANOPENRECEIVEPDOSET");
const QString kSendPdoSet = QStringLiteral("CANOPENSENDPDOSET");
const QString kReceiveMappingSet = QStringLiteral("CANOPENRECEIVEPDOMAPPINGSET");
const QString kSendMappingSet = QStringLiteral("CANOPENSENDPDOMAPPINGSET");

// (identifier, value, language-0 text, language-1 text) of the CiA 301 PDO
// transmission types.
struct TransmissionType
{
    const char* identifier;
    const char* value;
    const char* chinese;
    const char* english;
};

const TransmissionType kTransmissionTypes[] = {
    {"NonCycleSync", "0", "非循环-同步(Type 0)", "Non Cycle-Sync(Type 0)"},
    {"CycleSync", "1", "循环-同步(Type 1-240)", "Cycle-Sync(Type 1-240)"},
    {"RemoteSync", "252", "远程-同步(Type 252)", "Remote-Sync(Type 252)"},
    {"RemoteAsync", "253", "远程-异步(Type 253)", "Remote-Async(Type 253)"},
    {"AsynManufacturerSpecific", "254", "异步-生产商直指定(Type 254)", "Async-Manufacturer Specific(Type 254)"},
    {"AsynDeviceProfileSpecific", "255", "异步-设备配置文件指定(Type 255)", "Async-Device Profile Specific(Type 255)"},
};

} // namespace

EDSFileBuildHardwareConfiguration::EDSFileBuildHardwareConfiguration(std::shared_ptr<DeviceDescription> description)
    : m_deviceDescription(std::move(description))
{
}

EDSFileBuildHardwareConfiguration::~EDSFileBuildHardwareConfiguration() = default;

bool EDSFileBuildHardwareConfiguration::buildHardwareConfiguration()
{
    if (!m_deviceDescription)
        return false;
    if (m_deviceDescription->vendorNumber().isEmpty() || m_deviceDescription->productName().isEmpty()
        || m_deviceDescription->productNumber().isEmpty() || m_deviceDescription->revisionNumber().isEmpty())
        return false;

    m_pdoRanges.clear();
    m_pdoRanges.insert(QStringLiteral("RPDO"), {{0x1400, 0x15FF}, {0x1600, 0x17FF}});
    m_pdoRanges.insert(QStringLiteral("TPDO"), {{0x1800, 0x19FF}, {0x1A00, 0x1BFF}});

    m_slaveHardwareInfos.clear();
    m_hardwareConfiguration = std::make_shared<HardwareConfiguration>();
    if (!buildDeviceDescription())
        return false;
    m_slaveHardwareInfos.append(m_hardwareConfiguration);
    return true;
}

bool EDSFileBuildHardwareConfiguration::buildDeviceDescription()
{
    return buildLanguageStrings() && buildTypeNode() && buildDevice();
}

namespace {

QString descriptionText(const DeviceDescription& eds)
{
    return QStringLiteral("CANopen Slave imported from Slave EDS: %1 Device: %2").arg(eds.fileName(), eds.productName());
}

} // namespace

bool EDSFileBuildHardwareConfiguration::buildLanguageStrings()
{
    std::map<QString, QString> strings = {
        {QStringLiteral("ModelName"), m_deviceDescription->productName()},
        {QStringLiteral("DeviceDescription"), descriptionText(*m_deviceDescription)},
        {QStringLiteral("VendorName"), m_deviceDescription->vendorName()},
    };
    for (const TransmissionType& type : kTransmissionTypes)
        strings[QString::fromLatin1(type.identifier)] = QString::fromUtf8(type.chinese);
    m_hardwareConfiguration->languageStrings.insertLanguageType(0, strings);
    for (const TransmissionType& type : kTransmissionTypes)
        strings[QString::fromLatin1(type.identifier)] = QString::fromLatin1(type.english);
    m_hardwareConfiguration->languageStrings.insertLanguageType(1, strings);
    return true;
}

bool EDSFileBuildHardwareConfiguration::buildTypeNode()
{
    m_hardwareConfiguration->typeNode.name = QStringLiteral("local");
    buildBitfieldExtendTypeForDataType();
    buildEnumExtendTypeForDataType();

    QVector<EnumRow> transmissionTypes;
    for (const TransmissionType& type : kTransmissionTypes) {
        transmissionTypes.append(EnumRow(
            QString::fromLatin1(type.identifier),
            QPair<QString, QString>(QString::fromLatin1(type.value), QString::fromLatin1(type.english))));
    }
    // The PDO page reads a PDO's trigger type and its options: for a CANopen
    // slave that is the transmission type of the PDO.
    buildEnumExtendType(QStringLiteral("TriggerTypeOption"), kByte, transmissionTypes);

    const QString maxWord = QStringLiteral("65535");
    const QString maxDword = QStringLiteral("2147483647");
    buildRangeExtendType(QStringLiteral("StationNumberRange"), kByte, {QStringLiteral("1"), QStringLiteral("62")});
    buildRangeExtendType(QStringLiteral("GuardTimeRange"), kWord, {QStringLiteral("1"), maxWord});
    buildRangeExtendType(QStringLiteral("LifeTimeFactorRange"), kWord, {QStringLiteral("1"), maxWord});
    buildRangeExtendType(QStringLiteral("HeartBeatProductTimeRange"), kWord, {QStringLiteral("1"), maxWord});
    buildRangeExtendType(QStringLiteral("HeartbeatConsumptionTimeRange"), kWord, {QStringLiteral("0"), maxWord});
    buildRangeExtendType(QStringLiteral("SynchronousGeneratorCycleRange"), kDword, {QStringLiteral("0"), maxDword});
    buildRangeExtendType(QStringLiteral("SynchronousGeneratorWindowLengthRange"), kDword,
                         {QStringLiteral("0"), maxDword});

    buildSlaveBaseConfigStruct();
    buildSlaveStationConfigStruct();
    buildPDOSETStruct(kReceivePdoSet);
    buildPDOMAPPINGSETStruct(kReceiveMappingSet);
    buildPDOSETStruct(kSendPdoSet);
    buildPDOMAPPINGSETStruct(kSendMappingSet);
    buildSDOSETStruct();
    return true;
}

void EDSFileBuildHardwareConfiguration::buildSlaveBaseConfigStruct()
{
    const Members members = {
        member(QStringLiteral("MaxReceivePDOSetNum"), kByte, m_deviceDescription->rxPDOMaxCount()),
        member(QStringLiteral("MaxSendPDOSetNum"), kByte, m_deviceDescription->txPDOMaxCount()),
        member(QStringLiteral("MaxDataDictionarySetNum"), kByte, QStringLiteral("127")),
        member(QStringLiteral("MaxPDOBitNum"), kByte, QStringLiteral("64")),
    };
    buildStructExtendType(QStringLiteral("BasicConfigStruct"), members);
}

void EDSFileBuildHardwareConfiguration::buildSlaveStationConfigStruct()
{
    const QString zero = QStringLiteral("0");
    Members members = {
        member(QStringLiteral("MasterStationIndex"), kByte, zero, true),
        member(QStringLiteral("StationNumber"), kByte, QStringLiteral("1"), true),
        member(QStringLiteral("VendorCode"), kDword, stringToHex(m_deviceDescription->vendorNumber(), 8), true),
        member(QStringLiteral("ProductCode"), kDword, stringToHex(m_deviceDescription->productNumber(), 8), true),
        member(QStringLiteral("RevisionNumber"), kDword, stringToHex(m_deviceDescription->revisionNumber(), 8), true),
        member(QStringLiteral("GuardTime"), kWord, QStringLiteral("200"), true),
        member(QStringLiteral("LifeTimeFactor"), kWord, QStringLiteral("3"), true),
        member(QStringLiteral("HeartBeatProductTime"), kWord, QStringLiteral("200"), true),
        member(QStringLiteral("ISectionOffsetAddr"), kDword, zero, true),
        member(QStringLiteral("ISectionDataLength"), kDword, zero, true),
        member(QStringLiteral("QSectionOffsetAddr"), kDword, zero, true),
        member(QStringLiteral("QSectionDataLength"), kDword, zero, true),
        member(QStringLiteral("CtrlCmd"), kByte, QStringLiteral("2"), true),
        member(QStringLiteral("ExpertEnable"), kByte, zero),
        member(QStringLiteral("SynchronousGeneratorEnable"), kByte, zero),
        member(QStringLiteral("SynchronousGeneratorCOBID"), kDword, QString::number(unsignedValue(0x1005, 0))),
        member(QStringLiteral("SynchronousGeneratorCycle"), kDword, QStringLiteral("200")),
        member(QStringLiteral("SynchronousGeneratorWindowLength"), kDword, QString::number(unsignedValue(0x1007, 0))),
        member(QStringLiteral("EmergencyMessageEnable"), kByte, zero),
        member(QStringLiteral("EmergencyMessageCOBID"), kDword, QString::number(unsignedValue(0x1014, 0))),
    };
    // Object 0x1016's count is an 8-bit sub-index; a larger value in the
    // file is taken as its maximum.
    const int heartbeats = int(std::min<quint32>(unsignedValue(0x1016, 0), MaxHeartbeatEntries));
    members.append(member(QStringLiteral("HeartbeatAttributesCount"), kByte, QString::number(heartbeats)));
    for (int i = 0; i < heartbeats; ++i) {
        members.append(member(QStringLiteral("HeartbeatConsumptionTime%1").arg(i), kDword, QStringLiteral("500")));
        members.append(member(QStringLiteral("HeartbeatProtectionNode%1").arg(i), kByte, zero));
        members.append(member(QStringLiteral("HeartbeatEnable%1").arg(i), kByte, zero));
    }
    buildStructExtendType(QStringLiteral("SlaveStationConfigStruct"), members);
}

void EDSFileBuildHardwareConfiguration::buildPDOSETStruct(const QString& name)
{
    const QString zero = QStringLiteral("0");
    const Members members = {
        member(QStringLiteral("CBOID"), kWord, zero),
        member(QStringLiteral("MainIndex"), kWord, zero),
        member(QStringLiteral("SubIndex"), kByte, zero),
        member(QStringLiteral("ChannelName"), kString, QString()),
        member(QStringLiteral("TriggerType"), QStringLiteral("local:TriggerTypeOption"), zero),
        member(QStringLiteral("InhibitTime"), kWord, zero),
        member(QStringLiteral("SyncStartValue"), kByte, zero),
        member(QStringLiteral("EventTime"), kWord, zero),
        member(QStringLiteral("COBIDOffset"), kWord, zero),
        member(QStringLiteral("PDOEnable"), kByte, zero),
    };
    buildStructExtendType(name, members);
}

void EDSFileBuildHardwareConfiguration::buildModuleBaseInfoStruct()
{
    buildStructExtendType(QStringLiteral("ModuleBaseInfoStruct"),
                          {member(QStringLiteral("OutwardExpansionType"), kByte, QStringLiteral("0"))});
}

bool EDSFileBuildHardwareConfiguration::buildDevice()
{
    const DeviceDescription& eds = *m_deviceDescription;
    setIdentification(50405, eds.vendorNumber(), eds.productNumber(), eds.revisionNumber());
    setDeviceInfo(eds.productName(), eds.vendorName(), descriptionText(eds), eds.fileName());

    buildConnectorMaster();
    buildConnectorSlave();
    buildConnectorAxis();
    return true;
}

void EDSFileBuildHardwareConfiguration::buildConnectorMaster()
{
    m_hardwareConfiguration->device.addConnector(
        makeConnector(QStringLiteral("50404"), QStringLiteral("Common.CANopen"), QStringLiteral("child")));
}

void EDSFileBuildHardwareConfiguration::buildConnectorSlave()
{
    auto connector = makeConnector(m_hardwareConfiguration->device.identification.type,
                                   QStringLiteral("Common.CANopen.Slave"), QStringLiteral("parent"));
    buildSlaveStationConfigParameter(connector);
    buildConfigListParameters(connector, QStringLiteral("0x7024"));
    buildObjDicParameter(connector);
    m_hardwareConfiguration->device.addConnector(connector);
}

void EDSFileBuildHardwareConfiguration::buildSlaveStationConfigParameter(std::shared_ptr<Connector> connector)
{
    buildStructureParameter(connector, QStringLiteral("SlaveStationConfigStruct"),
                            QStringLiteral("SlaveStationConfigParameter"), QStringLiteral("0x7021"));
}

void EDSFileBuildHardwareConfiguration::buildObjDicParameter(std::shared_ptr<Connector> connector)
{
    m_pdoNameSet.clear();
    m_pdoMappingNameSet.clear();
    buildPDOParameter(connector, QStringLiteral("RPDO"));
    buildPDOParameter(connector, QStringLiteral("TPDO"));
}

void EDSFileBuildHardwareConfiguration::buildPDOParameter(std::shared_ptr<Connector> connector, const QString& kind)
{
    const bool receive = kind.compare(QLatin1String("RPDO"), Qt::CaseInsensitive) == 0;
    const QString setName = receive ? kReceivePdoSet : kSendPdoSet;
    if (!getBaseExtendType(setName) || !m_pdoRanges.contains(kind))
        return;
    const auto range = m_pdoRanges.value(kind);
    const int mappingOffset = range.second.first - range.first.first;

    for (int i = range.first.first; i < range.first.second; ++i) {
        const Index* object = m_deviceDescription->index(quint16(i));
        if (!object)
            break;
        const std::shared_ptr<StructExtendType> structure = structType(setName);
        if (!structure)
            continue;
        const QString name = uniqueName(object->name(), m_pdoNameSet);
        const std::shared_ptr<Parameter> parameter = newSetParameter(setName, name);

        const quint16 index = quint16(i);
        for (const std::shared_ptr<StructValueDesc>& value : structure->structValues) {
            const QString& identifier = value->identifier;
            QString text = value->defaultValue;
            if (identifier.compare(QLatin1String("MainIndex"), Qt::CaseInsensitive) == 0)
                text = QString::number(i);
            else if (identifier.compare(QLatin1String("SubIndex"), Qt::CaseInsensitive) == 0)
                text = QStringLiteral("0");
            else if (identifier.compare(QLatin1String("ChannelName"), Qt::CaseInsensitive) == 0)
                text = name;
            else if (identifier.compare(QLatin1String("CBOID"), Qt::CaseInsensitive) == 0
                     || identifier.compare(QLatin1String("COBIDOffset"), Qt::CaseInsensitive) == 0)
                text = QString::number(getCOBID(index));
            else if (identifier.compare(QLatin1String("TriggerType"), Qt::CaseInsensitive) == 0)
                text = QString::number(getTransmissionType(index));
            else if (identifier.compare(QLatin1String("InhibitTime"), Qt::CaseInsensitive) == 0)
                text = QString::number(getInhibitTime(index));
            else if (identifier.compare(QLatin1String("SyncStartValue"), Qt::CaseInsensitive) == 0)
                text = QStringLiteral("1");
            else if (identifier.compare(QLatin1String("EventTime"), Qt::CaseInsensitive) == 0)
                text = QString::number(getEventTime(index));
            else if (identifier.compare(QLatin1String("PDOEnable"), Qt::CaseInsensitive) == 0)
                text = pdoIsEnbale(index) ? QStringLiteral("1") : QStringLiteral("0");
            addMemberValue(*parameter, *value, text, true);
        }
        connector->hostParameterSet.addParameter(parameter);
        buildPDOMappingParameter(connector, kind, QString::number(i + mappingOffset), QString::number(i));
    }
}

void EDSFileBuildHardwareConfiguration::buildPDOMappingParameter(std::shared_ptr<Connector> connector,
                                                                 const QString& kind, const QString& mappingIndex,
                                                                 const QString& pdoIndex)
{
    const bool receive = kind.compare(QLatin1String("RPDO"), Qt::CaseInsensitive) == 0;
    const QString setName = receive ? kReceiveMappingSet : kSendMappingSet;
    if (!getBaseExtendType(setName))
        return;
    bool ok = false;
    const int mappingNumber = mappingIndex.toInt(&ok, 10);
    const Index* mappingObject = ok && mappingNumber >= 0 && mappingNumber <= 0xFFFF
                                     ? m_deviceDescription->index(quint16(mappingNumber))
                                     : nullptr;
    if (!mappingObject)
        return;
    const int pdoNumber = pdoIndex.toInt();
    const bool pdoValid = pdoNumber >= 0 && pdoNumber <= 0xFFFF && pdoIsEnbale(quint16(pdoNumber));

    const QMap<quint8, SubIndex*> entries = mappingObject->subIndexes();
    for (const SubIndex* entry : entries) {
        const quint32 value = entry->value().toUInt();
        const quint16 objectIndex = quint16(value >> 16);
        const quint8 subNumber = quint8((value >> 8) & 0xFF);
        const quint8 bits = quint8(value & 0xFF);
        const Index* mapped = m_deviceDescription->index(objectIndex);
        if (!mapped)
            continue;
        const SubIndex* mappedSub = mapped->subIndex(subNumber);
        if (!mappedSub)
            continue;
        const std::shared_ptr<StructExtendType> structure = structType(setName);
        if (!structure)
            continue;

        const QString name = uniqueName(mappedSub->name(), m_pdoMappingNameSet);
        const std::shared_ptr<Parameter> parameter = newSetParameter(setName, name);
        QString dataType = getDataTypeBindValue(getDataTypeString(mappedSub->dataType()));
        if (dataType == QLatin1String("-1"))
            dataType = getDataTypeBindValue(getDefaultDataTypeBybitLen(bits));

        for (const std::shared_ptr<StructValueDesc>& member : structure->structValues) {
            const QString& identifier = member->identifier;
            QString text = member->defaultValue;
            if (identifier.compare(QLatin1String("MainIndex"), Qt::CaseInsensitive) == 0)
                text = QString::number(objectIndex);
            else if (identifier.compare(QLatin1String("SubIndex"), Qt::CaseInsensitive) == 0)
                text = QString::number(subNumber);
            else if (identifier.compare(QLatin1String("DictLength"), Qt::CaseInsensitive) == 0)
                text = QString::number(bits);
            else if (identifier.compare(QLatin1String("PDOMainIndex"), Qt::CaseInsensitive) == 0)
                text = pdoIndex;
            else if (identifier.compare(QLatin1String("ChannelName"), Qt::CaseInsensitive) == 0)
                text = name;
            else if (identifier.compare(QLatin1String("DataType"), Qt::CaseInsensitive) == 0)
                text = dataType;
            addMemberValue(*parameter, *member, text, true);
        }
        connector->hostParameterSet.addParameter(parameter);
        if (pdoValid)
            buildIOParameter(connector, parameter);
    }
}

void EDSFileBuildHardwareConfiguration::buildIOParameter(std::shared_ptr<Connector> connector,
                                                         std::shared_ptr<Parameter> mapping)
{
    buildIOParameters(connector, mapping, QStringLiteral("local:") + kSendMappingSet, false, 0);
}

void EDSFileBuildHardwareConfiguration::buildConnectorAxis()
{
    QVector<int> indexes;
    for (quint16 index : m_deviceDescription->indexes().keys())
        indexes.append(index);
    m_axisCount = std::min(cia402AxisCount(indexes), MaxAxisCount);
    addAxisConnectors(m_axisCount, QStringLiteral("Common.CANopen.Axis"));
}

QVariant EDSFileBuildHardwareConfiguration::getObjValue(quint16 index, quint8 subIndex) const
{
    const Index* object = m_deviceDescription ? m_deviceDescription->index(index) : nullptr;
    const SubIndex* entry = object ? object->subIndex(subIndex) : nullptr;
    return entry ? entry->value() : QVariant(0);
}

quint32 EDSFileBuildHardwareConfiguration::unsignedValue(quint16 index, quint8 subIndex) const
{
    bool ok = false;
    const uint value = getObjValue(index, subIndex).toUInt(&ok);
    return ok ? value : 0;
}

quint16 EDSFileBuildHardwareConfiguration::getCOBID(quint16 index) const
{
    return quint16(unsignedValue(index, 1) & 0xFFFF);
}

quint8 EDSFileBuildHardwareConfiguration::getTransmissionType(quint16 index) const
{
    return quint8(unsignedValue(index, 2));
}

quint16 EDSFileBuildHardwareConfiguration::getInhibitTime(quint16 index) const
{
    return quint16(unsignedValue(index, 3));
}

quint16 EDSFileBuildHardwareConfiguration::getEventTime(quint16 index) const
{
    return quint16(unsignedValue(index, 5));
}

quint8 EDSFileBuildHardwareConfiguration::getSyncStartValue(quint16 index) const
{
    return quint8(unsignedValue(index, 6));
}

bool EDSFileBuildHardwareConfiguration::pdoIsEnbale(quint16 index) const
{
    const Index* object = m_deviceDescription ? m_deviceDescription->index(index) : nullptr;
    if (!object || !object->subIndex(1))
        return false;
    return (unsignedValue(index, 1) & 0x80000000u) == 0;
}

QString EDSFileBuildHardwareConfiguration::getDataTypeString(int dataType)
{
    switch (dataType) {
    case 0x01:
        return QStringLiteral("BOOL");
    case 0x02:
        return QStringLiteral("SINT");
    case 0x03:
        return QStringLiteral("INT");
    case 0x04:
        return QStringLiteral("DINT");
    case 0x05:
        return QStringLiteral("USINT");
    case 0x06:
        return QStringLiteral("UINT");
    case 0x07:
        return QStringLiteral("UDINT");
    case 0x08:
        return QStringLiteral("REAL");
    case 0x11:
        return QStringLiteral("LREAL");
    case 0x15:
        return QStringLiteral("LINT");
    case 0x1B:
        return QStringLiteral("ULINT");
    default:
        return QString();
    }
}

} // namespace ZELStudio
