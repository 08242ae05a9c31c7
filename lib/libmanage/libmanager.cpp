#include "libmanager.h"

#include "apppaths.h"
#include "builtinstructmanager.h"
#include "libraryjson.h"
#include "log/log.h"
#include "zelconfig.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSet>
#include <QCoreApplication>

static void initCatalogueResource()
{
    // The resource lives in a static library: register it before first use.
    Q_INIT_RESOURCE(libcatalogue);
}

using ZELStudio::AppPaths;
using ZELStudio::LibraryJson::forEachObject;
using ZELStudio::LibraryJson::hasString;
using ZELStudio::LibraryJson::stringOf;

namespace {

const QString FunctionBlockKind = QStringLiteral("functionblock");
const QString FunctionKind = QStringLiteral("function");

// Writes the whole file or nothing: a failed write keeps the old file.
bool writeWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        ZELLogger::writeLogInfo(2,
                                QCoreApplication::translate("LibManager", "Library file could not be written: %1 (%2)")
                                    .arg(path, file.errorString()),
                                false);
        return false;
    }
    return true;
}

bool isEnglish()
{
    return ZELConfig::getLanguageType() == 0;
}

} // namespace

bool LibManager::LibType::operator==(const LibType& other) const
{
    return companyName.compare(other.companyName, Qt::CaseInsensitive) == 0
        && libName.compare(other.libName, Qt::CaseInsensitive) == 0;
}

// ------------------------------------------------------------------ loading

void LibManager::init()
{
    if (!readLibFromFile(getDefaultLibConfigPath(), m_defaultLibs))
        qDebug() << "parse defaultlib failed";
    writeConfigFileForCompiler();
    initExternImportLib();
}

bool LibManager::readLibFromFile(const QString& path, QList<LibType>& list)
{
    QJsonObject root;
    if (!ZELStudio::LibraryJson::readRoot(path, root))
        return false;
    parseStandardLibInfo(root);
    parseJsonData(root, list);
    return true;
}

bool LibManager::parseStandardLibInfo(const QJsonObject& root)
{
    const QJsonValue value = root.value(QLatin1String("libInfo"));
    if (!value.isObject())
        return false;
    const QJsonObject info = value.toObject();
    if (!hasString(info, "companyName") || !hasString(info, "libName") || !hasString(info, "version"))
        return false;
    m_companyName = stringOf(info, "companyName");
    m_libName = stringOf(info, "libName");
    m_version = stringOf(info, "version");
    return true;
}

void LibManager::parseJsonData(const QJsonObject& root, QList<LibType>& list)
{
    forEachObject(root.value(QLatin1String("data")), [&list](const QJsonObject& object) {
        LibType group;
        group.libTypeId = stringOf(object, "libTypeId");
        group.libTypeName = stringOf(object, "libTypeName");
        parseLibTypeDataJson(object.value(QLatin1String("libTypeData")), group);
        list.append(group);
    });
}

void LibManager::parseLibTypeDataJson(const QJsonValue& value, LibType& group)
{
    forEachObject(value, [&group](const QJsonObject& object) {
        LibTypeData entry;
        entry.funcType = stringOf(object, "funcType");
        entry.funcName = stringOf(object, "funcName");
        entry.funcMessage = stringOf(object, "funcMessage");
        entry.funcPos = stringOf(object, "funcPos");
        entry.funcOutputData = stringOf(object, "funcOutputData");
        entry.generationEnable = stringOf(object, "generationEnable");
        entry.funcbody = stringOf(object, "funcbody");
        parseLibFuncDetailsDataJson(object.value(QLatin1String("funcDetailsData")), entry);
        group.libTypeData.append(entry);
    });
}

void LibManager::parseLibFuncDetailsDataJson(const QJsonValue& value, LibTypeData& entry)
{
    forEachObject(value, [&entry](const QJsonObject& object) {
        entry.funcDetailsData.append(LibFuncDetailsData(stringOf(object, "declare"), stringOf(object, "message"),
                                                        stringOf(object, "paragram"), stringOf(object, "type"),
                                                        stringOf(object, "pinAttribute")));
    });
}

