#include "declarationparser.h"

#include "parsearraystring.h"

#include "helpers/validationExpressions.h"
#include "libmanagerviewer.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "variabletableviewer.h"
#include "zelconfig.h"

#include <QRegularExpression>

#include <limits>

namespace ZELEditor {

namespace {

bool wholeMatch(const QRegularExpression& expression, const QString& text)
{
    const QRegularExpressionMatch match = expression.match(text);
    return match.hasMatch() && match.capturedStart() == 0 && match.capturedLength() == text.size();
}

const QRegularExpression& arrayDeclaration()
{
    static const QRegularExpression expression(QStringLiteral("^%1$").arg(ZELStudio::ARRAYDECLReg));
    return expression;
}

// The text before "," or before "//", whichever stands first; false when
// "//" stands before a ",".
bool beforeCommaOrComment(const QString& text, QString& part, QString& comment)
{
    const int comma = text.indexOf(QLatin1Char(','));
    const int slashes = text.indexOf(QLatin1String("//"));
    if (comma >= 0 && slashes >= 0 && slashes < comma)
        return false;
    if (slashes >= 0)
        comment = text.mid(slashes + 2).trimmed();
    if (comma >= 0)
        part = text.left(comma).trimmed();
    else if (slashes >= 0)
        part = text.left(slashes).trimmed();
    else
        part = text.trimmed();
    return true;
}

} // namespace

DeclarationParser::DeclarationParser(const QString& deviceName, ZELLibManage::LibManagerViewer* libraries)
    : m_deviceName(deviceName)
    , m_libraries(libraries)
{
}

bool DeclarationParser::checkRetain(const QStringList& words)
{
    static const QStringList allowed{QStringLiteral("CONSTANT"), QStringLiteral("RETAIN"),
                                     QStringLiteral("PERSISTENT")};
    for (const QString& word : words) {
        if (!allowed.contains(word))
            return false;
    }
    return true;
}

bool DeclarationParser::handleVarStart(const QString& line, QString& category, QString& flag)
{
    QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return false;
    const QString first = words.takeFirst();
    if (!checkRetain(words))
        return false;
    category = first;
    flag = words.join(QLatin1Char(' '));
    return true;
}

bool DeclarationParser::commentFilter(const QString& line, QString& code, QString& comment)
{
    code.clear();
    comment.clear();
    bool inBlock = false;
    bool semicolon = false;
    int blockLength = 0;
    const int size = line.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = line.at(i);
        const QChar next = i + 1 < size ? line.at(i + 1) : QChar();
        if (inBlock) {
            if (c == QLatin1Char('*') && next == QLatin1Char(')')) {
                inBlock = false;
                blockLength += 2;
                ++i;
                if (!semicolon)
                    code += QString(blockLength, QLatin1Char(' '));
                continue;
            }
            ++blockLength;
            if (semicolon)
                comment += c;
            continue;
        }
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            comment = line.mid(i + 2).trimmed();
            return semicolon;
        }
        if (c == QLatin1Char('(') && next == QLatin1Char('*')) {
            inBlock = true;
            blockLength = 2;
            ++i;
            continue;
        }
        if (c == QLatin1Char('*') && next == QLatin1Char(')')) {
            ++i;
            continue;
        }
        if (c == QLatin1Char(';'))
            semicolon = true;
        code += c;
    }
    return semicolon && !inBlock;
}

bool DeclarationParser::handleOneVar(const QString& line, ZELStudio::VarAttribute& attribute,
                                     const DeclaredNames& accepted, QString& error) const
{
    QString code;
    QString comment;
    if (!commentFilter(line, code, comment))
        return false;
    attribute.documentation = comment;
    const int colon = code.indexOf(QLatin1Char(':'));
    if (colon < 0 || colon == code.size() - 1 || code.at(colon + 1) == QLatin1Char('='))
        return false;
    if (!handleNameAddress(code.left(colon).trimmed(), attribute, accepted, error))
        return false;
    const QString rest = code.mid(colon + 1).trimmed();
    const int semicolon = rest.indexOf(QLatin1Char(';'));
    const QString typePart = rest.left(semicolon).trimmed();
    if (semicolon >= 0 && !rest.mid(semicolon + 1).trimmed().isEmpty())
        return false;
    if (!handleValueDataType(typePart, attribute, error))
        return false;
    return !locatedFunctionBlock(attribute);
}

bool DeclarationParser::locatedFunctionBlock(const ZELStudio::VarAttribute& attribute) const
{
    if (attribute.address.isEmpty() || ZELConfig::getConfigData(QStringLiteral("default/fbinstbound")).toInt() != 1)
        return false;
    const QString type = attribute.dimensions.empty() ? attribute.type : attribute.arrayElementType;
    return VariableTableViewer::hasFunctionBlock(
        type, [this](const QString& name) { return isFunctionBlock(name); }, m_deviceName);
}

bool DeclarationParser::isFunctionBlock(const QString& name) const
{
    return m_libraries
        && m_libraries->getFunctionDataByName(name).funcType.compare(QLatin1String("functionblock"),
                                                                     Qt::CaseInsensitive)
        == 0;
}

bool DeclarationParser::handleNameAddress(const QString& text, ZELStudio::VarAttribute& attribute,
                                          const DeclaredNames& accepted, QString& error) const
{
    static const QRegularExpression at(QStringLiteral("\\bAT\\b"));
    if (!at.match(text).hasMatch()) {
        if (!checkName(text, accepted))
            return false;
        attribute.name = text;
        return true;
    }
    const QStringList parts = text.split(at);
    if (parts.size() != 2)
        return false;
    const QString address = parts.at(1).trimmed();
    const QString name = parts.at(0).trimmed();
    if (!checkAddress(address, error) || !checkName(name, accepted))
        return false;
    attribute.address = address;
    attribute.name = name;
    return true;
}

