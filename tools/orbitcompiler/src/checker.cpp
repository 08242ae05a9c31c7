#include "checker.h"

#include "orbitcompiler/cnames.h"
#include "lexer.h"
#include "messages.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace orbit {

namespace {

struct StandardFunction {
    const char *name;
    std::vector<const char *> fixed; // fixed parameter names, in order
    const char *extensible;          // prefix of numbered inputs, or null
    int firstNumber;                 // number of the first extensible input
    int minInputs;
};

const std::vector<StandardFunction> &standardFunctions()
{
    static const std::vector<StandardFunction> list = {
        {"ADD", {}, "IN", 1, 2}, {"MUL", {}, "IN", 1, 2}, {"SUB", {"IN1", "IN2"}, nullptr, 0, 2},
        {"DIV", {"IN1", "IN2"}, nullptr, 0, 2}, {"MOD", {"IN1", "IN2"}, nullptr, 0, 2},
        {"EXPT", {"IN1", "IN2"}, nullptr, 0, 2}, {"MOVE", {"IN"}, nullptr, 0, 1},
        {"ABS", {"IN"}, nullptr, 0, 1}, {"SQRT", {"IN"}, nullptr, 0, 1}, {"LN", {"IN"}, nullptr, 0, 1},
        {"LOG", {"IN"}, nullptr, 0, 1}, {"EXP", {"IN"}, nullptr, 0, 1}, {"SIN", {"IN"}, nullptr, 0, 1},
        {"COS", {"IN"}, nullptr, 0, 1}, {"TAN", {"IN"}, nullptr, 0, 1}, {"ASIN", {"IN"}, nullptr, 0, 1},
        {"ACOS", {"IN"}, nullptr, 0, 1}, {"ATAN", {"IN"}, nullptr, 0, 1},
        {"AND", {}, "IN", 1, 2}, {"OR", {}, "IN", 1, 2}, {"XOR", {}, "IN", 1, 2}, {"NOT", {"IN"}, nullptr, 0, 1},
        {"GT", {"IN1", "IN2"}, nullptr, 0, 2}, {"GE", {"IN1", "IN2"}, nullptr, 0, 2},
        {"EQ", {"IN1", "IN2"}, nullptr, 0, 2}, {"LE", {"IN1", "IN2"}, nullptr, 0, 2},
        {"LT", {"IN1", "IN2"}, nullptr, 0, 2}, {"NE", {"IN1", "IN2"}, nullptr, 0, 2},
        {"SEL", {"G", "IN0", "IN1"}, nullptr, 0, 3}, {"MAX", {}, "IN", 1, 2}, {"MIN", {}, "IN", 1, 2},
        {"LIMIT", {"MN", "IN", "MX"}, nullptr, 0, 3}, {"MUX", {"K"}, "IN", 0, 2},
        {"SHL", {"IN", "N"}, nullptr, 0, 2}, {"SHR", {"IN", "N"}, nullptr, 0, 2},
        {"ROL", {"IN", "N"}, nullptr, 0, 2}, {"ROR", {"IN", "N"}, nullptr, 0, 2},
        {"LEN", {"IN"}, nullptr, 0, 1}, {"LEFT", {"IN", "L"}, nullptr, 0, 2},
        {"RIGHT", {"IN", "L"}, nullptr, 0, 2}, {"MID", {"IN", "L", "P"}, nullptr, 0, 3},
        {"CONCAT", {}, "IN", 1, 2}, {"FIND", {"IN1", "IN2"}, nullptr, 0, 2},
        {"INSERT", {"IN1", "IN2", "P"}, nullptr, 0, 3}, {"DELETE", {"IN", "L", "P"}, nullptr, 0, 3},
        {"REPLACE", {"IN1", "IN2", "L", "P"}, nullptr, 0, 4}, {"TRUNC", {"IN"}, nullptr, 0, 1}, {"REF", {"IN"}, nullptr, 0, 1},
        {"ADR", {"IN"}, nullptr, 0, 1}, {"__CURRENT_TIME", {}, nullptr, 0, 0},
    };
    return list;
}

const StandardFunction *findStandard(const std::string &name)
{
    for (const StandardFunction &f : standardFunctions())
        if (name == f.name)
            return &f;
    return nullptr;
}

// TRUNC_<int> (any real input) and <REAL or LREAL>_TRUNC_<int>.
bool splitTrunc(const std::string &name, Elem &from, bool &anyReal, Elem &to)
{
    const std::string mark = "TRUNC_";
    const std::size_t p = name.find(mark);
    if (p == std::string::npos || !elemByName(name.substr(p + mark.size()), to))
        return false;
    const Category c = elemInfo(to).category;
    if (c != Category::Signed && c != Category::Unsigned)
        return false;
    if (p == 0) {
        anyReal = true;
        return true;
    }
    anyReal = false;
    const std::string head = name.substr(0, p);
    if (head != "REAL_" && head != "LREAL_")
        return false;
    from = head == "REAL_" ? Elem::REAL : Elem::LREAL;
    return true;
}

bool splitConversion(const std::string &name, Elem &from, Elem &to)
{
    std::size_t p = name.find("_TO_");
    if (p == std::string::npos)
        return false;
    return elemByName(name.substr(0, p), from) && elemByName(name.substr(p + 4), to);
}

enum class Digits { Valid, Invalid, TooLarge };

// The value of the text after TYPE# of an integer literal: a signed decimal
// number, or 2#, 8# or 16# and digits of that base without a sign, with
// single underscores between digits; TRUE and FALSE for BOOL.
Digits typedIntegerValue(const std::string &text, bool &negative, unsigned long long &magnitude)
{
    std::string t = text;
    negative = false;
    magnitude = 0;
    const bool sign = !t.empty() && (t[0] == '-' || t[0] == '+');
    if (sign) {
        negative = t[0] == '-';
        t = t.substr(1);
    }
    if (t == "TRUE" || t == "FALSE") {
        magnitude = t == "TRUE";
        return sign ? Digits::Invalid : Digits::Valid;
    }
    unsigned long long base = 10;
    const std::size_t hash = t.find('#');
    if (hash != std::string::npos) {
        const std::string b = t.substr(0, hash);
        if (sign || (b != "2" && b != "8" && b != "16"))
            return Digits::Invalid;
        base = std::stoull(b);
        t = t.substr(hash + 1);
    }
    if (t.empty() || t.front() == '_' || t.back() == '_' || t.find("__") != std::string::npos)
        return Digits::Invalid;
    bool tooLarge = false;
    for (char c : t) {
        if (c == '_')
            continue;
        const unsigned long long d = std::isdigit(static_cast<unsigned char>(c)) ? static_cast<unsigned long long>(c - '0')
                                     : std::isalpha(static_cast<unsigned char>(c))
                                         ? static_cast<unsigned long long>(std::toupper(static_cast<unsigned char>(c)) - 'A' + 10)
                                         : 99;
        if (d >= base)
            return Digits::Invalid;
        if (magnitude > (ULLONG_MAX - d) / base)
            tooLarge = true;
        magnitude = magnitude * base + d;
    }
    return tooLarge ? Digits::TooLarge : Digits::Valid;
}

const char *pouKindWord(const Pou *p)
{
    return p->kind == Pou::Function ? "function" : p->kind == Pou::FunctionBlock ? "function block" : "program";
}

} // namespace

std::string Checker::shownName(const Expr *e)
{
    return e->spelled.empty() ? e->text : e->spelled;
}

Checker::Checker(Program &program, Diagnostics &diagnostics, Target target)
    : m_program(program), m_diag(diagnostics), m_target(target)
{
    for (int i = 0; i < 22; ++i) {
        auto *t = m_program.make<Type>();
        t->kind = Type::Elementary;
        t->elem = static_cast<Elem>(i);
        t->name = elemInfo(t->elem).name;
        t->cName = std::string("IEC_") + t->name;
        m_elem[i] = t;
    }
}

bool Checker::run()
{
    declareTypes();
    declarePous();
    for (auto &kv : m_typeDecls)
        completeNamedType(kv.second);
    // Initial values once every type is complete: they may name members of
    // types declared later.
    for (auto &kv : m_typeDecls) {
        Type *t = kv.second->spec->resolved;
        if (t && t->kind == Type::Struct && kv.second->spec->kind == TypeSpec::Struct)
            for (VarDecl *m : t->members)
                if (m->init && m->type)
                    checkInitializer(m->type, m->init);
        if (t && kv.second->init && (t->kind == Type::Enum || t->kind == Type::Struct || t->kind == Type::Array))
            checkInitializer(t, kv.second->init);
    }
    for (Pou *p : m_program.pous)
        resolveVars(p);
    for (Pou *p : m_program.pous) {
        std::set<Pou *> visiting;
        inherit(p, visiting);
    }
    declareGlobals();
    // Initial values once every declaration has its type.
    for (Pou *p : m_program.pous) {
        m_pou = p;
        m_locals.clear();
        for (VarDecl *v : p->vars)
            m_locals[v->qualifier.empty() ? v->name : v->qualifier + "." + v->name] = v;
        for (VarDecl *v : p->vars)
            if (v->init && v->type && !v->generated)
                checkInitializer(v->type, v->init);
    }
    m_pou = nullptr;
    m_locals.clear();
    for (VarDecl *g : m_program.config.globals)
        if (g->init && g->type)
            checkInitializer(g->type, g->init);
    checkConfiguration();
    if (m_diag.errorCount() == 0) {
        for (Pou *p : m_program.pous)
            checkPou(p);
    }
    if (m_diag.errorCount() == 0)
        checkRecursion();
    if (m_diag.errorCount() == 0) {
        orderTypes();
        orderPous();
    }
    return m_diag.errorCount() == 0;
}

// ---- declarations -------------------------------------------------------------------

void Checker::declareTypes()
{
    for (TypeDecl *d : m_program.types) {
        Elem dummy;
        if (elemByName(d->name, dummy) || m_typeDecls.count(d->name) || d->name == "TIMESPEC" ||
            d->name.rfind("IEC_", 0) == 0) {
            m_diag.error(d->range, msg::Ambiguous.code, msg::Ambiguous.text, {d->name});
            continue;
        }
        m_typeDecls[d->name] = d;
        auto *t = m_program.make<Type>();
        t->name = d->name;
        t->cName = d->name;
        t->prelude = d->prelude;
        t->defaultInit = d->init;
        t->order = m_typeOrder++;
        switch (d->spec->kind) {
        case TypeSpec::Struct: t->kind = Type::Struct; break;
        case TypeSpec::Enum: t->kind = Type::Enum; break;
        default: t->kind = Type::Elementary; break; // alias, completed below
        }
        m_named[d->name] = t;
        d->spec->resolved = t;
        if (t->kind == Type::Enum) {
            std::set<std::string> seen;
            long long next = 0;
            for (std::size_t i = 0; i < d->spec->enumerators.size(); ++i) {
                const auto &en = d->spec->enumerators[i];
                if (!seen.insert(en.first).second)
                    m_diag.error(d->spec->enumeratorRanges[i], msg::DuplicateEnum.code, msg::DuplicateEnum.text);
                long long value = next;
                if (en.second && !constantInteger(en.second, value))
                    m_diag.error(en.second->range, msg::InvalidValue.code, msg::InvalidValue.text, {en.first});
                t->labels.push_back(en.first);
                t->values.push_back(value);
                next = value + 1;
                m_enumLabels[en.first].push_back(t);
            }
        }
    }
}

void Checker::completeNamedType(TypeDecl *d)
{
    Type *t = d->spec->resolved;
    if (!t)
        return;
    if (t->kind == Type::Struct) {
        if (!t->members.empty() || d->spec->members.empty())
            return;
        if (m_completing.count(t))
            return;
        m_completing.insert(t);
        std::set<std::string> seen;
        for (VarDecl *m : d->spec->members) {
            if (!seen.insert(m->name).second)
                m_diag.error(m->range, msg::DuplicateLocal.code, msg::DuplicateLocal.text, {m->name, d->name});
            m->type = resolveSpec(m->spec, d->name);
            t->members.push_back(m);
        }
        m_completing.erase(t);
        return;
    }
    if (t->kind == Type::Elementary && d->spec->kind != TypeSpec::Enum && t->cName == d->name) {
        // An alias or subrange: it becomes the type it names.
        if (m_completing.count(t)) {
            m_diag.error(d->range, msg::DataRecursion.code, msg::DataRecursion.text, {d->name});
            return;
        }
        m_completing.insert(t);
        Type *target = resolveSpec(d->spec->kind == TypeSpec::Subrange ? d->spec->element : d->spec, d->name);
        m_completing.erase(t);
        if (target && target != t) {
            // An alias is only another spelling of the type it names.
            d->spec->resolved = target;
            m_named[d->name] = target;
        }
    }
}