QStringList LibManager::importedLibFolders()
{
    QStringList folders;
    if (!AppPaths::appdataPath().isEmpty())
        folders << AppPaths::userDataFile(QStringLiteral("lib"));
    folders << AppPaths::programDir() + QStringLiteral("/lib");
    return folders;
}

QString LibManager::installedLibFile(const QString& company, const QString& libName, const QString& version)
{
    const QString relative = QStringLiteral("%1/%2/%3/Default/%1_%2_%3.json").arg(company, libName, version);
    const QStringList folders = importedLibFolders();
    for (const QString& folder : folders) {
        const QString path = folder + QLatin1Char('/') + relative;
        if (QFileInfo(path).isFile())
            return path;
    }
    return folders.first() + QLatin1Char('/') + relative;
}

void LibManager::initExternImportLib()
{
    m_importedLibs.clear();
    // A per-user file hides the installed one of the same relative path.
    QSet<QString> seen;
    for (const QString& folder : importedLibFolders()) {
        const QDir root(folder);
        QDirIterator walk(folder, {QStringLiteral("*.json")}, QDir::Files | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QString path = walk.next();
            const QString relative = root.relativeFilePath(path);
            if (seen.contains(relative))
                continue;
            seen.insert(relative);
            readExternImportLibFromFile(path);
        }
    }
}

bool LibManager::parseExternImportLib(const QString& path)
{
    return readExternImportLibFromFile(path);
}

bool LibManager::readExternImportLibFromFile(const QString& path)
{
    QJsonObject root;
    if (!ZELStudio::LibraryJson::readRoot(path, root))
        return false;
    return parseExternImportLibJsonData(root);
}

bool LibManager::parseExternImportLibJsonData(const QJsonObject& root)
{
    const QJsonValue dataValue = root.value(QLatin1String("data"));
    const QJsonValue infoValue = root.value(QLatin1String("libInfo"));
    if (!dataValue.isObject() || !infoValue.isObject())
        return false;
    const QJsonObject info = infoValue.toObject();
    const QJsonObject data = dataValue.toObject();
    if (!hasString(info, "companyName") || !hasString(info, "libCategory") || !hasString(info, "libName")
        || !hasString(info, "version") || !data.value(QLatin1String("libTypeData")).isArray())
        return false;
    LibType library;
    library.companyName = stringOf(info, "companyName");
    library.libTypeName = stringOf(info, "libCategory");
    library.libName = stringOf(info, "libName");
    library.version = stringOf(info, "version");
    parseDependLibDataJson(info.value(QLatin1String("dependLibInfo")), library);
    parseLibTypeDataJson(data.value(QLatin1String("libTypeData")), library);
    m_importedLibs.append(library);
    return true;
}

void LibManager::parseDependLibDataJson(const QJsonValue& value, LibType& library)
{
    forEachObject(value, [&library](const QJsonObject& object) {
        if (!hasString(object, "companyName") || !hasString(object, "libName") || !hasString(object, "version"))
            return;
        LibType dependency;
        dependency.companyName = stringOf(object, "companyName");
        dependency.libName = stringOf(object, "libName");
        dependency.version = stringOf(object, "version");
        library.dependLibInfo.append(dependency);
    });
}

// ---------------------------------------------------------------- accessors

QString LibManager::getDefaultLibConfigPath()
{
    initCatalogueResource();
    return isEnglish() ? QStringLiteral(":/resource/config/config_en.json")
                       : QStringLiteral(":/resource/config/config.json");
}

QString LibManager::getUserDIYLibConfigPath()
{
    AppPaths::ensureAppdataPath();
    return AppPaths::userDataFile(isEnglish() ? QStringLiteral("userConfig_en.json")
                                              : QStringLiteral("userConfig.json"));
}

// ------------------------------------------------------------ picker groups

QList<LibManager::TypeName> LibManager::defaultPickerGroups(Kind kind) const
{
    // A category takes the kind of its first entry and lists every entry
    // under that label.
    QList<TypeName> groups;
    for (const LibType& category : m_defaultLibs) {
        TypeName group;
        QString label;
        bool blocks = false;
        bool functions = false;
        for (const LibTypeData& entry : category.libTypeData) {
            if (group.name.isEmpty()) {
                group.name = category.libTypeName;
                if (entry.funcType == FunctionBlockKind) {
                    label = QStringLiteral("FUNCTION_BLOCK");
                    blocks = true;
                } else if (entry.funcType == FunctionKind) {
                    label = QStringLiteral("FUNCTION");
                    functions = true;
                }
            }
            group.attrs.append(Attr(entry.funcName, label));
        }
        if ((kind == Kind::FunctionBlocks && blocks) || (kind == Kind::Functions && functions))
            groups.append(group);
    }
    return groups;
}

