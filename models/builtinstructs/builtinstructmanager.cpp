#include "builtinstructmanager.h"

#include <QFileInfo>

#include "apppaths.h"
#include "libraryjson.h"
#include "variablelists.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>

static void initBuiltInStructResource()
{
    // The resource lives in a static library: register it before first use.
    Q_INIT_RESOURCE(builtinstructs);
}

namespace ZELStudio {

std::map<std::string, DUTContent> INTERNALSTRUCT;

namespace {

// An array member's element type and bounds, from a text such as
// "ARRAY[0..3] OF USINT" or "ARRAY[1..2, 0..9] OF INT".
void fillArrayMember(Variable& variable, const QString& type)
{
    const QStringList pieces = type.split(QRegularExpression(QStringLiteral("OF"),
                                                             QRegularExpression::CaseInsensitiveOption));
    if (pieces.size() >= 2)
        variable.arrayBaseType = pieces.at(1).trimmed();
    const int open = type.indexOf(QLatin1Char('['));
    if (open < 0 || !type.contains(QLatin1Char(']')))
        return;
    const int close = type.indexOf(QLatin1Char(']'), open + 1);
    if (close < 0)
        return;
    const QString ranges = type.mid(open + 1, close - open - 1);
    for (const QString& dimension : ranges.split(QLatin1Char(','))) {
        const QStringList bounds = dimension.split(QStringLiteral(".."));
        if (bounds.size() >= 2)
            variable.dimensions.emplace_back(bounds.at(0), bounds.at(1));
    }
    variable.isArray = true;
}

} // namespace

std::shared_ptr<CustomDataTypeList> BuiltInStructManager::makeDataType(const DUTContent& content)
{
    auto dataType = std::make_shared<CustomDataTypeList>();
    dataType->name = QString::fromStdString(content.name);
    dataType->setCustomDataType(content.kind == DUTEnum ? CustomEnumType : CustomStructType);
    for (const auto& member : content.members) {
        auto variable = std::make_shared<Variable>();
        variable->name = QString::fromStdString(member.first);
        const QString text = QString::fromStdString(member.second);
        if (content.kind == DUTEnum) {
            variable->initialValueText = text;
        } else {
            variable->type = text;
            if (text.startsWith(QLatin1String("ARRAY"), Qt::CaseInsensitive))
                fillArrayMember(*variable, text);
        }
        dataType->addVariable(std::move(variable), -1);
    }
    return dataType;
}

std::string BuiltInStructManager::keyOf(const QString& typeName)
{
    std::string key = typeName.toUtf8().toStdString();
    for (char& c : key) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    }
    return key;
}

const DUTContent* BuiltInStructManager::find(const QString& typeName)
{
    const auto it = INTERNALSTRUCT.find(keyOf(typeName));
    return it == INTERNALSTRUCT.end() ? nullptr : &it->second;
}

void BuiltInStructManager::setBuiltInStruct()
{
    INTERNALSTRUCT.clear();
    initBuiltInStructResource();
    if (!readLibFromFile(builtInFile()))
        qDebug() << "parse builtInStruct failed";
    setExternalStruct();
}

void BuiltInStructManager::setExternalStruct()
{
    // The imported data types are optional: without the file there are
    // none, which is not worth a line at every start.
    const QString path = AppPaths::findDataFile(externalFileName());
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    if (!readLibFromFile(path))
        qWarning() << "parse externImportDataType failed:" << path;
}

void BuiltInStructManager::init()
{
    initBuiltInStructResource();
    if (!readLibFromFile(builtInFile()))
        qDebug() << "parse builtInStruct failed";
}

bool BuiltInStructManager::readLibFromFile(const QString& path)
{
    QJsonObject root;
    QJsonParseError error{};
    if (!LibraryJson::readRoot(path, root, &error)) {
        if (error.error != QJsonParseError::NoError)
            qDebug() << "QJsonParseError" << int(error.error);
        return false;
    }
    parseJsonData(root);
    return true;
}

void BuiltInStructManager::parseJsonData(const QJsonObject& root)
{
    LibraryJson::forEachObject(root.value(QLatin1String("data")), [](const QJsonObject& object) {
        const QString name = LibraryJson::stringOf(object, "funcName");
        if (!LibraryJson::hasString(object, "funcType") || name.isEmpty())
            return;
        DUTContent content;
        content.name = name.toUtf8().toStdString();
        content.kind = LibraryJson::stringOf(object, "funcType") == QLatin1String("enum") ? DUTEnum : DUTStruct;
        parseStructVarJson(object.value(QLatin1String("funcDetailsData")), content.members);
        content.dataType = makeDataType(content);
        // The first definition of a name wins: an imported type never
        // replaces a built-in one.
        INTERNALSTRUCT.emplace(keyOf(name), std::move(content));
    });
}

void BuiltInStructManager::parseStructVarJson(const QJsonValue& details,
                                              std::vector<std::pair<std::string, std::string>>& members)
{
    LibraryJson::forEachObject(details, [&members](const QJsonObject& object) {
        const QString name = LibraryJson::stringOf(object, "paragram");
        if (name.isEmpty())
            return;
        const QString type = LibraryJson::stringOf(object, "type");
        const QString text = type.isEmpty() ? LibraryJson::stringOf(object, "value") : type;
        members.emplace_back(name.toUtf8().toStdString(), text.toUtf8().toStdString());
    });
}

} // namespace ZELStudio
