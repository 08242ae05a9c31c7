// Host parameter sets of device description connectors: sections,
// parameters and the value elements built from a parameter's declaration
// (description files) or read back with their values (project files).

#include "parser/xmlparser.h"

#include "dataTypeConversion.h"
#include "log.h"
#include <QCoreApplication>

namespace ZELStudio {

namespace {

bool tagIs(const XmlElement& element, const char* tag)
{
    return !element.isNull() && element.tagName().compare(QLatin1String(tag), Qt::CaseInsensitive) == 0;
}

QDomElement appendTextElement(QDomDocument& doc, QDomElement& parent, const char* tag, const QString& text)
{
    QDomElement element = doc.createElement(QLatin1String(tag));
    element.appendChild(doc.createTextNode(text));
    parent.appendChild(element);
    return element;
}

// The type name after the namespace prefix ("std:WORD" -> "WORD"); empty
// when the text has no prefix.
QString typeNameOf(const QString& typeText)
{
    const QStringList parts = typeText.split(QLatin1Char(':'));
    return parts.size() >= 2 ? parts.at(1) : QString();
}

bool isRealType(const QString& typeText)
{
    return typeText.compare(QLatin1String("std:REAL"), Qt::CaseInsensitive) == 0
        || typeText.compare(QLatin1String("std:LREAL"), Qt::CaseInsensitive) == 0;
}

void removeAll(QString& text, const QString& part)
{
    if (!text.isEmpty() && !part.isEmpty())
        text.remove(part, Qt::CaseSensitive);
}

} // namespace

// ---------------------------------------------------------------- readers

bool XmlParser::parseHostParameterSet(const XmlElement& element, std::shared_ptr<Connector> connector,
                                      const TypeNode& typeNode)
{
    if (!element.hasChildNodes())
        return false;
    for (XmlElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("ParameterSection")) {
            auto section = std::make_shared<ParameterSection>();
            parseParameterSection(child, section, typeNode);
            connector->hostParameterSet.addParameterSection(section);
        } else if (child.tagName() == QLatin1String("Parameter")) {
            auto parameter = std::make_shared<Parameter>();
            parseParameter(child, parameter, typeNode);
            connector->hostParameterSet.addParameter(parameter);
        }
    }
    return true;
}

bool XmlParser::parseParameterSection(const XmlElement& element, std::shared_ptr<ParameterSection> section,
                                      const TypeNode& typeNode)
{
    if (!element.hasChildNodes())
        return false;
    const XmlElement name = element.firstChildElement(QStringLiteral("Name"));
    if (!name.isNull())
        section->name = name.fullText();
    for (XmlElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("ParameterSection")) {
            auto nested = std::make_shared<ParameterSection>();
            parseParameterSection(child, nested, typeNode);
            section->addParameterSection(nested);
        } else if (child.tagName() == QLatin1String("Parameter")) {
            auto parameter = std::make_shared<Parameter>();
            parseParameter(child, parameter, typeNode);
            section->addParameter(parameter);
        }
    }
    return true;
}

