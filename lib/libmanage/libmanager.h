#pragma once

// The library catalogue: the IEC functions and function blocks that the PLC
// editors offer beside the project's own POUs, in three lists:
//  - the built-in list, read from the catalogue resource ("config.json", or
//    "config_en.json" in English);
//  - the user list, groups the library panel builds from the project's own
//    functions and function blocks (and JSON files of the same form);
//  - the imported list, the user libraries installed under the "lib" folder
//    (per-user data folder first, then beside the program).
// It serves copies of these lists, picker groups for the editors' type
// pickers, and writes the compiler list "mc_fb.txt".
//
// A plain copyable value; GUI thread only. The library panel owns the one
// catalogue that is loaded; the process-wide instance of the singleton
// holder stays empty.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVector>

class LibManager
{
public:
    // One pin of a function or function block.
    class LibFuncDetailsData
    {
    public:
        LibFuncDetailsData() = default;
        LibFuncDetailsData(const QString& declare, const QString& message, const QString& paragram,
                           const QString& type, const QString& pinAttribute)
            : declare(declare)
            , message(message)
            , paragram(paragram)
            , type(type)
            , pinAttribute(pinAttribute)
        {
        }

        QString declare; // "Input", "Output", "InOut"
        QString message;
        QString paragram; // the pin name
        QString type;
        QString pinAttribute;
    };

    // One function or function block. An empty record (empty texts, no
    // pins) means "not in the catalogue".
    class LibTypeData
    {
    public:
        QString funcType; // "function" or "functionblock"
        QString funcName;
        QString funcMessage;
        QString funcPos; // folder path in the panel, parts separated by "/"
        QString funcOutputData; // what "mc_fb.txt" hands the compiler
        QString generationEnable;
        QString funcbody; // read from files, never written
        QVector<LibFuncDetailsData> funcDetailsData;
    };

    // A group of the built-in or user list, or one imported library.
    class LibType
    {
    public:
        QString libTypeId; // "1": written to "mc_fb.txt"; "0": the panel's user group
        QString libTypeName; // category shown in the panel
        QString companyName;
        QString libName;
        QString version;
        QVector<LibTypeData> libTypeData;
        QList<LibType> dependLibInfo; // company, library and version only

        // Library identity: company and library name, letter case ignored.
        bool operator==(const LibType& other) const;
        bool operator!=(const LibType& other) const { return !(*this == other); }
    };

    // One picker item: its name and its kind label ("Type", "FUNCTION",
    // "FUNCTION_BLOCK").
    class Attr
    {
    public:
        Attr() = default;
        Attr(const QString& name, const QString& type)
            : name(name)
            , type(type)
        {
        }
        QString name;
        QString type;
    };

    // One picker group.
    class TypeName
    {
    public:
        QString name;
        QList<Attr> attrs;
    };

    // --- loading
    // Loads the built-in list, writes the compiler list and reads the
    // installed libraries. Called once on a new catalogue.
    void init();
    // Reads one file of the group form into `list`, taking its "libInfo";
    // false for an empty path, a file that cannot be read or no JSON.
    bool readLibFromFile(const QString& path, QList<LibType>& list);
    bool parseStandardLibInfo(const QJsonObject& root);
    static void parseJsonData(const QJsonObject& root, QList<LibType>& list);
    static void parseLibTypeDataJson(const QJsonValue& value, LibType& group);
    static void parseLibFuncDetailsDataJson(const QJsonValue& value, LibTypeData& entry);
    // Empties the imported list and reads every installed library file.
    void initExternImportLib();
    // Reads one installed library file into the imported list.
    bool parseExternImportLib(const QString& path);
    bool readExternImportLibFromFile(const QString& path);
    bool parseExternImportLibJsonData(const QJsonObject& root);
    static void parseDependLibDataJson(const QJsonValue& value, LibType& library);

    // --- accessors (copies)
    QList<LibType> getDefaultLibList() const { return m_defaultLibs; }
    QList<LibType> getUserDIYLibList() const { return m_userLibs; }
    QList<LibType> getExternImportLibList() const { return m_importedLibs; }
    // The list references, for look-ups that walk every entry per call.
    const QList<LibType>& defaultLibs() const { return m_defaultLibs; }
    const QList<LibType>& userLibs() const { return m_userLibs; }
    const QList<LibType>& importedLibs() const { return m_importedLibs; }
    QString getCompanyName() const { return m_companyName; }
    QString getLibName() const { return m_libName; }
    QString getLibVersion() const { return m_version; }
    static QString getDefaultLibConfigPath();
    // The user library file; creates the per-user data folder when missing.
    static QString getUserDIYLibConfigPath();
    // The folders installed libraries are read from, per-user first.
    static QStringList importedLibFolders();
    // The description file of an installed library:
    // lib/<company>/<library>/<version>/Default/<company>_<library>_<version>.json,
    // the existing one of the per-user and program folders, else the per-user one.
    static QString installedLibFile(const QString& company, const QString& libName, const QString& version);

    // --- picker groups
    QList<TypeName> getDefaultLibCategoryList() const;
    QList<TypeName> getDefaultLibFuncList() const;
    QList<TypeName> getImportLibFBList() const;
    QList<TypeName> getImportLibFuncList() const;
    QList<TypeName> getUserDIYLibFBList(bool withImported) const;
    QList<TypeName> getUserDIYLibFuncList(bool withImported) const;
    // The built-in structure types as the group "Application", one item
    // (name, "Type") each, in the table's key order.
    static TypeName getInternalDutLibList();

    // --- user library
    void addUserDIYLib(const LibType& group);
    void addUserDIYLib(const QString& groupName, const LibTypeData& entry);
    void deleteUserDIYLib(const QString& groupName);
    bool isAppearedInUserDiyLib(const QString& name) const;
    void insertUserDiyLibByFile(const QString& path);
    // Writes the first user group to the user library file; false when the
    // file could not be written (the old file then stays whole).
    bool updateUserDIYLibConfigFile() const;
    QByteArray getUserDiyLibJsonByNodeName(const QString& name) const;

    // --- imported libraries
    void removeExternImportLibList(const QString& company, const QString& libName, const QString& version);

    // --- JSON writers
    static QJsonArray getLibTypeDataJsonArray(const QVector<LibTypeData>& entries);
    static QJsonArray getLibFuncDetailsDataJsonArray(const QVector<LibFuncDetailsData>& pins);

    // --- compiler list
    // The per-user path of "mc_fb.txt" (in its "config" folder).
    static QString compilerListPath();
    // Writes "mc_fb.txt" from the built-in groups of id "1"; false when it
    // could not be written. Nothing is written without the "config" folder.
    bool writeConfigFileForCompiler() const;

private:
    enum class Kind { FunctionBlocks, Functions };
    QList<TypeName> defaultPickerGroups(Kind kind) const;
    static QList<TypeName> pickerGroups(const QList<LibType>& groups, Kind kind);
    static QByteArray groupFormJson(const QJsonArray& groups);
    static QJsonObject groupJson(const LibType& group, const QVector<LibTypeData>& entries);

    QList<LibType> m_defaultLibs;
    QList<LibType> m_userLibs;
    QList<LibType> m_importedLibs;
    QString m_companyName;
    QString m_libName;
    QString m_version;
};