Type *Checker::arrayOf(Type *element, const std::vector<std::pair<long long, long long>> &dims)
{
    const std::string cName = cnames::arrayTypedef(element->cName, dims);
    // Strings of different lengths share the C type, not the IEC one.
    const std::string key = element->maxLength ? cName + "#" + std::to_string(element->maxLength) : cName;
    auto it = m_arrays.find(key);
    if (it != m_arrays.end())
        return it->second;
    auto *t = m_program.make<Type>();
    t->kind = Type::Array;
    t->element = element;
    t->dims = dims;
    t->cName = cName;
    t->order = m_typeOrder++;
    m_arrays[key] = t;
    return t;
}

Type *Checker::stringOf(Elem e, int maxLength)
{
    Type *&t = m_strings[{e, maxLength}];
    if (!t) {
        t = m_program.make<Type>();
        *t = *elementary(e);
        t->maxLength = maxLength;
    }
    return t;
}

Type *Checker::refTo(Type *target)
{
    auto it = m_refs.find(target);
    if (it != m_refs.end())
        return it->second;
    auto *t = m_program.make<Type>();
    t->kind = Type::Ref;
    t->element = target;
    t->cName = target->cName + "*";
    m_refs[target] = t;
    return t;
}

Type *Checker::resolveSpec(TypeSpec *spec, const std::string &owner)
{
    if (!spec)
        return nullptr;
    switch (spec->kind) {
    case TypeSpec::Named:
    case TypeSpec::String:
    case TypeSpec::Subrange: {
        if (spec->kind == TypeSpec::Subrange)
            return resolveSpec(spec->element, owner);
        Elem e;
        if (elemByName(spec->name, e)) {
            if (elemInfo(e).category != Category::String)
                return elementary(e);
            long long size = kDefaultStringLength;
            if (!spec->dims.empty() && spec->dims.front().first) {
                if (!constantInteger(spec->dims.front().first, size) || size < 1 || size > kMaxStringLength) {
                    m_diag.error(spec->range, msg::InvalidSize.code, msg::InvalidSize.text,
                                 {size > 0 ? std::to_string(size) : spec->name});
                    size = kDefaultStringLength;
                }
            }
            return stringOf(e, static_cast<int>(size));
        }
        auto td = m_typeDecls.find(spec->name);
        if (td != m_typeDecls.end()) {
            Type *t = td->second->spec->resolved;
            if (t && t->kind == Type::Elementary && t->cName == td->second->name)
                completeNamedType(td->second);
            return t;
        }
        auto pou = m_pous.find(spec->name);
        if (pou != m_pous.end()) {
            if (pou->second->kind == Pou::Function) {
                m_diag.error(spec->range, msg::FunctionNotInstance.code, msg::FunctionNotInstance.text, {spec->name});
                return nullptr;
            }
            return pou->second->type;
        }
        m_diag.error(spec->range, msg::UnknownType.code, msg::UnknownType.text, {spec->name});
        return nullptr;
    }
    case TypeSpec::Array: {
        if (spec->dims.size() > 3) {
            m_diag.error(spec->range, msg::IndexCount.code, msg::IndexCount.text, {"3"});
            return nullptr;
        }
        std::vector<std::pair<long long, long long>> dims;
        long long count = 1;
        for (auto &d : spec->dims) {
            long long lo = 0, hi = 0;
            if (!constantInteger(d.first, lo)) {
                m_diag.error(d.first->range, msg::NotConstantBorder.code, msg::NotConstantBorder.text, {"low"});
                return nullptr;
            }
            if (!constantInteger(d.second, hi)) {
                m_diag.error(d.second->range, msg::NotConstantBorder.code, msg::NotConstantBorder.text, {"high"});
                return nullptr;
            }
            if (lo > hi) {
                m_diag.error(d.first->range, msg::SubrangeOrder.code, msg::SubrangeOrder.text,
                             {std::to_string(lo), std::to_string(hi)});
                return nullptr;
            }
            if (hi - lo + 1 > 65536 || (count *= (hi - lo + 1)) > 65536) {
                m_diag.error(spec->range, msg::TooManyElements.code, msg::TooManyElements.text, {"65536"});
                return nullptr;
            }
            dims.emplace_back(lo, hi);
        }
        Type *element = resolveSpec(spec->element, owner);
        if (!element)
            return nullptr;
        if (element->kind == Type::Array) {
            m_diag.error(spec->element->range, msg::TypeExpected.code, msg::TypeExpected.text, {"ARRAY"});
            return nullptr;
        }
        if (element->kind == Type::Program) {
            m_diag.error(spec->element->range, msg::TypeExpected.code, msg::TypeExpected.text, {element->name});
            return nullptr;
        }
        return arrayOf(element, dims);
    }
    case TypeSpec::Ref: {
        Type *target = resolveSpec(spec->element, owner);
        return target ? refTo(target) : nullptr;
    }
    case TypeSpec::Struct:
    case TypeSpec::Enum:
        m_diag.error(spec->range, msg::TypeExpected.code, msg::TypeExpected.text, {owner});
        return nullptr;
    }
    return nullptr;
}

void Checker::declarePous()
{
    for (Pou *p : m_program.pous) {
        Elem dummy;
        if (m_pous.count(p->name) || m_typeDecls.count(p->name) || elemByName(p->name, dummy) ||
            findStandard(p->name) || p->name == "TIMESPEC" || p->name.rfind("IEC_", 0) == 0) {
            m_diag.error(p->nameRange, msg::Ambiguous.code, msg::Ambiguous.text, {p->name});
            continue;
        }
        m_pous[p->name] = p;
        if (p->kind != Pou::Function) {
            auto *t = m_program.make<Type>();
            t->kind = p->kind == Pou::FunctionBlock ? Type::FunctionBlock : Type::Program;
            t->name = p->name;
            t->cName = p->name;
            t->pou = p;
            t->prelude = p->prelude;
            t->order = m_typeOrder++;
            p->type = t;
        }
    }
}

bool Checker::parseLocation(VarDecl *v)
{
    Location &loc = v->location;
    const std::string &s = loc.text;
    std::size_t i = 1;
    if (s.compare(0, 3, "%SM") == 0) {
        loc.area = 'S';
        i = 3;
    } else if (s.size() > 1 && (s[1] == 'I' || s[1] == 'Q' || s[1] == 'M')) {
        loc.area = s[1];
        i = 2;
    } else {
        return false;
    }
    loc.size = 'X';
    bool explicitSize = false;
    if (i < s.size() && std::string("XBWDL").find(s[i]) != std::string::npos) {
        loc.size = s[i++];
        explicitSize = true;
    }
    std::string number, bit;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        number += s[i++];
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            bit += s[i++];
        if (bit.empty())
            return false;
    }
    if (i != s.size() || number.empty() || number.size() > 9 || bit.size() > 2)
        return false;
    long long n = std::stoll(number);
    if (loc.size == 'X') {
        if (bit.empty() && explicitSize)
            return false;
        loc.byteOffset = n;
        loc.bit = bit.empty() ? 0 : std::stoi(bit);
        if (loc.bit > 7)
            return false;
    } else {
        if (!bit.empty())
            return false;
        const int mult = loc.size == 'B' ? 1 : loc.size == 'W' ? 2 : loc.size == 'D' ? 4 : 8;
        loc.byteOffset = n * mult;
    }
    return true;
}

void Checker::resolveVar(VarDecl *v, const std::string &owner)
{
    v->type = resolveSpec(v->spec, owner);
    if (!v->type)
        return;
    if (v->type->kind == Type::Program) {
        m_diag.error(v->spec->range, msg::TypeExpected.code, msg::TypeExpected.text, {v->type->name});
        v->type = nullptr;
        return;
    }
    if (v->constant && !v->init && v->kind != VarKind::External)
        m_diag.error(v->range, msg::ConstantWithoutInit.code, msg::ConstantWithoutInit.text, {v->name});
    if (v->kind == VarKind::External && v->init)
        m_diag.error(v->range, msg::ExternalInit.code, msg::ExternalInit.text, {v->name});
    if (v->located) {
        if (!parseLocation(v)) {
            m_diag.error(v->range, msg::AddressMalformed.code, msg::AddressMalformed.text, {v->location.text});
            return;
        }
        Location &loc = v->location;
        if (v->type->isElementary()) {
            const bool isBool = v->type->elem == Elem::BOOL;
            const int bytes = loc.size == 'X' ? 0 : loc.size == 'B' ? 1 : loc.size == 'W' ? 2 : loc.size == 'D' ? 4 : 8;
            const int size = elemInfo(v->type->elem).size;
            if ((isBool && loc.size != 'X' && loc.size != 'B') || (!isBool && bytes != size)) {
                m_diag.error(v->range, "C0450", "Bit size of data type is incompatible with bit size of location.");
                return;
            }
        } else if (v->type->kind == Type::FunctionBlock || v->type->kind == Type::Ref) {
            m_diag.error(v->range, msg::AddressMalformed.code, msg::AddressMalformed.text, {v->location.text});
            return;
        }
        const long long areaSize = loc.area == 'I' ? kAreaSizeI : loc.area == 'Q' ? kAreaSizeQ
                                   : loc.area == 'M' ? kAreaSizeM : kAreaSizeSM;
        long long size = v->type->isElementary() ? std::max(1, elemInfo(v->type->elem).size) : 1;
        if (v->type->isElementary() && v->type->elem == Elem::BOOL)
            size = 1;
        if (loc.byteOffset + size > areaSize)
            m_diag.error(v->range, msg::AddressOverflow.code, msg::AddressOverflow.text, {loc.text});
    }
}

void Checker::resolveVars(Pou *pou)
{
    m_pou = pou;
    m_locals.clear();
    for (VarDecl *v : pou->vars) {
        std::string key = v->qualifier.empty() ? v->name : v->qualifier + "." + v->name;
        if (m_locals.count(key) || (v->qualifier.empty() && v->name == pou->name && pou->kind == Pou::Function) ||
            v->name == "EN" || v->name == "ENO") {
            m_diag.error(v->range, msg::DuplicateLocal.code, msg::DuplicateLocal.text, {v->name, pou->name});
            continue;
        }
        m_locals[key] = v;
        resolveVar(v, pou->name);
        if (v->type && v->type->kind == Type::FunctionBlock && pou->kind == Pou::Function &&
            (v->kind == VarKind::Input || v->kind == VarKind::Output)) {
            m_diag.error(v->range, msg::NotCallable.code, msg::NotCallable.text, {v->name});
        }
    }
    if (pou->kind == Pou::Function) {
        pou->returnType = resolveSpec(pou->returnSpec, pou->name);
        if (pou->returnType && pou->returnType->kind == Type::FunctionBlock)
            m_diag.error(pou->returnSpec->range, msg::TypeExpected.code, msg::TypeExpected.text, {pou->returnType->name});
    }
    if (pou->sfc)
        declareChart(pou);
    if (pou->type) {
        for (VarDecl *v : pou->vars)
            if (v->kind != VarKind::External)
                pou->type->members.push_back(v);
    }
    m_pou = nullptr;
    m_locals.clear();
}