bool XmlParser::parseParameter(const XmlElement& element, std::shared_ptr<Parameter> parameter,
                               const TypeNode& typeNode)
{
    parameter->parameterId = element.attribute(QStringLiteral("ParameterId"));
    parameter->type = element.attribute(QStringLiteral("type"));

    const XmlElement attributes = element.firstChildElement(QStringLiteral("Attributes"));
    if (!attributes.isNull()) {
        parameter->attributes.channel = attributes.attribute(QStringLiteral("channel"));
        parameter->attributes.download = attributes.attribute(QStringLiteral("download"));
        parameter->attributes.functional = attributes.attribute(QStringLiteral("functional"));
        parameter->attributes.offlineAccess = attributes.attribute(QStringLiteral("offlineaccess"));
        parameter->attributes.onlineAccess = attributes.attribute(QStringLiteral("onlineaccess"));
    }

    const XmlElement defaultElement = element.firstChildElement(QStringLiteral("Default"));
    if (!defaultElement.isNull()) {
        Default value;
        for (XmlElement child = defaultElement.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            if (!tagIs(child, "Element"))
                continue;
            Element entry(child.attribute(QStringLiteral("name")), child.fullText());
            if (child.hasAttribute(QStringLiteral("desc")))
                entry.description = child.attribute(QStringLiteral("desc"));
            value.addElement(entry);
        }
        if (value.elements.empty())
            value.value = defaultElement.fullText();
        parameter->defaultValue = value;
    }

    auto takeText = [&](const char* tag, QString& target) {
        const XmlElement child = element.firstChildElement(QLatin1String(tag));
        if (!child.isNull())
            target = child.fullText();
    };
    takeText("Name", parameter->name);
    takeText("Description", parameter->description);
    takeText("Mapping", parameter->mapping);

    const XmlElement address =
        element.firstChildElement(QStringLiteral("Custom")).firstChildElement(QStringLiteral("Address"));
    if (!address.isNull())
        parameter->addressOffset = address.attribute(QStringLiteral("offset"));

    parseParameterElementValue(element, parameter, typeNode);
    return true;
}

void XmlParser::parseParameterElementValue(const XmlElement& element, std::shared_ptr<Parameter> parameter,
                                           const TypeNode& typeNode)
{
    const bool isIo = isIoParameter(*parameter);
    if (!element.firstChildElement(QStringLiteral("Value")).isNull())
        parseParameterElementValueByProject(element, parameter, typeNode, isIo);
    else
        parseParameterElementValueByDescribeFile(element, parameter, typeNode, isIo);
}

void XmlParser::parseParameterElementValueByDescribeFile(const XmlElement& /*element*/,
                                                         std::shared_ptr<Parameter> parameter,
                                                         const TypeNode& typeNode, bool isIo)
{
    const QStringList parts = parameter->type.split(QLatin1Char(':'));
    if (parts.size() < 2)
        return;
    const std::shared_ptr<BaseExtendType> type = typeNode.extendTypes.value(parts.at(1));

    if (type && isIo) {
        if (const auto bitfield = extendTypeCast<BitfieldExtendType>(type)) {
            ParameterIoValueElement value(parameter->name, parameter->name, parameter->defaultValue.value);
            value.description = parameter->description;
            value.dataType = bitfield->baseType;
            for (const auto& bit : bitfield->bitfieldValues) {
                if (!bit)
                    continue;
                ParameterIoValueElement child(bit->identifier, bit->visibleName, bit->defaultValue);
                child.dataType = bit->type;
                value.elements.push_back(child);
            }
            parameter->addParameterIoValueElement(value);
        } else if (const auto array = extendTypeCast<ArrayExtendType>(type)) {
            // Count first: a declaration asking for more elements than any
            // device has is refused whole rather than expanded.
            qint64 total = 0;
            for (const auto& dimension : array->arrayValues) {
                if (!dimension)
                    continue;
                const qint64 lower = dimension->lowerBorder.trimmed().toLongLong();
                const qint64 upper = dimension->upperBorder.trimmed().toLongLong();
                if (upper >= lower)
                    total += std::min<qint64>(upper - lower + 1, MaxArrayElements + 1);
                if (total > MaxArrayElements)
                    break;
            }
            if (total > MaxArrayElements) {
                ZELLogger::writeLogInfo(
                    1,
                    QCoreApplication::translate(
                        "ZELStudio::XmlParser",
                        "Array type %2 of parameter %1 has more than %3 elements, no values generated")
                        .arg(parameter->name, array->name)
                        .arg(MaxArrayElements),
                    false);
                return;
            }
            for (const auto& dimension : array->arrayValues) {
                if (!dimension)
                    continue;
                const qint64 lower = dimension->lowerBorder.trimmed().toLongLong();
                const qint64 upper = dimension->upperBorder.trimmed().toLongLong();
                for (qint64 index = lower; index <= upper; ++index) {
                    const QString name = QStringLiteral("%1[%2]").arg(parameter->name).arg(index);
                    ParameterIoValueElement value(name, name, parameter->defaultValue.value);
                    value.description = parameter->description;
                    value.dataType = array->baseType;
                    parameter->addParameterIoValueElement(value);
                }
            }
        }
        return;
    }

    if (type) {
        if (const auto structure = extendTypeCast<StructExtendType>(type)) {
            for (const auto& member : structure->structValues) {
                if (!member)
                    continue;
                ParameterValueElement value(member->identifier, member->visibleName, member->defaultValue);
                value.dataType = member->type;
                for (const Element& given : parameter->defaultValue.elements) {
                    if (given.name.compare(member->identifier, Qt::CaseInsensitive) == 0) {
                        if (given.value.compare(member->defaultValue, Qt::CaseInsensitive) != 0)
                            value.value = given.value;
                        break;
                    }
                }
                parameter->addParameterValueElement(value);
            }
        }
        return;
    }

    if (!isIo)
        return;
    const int bits = getDataTypeBitCount(parameter->type);
    if (bits <= 0)
        return;
    ParameterIoValueElement value(parameter->name, parameter->name, parameter->defaultValue.value);
    value.description = parameter->description;
    value.dataType = parameter->type;
    if (bits != 1 && !isRealType(parameter->type)) {
        for (int bit = 0; bit < bits; ++bit) {
            const QString name = QStringLiteral("Bit%1").arg(bit);
            ParameterIoValueElement child(name, name, QStringLiteral("FALSE"));
            child.dataType = QStringLiteral("std:BOOL");
            value.elements.push_back(child);
        }
    }
    parameter->addParameterIoValueElement(value);
}

