// The type step of the ESI builder: ranges, option lists and the
// structures that the slave's and the module's parameters follow.

#include "ectfilebuildhardwareconfiguration.h"

namespace ZELStudio {

namespace {

using Members = QVector<std::shared_ptr<StructValueDesc>>;

const QString kByte = QStringLiteral("std:BYTE");
const QString kWord = QStringLiteral("std:WORD");
const QString kUint = QStringLiteral("std:UINT");
const QString kDword = QStringLiteral("std:DWORD");
const QString kUdint = QStringLiteral("std:UDINT");
const QString kString = QStringLiteral("std:string");

QString decimalText(const QString& text)
{
    return QString::number(IBuildHardwareConfiguration::stringToDecimal(text));
}

// The synchronous-mode value of a DC operation mode.
QString opModeValue(const QString& name)
{
    if (name.compare(QLatin1String("Synchron"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("1");
    if (name.compare(QLatin1String("FreeRUN"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("2");
    return QStringLiteral("0");
}

} // namespace

bool ECTFileBuildHardwareConfiguration::buildTypeNode()
{
    m_hardwareConfiguration->typeNode.name = QStringLiteral("local");
    buildBitfieldExtendTypeForDataType();
    buildEnumExtendTypeForDataType();

    m_opModeValues.clear();
    if (m_isModule) {
        buildModuleBaseConfigStruct();
    } else {
        const QPair<QString, QString> anyWord(QStringLiteral("0"), QStringLiteral("65535"));
        buildRangeExtendType(QStringLiteral("StationNumberRange"), kWord, anyWord);
        buildRangeExtendType(QStringLiteral("AliasAddressRange"), kWord, anyWord);
        buildRangeExtendType(QStringLiteral("SyncShiftTimeRange"), kWord, anyWord);
        buildRangeExtendType(QStringLiteral("DcCycleTimeRange"), kWord,
                             QPair<QString, QString>(QStringLiteral("250"), QStringLiteral("40000")));

        QVector<EnumRow> modes;
        for (const ESIParser::OpMode& mode : m_device.opModes) {
            const QString value = opModeValue(mode.name);
            m_opModeValues.append(QPair<QString, QString>(value, mode.desc));
            modes.append(EnumRow(mode.name, QPair<QString, QString>(value, mode.desc)));
        }
        buildEnumExtendType(QStringLiteral("SynchronousModeOption"), kByte, modes);

        static const char* const kCycles[][3] = {
            {"DcCycleTimex1", "0", "x1"}, {"DcCycleTimex2", "1", "x2"}, {"DcCycleTimex3", "2", "x3"},
            {"DcCycleTimex4", "3", "x4"}, {"DcCycleTime/2", "4", "/2"}, {"DcCycleTime/3", "5", "/3"},
            {"DcCycleTime/4", "6", "/4"},
        };
        QVector<EnumRow> cycles;
        for (const auto& row : kCycles) {
            cycles.append(EnumRow(QString::fromLatin1(row[0]),
                                  QPair<QString, QString>(QString::fromLatin1(row[1]), QString::fromLatin1(row[2]))));
        }
        buildEnumExtendType(QStringLiteral("SynUnitCycleOption"), kByte, cycles);

        buildSlaveStationConfigStruct();
        buildOnlineMonitorConfigStruct();
        buildSlaveBaseConfigStruct();
    }

    buildPDOSETStruct(QStringLiteral("RXPDOSET"));
    buildPDOMAPPINGSETStruct(QStringLiteral("RXPDOMAPPINGSET"));
    buildPDOSETStruct(QStringLiteral("TXPDOSET"));
    buildPDOMAPPINGSETStruct(QStringLiteral("TXPDOMAPPINGSET"));
    buildSDOSETStruct();
    return true;
}

void ECTFileBuildHardwareConfiguration::buildSlaveStationConfigStruct()
{
    QString synchronousMode = QStringLiteral("0");
    QString assignActivate = QStringLiteral("0");
    QString modeName;
    if (!m_opModeValues.isEmpty()) {
        synchronousMode = m_opModeValues.first().first;
        modeName = m_opModeValues.first().second;
        for (const ESIParser::OpMode& mode : m_device.opModes) {
            if (mode.desc.compare(modeName, Qt::CaseInsensitive) == 0) {
                assignActivate = decimalText(mode.assignActivate);
                break;
            }
        }
    }

    const QString zero = QStringLiteral("0");
    const QString cycle = QStringLiteral("4000");
    const Members members = {
        member(QStringLiteral("MasterStationIndex"), kByte, zero, true),
        member(QStringLiteral("StationNumber"), kWord, zero, true),
        member(QStringLiteral("AliasAddress"), kWord, zero, true),
        member(QStringLiteral("AliasEnable"), kByte, zero, true),
        member(QStringLiteral("VendorCode"), kDword, stringToHex(m_etherCATInfo->vendor.id, 8), true),
        member(QStringLiteral("ProductCode"), kDword, stringToHex(m_device.productCode, 8), true),
        member(QStringLiteral("RevisionNumber"), kDword, stringToHex(m_device.revisionNo, 8), true),
        member(QStringLiteral("ISectionOffsetAddr"), kDword, zero, true),
        member(QStringLiteral("ISectionDataLength"), kDword, zero, true),
        member(QStringLiteral("QSectionOffsetAddr"), kDword, zero, true),
        member(QStringLiteral("QSectionDataLength"), kDword, zero, true),
        member(QStringLiteral("SynchronousMode"), QStringLiteral("local:SynchronousModeOption"), synchronousMode, true),
        member(QStringLiteral("DcCycleTime"), kWord, cycle, true),
        member(QStringLiteral("AssignActivate"), kWord, assignActivate, true),
        member(QStringLiteral("Sync0Enable"), kByte, QStringLiteral("1"), true),
        member(QStringLiteral("Sync0CycleTime"), kWord, cycle, true),
        member(QStringLiteral("Sync0ShiftTime"), kWord, zero, true),
        member(QStringLiteral("Sync1Enable"), kByte, zero, true),
        member(QStringLiteral("Sync1CycleTime"), kWord, cycle, true),
        member(QStringLiteral("Sync1ShiftTime"), kWord, zero, true),
        member(QStringLiteral("ExpertEnable"), kByte, zero),
        member(QStringLiteral("DCSynEnable"), kByte, QStringLiteral("1")),
        member(QStringLiteral("Syn0Mode"), kByte, zero),
        member(QStringLiteral("Syn0CycleOption"), QStringLiteral("local:SynUnitCycleOption"), zero),
        member(QStringLiteral("Syn1Mode"), kByte, zero),
        member(QStringLiteral("Syn1CycleOption"), QStringLiteral("local:SynUnitCycleOption"), zero),
        member(QStringLiteral("SynchronousModeName"), kString, modeName),
    };
    buildStructExtendType(QStringLiteral("SlaveStationConfigStruct"), members);
}

void ECTFileBuildHardwareConfiguration::buildOnlineMonitorConfigStruct()
{
    static const char* const kMembers[][2] = {
        {"MasterStationIndex", "std:BYTE"}, {"StationNumber", "std:UINT"}, {"CurrentState", "std:BYTE"},
        {"ErrorCode", "std:UDINT"},         {"RequestState", "std:BYTE"},  {"ActivePortA", "std:BYTE"},
        {"PortACRC", "std:BYTE"},           {"ActivePortB", "std:BYTE"},   {"PortBCRC", "std:BYTE"},
        {"ActivePortC", "std:BYTE"},        {"PortCCRC", "std:BYTE"},      {"ActivePortD", "std:BYTE"},
        {"PortDCRC", "std:BYTE"},
    };
    Members members;
    for (const auto& row : kMembers)
        members.append(member(QString::fromLatin1(row[0]), QString::fromLatin1(row[1]), QStringLiteral("0"), true));
    buildStructExtendType(QStringLiteral("OnlineMonitorConfigStruct"), members);
}

void ECTFileBuildHardwareConfiguration::buildSlaveBaseConfigStruct()
{
    const ESIParser::DeviceSlots& deviceSlots = m_device.deviceSlots;
    Members members;
    members.append(member(QStringLiteral("ProfileNo"), kUint, decimalText(m_device.profile.profileNo)));
    members.append(member(QStringLiteral("SlotIndexIncrement"), kUint, decimalText(deviceSlots.slotIndexIncrement)));
    members.append(member(QStringLiteral("SlotPdoIncrement"), kUint, decimalText(deviceSlots.slotPdoIncrement)));
    if (!deviceSlots.slotList.isEmpty()) {
        members.append(member(QStringLiteral("MinInstances"), kByte,
                              decimalText(deviceSlots.slotList.first().minInstances)));
    }
    members.append(member(QStringLiteral("MaxInstances"), kByte, decimalText(deviceSlots.slotCount)));
    members.append(member(QStringLiteral("SlotName"), kString, QString()));
    for (int slot = 0; slot < deviceSlots.slotList.size(); ++slot) {
        for (const ESIParser::DeviceSlotModuleIdent& ident : deviceSlots.slotList.at(slot).moduleIdents) {
            if (ident.defaultFlag == QLatin1String("1")
                || ident.defaultFlag.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
                members.append(member(QStringLiteral("DefaultInstances%1").arg(slot + 1), kUdint,
                                      decimalText(ident.ident)));
                break;
            }
        }
    }
    members.append(member(QStringLiteral("ModuleType"), kString, m_device.type));
    members.append(member(QStringLiteral("Describe"), kString, m_device.names.value(QStringLiteral("1033"))));
    members.append(member(QStringLiteral("ModuleIdent"), kUdint, decimalText(m_device.moduleIdent)));
    members.append(member(QStringLiteral("ModuleClass"), kString, m_device.moduleClass));
    for (const ESIParser::OpMode& mode : m_device.opModes)
        members.append(member(mode.desc, kUint, decimalText(mode.assignActivate)));
    buildStructExtendType(QStringLiteral("BasicConfigStruct"), members);
}

void ECTFileBuildHardwareConfiguration::buildModuleBaseConfigStruct()
{
    const Members members = {
        member(QStringLiteral("ProfileNo"), kUint, decimalText(m_device.profile.profileNo)),
        member(QStringLiteral("SlotNum"), kByte, QStringLiteral("0")),
        member(QStringLiteral("ModuleType"), kString, m_device.type),
        member(QStringLiteral("Describe"), kString, m_device.names.value(QStringLiteral("1033"))),
        member(QStringLiteral("ModuleIdent"), kUdint, decimalText(m_device.moduleIdent)),
        member(QStringLiteral("ModuleClass"), kString, m_device.moduleClass),
    };
    buildStructExtendType(QStringLiteral("BasicConfigStruct"), members);
}

void ECTFileBuildHardwareConfiguration::buildPDOSETStruct(const QString& name)
{
    const QString zero = QStringLiteral("0");
    const Members members = {
        member(QStringLiteral("CBOID"), kDword, zero),
        member(QStringLiteral("MainIndex"), kWord, zero),
        member(QStringLiteral("SubIndex"), kByte, zero),
        member(QStringLiteral("ChannelName"), kString, QString()),
        member(QStringLiteral("Fixed"), kByte, zero),
        member(QStringLiteral("Mandatory"), kByte, zero),
        member(QStringLiteral("Sm"), kByte, QStringLiteral("-1")),
        // The sync manager the slave's file declares for the PDO, kept when
        // the PDO is unassigned so that assigning it again takes that one.
        member(QStringLiteral("DeclaredSm"), kByte, QStringLiteral("-1")),
    };
    buildStructExtendType(name, members);
}

} // namespace ZELStudio
