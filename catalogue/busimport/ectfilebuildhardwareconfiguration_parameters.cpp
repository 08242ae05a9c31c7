// The parameter step of the ESI builder: station, monitor and module
// parameters, one parameter per PDO and per PDO entry, the process-data
// channels of PDOs on the output and input sync managers, and the
// start-up SDOs.

#include "ectfilebuildhardwareconfiguration.h"
#include "ethercatsyncmanager.h"

#include "log/log.h"

#include <algorithm>

namespace ZELStudio {

namespace {

bool isFlagSet(const QString& text)
{
    return text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace

void ECTFileBuildHardwareConfiguration::buildSlaveStationConfigParameter(std::shared_ptr<Connector> connector)
{
    buildStructureParameter(connector, QStringLiteral("SlaveStationConfigStruct"),
                            QStringLiteral("SlaveStationConfigParameter"), QStringLiteral("0x7001"));
}

void ECTFileBuildHardwareConfiguration::buildOnlineMonitorConfigParameter(std::shared_ptr<Connector> connector)
{
    buildStructureParameter(connector, QStringLiteral("OnlineMonitorConfigStruct"),
                            QStringLiteral("OnlineMonitorConfigParameter"), QStringLiteral("0x7007"));
}

void ECTFileBuildHardwareConfiguration::buildCouplerModuleParameter(std::shared_ptr<Connector> connector)
{
    buildStructureParameter(connector, QStringLiteral("BasicConfigStruct"), QStringLiteral("ModuleConfigParameter"),
                            QString());
}

bool ECTFileBuildHardwareConfiguration::isProcessDataSyncManager(const QString& sm) const
{
    // The slave's file says which sync managers carry outputs and inputs
    // (a single sync manager terminal has them on 0); without that, 2 and 3.
    const int number = EtherCatSyncManager::number(sm);
    if (number < 0)
        return false;
    if (number < m_device.sms.size()) {
        const QString kind = m_device.sms.at(number).text.trimmed();
        return kind.compare(QLatin1String("Outputs"), Qt::CaseInsensitive) == 0
               || kind.compare(QLatin1String("Inputs"), Qt::CaseInsensitive) == 0;
    }
    return number == 2 || number == 3;
}

void ECTFileBuildHardwareConfiguration::buildObjDicParameter(std::shared_ptr<Connector> connector)
{
    m_pdoNameSet.clear();
    m_pdoMappingNameSet.clear();
    for (const ESIParser::Pdo& pdo : m_device.rxPdos)
        buildPDOParameter(connector, QStringLiteral("RXPDOSET"), pdo);
    for (const ESIParser::Pdo& pdo : m_device.txPdos)
        buildPDOParameter(connector, QStringLiteral("TXPDOSET"), pdo);
}

void ECTFileBuildHardwareConfiguration::buildPDOParameter(std::shared_ptr<Connector> connector, const QString& setName,
                                                          const ESIParser::Pdo& pdo)
{
    const std::shared_ptr<StructExtendType> structure = structType(setName);
    if (!structure)
        return;
    const QString name = uniqueName(pdo.name, m_pdoNameSet);
    const std::shared_ptr<Parameter> parameter = newSetParameter(setName, name);

    const QString mainIndex = QString::number(stringToDecimal(pdo.index));
    for (const std::shared_ptr<StructValueDesc>& value : structure->structValues) {
        QString text = value->defaultValue;
        if (value->identifier == QLatin1String("MainIndex"))
            text = mainIndex;
        else if (value->identifier == QLatin1String("ChannelName"))
            text = name;
        else if (value->identifier == QLatin1String("Fixed"))
            text = isFlagSet(pdo.fixed) ? QStringLiteral("1") : QStringLiteral("0");
        else if (value->identifier == QLatin1String("Mandatory"))
            text = isFlagSet(pdo.mandatory) ? QStringLiteral("1") : QStringLiteral("0");
        else if (value->identifier == QLatin1String("Sm") || value->identifier == QLatin1String("DeclaredSm"))
            text = pdo.sm;
        addMemberValue(*parameter, *value, text, true);
    }
    connector->hostParameterSet.addParameter(parameter);

    const bool carriesProcessData = isProcessDataSyncManager(pdo.sm);
    const QString mappingSet = setName.compare(QLatin1String("RXPDOSET"), Qt::CaseInsensitive) == 0
                                   ? QStringLiteral("RXPDOMAPPINGSET")
                                   : QStringLiteral("TXPDOMAPPINGSET");
    for (ESIParser::Entry entry : pdo.entries) {
        if (entry.index.isEmpty() || entry.bitLen.isEmpty())
            continue;
        if (stringToDecimal(entry.index) == 0)
            entry.name = QStringLiteral("----PlaceholderDictionary----");
        else if (entry.name.isEmpty() || entry.dataType.isEmpty())
            continue;
        if (entry.subIndex.isEmpty())
            entry.subIndex = QStringLiteral("0");
        const std::shared_ptr<Parameter> mapping = buildPDOMappingParameter(connector, mappingSet, entry, mainIndex);
        if (carriesProcessData)
            buildIOParameter(connector, mapping);
    }
}

std::shared_ptr<Parameter> ECTFileBuildHardwareConfiguration::buildPDOMappingParameter(
    std::shared_ptr<Connector> connector, const QString& mappingSetName, const ESIParser::Entry& entry,
    const QString& pdoMainIndex)
{
    const std::shared_ptr<StructExtendType> structure = structType(mappingSetName);
    if (!structure)
        return nullptr;
    const QString name = uniqueName(entry.name, m_pdoMappingNameSet);
    const std::shared_ptr<Parameter> parameter = newSetParameter(mappingSetName, name);

    const qint64 index = stringToDecimal(entry.index);
    QString dataType = getDataTypeBindValue(entry.dataType);
    if (dataType == QLatin1String("-1") && index != 0)
        dataType = getDataTypeBindValue(getDefaultDataTypeBybitLen(entry.bitLen.toInt()));

    for (const std::shared_ptr<StructValueDesc>& value : structure->structValues) {
        QString text = value->defaultValue;
        if (value->identifier == QLatin1String("MainIndex"))
            text = QString::number(index);
        else if (value->identifier == QLatin1String("SubIndex"))
            text = QString::number(stringToDecimal(entry.subIndex));
        else if (value->identifier == QLatin1String("DictLength"))
            text = entry.bitLen;
        else if (value->identifier == QLatin1String("PDOMainIndex"))
            text = pdoMainIndex;
        else if (value->identifier == QLatin1String("ChannelName"))
            text = name;
        else if (value->identifier == QLatin1String("DataType"))
            text = dataType;
        addMemberValue(*parameter, *value, text, true);
    }
    connector->hostParameterSet.addParameter(parameter);
    return parameter;
}

void ECTFileBuildHardwareConfiguration::buildIOParameter(std::shared_ptr<Connector> connector,
                                                         std::shared_ptr<Parameter> mapping)
{
    buildIOParameters(connector, mapping, QStringLiteral("local:TXPDOMAPPINGSET"), true, MaxGapChannels);
}

QPair<QString, QString> ECTFileBuildHardwareConfiguration::getSDOItemDataType(qint64 index, qint64 subIndex) const
{
    const ESIParser::Dictionary& dictionary = m_device.profile.dictionary;
    for (const ESIParser::Object& object : dictionary.objects) {
        QString indexText = object.index;
        if (stringToDecimal(indexText.replace(QLatin1String("16#"), QLatin1String("0x"))) != index)
            continue;
        if (!object.type.startsWith(QLatin1String("DT"), Qt::CaseInsensitive))
            return qMakePair(object.type, object.bitSize);
        for (const ESIParser::DataType& dataType : dictionary.dataTypes) {
            if (dataType.name.compare(object.type, Qt::CaseInsensitive) != 0)
                continue;
            for (const ESIParser::DataTypeSubItem& item : dataType.subItems) {
                if (stringToDecimal(item.subIdx) == subIndex)
                    return qMakePair(item.type, item.bitSize);
            }
            break;
        }
        return {};
    }
    return {};
}

namespace {

// The bytes of a start-up command's data, in transfer order.
QByteArray sdoBytes(const QString& data)
{
    QString digits = data;
    digits.remove(QStringLiteral("#x"), Qt::CaseInsensitive);
    digits.remove(QStringLiteral("0x"), Qt::CaseInsensitive);
    return QByteArray::fromHex(digits.toLatin1());
}

} // namespace

qint64 ECTFileBuildHardwareConfiguration::sdoValueOf(const QString& data)
{
    const QByteArray bytes = sdoBytes(data);
    quint64 value = 0;
    for (int i = 0; i < std::min<int>(bytes.size(), MaxSdoBytes); ++i)
        value |= quint64(quint8(bytes.at(i))) << (8 * i);
    return qint64(value);
}

void ECTFileBuildHardwareConfiguration::buildSDOParameter(std::shared_ptr<Connector> connector)
{
    m_sdoNameSet.clear();
    const std::shared_ptr<StructExtendType> structure = structType(QStringLiteral("SDOSET"));
    if (!structure)
        return;
    for (const ESIParser::DeviceMailboxCoEInitCmd& command : m_device.mailboxCoE.initCmds) {
        const QString name = uniqueName(command.comment, m_sdoNameSet);
        const qint64 index = stringToDecimal(command.index);
        const qint64 subIndex = stringToDecimal(command.subIndex);
        const QPair<QString, QString> item = getSDOItemDataType(index, subIndex);

        if (sdoBytes(command.data).size() > MaxSdoBytes) {
            ZELLogger::writeLogInfo(1, QStringLiteral("Start-up command %1 of %2 holds more than %3 bytes; "
                                                      "only the first %3 are kept")
                                           .arg(name, m_device.type)
                                           .arg(MaxSdoBytes),
                                    false);
        }
        // Without a dictionary entry the length follows the data: four bits
        // per written digit, no more than the value can hold.
        const int length = !item.second.isEmpty() ? item.second.toInt()
                                                  : std::min<qint64>(4 * qint64(command.data.size()), 8 * MaxSdoBytes);
        QString dataType = !item.first.isEmpty() ? getDataTypeBindValue(item.first)
                                                 : getDataTypeBindValue(getDefaultDataTypeBybitLen(length));
        if (dataType == QLatin1String("-1"))
            dataType = getDataTypeBindValue(QStringLiteral("LINT"));

        const std::shared_ptr<Parameter> parameter = newSetParameter(QStringLiteral("SDOSET"), name);
        for (const std::shared_ptr<StructValueDesc>& value : structure->structValues) {
            QString text = value->defaultValue;
            if (value->identifier == QLatin1String("MainIndex"))
                text = QString::number(index);
            else if (value->identifier == QLatin1String("SubIndex"))
                text = QString::number(subIndex);
            else if (value->identifier == QLatin1String("DictLength"))
                text = !item.second.isEmpty() ? item.second : QString::number(length);
            else if (value->identifier == QLatin1String("SDOValue"))
                text = QString::number(sdoValueOf(command.data));
            else if (value->identifier == QLatin1String("ChannelName"))
                text = name;
            else if (value->identifier == QLatin1String("DataType"))
                text = dataType;
            else if (value->identifier == QLatin1String("SDODeleteFlag"))
                text = QStringLiteral("1");
            addMemberValue(*parameter, *value, text, true);
        }
        connector->hostParameterSet.addParameter(parameter);
    }
}

} // namespace ZELStudio