// A function block that extends another starts with the other's variables,
// in the same order, so that the base's body can work on its storage.
void Checker::inherit(Pou *pou, std::set<Pou *> &visiting)
{
    if (pou->extends.empty() || pou->inherited)
        return;
    pou->inherited = true;
    auto it = m_pous.find(pou->extends);
    if (it == m_pous.end() || it->second->kind != Pou::FunctionBlock) {
        if (it == m_pous.end())
            m_diag.error(pou->extendsRange, msg::UnknownType.code, msg::UnknownType.text, {pou->extends});
        else
            m_diag.error(pou->extendsRange, msg::NotCallable.code, msg::NotCallable.text, {pou->extends});
        pou->extends.clear();
        return;
    }
    Pou *base = it->second;
    visiting.insert(pou);
    if (visiting.count(base)) {
        m_diag.error(pou->extendsRange, msg::CircularPou.code, msg::CircularPou.text, {pou->name});
        pou->extends.clear();
        return;
    }
    inherit(base, visiting);
    std::vector<VarDecl *> taken;
    for (VarDecl *v : base->vars) {
        if (v->kind == VarKind::External)
            continue;
        for (VarDecl *own : pou->vars)
            if (own->name == v->name && own->qualifier.empty())
                m_diag.error(own->range, msg::DuplicateLocal.code, msg::DuplicateLocal.text, {own->name, pou->name});
        taken.push_back(v);
    }
    pou->vars.insert(pou->vars.begin(), taken.begin(), taken.end());
    if (pou->type) {
        pou->type->members.clear();
        for (VarDecl *v : pou->vars)
            if (v->kind != VarKind::External)
                pou->type->members.push_back(v);
    }
}

// The state a chart keeps per step and per action. Member names are those the
// online view reads ("__step_list[n].X", "__action_list[n].state").
Type *Checker::chartType(const char *name)
{
    auto *t = m_program.make<Type>();
    t->kind = Type::Struct;
    t->name = t->cName = name;
    t->prelude = true;
    t->order = m_typeOrder++;
    auto member = [&](const char *n, Elem e) {
        auto *v = m_program.make<VarDecl>();
        v->name = n;
        v->type = elementary(e);
        t->members.push_back(v);
    };
    if (std::string(name) == "__SFC_STEP") {
        member("X", Elem::BOOL);
        member("__PREV", Elem::BOOL);
        member("T", Elem::TIME);
        member("__START", Elem::TIME);
    } else {
        member("state", Elem::BOOL);
        member("__STORED", Elem::BOOL);
        member("__WAS", Elem::BOOL);
        member("__SINCE", Elem::TIME);
    }
    m_named[name] = t;
    return t;
}

void Checker::declareChart(Pou *pou)
{
    std::set<std::string> names;
    SfcStep *initial = nullptr;
    for (SfcStep *s : pou->steps) {
        if (!names.insert(s->name).second) {
            m_diag.error(s->range, msg::Ambiguous.code, msg::Ambiguous.text, {s->spelled});
            continue;
        }
        if (s->initial) {
            if (initial)
                m_diag.error(s->range, msg::Ambiguous.code, msg::Ambiguous.text, {"INITIAL_STEP"});
            else
                initial = s;
        }
    }
    if (!initial) {
        m_diag.error(pou->nameRange, msg::Expected.code, msg::Expected.text,
                     {"INITIAL_STEP", pou->steps.empty() ? std::string("END_OF_FILE") : pou->steps.front()->spelled});
        return;
    }
    // The initial step is number 0, the others follow in text order.
    std::stable_partition(pou->steps.begin(), pou->steps.end(), [](SfcStep *s) { return s->initial; });
    for (std::size_t i = 0; i < pou->steps.size(); ++i)
        pou->steps[i]->order = static_cast<int>(i);
    std::set<std::string> actionNames;
    for (std::size_t i = 0; i < pou->actions.size(); ++i) {
        pou->actions[i]->order = static_cast<int>(i);
        if (!actionNames.insert(pou->actions[i]->name).second)
            m_diag.error(pou->actions[i]->range, msg::Ambiguous.code, msg::Ambiguous.text, {pou->actions[i]->name});
    }
    if (!m_sfcStep) {
        m_sfcStep = chartType("__SFC_STEP");
        m_sfcAction = chartType("__SFC_ACTION");
    }
    auto add = [&](const char *name, Type *t) {
        auto *v = m_program.make<VarDecl>();
        v->name = name;
        v->type = t;
        v->kind = VarKind::Local;
        v->range = pou->nameRange;
        v->generated = true;
        pou->vars.push_back(v);
        pou->chartVars.push_back(v);
    };
    add("__step_list", arrayOf(m_sfcStep, {{0, static_cast<long long>(pou->steps.size()) - 1}}));
    if (!pou->transitions.empty())
        add("__transition_list", arrayOf(elementary(Elem::BOOL), {{0, static_cast<long long>(pou->transitions.size()) - 1}}));
    if (!pou->actions.empty())
        add("__action_list", arrayOf(m_sfcAction, {{0, static_cast<long long>(pou->actions.size()) - 1}}));
}

void Checker::checkChart(Pou *pou)
{
    std::map<std::string, int> steps;
    for (SfcStep *s : pou->steps)
        steps[s->name] = s->order;
    for (SfcTransition *t : pou->transitions) {
        for (auto *list : {&t->from, &t->to}) {
            auto &orders = list == &t->from ? t->fromSteps : t->toSteps;
            for (const auto &name : *list) {
                auto it = steps.find(name.first);
                if (it == steps.end())
                    m_diag.error(name.second, msg::NotDefined.code, msg::NotDefined.text, {name.first});
                else
                    orders.push_back(it->second);
            }
        }
        checkCondition(t->condition);
    }
    std::set<std::string> actions;
    for (SfcAction *a : pou->actions)
        actions.insert(a->name);
    for (SfcStep *s : pou->steps) {
        for (SfcAssociation &a : s->associations) {
            if (!actions.count(a.action)) {
                auto v = m_locals.find(a.action);
                if (v == m_locals.end() || !v->second->type || v->second->type->kind != Type::Elementary ||
                    v->second->type->elem != Elem::BOOL || v->second->kind == VarKind::Input) {
                    m_diag.error(a.range, msg::NotDefined.code, msg::NotDefined.text, {a.action});
                    continue;
                }
                pou->actionVariables[a.action] = v->second;
            }
            const bool timed = a.qualifier == "L" || a.qualifier == "D" || a.qualifier == "SD" || a.qualifier == "DS" ||
                               a.qualifier == "SL";
            if (timed != (a.time != nullptr)) {
                m_diag.error(a.range, "C0412", "'%s' is not a valid action association list.", {a.action + "(" + a.qualifier + ")"});
                continue;
            }
            if (a.time) {
                Type *t = checkExpr(a.time, elementary(Elem::TIME));
                if (t && !t->is(Category::Duration))
                    cannotConvert(a.time->range, t, elementary(Elem::TIME));
            }
        }
    }
    for (SfcAction *a : pou->actions) {
        m_loopDepth = 0;
        checkStatements(a->body);
    }
}

void Checker::declareGlobals()
{
    Configuration &c = m_program.config;
    for (VarDecl *v : c.globals) {
        auto &ns = m_globals[v->nameSpace];
        if (ns.count(v->name)) {
            m_diag.error(v->range, msg::DuplicateLocal.code, msg::DuplicateLocal.text,
                         {v->name, v->nameSpace.empty() ? c.name : v->nameSpace});
            continue;
        }
        ns[v->name] = v;
        v->cName = cnames::configVariable(v->nameSpace, v->name);
        resolveVar(v, v->nameSpace.empty() ? c.name : v->nameSpace);
    }
    // VAR_EXTERNAL declarations name their globals.
    for (Pou *p : m_program.pous) {
        for (VarDecl *v : p->vars) {
            if (v->kind != VarKind::External || !v->type)
                continue;
            auto ns = m_globals.find(v->qualifier);
            VarDecl *g = nullptr;
            if (ns != m_globals.end()) {
                auto it = ns->second.find(v->name);
                if (it != ns->second.end())
                    g = it->second;
            }
            if (!g) {
                m_diag.error(v->range, msg::ExternalNoGlobal.code, msg::ExternalNoGlobal.text,
                             {v->qualifier.empty() ? v->name : v->qualifier + "." + v->name});
                continue;
            }
            if (g->type && g->type != v->type) {
                m_diag.error(v->range, msg::ExternalWrongType.code, msg::ExternalWrongType.text, {v->name});
                continue;
            }
            v->global = g;
            v->cName = g->cName;
        }
    }
}

void Checker::checkConfiguration()
{
    Configuration &c = m_program.config;
    if (!c.present)
        return;
    std::set<std::string> taskNames;
    for (Task &t : c.tasks) {
        if (!taskNames.insert(t.name).second)
            m_diag.error(t.range, msg::Ambiguous.code, msg::Ambiguous.text, {t.name});
        if (t.kind == Task::Cyclic && t.intervalNanos <= 0)
            m_diag.error(t.range, msg::InvalidValue.code, msg::InvalidValue.text, {"INTERVAL"});
    }
    std::set<std::string> instanceNames;
    const std::string resource = upper(c.resourceName);
    for (ProgramInstance &inst : c.instances) {
        if (!instanceNames.insert(inst.name).second)
            m_diag.error(inst.range, msg::Ambiguous.code, msg::Ambiguous.text, {inst.name});
        auto it = m_pous.find(inst.pouName);
        if (it == m_pous.end()) {
            m_diag.error(inst.range, msg::NotDefined.code, msg::NotDefined.text, {inst.pouName});
            continue;
        }
        if (it->second->kind != Pou::Program) {
            m_diag.error(inst.range, msg::NotCallable.code, msg::NotCallable.text, {inst.pouName});
            continue;
        }
        if (!inst.task.empty() && !taskNames.count(inst.task))
            m_diag.error(inst.range, msg::NotDefined.code, msg::NotDefined.text, {inst.task});
        inst.pou = it->second;
        inst.cName = cnames::resourceInstance(resource, inst.name);
    }
    // Task objects: the PLCTaskItem global of each task. Motion controllers
    // always have one, the compiler declares it when the source does not.
    auto itemType = m_named.find("PLCTASKITEM");
    for (Task &t : c.tasks) {
        VarDecl *found = nullptr;
        auto ns = m_globals.find("_TASKOBJ");
        if (ns != m_globals.end()) {
            auto it = ns->second.find(t.name);
            if (it != ns->second.end() && itemType != m_named.end() && it->second->type == itemType->second)
                found = it->second;
        }
        if (!found && m_target != Target::Plc50001 && itemType != m_named.end() &&
            !(ns != m_globals.end() && ns->second.count(t.name))) {
            found = m_program.make<VarDecl>();
            found->name = t.name;
            found->nameSpace = "_TASKOBJ";
            found->kind = VarKind::Global;
            found->type = itemType->second;
            found->cName = cnames::taskObject(t.name);
            found->range = t.range;
            found->generated = true;
            c.globals.push_back(found);
            m_globals["_TASKOBJ"][t.name] = found;
        }
        t.object = found;
    }
    // Storage names must not collide with one another.
    std::set<std::string> storage;
    for (VarDecl *g : c.globals)
        if (!storage.insert(g->cName).second)
            m_diag.error(g->range, msg::Ambiguous.code, msg::Ambiguous.text, {g->cName});
    for (ProgramInstance &inst : c.instances)
        if (!inst.cName.empty() && !storage.insert(inst.cName).second)
            m_diag.error(inst.range, msg::Ambiguous.code, msg::Ambiguous.text, {inst.cName});
}

bool Checker::constantInteger(Expr *e, long long &value)
{
    if (!e)
        return false;
    switch (e->kind) {
    case Expr::IntLit:
        if (e->intValue > static_cast<unsigned long long>(LLONG_MAX))
            return false;
        value = static_cast<long long>(e->intValue);
        if (e->op == "-")
            value = -value;
        return true;
    case Expr::BoolLit:
        value = static_cast<long long>(e->intValue);
        return true;
    case Expr::TypedLit: {
        Elem el;
        bool neg = false;
        unsigned long long magnitude = 0;
        if (!elemByName(e->literalType, el) || e->baseNumber == -1 ||
            typedIntegerValue(upper(e->text), neg, magnitude) != Digits::Valid ||
            magnitude > static_cast<unsigned long long>(LLONG_MAX))
            return false;
        value = neg ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
        return true;
    }
    case Expr::Unary: {
        long long v = 0;
        if (e->op != "-" || !constantInteger(e->base, v))
            return false;
        value = -v;
        return true;
    }
    case Expr::Binary: {
        long long a = 0, b = 0;
        if (!constantInteger(e->base, a) || !constantInteger(e->rhs, b))
            return false;
        if (std::llabs(a) > (1LL << 40) || std::llabs(b) > (1LL << 40))
            return false;
        if (e->op == "+") value = a + b;
        else if (e->op == "-") value = a - b;
        else if (e->op == "*") value = a * b;
        else if (e->op == "/" && b != 0) value = a / b;
        else return false;
        return true;
    }
    case Expr::Name: {
        auto it = m_locals.find(e->text);
        if (it != m_locals.end())
            return it->second->constant && it->second->init && it->second->init != e &&
                   constantInteger(it->second->init, value);
        auto labels = m_enumLabels.find(e->text);
        if (labels != m_enumLabels.end() && labels->second.size() == 1) {
            Type *t = labels->second.front();
            for (std::size_t i = 0; i < t->labels.size(); ++i)
                if (t->labels[i] == e->text) {
                    value = t->values[i];
                    return true;
                }
        }
        return false;
    }
    case Expr::Member: {
        if (e->base->kind != Expr::Name)
            return false;
        auto ns = m_globals.find(e->base->text);
        if (ns == m_globals.end())
            return false;
        auto it = ns->second.find(e->text);
        return it != ns->second.end() && it->second->constant && it->second->init &&
               constantInteger(it->second->init, value);
    }
    default:
        return false;
    }
}