QList<LibManager::TypeName> LibManager::pickerGroups(const QList<LibType>& libs, Kind kind)
{
    const QString wanted = kind == Kind::FunctionBlocks ? FunctionBlockKind : FunctionKind;
    const QString label = kind == Kind::FunctionBlocks ? QStringLiteral("FUNCTION_BLOCK") : QStringLiteral("FUNCTION");
    QList<TypeName> groups;
    for (const LibType& lib : libs) {
        TypeName group;
        group.name = lib.libTypeName;
        for (const LibTypeData& entry : lib.libTypeData) {
            if (entry.funcType == wanted)
                group.attrs.append(Attr(entry.funcName, label));
        }
        if (!group.attrs.isEmpty())
            groups.append(group);
    }
    return groups;
}

QList<LibManager::TypeName> LibManager::getDefaultLibCategoryList() const
{
    return defaultPickerGroups(Kind::FunctionBlocks);
}

QList<LibManager::TypeName> LibManager::getDefaultLibFuncList() const
{
    return defaultPickerGroups(Kind::Functions);
}

QList<LibManager::TypeName> LibManager::getImportLibFBList() const
{
    return pickerGroups(m_importedLibs, Kind::FunctionBlocks);
}

QList<LibManager::TypeName> LibManager::getImportLibFuncList() const
{
    return pickerGroups(m_importedLibs, Kind::Functions);
}

QList<LibManager::TypeName> LibManager::getUserDIYLibFBList(bool withImported) const
{
    QList<TypeName> groups = pickerGroups(m_userLibs, Kind::FunctionBlocks);
    if (withImported)
        groups += getImportLibFBList();
    return groups;
}

QList<LibManager::TypeName> LibManager::getUserDIYLibFuncList(bool withImported) const
{
    QList<TypeName> groups = pickerGroups(m_userLibs, Kind::Functions);
    if (withImported)
        groups += getImportLibFuncList();
    return groups;
}

LibManager::TypeName LibManager::getInternalDutLibList()
{
    TypeName group;
    group.name = QStringLiteral("Application");
    for (const auto& entry : ZELStudio::INTERNALSTRUCT)
        group.attrs.append(Attr(QString::fromStdString(entry.second.name), QStringLiteral("Type")));
    return group;
}

// ------------------------------------------------------------- user library

void LibManager::addUserDIYLib(const LibType& group)
{
    m_userLibs.append(group);
}

void LibManager::addUserDIYLib(const QString& groupName, const LibTypeData& entry)
{
    if (groupName.isEmpty())
        return;
    for (LibType& group : m_userLibs) {
        if (group.libTypeName == groupName) {
            group.libTypeData.append(entry);
            return;
        }
    }
}

void LibManager::deleteUserDIYLib(const QString& groupName)
{
    if (groupName.isEmpty())
        return;
    for (int i = 0; i < m_userLibs.size(); ++i) {
        if (m_userLibs.at(i).libTypeName == groupName) {
            m_userLibs.removeAt(i);
            return;
        }
    }
}

bool LibManager::isAppearedInUserDiyLib(const QString& name) const
{
    if (m_userLibs.isEmpty())
        return false;
    for (const LibTypeData& entry : m_userLibs.first().libTypeData) {
        if (entry.funcName == name)
            return true;
    }
    return false;
}

void LibManager::insertUserDiyLibByFile(const QString& path)
{
    if (path.isEmpty())
        return;
    QList<LibType> read;
    readLibFromFile(path, read);
    if (read.isEmpty())
        return;
    if (m_userLibs.isEmpty()) {
        m_userLibs = read;
        return;
    }
    for (const LibTypeData& entry : read.first().libTypeData) {
        if (!isAppearedInUserDiyLib(entry.funcName))
            m_userLibs.first().libTypeData.append(entry);
    }
}

