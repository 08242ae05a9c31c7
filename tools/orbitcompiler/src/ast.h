// Syntax tree of a structured-text source and the resolved types that the
// checks attach to it. Nodes live in an arena owned by the Program.
#pragma once

#include "diagnostics.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orbit {

struct Type;
struct Pou;
struct VarDecl;

// ---- type specifications as written ------------------------------------------------

struct Expr;

struct TypeSpec {
    enum Kind { Named, Array, String, Ref, Struct, Enum, Subrange } kind = Named;
    SourceRange range;
    std::string name;                                 // Named (upper case)
    std::vector<std::pair<Expr *, Expr *>> dims;      // Array
    TypeSpec *element = nullptr;                      // Array, Ref, Subrange base
    std::vector<VarDecl *> members;                   // Struct
    std::vector<std::pair<std::string, Expr *>> enumerators; // Enum (value may be null)
    std::vector<SourceRange> enumeratorRanges;
    Type *resolved = nullptr;
};

// ---- expressions --------------------------------------------------------------------

struct CallArg {
    std::string name;     // empty for a positional argument
    SourceRange nameRange;
    bool output = false;  // "=>"
    bool negated = false; // "NOT x =>"
    Expr *value = nullptr;
};

enum class RefKind { None, Local, Global, EnumLabel, Namespace, Pou };

struct Expr {
    enum Kind { IntLit, RealLit, BoolLit, StringLit, TimeLit, TypedLit, Name, Member, Index, Deref,
                Unary, Binary, Call,
                StructInit,  // (A := 1, B := 2): members in `args`
                ArrayInit,   // [1, 2, 3(0)]: elements in `indexes`
                Repeat       // n(value) inside an ArrayInit: count in intValue, value in `base`
    } kind = IntLit;
    SourceRange range;

    // literals
    std::string text;             // digits / string bytes / label
    std::string spelled;          // a name as written, for messages
    int baseNumber = 10;          // radix of an integer literal; -1 for a typed string payload
    unsigned long long intValue = 0;
    double realValue = 0;
    long long timeSeconds = 0;    // time literals: whole seconds and nanoseconds
    long long timeNanos = 0;
    std::string literalType;      // explicit TYPE# prefix
    bool typedLiteral = false;    // a TYPE#value literal: its type is fixed, not taken from context

    // Name, Member (member in `text`), Index, Deref, Unary, Binary (operator in `op`)
    std::string op;
    Expr *base = nullptr;
    Expr *rhs = nullptr;
    std::vector<Expr *> indexes;

    // Call: callee name in `text`
    std::vector<CallArg> args;

    // Filled by the checks.
    enum class CallKind { None, Function, Instance, Standard, Conversion, Super } callKind = CallKind::None;
    std::string builtin;          // standard function called
    std::vector<Expr *> inputs;   // Function: one per input parameter (null: default); Standard: operands
    Expr *enInput = nullptr;      // EN := ...
    Expr *enoTarget = nullptr;    // ENO => ...
    std::vector<std::pair<VarDecl *, Expr *>> inputAssigns;  // Instance: inputs and in-outs
    std::vector<std::pair<VarDecl *, Expr *>> outputAssigns; // outputs => targets
    Type *type = nullptr;
    RefKind ref = RefKind::None;
    VarDecl *var = nullptr;       // Local / Global variable
    Pou *callee = nullptr;        // user POU called or FB type
    long long enumValue = 0;
    Type *enumType = nullptr;
    bool constant = false;        // value known at compile time (integers)
    long long constValue = 0;
    int depth = 1;                // tree depth, bounded
};

// ---- statements ---------------------------------------------------------------------

struct Stmt;

struct CaseLabel {
    Expr *low = nullptr;
    Expr *high = nullptr; // null when not a range
};

struct CaseElement {
    std::vector<CaseLabel> labels;
    std::vector<Stmt *> body;
    SourceRange range;
};

struct Stmt {
    enum Kind { Assign, Call, If, Case, For, While, Repeat, Exit, Return, Empty } kind = Empty;
    SourceRange range;
    Expr *lhs = nullptr;          // Assign target, For variable
    Expr *value = nullptr;        // Assign value, Call expression, Case selector, While/Repeat condition
    Expr *to = nullptr;           // For
    Expr *by = nullptr;           // For
    std::vector<Expr *> conditions;               // If: one per IF/ELSIF
    std::vector<SourceRange> conditionRanges;     // ranges of the IF/ELSIF heads
    std::vector<std::vector<Stmt *>> branches;    // If: one per condition (+ else last)
    bool hasElse = false;
    std::vector<CaseElement> cases;               // Case
    std::vector<Stmt *> body;                     // loops, Case ELSE
    SourceRange elseRange;
};