// ---- initial values -----------------------------------------------------------------

void Checker::checkInitializer(Type *type, Expr *init)
{
    if (!type || !init)
        return;
    if (init->kind == Expr::ArrayInit) {
        if (type->kind != Type::Array) {
            m_diag.error(init->range, "C0074", "Unexpected array initialization.");
            return;
        }
        long long count = 0;
        for (Expr *el : init->indexes) {
            if (el->kind == Expr::Repeat) {
                if (el->intValue > 65536) {
                    m_diag.error(el->range, msg::TooManyInitializers.code, msg::TooManyInitializers.text);
                    return;
                }
                count += static_cast<long long>(el->intValue);
                if (el->base)
                    checkInitializer(type->element, el->base);
            } else {
                ++count;
                checkInitializer(type->element, el);
            }
        }
        if (count > type->elementCount())
            m_diag.error(init->range, msg::TooManyInitializers.code, msg::TooManyInitializers.text);
        return;
    }
    if (init->kind == Expr::StructInit) {
        std::vector<VarDecl *> members;
        if (type->kind == Type::Struct)
            members = type->members;
        else if (type->kind == Type::FunctionBlock)
            for (VarDecl *m : type->pou->vars)
                if (m->kind == VarKind::Input || m->kind == VarKind::Output || m->kind == VarKind::Local)
                    members.push_back(m);
        if (members.empty() && type->kind != Type::Struct) {
            m_diag.error(init->range, "C0076", "Unexpected structure initialization.");
            return;
        }
        for (CallArg &a : init->args) {
            VarDecl *m = nullptr;
            for (VarDecl *c : members)
                if (c->name == a.name)
                    m = c;
            if (!m) {
                m_diag.error(a.nameRange, msg::NotAComponent.code, msg::NotAComponent.text, {a.name, type->displayName()});
                continue;
            }
            checkInitializer(m->type, a.value);
        }
        return;
    }
    // A plain value: constant expressions over literals and constants.
    Type *t = checkExpr(init, type);
    if (t && !assignable(type, t, init))
        cannotConvert(init->range, t, type);
    else if (t)
        checkConstantRange(type, init);
}

// ---- bodies -------------------------------------------------------------------------

void Checker::checkPou(Pou *pou)
{
    m_pou = pou;
    m_locals.clear();
    for (VarDecl *v : pou->vars)
        m_locals[v->qualifier.empty() ? v->name : v->qualifier + "." + v->name] = v;
    m_loopDepth = 0;
    m_forVariables.clear();
    checkStatements(pou->body);
    if (pou->sfc)
        checkChart(pou);
    m_pou = nullptr;
    m_locals.clear();
}

void Checker::checkStatements(const std::vector<Stmt *> &list)
{
    for (Stmt *s : list) {
        if (m_diag.tooMany())
            return;
        checkStatement(s);
    }
}

void Checker::checkCondition(Expr *e)
{
    Type *t = checkExpr(e, elementary(Elem::BOOL));
    if (t && !(t->isElementary() && t->elem == Elem::BOOL))
        m_diag.error(e->range, msg::BoolExpected.code, msg::BoolExpected.text, {t->displayName()});
}

void Checker::checkStatement(Stmt *s)
{
    switch (s->kind) {
    case Stmt::Empty:
        return;
    case Stmt::Assign:
        checkAssign(s->lhs, s->value, s->range);
        return;
    case Stmt::Call:
        checkCall(s->value, true);
        return;
    case Stmt::If:
        for (Expr *c : s->conditions)
            checkCondition(c);
        for (auto &b : s->branches)
            checkStatements(b);
        return;
    case Stmt::Case: {
        Type *sel = checkExpr(s->value);
        if (sel && !(sel->isInteger() || sel->kind == Type::Enum))
            m_diag.error(s->value->range, "C0461", "'CASE' quantity not an integer or enumerated.");
        std::vector<std::pair<long long, long long>> seen;
        for (CaseElement &el : s->cases) {
            for (CaseLabel &l : el.labels) {
                long long lo = 0, hi = 0;
                if (sel && sel->kind == Type::Enum && l.low->kind == Expr::Name)
                    checkExpr(l.low, sel);
                if (sel && sel->kind == Type::Enum && l.low->kind == Expr::TypedLit)
                    checkExpr(l.low, sel);
                bool ok = false;
                if (l.low->kind == Expr::Name && sel && sel->kind == Type::Enum) {
                    for (std::size_t i = 0; i < sel->labels.size(); ++i)
                        if (sel->labels[i] == l.low->text) {
                            lo = sel->values[i];
                            ok = true;
                        }
                } else if (l.low->kind == Expr::TypedLit && l.low->type && l.low->type->kind == Type::Enum) {
                    lo = l.low->enumValue;
                    ok = true;
                } else {
                    ok = constantInteger(l.low, lo);
                }
                hi = lo;
                if (ok && l.high)
                    ok = constantInteger(l.high, hi);
                if (!ok) {
                    m_diag.error(l.low->range, msg::CaseLabelConstant.code, msg::CaseLabelConstant.text);
                    continue;
                }
                l.low->constant = true;
                l.low->constValue = lo;
                if (l.high) {
                    l.high->constant = true;
                    l.high->constValue = hi;
                }
                for (auto &p : seen)
                    if (!(hi < p.first || lo > p.second))
                        m_diag.error(l.low->range, msg::CaseDuplicate.code, msg::CaseDuplicate.text);
                seen.emplace_back(lo, hi);
            }
            checkStatements(el.body);
        }
        checkStatements(s->body);
        return;
    }
    case Stmt::For: {
        Type *v = checkExpr(s->lhs);
        if (v && !v->isInteger())
            m_diag.error(s->lhs->range, msg::CannotConvert.code, msg::CannotConvert.text, {v->displayName(), "ANY_INT"});
        if (s->lhs->kind != Expr::Name || s->lhs->ref != RefKind::Local)
            m_diag.error(s->lhs->range, msg::NotAssignable.code, msg::NotAssignable.text, {s->lhs->text});
        else
            checkWritable(s->lhs);
        for (Expr *e : {s->value, s->to, s->by}) {
            if (!e)
                continue;
            Type *t = checkExpr(e, v);
            if (t && v && !t->isInteger())
                cannotConvert(e->range, t, v);
        }
        if (s->by) {
            // The step is added in the control variable's own type: a step of
            // another type, or a negative one for an unsigned variable, would
            // be converted into a different step.
            long long step = 1;
            const bool constant = constantInteger(s->by, step);
            Type *stepType = s->by->type;
            if (constant && step == 0)
                m_diag.error(s->by->range, msg::InvalidValue.code, msg::InvalidValue.text, {"0"});
            else if (constant && step < 0 && v && v->isInteger() && !v->is(Category::Signed))
                m_diag.error(s->by->range, msg::ConstantTooLarge.code, msg::ConstantTooLarge.text,
                             {std::to_string(step), v->displayName()});
            else if (v && stepType && v->isInteger() && stepType->isInteger() && !isLiteral(s->by) &&
                     !(stepType->isElementary() && v->isElementary() && stepType->elem == v->elem))
                cannotConvert(s->by->range, stepType, v);
        }
        ++m_loopDepth;
        m_forVariables.push_back(s->lhs->var);
        checkStatements(s->body);
        m_forVariables.pop_back();
        --m_loopDepth;
        return;
    }
    case Stmt::While:
    case Stmt::Repeat:
        ++m_loopDepth;
        if (s->kind == Stmt::While)
            checkCondition(s->value);
        checkStatements(s->body);
        if (s->kind == Stmt::Repeat)
            checkCondition(s->value);
        --m_loopDepth;
        return;
    case Stmt::Exit:
        if (m_loopDepth == 0)
            m_diag.error(s->range, msg::NoEnclosingLoop.code, msg::NoEnclosingLoop.text, {"EXIT"});
        return;
    case Stmt::Return:
        return;
    }
}

bool Checker::checkWritable(Expr *target)
{
    // Walk to the root of the access path.
    Expr *root = target;
    while (root->kind == Expr::Member || root->kind == Expr::Index) {
        if (root->kind == Expr::Member && root->base->type &&
            root->base->type->kind == Type::FunctionBlock && root->var &&
            root->var->kind != VarKind::Input) {
            m_diag.error(target->range, msg::NotAssignable.code, msg::NotAssignable.text, {root->var->name});
            return false;
        }
        if (root->base->kind == Expr::Name && root->base->ref == RefKind::Namespace)
            break;
        root = root->base;
    }
    if (root->kind == Expr::Deref)
        return true;
    if (root->kind == Expr::Name && root->ref == RefKind::Local && !root->var && m_pou &&
        m_pou->kind == Pou::Function && root->text == m_pou->name)
        return true; // the function result
    VarDecl *v = root->var;
    if (!v || (root->ref != RefKind::Local && root->ref != RefKind::Global)) {
        std::string shown = root->kind == Expr::Name || root->kind == Expr::Member ? root->text : "expression";
        m_diag.error(target->range, msg::NotAssignable.code, msg::NotAssignable.text, {shown});
        return false;
    }
    VarDecl *decl = v->global ? v->global : v;
    if (decl->constant || v->constant) {
        m_diag.error(target->range, msg::NotAssignable.code, msg::NotAssignable.text, {v->name});
        return false;
    }
    if (decl->located && decl->location.area == 'I') {
        m_diag.error(target->range, msg::IWrite.code, msg::IWrite.text);
        return false;
    }
    if (decl->located && decl->location.area == 'S') {
        m_diag.error(target->range, msg::SmWrite.code, msg::SmWrite.text);
        return false;
    }
    if (std::find(m_forVariables.begin(), m_forVariables.end(), v) != m_forVariables.end()) {
        m_diag.error(target->range, msg::ControlVariableAssign.code, msg::ControlVariableAssign.text, {"FOR"});
        return false;
    }
    return true;
}

void Checker::checkAssign(Expr *target, Expr *value, const SourceRange &at)
{
    Type *to = checkExpr(target);
    if (!to)
        return;
    if (target->kind != Expr::Name && target->kind != Expr::Member && target->kind != Expr::Index &&
        target->kind != Expr::Deref) {
        m_diag.error(target->range, "C0468", "Assignment to an expression or a literal value is not allowed.");
        return;
    }
    if (target->ref == RefKind::EnumLabel || target->ref == RefKind::Pou) {
        m_diag.error(target->range, msg::NotAssignable.code, msg::NotAssignable.text, {target->text});
        return;
    }
    if (!checkWritable(target))
        return;
    if (to->kind == Type::FunctionBlock) {
        m_diag.error(target->range, msg::NotAssignable.code, msg::NotAssignable.text, {to->name});
        return;
    }
    Type *from = checkExpr(value, to);
    if (from && !assignable(to, from, value))
        cannotConvert(value->range, from, to);
    else if (from)
        checkConstantRange(to, value);
    (void)at;
}

