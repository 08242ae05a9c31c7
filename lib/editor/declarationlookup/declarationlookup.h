#pragma once

// Tells what an expression written in a POU body is and where it is
// declared: a POU variable, a global variable (with or without its list),
// a structure member, a function block pin, an array element, a bit of a
// word, an I/O-mapped variable or a literal. The answer is a VarAttribute:
// scope = category (data type, "CONSTANT", "BOOL"), name = symbol,
// type = element type or literal kind, attributes = flag ("GVL"),
// documentation = comment, arrayElementType = structure holding a member,
// extraText1 = owner, extraNumber = source kind, extraText2 = declared name.
// Reads the project store, the built-in structures and the library
// catalogue; keeps nothing between calls.

#include "varattribute.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ZELLibManage {
class LibLookups;
}

namespace ZELStudio {

class Variable;

class DeclarationLookup
{
public:
    using VariableMap = std::map<std::string, std::shared_ptr<Variable>>;
    // Milliseconds from any fixed point; tests inject their own.
    using Clock = std::function<qint64()>;

    enum SourceKind : int {
        PouVariable = 0,
        GlobalUnqualified = 1,
        GlobalQualified = 2,
        FunctionBlockPin = 3,
        IoVariable = 4,
        Constant = 5,
        BitAccess = 6,
        BuiltInMember = 7,
    };

    DeclarationLookup();

    // The catalogue the function block step asks; without one that step
    // finds nothing (and logs why).
    void setLibManager(const ZELLibManage::LibLookups* library) { m_library = library; }
    void setClock(Clock clock) { m_clock = std::move(clock); }

    bool searchVarAttr(const QString& device, const QString& pou, const QString& varName, VarAttribute& attr) const;

    bool searchConstantExpr(const QString& device, const QString& expression, VarAttribute& attr) const;
    static bool searchBitVariable(const QString& device, const QString& expression, VarAttribute& attr);
    // Keeps the name characters and "." outside subscripts: "arr[i+1].x"
    // gives "arr.x"; false for unbalanced brackets.
    static bool bracketFilter(const QString& text, QString& out);
    bool searchVarAttrInVarTable(const QString& device, const QString& owner, const VariableMap& variables,
                                 QStringList& parts, VarAttribute& attr, QString& pattern) const;
    bool searchVarAttrFromGVL(const QString& device, QStringList& parts, VarAttribute& attr, QString& pattern) const;
    bool searchVarAttrFromDUT(const QString& device, QStringList& parts, const QString& typeName, VarAttribute& attr,
                              QString& pattern) const;
    bool searchVarAttrFromIOMapping(const QString& device, QStringList& parts, VarAttribute& attr,
                                    QString& pattern) const;

private:
    bool searchMember(const QString& device, const QString& typeName, QStringList& parts, VarAttribute& attr,
                      QString& pattern) const;
    bool searchBuiltInStruct(const QString& typeName, QStringList& parts, VarAttribute& attr,
                             QString& pattern) const;
    bool searchFunctionBlock(const QString& device, const QString& typeName, QStringList& parts, VarAttribute& attr,
                             QString& pattern) const;

    const ZELLibManage::LibLookups* m_library = nullptr;
    Clock m_clock;
};

} // namespace ZELStudio