bool LibManager::updateUserDIYLibConfigFile() const
{
    QJsonArray groups;
    if (!m_userLibs.isEmpty())
        groups.append(groupJson(m_userLibs.first(), m_userLibs.first().libTypeData));
    return writeWhole(getUserDIYLibConfigPath(), groupFormJson(groups));
}

QByteArray LibManager::getUserDiyLibJsonByNodeName(const QString& name) const
{
    QJsonArray groups;
    if (!m_userLibs.isEmpty()) {
        const LibType& first = m_userLibs.first();
        QVector<LibTypeData> entries;
        for (const LibTypeData& entry : first.libTypeData) {
            if (entry.funcName == name) {
                entries.append(entry);
                break;
            }
        }
        groups.append(groupJson(first, entries));
    }
    return groupFormJson(groups);
}

QByteArray LibManager::groupFormJson(const QJsonArray& groups)
{
    QJsonObject root;
    root.insert(QStringLiteral("data"), groups);
    // QJsonObject keeps its keys sorted; the indented form uses four spaces.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QJsonObject LibManager::groupJson(const LibType& group, const QVector<LibTypeData>& entries)
{
    QJsonObject object;
    object.insert(QStringLiteral("libTypeId"), group.libTypeId);
    object.insert(QStringLiteral("libTypeName"), group.libTypeName);
    object.insert(QStringLiteral("libTypeData"), getLibTypeDataJsonArray(entries));
    return object;
}

// ------------------------------------------------------- imported libraries

void LibManager::removeExternImportLibList(const QString& company, const QString& libName, const QString& version)
{
    for (int i = 0; i < m_importedLibs.size(); ++i) {
        const LibType& lib = m_importedLibs.at(i);
        if (lib.companyName.compare(company, Qt::CaseInsensitive) == 0
            && lib.libName.compare(libName, Qt::CaseInsensitive) == 0
            && lib.version.compare(version, Qt::CaseInsensitive) == 0) {
            m_importedLibs.removeAt(i);
            return;
        }
    }
}

// ------------------------------------------------------------- JSON writers

QJsonArray LibManager::getLibTypeDataJsonArray(const QVector<LibTypeData>& entries)
{
    QJsonArray array;
    for (const LibTypeData& entry : entries) {
        QJsonObject object;
        object.insert(QStringLiteral("funcType"), entry.funcType);
        object.insert(QStringLiteral("funcName"), entry.funcName);
        object.insert(QStringLiteral("funcMessage"), entry.funcMessage);
        object.insert(QStringLiteral("funcPos"), entry.funcPos);
        object.insert(QStringLiteral("funcOutputData"), entry.funcOutputData);
        object.insert(QStringLiteral("generationEnable"), entry.generationEnable);
        object.insert(QStringLiteral("funcDetailsData"), getLibFuncDetailsDataJsonArray(entry.funcDetailsData));
        array.append(object);
    }
    return array;
}

QJsonArray LibManager::getLibFuncDetailsDataJsonArray(const QVector<LibFuncDetailsData>& pins)
{
    QJsonArray array;
    for (const LibFuncDetailsData& pin : pins) {
        QJsonObject object;
        object.insert(QStringLiteral("declare"), pin.declare);
        object.insert(QStringLiteral("message"), pin.message);
        object.insert(QStringLiteral("paragram"), pin.paragram);
        object.insert(QStringLiteral("type"), pin.type);
        object.insert(QStringLiteral("pinAttribute"), pin.pinAttribute);
        array.append(object);
    }
    return array;
}

// ------------------------------------------------------------ compiler list

QString LibManager::compilerListPath()
{
    return AppPaths::userDataFile(QStringLiteral("config/mc_fb.txt"));
}

bool LibManager::writeConfigFileForCompiler() const
{
    // Each group of id "1" rewrites the file, so the last one's entries stay.
    const LibType* last = nullptr;
    for (const LibType& group : m_defaultLibs) {
        if (group.libTypeId == QLatin1String("1"))
            last = &group;
    }
    const QString path = compilerListPath();
    if (!last || !QFileInfo(path).dir().exists())
        return false;
    QByteArray bytes;
    for (const LibTypeData& entry : last->libTypeData)
        bytes += entry.funcOutputData.toLatin1() + "\n\n";
    return writeWhole(path, bytes);
}