void Checker::checkTruncConstant(Expr *in, Type *to)
{
    // A constant whose whole part is no value of the result type is refused
    // rather than cut to the type's end.
    if (!in || !to || (in->kind != Expr::RealLit && in->kind != Expr::TypedLit))
        return;
    if (in->kind == Expr::TypedLit && !(in->type && in->type->is(Category::Real)))
        return;
    double x = in->realValue;
    if (in->op == "-")
        x = -x;
    x = std::trunc(x);
    const ElemInfo &i = elemInfo(to->elem);
    const int bits = i.size * 8;
    const bool fits = i.category == Category::Signed ? x >= -std::ldexp(1.0, bits - 1) && x < std::ldexp(1.0, bits - 1)
                                                     : x >= 0 && x < std::ldexp(1.0, bits);
    if (!fits)
        m_diag.error(in->range, msg::ConstantTooLarge.code, msg::ConstantTooLarge.text,
                     {(in->op == "-" ? "-" : "") + in->text, to->displayName()});
}

void Checker::cannotConvert(const SourceRange &at, Type *from, Type *to)
{
    m_diag.error(at, msg::CannotConvert.code, msg::CannotConvert.text, {from->displayName(), to->displayName()});
}

bool Checker::isLiteral(const Expr *e) const
{
    // A literal without a type prefix takes its type from the other operand.
    return (e->kind == Expr::IntLit || e->kind == Expr::RealLit) && !e->typedLiteral;
}

Type *Checker::checkTypedLiteral(Expr *e, Elem el)
{
    Type *t = elementary(el);
    const ElemInfo &info = elemInfo(el);
    auto invalid = [&]() -> Type * {
        m_diag.error(e->range, msg::InvalidValue.code, msg::InvalidValue.text, {e->literalType + "#" + e->text});
        return nullptr;
    };
    auto tooLarge = [&]() -> Type * {
        m_diag.error(e->range, msg::ConstantTooLarge.code, msg::ConstantTooLarge.text, {e->literalType + "#" + e->text, info.name});
        return nullptr;
    };
    if (t->is(Category::Real)) {
        std::string text = e->text;
        if (text.find('#') != std::string::npos || text.find("__") != std::string::npos)
            return invalid();
        text.erase(std::remove(text.begin(), text.end(), '_'), text.end());
        try {
            std::size_t used = 0;
            e->realValue = std::stod(text, &used);
            if (used != text.size())
                return invalid();
        } catch (const std::out_of_range &) {
            return tooLarge();
        } catch (...) {
            return invalid();
        }
        if (!std::isfinite(e->realValue) || (el == Elem::REAL && std::fabs(e->realValue) > FLT_MAX))
            return tooLarge();
        e->kind = Expr::RealLit;
    } else {
        if (!t->isInteger() && !t->is(Category::Bool))
            return invalid();
        const std::string upperText = upper(e->text);
        if ((upperText == "TRUE" || upperText == "FALSE") && !t->is(Category::Bool))
            return invalid();
        bool negative = false;
        unsigned long long magnitude = 0;
        const Digits d = typedIntegerValue(upperText, negative, magnitude);
        if (d == Digits::Invalid)
            return invalid();
        if (d == Digits::TooLarge || !integerFits(el, negative, magnitude))
            return tooLarge();
        negative = negative && magnitude;
        e->kind = Expr::IntLit;
        e->intValue = magnitude;
        e->op = negative ? "-" : "";
        e->constant = magnitude <= static_cast<unsigned long long>(LLONG_MAX) || negative;
        e->constValue = negative ? static_cast<long long>(0ULL - magnitude) : static_cast<long long>(magnitude);
    }
    e->typedLiteral = true;
    e->type = t;
    return t;
}

bool Checker::literalFits(const Expr *e, Type *t) const
{
    if (!t || !t->isElementary())
        return false;
    if (t->is(Category::Real))
        return e->kind == Expr::IntLit || e->kind == Expr::RealLit;
    if (e->kind != Expr::IntLit || !(t->isInteger() || t->is(Category::Bool)))
        return false;
    return integerFits(t->elem, e->op == "-", e->intValue);
}

Type *Checker::commonNumericType(Type *a, Type *b) const
{
    if (a == b || !a->isNumeric() || !b->isNumeric())
        return a;
    if (a->is(Category::Real) || b->is(Category::Real))
        return widerReal(a, b);
    Elem common;
    if (!commonInteger(a->elem, b->elem, common))
        return nullptr;
    return common == a->elem ? a : common == b->elem ? b : elementary(common);
}

void Checker::signChange(const SourceRange &at, Type *a, Type *b)
{
    Type *s = a->is(Category::Signed) ? a : b;
    m_diag.error(at, msg::SignChange.code, msg::SignChange.text, {s->displayName(), (s == a ? b : a)->displayName()});
}

// The value of an integer constant must be one of its type's values.
void Checker::checkConstantRange(Type *type, Expr *value)
{
    if (!type || !value || !type->isInteger() || value->typedLiteral)
        return;
    bool negative = false;
    unsigned long long magnitude = 0;
    if (value->kind == Expr::IntLit) {
        negative = value->op == "-";
        magnitude = value->intValue;
    } else {
        long long v = 0;
        if (value->kind != Expr::Binary && value->kind != Expr::Unary)
            return;
        if (!constantInteger(value, v))
            return;
        negative = v < 0;
        magnitude = negative ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    }
    if (!integerFits(type->elem, negative, magnitude))
        m_diag.error(value->range, msg::ConstantTooLarge.code, msg::ConstantTooLarge.text,
                     {(negative && magnitude ? "-" : "") + std::to_string(magnitude), type->displayName()});
}

void Checker::adoptLiteralType(Expr *e, Type *t)
{
    if (!t || !t->isElementary() || !isLiteral(e))
        return;
    if (e->kind == Expr::IntLit && (t->isNumeric() || t->is(Category::Bool)))
        e->type = t;
    else if (e->kind == Expr::RealLit && t->is(Category::Real))
        e->type = t;
}

bool Checker::assignable(Type *to, Type *from, Expr *fromExpr) const
{
    if (to == from)
        return true;
    if (!to || !from)
        return false;
    if (to->isElementary() && from->isElementary()) {
        const Category a = elemInfo(to->elem).category, b = elemInfo(from->elem).category;
        if (a == b)
            return true;
        const bool aNum = to->isNumeric() || a == Category::Bool;
        const bool bNum = from->isNumeric() || b == Category::Bool;
        if (aNum && bNum)
            return !(fromExpr && fromExpr->kind == Expr::RealLit && to->isInteger());
        return false;
    }
    if (to->kind == Type::Ref && from->kind == Type::Ref)
        return to->element == from->element || from->element->kind == Type::Elementary ||
               to->element->kind == Type::Elementary;
    if (to->kind == Type::Array && from->kind == Type::Array)
        return to->element == from->element && to->elementCount() == from->elementCount();
    return false;
}

Type *Checker::commonNumeric(Expr *a, Expr *b, const SourceRange &at)
{
    Type *ta = a->type, *tb = b->type;
    // A literal takes the other operand's type when its value is one of
    // that type's values; otherwise it keeps the type of its value.
    if (isLiteral(a) && !isLiteral(b) && literalFits(a, tb)) {
        a->type = tb;
        return tb;
    }
    if (isLiteral(b) && !isLiteral(a) && literalFits(b, ta)) {
        b->type = ta;
        return ta;
    }
    Type *t = commonNumericType(ta, tb);
    if (!t)
        signChange(at, ta, tb);
    return t;
}

Type *Checker::checkLiteral(Expr *e, Type *expected)
{
    switch (e->kind) {
    case Expr::IntLit: {
        if (e->typedLiteral)
            return e->type;
        const bool neg = e->op == "-";
        // The smallest LINT is the only value whose magnitude is no LINT.
        if (neg && !integerFits(Elem::LINT, true, e->intValue)) {
            m_diag.error(e->range, msg::ConstantTooLarge.code, msg::ConstantTooLarge.text, {"-" + e->text, "LINT"});
            return nullptr;
        }
        e->constant = e->intValue <= static_cast<unsigned long long>(LLONG_MAX) || neg;
        e->constValue = neg ? static_cast<long long>(0ULL - e->intValue) : static_cast<long long>(e->intValue);
        if (e->intValue <= 2147483647ULL || (neg && e->intValue <= 2147483648ULL))
            e->type = elementary(Elem::DINT);
        else if (e->intValue <= static_cast<unsigned long long>(LLONG_MAX) || neg)
            e->type = elementary(Elem::LINT);
        else
            e->type = elementary(Elem::ULINT);
        if (expected && (expected->is(Category::Bool) || literalFits(e, expected)))
            e->type = expected;
        return e->type;
    }
    case Expr::RealLit:
        if (e->typedLiteral)
            return e->type;
        e->type = expected && expected->is(Category::Real) ? expected : elementary(Elem::LREAL);
        return e->type;
    case Expr::BoolLit:
        e->type = elementary(Elem::BOOL);
        e->constant = true;
        e->constValue = static_cast<long long>(e->intValue);
        return e->type;
    case Expr::StringLit:
        if (e->text.size() > 126) {
            m_diag.error(e->range, msg::ConstantTooLarge.code, msg::ConstantTooLarge.text, {"'...'", "STRING"});
            return nullptr;
        }
        e->type = elementary(e->literalType == "WSTRING" ? Elem::WSTRING : Elem::STRING);
        // A literal that fits the string it is given to needs no shortening.
        if (expected && expected->is(Category::String) && expected->elem == e->type->elem &&
            e->text.size() <= static_cast<std::size_t>(expected->maxLength))
            e->type = expected;
        return e->type;
    case Expr::TimeLit: {
        Elem el = Elem::TIME;
        elemByName(e->literalType, el);
        if (e->timeSeconds > INT_MAX || e->timeSeconds < INT_MIN) {
            if (!(el == Elem::DATE || el == Elem::DT) || e->timeSeconds > 4294967295LL || e->timeSeconds < 0) {
                m_diag.error(e->range, msg::ConstantTooLarge.code, msg::ConstantTooLarge.text, {e->literalType + "#...", e->literalType});
                return nullptr;
            }
        }
        e->type = elementary(el);
        return e->type;
    }
    case Expr::TypedLit: {
        Elem el;
        if (elemByName(e->literalType, el)) {
            Type *t = elementary(el);
            if (e->baseNumber == -1) {
                if (!t->is(Category::String) || e->text.size() > 126) {
                    m_diag.error(e->range, msg::InvalidValue.code, msg::InvalidValue.text, {e->literalType + "#'...'"});
                    return nullptr;
                }
                e->kind = Expr::StringLit;
                e->type = t;
                return t;
            }
            return checkTypedLiteral(e, el);
        }
        auto named = m_named.find(e->literalType);
        if (named != m_named.end() && named->second->kind == Type::Enum) {
            Type *t = named->second;
            for (std::size_t i = 0; i < t->labels.size(); ++i) {
                if (t->labels[i] == upper(e->text)) {
                    e->ref = RefKind::EnumLabel;
                    e->enumType = t;
                    e->enumValue = t->values[i];
                    e->text = t->labels[i];
                    e->type = t;
                    return t;
                }
            }
            m_diag.error(e->range, msg::NotDefined.code, msg::NotDefined.text, {e->literalType + "#" + e->text});
            return nullptr;
        }
        m_diag.error(e->range, msg::UnknownType.code, msg::UnknownType.text, {e->literalType});
        return nullptr;
    }
    default:
        return nullptr;
    }
}

Type *Checker::checkExpr(Expr *e, Type *expected)
{
    if (!e)
        return nullptr;
    switch (e->kind) {
    case Expr::IntLit:
    case Expr::RealLit:
    case Expr::BoolLit:
    case Expr::StringLit:
    case Expr::TimeLit:
    case Expr::TypedLit:
        return checkLiteral(e, expected);
    case Expr::Name:
        return e->type = checkName(e, expected);
    case Expr::Member:
        return e->type = checkMember(e);
    case Expr::Index:
        return e->type = checkIndex(e);
    case Expr::Deref: {
        Type *b = checkExpr(e->base);
        if (!b)
            return nullptr;
        if (b->kind != Type::Ref) {
            m_diag.error(e->range, msg::DerefNeedsPointer.code, msg::DerefNeedsPointer.text);
            return nullptr;
        }
        return e->type = b->element;
    }
    case Expr::Unary:
        return e->type = checkUnary(e);
    case Expr::Binary:
        return e->type = checkBinary(e);
    case Expr::Call:
        m_callExpected = expected;
        return e->type = checkCall(e, false);
    case Expr::StructInit:
    case Expr::ArrayInit:
    case Expr::Repeat:
        m_diag.error(e->range, msg::ExpressionExpected.code, msg::ExpressionExpected.text, {"("});
        return nullptr;
    }
    return nullptr;
}