bool DeclarationParser::checkName(const QString& name, const DeclaredNames& accepted)
{
    if (!wholeMatch(ZELStudio::reValidVarName, name))
        return false;
    return !accepted.contains(name);
}

bool DeclarationParser::checkAddress(const QString& address, QString& error) const
{
    if (address.isEmpty() || !wholeMatch(ZELStudio::reVarAddress, address))
        return false;
    QString rest = address.mid(1);
    QString zone = rest.left(1).toUpper();
    if (zone == QLatin1String("I") || zone == QLatin1String("Q") || zone == QLatin1String("M"))
        rest.remove(0, 1);
    else {
        zone = QStringLiteral("SM");
        rest.remove(0, 2);
    }
    QChar size;
    if (!rest.isEmpty() && rest.at(0).isLetter()) {
        size = rest.at(0).toUpper();
        rest.remove(0, 1);
    }
    const QStringList parts = rest.split(QLatin1Char('.'));
    if (parts.size() > 1 && !size.isNull() && size != QLatin1Char('X'))
        return false;

    // The byte number is read in 64 bits: a number that does not fit, or
    // whose first byte would not, is no address of any zone.
    bool ok = false;
    const qint64 index = parts.at(0).toLongLong(&ok);
    int width = 1;
    if (size == QLatin1Char('W'))
        width = 2;
    else if (size == QLatin1Char('D'))
        width = 4;
    else if (size == QLatin1Char('L'))
        width = 8;
    if (!ok || index > std::numeric_limits<qint64>::max() / width - 1) {
        error = tr("Address out of range") + QStringLiteral(" ([") + address + QStringLiteral("])");
        return false;
    }
    const qint64 last = index * width + width - 1;
    const int limit = zoneLimit(zone);
    if (limit == -1 || last <= limit)
        return true;
    QString range;
    if (zone == QLatin1String("I"))
        range = tr("Addressing range of I area");
    else if (zone == QLatin1String("Q"))
        range = tr("Addressing range of Q area");
    else if (zone == QLatin1String("M"))
        range = tr("Addressing range of M area");
    else
        range = tr("Addressing range of SM area");
    error = tr("Address out of range") + QStringLiteral(" ([") + address + QLatin1Char(']') + range
        + QStringLiteral(":0~") + QString::number(limit) + QLatin1Char(')');
    return false;
}

int DeclarationParser::zoneLimit(const QString& zone) const
{
    const auto known = m_zoneLimits.constFind(zone);
    if (known != m_zoneLimits.cend())
        return *known;
    const int limit =
        ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance()->getMaxByteIndexByZone(m_deviceName, zone);
    m_zoneLimits.insert(zone, limit);
    return limit;
}

bool DeclarationParser::handleValueDataType(const QString& text, ZELStudio::VarAttribute& attribute,
                                            QString& error) const
{
    QString type = text.trimmed();
    QString value;
    const int assign = text.indexOf(QLatin1String(":="));
    if (assign >= 0) {
        type = text.left(assign).trimmed();
        value = text.mid(assign + 2).trimmed();
    }
    if (!value.isEmpty()) {
        if (attribute.address.contains(QLatin1String("SM"), Qt::CaseInsensitive)) {
            error = tr("SM area is read only");
            return false;
        }
        if (attribute.address.contains(QLatin1Char('I'), Qt::CaseInsensitive)) {
            error = tr("I area is read only");
            return false;
        }
    }
    attribute.initialValueText = value;
    if (!checkDataType(type))
        return false;
    attribute.type = type;
    if (type.startsWith(QLatin1String("ARRAY"), Qt::CaseInsensitive))
        handleArrayDataType(attribute);
    return true;
}

bool DeclarationParser::checkDataType(const QString& type)
{
    if (type.startsWith(QLatin1String("ARRAY"), Qt::CaseInsensitive)) {
        QString compact = type;
        compact.remove(QRegularExpression(QStringLiteral("\\s")));
        return arrayDeclaration().match(compact.toUpper()).hasMatch();
    }
    return wholeMatch(ZELStudio::reValidVarName, type) || type.startsWith(QLatin1String("REF_TO"), Qt::CaseInsensitive)
        || type.startsWith(QLatin1String("POINTER TO"), Qt::CaseInsensitive);
}

void DeclarationParser::handleArrayDataType(ZELStudio::VarAttribute& attribute)
{
    ZELEditor::parseArrayString(attribute.type, attribute);
}

bool DeclarationParser::handleEnumVar(const QString& line, ZELStudio::VarAttribute& attribute,
                                      const DeclaredNames& accepted, QString& error) const
{
    if (line.count(QLatin1Char(',')) > 1)
        return false;
    QString name;
    QString comment;
    const int assign = line.indexOf(QLatin1String(":="));
    if (assign >= 0) {
        QString value;
        if (!handleNameAddress(line.left(assign).trimmed(), attribute, accepted, error)
            || !beforeCommaOrComment(line.mid(assign + 2).trimmed(), value, comment))
            return false;
        if (value.isEmpty() || !wholeMatch(ZELStudio::reValidNumberName, value))
            return false;
        attribute.initialValueText = value;
    } else {
        if (!beforeCommaOrComment(line.trimmed(), name, comment)
            || !handleNameAddress(name, attribute, accepted, error))
            return false;
    }
    attribute.documentation = comment;
    return true;
}

} // namespace ZELEditor
