#include "declarationlookup.h"

#include "builtinstructmanager.h"
#include "iectables.h"
#include "iomappingwalk.h"
#include "liblookups.h"
#include "log.h"
#include "parsearraystring.h"
#include "qsingleton.h"
#include "validationExpressions.h"
#include "variable.h"
#include "variablelists.h"
#include "store/zelparsermanager.h"

#include <QElapsedTimer>
#include <QRegularExpression>

namespace ZELStudio {

namespace {

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

bool matchesWhole(const QString& pattern, const QString& text)
{
    const QRegularExpression re(QStringLiteral("^(?:%1)$").arg(pattern), QRegularExpression::CaseInsensitiveOption);
    return re.isValid() && re.match(text).hasMatch();
}

// What one attempt may change, so that a failed attempt leaves nothing
// behind for the next source.
struct Attempt
{
    Attempt(QStringList& parts, VarAttribute& attr, QString& pattern)
        : parts(parts)
        , attr(attr)
        , pattern(pattern)
        , savedParts(parts)
        , savedAttr(attr)
        , savedPattern(pattern)
    {
    }
    bool done(bool found)
    {
        if (!found) {
            parts = savedParts;
            attr = savedAttr;
            pattern = savedPattern;
        }
        return found;
    }
    QStringList& parts;
    VarAttribute& attr;
    QString& pattern;
    const QStringList savedParts;
    const VarAttribute savedAttr;
    const QString savedPattern;
};

void descend(QStringList& parts, VarAttribute& attr, QString& pattern)
{
    pattern += QStringLiteral("\\.");
    attr.name += QLatin1Char('.');
    parts.removeFirst();
}

} // namespace

DeclarationLookup::DeclarationLookup()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    m_clock = [timer] { return timer->elapsed(); };
}

bool DeclarationLookup::searchVarAttr(const QString& device, const QString& pou, const QString& varName,
                                      VarAttribute& attr) const
{
    const qint64 started = m_clock();
    const QString expression = varName.toUpper().trimmed();
    if (searchConstantExpr(device, expression, attr)) {
        attr.extraNumber = Constant;
        return true;
    }
    if (searchBitVariable(device, expression, attr)) {
        attr.extraNumber = BitAccess;
        return true;
    }
    static const QRegularExpression composite(QStringLiteral("^(?:%1)$").arg(CompositeReg),
                                              QRegularExpression::CaseInsensitiveOption);
    if (!composite.match(expression).hasMatch())
        return false;
    QString filtered;
    if (!bracketFilter(varName, filtered))
        return false;
    filtered.remove(QLatin1Char(' '));
    QStringList parts = filtered.toUpper().split(QLatin1Char('.'), Qt::KeepEmptyParts);
    QString pattern;

    bool found = false;
    // The store's own index, read in place: a lookup runs per LD element.
    const auto pouObject = store()->getPou(device, pou);
    if (pouObject && !pouObject->variables.nameIndex.empty()) {
        Attempt attempt(parts, attr, pattern);
        found = attempt.done(
            searchVarAttrInVarTable(device, pou, pouObject->variables.nameIndex, parts, attr, pattern));
    }
    if (!found) {
        Attempt attempt(parts, attr, pattern);
        found = attempt.done(searchVarAttrFromGVL(device, parts, attr, pattern));
    }
    if (!found) {
        Attempt attempt(parts, attr, pattern);
        found = attempt.done(searchVarAttrFromIOMapping(device, parts, attr, pattern));
    }

    if (found) {
        QString compact = expression;
        compact.remove(QLatin1Char(' '));
        const bool indexed = pattern.endsWith(ARRAYIndexReg);
        if (matchesWhole(pattern, compact)) {
            if (indexed)
                attr.scope = attr.type;
            const int split = attr.name.indexOf(QStringLiteral("__"));
            if ((attr.extraNumber == GlobalUnqualified || attr.extraNumber == GlobalQualified) && split >= 0) {
                const QString rest = attr.extraNumber == GlobalUnqualified
                                         ? compact
                                         : compact.mid(compact.indexOf(QLatin1Char('.')) + 1);
                attr.name = QStringLiteral("%1__%2").arg(attr.name.left(split), rest).toUpper();
            } else {
                attr.name = compact.toUpper();
            }
        } else if (!(indexed && matchesWhole(pattern.left(pattern.size() - ARRAYIndexReg.size()), compact))) {
            found = false;
        }
    }
    if (found) {
        if (attr.extraNumber == GlobalUnqualified || attr.extraNumber == GlobalQualified
            || attr.extraNumber == IoVariable)
            attr.attributes = QStringLiteral("GVL");
    } else {
        attr = VarAttribute();
    }
    ZELLogger::writeLogInfo(quint64(qMax<qint64>(0, m_clock() - started)),
                            QStringLiteral("searchVarAttr, varName:%1, ret[%2]").arg(varName).arg(found ? 1 : 0), 1);
    return found;
}

