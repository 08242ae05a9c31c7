// Turns a checked program into C: "POUS.c" (all POU bodies and the storage),
// "POUS.h", "UserType.h", "PLCTask.h", "resource1.c", and the row files
// "iectoc.txt" and, for the motion controllers, "varoffset.txt".
#pragma once

#include "checker.h"

#include <map>
#include <string>
#include <vector>

namespace orbit {

struct GeneratedFiles {
    std::map<std::string, std::string> files; // file name -> content
};

struct IecToCRow {
    int kind = 0;
    int branch = 0;
    int firstSt = 0;
    int lastSt = 0;
    int firstC = 0;
    int lastC = 0;
};

class Generator {
public:
    Generator(Program &program, Checker &checker, Diagnostics &diagnostics, Target target, int busTask);
    bool run(GeneratedFiles &out);

    struct Layout {
        long long size = 0;
        long long align = 1;
    };

private:
    struct Access {
        enum Kind { Plain, LocatedBit, BitOfWord } kind = Plain;
        std::string c;      // Plain: lvalue; BitOfWord: the word lvalue
        std::string wrapper; // LocatedBit: the located wrapper
        int bit = 0;
        Type *wordType = nullptr;
    };

    // layout of the target's C types
    Layout scalarLayout(Elem e) const;
    Layout valueLayout(Type *t) const;
    Layout computeValueLayout(Type *t) const;
    Layout storageLayout(const VarDecl *v, bool wrapped) const;
    Layout pouLayout(Pou *p) const;
    long long pointerSize() const;

    // declarations
    std::string valueCType(Type *t) const;
    std::string storageDecl(const VarDecl *v, bool wrapped) const;
    void emitUserTypes(std::string &out);
    void emitHelpers(std::string &out) const;

    // code
    void line(const std::string &text);
    std::string linePrefix() const;
    void emitInitFunctions();
    void emitInitOf(const std::string &storage, Type *t, Expr *init, bool wrapped, const VarDecl *v);
    void emitValueInit(const std::string &lvalue, Type *t, Expr *init);
    void emitPou(Pou *p);
    void emitChart(Pou *p);
    void emitStatements(const std::vector<Stmt *> &list, int branch);
    void emitStatement(Stmt *s, int branch);
    std::string callStatement(Expr *call);

    Access varAccess(const std::string &storage, const VarDecl *v, bool wrapped) const;
    Access access(Expr *e);
    std::string read(const Access &a) const;
    std::string store(const Access &a, const std::string &value) const;
    std::string storeExpr(Expr *target, const std::string &value, Type *valueType);
    std::string expr(Expr *e);
    std::string literal(Expr *e);
    std::string convert(const std::string &c, Type *from, Type *to) const;
    // A real C expression truncated toward zero into the integer type to.
    std::string truncated(const std::string &c, Type *to) const;
    std::string binary(Expr *e);
    std::string unary(Expr *e);
    std::string functionCall(Expr *e);
    std::string standardCall(Expr *e);
    // value, or with an EN input or ENO output the expression that computes
    // it only when EN is set (the type's default otherwise) and stores EN to ENO.
    std::string guardedByEn(Expr *e, Type *type, const std::string &value);
    std::string functionSignature(Pou *p) const;
    std::string conversionCall(Expr *e);
    std::string defaultValue(Type *t) const;
    std::string temp(const char *stem);
    Type *wider(Type *a, Type *b) const;
    static std::string cString(const std::string &bytes);
    std::string unsignedOf(Type *t) const;

    void emitConfiguration();
    void computeZone();
    std::string pousHeader() const;
    std::string resourceSource() const;
    std::string taskHeader() const;

    Program &m_program;
    Checker &m_checker;
    Diagnostics &m_diag;
    Target m_target;
    int m_busTask;

    std::string m_code;   // POUS.c being written
    int m_line = 0;       // lines written to m_code
    std::vector<IecToCRow> m_rows;
    Pou *m_pou = nullptr;
    int m_temp = 0;

    struct ZoneObject {
        std::string cName;
        std::string cType;
        long long offset = 0;
        long long size = 0;
    };
    std::vector<ZoneObject> m_zone;
    long long m_zoneSize = 0;
    mutable std::map<const Type *, Layout> m_layouts;
};

} // namespace orbit