Type *Checker::checkName(Expr *e, Type *expected)
{
    auto it = m_locals.find(e->text);
    if (it != m_locals.end() && it->second->qualifier.empty()) {
        VarDecl *v = it->second;
        e->ref = v->kind == VarKind::External ? RefKind::Global : RefKind::Local;
        e->var = v;
        return v->type;
    }
    if (m_pou && m_pou->kind == Pou::Function && e->text == m_pou->name) {
        e->ref = RefKind::Local; // the function result
        e->var = nullptr;
        return m_pou->returnType;
    }
    auto labels = m_enumLabels.find(e->text);
    if (labels != m_enumLabels.end()) {
        Type *t = nullptr;
        if (expected && expected->kind == Type::Enum &&
            std::find(labels->second.begin(), labels->second.end(), expected) != labels->second.end())
            t = expected;
        else if (labels->second.size() == 1)
            t = labels->second.front();
        if (!t) {
            m_diag.error(e->range, msg::AmbiguousEnum.code, msg::AmbiguousEnum.text);
            return nullptr;
        }
        e->ref = RefKind::EnumLabel;
        e->enumType = t;
        for (std::size_t i = 0; i < t->labels.size(); ++i)
            if (t->labels[i] == e->text)
                e->enumValue = t->values[i];
        return t;
    }
    if (m_globals.count(e->text)) {
        e->ref = RefKind::Namespace;
        return nullptr;
    }
    if (m_pous.count(e->text)) {
        e->ref = RefKind::Pou;
        m_diag.error(e->range, "C0130", "%s '%s' referenced without parentheses '()'.",
                     {pouKindWord(m_pous[e->text]), e->text});
        return nullptr;
    }
    m_diag.error(e->range, msg::NotDefined.code, msg::NotDefined.text, {shownName(e)});
    return nullptr;
}

Type *Checker::checkMember(Expr *e)
{
    // Qualified global: NAMESPACE.VAR
    if (e->base->kind == Expr::Name && !m_locals.count(e->base->text) && m_globals.count(e->base->text)) {
        e->base->ref = RefKind::Namespace;
        auto &ns = m_globals[e->base->text];
        auto it = ns.find(e->text);
        if (it == ns.end()) {
            m_diag.error(e->range, msg::NotDefined.code, msg::NotDefined.text, {shownName(e->base) + "." + shownName(e)});
            return nullptr;
        }
        // Prefer the POU's own VAR_EXTERNAL declaration when there is one.
        auto local = m_locals.find(e->base->text + "." + e->text);
        e->ref = RefKind::Global;
        e->var = local != m_locals.end() ? local->second : it->second;
        if (!e->var->global && e->var->kind == VarKind::External)
            return nullptr;
        return it->second->type;
    }
    Type *b = checkExpr(e->base);
    if (!b)
        return nullptr;
    // Bit access: x.3
    if (!e->text.empty() && std::isdigit(static_cast<unsigned char>(e->text[0]))) {
        long long bit = -1;
        try { bit = std::stoll(e->text); } catch (...) { bit = -1; }
        if (!b->isInteger() || bit < 0 || bit >= elemInfo(b->elem).size * 8) {
            m_diag.error(e->range, "C0003", "'%s' is not a valid bit number for '%s'.", {e->text, b->displayName()});
            return nullptr;
        }
        e->constValue = bit;
        e->ref = RefKind::None;
        return elementary(Elem::BOOL);
    }
    std::vector<VarDecl *> members;
    if (b->kind == Type::Struct) {
        members = b->members;
    } else if (b->kind == Type::FunctionBlock) {
        for (VarDecl *m : b->pou->vars)
            if (m->kind == VarKind::Input || m->kind == VarKind::Output || m->kind == VarKind::InOut)
                members.push_back(m);
        if (e->text == "ENO" || e->text == "EN") {
            e->ref = RefKind::Local;
            e->var = nullptr;
            return elementary(Elem::BOOL);
        }
    } else {
        m_diag.error(e->base->range, msg::NotStructured.code, msg::NotStructured.text, {b->displayName()});
        return nullptr;
    }
    for (VarDecl *m : members) {
        if (m->name == e->text) {
            e->var = m;
            e->ref = RefKind::Local;
            return m->type;
        }
    }
    m_diag.error(e->range, msg::NotAComponent.code, msg::NotAComponent.text, {shownName(e), b->displayName()});
    return nullptr;
}

Type *Checker::checkIndex(Expr *e)
{
    Type *b = checkExpr(e->base);
    for (Expr *i : e->indexes) {
        Type *t = checkExpr(i, elementary(Elem::DINT));
        if (t && !(t->isInteger() || t->kind == Type::Enum))
            cannotConvert(i->range, t, elementary(Elem::DINT));
    }
    if (!b)
        return nullptr;
    if (b->kind != Type::Array) {
        m_diag.error(e->range, msg::NoIndexing.code, msg::NoIndexing.text, {b->displayName()});
        return nullptr;
    }
    if (e->indexes.size() != b->dims.size()) {
        m_diag.error(e->range, msg::IndexCount.code, msg::IndexCount.text, {std::to_string(b->dims.size())});
        return nullptr;
    }
    for (std::size_t k = 0; k < e->indexes.size(); ++k) {
        long long v = 0;
        if (constantInteger(e->indexes[k], v) && (v < b->dims[k].first || v > b->dims[k].second))
            m_diag.error(e->indexes[k]->range, msg::IndexRange.code, msg::IndexRange.text,
                         {std::to_string(v), std::to_string(b->dims[k].first), std::to_string(b->dims[k].second)});
    }
    return b->element;
}

Type *Checker::checkUnary(Expr *e)
{
    Type *t = checkExpr(e->base);
    if (!t)
        return nullptr;
    if (e->op == "NOT") {
        if (!t->isAnyBit() && !t->isInteger()) {
            m_diag.error(e->range, msg::OperatorNotPossible.code, msg::OperatorNotPossible.text, {"NOT", t->displayName()});
            return nullptr;
        }
        return t;
    }
    if (!(t->is(Category::Signed) || t->is(Category::Real) || t->is(Category::Duration) || t->is(Category::Unsigned) ||
          t->is(Category::Bits))) {
        m_diag.error(e->range, msg::OperatorNotPossible.code, msg::OperatorNotPossible.text, {"-", t->displayName()});
        return nullptr;
    }
    return t;
}

Type *Checker::checkBinary(Expr *e)
{
    const std::string &op = e->op;
    Type *a = checkExpr(e->base);
    Type *b = checkExpr(e->rhs, a);
    if (a && isLiteral(e->base) && b)
        a = checkExpr(e->base, b);
    if (!a || !b)
        return nullptr;
    auto notPossible = [&](Type *t) {
        m_diag.error(e->range, msg::OperatorNotPossible.code, msg::OperatorNotPossible.text, {op, t->displayName()});
        return nullptr;
    };
    if (op == "AND" || op == "OR" || op == "XOR") {
        if (!(a->isAnyBit() || a->isInteger()))
            return notPossible(a);
        if (!(b->isAnyBit() || b->isInteger()))
            return notPossible(b);
        if (a->is(Category::Bool) != b->is(Category::Bool))
            return notPossible(a->is(Category::Bool) ? b : a);
        if (a->is(Category::Bool))
            return a;
        return commonNumeric(e->base, e->rhs, e->range);
    }
    if (op == "=" || op == "<>" || op == "<" || op == ">" || op == "<=" || op == ">=") {
        bool ok = false;
        if (a->isElementary() && b->isElementary()) {
            const Category ca = elemInfo(a->elem).category, cb = elemInfo(b->elem).category;
            ok = ca == cb || ((a->isNumeric() || ca == Category::Bool) && (b->isNumeric() || cb == Category::Bool));
            if (ok && a->isNumeric() && b->isNumeric() && !commonNumeric(e->base, e->rhs, e->range))
                return nullptr;
        } else if (a->kind == Type::Enum && a == b) {
            ok = true;
        } else if (a->kind == Type::Ref && b->kind == Type::Ref) {
            ok = op == "=" || op == "<>";
        }
        if (!ok) {
            m_diag.error(e->range, msg::CannotCompare.code, msg::CannotCompare.text, {a->displayName(), b->displayName()});
            return nullptr;
        }
        return elementary(Elem::BOOL);
    }
    // Arithmetic.
    if (a->isNumeric() && b->isNumeric()) {
        if (op == "MOD" && (a->is(Category::Real) || b->is(Category::Real))) {
            m_diag.error(e->range, msg::ModNotReal.code, msg::ModNotReal.text);
            return nullptr;
        }
        if ((op == "/" || op == "MOD")) {
            long long d = 1;
            if (constantInteger(e->rhs, d) && d == 0) {
                m_diag.error(e->rhs->range, msg::DivisionByZero.code, msg::DivisionByZero.text);
                return nullptr;
            }
        }
        if (op == "**")
            return a->is(Category::Real) ? a : elementary(Elem::LREAL);
        return commonNumeric(e->base, e->rhs, e->range);
    }
    const Category ca = a->isElementary() ? elemInfo(a->elem).category : Category::String;
    const Category cb = b->isElementary() ? elemInfo(b->elem).category : Category::String;
    if (a->isElementary() && b->isElementary()) {
        if (ca == Category::Duration && cb == Category::Duration && (op == "+" || op == "-"))
            return elemInfo(a->elem).rank >= elemInfo(b->elem).rank ? a : b;
        if (ca == Category::Duration && b->isNumeric() && (op == "*" || op == "/")) {
            if (op == "/") {
                long long d = 1;
                if (constantInteger(e->rhs, d) && d == 0) {
                    m_diag.error(e->rhs->range, msg::DivisionByZero.code, msg::DivisionByZero.text);
                    return nullptr;
                }
            }
            return a;
        }
        if (cb == Category::Duration && a->isNumeric() && op == "*")
            return b;
        if ((ca == Category::TimeOfDay || ca == Category::DateTime) && cb == Category::Duration &&
            (op == "+" || op == "-"))
            return a;
        if (ca == cb && (ca == Category::TimeOfDay || ca == Category::DateTime || ca == Category::Date) && op == "-")
            return elementary(Elem::TIME);
    }
    return notPossible(a->isNumeric() ? b : a);
}

void Checker::splitEnEno(Expr *e, const char *kind, const std::string &name)
{
    std::vector<CallArg> rest;
    for (CallArg &a : e->args) {
        if (a.name == "EN" && !a.output) {
            if (e->enInput)
                m_diag.error(a.nameRange, msg::DuplicateParameter.code, msg::DuplicateParameter.text, {"EN", kind, name});
            e->enInput = a.value;
            checkCondition(a.value);
        } else if (a.name == "ENO" && a.output) {
            if (a.value) {
                Type *t = checkExpr(a.value);
                if (t && checkWritable(a.value) && !(t->isElementary() && t->elem == Elem::BOOL))
                    cannotConvert(a.value->range, elementary(Elem::BOOL), t);
                e->enoTarget = a.value;
            }
        } else {
            rest.push_back(a);
        }
    }
    e->args = rest;
}

