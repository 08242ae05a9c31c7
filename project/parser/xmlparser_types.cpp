// The "Types" element of a device description: enumerations, ranges,
// structures, bit fields and arrays.

#include "parser/xmlparser.h"

namespace ZELStudio {

namespace {

bool tagIs(const XmlElement& element, const char* tag)
{
    return element.tagName().compare(QLatin1String(tag), Qt::CaseInsensitive) == 0;
}

QString childText(const XmlElement& parent, const char* tag)
{
    return parent.firstChildElement(QLatin1String(tag)).fullText();
}

void appendTextElement(QDomDocument& doc, QDomElement& parent, const char* tag, const QString& text)
{
    QDomElement element = doc.createElement(QLatin1String(tag));
    element.appendChild(doc.createTextNode(text));
    parent.appendChild(element);
}

// The number its leading decimal digits make (an optional sign allowed);
// 0 when the text does not begin with digits.
qint64 leadingInteger(const QString& text)
{
    const QString trimmed = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < trimmed.size() && (trimmed[i] == QLatin1Char('+') || trimmed[i] == QLatin1Char('-'))) {
        negative = trimmed[i] == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    for (; i < trimmed.size() && trimmed[i].isDigit() && trimmed[i].unicode() < 128; ++i) {
        value = value * 10 + (trimmed[i].unicode() - '0');
        if (value > 1000000000)
            break; // far beyond any communication type; stop before overflow
    }
    return negative ? -value : value;
}

} // namespace

bool XmlParser::parseTypes(const XmlElement& container, std::shared_ptr<HardwareConfiguration> description)
{
    const XmlElement types = container.firstChildElement(QStringLiteral("Types"));
    if (types.isNull() || !description)
        return false;

    TypeNode& node = description->typeNode;
    node.name = types.attribute(QStringLiteral("namespace"));

    for (XmlElement element = types.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        if (tagIs(element, "EnumType")) {
            auto type = std::make_shared<EnumExtendType>();
            parseEnumTypes(element, type);
            node.addBaseExtendType(type);
        } else if (tagIs(element, "RangeType")) {
            auto type = std::make_shared<RangeExtendType>();
            parseRangeTypes(element, type);
            node.addBaseExtendType(type);
        } else if (tagIs(element, "StructType")) {
            // The communication settings structure also gives the device
            // its default way of connecting.
            if (element.attribute(QStringLiteral("name")) == QLatin1String("CommunicationSettingStruct")) {
                const XmlElement component = element.firstChildElement(QStringLiteral("Component"));
                if (!component.isNull()
                    && component.attribute(QStringLiteral("identifier")) == QLatin1String("CommunicationType")) {
                    const qint64 mode = leadingInteger(component.firstChildElement(QStringLiteral("Default")).text());
                    if (mode == 0 || mode == 1)
                        description->connectInfo.connectMode = static_cast<DeviceConnectInfo::ConnectMode>(mode);
                }
            }
            auto type = std::make_shared<StructExtendType>();
            parseStructTypes(element, type);
            node.addBaseExtendType(type);
        } else if (tagIs(element, "BitfieldType")) {
            auto type = std::make_shared<BitfieldExtendType>();
            parseBitfieldTypes(element, type);
            node.addBaseExtendType(type);
        } else if (tagIs(element, "ArrayType")) {
            auto type = std::make_shared<ArrayExtendType>();
            parseArrayTypes(element, type);
            node.addBaseExtendType(type);
        }
    }
    return true;
}

namespace {

void readTypeHeader(const XmlElement& element, BaseExtendType& type, ExtendTypeKind kind)
{
    type.kind = kind;
    type.name = element.attribute(QStringLiteral("name"));
    type.baseType = element.attribute(QStringLiteral("basetype"));
}

} // namespace

bool XmlParser::parseEnumTypes(const XmlElement& element, std::shared_ptr<EnumExtendType> type)
{
    readTypeHeader(element, *type, EnumKind);
    for (XmlElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (!tagIs(child, "Enum"))
            continue;
        auto value = std::make_shared<EnumValueDesc>();
        value->identifier = child.attribute(QStringLiteral("identifier"));
        value->value = childText(child, "Value");
        value->visibleName = childText(child, "VisibleName");
        type->addEnumValue(value);
    }
    return true;
}

bool XmlParser::parseStructTypes(const XmlElement& element, std::shared_ptr<StructExtendType> type)
{
    readTypeHeader(element, *type, StructKind);
    for (XmlElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (!tagIs(child, "Component"))
            continue;
        auto member = std::make_shared<StructValueDesc>();
        member->identifier = child.attribute(QStringLiteral("identifier"));
        member->type = child.attribute(QStringLiteral("type"));
        member->defaultValue = childText(child, "Default");
        member->visibleName = childText(child, "VisibleName");
        const XmlElement custom = child.firstChildElement(QStringLiteral("Custom"));
        if (!custom.isNull()) {
            auto customAttribute = [&](const char* tag, const char* attribute, QString& target) {
                const XmlElement holder = custom.firstChildElement(QLatin1String(tag));
                if (!holder.isNull())
                    target = holder.attribute(QLatin1String(attribute));
            };
            customAttribute("address", "Modbus", member->modbusAddress);
            customAttribute("DataConvertor", "DecimalPoint", member->decimalPoint);
            customAttribute("StringByteSize", "ByteSize", member->stringByteSize);
            customAttribute("DataDownload", "Download", member->dataDownload);
        }
        type->addStructValue(member);
    }
    return true;
}

bool XmlParser::parseBitfieldTypes(const XmlElement& element, std::shared_ptr<BitfieldExtendType> type)
{
    readTypeHeader(element, *type, BitfieldKind);
    for (XmlElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (!tagIs(child, "Component"))
            continue;
        auto bit = std::make_shared<BitfieldValueDesc>();
        bit->identifier = child.attribute(QStringLiteral("identifier"));
        bit->type = child.attribute(QStringLiteral("type"));
        bit->defaultValue = childText(child, "Default");
        bit->visibleName = childText(child, "VisibleName");
        type->addBitfieldValue(bit);
    }
    return true;
}

bool XmlParser::parseArrayTypes(const XmlElement& element, std::shared_ptr<ArrayExtendType> type)
{
    readTypeHeader(element, *type, ArrayKind);
    // Every child node is a dimension, whatever it is (a comment between
    // two dimensions gives an empty one).
    for (int i = 0; i < element.childNodeCount(); ++i) {
        const XmlElement child = element.childNode(i); // null for a node that is no element
        auto dimension = std::make_shared<ArrayValueDesc>();
        dimension->lowerBorder = childText(child, "LowerBorder");
        dimension->upperBorder = childText(child, "UpperBorder");
        type->addArrayValue(dimension);
    }
    return true;
}

bool XmlParser::parseRangeTypes(const XmlElement& element, std::shared_ptr<RangeExtendType> type)
{
    type->name = element.attribute(QStringLiteral("name"));
    type->baseType = element.attribute(QStringLiteral("basetype"));
    type->kind = RangeKind;
    const XmlElement minimum = element.firstChildElement(QStringLiteral("Min"));
    if (!minimum.isNull())
        type->minValue = minimum.text();
    const XmlElement maximum = element.firstChildElement(QStringLiteral("Max"));
    if (!maximum.isNull())
        type->maxValue = maximum.text();
    return true;
}

// ---------------------------------------------------------------- writers

bool XmlParser::saveTypes(QDomDocument& doc, QDomElement& parent, std::shared_ptr<TypeNode> typeNode)
{
    QDomElement types = doc.createElement(QStringLiteral("Types"));
    types.setAttribute(QStringLiteral("namespace"), typeNode ? typeNode->name : QString());
    if (typeNode) {
        for (auto it = typeNode->extendTypes.constBegin(); it != typeNode->extendTypes.constEnd(); ++it) {
            const std::shared_ptr<BaseExtendType>& type = it.value();
            if (!type)
                continue;
            switch (type->classKind()) {
            case EnumKind:
                saveEnumTypes(doc, types, extendTypeCast<EnumExtendType>(type));
                break;
            case StructKind:
                saveStructTypes(doc, types, extendTypeCast<StructExtendType>(type));
                break;
            case BitfieldKind:
                saveBitfieldTypes(doc, types, extendTypeCast<BitfieldExtendType>(type));
                break;
            case ArrayKind:
                saveArrayTypes(doc, types, extendTypeCast<ArrayExtendType>(type));
                break;
            case RangeKind:
                saveRangeTypes(doc, types, extendTypeCast<RangeExtendType>(type));
                break;
            }
        }
    }
    parent.appendChild(types);
    return true;
}

namespace {

QDomElement typeElement(QDomDocument& doc, const char* tag, const BaseExtendType& type, bool withBaseType = true)
{
    QDomElement element = doc.createElement(QLatin1String(tag));
    element.setAttribute(QStringLiteral("name"), type.name);
    if (withBaseType)
        element.setAttribute(QStringLiteral("basetype"), type.baseType);
    return element;
}

} // namespace

bool XmlParser::saveEnumTypes(QDomDocument& doc, QDomElement& typesElement, std::shared_ptr<EnumExtendType> type)
{
    QDomElement element = typeElement(doc, "EnumType", *type);
    for (const auto& value : type->enumValues) {
        if (!value)
            continue;
        QDomElement option = doc.createElement(QStringLiteral("Enum"));
        option.setAttribute(QStringLiteral("identifier"), value->identifier);
        appendTextElement(doc, option, "Value", value->value);
        appendTextElement(doc, option, "VisibleName", value->visibleName);
        element.appendChild(option);
    }
    typesElement.appendChild(element);
    return true;
}

bool XmlParser::saveRangeTypes(QDomDocument& doc, QDomElement& typesElement, std::shared_ptr<RangeExtendType> type)
{
    QDomElement element = typeElement(doc, "RangeType", *type);
    appendTextElement(doc, element, "Min", type->minValue);
    appendTextElement(doc, element, "Max", type->maxValue);
    typesElement.appendChild(element);
    return true;
}

bool XmlParser::saveStructTypes(QDomDocument& doc, QDomElement& typesElement, std::shared_ptr<StructExtendType> type)
{
    // A structure's base type is not part of the file.
    QDomElement element = typeElement(doc, "StructType", *type, false);
    for (const auto& member : type->structValues) {
        if (!member)
            continue;
        QDomElement component = doc.createElement(QStringLiteral("Component"));
        component.setAttribute(QStringLiteral("identifier"), member->identifier);
        component.setAttribute(QStringLiteral("type"), member->type);
        appendTextElement(doc, component, "Default", member->defaultValue);
        appendTextElement(doc, component, "VisibleName", member->visibleName);

        QDomElement custom = doc.createElement(QStringLiteral("Custom"));
        auto customAttribute = [&](const char* tag, const char* attribute, const QString& value) {
            QDomElement holder = doc.createElement(QLatin1String(tag));
            holder.setAttribute(QLatin1String(attribute), value);
            custom.appendChild(holder);
        };
        if (member->dataDownload.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            customAttribute("DataDownload", "Download", member->dataDownload);
        if (!member->modbusAddress.isEmpty())
            customAttribute("address", "Modbus", member->modbusAddress);
        if (!member->decimalPoint.isEmpty())
            customAttribute("DataConvertor", "DecimalPoint", member->decimalPoint);
        if (!member->stringByteSize.isEmpty())
            customAttribute("StringByteSize", "ByteSize", member->stringByteSize);
        if (custom.hasChildNodes())
            component.appendChild(custom);
        element.appendChild(component);
    }
    typesElement.appendChild(element);
    return true;
}

bool XmlParser::saveBitfieldTypes(QDomDocument& doc, QDomElement& typesElement,
                                  std::shared_ptr<BitfieldExtendType> type)
{
    QDomElement element = typeElement(doc, "BitfieldType", *type);
    for (const auto& bit : type->bitfieldValues) {
        if (!bit)
            continue;
        QDomElement component = doc.createElement(QStringLiteral("Component"));
        component.setAttribute(QStringLiteral("identifier"), bit->identifier);
        component.setAttribute(QStringLiteral("type"), bit->type);
        appendTextElement(doc, component, "Default", bit->defaultValue);
        appendTextElement(doc, component, "VisibleName", bit->visibleName);
        element.appendChild(component);
    }
    typesElement.appendChild(element);
    return true;
}

bool XmlParser::saveArrayTypes(QDomDocument& doc, QDomElement& typesElement, std::shared_ptr<ArrayExtendType> type)
{
    QDomElement element = typeElement(doc, "ArrayType", *type);
    for (const auto& dimension : type->arrayValues) {
        if (!dimension)
            continue;
        QDomElement first = doc.createElement(QStringLiteral("FirstDimension"));
        appendTextElement(doc, first, "LowerBorder", dimension->lowerBorder);
        appendTextElement(doc, first, "UpperBorder", dimension->upperBorder);
        element.appendChild(first);
    }
    typesElement.appendChild(element);
    return true;
}

} // namespace ZELStudio
