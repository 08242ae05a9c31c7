#include "ibuildhardwareconfiguration.h"

#include "helpers/dataTypeConversion.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include <algorithm>

namespace ZELStudio {

namespace {

bool beginsWithHexPrefix(const QString& text)
{
    return text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
           || text.startsWith(QLatin1String("#x"), Qt::CaseInsensitive);
}

// Only the leading prefix is rewritten: a "#x" further in is no prefix.
QString withZeroXPrefix(const QString& text)
{
    if (text.startsWith(QLatin1String("#x"), Qt::CaseInsensitive))
        return QStringLiteral("0x") + text.mid(2);
    return text;
}

QString makeSlavePicture()
{
    // A plain module outline: housing, front label and two status lamps.
    QImage image(50, 100, QImage::Format_ARGB32);
    image.fill(QColor(0x3c, 0x46, 0x50));
    auto fillRect = [&image](int x0, int y0, int x1, int y1, QColor colour) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                image.setPixelColor(x, y, colour);
    };
    fillRect(3, 3, 47, 97, QColor(0xdc, 0xe1, 0xe6));
    fillRect(8, 10, 42, 30, QColor(0x1e, 0x5a, 0x96));
    fillRect(10, 40, 18, 46, QColor(0x32, 0xb4, 0x50));
    fillRect(22, 40, 30, 46, QColor(0xe6, 0xa0, 0x1e));
    for (int y = 56; y < 92; y += 6)
        fillRect(8, y, 42, y + 3, QColor(0x8c, 0x96, 0xa0));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

} // namespace

IBuildHardwareConfiguration::IBuildHardwareConfiguration() = default;

IBuildHardwareConfiguration::~IBuildHardwareConfiguration() = default;

QString IBuildHardwareConfiguration::stringToHex(const QString& text, int width)
{
    Q_UNUSED(width)
    if (text.isEmpty())
        return QStringLiteral("0x0");
    if (beginsWithHexPrefix(text))
        return withZeroXPrefix(text);
    bool ok = false;
    const qint64 number = text.toInt(&ok, 10);
    if (!ok)
        return QStringLiteral("0x0");
    if (number < 0)
        return QStringLiteral("0x-%1").arg(QString::number(-number, 16));
    return QStringLiteral("0x%1").arg(QString::number(number, 16));
}

qint64 IBuildHardwareConfiguration::stringToDecimal(const QString& text)
{
    if (text.isEmpty())
        return 0;
    bool ok = false;
    qint64 value = 0;
    if (beginsWithHexPrefix(text))
        value = withZeroXPrefix(text).toLongLong(&ok, 16);
    else
        value = text.toLongLong(&ok, 10);
    return ok ? value : 0;
}

QString IBuildHardwareConfiguration::getIdentifierValue(std::shared_ptr<Parameter> parameter,
                                                        const QString& identifier)
{
    if (!parameter)
        return QString();
    for (const ParameterValueElement& element : parameter->valueElements) {
        if (element.identifier.compare(identifier, Qt::CaseInsensitive) == 0)
            return element.value;
    }
    return QString();
}

QString IBuildHardwareConfiguration::getDataTypeByBindValue(const QString& bindValue) const
{
    for (const EnumRow& row : m_dataTypeOptions) {
        if (row.second.first.compare(bindValue, Qt::CaseInsensitive) == 0)
            return row.second.second;
    }
    return QString();
}

QString IBuildHardwareConfiguration::getDataTypeBindValue(const QString& typeName) const
{
    for (const EnumRow& row : m_dataTypeOptions) {
        if (row.second.second.compare(typeName, Qt::CaseInsensitive) == 0)
            return row.second.first;
    }
    return QStringLiteral("-1");
}

std::shared_ptr<BaseExtendType> IBuildHardwareConfiguration::getBaseExtendType(const QString& name) const
{
    if (!m_hardwareConfiguration)
        return nullptr;
    return m_hardwareConfiguration->typeNode.extendTypes.value(name);
}

QString IBuildHardwareConfiguration::getDefaultDataTypeBybitLen(int bitLength)
{
    switch (bitLength) {
    case 1:
        return QStringLiteral("BOOL");
    case 8:
        return QStringLiteral("SINT");
    case 16:
        return QStringLiteral("INT");
    case 32:
        return QStringLiteral("DINT");
    case 64:
        return QStringLiteral("LINT");
    default:
        return QString();
    }
}

const QString& IBuildHardwareConfiguration::slavePicture()
{
    static const QString picture = makeSlavePicture();
    return picture;
}

QString IBuildHardwareConfiguration::hexIdentityText(const QString& text)
{
    const QString hex = stringToHex(text, 8);
    return hex.startsWith(QLatin1String("0x")) ? hex.mid(2) : hex;
}

int IBuildHardwareConfiguration::revisionNumber(const QString& revisionText)
{
    bool ok = false;
    const int number = stringToHex(revisionText, 8).toInt(&ok, 16);
    return ok ? number : 0;
}

void IBuildHardwareConfiguration::setIdentification(int typeCode, const QString& vendorId,
                                                    const QString& productCode, const QString& revision)
{
    DeviceIdentification& identification = m_hardwareConfiguration->device.identification;
    identification.type = QString::number(typeCode);
    identification.version = QStringLiteral("1.%1.0.%2").arg(1).arg(revisionNumber(revision));
    identification.id = QStringLiteral("%1_%2_%3")
                            .arg(hexIdentityText(vendorId), hexIdentityText(productCode), hexIdentityText(revision))
                            .toUpper();
}

void IBuildHardwareConfiguration::setDeviceInfo(const QString& name, const QString& vendor,
                                                const QString& description, const QString& fileName)
{
    Device& device = m_hardwareConfiguration->device;
    device.info.name = name;
    device.info.vendor = vendor;
    device.info.description = description;
    device.info.image = slavePicture();
    device.info.additionalFiles.addFile(fileName);
}

std::shared_ptr<Connector> IBuildHardwareConfiguration::makeConnector(const QString& moduleType,
                                                                      const QString& interfaceText,
                                                                      const QString& role)
{
    auto connector = std::make_shared<Connector>();
    connector->moduleType = moduleType;
    connector->connectorInterface = interfaceText;
    connector->role = role;
    return connector;
}

int IBuildHardwareConfiguration::cia402AxisCount(const QVector<int>& objectIndexes)
{
    QSet<int> axes;
    for (int index : objectIndexes) {
        for (int base : {0x6040, 0x6041}) {
            if (index >= base && (index - base) % 0x800 == 0)
                axes.insert((index - base) / 0x800);
        }
    }
    return axes.size();
}

void IBuildHardwareConfiguration::addAxisConnectors(int count, const QString& interfaceText)
{
    for (int i = 0; i < count; ++i)
        m_hardwareConfiguration->device.addConnector(
            makeConnector(QStringLiteral("51501"), interfaceText, QStringLiteral("parent")));
}

void IBuildHardwareConfiguration::buildPDOMAPPINGSETStruct(const QString& name)
{
    const QString zero = QStringLiteral("0");
    const QString word = QStringLiteral("std:WORD");
    const QString byte = QStringLiteral("std:BYTE");
    const QVector<std::shared_ptr<StructValueDesc>> members = {
        member(QStringLiteral("MainIndex"), word, zero),
        member(QStringLiteral("SubIndex"), byte, zero),
        member(QStringLiteral("DictLength"), byte, zero),
        member(QStringLiteral("PDOMainIndex"), word, zero),
        member(QStringLiteral("ChannelName"), QStringLiteral("std:string"), QString()),
        member(QStringLiteral("DataType"), QStringLiteral("local:DataTypeOption"), QStringLiteral("-1")),
    };
    buildStructExtendType(name, members);
}

void IBuildHardwareConfiguration::buildSDOSETStruct()
{
    const QString zero = QStringLiteral("0");
    const QString word = QStringLiteral("std:WORD");
    const QString byte = QStringLiteral("std:BYTE");
    const QVector<std::shared_ptr<StructValueDesc>> members = {
        member(QStringLiteral("MainIndex"), word, zero),
        member(QStringLiteral("SubIndex"), byte, zero),
        member(QStringLiteral("DictLength"), byte, zero),
        member(QStringLiteral("SDOValue"), QStringLiteral("std:DWORD"), zero),
        member(QStringLiteral("ChannelName"), QStringLiteral("std:string"), QString()),
        member(QStringLiteral("DataType"), QStringLiteral("local:DataTypeOption"), QStringLiteral("-1")),
        member(QStringLiteral("SDODeleteFlag"), byte, QStringLiteral("1")),
    };
    buildStructExtendType(QStringLiteral("SDOSET"), members);
}

void IBuildHardwareConfiguration::buildRangeExtendType(const QString& name, const QString& baseType,
                                                       const QPair<QString, QString>& range)
{
    auto type = std::make_shared<RangeExtendType>();
    type->kind = RangeKind;
    type->name = name;
    type->baseType = baseType;
    type->minValue = range.first;
    type->maxValue = range.second;
    m_hardwareConfiguration->typeNode.addBaseExtendType(type);
}

void IBuildHardwareConfiguration::buildBitfieldExtendType(const QString& name, const QString& baseType)
{
    auto type = std::make_shared<BitfieldExtendType>();
    type->kind = BitfieldKind;
    type->name = name;
    type->baseType = baseType;
    const int bits = getDataTypeBitCount(baseType);
    for (int i = 0; i < bits; ++i) {
        auto bit = std::make_shared<BitfieldValueDesc>();
        bit->identifier = QStringLiteral("Bit%1").arg(i);
        bit->defaultValue = QStringLiteral("FALSE");
        bit->visibleName = bit->identifier;
        bit->type = QStringLiteral("std:BOOL");
        type->addBitfieldValue(bit);
    }
    m_hardwareConfiguration->typeNode.addBaseExtendType(type);
}

void IBuildHardwareConfiguration::buildBitfieldExtendTypeForDataType()
{
    static const char* const kIntegerTypes[] = {"USINT", "UINT", "DWORD", "BYTE", "INT",
                                                "WORD",  "SINT", "UDINT", "DINT"};
    for (const char* type : kIntegerTypes) {
        const QString iecName = QString::fromLatin1(type);
        buildBitfieldExtendType(iecName + QStringLiteral("Type"), QStringLiteral("std:") + iecName);
    }
}

void IBuildHardwareConfiguration::buildEnumExtendType(const QString& name, const QString& baseType,
                                                      const QVector<EnumRow>& values)
{
    auto type = std::make_shared<EnumExtendType>();
    type->kind = EnumKind;
    type->name = name;
    type->baseType = baseType;
    for (const EnumRow& row : values) {
        auto value = std::make_shared<EnumValueDesc>();
        value->identifier = row.first;
        value->value = row.second.first;
        value->visibleName = row.second.second;
        type->addEnumValue(value);
    }
    m_hardwareConfiguration->typeNode.addBaseExtendType(type);
}

void IBuildHardwareConfiguration::buildEnumExtendTypeForDataType()
{
    static const char* const kOptions[] = {"BYTE", "INT",  "UINT",  "USINT", "SINT", "DINT", "UDINT", "WORD",
                                           "DWORD", "LWORD", "LINT", "ULINT", "BOOL", "BIT",  "REAL",  "LREAL"};
    m_dataTypeOptions.clear();
    int bindValue = 0;
    for (const char* option : kOptions) {
        const QString iecName = QString::fromLatin1(option);
        m_dataTypeOptions.append(EnumRow(QStringLiteral("DataType") + iecName,
                                         QPair<QString, QString>(QString::number(bindValue++), iecName)));
    }
    buildEnumExtendType(QStringLiteral("DataTypeOption"), QStringLiteral("std:BYTE"), m_dataTypeOptions);
}

void IBuildHardwareConfiguration::buildStructExtendType(const QString& name,
                                                        const QVector<std::shared_ptr<StructValueDesc>>& members)
{
    auto type = std::make_shared<StructExtendType>();
    type->kind = StructKind;
    type->name = name;
    type->structValues = members;
    m_hardwareConfiguration->typeNode.addBaseExtendType(type);
}

std::shared_ptr<StructExtendType> IBuildHardwareConfiguration::structType(const QString& name) const
{
    return extendTypeCast<StructExtendType>(getBaseExtendType(name));
}

QString IBuildHardwareConfiguration::nextParameterId()
{
    return QString::number(++m_parameterCount);
}

std::shared_ptr<Parameter> IBuildHardwareConfiguration::newSetParameter(const QString& setName, const QString& name)
{
    auto parameter = std::make_shared<Parameter>();
    parameter->parameterId = nextParameterId();
    parameter->type = QStringLiteral("local:") + setName;
    parameter->name = setName + name;
    return parameter;
}

QString IBuildHardwareConfiguration::uniqueName(const QString& name, QSet<QString>& used)
{
    QString candidate = name;
    for (int suffix = 1; used.contains(candidate.toUpper()); ++suffix)
        candidate = QStringLiteral("%1_%2").arg(name).arg(suffix);
    used.insert(candidate.toUpper());
    return candidate;
}

std::shared_ptr<StructValueDesc> IBuildHardwareConfiguration::member(const QString& identifier, const QString& type,
                                                                     const QString& defaultValue, bool download)
{
    auto value = std::make_shared<StructValueDesc>();
    value->identifier = identifier;
    value->visibleName = identifier;
    value->type = type;
    value->defaultValue = defaultValue;
    if (download)
        value->dataDownload = QStringLiteral("true");
    return value;
}

void IBuildHardwareConfiguration::addMemberValue(Parameter& parameter, const StructValueDesc& member,
                                                 const QString& value, bool withDefault)
{
    ParameterValueElement element;
    element.identifier = member.identifier;
    element.value = value;
    element.visibleName = member.visibleName;
    element.dataType = member.type;
    parameter.addParameterValueElement(element);
    if (withDefault)
        parameter.defaultValue.addElement(Element(member.identifier, value));
}


namespace {

bool isPlainIecType(const QString& dataType)
{
    for (const char* name : {"BIT", "BOOL", "REAL", "LREAL"}) {
        if (dataType.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString ioDefaultValue(const QString& dataType)
{
    if (dataType.compare(QLatin1String("BIT"), Qt::CaseInsensitive) == 0
        || dataType.compare(QLatin1String("BOOL"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("FALSE");
    if (dataType.compare(QLatin1String("REAL"), Qt::CaseInsensitive) == 0
        || dataType.compare(QLatin1String("LREAL"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("0.0");
    return QStringLiteral("0");
}

} // namespace

void IBuildHardwareConfiguration::buildStructureParameter(std::shared_ptr<Connector> connector,
                                                                const QString& structName,
                                                                const QString& parameterName,
                                                                const QString& addressOffset)
{
    const std::shared_ptr<StructExtendType> structure = structType(structName);
    if (!structure)
        return;
    auto parameter = std::make_shared<Parameter>();
    parameter->parameterId = nextParameterId();
    parameter->type = QStringLiteral("local:") + structName;
    parameter->name = parameterName;
    parameter->addressOffset = addressOffset;
    for (const std::shared_ptr<StructValueDesc>& value : structure->structValues)
        addMemberValue(*parameter, *value, value->defaultValue, false);
    connector->hostParameterSet.addParameter(parameter);
}

void IBuildHardwareConfiguration::buildListParameter(std::shared_ptr<Connector> connector, const QString& name,
                                                           const QString& type, const QString& addressOffset)
{
    auto parameter = std::make_shared<Parameter>();
    parameter->parameterId = nextParameterId();
    parameter->type = type;
    parameter->name = name;
    parameter->addressOffset = addressOffset;
    connector->hostParameterSet.addParameter(parameter);
}

void IBuildHardwareConfiguration::buildConfigListParameters(std::shared_ptr<Connector> connector,
                                                            const QString& sdoAddressOffset)
{
    buildListParameter(connector, QStringLiteral("RXPDOConfigParameter"), QStringLiteral("local:RXPDOConfigStruct"),
                       QStringLiteral("0x7002"));
    buildListParameter(connector, QStringLiteral("TXPDOConfigParameter"), QStringLiteral("local:TXPDOConfigStruct"),
                       QStringLiteral("0x7003"));
    buildListParameter(connector, QStringLiteral("SDOConfigParameter"), QStringLiteral("local:SDOConfigStruct"),
                       sdoAddressOffset);
}

void IBuildHardwareConfiguration::buildIOParameters(std::shared_ptr<Connector> connector,
                                                    std::shared_ptr<Parameter> mapping,
                                                    const QString& transmitMappingType, bool gapsAllowed,
                                                    int maxGapChannels)
{
    if (!mapping)
        return;
    QString dataType = getDataTypeByBindValue(getIdentifierValue(mapping, QStringLiteral("DataType")));
    const QString bitfieldName = dataType + QStringLiteral("Type");
    int channels = 1;
    const bool gap = gapsAllowed && getIdentifierValue(mapping, QStringLiteral("MainIndex")) == QLatin1String("0");
    if (gap) {
        dataType = QStringLiteral("BOOL");
        bool ok = false;
        const int bits = getIdentifierValue(mapping, QStringLiteral("DictLength")).toInt(&ok, 10);
        channels = ok ? std::min(std::max(bits, 0), maxGapChannels) : 0;
    }
    const bool plain = isPlainIecType(dataType);
    const QString prefix = plain ? QStringLiteral("std") : QStringLiteral("local");
    const QString typeName = plain ? dataType : bitfieldName;
    const bool transmit = mapping->type.compare(transmitMappingType, Qt::CaseInsensitive) == 0;
    const QString description = transmit ? QCoreApplication::translate("IBuildHardwareConfiguration", "Send PDO")
                                         : QCoreApplication::translate("IBuildHardwareConfiguration", "Receive PDO");
    const QString channelName = getIdentifierValue(mapping, QStringLiteral("ChannelName"));
    const std::shared_ptr<BitfieldExtendType> bitfield = extendTypeCast<BitfieldExtendType>(getBaseExtendType(typeName));

    for (int i = 0; i < channels; ++i) {
        auto parameter = std::make_shared<Parameter>();
        parameter->parameterId = nextParameterId();
        parameter->name = gap ? channelName + QString::number(i) : channelName;
        parameter->type = QStringLiteral("%1:%2").arg(prefix, typeName);
        parameter->attributes.channel = transmit ? QStringLiteral("input") : QStringLiteral("output");
        parameter->defaultValue.value = ioDefaultValue(dataType);
        parameter->description = description;

        ParameterIoValueElement element;
        element.identifier = parameter->name;
        element.visibleName = parameter->name;
        element.value = parameter->defaultValue.value;
        element.description = description;
        // The type text as the description file holds it ("std:UINT"), the
        // form the value has after the file is read again.
        element.dataType = bitfield ? bitfield->baseType : parameter->type;
        if (bitfield) {
            for (const std::shared_ptr<BitfieldValueDesc>& bit : bitfield->bitfieldValues) {
                ParameterIoValueElement child;
                child.identifier = bit->visibleName;
                child.visibleName = bit->visibleName;
                child.dataType = bit->type;
                child.value = QStringLiteral("FALSE");
                element.elements.push_back(child);
            }
        }
        parameter->addParameterIoValueElement(element);
        connector->hostParameterSet.addParameter(parameter);
    }
}

} // namespace ZELStudio
