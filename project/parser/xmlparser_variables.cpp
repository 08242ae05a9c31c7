// PLCopen XML variables: the "variable" element with its type mapping, the
// POU "interface", and the "dataType" element of structures and
// enumerations, written and read.

#include "parser/xmldom.h"
#include "parser/xmlparser.h"
#include "xmlbounds.h"

#include "iectables.h"
#include "typedeclaration.h"

#include <QRegularExpression>

#include <map>

namespace ZELStudio {

using namespace XmlDom;

namespace {

const QString kPointerPrefix = QStringLiteral("POINTER TO ");

// Whether text can stand as an element tag (an XML name without a
// namespace prefix). Type texts such as "STRING(20)" cannot.
bool isXmlName(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QChar first = text.at(0);
    if (!(first.isLetter() || first == QLatin1Char('_')))
        return false;
    for (const QChar c : text) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.')))
            return false;
    }
    return true;
}

// "STRING(20)" and "WSTRING(20)": a string type with its length.
bool splitStringLength(const QString& text, QString& tag, QString& length)
{
    static const QRegularExpression pattern(QStringLiteral("^(STRING|WSTRING)\\((\\d+)\\)$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    tag = match.captured(1).toLower();
    length = match.captured(2);
    return true;
}

// The element name of an elementary type in PLCopen: "DT" for
// "DATE_AND_TIME", "TOD" for "TIME_OF_DAY", the text itself otherwise.
QString tc6Name(const QString& typeText)
{
    const auto it = TIMEDATATYPEMAP.find(typeText.toStdString());
    return it == TIMEDATATYPEMAP.end() ? typeText : QString::fromStdString(it->second);
}

QDomElement appendDerived(QDomDocument& doc, QDomElement& parent, const QString& name)
{
    QDomElement derived = append(doc, parent, QStringLiteral("derived"));
    derived.setAttribute(QStringLiteral("name"), name);
    return derived;
}

// An elementary type as an empty element named after it. A text that is no
// valid tag goes as "string" with its length, or as "derived" by name, so
// the document stays well-formed and reads back.
void appendNamedType(QDomDocument& doc, QDomElement& parent, const QString& typeText, bool useTc6Name)
{
    if (typeText.isEmpty())
        return;
    const QString name = useTc6Name ? tc6Name(typeText) : typeText;
    QString tag;
    QString length;
    // The standard spells the string types in lower case.
    if (useTc6Name && (name == QLatin1String("STRING") || name == QLatin1String("WSTRING"))) {
        append(doc, parent, name.toLower());
    } else if (splitStringLength(name, tag, length)) {
        QDomElement element = append(doc, parent, tag);
        element.setAttribute(QStringLiteral("length"), length);
    } else if (isXmlName(name)) {
        append(doc, parent, name);
    } else {
        appendDerived(doc, parent, name);
    }
}

// The type text an element names: the name of "derived" (derived is then
// set), "STRING(n)" for a "string"/"wstring" with a length, the tag else.
QString typeTextOf(const XmlElement& element, bool* derived = nullptr)
{
    const QString tag = element.tagName();
    const QString lower = tag.toLower();
    if (lower == QLatin1String("derived")) {
        if (derived)
            *derived = true;
        return element.attribute(QStringLiteral("name"));
    }
    if (lower == QLatin1String("string") || lower == QLatin1String("wstring")) {
        if (element.hasAttribute(QStringLiteral("length")))
            return QStringLiteral("%1(%2)").arg(lower.toUpper(), element.attribute(QStringLiteral("length")));
        return lower.toUpper();
    }
    return tag;
}

// "CONSTANT RETAIN PERSISTENT" from the presence of the three attributes.
QString attributeTextOf(const XmlElement& element)
{
    QString text;
    if (element.hasAttribute(QStringLiteral("constant")))
        text += QLatin1String("CONSTANT ");
    if (element.hasAttribute(QStringLiteral("retain")))
        text += QLatin1String("RETAIN ");
    if (element.hasAttribute(QStringLiteral("persistent")))
        text += QLatin1String("PERSISTENT ");
    return text.simplified();
}

void setAttributeFlags(QDomElement& element, const QString& attributeText)
{
    if (attributeText.contains(QLatin1String("CONSTANT"), Qt::CaseInsensitive))
        element.setAttribute(QStringLiteral("constant"), QStringLiteral("true"));
    if (attributeText.contains(QLatin1String("RETAIN"), Qt::CaseInsensitive))
        element.setAttribute(QStringLiteral("retain"), QStringLiteral("true"));
    if (attributeText.contains(QLatin1String("PERSISTENT"), Qt::CaseInsensitive))
        element.setAttribute(QStringLiteral("persistent"), QStringLiteral("true"));
}

const std::map<QString, QString>& scopeToListTag()
{
    static const std::map<QString, QString> table = {
        {QStringLiteral("VAR"), QStringLiteral("localVars")},
        {QStringLiteral("VAR_IN_OUT"), QStringLiteral("inOutVars")},
        {QStringLiteral("VAR_INPUT"), QStringLiteral("inputVars")},
        {QStringLiteral("VAR_OUTPUT"), QStringLiteral("outputVars")},
        {QStringLiteral("VAR_TEMP"), QStringLiteral("tempVars")},
        {QStringLiteral("VAR_STAT"), QStringLiteral("globalVars")},
        {QStringLiteral("VAR_EXTERNAL"), QStringLiteral("externalVars")},
    };
    return table;
}

// ---- the types of alias and array data types ----

// The elementary types of the standard, by their IEC names.
QString standardElementaryTag(const QString& upper)
{
    static const QStringList tags = {
        QStringLiteral("BOOL"),  QStringLiteral("BYTE"), QStringLiteral("WORD"),  QStringLiteral("DWORD"),
        QStringLiteral("LWORD"), QStringLiteral("SINT"), QStringLiteral("INT"),   QStringLiteral("DINT"),
        QStringLiteral("LINT"),  QStringLiteral("USINT"), QStringLiteral("UINT"), QStringLiteral("UDINT"),
        QStringLiteral("ULINT"), QStringLiteral("REAL"), QStringLiteral("LREAL"), QStringLiteral("TIME"),
        QStringLiteral("DATE"),  QStringLiteral("DT"),   QStringLiteral("TOD")};
    const QString name = tc6Name(upper);
    return tags.contains(name) ? name : QString();
}

bool isUnsignedType(const QString& upper)
{
    return upper.startsWith(QLatin1Char('U')) || upper == QLatin1String("BYTE") || upper == QLatin1String("WORD")
        || upper == QLatin1String("DWORD") || upper == QLatin1String("LWORD");
}

// Writes the standard element of a declared type into parent: an
// elementary type, a string with its length, an array (of any element
// type, arrays included), a pointer, a subrange, or a derived type by name.
void appendDeclaredType(QDomDocument& doc, QDomElement& parent, const QString& typeText)
{
    const QString text = typeText.trimmed();
    const QString upper = text.toUpper();
    ArrayTypeText array;
    if (ArrayTypeText::parse(text, array)) {
        QDomElement element = append(doc, parent, QStringLiteral("array"));
        for (const auto& dimension : array.dimensions) {
            QDomElement dim = append(doc, element, QStringLiteral("dimension"));
            dim.setAttribute(QStringLiteral("lower"), dimension.first);
            dim.setAttribute(QStringLiteral("upper"), dimension.second);
        }
        QDomElement base = append(doc, element, QStringLiteral("baseType"));
        appendDeclaredType(doc, base, array.elementType);
        return;
    }
    static const QRegularExpression pointer(QStringLiteral("^POINTER\\s+TO\\s+(\\S.*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch pointed = pointer.match(text);
    if (pointed.hasMatch()) {
        QDomElement element = append(doc, parent, QStringLiteral("pointer"));
        QDomElement base = append(doc, element, QStringLiteral("baseType"));
        appendDeclaredType(doc, base, pointed.captured(1));
        return;
    }
    static const QRegularExpression string(QStringLiteral("^(W?STRING)\\s*(?:[\\(\\[]\\s*(\\d+)\\s*[\\)\\]])?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch stringMatch = string.match(text);
    if (stringMatch.hasMatch()) {
        QDomElement element = append(doc, parent, stringMatch.captured(1).toLower());
        if (!stringMatch.captured(2).isEmpty())
            element.setAttribute(QStringLiteral("length"), stringMatch.captured(2));
        return;
    }
    static const QRegularExpression subrange(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)\\s*\\((.+)\\.\\.(.+)\\)$"));
    const QRegularExpressionMatch ranged = subrange.match(text);
    if (ranged.hasMatch() && !standardElementaryTag(ranged.captured(1).toUpper()).isEmpty()) {
        const QString base = ranged.captured(1).toUpper();
        QDomElement element = append(doc, parent, isUnsignedType(base) ? QStringLiteral("subrangeUnsigned")
                                                                       : QStringLiteral("subrangeSigned"));
        QDomElement range = append(doc, element, QStringLiteral("range"));
        range.setAttribute(QStringLiteral("lower"), ranged.captured(2).trimmed());
        range.setAttribute(QStringLiteral("upper"), ranged.captured(3).trimmed());
        QDomElement baseType = append(doc, element, QStringLiteral("baseType"));
        appendDeclaredType(doc, baseType, base);
        return;
    }
    const QString elementary = standardElementaryTag(upper);
    if (!elementary.isEmpty())
        append(doc, parent, elementary);
    else
        appendDerived(doc, parent, text);
}

// The type text a standard type element gives; empty for one
// that no declaration text can name (an anonymous structure or
// enumeration, a generic ANY type, an unknown element).
QString declaredTypeText(const XmlElement& element)
{
    if (element.isNull())
        return QString();
    const QString lower = element.tagName().toLower();
    const auto baseOf = [](const XmlElement& holder) {
        return declaredTypeText(holder.firstChildElement(QStringLiteral("baseType")).firstChildElement());
    };
    if (lower == QLatin1String("derived"))
        return element.attribute(QStringLiteral("name")).trimmed();
    if (lower == QLatin1String("array")) {
        QStringList bounds;
        for (XmlElement dimension = element.firstChildElement(QStringLiteral("dimension")); !dimension.isNull();
             dimension = dimension.nextSiblingElement(QStringLiteral("dimension"))) {
            const QString lower = dimension.attribute(QStringLiteral("lower")).trimmed();
            const QString upper = dimension.attribute(QStringLiteral("upper")).trimmed();
            if (lower.isEmpty() || upper.isEmpty())
                return QString();
            bounds << lower + QLatin1String("..") + upper;
        }
        const QString base = baseOf(element);
        if (bounds.isEmpty() || base.isEmpty())
            return QString();
        return QStringLiteral("ARRAY[%1] OF %2").arg(bounds.join(QLatin1String(", ")), base);
    }
    if (lower == QLatin1String("pointer")) {
        const QString base = baseOf(element);
        return base.isEmpty() ? QString() : kPointerPrefix + base;
    }
    if (lower == QLatin1String("string") || lower == QLatin1String("wstring")) {
        const QString length = element.attribute(QStringLiteral("length"));
        return length.isEmpty() ? lower.toUpper() : QStringLiteral("%1(%2)").arg(lower.toUpper(), length);
    }
    if (lower == QLatin1String("subrangesigned") || lower == QLatin1String("subrangeunsigned")) {
        const XmlElement range = element.firstChildElement(QStringLiteral("range"));
        const QString base = baseOf(element);
        if (range.isNull() || base.isEmpty())
            return QString();
        return QStringLiteral("%1(%2..%3)").arg(base, range.attribute(QStringLiteral("lower")),
                                               range.attribute(QStringLiteral("upper")));
    }
    return standardElementaryTag(element.tagName().toUpper());
}

// Each array or pointer level is one more level of elements (and of
// recursion in the writer): a damaged project must not exhaust the stack.
bool nestedTooDeep(const QString& typeText)
{
    const QString upper = typeText.toUpper();
    return upper.count(QLatin1String("ARRAY")) + upper.count(QLatin1String("POINTER")) > XmlParser::MaxTypeNesting;
}

// An initial value of the standard in IEC form: a simple value as it is,
// an array value as [a, b, n(c)], a structure value as (m := v, ...).
QString valueText(const XmlElement& value)
{
    const XmlElement simple = value.firstChildElement(QStringLiteral("simpleValue"));
    if (!simple.isNull())
        return simple.attribute(QStringLiteral("value"));
    QStringList parts;
    const XmlElement arrayValue = value.firstChildElement(QStringLiteral("arrayValue"));
    if (!arrayValue.isNull()) {
        for (XmlElement item = arrayValue.firstChildElement(QStringLiteral("value")); !item.isNull();
             item = item.nextSiblingElement(QStringLiteral("value"))) {
            const QString repetition = item.attribute(QStringLiteral("repetitionValue"));
            const QString inner = valueText(item);
            parts << (repetition.isEmpty() || repetition == QLatin1String("1") ? inner
                                                                               : repetition + QLatin1Char('(') + inner
                              + QLatin1Char(')'));
        }
        return QLatin1Char('[') + parts.join(QLatin1String(", ")) + QLatin1Char(']');
    }
    const XmlElement structValue = value.firstChildElement(QStringLiteral("structValue"));
    if (!structValue.isNull()) {
        for (XmlElement item = structValue.firstChildElement(QStringLiteral("value")); !item.isNull();
             item = item.nextSiblingElement(QStringLiteral("value")))
            parts << item.attribute(QStringLiteral("member")) + QLatin1String(" := ") + valueText(item);
        return QLatin1Char('(') + parts.join(QLatin1String(", ")) + QLatin1Char(')');
    }
    return QString();
}

} // namespace

// ---------------------------------------------------------------- writers

bool XmlParser::saveVariable(QDomDocument& doc, QDomElement& parent, std::shared_ptr<Variable> variable,
                             bool structMember)
{
    if (!variable)
        return false;
    QDomElement element = append(doc, parent, QStringLiteral("variable"));
    element.setAttribute(QStringLiteral("name"), variable->name);
    if (!structMember && !variable->address.isEmpty())
        element.setAttribute(QStringLiteral("address"), variable->address);

    QDomElement type = append(doc, element, QStringLiteral("type"));
    const QString& text = variable->type;
    const bool tc6 = !structMember || m_standardTypeNames;
    if (text.startsWith(kPointerPrefix)) {
        // Only a real "POINTER TO x" declaration is a pointer; a user type
        // whose name merely begins with POINTER stays itself.
        QDomElement pointer = append(doc, type, QStringLiteral("pointer"));
        QDomElement base = append(doc, pointer, QStringLiteral("baseType"));
        appendDerived(doc, base, text.mid(kPointerPrefix.size()).trimmed());
    } else if (text.startsWith(QLatin1String("REF_TO"), Qt::CaseInsensitive)) {
        appendDerived(doc, type, text);
    } else if (variable->isArray) {
        QDomElement array = append(doc, type, QStringLiteral("array"));
        for (const auto& dimension : variable->dimensions) {
            QDomElement dim = append(doc, array, QStringLiteral("dimension"));
            dim.setAttribute(QStringLiteral("lower"), dimension.first);
            dim.setAttribute(QStringLiteral("upper"), dimension.second);
        }
        QDomElement base = append(doc, array, QStringLiteral("baseType"));
        if (variable->isDerived)
            appendDerived(doc, base, variable->arrayBaseType);
        else
            appendNamedType(doc, base, variable->arrayBaseType, tc6);
    } else if (variable->isDerived) {
        appendDerived(doc, type, text);
    } else {
        appendNamedType(doc, type, text, tc6);
    }

    if (!variable->initialValueText.isEmpty()) {
        QDomElement initial = append(doc, element, QStringLiteral("initialValue"));
        QDomElement simple = append(doc, initial, QStringLiteral("simpleValue"));
        simple.setAttribute(QStringLiteral("value"), variable->initialValueText);
    }
    if (!variable->comment.isEmpty()) {
        QDomElement documentation = append(doc, element, QStringLiteral("documentation"));
        appendXhtml(doc, documentation, variable->comment);
    }
    return true;
}

bool XmlParser::saveDerivedType(QDomDocument& doc, QDomElement& parent, const QString& typeName)
{
    if (STRINGTODATATYPE.count(typeName.toStdString()) > 0)
        appendNamedType(doc, parent, typeName, true);
    else
        appendDerived(doc, parent, typeName);
    return true;
}

bool XmlParser::saveLocalVarList(QDomDocument& doc, QDomElement& pouElement, std::shared_ptr<Pou> pou)
{
    if (!pou)
        return false;
    QDomElement interface = append(doc, pouElement, QStringLiteral("interface"));
    if (pou->pouType == FunctionPou && !pou->returnType.isEmpty()) {
        QDomElement returnType = append(doc, interface, QStringLiteral("returnType"));
        saveDerivedType(doc, returnType, pou->returnType);
    }
    QString currentKey;
    bool haveList = false;
    QDomElement list;
    for (const auto& variable : pou->variables.variables) {
        if (!variable)
            continue;
        const auto tag = scopeToListTag().find(variable->variableClass.toUpper());
        if (tag == scopeToListTag().end())
            continue;
        const QString key = variable->variableClass + variable->attributeText;
        if (!haveList || key.compare(currentKey, Qt::CaseInsensitive) != 0) {
            list = append(doc, interface, tag->second);
            setAttributeFlags(list, variable->attributeText);
            currentKey = key;
            haveList = true;
        }
        saveVariable(doc, list, variable);
    }
    // The schema places the documentation after the variable lists.
    QDomElement documentation = append(doc, interface, QStringLiteral("documentation"));
    appendXhtml(doc, documentation, unixLines(pou->documentation));
    return true;
}

bool XmlParser::saveStructVariable(QDomDocument& doc, QDomElement& dataType, std::shared_ptr<CustomDataTypeList> type)
{
    if (!type)
        return false;
    QDomElement base = append(doc, dataType, QStringLiteral("baseType"));
    QDomElement structElement = append(doc, base, QStringLiteral("struct"));
    for (const auto& member : type->variables)
        saveVariable(doc, structElement, member, true);
    return true;
}

bool XmlParser::saveEnumVariable(QDomDocument& doc, QDomElement& dataType, std::shared_ptr<CustomDataTypeList> type)
{
    if (!type)
        return false;
    QDomElement base = append(doc, dataType, QStringLiteral("baseType"));
    QDomElement enumElement = append(doc, base, QStringLiteral("enum"));
    QDomElement values = append(doc, enumElement, QStringLiteral("values"));
    for (const auto& member : type->variables) {
        if (!member)
            continue;
        QDomElement value = append(doc, values, QStringLiteral("value"));
        value.setAttribute(QStringLiteral("name"), member->name);
        value.setAttribute(QStringLiteral("value"), member->initialValueText);
    }

    QDomElement addData = append(doc, dataType, QStringLiteral("addData"));
    QDomElement data = append(doc, addData, QStringLiteral("data"));
    data.setAttribute(QStringLiteral("name"), extensionUri(QStringLiteral("enumvaluedocumentation")));
    data.setAttribute(QStringLiteral("handleUnknown"), QStringLiteral("implementation"));
    QDomElement documentation = append(doc, data, QStringLiteral("EnumValueDocumentation"));
    for (const auto& member : type->variables) {
        if (!member)
            continue;
        QDomElement enumValue = append(doc, documentation, QStringLiteral("EnumValue"));
        appendText(doc, enumValue, QStringLiteral("Name"), member->name);
        if (!member->comment.isEmpty()) {
            QDomElement memberDocumentation = append(doc, enumValue, QStringLiteral("documentation"));
            appendXhtml(doc, memberDocumentation, member->comment);
        }
    }
    return true;
}

bool XmlParser::saveDeclaredType(QDomDocument& doc, QDomElement& dataType, std::shared_ptr<CustomDataTypeList> type)
{
    TypeDeclaration declaration;
    if (!type || !type->isDeclaredType() || !TypeDeclaration::parse(type->content, declaration))
        return false;
    if (nestedTooDeep(declaration.type))
        return false;
    QDomElement base = append(doc, dataType, QStringLiteral("baseType"));
    appendDeclaredType(doc, base, declaration.type);
    if (!declaration.initialValue.isEmpty()) {
        QDomElement initial = append(doc, dataType, QStringLiteral("initialValue"));
        append(doc, initial, QStringLiteral("simpleValue"))
            .setAttribute(QStringLiteral("value"), declaration.initialValue);
    }
    return true;
}

bool XmlParser::saveDataType(QDomDocument& doc, QDomElement& dataType, std::shared_ptr<CustomDataTypeList> type)
{
    if (!type)
        return false;
    if (type->customDataType == CustomStructType)
        return saveStructVariable(doc, dataType, type);
    if (type->customDataType == CustomEnumType)
        return saveEnumVariable(doc, dataType, type);
    return saveDeclaredType(doc, dataType, type);
}

bool XmlParser::saveCustomDataList(QDomDocument& doc, QDomElement& addData,
                                   std::shared_ptr<Configuration> configuration)
{
    if (!configuration)
        return false;
    for (const auto& type : configuration->pouManage.customDataTypeLists) {
        if (!type || !type->exportFlag)
            continue;
        QDomElement data = append(doc, addData, QStringLiteral("data"));
        data.setAttribute(QStringLiteral("name"), extensionUri(QStringLiteral("datatype")));
        data.setAttribute(QStringLiteral("handleUnknown"), QStringLiteral("implementation"));
        QDomElement dataType = append(doc, data, QStringLiteral("dataType"));
        dataType.setAttribute(QStringLiteral("name"), type->name);
        saveDataType(doc, dataType, type);
    }
    return true;
}

// ---------------------------------------------------------------- readers

bool XmlParser::parseVariable(const XmlElement& element, std::shared_ptr<Variable> variable)
{
    if (!variable)
        return false;
    variable->name = element.attribute(QStringLiteral("name"));
    if (variable->name.isEmpty())
        return false;
    variable->address = element.attribute(QStringLiteral("address"));

    const XmlElement simple = firstDescendant(element, QStringLiteral("simpleValue"));
    if (!simple.isNull())
        variable->initialValueText = simple.attribute(QStringLiteral("value"));
    bool found = false;
    const QString comment = formattedText(element, &found);
    if (found)
        variable->comment = comment;

    const XmlElement typeElement = firstDescendant(element, QStringLiteral("type")).firstChildElement();
    if (typeElement.isNull())
        return true;
    const QString tag = typeElement.tagName().toLower();
    if (tag == QLatin1String("pointer")) {
        const XmlElement target = typeElement.firstChildElement().firstChildElement();
        if (!target.isNull())
            variable->type = kPointerPrefix + typeTextOf(target);
    } else if (tag == QLatin1String("derived")) {
        variable->type = typeElement.attribute(QStringLiteral("name"));
        variable->isDerived = true;
    } else if (tag == QLatin1String("array")) {
        variable->dimensions.clear();
        const QList<XmlElement> dimensions = XmlBounds::everyBelow(typeElement, QStringLiteral("dimension"));
        QStringList bounds;
        for (int i = 0; i < dimensions.size(); ++i) {
            const XmlElement dimension = dimensions.at(i);
            variable->dimensions.emplace_back(dimension.attribute(QStringLiteral("lower")),
                                              dimension.attribute(QStringLiteral("upper")));
            bounds << dimension.attribute(QStringLiteral("lower")) + QLatin1String("..")
                    + dimension.attribute(QStringLiteral("upper"));
        }
        QString boundsText = QStringLiteral("ARRAY");
        if (!bounds.isEmpty())
            boundsText += QLatin1Char('[') + bounds.join(QLatin1Char(',')) + QLatin1Char(']');
        QString elementType;
        const XmlElement base = typeElement.firstChildElement(QStringLiteral("baseType")).firstChildElement();
        if (!base.isNull())
            elementType = typeTextOf(base, &variable->isDerived);
        variable->arrayBaseType = elementType;
        variable->type = boundsText + QLatin1String(" OF ") + elementType;
        variable->isArray = true;
    } else {
        variable->type = typeTextOf(typeElement);
    }
    return true;
}

bool XmlParser::parseReturnType(const XmlElement& returnType, std::shared_ptr<Pou> pou)
{
    const XmlElement first = returnType.childNode(0); // null unless the first child node is an element
    if (!pou || first.isNull())
        return true;
    pou->returnType = typeTextOf(first);
    return true;
}

bool XmlParser::parsePouDocument(const XmlElement& element, std::shared_ptr<Pou> pou)
{
    bool found = false;
    const QString text = formattedText(element, &found);
    if (!found || !pou)
        return false;
    pou->documentation = text;
    return true;
}

bool XmlParser::parseProgramST(const XmlElement& element, QString& text)
{
    bool found = false;
    const QString found_text = formattedText(element, &found);
    if (!found)
        return false;
    text = found_text;
    return true;
}

bool XmlParser::parseLocalVarList(const XmlElement& interfaceElement, std::shared_ptr<Pou> pou)
{
    static const std::map<QString, QString> listToScope = {
        {QStringLiteral("localVars"), QStringLiteral("VAR")},
        {QStringLiteral("inOutVars"), QStringLiteral("VAR_IN_OUT")},
        {QStringLiteral("inputVars"), QStringLiteral("VAR_INPUT")},
        {QStringLiteral("outputVars"), QStringLiteral("VAR_OUTPUT")},
        {QStringLiteral("tempVars"), QStringLiteral("VAR_TEMP")},
        {QStringLiteral("globalVars"), QStringLiteral("VAR_STAT")},
        {QStringLiteral("externalVars"), QStringLiteral("VAR_EXTERNAL")},
    };
    for (XmlElement list = interfaceElement.firstChildElement(); !list.isNull(); list = list.nextSiblingElement()) {
        const auto scope = listToScope.find(list.tagName());
        if (scope == listToScope.end()) {
            // Access paths have no place in a POU here.
            if (list.tagName() == QLatin1String("accessVars"))
                m_report.countElement(list.tagName(), list);
            continue;
        }
        const QString attributes = attributeTextOf(list);
        const QList<XmlElement> variables = XmlBounds::everyBelow(list, QStringLiteral("variable"));
        for (int i = 0; i < variables.size(); ++i) {
            auto variable = std::make_shared<Variable>();
            variable->variableClass = scope->second;
            variable->attributeText = attributes;
            if (parseVariable(variables.at(i), variable))
                pou->addVariable(variable, -1);
        }
    }
    return true;
}

bool XmlParser::parsePouInterface(const XmlElement& pouElement, std::shared_ptr<Pou> pou)
{
    const XmlElement interface = pouElement.firstChildElement(QStringLiteral("interface"));
    if (!pou || interface.isNull() || !interface.hasChildNodes())
        return false;
    if (pou->pouType == FunctionPou) {
        const XmlElement returnType = firstDescendant(interface, QStringLiteral("returnType"));
        if (!returnType.isNull()) {
            const XmlElement first = returnType.firstChildElement();
            if (!first.isNull())
                pou->returnType = typeTextOf(first);
        }
    }
    parseLocalVarList(interface, pou);
    // The interface's own documentation; a file that has none gives the
    // POU the first documentation found below (that of a variable).
    XmlElement documentation = interface.firstChildElement(QStringLiteral("documentation"));
    if (documentation.isNull())
        documentation = firstDescendant(interface, QStringLiteral("documentation"));
    if (!documentation.isNull())
        parsePouDocument(documentation, pou);
    return true;
}

bool XmlParser::parseStructVariable(const XmlElement& dataType, std::shared_ptr<CustomDataTypeList> type)
{
    const XmlElement structElement
        = dataType.firstChildElement(QStringLiteral("baseType")).firstChildElement(QStringLiteral("struct"));
    if (structElement.isNull() || !type)
        return false;
    type->setCustomDataType(CustomStructType);
    for (XmlElement child = structElement.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (!tagIs(child, "variable"))
            continue;
        auto read = std::make_shared<Variable>();
        if (!parseVariable(child, read))
            continue;
        auto member = std::make_shared<Variable>();
        member->name = read->name;
        member->type = read->type;
        member->initialValueText = read->initialValueText;
        member->comment = read->comment;
        member->arrayBaseType = read->arrayBaseType;
        member->isDerived = read->isDerived;
        member->isArray = read->isArray;
        member->dimensions = read->dimensions;
        type->addVariable(member, -1);
    }
    return true;
}

bool XmlParser::parseEnumVariable(const XmlElement& dataType, std::shared_ptr<CustomDataTypeList> type)
{
    const XmlElement enumElement
        = dataType.firstChildElement(QStringLiteral("baseType")).firstChildElement(QStringLiteral("enum"));
    if (enumElement.isNull() || !type)
        return false;
    type->setCustomDataType(CustomEnumType);
    const XmlElement values = enumElement.firstChildElement(QStringLiteral("values"));
    for (XmlElement value = values.firstChildElement(); !value.isNull(); value = value.nextSiblingElement()) {
        if (!tagIs(value, "value"))
            continue;
        auto member = std::make_shared<Variable>();
        member->name = value.attribute(QStringLiteral("name"));
        member->initialValueText = value.attribute(QStringLiteral("value"));
        type->addVariable(member, -1);
    }

    const XmlElement addData = dataType.firstChildElement(QStringLiteral("addData"));
    for (XmlElement data = addData.firstChildElement(); !data.isNull(); data = data.nextSiblingElement()) {
        if (!tagIs(data, "data"))
            continue;
        const XmlElement documentation = data.firstChildElement(QStringLiteral("EnumValueDocumentation"));
        for (XmlElement enumValue = documentation.firstChildElement(); !enumValue.isNull();
             enumValue = enumValue.nextSiblingElement()) {
            const XmlElement name = enumValue.firstChildElement(QStringLiteral("Name"));
            if (!tagIs(enumValue, "EnumValue") || name.isNull())
                continue;
            for (const auto& member : type->variables) {
                if (member->name.compare(name.text(), Qt::CaseInsensitive) != 0)
                    continue;
                bool found = false;
                const QString comment = formattedText(enumValue, &found);
                if (found)
                    member->comment = comment;
                break;
            }
        }
    }
    return true;
}

bool XmlParser::parseDeclaredType(const XmlElement& dataType, std::shared_ptr<CustomDataTypeList> type)
{
    const XmlElement base = dataType.firstChildElement(QStringLiteral("baseType")).firstChildElement();
    const QString typeText = declaredTypeText(base);
    if (typeText.isEmpty() || nestedTooDeep(typeText) || !type)
        return false;
    TypeDeclaration declaration;
    declaration.name = dataType.attribute(QStringLiteral("name"));
    declaration.type = typeText;
    declaration.initialValue = valueText(dataType.firstChildElement(QStringLiteral("initialValue")));
    // What is stored must read back as the same declaration.
    TypeDeclaration check;
    if (!TypeDeclaration::parse(declaration.text(), check) || check.type != typeText.simplified())
        return false;
    type->setCustomDataType(base.tagName().toLower() == QLatin1String("array") ? CustomArrayType : CustomAliasType);
    type->content = declaration.text();
    return true;
}

bool XmlParser::parseDataType(const XmlElement& dataType, std::shared_ptr<CustomDataTypeList> type)
{
    const XmlElement base = dataType.firstChildElement(QStringLiteral("baseType"));
    if (!base.firstChildElement(QStringLiteral("struct")).isNull())
        return parseStructVariable(dataType, type);
    if (!base.firstChildElement(QStringLiteral("enum")).isNull())
        return parseEnumVariable(dataType, type);
    return parseDeclaredType(dataType, type);
}

bool XmlParser::parseCustomDataType(const XmlElement& holder, std::shared_ptr<Configuration> configuration)
{
    const XmlElement addData
        = holder.firstChildElement(QStringLiteral("resource")).firstChildElement(QStringLiteral("addData"));
    if (!configuration || addData.isNull() || !addData.hasChildNodes())
        return false;
    for (XmlElement data = addData.firstChildElement(); !data.isNull(); data = data.nextSiblingElement()) {
        if (!tagIs(data, "data"))
            continue;
        const XmlElement dataType = data.firstChildElement(QStringLiteral("dataType"));
        if (dataType.isNull())
            continue;
        auto type = std::make_shared<CustomDataTypeList>();
        type->name = dataType.attribute(QStringLiteral("name"));
        if (parseDataType(dataType, type))
            configuration->pouManage.addCustomDataTypeList(type);
        else
            reportDataType(dataType);
    }
    return true;
}

void XmlParser::reportDataType(const XmlElement& dataType)
{
    const QString kind = dataType.firstChildElement(QStringLiteral("baseType")).firstChildElement().tagName();
    m_report.countElement(QStringLiteral("dataType (%1)").arg(kind.isEmpty() ? QStringLiteral("?") : kind), dataType);
}

bool XmlParser::parseCustomDataTypes(const XmlElement& root, std::shared_ptr<CustomImportExportInfo> info)
{
    if (root.isNull() || !info)
        return false;
    const XmlElement dataTypes = root.firstChildElement(QStringLiteral("dataTypes"));
    if (dataTypes.isNull() || !dataTypes.hasChildNodes())
        return false;
    for (XmlElement dataType = dataTypes.firstChildElement(); !dataType.isNull();
         dataType = dataType.nextSiblingElement()) {
        if (!tagIs(dataType, "dataType"))
            continue;
        auto type = std::make_shared<CustomDataTypeList>();
        type->name = dataType.attribute(QStringLiteral("name"));
        if (parseDataType(dataType, type))
            info->addCustomDataType(type);
        else
            reportDataType(dataType);
    }
    return !info->customDataTypes.empty();
}

} // namespace ZELStudio