void XmlParser::parseParameterElementValueByProject(const XmlElement& element,
                                                    std::shared_ptr<Parameter> parameter, const TypeNode& typeNode,
                                                    bool isIo)
{
    QString typeName = typeNameOf(parameter->type);
    if (typeName.startsWith(QLatin1String("ARRAY[0.."), Qt::CaseInsensitive)) {
        typeName.remove(QRegExp(QStringLiteral("\\s")));
        const int of = typeName.indexOf(QLatin1String("]OF"));
        if (of >= 0)
            typeName = typeName.mid(of + 3);
    }

    const std::shared_ptr<BaseExtendType> type = typeNode.extendTypes.value(typeName);
    QString baseType;
    if (type)
        baseType = type->baseType;
    else if (getDataTypeBitCount(parameter->type) > 0)
        baseType = parameter->type;
    const auto bitfield = extendTypeCast<BitfieldExtendType>(type);

    for (XmlElement valueElement = element.firstChildElement(); !valueElement.isNull();
         valueElement = valueElement.nextSiblingElement()) {
        if (!tagIs(valueElement, "Value"))
            continue;
        ParameterIoValueElement io(valueElement.attribute(QStringLiteral("name")),
                                   valueElement.attribute(QStringLiteral("visiblename")), valueElement.text());
        io.description = valueElement.attribute(QStringLiteral("desc"));
        io.dataType = baseType;

        QString childTexts;
        for (XmlElement child = valueElement.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            if (!tagIs(child, "Element"))
                continue;
            const QString name = child.attribute(QStringLiteral("name"));
            const QString visibleName = child.attribute(QStringLiteral("visiblename"));
            const QString text = child.fullText();
            if (isIo) {
                ParameterIoValueElement bit(name, visibleName, text);
                bit.description = child.attribute(QStringLiteral("desc"));
                bit.dataType = QStringLiteral("std:BOOL");
                if (bitfield) {
                    for (const auto& component : bitfield->bitfieldValues) {
                        if (component && component->identifier.compare(name, Qt::CaseInsensitive) == 0) {
                            bit.dataType = component->type;
                            break;
                        }
                    }
                }
                childTexts += text;
                io.elements.push_back(bit);
            } else {
                ParameterValueElement value(name, visibleName, text);
                value.description = child.attribute(QStringLiteral("desc"));
                parameter->addParameterValueElement(value);
            }
        }
        if (isIo) {
            removeAll(io.value, childTexts);
            parameter->addParameterIoValueElement(io);
        }
    }

    parseParameterIOMapping(element, parameter);
}

