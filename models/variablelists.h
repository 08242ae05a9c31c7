#pragma once

// Containers of the PLC program that hold variables, SFC bodies and
// folders: data types, global variable lists (also a POU's declarations),
// a device's list of global variable lists, SFC action and transition
// bodies, and the user's folders of the project tree.

#include "ldgraphic.h"
#include "variable.h"

#include <QDataStream>
#include <QString>
#include <QVector>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ZELStudio {

// A sequence of variables with an index by upper-cased name.
//
// The index holds at most one variable per key (the name upper-cased, as
// UTF-8 bytes): the one indexed first. It always points to a variable that
// is in the list under that key: when its holder is deleted or renamed
// away, the first remaining variable with that key takes the entry.
class VariableList
{
public:
    static std::string nameKey(const QString& name);

    // Inserts before `index` when 0 <= index < count, appends otherwise.
    void addVariable(std::shared_ptr<Variable> variable, int index);
    // The caller has already given the variable its new name.
    bool renameVariable(const QString& oldName, const QString& newName);
    bool deleteVariable(const std::shared_ptr<Variable>& variable);
    void clearVariable();
    // The indexed variable of that name (letter case ignored), or null.
    std::shared_ptr<Variable> findVariable(const QString& name) const;

    // The variables' records, without a count (the owners write their
    // own count in their own place).
    void writeVariablesTo(QDataStream& stream) const;
    // Reads `count` variables, each appended and indexed.
    void readVariablesFrom(QDataStream& stream, int count);

    std::vector<std::shared_ptr<Variable>> variables;
    std::map<std::string, std::shared_ptr<Variable>> nameIndex;

protected:
    VariableList() = default;
    ~VariableList() = default;
    // Deep copies of the source's variables, indexed afresh.
    void copyVariablesFrom(const VariableList& other);

private:
    void reindex(const std::string& key);
};

enum CUSTOM_DATA_TYPE : qint32 {
    CustomStructType = 0,
    CustomEnumType = 1,
    // A new name for another type and an array type: no members; the
    // declaration text (content, a TypeDeclaration) is the whole type.
    CustomAliasType = 2,
    CustomArrayType = 3,
};

// One user data type: a structure or an enumeration with its members, or
// a type given by its declaration text alone (alias, array).
class CustomDataTypeList : public VariableList
{
public:
    CustomDataTypeList() = default;
    // Deep: new member variables; not exported-marked state of the source.
    CustomDataTypeList(const CustomDataTypeList& other);
    CustomDataTypeList& operator=(const CustomDataTypeList& other) = default;

    void setEncrypt(bool encrypted) { encrypt = encrypted; }
    void setCustomDataType(CUSTOM_DATA_TYPE type) { customDataType = type; }
    // An alias or array type: its declaration text is all there is of it.
    bool isDeclaredType() const { return customDataType == CustomAliasType || customDataType == CustomArrayType; }
    // How the project names the kind beside the type's name: " (STRUCT)",
    // " (ENUM)", " (ALIAS)", " (ARRAY)"; empty for an unknown kind.
    QString kindSuffix() const;
    // Sets the name, and for an alias or array type the name its
    // declaration text declares.
    void rename(const QString& newName);

    QString name;
    qint32 customDataType = CustomStructType;
    QString content;
    bool exportFlag = true; // not streamed
    bool encrypt = false;
};

// One global variable list; also the declaration list of a POU.
class GlobalVars : public VariableList
{
public:
    GlobalVars() = default;
    // Copies name and export flag and a deep copy of every variable; the
    // declaration text stays null and the copy is unprotected.
    GlobalVars(const GlobalVars& other);
    GlobalVars& operator=(const GlobalVars& other) = default;

    void setEncrypt(bool encrypted) { encrypt = encrypted; }

    QString name;
    QString content;
    bool exportFlag = true; // not streamed
    bool encrypt = false;
};

// The global variable lists of one device.
class VariableManage
{
public:
    bool addGlobalVar(std::shared_ptr<GlobalVars> list);
    bool insertGlobalVar(int index, std::shared_ptr<GlobalVars> list);
    bool deleteGlobalVar(const std::shared_ptr<GlobalVars>& list);
    void clearGlobalVar();

    QString reservedText1;
    QString reservedText2;
    std::vector<std::shared_ptr<GlobalVars>> globalVars;
};

// One SFC action or transition body.
class ExtraPou
{
public:
    QString name;
    qint32 language = 0; // 0 ST, 1 LD, 3 FBD
    QString bodyText;
    LDGraphic ladderNetwork;
    LDGraphic fbdNetwork;
};

class ExtraPous
{
public:
    ExtraPous() = default;
    ExtraPous(const ExtraPous& other);
    ExtraPous& operator=(const ExtraPous& other) = default;

    void addVariable(std::shared_ptr<ExtraPou> pou);
    bool insertVariable(int index, std::shared_ptr<ExtraPou> pou);
    // Removes the first body whose name equals the given body's exactly.
    bool deleteVariable(const std::shared_ptr<ExtraPou>& pou);
    // Removes the first body of that name, letter case ignored.
    bool deleteVariable(const QString& name);
    void clearVariable();

    std::vector<std::shared_ptr<ExtraPou>> extraPous;
};

enum FolderCategory : qint32 {
    GlobalVarFolder = 1,
    DataTypeFolder = 2,
    PouFolder = 3,
    TransitionFolder = 4,
    ActionFolder = 5,
};

class FolderInfo;

// The folder names from the top folder down to the one that files the
// object, searching the top folders in order; false when none files it.
bool objectFolderPath(const std::vector<std::shared_ptr<FolderInfo>>& topFolders, const QString& objectName,
                      QVector<QString>& path);

class FolderInfo
{
public:
    FolderInfo() = default;
    // Deep; the copy is unprotected.
    FolderInfo(const FolderInfo& other);
    FolderInfo& operator=(const FolderInfo& other) = default;

    void setEncrypt(bool encrypted) { encrypt = encrypted; }
    bool deleteFolderInfo(const std::shared_ptr<FolderInfo>& folder);
    // Depth first: appends this folder's name, then the names down to the
    // folder that files the object (letter case ignored); on a miss the
    // path is left as it was and the result is false.
    bool pathTo(const QString& objectName, QVector<QString>& path) const;

    QString name;
    qint32 folderType = 0;
    std::map<QString, bool> contents; // object name -> export flag
    std::vector<std::shared_ptr<FolderInfo>> subFolders;
    bool exportFlag = true; // not streamed
    bool encrypt = false;
};

QDataStream& operator<<(QDataStream& stream, const CustomDataTypeList& type);
QDataStream& operator>>(QDataStream& stream, CustomDataTypeList& type);
QDataStream& operator<<(QDataStream& stream, const GlobalVars& list);
QDataStream& operator>>(QDataStream& stream, GlobalVars& list);
QDataStream& operator<<(QDataStream& stream, const VariableManage& manage);
QDataStream& operator>>(QDataStream& stream, VariableManage& manage);
QDataStream& operator<<(QDataStream& stream, const ExtraPou& pou);
QDataStream& operator>>(QDataStream& stream, ExtraPou& pou);
QDataStream& operator<<(QDataStream& stream, const ExtraPous& pous);
QDataStream& operator>>(QDataStream& stream, ExtraPous& pous);
QDataStream& operator<<(QDataStream& stream, const FolderInfo& folder);
QDataStream& operator>>(QDataStream& stream, FolderInfo& folder);

} // namespace ZELStudio