bool DeclarationLookup::searchConstantExpr(const QString& device, const QString& expression, VarAttribute& attr) const
{
    const QString text = expression.trimmed();
    static const std::pair<const QRegularExpression*, const char*> literals[] = {
        {&reDate, "DATE"},        {&reDateTime, "DT"},     {&reTOD, "TOD"},         {&reTIME, "TIME"},
        {&reLTIME, "TIME"},       {&reNumber, "INTEGER"},  {&reHexNumber, "HEX"},   {&reOctNumber, "OCT"},
        {&reBinNumber, "BIN"},    {&reBoolean, "BOOL"},
    };
    for (const auto& literal : literals) {
        if (literal.first->match(text).hasMatch()) {
            attr.scope = QStringLiteral("CONSTANT");
            attr.type = QLatin1String(literal.second);
            return true;
        }
    }
    for (const auto& type : store()->getEnumDUTList(device)) {
        if (!type)
            continue;
        for (const auto& value : type->variables) {
            if (!value)
                continue;
            // Names come from the project: escaped, so a name is matched as
            // written and never read as a pattern.
            const QRegularExpression re(QStringLiteral("(^%1\\s*#\\s*%2$)")
                                            .arg(QRegularExpression::escape(type->name),
                                                 QRegularExpression::escape(value->name)),
                                        QRegularExpression::CaseInsensitiveOption);
            if (re.match(text).hasMatch()) {
                attr.scope = QStringLiteral("CONSTANT");
                attr.type = QStringLiteral("ENUMERATE");
                return true;
            }
        }
    }
    return false;
}

bool DeclarationLookup::searchBitVariable(const QString&, const QString& expression, VarAttribute& attr)
{
    const int dot = expression.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    const QString bit = expression.mid(dot + 1);
    if (!digits.match(bit).hasMatch() || bit.size() > 3 || bit.toInt() > 63)
        return false;
    attr.scope = QStringLiteral("BOOL");
    return true;
}

bool DeclarationLookup::bracketFilter(const QString& text, QString& out)
{
    int depth = 0;
    QString pending;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool nameChar = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')
            || (u > 127 && c.isLetterOrNumber()) || c == QLatin1Char('.') || c == QLatin1Char('_');
        if (nameChar) {
            if (depth == 0)
                pending += c;
        } else if (c == QLatin1Char('[')) {
            if (depth == 0) {
                out += pending;
                pending.clear();
            }
            ++depth;
        } else if (c == QLatin1Char(']')) {
            --depth;
        }
    }
    if (depth != 0)
        return false;
    out += pending;
    return true;
}

bool DeclarationLookup::searchVarAttrInVarTable(const QString& device, const QString& owner,
                                                const VariableMap& variables, QStringList& parts, VarAttribute& attr,
                                                QString& pattern) const
{
    if (parts.isEmpty())
        return false;
    const auto it = variables.find(parts.first().toUtf8().toStdString());
    if (it == variables.end() || !it->second)
        return false;
    const Variable& variable = *it->second;
    attr.name += variable.name;
    pattern += QRegularExpression::escape(QString::fromStdString(it->first));
    const bool isArray = !variable.dimensions.empty();
    if (parts.size() == 1) {
        attr.scope = variable.type.toUpper();
        if (isArray) {
            attr.type = variable.arrayBaseType.toUpper();
            pattern += ARRAYIndexReg;
        }
        attr.documentation = variable.comment;
        attr.extraNumber = PouVariable;
        attr.extraText2 = variable.name;
        attr.extraText1 = owner;
        return true;
    }
    QString typeName = variable.type;
    if (isArray) {
        typeName = variable.arrayBaseType;
        pattern += ARRAYIndexReg;
    }
    {
        Attempt attempt(parts, attr, pattern);
        if (attempt.done(searchBuiltInStruct(typeName, parts, attr, pattern)))
            return true;
    }
    bool userType = false;
    {
        Attempt attempt(parts, attr, pattern);
        userType = attempt.done(searchMember(device, typeName, parts, attr, pattern));
    }
    if (!m_library) {
        if (!userType)
            ZELLogger::writeLogInfo(0, QStringLiteral("searchVarAttr: no library panel, %1 not looked up as a function block")
                                           .arg(typeName), false);
        return userType;
    }
    const auto block = m_library->getFunctionBlock(typeName);
    if (block.funcName.isEmpty())
        return userType;
    return searchFunctionBlock(device, typeName, parts, attr, pattern);
}

bool DeclarationLookup::searchBuiltInStruct(const QString& typeName, QStringList& parts, VarAttribute& attr,
                                            QString& pattern) const
{
    for (const auto& entry : INTERNALSTRUCT) {
        const DUTContent& type = entry.second;
        const QString name = QString::fromStdString(type.name);
        if (name.compare(typeName, Qt::CaseInsensitive) != 0)
            continue;
        descend(parts, attr, pattern);
        attr.arrayElementType = name;
        for (const auto& member : type.members) {
            const QString memberName = QString::fromStdString(member.first);
            if (parts.isEmpty() || memberName.compare(parts.first(), Qt::CaseInsensitive) != 0)
                continue;
            attr.name += memberName;
            pattern += QRegularExpression::escape(memberName);
            attr.scope = QString::fromStdString(member.second).toUpper();
            attr.extraNumber = BuiltInMember;
            attr.extraText1 = name;
            attr.extraText2 = memberName;
            return true;
        }
        return false;
    }
    return false;
}