// ---- declarations -------------------------------------------------------------------

enum class VarKind { Input, Output, InOut, Local, Temp, External, Global };

struct Location {
    char area = 0;      // 'I', 'Q', 'M', 'S' (SM)
    char size = 'X';    // X B W D L
    long long byteOffset = 0;
    int bit = 0;
    std::string text;   // as written, upper case
};

struct VarDecl {
    std::string name;       // upper case
    std::string qualifier;  // VAR_EXTERNAL GVL.a: "GVL"
    SourceRange range;
    VarKind kind = VarKind::Local;
    bool constant = false;
    bool retain = false;
    bool located = false;
    Location location;
    TypeSpec *spec = nullptr;
    Expr *init = nullptr;   // initial value (may be an aggregate, see Init)
    Type *type = nullptr;
    VarDecl *global = nullptr; // VAR_EXTERNAL: the global it names
    std::string cName;      // storage name of a global
    std::string nameSpace;  // global: namespace (empty for none)
    bool generated = false; // created by the compiler (task objects)
};

// Sequential function chart elements.
struct SfcAssociation {
    std::string action;     // upper case
    std::string qualifier;  // N, S, R, P, P0, P1, L, D, SD, DS, SL (upper case)
    Expr *time = nullptr;
    SourceRange range;
};

struct SfcStep {
    std::string name;       // upper case
    std::string spelled;
    SourceRange range;
    bool initial = false;
    std::vector<SfcAssociation> associations;
    int order = 0;
};

struct SfcTransition {
    std::vector<std::pair<std::string, SourceRange>> from, to; // step names, upper case
    Expr *condition = nullptr;
    SourceRange range;
    std::vector<int> fromSteps, toSteps; // step orders, filled by the checks
};

struct SfcAction {
    std::string name;       // upper case
    SourceRange range;
    std::vector<Stmt *> body;
    int order = 0;
};

struct Pou {
    enum Kind { Function, FunctionBlock, Program } kind = Program;
    std::string name;       // upper case
    SourceRange range;
    SourceRange nameRange;
    TypeSpec *returnSpec = nullptr;
    Type *returnType = nullptr;
    std::vector<VarDecl *> vars;
    std::vector<Stmt *> body;
    bool prelude = false;
    bool library = false;   // from an imported library
    std::string extends;    // function block this one extends (upper case)
    SourceRange extendsRange;
    bool inherited = false; // base variables taken over
    Type *type = nullptr;   // FB / program instance type
    int bodyFirstLine = 0;
    // A sequential function chart body instead of statements.
    bool sfc = false;
    std::vector<SfcStep *> steps;             // initial step first
    std::vector<SfcTransition *> transitions; // in text order
    std::vector<SfcAction *> actions;         // in text order
    // Chart state members the checks add: __step_list, __transition_list, __action_list.
    std::vector<VarDecl *> chartVars;
    // Associations naming a BOOL variable instead of an action: variable per association target.
    std::map<std::string, VarDecl *> actionVariables;
};

struct TypeDecl {
    std::string name;
    SourceRange range;
    TypeSpec *spec = nullptr;
    Expr *init = nullptr;
    bool prelude = false;
};

struct Task {
    std::string name; // upper case
    std::string displayName;
    SourceRange range;
    enum Kind { Freewheeling = 0, Cyclic = 1, Event = 2 } kind = Freewheeling;
    long long intervalNanos = 0;
    long long priority = 0;
    long long event = -1;
    VarDecl *object = nullptr; // the PLCTaskItem global of the task
};

struct ProgramInstance {
    std::string name;  // upper case
    std::string task;  // upper case, may be empty
    std::string pouName;
    SourceRange range;
    Pou *pou = nullptr;
    std::string cName;
};

struct Configuration {
    std::string name;
    SourceRange range;
    std::string resourceName = "RESOURCE1";
    std::vector<VarDecl *> globals;
    std::vector<Task> tasks;
    std::vector<ProgramInstance> instances;
    bool present = false;
};

// Owns every node of one compilation.
struct Program {
    std::vector<TypeDecl *> types;
    std::vector<Pou *> pous;
    Configuration config;

    template <typename T>
    T *make()
    {
        auto holder = std::make_shared<T>();
        T *raw = holder.get();
        m_nodes.push_back(std::shared_ptr<void>(holder, raw));
        return raw;
    }

private:
    std::vector<std::shared_ptr<void>> m_nodes;
};

} // namespace orbit
