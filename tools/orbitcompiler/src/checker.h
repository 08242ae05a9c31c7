// Name resolution and type checks. After a successful run every expression
// carries its type and what it refers to, every declaration its type, and the
// configuration its instances and task objects; the C generator relies on that.
#pragma once

#include "ast.h"
#include "types.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace orbit {

enum class Target { Plc50001, Motion51201Arm, MotionX86 };

class Checker {
public:
    Checker(Program &program, Diagnostics &diagnostics, Target target);
    bool run();

    // Every type the C text needs, ordered so that a type comes after the
    // types it holds by value.
    const std::vector<Type *> &orderedTypes() const { return m_ordered; }
    // User and prelude POUs in output order (callees before callers for FBs).
    const std::vector<Pou *> &orderedPous() const { return m_orderedPous; }
    Type *elementary(Elem e) const { return m_elem[static_cast<int>(e)]; }
    // The type two numeric operands are computed in, or null when a signed
    // and an unsigned one have no common type that keeps every value.
    Type *commonNumericType(Type *a, Type *b) const;

    static constexpr long long kAreaSizeI = 8192;
    static constexpr long long kAreaSizeQ = 8192;
    static constexpr long long kAreaSizeM = 65536;
    static constexpr long long kAreaSizeSM = 4096;

private:
    // declarations
    void declareTypes();
    Type *resolveSpec(TypeSpec *spec, const std::string &ownerName);
    Type *arrayOf(Type *element, const std::vector<std::pair<long long, long long>> &dims);
    Type *refTo(Type *target);
    Type *stringOf(Elem e, int maxLength);
    void completeNamedType(TypeDecl *decl);
    void declarePous();
    void resolveVars(Pou *pou);
    void inherit(Pou *pou, std::set<Pou *> &visiting);
    void declareChart(Pou *pou);
    void checkChart(Pou *pou);
    Type *chartType(const char *name);
    void resolveVar(VarDecl *v, const std::string &owner);
    bool parseLocation(VarDecl *v);
    void declareGlobals();
    void checkConfiguration();
    void orderTypes();
    void checkRecursion();
    void orderPous();
    bool constantInteger(Expr *e, long long &value);

    // bodies
    void checkPou(Pou *pou);
    void checkStatements(const std::vector<Stmt *> &list);
    void checkStatement(Stmt *s);
    void checkCondition(Expr *e);
    void checkAssign(Expr *target, Expr *value, const SourceRange &at);
    bool checkWritable(Expr *target);
    Type *checkExpr(Expr *e, Type *expected = nullptr);
    Type *checkName(Expr *e, Type *expected);
    Type *checkMember(Expr *e);
    Type *checkIndex(Expr *e);
    Type *checkBinary(Expr *e);
    Type *checkUnary(Expr *e);
    Type *checkCall(Expr *e, bool asStatement);
    Type *checkFunctionCall(Expr *e, Pou *callee);
    Type *checkInstanceCall(Expr *e, Type *fbType);
    Type *checkStandardCall(Expr *e);
    Type *checkLiteral(Expr *e, Type *expected);
    void checkInitializer(Type *type, Expr *init);
    void checkArgument(VarDecl *parameter, Type *passed, Expr *value);
    void splitEnEno(Expr *e, const char *kind, const std::string &name);

    bool assignable(Type *to, Type *from, Expr *fromExpr) const;
    Type *commonNumeric(Expr *a, Expr *b, const SourceRange &at);
    void signChange(const SourceRange &at, Type *a, Type *b);
    bool literalFits(const Expr *e, Type *t) const;
    void checkConstantRange(Type *type, Expr *value);
    Type *checkTypedLiteral(Expr *e, Elem el);
    Type *checkStringCall(Expr *e, const std::vector<Type *> &types, const char *shape);
    bool isLiteral(const Expr *e) const;
    static std::string shownName(const Expr *e);
    void adoptLiteralType(Expr *e, Type *t);
    // TRUNC of a real constant into to: refused when its whole part is no
    // value of to.
    void checkTruncConstant(Expr *in, Type *to);
    void cannotConvert(const SourceRange &at, Type *from, Type *to);

    Program &m_program;
    Diagnostics &m_diag;
    Target m_target;
    Type *m_elem[22] = {};
    std::map<std::string, Type *> m_named;
    std::map<std::string, TypeDecl *> m_typeDecls;
    std::map<std::string, Type *> m_arrays;
    std::map<Type *, Type *> m_refs;
    std::map<std::pair<Elem, int>, Type *> m_strings;
    std::map<std::string, Pou *> m_pous;
    std::map<std::string, std::vector<Type *>> m_enumLabels;
    std::map<std::string, std::map<std::string, VarDecl *>> m_globals; // namespace -> name -> var
    std::vector<Type *> m_ordered;
    std::vector<Pou *> m_orderedPous;
    std::set<Type *> m_completing;
    int m_typeOrder = 0;
    Type *m_sfcStep = nullptr;
    Type *m_sfcAction = nullptr;

    Pou *m_pou = nullptr;
    std::map<std::string, VarDecl *> m_locals;
    std::vector<VarDecl *> m_forVariables;
    int m_loopDepth = 0;
    // The type a call's result is assigned to, for the standard call being
    // checked (null when there is none).
    Type *m_callExpected = nullptr;
    std::map<Pou *, std::set<Pou *>> m_calls; // functions and blocks each POU calls
};

} // namespace orbit