void XmlParser::parseParameterIOMapping(const XmlElement& parameterElement, std::shared_ptr<Parameter> parameter)
{
    const XmlElement mapping = parameterElement.firstChildElement(QStringLiteral("Mapping"));
    if (mapping.isNull())
        return;

    QString total;
    for (XmlElement entry = mapping.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
        if (!tagIs(entry, "Element"))
            continue;
        const QString name = entry.attribute(QStringLiteral("name"));
        ParameterIoValueElement* io = nullptr;
        for (auto& candidate : parameter->ioValueElements) {
            if (candidate.identifier.compare(name, Qt::CaseInsensitive) == 0) {
                io = &candidate;
                break;
            }
        }
        if (!io)
            continue;

        QString childTexts;
        for (XmlElement nested = entry.firstChildElement(); !nested.isNull(); nested = nested.nextSiblingElement()) {
            if (!tagIs(nested, "Element"))
                continue;
            const QString nestedName = nested.attribute(QStringLiteral("name"));
            for (auto& child : io->elements) {
                if (child.identifier.compare(nestedName, Qt::CaseInsensitive) == 0) {
                    child.extraText = nested.text();
                    childTexts += nested.text();
                    break;
                }
            }
        }
        const QString whole = entry.text();
        io->extraText = whole;
        total += whole;
        removeAll(io->extraText, childTexts);
    }

    parameter->mapping = mapping.text();
    removeAll(parameter->mapping, total);
}

// ---------------------------------------------------------------- writers

bool XmlParser::saveHostParameterSet(QDomDocument& doc, QDomElement& hostElement, std::shared_ptr<Connector> connector)
{
    for (const auto& section : connector->hostParameterSet.sections) {
        if (!section)
            continue;
        QDomElement sectionElement = doc.createElement(QStringLiteral("ParameterSection"));
        saveParameterSection(doc, sectionElement, section);
        hostElement.appendChild(sectionElement);
    }
    for (const auto& parameter : connector->hostParameterSet.parameters) {
        if (parameter)
            saveParameter(doc, hostElement, parameter);
    }
    return true;
}

bool XmlParser::saveParameterSection(QDomDocument& doc, QDomElement& sectionElement,
                                     std::shared_ptr<ParameterSection> section)
{
    appendTextElement(doc, sectionElement, "Name", section->name);
    for (const auto& nested : section->sections) {
        if (!nested)
            continue;
        QDomElement nestedElement = doc.createElement(QStringLiteral("ParameterSection"));
        saveParameterSection(doc, nestedElement, nested);
        sectionElement.appendChild(nestedElement);
    }
    for (const auto& parameter : section->parameters) {
        if (parameter)
            saveParameter(doc, sectionElement, parameter);
    }
    return true;
}

