#pragma once

// The built-in structure table: IEC types that exist in the PLC run time
// without being declared in a project (the axis reference, cam tables, task
// records, PubSub records) and the structure and enumeration types of the
// installed libraries. Readers resolve a type name, upper-cased, into its
// kind and members.
//
// Filled from two JSON files of one format ({"data": [{"funcName",
// "funcType", "funcDetailsData": [{"paragram", "type", "value"}]}]}): the
// built-in type file in the program's resources and the imported type file
// that library import writes. The first definition of a name wins.
//
// GUI thread only; the table has no lock.

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ZELStudio {

class CustomDataTypeList;

enum DUTType : int {
    DUTNone = 0,
    DUTStruct = 1,
    DUTEnum = 2,
};

// One type of the table.
class DUTContent
{
public:
    std::string name; // UTF-8, letter case as written
    DUTType kind = DUTNone;
    // (member name, member text): the data type of a structure member, the
    // value text of an enumeration member (empty when none is given).
    std::vector<std::pair<std::string, std::string>> members;
    // The same type as a data type of the project model, built at load
    // time. Readers that keep it share it: a refill of the table (library
    // import or removal) replaces the record but not a type still in use.
    std::shared_ptr<CustomDataTypeList> dataType;
};

// Upper-cased type name (UTF-8) -> type.
extern std::map<std::string, DUTContent> INTERNALSTRUCT;

class BuiltInStructManager
{
public:
    // The resource path of the built-in type file.
    static QString builtInFile() { return QStringLiteral(":/resource/builtInStruct/builtInStruct.json"); }
    // The name of the imported type file (per-user data directory first,
    // then beside the program).
    static QString externalFileName() { return QStringLiteral("externImportDataType.json"); }

    // Empties the table, loads the built-in types, then the imported ones.
    static void setBuiltInStruct();
    // Loads the imported type file into the table.
    static void setExternalStruct();
    // Loads the built-in type file only, without emptying the table.
    static void init();
    // Reads one type file and merges it; false for an empty path, a file
    // that cannot be opened or text that is no JSON.
    static bool readLibFromFile(const QString& path);
    static void parseJsonData(const QJsonObject& root);
    static void parseStructVarJson(const QJsonValue& details,
                                   std::vector<std::pair<std::string, std::string>>& members);
    // The project-model data type of one table type (name, kind, members).
    static std::shared_ptr<CustomDataTypeList> makeDataType(const DUTContent& content);

    // The table key of a type name: its UTF-8 bytes with ASCII letters upper-cased.
    static std::string keyOf(const QString& typeName);
    // The type of that name (letter case ignored), or null.
    static const DUTContent* find(const QString& typeName);
};

} // namespace ZELStudio