Type *Checker::checkCall(Expr *e, bool asStatement)
{
    // Only a standard call of this very expression takes the expected type.
    Type *const expected = m_callExpected;
    m_callExpected = nullptr;
    if (e->base && e->base->kind == Expr::Deref && e->base->base->kind == Expr::Name && e->base->base->text == "SUPER") {
        // SUPER^(): the body of the extended block on this block's storage.
        if (!m_pou || m_pou->extends.empty() || !asStatement || !e->args.empty()) {
            m_diag.error(e->range, msg::NotCallable.code, msg::NotCallable.text, {"SUPER"});
            return nullptr;
        }
        e->callKind = Expr::CallKind::Super;
        e->callee = m_pous[m_pou->extends];
        return nullptr;
    }
    if (e->base) {
        // path.instance(...)
        Type *t = checkExpr(e->base);
        if (!t)
            return nullptr;
        if (t->kind != Type::FunctionBlock) {
            m_diag.error(e->base->range, msg::NotCallable.code, msg::NotCallable.text, {t->displayName()});
            return nullptr;
        }
        if (!asStatement) {
            m_diag.error(e->range, msg::NotCallable.code, msg::NotCallable.text, {t->name});
            return nullptr;
        }
        return checkInstanceCall(e, t);
    }
    const std::string &name = e->text;
    auto local = m_locals.find(name);
    if (local != m_locals.end() && local->second->qualifier.empty()) {
        Type *t = local->second->type;
        if (!t)
            return nullptr;
        if (t->kind != Type::FunctionBlock) {
            m_diag.error(e->range, msg::NotCallable.code, msg::NotCallable.text, {name});
            return nullptr;
        }
        if (!asStatement) {
            m_diag.error(e->range, msg::NotCallable.code, msg::NotCallable.text, {name});
            return nullptr;
        }
        auto *base = m_program.make<Expr>();
        base->kind = Expr::Name;
        base->text = name;
        base->range = e->range;
        checkExpr(base);
        e->base = base;
        return checkInstanceCall(e, t);
    }
    auto pou = m_pous.find(name);
    if (pou != m_pous.end()) {
        if (pou->second->kind != Pou::Function) {
            m_diag.error(e->range, msg::NotCallable.code, msg::NotCallable.text, {name});
            return nullptr;
        }
        return checkFunctionCall(e, pou->second);
    }
    Elem from, to;
    bool anyReal = false;
    if (splitConversion(name, from, to) || findStandard(name) || splitTrunc(name, from, anyReal, to)) {
        if (name == "__CURRENT_TIME" && !(m_pou && m_pou->prelude)) {
            m_diag.error(e->range, msg::NotDefined.code, msg::NotDefined.text, {name});
            return nullptr;
        }
        m_callExpected = expected;
        return checkStandardCall(e);
    }
    m_diag.error(e->range, msg::NotDefined.code, msg::NotDefined.text, {shownName(e)});
    return nullptr;
}

Type *Checker::checkFunctionCall(Expr *e, Pou *callee)
{
    e->callKind = Expr::CallKind::Function;
    e->callee = callee;
    if (m_pou)
        m_calls[m_pou].insert(callee);
    splitEnEno(e, "function", callee->name);
    std::vector<VarDecl *> inputs, outputs;
    for (VarDecl *v : callee->vars) {
        if (v->kind == VarKind::Input || v->kind == VarKind::InOut)
            inputs.push_back(v);
        else if (v->kind == VarKind::Output)
            outputs.push_back(v);
    }
    e->inputs.assign(inputs.size(), nullptr);
    bool formal = !e->args.empty() && !e->args.front().name.empty();
    std::size_t position = 0;
    for (CallArg &a : e->args) {
        if (a.output ? !formal : a.name.empty() == formal) {
            m_diag.error(e->range, msg::InvalidParameters.code, msg::InvalidParameters.text, {"function", callee->name});
            return callee->returnType;
        }
        if (!formal) {
            if (position >= inputs.size()) {
                m_diag.error(a.value->range, msg::InvalidParameters.code, msg::InvalidParameters.text, {"function", callee->name});
                return callee->returnType;
            }
            VarDecl *p = inputs[position];
            e->inputs[position++] = a.value;
            Type *t = checkExpr(a.value, p->type);
            if (t && p->type && !assignable(p->type, t, a.value))
                m_diag.error(a.value->range, "C0429", "Data type incompatibility for value passed in position %s when invoking %s '%s'.",
                             {std::to_string(position), "function", callee->name});
            else if (t)
                checkArgument(p, t, a.value);
            if (p->kind == VarKind::InOut && !checkWritable(a.value))
                return callee->returnType;
            continue;
        }
        if (a.output) {
            auto it = std::find_if(outputs.begin(), outputs.end(), [&](VarDecl *v) { return v->name == a.name; });
            if (it == outputs.end()) {
                m_diag.error(a.nameRange, msg::NoOutput.code, msg::NoOutput.text, {a.name, callee->name});
                continue;
            }
            if (!a.value)
                continue;
            Type *t = checkExpr(a.value);
            if (t && checkWritable(a.value) && !assignable(t, (*it)->type, nullptr))
                cannotConvert(a.value->range, (*it)->type, t);
            e->outputAssigns.emplace_back(*it, a.value);
            continue;
        }
        auto it = std::find_if(inputs.begin(), inputs.end(), [&](VarDecl *v) { return v->name == a.name; });
        if (it == inputs.end()) {
            m_diag.error(a.nameRange, msg::NoInput.code, msg::NoInput.text, {a.name, callee->name});
            continue;
        }
        std::size_t k = static_cast<std::size_t>(it - inputs.begin());
        if (e->inputs[k]) {
            m_diag.error(a.nameRange, msg::DuplicateParameter.code, msg::DuplicateParameter.text, {a.name, "function", callee->name});
            continue;
        }
        e->inputs[k] = a.value;
        Type *t = checkExpr(a.value, (*it)->type);
        if (t && (*it)->type && !assignable((*it)->type, t, a.value))
            m_diag.error(a.value->range, "C0426", "Data type incompatibility between parameter '%s' and value being passed, when invoking %s '%s'.",
                         {a.name, "function", callee->name});
        else if (t)
            checkArgument(*it, t, a.value);
        if ((*it)->kind == VarKind::InOut)
            checkWritable(a.value);
    }
    for (std::size_t k = 0; k < inputs.size(); ++k)
        if (!e->inputs[k] && inputs[k]->kind == VarKind::InOut)
            m_diag.error(e->range, msg::InOutMissing.code, msg::InOutMissing.text, {inputs[k]->name, callee->name});
    return callee->returnType;
}

// An input takes a constant only when it is a value of the input's type. An
// in-out parameter works on the caller's variable through a pointer, so the
// variable must have exactly the parameter's layout and length.
void Checker::checkArgument(VarDecl *parameter, Type *passed, Expr *value)
{
    Type *p = parameter->type;
    if (parameter->kind != VarKind::InOut) {
        checkConstantRange(p, value);
        return;
    }
    if (!p || p == passed)
        return;
    bool same = false;
    if (p->isElementary() && passed->isElementary())
        same = p->elem == passed->elem && p->maxLength == passed->maxLength;
    else if (p->kind == Type::Array && passed->kind == Type::Array)
        same = assignable(p, passed, nullptr);
    else if (p->kind == Type::Ref && passed->kind == Type::Ref)
        same = p->element == passed->element;
    if (!same)
        m_diag.error(value->range, msg::InOutTypeMismatch.code, msg::InOutTypeMismatch.text,
                     {passed->displayName(), p->displayName(), parameter->name});
}

Type *Checker::checkInstanceCall(Expr *e, Type *fbType)
{
    e->callKind = Expr::CallKind::Instance;
    e->callee = fbType->pou;
    if (m_pou)
        m_calls[m_pou].insert(fbType->pou);
    Pou *fb = fbType->pou;
    splitEnEno(e, "function block", fb->name);
    std::set<std::string> seen;
    for (CallArg &a : e->args) {
        if (a.name.empty()) {
            m_diag.error(a.value->range, msg::InvalidParameters.code, msg::InvalidParameters.text, {"function block", fb->name});
            continue;
        }
        if (!seen.insert(a.name).second) {
            m_diag.error(a.nameRange, msg::DuplicateParameter.code, msg::DuplicateParameter.text, {a.name, "function block", fb->name});
            continue;
        }
        VarDecl *p = nullptr;
        for (VarDecl *v : fb->vars)
            if (v->name == a.name && v->qualifier.empty())
                p = v;
        if (a.output) {
            if (!p || p->kind != VarKind::Output) {
                m_diag.error(a.nameRange, msg::NoOutput.code, msg::NoOutput.text, {a.name, fb->name});
                continue;
            }
            if (!a.value)
                continue;
            Type *t = checkExpr(a.value);
            if (t && checkWritable(a.value) && !assignable(t, p->type, nullptr))
                cannotConvert(a.value->range, p->type, t);
            e->outputAssigns.emplace_back(p, a.value);
            continue;
        }
        if (!p || (p->kind != VarKind::Input && p->kind != VarKind::InOut)) {
            m_diag.error(a.nameRange, msg::NoInput.code, msg::NoInput.text, {a.name, fb->name});
            continue;
        }
        Type *t = checkExpr(a.value, p->type);
        if (t && p->type && !assignable(p->type, t, a.value))
            m_diag.error(a.value->range, "C0426", "Data type incompatibility between parameter '%s' and value being passed, when invoking %s '%s'.",
                         {a.name, "function block", fb->name});
        else if (t)
            checkArgument(p, t, a.value);
        if (p->kind == VarKind::InOut) {
            if (a.value->kind != Expr::Name && a.value->kind != Expr::Member && a.value->kind != Expr::Index) {
                m_diag.error(a.value->range, msg::InOutNeedsVariable.code, msg::InOutNeedsVariable.text, {a.name, fb->name});
                continue;
            }
            checkWritable(a.value);
        }
        e->inputAssigns.emplace_back(p, a.value);
    }
    // An in-out left open would leave the block working through a null pointer.
    for (VarDecl *v : fb->vars)
        if (v->kind == VarKind::InOut && !seen.count(v->name))
            m_diag.error(e->range, msg::InOutMissing.code, msg::InOutMissing.text, {v->name, fb->name});
    return nullptr;
}