bool XmlParser::saveParameter(QDomDocument& doc, QDomElement& parent, std::shared_ptr<Parameter> parameter)
{
    QDomElement element = doc.createElement(QStringLiteral("Parameter"));
    element.setAttribute(QStringLiteral("ParameterId"), parameter->parameterId);
    element.setAttribute(QStringLiteral("type"), parameter->type);

    const Attributes& attributes = parameter->attributes;
    if (!attributes.channel.isEmpty() || !attributes.download.isEmpty()) {
        QDomElement attributesElement = doc.createElement(QStringLiteral("Attributes"));
        if (!attributes.channel.isEmpty())
            attributesElement.setAttribute(QStringLiteral("channel"), attributes.channel);
        if (!attributes.download.isEmpty())
            attributesElement.setAttribute(QStringLiteral("download"), attributes.download);
        element.appendChild(attributesElement);
    }

    const Default& defaultValue = parameter->defaultValue;
    if (!defaultValue.value.isEmpty()) {
        appendTextElement(doc, element, "Default", defaultValue.value);
    } else if (!defaultValue.elements.empty()) {
        QDomElement defaultElement = doc.createElement(QStringLiteral("Default"));
        for (const Element& entry : defaultValue.elements) {
            QDomElement entryElement = appendTextElement(doc, defaultElement, "Element", entry.value);
            entryElement.setAttribute(QStringLiteral("name"), entry.name);
            if (!entry.description.isEmpty())
                entryElement.setAttribute(QStringLiteral("desc"), entry.description);
        }
        element.appendChild(defaultElement);
    }

    if (!parameter->name.isEmpty())
        appendTextElement(doc, element, "Name", parameter->name);
    if (!parameter->description.isEmpty())
        appendTextElement(doc, element, "Description", parameter->description);
    if (!parameter->mapping.isEmpty())
        appendTextElement(doc, element, "Mapping", parameter->mapping);
    if (!parameter->addressOffset.isEmpty()) {
        QDomElement custom = doc.createElement(QStringLiteral("Custom"));
        QDomElement address = doc.createElement(QStringLiteral("Address"));
        address.setAttribute(QStringLiteral("offset"), parameter->addressOffset);
        custom.appendChild(address);
        element.appendChild(custom);
    }

    parent.appendChild(element);
    return true;
}

namespace {

// name, visiblename and (when not empty) desc of a value element.
void setValueAttributes(QDomElement& element, const ParameterValueElement& value)
{
    element.setAttribute(QStringLiteral("name"), value.identifier);
    element.setAttribute(QStringLiteral("visiblename"), value.visibleName);
    if (!value.description.isEmpty())
        element.setAttribute(QStringLiteral("desc"), value.description);
}

} // namespace

bool XmlParser::saveParameterElementValue(QDomDocument& doc, QDomElement& parent, std::shared_ptr<Parameter> parameter)
{
    if (!isIoParameter(*parameter)) {
        if (parameter->valueElements.empty())
            return true;
        QDomElement valueElement = doc.createElement(QStringLiteral("Value"));
        valueElement.setAttribute(QStringLiteral("name"), parameter->name);
        valueElement.setAttribute(QStringLiteral("visiblename"), parameter->name);
        if (!parameter->description.isEmpty())
            valueElement.setAttribute(QStringLiteral("desc"), parameter->description);
        for (const ParameterValueElement& value : parameter->valueElements) {
            QDomElement entry = appendTextElement(doc, valueElement, "Element", value.value);
            setValueAttributes(entry, value);
        }
        parent.appendChild(valueElement);
        return true;
    }

    if (parameter->ioValueElements.empty())
        return true;
    QDomElement mapping = doc.createElement(QStringLiteral("Mapping"));
    for (const ParameterIoValueElement& io : parameter->ioValueElements) {
        // The element's own text comes before its children, so a reader can
        // take the children's texts off the whole text again.
        QDomElement valueElement = appendTextElement(doc, parent, "Value", io.value);
        setValueAttributes(valueElement, io);
        for (const ParameterIoValueElement& child : io.elements) {
            QDomElement entry = appendTextElement(doc, valueElement, "Element", child.value);
            setValueAttributes(entry, child);
        }

        QDomElement mapped = doc.createElement(QStringLiteral("Element"));
        mapped.setAttribute(QStringLiteral("name"), io.identifier);
        if (!io.extraText.isEmpty())
            mapped.appendChild(doc.createTextNode(io.extraText));
        for (const ParameterIoValueElement& child : io.elements) {
            if (child.extraText.isEmpty())
                continue;
            QDomElement entry = appendTextElement(doc, mapped, "Element", child.extraText);
            entry.setAttribute(QStringLiteral("name"), child.identifier);
        }
        if (mapped.hasChildNodes())
            mapping.appendChild(mapped);
    }
    if (!parameter->mapping.isEmpty())
        mapping.appendChild(doc.createTextNode(parameter->mapping));
    if (mapping.hasChildNodes())
        parent.appendChild(mapping);
    return true;
}

} // namespace ZELStudio