bool DeclarationLookup::searchMember(const QString& device, const QString& typeName, QStringList& parts,
                                     VarAttribute& attr, QString& pattern) const
{
    if (!store()->getCustomDataType(device, typeName))
        return false;
    descend(parts, attr, pattern);
    return searchVarAttrFromDUT(device, parts, typeName, attr, pattern);
}

bool DeclarationLookup::searchFunctionBlock(const QString& device, const QString& typeName, QStringList& parts,
                                            VarAttribute& attr, QString& pattern) const
{
    const auto block = store()->getPou(device, typeName);
    if (block && !block->variables.nameIndex.empty()) {
        descend(parts, attr, pattern);
        if (!searchVarAttrInVarTable(device, typeName, block->variables.nameIndex, parts, attr, pattern))
            return false;
        attr.extraNumber = FunctionBlockPin;
        attr.extraText1 = typeName;
        return true;
    }
    descend(parts, attr, pattern);
    if (parts.size() != 1)
        return false;
    const auto entry = m_library->getFunctionBlock(typeName);
    for (const auto& pin : entry.funcDetailsData) {
        if (pin.paragram.toUpper() != parts.first().toUpper())
            continue;
        attr.name += pin.paragram;
        pattern += QRegularExpression::escape(pin.paragram);
        attr.scope = pin.type.toUpper();
        if (STRINGTODATATYPE.find(pin.type.toUpper().toStdString()) == STRINGTODATATYPE.end()
            && pin.type.trimmed().startsWith(QLatin1String("ARRAY"), Qt::CaseInsensitive)) {
            VarAttribute array;
            ZELEditor::parseArrayString(pin.type, array);
            if (!array.dimensions.empty()) {
                attr.type = array.arrayElementType.toUpper();
                pattern += ARRAYIndexReg;
            }
        }
        attr.documentation = pin.message;
        attr.extraNumber = FunctionBlockPin;
        attr.extraText1 = typeName;
        attr.extraText2 = pin.paragram;
        return true;
    }
    return false;
}

bool DeclarationLookup::searchVarAttrFromDUT(const QString& device, QStringList& parts, const QString& typeName,
                                             VarAttribute& attr, QString& pattern) const
{
    const auto type = store()->getCustomDataType(device, typeName);
    if (!type || type->nameIndex.empty())
        return false;
    attr.arrayElementType = typeName;
    return searchVarAttrInVarTable(device, typeName, type->nameIndex, parts, attr, pattern);
}

bool DeclarationLookup::searchVarAttrFromGVL(const QString& device, QStringList& parts, VarAttribute& attr,
                                             QString& pattern) const
{
    const auto lists = store()->getAllGlobalList(device);
    if (parts.size() > 1) {
        for (const auto& list : lists) {
            if (!list || list->nameIndex.empty() || list->name.compare(parts.first(), Qt::CaseInsensitive) != 0)
                continue;
            Attempt attempt(parts, attr, pattern);
            const QString listName = parts.first();
            attr.name += QStringLiteral("%1__").arg(listName);
            pattern += QStringLiteral("%1\\.").arg(QRegularExpression::escape(listName));
            parts.removeFirst();
            if (attempt.done(searchVarAttrInVarTable(device, listName, list->nameIndex, parts, attr, pattern))) {
                attr.extraNumber = GlobalQualified;
                return true;
            }
            break;
        }
    }
    for (const auto& list : lists) {
        if (!list)
            continue;
        QStringList copy = parts;
        Attempt attempt(copy, attr, pattern);
        const QString before = attr.name;
        attr.name.clear();
        if (attempt.done(searchVarAttrInVarTable(device, list->name, list->nameIndex, copy, attr, pattern))) {
            attr.name = before + QStringLiteral("%1__").arg(list->name) + attr.name;
            attr.extraNumber = GlobalUnqualified;
            parts = copy;
            return true;
        }
    }
    return false;
}

bool DeclarationLookup::searchVarAttrFromIOMapping(const QString& device, QStringList& parts, VarAttribute& attr,
                                                   QString& pattern) const
{
    if (parts.isEmpty())
        return false;
    const QString wanted = parts.first().toLower();
    return visitIoMappedConfigurations(device, [&](std::shared_ptr<HardwareConfiguration> configuration) {
        ZELParserManager::IoVariableMap map;
        store()->getIoMappingVariable(configuration, map);
        const auto it = map.constFind(wanted);
        if (it == map.constEnd())
            return false;
        attr.documentation = it->description;
        attr.scope = it->dataType;
        pattern += QRegularExpression::escape(it.key());
        attr.extraNumber = IoVariable;
        attr.extraText2 = parts.first();
        attr.extraText1 = QStringLiteral("_Default__");
        return true;
    });
}

} // namespace ZELStudio