Type *Checker::checkStandardCall(Expr *e)
{
    // A TRUNC without a type in its name takes the integer type its result
    // is assigned to, so that it is exact there.
    Type *const expected = m_callExpected;
    m_callExpected = nullptr;
    const std::string name = e->text;
    e->builtin = name;
    splitEnEno(e, "function", name);
    Elem from, to;
    const bool conversion = splitConversion(name, from, to);
    Elem truncFrom = Elem::LREAL, truncTo = Elem::DINT;
    bool truncAnyReal = false;
    const bool typedTrunc = !conversion && !findStandard(name) && splitTrunc(name, truncFrom, truncAnyReal, truncTo);
    if (typedTrunc)
        e->builtin = "TRUNC";
    const StandardFunction *f = conversion ? nullptr : findStandard(e->builtin);
    e->callKind = conversion ? Expr::CallKind::Conversion : Expr::CallKind::Standard;
    std::vector<std::string> params;
    if (conversion) {
        params = {"IN"};
    } else {
        for (const char *p : f->fixed)
            params.push_back(p);
    }
    const bool formal = !e->args.empty() && !e->args.front().name.empty();
    std::vector<Expr *> inputs;
    for (CallArg &a : e->args) {
        if (a.output || a.name.empty() == formal) {
            m_diag.error(a.value ? a.value->range : a.nameRange, msg::InvalidParameters.code, msg::InvalidParameters.text, {"function", name});
            return nullptr;
        }
        if (!formal) {
            inputs.push_back(a.value);
            continue;
        }
        int index = -1;
        for (std::size_t k = 0; k < params.size(); ++k)
            if (params[k] == a.name)
                index = static_cast<int>(k);
        if (index < 0 && f && f->extensible && a.name.rfind(f->extensible, 0) == 0) {
            try {
                int n = std::stoi(a.name.substr(std::string(f->extensible).size()));
                if (n >= f->firstNumber && n < f->firstNumber + 64)
                    index = static_cast<int>(params.size()) + n - f->firstNumber;
            } catch (...) {
                index = -1;
            }
        }
        if (index < 0) {
            m_diag.error(a.nameRange, msg::InvalidParameter.code, msg::InvalidParameter.text, {a.name, "function", name});
            return nullptr;
        }
        if (static_cast<int>(inputs.size()) <= index)
            inputs.resize(static_cast<std::size_t>(index) + 1, nullptr);
        if (inputs[static_cast<std::size_t>(index)]) {
            m_diag.error(a.nameRange, msg::DuplicateParameter.code, msg::DuplicateParameter.text, {a.name, "function", name});
            return nullptr;
        }
        inputs[static_cast<std::size_t>(index)] = a.value;
    }
    const std::size_t minInputs = conversion ? 1 : static_cast<std::size_t>(f->minInputs);
    const bool extensible = f && f->extensible;
    if (inputs.size() < minInputs || (!extensible && inputs.size() > params.size()) ||
        std::find(inputs.begin(), inputs.end(), nullptr) != inputs.end()) {
        m_diag.error(e->range, msg::InvalidParameters.code, msg::InvalidParameters.text, {"function", name});
        return nullptr;
    }
    e->inputs = inputs;
    std::vector<Type *> types;
    for (Expr *in : inputs) {
        Type *t = checkExpr(in);
        if (!t)
            return nullptr;
        types.push_back(t);
    }
    auto bad = [&](Type *t) -> Type * {
        m_diag.error(e->range, msg::OperatorNotPossible.code, msg::OperatorNotPossible.text, {name, t->displayName()});
        return nullptr;
    };
    auto common = [&](std::size_t first) -> Type * {
        // The operands other than untyped literals decide the type; such a
        // literal follows it when its value is one of the type's values.
        Type *t = nullptr;
        auto merge = [&](std::size_t k) {
            if (!t) {
                t = types[k];
            } else if (t->isNumeric() && types[k]->isNumeric()) {
                Type *c = commonNumericType(t, types[k]);
                if (!c) {
                    signChange(inputs[k]->range, t, types[k]);
                    return false;
                }
                t = c;
            } else if (!assignable(t, types[k], inputs[k]) && !assignable(types[k], t, inputs[first])) {
                cannotConvert(inputs[k]->range, types[k], t);
                return false;
            }
            return true;
        };
        for (std::size_t k = first; k < inputs.size(); ++k)
            if (!isLiteral(inputs[k]) && !merge(k))
                return nullptr;
        for (std::size_t k = first; k < inputs.size(); ++k)
            if (isLiteral(inputs[k]) && !(t && literalFits(inputs[k], t)) && !merge(k))
                return nullptr;
        for (std::size_t k = first; k < inputs.size(); ++k)
            adoptLiteralType(inputs[k], t);
        return t;
    };
    if (conversion) {
        Type *in = types[0];
        Type *target = elementary(to);
        if (!in->isElementary() || elemInfo(in->elem).category != elemInfo(from).category) {
            if (!(in->isElementary() && (in->isNumeric() || in->is(Category::Bool)) &&
                  (elementary(from)->isNumeric() || from == Elem::BOOL)))
                return bad(in);
        }
        const Category cf = elemInfo(from).category, ct = elemInfo(to).category;
        const bool fromNum = elementary(from)->isNumeric() || cf == Category::Bool;
        const bool toNum = target->isNumeric() || ct == Category::Bool;
        bool ok = (fromNum && toNum) || (cf == Category::Duration && toNum) || (fromNum && ct == Category::Duration) ||
                  (cf == ct) || (ct == Category::String && (fromNum && cf != Category::Real)) ||
                  (cf == Category::String && toNum && ct != Category::Real) ||
                  (cf == Category::DateTime && (ct == Category::Date || ct == Category::TimeOfDay));
        if (!ok)
            return bad(in);
        return target;
    }
    if (name == "__CURRENT_TIME")
        return elementary(Elem::TIME);
    if (name == "ADD" || name == "SUB" || name == "MUL" || name == "DIV" || name == "MOD") {
        Type *t = common(0);
        if (!t)
            return nullptr;
        const bool timeOk = t->is(Category::Duration) && (name == "ADD" || name == "SUB");
        if (!t->isNumeric() && !timeOk)
            return bad(t);
        if (name == "MOD" && t->is(Category::Real)) {
            m_diag.error(e->range, msg::ModNotReal.code, msg::ModNotReal.text);
            return nullptr;
        }
        return t;
    }
    if (name == "AND" || name == "OR" || name == "XOR") {
        Type *t = common(0);
        if (t && !(t->isAnyBit() || t->isInteger()))
            return bad(t);
        return t;
    }
    if (name == "NOT") {
        if (!(types[0]->isAnyBit() || types[0]->isInteger()))
            return bad(types[0]);
        return types[0];
    }
    if (name == "MOVE")
        return types[0];
    if (name == "ABS") {
        if (!types[0]->isNumeric() && !types[0]->is(Category::Duration))
            return bad(types[0]);
        return types[0];
    }
    if (name == "SQRT" || name == "LN" || name == "LOG" || name == "EXP" || name == "SIN" || name == "COS" ||
        name == "TAN" || name == "ASIN" || name == "ACOS" || name == "ATAN") {
        if (!types[0]->isNumeric())
            return bad(types[0]);
        return types[0]->is(Category::Real) ? types[0] : elementary(Elem::LREAL);
    }
    if (name == "EXPT") {
        if (!types[0]->isNumeric() || !types[1]->isNumeric())
            return bad(types[0]);
        return types[0]->is(Category::Real) ? types[0] : elementary(Elem::LREAL);
    }
    if (name == "GT" || name == "GE" || name == "EQ" || name == "LE" || name == "LT" || name == "NE") {
        Type *t = common(0);
        if (!t)
            return nullptr;
        if (!t->isElementary() && t->kind != Type::Enum)
            return bad(t);
        return elementary(Elem::BOOL);
    }
    if (name == "SEL") {
        if (!types[0]->is(Category::Bool))
            return bad(types[0]);
        return common(1);
    }
    if (name == "MAX" || name == "MIN") {
        Type *t = common(0);
        if (t && !t->isElementary())
            return bad(t);
        return t;
    }
    if (name == "LIMIT") {
        Type *t = common(0);
        if (t && !t->isElementary())
            return bad(t);
        return t;
    }
    if (name == "MUX") {
        if (!types[0]->isInteger())
            return bad(types[0]);
        return common(1);
    }
    if (name == "SHL" || name == "SHR" || name == "ROL" || name == "ROR") {
        if (!types[0]->isInteger() || !types[1]->isInteger())
            return bad(types[0]);
        return types[0];
    }
    // The string functions: S a string of the first operand's kind, I an integer.
    static const std::map<std::string, const char *> stringShapes = {
        {"LEN", "S"}, {"LEFT", "SI"}, {"RIGHT", "SI"}, {"MID", "SII"}, {"CONCAT", "S"}, {"FIND", "SS"},
        {"INSERT", "SSI"}, {"DELETE", "SII"}, {"REPLACE", "SSII"}};
    auto shape = stringShapes.find(name);
    if (shape != stringShapes.end())
        return checkStringCall(e, types, shape->second);
    if (e->builtin == "TRUNC") {
        if (!types[0]->is(Category::Real))
            return bad(types[0]);
        if (typedTrunc && !truncAnyReal && types[0]->elem != truncFrom && truncFrom == Elem::REAL) {
            cannotConvert(inputs[0]->range, types[0], elementary(truncFrom));
            return nullptr;
        }
        Type *result = elementary(Elem::DINT);
        if (typedTrunc)
            result = elementary(truncTo);
        else if (expected && expected->isElementary() && expected->isInteger())
            result = elementary(expected->elem);
        checkTruncConstant(inputs[0], result);
        return result;
    }
    if (name == "REF" || name == "ADR") {
        Expr *in = inputs[0];
        if (in->kind != Expr::Name && in->kind != Expr::Member && in->kind != Expr::Index) {
            m_diag.error(in->range, "C0479", "'%s' cannot be used as an operand for 'REF' and 'ADR' .", {name});
            return nullptr;
        }
        VarDecl *root = in->var;
        if (root && root->located) {
            m_diag.error(in->range, "C0479", "'%s' cannot be used as an operand for 'REF' and 'ADR' .", {root->name});
            return nullptr;
        }
        if (name == "ADR")
            return elementary(Elem::LWORD);
        return refTo(types[0]);
    }
    return bad(types[0]);
}

Type *Checker::checkStringCall(Expr *e, const std::vector<Type *> &types, const char *shape)
{
    const std::string &name = e->builtin;
    const std::size_t fixed = std::char_traits<char>::length(shape);
    const Elem kind = types[0]->isElementary() ? types[0]->elem : Elem::STRING;
    for (std::size_t k = 0; k < types.size(); ++k) {
        // CONCAT takes any number of strings.
        const char want = k < fixed ? shape[k] : 'S';
        const bool ok = want == 'S' ? types[k]->is(Category::String) && types[k]->elem == kind : types[k]->isInteger();
        if (!ok) {
            m_diag.error(e->inputs[k]->range, msg::OperatorNotPossible.code, msg::OperatorNotPossible.text,
                         {name, types[k]->displayName()});
            return nullptr;
        }
        // A constant length or position must be one the function can use.
        long long v = 0;
        if (want == 'I' && constantInteger(e->inputs[k], v) && (v < 0 || (v == 0 && (name == "MID" || name == "DELETE" || name == "REPLACE") && k + 1 == fixed))) {
            m_diag.error(e->inputs[k]->range, msg::InvalidValue.code, msg::InvalidValue.text, {std::to_string(v)});
            return nullptr;
        }
    }
    if (name == "LEN" || name == "FIND")
        return elementary(Elem::INT);
    return elementary(kind);
}

// A POU that calls itself, directly or through others, would run the PLC's
// stack out; the language does not allow it.
void Checker::checkRecursion()
{
    std::map<Pou *, int> state; // 1 on the path, 2 done
    std::vector<Pou *> path;
    std::function<bool(Pou *)> visit = [&](Pou *p) {
        state[p] = 1;
        path.push_back(p);
        for (Pou *callee : m_calls[p]) {
            if (state[callee] == 1) {
                std::string chain;
                auto start = std::find(path.begin(), path.end(), callee);
                for (auto it = start; it != path.end(); ++it)
                    chain += (*it)->name + " -> ";
                chain += callee->name;
                m_diag.error(callee->nameRange, msg::CallRecursion.code, msg::CallRecursion.text, {chain});
                return false;
            }
            if (state[callee] == 0 && !visit(callee))
                return false;
        }
        path.pop_back();
        state[p] = 2;
        return true;
    };
    for (Pou *p : m_program.pous)
        if (state[p] == 0 && !visit(p))
            return;
}

// ---- output order -------------------------------------------------------------------

void Checker::orderTypes()
{
    // Depth-first over value containment; pointers need no order.
    std::set<Type *> done;
    std::set<Type *> active;
    std::set<std::string> arrayNames; // arrays of strings of different lengths share one C type
    std::vector<Type *> all;
    for (auto &kv : m_named)
        all.push_back(kv.second);
    for (auto &kv : m_arrays)
        all.push_back(kv.second);
    for (Pou *p : m_program.pous)
        if (p->type)
            all.push_back(p->type);
    std::stable_sort(all.begin(), all.end(), [](Type *a, Type *b) { return a->order < b->order; });
    std::function<void(Type *, const SourceRange &)> visit = [&](Type *t, const SourceRange &at) {
        if (!t || done.count(t) || t->kind == Type::Elementary)
            return;
        if (t->kind == Type::Ref)
            return;
        if (active.count(t)) {
            if (t->kind == Type::FunctionBlock || t->kind == Type::Program)
                m_diag.error(at, msg::CircularPou.code, msg::CircularPou.text, {t->name});
            else
                m_diag.error(at, msg::DataRecursion.code, msg::DataRecursion.text, {t->displayName()});
            done.insert(t);
            return;
        }
        active.insert(t);
        if (t->kind == Type::Array) {
            visit(t->element, at);
        } else if (t->kind == Type::Struct) {
            for (VarDecl *m : t->members)
                visit(m->type, m->range);
        } else if (t->kind == Type::FunctionBlock || t->kind == Type::Program) {
            for (VarDecl *m : t->pou->vars)
                if (m->kind != VarKind::External && m->kind != VarKind::InOut && !m->located)
                    visit(m->type, m->range);
        }
        active.erase(t);
        if (done.insert(t).second && (t->kind != Type::Array || arrayNames.insert(t->cName).second))
            m_ordered.push_back(t);
    };
    for (Type *t : all)
        visit(t, t->pou ? t->pou->nameRange : SourceRange{});
}

void Checker::orderPous()
{
    for (Type *t : m_ordered)
        if (t->pou)
            m_orderedPous.push_back(t->pou);
    for (Pou *p : m_program.pous)
        if (p->kind == Pou::Function)
            m_orderedPous.push_back(p);
}

} // namespace orbit
