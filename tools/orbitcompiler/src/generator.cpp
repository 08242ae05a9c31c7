#include "generator.h"

#include "orbitcompiler/cnames.h"
#include "messages.h"

#include <algorithm>
#include <cinttypes>
#include <climits>
#include <cstdio>
#include <set>

namespace orbit {

namespace {

// Layout sizes saturate far above any zone, so that absurd nestings of
// arrays cannot overflow the arithmetic.
constexpr long long kSizeCap = 1LL << 48;

long long alignUp(long long v, long long a)
{
    if (v >= kSizeCap)
        return kSizeCap;
    return (v + a - 1) / a * a;
}

long long capped(long long v)
{
    return v > kSizeCap ? kSizeCap : v;
}

long long cappedProduct(long long a, long long b)
{
    if (a != 0 && b > kSizeCap / a)
        return kSizeCap;
    return capped(a * b);
}

std::string num(long long v)
{
    if (v == LLONG_MIN)
        return "(-9223372036854775807LL - 1)";
    return v < 0 ? "(" + std::to_string(v) + "LL)" : std::to_string(v) + "LL";
}

const char *cmpOperator(const std::string &op)
{
    if (op == "=") return "==";
    if (op == "<>") return "!=";
    return op.c_str();
}

bool isWrappedElementary(const Type *t)
{
    return t && t->kind == Type::Elementary;
}

} // namespace

Generator::Generator(Program &program, Checker &checker, Diagnostics &diagnostics, Target target, int busTask)
    : m_program(program), m_checker(checker), m_diag(diagnostics), m_target(target), m_busTask(busTask)
{
}

// ---- layout -------------------------------------------------------------------------

long long Generator::pointerSize() const
{
    return m_target == Target::MotionX86 ? 8 : 4;
}

Generator::Layout Generator::scalarLayout(Elem e) const
{
    const ElemInfo &i = elemInfo(e);
    switch (i.category) {
    case Category::Duration:
    case Category::TimeOfDay:
    case Category::Date:
    case Category::DateTime:
        return {8, 4};
    case Category::String:
        return {cnames::kStringSize, 1};
    default:
        return {i.size, i.size};
    }
}

Generator::Layout Generator::valueLayout(Type *t) const
{
    auto it = m_layouts.find(t);
    if (it != m_layouts.end())
        return it->second;
    const Layout l = computeValueLayout(t);
    m_layouts[t] = l;
    return l;
}

Generator::Layout Generator::computeValueLayout(Type *t) const
{
    switch (t->kind) {
    case Type::Elementary:
        return scalarLayout(t->elem);
    case Type::Enum: {
        if (m_target != Target::Plc50001)
            return {4, 4};
        // The microcontroller tool chain packs enumerations into the smallest type.
        long long lo = 0, hi = 0;
        for (long long v : t->values) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        if ((lo >= 0 && hi <= 255) || (lo >= -128 && hi <= 127))
            return {1, 1};
        if ((lo >= 0 && hi <= 65535) || (lo >= -32768 && hi <= 32767))
            return {2, 2};
        return {4, 4};
    }
    case Type::Ref:
        return {pointerSize(), pointerSize()};
    case Type::Array: {
        Layout e = valueLayout(t->element);
        return {cappedProduct(e.size, t->elementCount()), e.align};
    }
    case Type::Struct: {
        Layout l{0, 1};
        for (VarDecl *m : t->members) {
            Layout ml = storageLayout(m, false);
            l.size = capped(alignUp(l.size, ml.align) + ml.size);
            l.align = std::max(l.align, ml.align);
        }
        l.size = alignUp(std::max(l.size, 1LL), l.align);
        return l;
    }
    case Type::FunctionBlock:
    case Type::Program:
        return pouLayout(t->pou);
    }
    return {1, 1};
}

Generator::Layout Generator::storageLayout(const VarDecl *v, bool wrapped) const
{
    Type *t = v->type;
    if (v->kind == VarKind::InOut)
        return {pointerSize(), pointerSize()};
    if (v->located) {
        if (t->kind != Type::Elementary)
            return {pointerSize(), pointerSize()};
        // { T *value; BYTE flags; BYTE moveBit; T fvalue; }
        Layout value = scalarLayout(t->elem);
        long long size = pointerSize() + 2;
        size = alignUp(size, value.align) + value.size;
        long long align = std::max(pointerSize(), value.align);
        return {alignUp(size, align), align};
    }
    if (wrapped && isWrappedElementary(t)) {
        // { T value; BYTE flags; }
        Layout value = scalarLayout(t->elem);
        return {alignUp(value.size + 1, value.align), value.align};
    }
    return valueLayout(t);
}

Generator::Layout Generator::pouLayout(Pou *p) const
{
    Layout l{0, 1};
    auto add = [&](Layout ml) {
        l.size = capped(alignUp(l.size, ml.align) + ml.size);
        l.align = std::max(l.align, ml.align);
    };
    if (p->kind == Pou::FunctionBlock) {
        add({2, 1}); // EN
        add({2, 1}); // ENO
    }
    for (VarDecl *v : p->vars)
        if (v->kind != VarKind::External)
            add(storageLayout(v, true));
    l.size = alignUp(std::max(l.size, 1LL), l.align);
    return l;
}

// ---- C declarations -----------------------------------------------------------------

std::string Generator::valueCType(Type *t) const
{
    switch (t->kind) {
    case Type::Elementary: return cnames::elementaryTypedef(elemInfo(t->elem).name);
    case Type::Ref: return valueCType(t->element) + " *";
    default: return t->cName;
    }
}

std::string Generator::storageDecl(const VarDecl *v, bool wrapped) const
{
    Type *t = v->type;
    const std::string &n = v->name;
    if (v->kind == VarKind::InOut)
        return valueCType(t) + " *" + n + ";";
    if (v->located) {
        if (t->kind == Type::Elementary)
            return cnames::locatedWrapper(elemInfo(t->elem).name) + " " + n + ";";
        return valueCType(t) + " *" + n + ";";
    }
    if (wrapped && isWrappedElementary(t))
        return cnames::valueWrapper(elemInfo(t->elem).name) + " " + n + ";";
    if (t->kind == Type::Ref)
        return valueCType(t->element) + " *" + n + ";";
    return valueCType(t) + " " + n + ";";
}

void Generator::emitUserTypes(std::string &out)
{
    out += "#ifndef ORBIT_USERTYPE_H\n#define ORBIT_USERTYPE_H\n\n";
    out += "/* Elementary IEC types. */\n";
    for (int i = 0; i < 22; ++i) {
        const ElemInfo &e = elemInfo(static_cast<Elem>(i));
        if (*e.cType)
            out += std::string("typedef ") + e.cType + " IEC_" + e.name + ";\n";
    }
    out += "typedef struct { int tv_sec; int tv_nsec; } TIMESPEC;\n";
    for (const char *n : {"TIME", "LTIME", "TOD", "DATE", "DT"})
        out += std::string("typedef TIMESPEC IEC_") + n + ";\n";
    out += "typedef struct { unsigned char len; unsigned char body[126]; } IEC_STRING;\n";
    out += "typedef IEC_STRING IEC_WSTRING;\n\n";
    out += "/* Values with their flags, and located values pointing into their area. */\n";
    for (int i = 0; i < 22; ++i) {
        const std::string n = elemInfo(static_cast<Elem>(i)).name;
        out += "typedef struct { IEC_" + n + " value; IEC_BYTE flags; } " + cnames::valueWrapper(n) + ";\n";
        out += "typedef struct { IEC_" + n + " *value; IEC_BYTE flags; IEC_BYTE moveBit; IEC_" + n + " fvalue; } " +
               cnames::locatedWrapper(n) + ";\n";
    }
    out += "\n/* Data types, function blocks and programs. */\n";
    const auto &types = m_checker.orderedTypes();
    for (Type *t : types)
        if (t->kind == Type::Struct || t->kind == Type::Array || t->kind == Type::FunctionBlock ||
            t->kind == Type::Program)
            out += "typedef struct " + t->cName + "__s " + t->cName + ";\n";
    for (Type *t : types) {
        switch (t->kind) {
        case Type::Enum: {
            out += "typedef enum {";
            for (std::size_t i = 0; i < t->labels.size(); ++i) {
                out += i ? ", " : " ";
                out += cnames::enumerator(t->cName, t->labels[i]) + " = " + std::to_string(t->values[i]);
            }
            out += " } " + t->cName + ";\n";
            break;
        }
        case Type::Struct:
            out += "struct " + t->cName + "__s {\n";
            for (VarDecl *m : t->members)
                out += "    " + storageDecl(m, false) + "\n";
            if (t->members.empty())
                out += "    IEC_BYTE __empty;\n";
            out += "};\n";
            break;
        case Type::Array: {
            out += "struct " + t->cName + "__s { " + valueCType(t->element) + " " + cnames::kArrayMember;
            for (const auto &d : t->dims)
                out += "[" + std::to_string(d.second - d.first + 1) + "]";
            out += "; };\n";
            break;
        }
        case Type::FunctionBlock:
        case Type::Program: {
            out += "struct " + t->cName + "__s {\n";
            if (t->kind == Type::FunctionBlock) {
                out += "    __IEC_BOOL_t EN;\n";
                out += "    __IEC_BOOL_t ENO;\n";
            }
            bool stored = false;
            for (VarDecl *v : t->pou->vars) {
                if (v->kind == VarKind::External)
                    continue;
                out += "    " + storageDecl(v, true) + "\n";
                stored = true;
            }
            // A program whose only variables are external ones (or none, or
            // an empty VAR block) still takes the one byte its layout gives
            // it: C has no empty structure.
            if (t->kind == Type::Program && !stored)
                out += "    IEC_BYTE __empty;\n";
            out += "};\n";
            break;
        }
        default:
            break;
        }
    }
    out += "\n/* The layout the compiler placed storage by. */\n";
    for (Type *t : types) {
        if (t->kind == Type::Enum || t->kind == Type::Elementary || t->kind == Type::Ref)
            continue;
        Layout l = valueLayout(t);
        out += "_Static_assert(sizeof(" + t->cName + ") == " + std::to_string(l.size) + ", \"layout of " + t->cName + "\");\n";
    }
    out += "\n#endif\n";
}

void Generator::emitHelpers(std::string &out) const
{
    out += R"(
/* Helpers of the generated code. Division by zero gives 0 and shifts beyond
   the width give 0, so that a faulty PLC program cannot trap; an array index
   outside its bounds stops the PLC with the run time's fault (code 1) before
   anything outside the array is read or written. */
static inline void __iec_zero(void *p, unsigned long n) { unsigned char *b = (unsigned char *)p; while (n--) *b++ = 0; }
static inline long long __iec_sdiv(long long a, long long b) { if (b == 0) return 0; if (b == -1) return (long long)(0ULL - (unsigned long long)a); return a / b; }
static inline long long __iec_smod(long long a, long long b) { if (b == 0 || b == -1) return 0; return a % b; }
static inline unsigned long long __iec_udiv(unsigned long long a, unsigned long long b) { return b ? a / b : 0; }
static inline unsigned long long __iec_umod(unsigned long long a, unsigned long long b) { return b ? a % b : 0; }
static inline long __iec_index(long long i, long long lo, long long hi) { if (i < lo || i > hi) __plc_fault(1); return (long)(i - lo); }
static inline unsigned long long __iec_mask(unsigned long long v, int bits) { return bits >= 64 ? v : (v & ((1ULL << bits) - 1ULL)); }
static inline unsigned long long __iec_shl(unsigned long long v, long long n, int bits) { if (n < 0 || n >= bits) return 0; return __iec_mask(v << n, bits); }
static inline unsigned long long __iec_shr(unsigned long long v, long long n, int bits) { if (n < 0 || n >= bits) return 0; return __iec_mask(v, bits) >> n; }
static inline unsigned long long __iec_rol(unsigned long long v, long long n, int bits) { n = ((n % bits) + bits) % bits; v = __iec_mask(v, bits); if (n == 0) return v; return __iec_mask((v << n) | (v >> (bits - n)), bits); }
static inline unsigned long long __iec_ror(unsigned long long v, long long n, int bits) { n = ((n % bits) + bits) % bits; return __iec_rol(v, bits - n, bits); }
static inline double __iec_round(double x) { double t; if (!(x > -4503599627370496.0 && x < 4503599627370496.0)) return x; t = (double)(long long)x; if (x - t >= 0.5) t += 1.0; else if (t - x >= 0.5) t -= 1.0; return t; }
static inline long long __iec_trunc_ll(double x, long long lo, long long hi) { if (x != x) return 0; if (x <= (double)lo) return lo; if (x >= (double)hi) return hi; return (long long)x; }
static inline unsigned long long __iec_trunc_ull(double x, unsigned long long hi) { if (x != x || x < 1.0) return 0; if (x >= (double)hi) return hi; return (unsigned long long)x; }
static inline long long __iec_real_to_ll(double x, long long lo, long long hi) { return __iec_trunc_ll(__iec_round(x), lo, hi); }
static inline unsigned long long __iec_real_to_ull(double x, unsigned long long hi) { return __iec_trunc_ull(__iec_round(x), hi); }
static inline long long __iec_sabs(long long x) { return x < 0 ? (long long)(0ULL - (unsigned long long)x) : x; }
static inline long long __time_ns(TIMESPEC t) { return (long long)t.tv_sec * 1000000000LL + t.tv_nsec; }
static inline TIMESPEC __time_from_ns(long long ns) { TIMESPEC t; long long s = ns / 1000000000LL, r = ns % 1000000000LL; if (r < 0) { r += 1000000000LL; s -= 1; } t.tv_sec = (int)s; t.tv_nsec = (int)r; return t; }
static inline TIMESPEC __time_add(TIMESPEC a, TIMESPEC b) { return __time_from_ns(__time_ns(a) + __time_ns(b)); }
static inline TIMESPEC __time_sub(TIMESPEC a, TIMESPEC b) { return __time_from_ns(__time_ns(a) - __time_ns(b)); }
static inline TIMESPEC __time_neg(TIMESPEC a) { return __time_from_ns(0 - __time_ns(a)); }
static inline long long __iec_double_to_ns(double x) { if (x != x) return 0; if (x >= 9.2e18) return 9200000000000000000LL; if (x <= -9.2e18) return -9200000000000000000LL; return (long long)x; }
static inline TIMESPEC __time_mul(TIMESPEC a, double k) { return __time_from_ns(__iec_double_to_ns((double)__time_ns(a) * k)); }
static inline TIMESPEC __time_div(TIMESPEC a, double k) { if (k == 0) return __time_from_ns(0); return __time_from_ns(__iec_double_to_ns((double)__time_ns(a) / k)); }
static inline void *__iec_deref(void *p) { static unsigned char scratch[65536] __attribute__((aligned(8))); return p ? p : (void *)scratch; }
static inline int __time_cmp(TIMESPEC a, TIMESPEC b) { long long x = __time_ns(a), y = __time_ns(b); return x < y ? -1 : (x > y ? 1 : 0); }
static inline long long __time_to_ms(TIMESPEC a) { return __time_ns(a) / 1000000LL; }
static inline TIMESPEC __time_from_ms(long long ms) { return __time_from_ns(ms * 1000000LL); }
static inline TIMESPEC __time_abs(TIMESPEC a) { return __time_ns(a) < 0 ? __time_neg(a) : a; }
static inline TIMESPEC __dt_to_date(TIMESPEC a) { TIMESPEC t; t.tv_sec = (int)((unsigned)a.tv_sec - (unsigned)a.tv_sec % 86400u); t.tv_nsec = 0; return t; }
static inline TIMESPEC __dt_to_tod(TIMESPEC a) { TIMESPEC t; t.tv_sec = (int)((unsigned)a.tv_sec % 86400u); t.tv_nsec = a.tv_nsec; return t; }
static inline IEC_STRING __str_lit(const char *s, int n) { IEC_STRING r; int i; if (n > 126) n = 126; r.len = (unsigned char)n; for (i = 0; i < n; i++) r.body[i] = (unsigned char)s[i]; for (; i < 126; i++) r.body[i] = 0; return r; }
static inline int __str_cmp(IEC_STRING a, IEC_STRING b) { int i, n = a.len < b.len ? a.len : b.len; for (i = 0; i < n; i++) if (a.body[i] != b.body[i]) return a.body[i] < b.body[i] ? -1 : 1; return a.len < b.len ? -1 : (a.len > b.len ? 1 : 0); }
static inline IEC_STRING __str_concat(IEC_STRING a, IEC_STRING b) { int i; for (i = 0; i < b.len && a.len < 126; i++) a.body[a.len++] = b.body[i]; return a; }
static inline IEC_STRING __str_mid(IEC_STRING a, long long l, long long p) { IEC_STRING r = __str_lit("", 0); long long i; if (p < 1 || l < 0) return r; for (i = 0; i < l && p - 1 + i < a.len; i++) r.body[r.len++] = a.body[p - 1 + i]; return r; }
static inline IEC_STRING __str_left(IEC_STRING a, long long l) { return __str_mid(a, l, 1); }
static inline IEC_STRING __str_right(IEC_STRING a, long long l) { if (l < 0) l = 0; if (l > a.len) l = a.len; return __str_mid(a, l, a.len - l + 1); }
static inline IEC_STRING __str_trunc(IEC_STRING a, int n) { int i; if (a.len <= n) return a; for (i = n; i < a.len; i++) a.body[i] = 0; a.len = (unsigned char)n; return a; }
static inline IEC_INT __str_find(IEC_STRING a, IEC_STRING b) { int i, j; if (b.len == 0) return 0; for (i = 0; i + b.len <= a.len; i++) { for (j = 0; j < b.len && a.body[i + j] == b.body[j]; j++) ; if (j == b.len) return (IEC_INT)(i + 1); } return 0; }
static inline IEC_STRING __str_replace(IEC_STRING a, IEC_STRING b, long long l, long long p) { IEC_STRING r = __str_lit("", 0); long long i; if (p < 1 || p > (long long)a.len + 1) return a; if (l < 0) l = 0; if (l > a.len - (p - 1)) l = a.len - (p - 1); for (i = 0; i < p - 1; i++) r.body[r.len++] = a.body[i]; for (i = 0; i < b.len && r.len < 126; i++) r.body[r.len++] = b.body[i]; for (i = p - 1 + l; i < a.len && r.len < 126; i++) r.body[r.len++] = a.body[i]; return r; }
static inline IEC_STRING __str_from_ull(unsigned long long v, int negative) { char buf[24]; int n = 0, i; IEC_STRING r = __str_lit("", 0); do { buf[n++] = (char)('0' + v % 10); v /= 10; } while (v); if (negative) r.body[r.len++] = '-'; for (i = n - 1; i >= 0; i--) r.body[r.len++] = (unsigned char)buf[i]; return r; }
static inline IEC_STRING __str_from_ll(long long v) { return v < 0 ? __str_from_ull(0ULL - (unsigned long long)v, 1) : __str_from_ull((unsigned long long)v, 0); }
static inline long long __str_to_ll(IEC_STRING s) { long long v = 0; int i = 0, neg = 0; while (i < s.len && s.body[i] == ' ') i++; if (i < s.len && (s.body[i] == '-' || s.body[i] == '+')) neg = s.body[i++] == '-'; for (; i < s.len && s.body[i] >= '0' && s.body[i] <= '9'; i++) v = (long long)((unsigned long long)v * 10ULL + (unsigned long long)(s.body[i] - '0')); return neg ? (long long)(0ULL - (unsigned long long)v) : v; }
static inline IEC_BOOL __iec_get_bit(const IEC_BYTE *p, int bit) { return (IEC_BOOL)((*p >> bit) & 1); }
static inline void __iec_set_bit(IEC_BYTE *p, int bit, int v) { if (v) *p = (IEC_BYTE)(*p | (1u << bit)); else *p = (IEC_BYTE)(*p & ~(1u << bit)); }
extern TIMESPEC __plc_current_time;
static inline IEC_TIME __iec_now(void) { return __plc_current_time; }
)";
}

// ---- writing ------------------------------------------------------------------------

void Generator::line(const std::string &text)
{
    m_code += text;
    m_code += '\n';
    ++m_line;
}

std::string Generator::linePrefix() const
{
    return m_target == Target::Plc50001 ? std::string() : std::string("__plc_line(__LINE__); ");
}

std::string Generator::temp(const char *stem)
{
    // A prefix no compiler predefines (plain "__k8" is a macro of gcc for x86).
    return std::string("__t_") + stem + std::to_string(++m_temp);
}

std::string Generator::cString(const std::string &bytes)
{
    // Only plain characters pass through; everything else becomes an octal
    // escape, so text from the project can never end the literal or form a
    // trigraph.
    std::string out = "\"";
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\' && c != '?') {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        }
    }
    return out + "\"";
}

std::string Generator::unsignedOf(Type *t) const
{
    return elemInfo(t->elem).size > 4 ? "unsigned long long" : "unsigned int";
}

Type *Generator::wider(Type *a, Type *b) const
{
    if (a == b)
        return a;
    if (!a->isNumeric() || !b->isNumeric())
        return a;
    Type *w = m_checker.commonNumericType(a, b);
    return w ? w : a;
}

// ---- values -------------------------------------------------------------------------

std::string Generator::defaultValue(Type *t) const
{
    switch (t->kind) {
    case Type::Elementary: {
        const Category c = elemInfo(t->elem).category;
        if (c == Category::String)
            return "__str_lit(\"\", 0)";
        if (c == Category::Duration || c == Category::TimeOfDay || c == Category::Date || c == Category::DateTime)
            return "__time_from_ns(0)";
        return "((" + valueCType(t) + ")0)";
    }
    case Type::Enum:
        return t->labels.empty() ? "0" : cnames::enumerator(t->cName, t->labels.front());
    case Type::Ref:
        return "((" + valueCType(t) + ")0)";
    default:
        return "((" + t->cName + "){0})";
    }
}

std::string Generator::convert(const std::string &c, Type *from, Type *to) const
{
    if (!from || !to || from == to)
        return c;
    if (to->kind == Type::Ref)
        return "((" + valueCType(to) + ")(" + c + "))";
    if (!to->isElementary() || !from->isElementary())
        return c;
    const Category ct = elemInfo(to->elem).category, cf = elemInfo(from->elem).category;
    if (ct == Category::String && cf == Category::String && to->maxLength && to->maxLength < kMaxStringLength &&
        (!from->maxLength || from->maxLength > to->maxLength))
        return "__str_trunc(" + c + ", " + std::to_string(to->maxLength) + ")";
    if (ct == cf && !to->isNumeric() && ct != Category::Bool)
        return c;
    if (ct == Category::Bool)
        return "((IEC_BOOL)((" + c + ") != 0))";
    if (to->isInteger() && cf == Category::Real) {
        const ElemInfo &i = elemInfo(to->elem);
        if (i.category == Category::Signed) {
            const int bits = i.size * 8;
            const long long hi = bits >= 64 ? LLONG_MAX : (1LL << (bits - 1)) - 1;
            return "((" + valueCType(to) + ")__iec_real_to_ll((double)(" + c + "), " + num(-hi - 1) + ", " + num(hi) + "))";
        }
        const int bits = i.size * 8;
        const std::string hi = bits >= 64 ? "18446744073709551615ULL" : std::to_string((1ULL << bits) - 1) + "ULL";
        return "((" + valueCType(to) + ")__iec_real_to_ull((double)(" + c + "), " + hi + "))";
    }
    return "((" + valueCType(to) + ")(" + c + "))";
}

std::string Generator::truncated(const std::string &c, Type *to) const
{
    // Toward zero, exact for every value of the integer type; beyond it the
    // type's nearest end.
    const ElemInfo &i = elemInfo(to->elem);
    const int bits = i.size * 8;
    if (i.category == Category::Signed) {
        const long long hi = bits >= 64 ? LLONG_MAX : (1LL << (bits - 1)) - 1;
        return "((" + valueCType(to) + ")__iec_trunc_ll(" + c + ", " + num(-hi - 1) + ", " + num(hi) + "))";
    }
    const std::string hi = bits >= 64 ? "18446744073709551615ULL" : std::to_string((1ULL << bits) - 1) + "ULL";
    return "((" + valueCType(to) + ")__iec_trunc_ull(" + c + ", " + hi + "))";
}

std::string Generator::literal(Expr *e)
{
    Type *t = e->type;
    switch (e->kind) {
    case Expr::IntLit: {
        const bool neg = e->op == "-";
        if (t && t->is(Category::Bool))
            return e->intValue ? "1" : "0";
        std::string digits = std::to_string(e->intValue) + "ULL";
        if (t && t->is(Category::Real)) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(e->intValue));
            return "((" + valueCType(t) + ")" + (neg ? "-" : "") + buf + ")";
        }
        std::string v = neg ? "(0ULL - " + digits + ")" : digits;
        return "((" + (t ? valueCType(t) : std::string("long long")) + ")" + v + ")";
    }
    case Expr::RealLit: {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.17g", e->realValue);
        std::string s = buf;
        if (s.find_first_of(".eEn") == std::string::npos)
            s += ".0";
        if (s == "inf" || s == "-inf" || s == "nan")
            s = "0.0";
        return "((" + valueCType(t) + ")" + (e->op == "-" ? "-" : "") + s + ")";
    }
    case Expr::BoolLit:
        return e->intValue ? "1" : "0";
    case Expr::StringLit:
        return "__str_lit(" + cString(e->text) + ", " + std::to_string(e->text.size()) + ")";
    case Expr::TimeLit: {
        const long long ns = e->timeSeconds * 1000000000LL + e->timeNanos;
        if (t && (t->elem == Elem::DATE || t->elem == Elem::DT)) {
            const unsigned int sec = static_cast<unsigned int>(static_cast<unsigned long long>(e->timeSeconds));
            return "((TIMESPEC){(int)" + std::to_string(sec) + "u, " + std::to_string(e->timeNanos) + "})";
        }
        return "__time_from_ns(" + num(ns) + ")";
    }
    default:
        return "0";
    }
}

Generator::Access Generator::varAccess(const std::string &storage, const VarDecl *v, bool wrapped) const
{
    Access a;
    Type *t = v->type;
    if (v->kind == VarKind::InOut) {
        a.c = "(*" + storage + ")";
        return a;
    }
    if (v->located) {
        if (t->kind == Type::Elementary) {
            if (t->elem == Elem::BOOL) {
                a.kind = Access::LocatedBit;
                a.wrapper = storage;
                return a;
            }
            a.c = "(*" + storage + ".value)";
            return a;
        }
        a.c = "(*" + storage + ")";
        return a;
    }
    if (wrapped && isWrappedElementary(t))
        a.c = storage + ".value";
    else
        a.c = storage;
    return a;
}

Generator::Access Generator::access(Expr *e)
{
    switch (e->kind) {
    case Expr::Name: {
        const bool inFunction = m_pou && m_pou->kind == Pou::Function;
        if (!e->var) {
            // The result of the function being generated.
            Access a;
            a.c = isWrappedElementary(m_pou->returnType) ? "__result.value" : "__result";
            return a;
        }
        const VarDecl *v = e->var;
        if (v->kind == VarKind::External || v->kind == VarKind::Global) {
            const VarDecl *g = v->global ? v->global : v;
            const std::string storage = m_target == Target::Plc50001 ? g->cName : "(*" + g->cName + ")";
            return varAccess(storage, g, true);
        }
        return varAccess((inFunction ? "" : "data__->") + v->name, v, true);
    }
    case Expr::Member: {
        if (e->ref == RefKind::Global) {
            const VarDecl *v = e->var;
            const VarDecl *g = v->global ? v->global : v;
            const std::string storage = m_target == Target::Plc50001 ? g->cName : "(*" + g->cName + ")";
            return varAccess(storage, g, true);
        }
        Type *bt = e->base->type;
        Access base = access(e->base);
        const std::string b = read(base);
        if (!e->text.empty() && std::isdigit(static_cast<unsigned char>(e->text[0]))) {
            Access a;
            a.kind = Access::BitOfWord;
            a.c = base.c;
            a.bit = static_cast<int>(e->constValue);
            a.wordType = bt;
            if (base.kind != Access::Plain)
                a.kind = Access::Plain, a.c = "((IEC_BOOL)(((" + b + ") >> " + e->text + ") & 1))";
            return a;
        }
        if (bt->kind == Type::FunctionBlock) {
            if (e->text == "ENO" || e->text == "EN") {
                Access a;
                a.c = "(" + b + ")." + e->text + ".value";
                return a;
            }
            return varAccess("(" + b + ")." + e->var->name, e->var, true);
        }
        return varAccess("(" + b + ")." + e->var->name, e->var, false);
    }
    case Expr::Index: {
        Type *bt = e->base->type;
        Access base = access(e->base);
        std::string c = "(" + read(base) + ")." + cnames::kArrayMember;
        for (std::size_t k = 0; k < e->indexes.size(); ++k) {
            Expr *ix = e->indexes[k];
            const auto &d = bt->dims[k];
            if (ix->constant || (ix->kind == Expr::IntLit)) {
                long long v = ix->constant ? ix->constValue : static_cast<long long>(ix->intValue);
                if (ix->kind == Expr::IntLit)
                    v = ix->op == "-" ? -static_cast<long long>(ix->intValue) : static_cast<long long>(ix->intValue);
                c += "[" + std::to_string(v - d.first) + "]";
            } else {
                c += "[__iec_index((long long)(" + expr(ix) + "), " + num(d.first) + ", " + num(d.second) + ")]";
            }
        }
        Access a;
        a.c = c;
        return a;
    }
    case Expr::Deref: {
        // A null reference reads and writes a scratch area instead of trapping.
        Access a;
        a.c = "(*(" + valueCType(e->type) + " *)__iec_deref((void *)(" + expr(e->base) + ")))";
        return a;
    }
    default: {
        Access a;
        a.c = expr(e);
        return a;
    }
    }
}

std::string Generator::read(const Access &a) const
{
    switch (a.kind) {
    case Access::LocatedBit:
        return "__iec_get_bit(" + a.wrapper + ".value, " + a.wrapper + ".moveBit)";
    case Access::BitOfWord:
        return "((IEC_BOOL)(((" + a.c + ") >> " + std::to_string(a.bit) + ") & 1))";
    default:
        return a.c;
    }
}

std::string Generator::store(const Access &a, const std::string &value) const
{
    switch (a.kind) {
    case Access::LocatedBit:
        return "__iec_set_bit(" + a.wrapper + ".value, " + a.wrapper + ".moveBit, (" + value + ") != 0);";
    case Access::BitOfWord: {
        const std::string t = valueCType(a.wordType);
        const std::string one = "((unsigned long long)1 << " + std::to_string(a.bit) + ")";
        return a.c + " = (" + t + ")((" + value + ") ? ((unsigned long long)" + a.c + " | " + one +
               ") : ((unsigned long long)" + a.c + " & ~" + one + "));";
    }
    default:
        return a.c + " = " + value + ";";
    }
}

std::string Generator::storeExpr(Expr *target, const std::string &value, Type *valueType)
{
    return store(access(target), convert(value, valueType, target->type));
}

std::string Generator::expr(Expr *e)
{
    switch (e->kind) {
    case Expr::IntLit:
    case Expr::RealLit:
    case Expr::BoolLit:
    case Expr::StringLit:
    case Expr::TimeLit:
        return literal(e);
    case Expr::TypedLit:
    case Expr::Name:
        if (e->ref == RefKind::EnumLabel)
            return cnames::enumerator(e->enumType->cName, e->text);
        return read(access(e));
    case Expr::Member:
    case Expr::Index:
    case Expr::Deref:
        return read(access(e));
    case Expr::Unary:
        return unary(e);
    case Expr::Binary:
        return binary(e);
    case Expr::Call:
        if (e->callKind == Expr::CallKind::Function)
            return functionCall(e);
        if (e->callKind == Expr::CallKind::Conversion)
            return conversionCall(e);
        return standardCall(e);
    default:
        return "0";
    }
}

std::string Generator::unary(Expr *e)
{
    Type *t = e->type;
    const std::string a = expr(e->base);
    if (e->op == "NOT") {
        if (t->is(Category::Bool))
            return "((IEC_BOOL)!(" + a + "))";
        return "((" + valueCType(t) + ")~(" + unsignedOf(t) + ")(" + a + "))";
    }
    if (t->is(Category::Real))
        return "(-(" + a + "))";
    if (t->is(Category::Duration))
        return "__time_neg(" + a + ")";
    return "((" + valueCType(t) + ")(0U - (" + unsignedOf(t) + ")(" + a + ")))";
}

std::string Generator::binary(Expr *e)
{
    const std::string &op = e->op;
    Type *r = e->type;
    Type *ta = e->base->type, *tb = e->rhs->type;
    const std::string a = expr(e->base), b = expr(e->rhs);
    if (op == "=" || op == "<>" || op == "<" || op == ">" || op == "<=" || op == ">=") {
        const char *c = cmpOperator(op);
        if (ta->isElementary()) {
            const Category ca = elemInfo(ta->elem).category;
            if (ca == Category::String)
                return "((IEC_BOOL)(__str_cmp(" + a + ", " + b + ") " + c + " 0))";
            if (ca == Category::Duration || ca == Category::TimeOfDay || ca == Category::Date || ca == Category::DateTime)
                return "((IEC_BOOL)(__time_cmp(" + a + ", " + b + ") " + c + " 0))";
            if (ta->isNumeric() && tb->isNumeric()) {
                Type *w = wider(ta, tb);
                return "((IEC_BOOL)(" + convert(a, ta, w) + " " + c + " " + convert(b, tb, w) + "))";
            }
        }
        return "((IEC_BOOL)((" + a + ") " + c + " (" + b + ")))";
    }
    if (op == "AND" || op == "OR" || op == "XOR") {
        const char *c = op == "AND" ? "&" : op == "OR" ? "|" : "^";
        if (r->is(Category::Bool))
            return "((IEC_BOOL)((" + a + ") " + c + " (" + b + ")))";
        return "((" + valueCType(r) + ")(" + convert(a, ta, r) + " " + c + " " + convert(b, tb, r) + "))";
    }
    // Time arithmetic.
    if (!ta->isNumeric() || !tb->isNumeric()) {
        if (op == "+")
            return "__time_add(" + a + ", " + b + ")";
        if (op == "-")
            return "__time_sub(" + a + ", " + b + ")";
        if (op == "*")
            return ta->isNumeric() ? "__time_mul(" + b + ", (double)(" + a + "))" : "__time_mul(" + a + ", (double)(" + b + "))";
        if (op == "/")
            return "__time_div(" + a + ", (double)(" + b + "))";
        return "0";
    }
    if (op == "**")
        return "((" + valueCType(r) + ")__builtin_pow((double)(" + a + "), (double)(" + b + ")))";
    const std::string ca = convert(a, ta, r), cb = convert(b, tb, r);
    if (r->is(Category::Real)) {
        if (op == "MOD")
            return "0";
        return "(" + ca + " " + op + " " + cb + ")";
    }
    const bool isSigned = r->is(Category::Signed);
    if (op == "/")
        return "((" + valueCType(r) + ")" + (isSigned ? "__iec_sdiv(" : "__iec_udiv(") + ca + ", " + cb + "))";
    if (op == "MOD")
        return "((" + valueCType(r) + ")" + (isSigned ? "__iec_smod(" : "__iec_umod(") + ca + ", " + cb + "))";
    const std::string u = unsignedOf(r);
    return "((" + valueCType(r) + ")((" + u + ")" + ca + " " + op + " (" + u + ")" + cb + "))";
}

std::string Generator::functionCall(Expr *e)
{
    Pou *f = e->callee;
    std::vector<std::string> args;
    const std::string en = e->enInput ? expr(e->enInput) : "1";
    const std::string eno = temp("eno");
    const std::string result = temp("r");
    std::string pre = "IEC_BOOL " + eno + " = 0; ";
    std::string post;
    args.push_back(en);
    args.push_back("&" + eno);
    std::size_t k = 0;
    for (VarDecl *p : f->vars) {
        if (p->kind == VarKind::Input || p->kind == VarKind::InOut) {
            Expr *a = e->inputs[k++];
            if (p->kind == VarKind::InOut) {
                args.push_back("&(" + access(a).c + ")");
            } else if (a) {
                args.push_back(convert(expr(a), a->type, p->type));
            } else if (p->init && p->init->kind != Expr::ArrayInit && p->init->kind != Expr::StructInit) {
                args.push_back(convert(expr(p->init), p->init->type, p->type));
            } else {
                args.push_back(defaultValue(p->type));
            }
        }
    }
    for (VarDecl *p : f->vars) {
        if (p->kind != VarKind::Output)
            continue;
        Expr *target = nullptr;
        for (auto &oa : e->outputAssigns)
            if (oa.first == p)
                target = oa.second;
        if (!target) {
            args.push_back("0");
            continue;
        }
        const std::string o = temp("o");
        pre += valueCType(p->type) + " " + o + "; ";
        args.push_back("&" + o);
        post += storeExpr(target, o, p->type) + " ";
    }
    if (e->enoTarget)
        post += storeExpr(e->enoTarget, eno, m_checker.elementary(Elem::BOOL)) + " ";
    std::string call = f->name + "(";
    for (std::size_t i = 0; i < args.size(); ++i)
        call += (i ? ", " : "") + args[i];
    call += ")";
    return "({ " + pre + valueCType(f->returnType) + " " + result + " = " + call + "; " + post + result + "; })";
}

std::string Generator::conversionCall(Expr *e)
{
    Expr *in = e->inputs[0];
    Type *from = in->type, *to = e->type;
    const std::string a = expr(in);
    std::string value;
    const Category cf = elemInfo(from->elem).category, ct = elemInfo(to->elem).category;
    if (cf == Category::Duration && to->isNumeric())
        value = convert("__time_to_ms(" + a + ")", m_checker.elementary(Elem::LINT), to);
    else if (ct == Category::Duration && from->isNumeric())
        value = "__time_from_ms((long long)(" + a + "))";
    else if (ct == Category::String && from->is(Category::Bool))
        value = "((" + a + ") ? __str_lit(\"TRUE\", 4) : __str_lit(\"FALSE\", 5))";
    else if (ct == Category::String && from->is(Category::Signed))
        value = "__str_from_ll((long long)(" + a + "))";
    else if (ct == Category::String && from->isInteger())
        value = "__str_from_ull((unsigned long long)(" + a + "), 0)";
    else if (cf == Category::String && ct != Category::String)
        value = convert("__str_to_ll(" + a + ")", m_checker.elementary(Elem::LINT), to);
    else if (cf == Category::DateTime && ct == Category::Date)
        value = "__dt_to_date(" + a + ")";
    else if (cf == Category::DateTime && ct == Category::TimeOfDay)
        value = "__dt_to_tod(" + a + ")";
    else
        value = convert(a, from, to);
    return guardedByEn(e, to, value);
}

std::string Generator::standardCall(Expr *e)
{
    const std::string &n = e->builtin;
    Type *r = e->type;
    std::vector<std::string> in;
    for (Expr *x : e->inputs)
        in.push_back(expr(x));
    auto typed = [&](std::size_t k, Type *to) { return convert(in[k], e->inputs[k]->type, to); };
    std::string value;
    auto fold = [&](const char *op) {
        // Reuse the binary operator rules on the common type.
        std::string acc = typed(0, r);
        for (std::size_t k = 1; k < in.size(); ++k) {
            const std::string b = typed(k, r);
            if (r->is(Category::Duration)) {
                acc = std::string(op[0] == '+' ? "__time_add(" : "__time_sub(") + acc + ", " + b + ")";
            } else if (r->is(Category::Real) || r->is(Category::Bool)) {
                acc = "((" + valueCType(r) + ")(" + acc + " " + op + " " + b + "))";
            } else {
                const std::string u = unsignedOf(r);
                acc = "((" + valueCType(r) + ")((" + u + ")" + acc + " " + op + " (" + u + ")" + b + "))";
            }
        }
        return acc;
    };
    if (n == "ADD") value = fold("+");
    else if (n == "MUL") value = fold("*");
    else if (n == "SUB") value = fold("-");
    else if (n == "AND") value = fold("&");
    else if (n == "OR") value = fold("|");
    else if (n == "XOR") value = fold("^");
    else if (n == "DIV" || n == "MOD") {
        if (r->is(Category::Real))
            value = n == "DIV" ? "(" + typed(0, r) + " / " + typed(1, r) + ")" : "0";
        else {
            const bool s = r->is(Category::Signed);
            value = "((" + valueCType(r) + ")" + (n == "DIV" ? (s ? "__iec_sdiv(" : "__iec_udiv(") : (s ? "__iec_smod(" : "__iec_umod(")) +
                    typed(0, r) + ", " + typed(1, r) + "))";
        }
    } else if (n == "EXPT") {
        value = "((" + valueCType(r) + ")__builtin_pow((double)(" + in[0] + "), (double)(" + in[1] + ")))";
    } else if (n == "MOVE") {
        value = in[0];
    } else if (n == "NOT") {
        Type *t = e->inputs[0]->type;
        value = t->is(Category::Bool) ? "((IEC_BOOL)!(" + in[0] + "))"
                                      : "((" + valueCType(t) + ")~(" + unsignedOf(t) + ")(" + in[0] + "))";
    } else if (n == "ABS") {
        if (r->is(Category::Real)) value = "((" + in[0] + ") < 0 ? -(" + in[0] + ") : (" + in[0] + "))";
        else if (r->is(Category::Duration)) value = "__time_abs(" + in[0] + ")";
        else if (r->is(Category::Signed)) value = "((" + valueCType(r) + ")__iec_sabs(" + in[0] + "))";
        else value = in[0];
    } else if (n == "SQRT" || n == "LN" || n == "LOG" || n == "EXP" || n == "SIN" || n == "COS" || n == "TAN" ||
               n == "ASIN" || n == "ACOS" || n == "ATAN") {
        const char *fn = n == "SQRT" ? "sqrt" : n == "LN" ? "log" : n == "LOG" ? "log10" : n == "EXP" ? "exp"
                         : n == "SIN" ? "sin" : n == "COS" ? "cos" : n == "TAN" ? "tan" : n == "ASIN" ? "asin"
                         : n == "ACOS" ? "acos" : "atan";
        value = "((" + valueCType(r) + ")__builtin_" + fn + "((double)(" + in[0] + ")))";
    } else if (n == "GT" || n == "GE" || n == "EQ" || n == "LE" || n == "LT" || n == "NE") {
        const char *op = n == "GT" ? ">" : n == "GE" ? ">=" : n == "EQ" ? "==" : n == "LE" ? "<=" : n == "LT" ? "<" : "!=";
        Type *t = e->inputs[0]->type;
        Type *w = wider(t, e->inputs[1]->type);
        if (w->is(Category::String))
            value = "((IEC_BOOL)(__str_cmp(" + in[0] + ", " + in[1] + ") " + op + " 0))";
        else if (w->isElementary() && !w->isNumeric() && !w->is(Category::Bool))
            value = "((IEC_BOOL)(__time_cmp(" + in[0] + ", " + in[1] + ") " + op + " 0))";
        else
            value = "((IEC_BOOL)(" + typed(0, w) + " " + op + " " + typed(1, w) + "))";
    } else if (n == "SEL") {
        value = "((" + in[0] + ") ? " + typed(2, r) + " : " + typed(1, r) + ")";
    } else if (n == "MAX" || n == "MIN") {
        // Fold pairwise; each pair is evaluated once through locals.
        const bool text = r->is(Category::String);
        const bool time = !text && r->isElementary() && !r->isNumeric() && !r->is(Category::Bool);
        std::string acc = typed(0, r);
        for (std::size_t k = 1; k < in.size(); ++k) {
            const std::string a = temp("a"), b = temp("b");
            const std::string lhs = n == "MAX" ? a : b, rhs = n == "MAX" ? b : a;
            const std::string less = text ? "__str_cmp(" + lhs + ", " + rhs + ") < 0"
                                     : time ? "__time_cmp(" + lhs + ", " + rhs + ") < 0" : lhs + " < " + rhs;
            acc = "({ " + valueCType(r) + " " + a + " = " + acc + ", " + b + " = " + typed(k, r) + "; (" + less + ") ? " + b +
                  " : " + a + "; })";
        }
        value = acc;
    } else if (n == "LIMIT") {
        const std::string t = valueCType(r);
        std::string lt = r->is(Category::String) ? "__str_cmp(%1, %2) < 0"
                         : (r->isNumeric() || r->is(Category::Bool)) ? "%1 < %2" : "__time_cmp(%1, %2) < 0";
        auto cmp = [&](const std::string &x, const std::string &y) {
            std::string s = lt;
            s.replace(s.find("%1"), 2, x);
            s.replace(s.find("%2"), 2, y);
            return s;
        };
        const std::string mn = temp("mn"), x = temp("in"), mx = temp("mx");
        value = "({ " + t + " " + mn + " = " + typed(0, r) + ", " + x + " = " + typed(1, r) + ", " + mx + " = " + typed(2, r) +
                "; " + cmp(x, mn) + " ? " + mn + " : (" + cmp(mx, x) + " ? " + mx + " : " + x + "); })";
    } else if (n == "MUX") {
        const std::string k = temp("k");
        std::string s = "({ long long " + k + " = (long long)(" + in[0] + "); ";
        std::string chain = typed(1, r);
        for (std::size_t i = in.size() - 1; i >= 2; --i)
            chain = "(" + k + " == " + std::to_string(i - 1) + " ? " + typed(i, r) + " : " + chain + ")";
        value = s + chain + "; })";
    } else if (n == "SHL" || n == "SHR" || n == "ROL" || n == "ROR") {
        Type *t = e->inputs[0]->type;
        const int bits = elemInfo(t->elem).size * 8;
        std::string fn = n == "SHL" ? "__iec_shl" : n == "SHR" ? "__iec_shr" : n == "ROL" ? "__iec_rol" : "__iec_ror";
        value = "((" + valueCType(t) + ")" + fn + "((unsigned long long)(" + in[0] + "), (long long)(" + in[1] + "), " +
                std::to_string(bits) + "))";
    } else if (n == "LEN") {
        value = "((IEC_INT)(" + in[0] + ").len)";
    } else if (n == "LEFT") {
        value = "__str_left(" + in[0] + ", (long long)(" + in[1] + "))";
    } else if (n == "RIGHT") {
        value = "__str_right(" + in[0] + ", (long long)(" + in[1] + "))";
    } else if (n == "MID") {
        value = "__str_mid(" + in[0] + ", (long long)(" + in[1] + "), (long long)(" + in[2] + "))";
    } else if (n == "FIND") {
        value = "__str_find(" + in[0] + ", " + in[1] + ")";
    } else if (n == "INSERT") {
        value = "__str_replace(" + in[0] + ", " + in[1] + ", 0, (long long)(" + in[2] + ") + 1)";
    } else if (n == "DELETE") {
        value = "__str_replace(" + in[0] + ", __str_lit(\"\", 0), (long long)(" + in[1] + "), (long long)(" + in[2] + "))";
    } else if (n == "REPLACE") {
        value = "__str_replace(" + in[0] + ", " + in[1] + ", (long long)(" + in[2] + "), (long long)(" + in[3] + "))";
    } else if (n == "CONCAT") {
        value = in[0];
        for (std::size_t k = 1; k < in.size(); ++k)
            value = "__str_concat(" + value + ", " + in[k] + ")";
    } else if (n == "TRUNC") {
        value = truncated("(double)(" + in[0] + ")", r);
    } else if (n == "REF") {
        value = "((" + valueCType(r) + ")&(" + access(e->inputs[0]).c + "))";
    } else if (n == "ADR") {
        value = "((IEC_LWORD)(unsigned long)&(" + access(e->inputs[0]).c + "))";
    } else if (n == "__CURRENT_TIME") {
        value = "__iec_now()";
    } else {
        value = "0";
    }
    return guardedByEn(e, r, value);
}

std::string Generator::guardedByEn(Expr *e, Type *type, const std::string &value)
{
    if (!e->enInput && !e->enoTarget)
        return value;
    const std::string en = temp("en"), r = temp("r");
    std::string s = "({ IEC_BOOL " + en + " = " + (e->enInput ? expr(e->enInput) : std::string("1")) + "; " +
                    valueCType(type) + " " + r + " = " + defaultValue(type) + "; if (" + en + ") " + r + " = " + value + "; ";
    if (e->enoTarget)
        s += storeExpr(e->enoTarget, en, m_checker.elementary(Elem::BOOL)) + " ";
    return s + r + "; })";
}

std::string Generator::callStatement(Expr *call)
{
    if (call->callKind == Expr::CallKind::Super)
        return call->callee->name + "_body__((" + call->callee->name + " *)data__);";
    if (call->callKind != Expr::CallKind::Instance)
        return "(void)" + expr(call) + ";";
    Pou *fb = call->callee;
    const std::string p = temp("fb");
    std::string s = "{ " + fb->name + " *" + p + " = &(" + access(call->base).c + "); ";
    s += p + "->EN.value = " + (call->enInput ? convert(expr(call->enInput), call->enInput->type, m_checker.elementary(Elem::BOOL)) : std::string("1")) + "; ";
    for (auto &ia : call->inputAssigns) {
        VarDecl *v = ia.first;
        if (v->kind == VarKind::InOut) {
            Access a = access(ia.second);
            if (a.kind != Access::Plain) {
                m_diag.error(ia.second->range, msg::InOutNeedsVariable.code, msg::InOutNeedsVariable.text, {v->name, fb->name});
                continue;
            }
            s += p + "->" + v->name + " = &(" + a.c + "); ";
        } else {
            s += store(varAccess(p + "->" + v->name, v, true), convert(expr(ia.second), ia.second->type, v->type)) + " ";
        }
    }
    s += fb->name + "_body__(" + p + "); ";
    for (auto &oa : call->outputAssigns)
        s += storeExpr(oa.second, read(varAccess(p + "->" + oa.first->name, oa.first, true)), oa.first->type) + " ";
    if (call->enoTarget)
        s += storeExpr(call->enoTarget, p + "->ENO.value", m_checker.elementary(Elem::BOOL)) + " ";
    return s + "}";
}

// ---- statements ---------------------------------------------------------------------

void Generator::emitStatements(const std::vector<Stmt *> &list, int branch)
{
    for (Stmt *s : list)
        emitStatement(s, branch);
}

void Generator::emitStatement(Stmt *s, int branch)
{
    const std::string lp = linePrefix();
    // Rows describe lines of the compiled source; the built-in blocks have none.
    std::vector<IecToCRow> discard;
    std::vector<IecToCRow> &rows = (m_pou && (m_pou->prelude || m_pou->library)) ? discard : m_rows;
    IecToCRow row;
    row.branch = branch;
    row.firstSt = s->range.firstLine;
    row.lastSt = s->range.lastLine;
    row.firstC = m_line + 1;
    switch (s->kind) {
    case Stmt::Empty:
        return;
    case Stmt::Assign:
        line("    " + lp + storeExpr(s->lhs, expr(s->value), s->value->type));
        break;
    case Stmt::Call:
        line("    " + lp + callStatement(s->value));
        break;
    case Stmt::Exit:
        line("    " + lp + "break;");
        break;
    case Stmt::Return:
        line("    " + lp + "goto __return;");
        break;
    case Stmt::If: {
        row.kind = 1;
        const std::size_t index = rows.size();
        rows.push_back(row);
        const std::size_t conditions = s->conditions.size();
        for (std::size_t i = 0; i < conditions; ++i) {
            const std::string cond = expr(s->conditions[i]);
            if (i == 0) {
                line("    " + lp + "if (" + cond + ") {");
            } else {
                IecToCRow head;
                head.firstSt = s->conditionRanges[i].firstLine;
                head.lastSt = s->conditionRanges[i].lastLine;
                head.firstC = head.lastC = m_line + 1;
                rows.push_back(head);
                const std::string mark = m_target == Target::Plc50001 ? std::string() : "__plc_line(__LINE__), ";
                line("    } else if (" + mark + "(" + cond + ")) {");
            }
            emitStatements(s->branches[i], static_cast<int>(i) + 1);
        }
        if (s->hasElse) {
            line("    } else {");
            emitStatements(s->branches.back(), static_cast<int>(conditions) + 1);
        }
        line("    }");
        rows[index].lastC = m_line;
        return;
    }
    case Stmt::Case: {
        row.kind = 1;
        const std::size_t index = rows.size();
        rows.push_back(row);
        const std::string sel = temp("sel");
        std::string head = "    " + lp + "{ long long " + sel + " = (long long)(" + expr(s->value) + "); ";
        for (std::size_t i = 0; i < s->cases.size(); ++i) {
            std::string cond;
            for (const CaseLabel &l : s->cases[i].labels) {
                if (!cond.empty())
                    cond += " || ";
                if (l.high)
                    cond += "(" + sel + " >= " + num(l.low->constValue) + " && " + sel + " <= " + num(l.high->constValue) + ")";
                else
                    cond += sel + " == " + num(l.low->constValue);
            }
            if (i == 0)
                line(head + "if (" + cond + ") {");
            else
                line("    } else if (" + cond + ") {");
            emitStatements(s->cases[i].body, static_cast<int>(i) + 1);
        }
        if (s->hasElse) {
            line("    } else {");
            emitStatements(s->body, static_cast<int>(s->cases.size()) + 1);
        }
        line("    } }");
        rows[index].lastC = m_line;
        return;
    }
    case Stmt::For: {
        row.kind = 2;
        const std::size_t index = rows.size();
        rows.push_back(row);
        Type *t = s->lhs->type;
        const std::string ct = valueCType(t);
        const std::string v = access(s->lhs).c;
        const std::string end = temp("end"), step = temp("step");
        const std::string mark = m_target == Target::Plc50001 ? std::string() : "__plc_line(__LINE__), ";
        // The end test is made on the distance left to the end, in 64-bit
        // unsigned arithmetic where it is exact for every integer type: the
        // control variable never steps past the end, nor past the end of its
        // type, and keeps its last value after the loop. The test stands in
        // the step expression, so that CONTINUE passes it too.
        const std::string go = temp("go");
        const std::string left = "(unsigned long long)" + end + " - (unsigned long long)" + v;
        const std::string back = "(unsigned long long)" + v + " - (unsigned long long)" + end;
        line("    { " + ct + " " + end + " = " + convert(expr(s->to), s->to->type, t) + "; " + ct + " " + step + " = " +
             (s->by ? convert(expr(s->by), s->by->type, t) : "(" + ct + ")1") + "; int " + go + "; for (" + v + " = " +
             convert(expr(s->value), s->value->type, t) + ", " + go + " = " + step + " != 0 && (" + step + " > 0 ? " + v +
             " <= " + end + " : " + v + " >= " + end + "); " + mark + go + "; " + go + " = " + step + " > 0 ? " + left +
             " >= (unsigned long long)" + step + " : " + back + " >= 0ULL - (unsigned long long)" + step + ", " + go + " ? (void)(" +
             v + " = (" + ct + ")(" + v + " + " + step + ")) : (void)0) {");
        emitStatements(s->body, branch);
        line("    } }");
        rows[index].lastC = m_line;
        return;
    }
    case Stmt::While: {
        row.kind = 2;
        const std::size_t index = rows.size();
        rows.push_back(row);
        const std::string mark = m_target == Target::Plc50001 ? std::string() : "__plc_line(__LINE__), ";
        line("    while (" + mark + "(" + expr(s->value) + ")) {");
        emitStatements(s->body, branch);
        line("    }");
        rows[index].lastC = m_line;
        return;
    }
    case Stmt::Repeat: {
        row.kind = 2;
        const std::size_t index = rows.size();
        rows.push_back(row);
        line("    " + lp + "do {");
        emitStatements(s->body, branch);
        const std::string mark = m_target == Target::Plc50001 ? std::string() : "__plc_line(__LINE__), ";
        line("    } while (" + mark + "!(" + expr(s->value) + "));");
        rows[index].lastC = m_line;
        return;
    }
    }
    row.lastC = m_line;
    rows.push_back(row);
}

// ---- POUs ---------------------------------------------------------------------------

void Generator::emitValueInit(const std::string &lvalue, Type *t, Expr *init)
{
    if (!init)
        return;
    if (init->kind == Expr::ArrayInit && t->kind == Type::Array) {
        long long k = 0;
        const long long count = t->elementCount();
        auto element = [&](long long flat) {
            std::string c = lvalue + "." + cnames::kArrayMember;
            long long rest = flat;
            std::vector<long long> idx(t->dims.size());
            for (std::size_t d = t->dims.size(); d-- > 0;) {
                const long long n = t->dims[d].second - t->dims[d].first + 1;
                idx[d] = rest % n;
                rest /= n;
            }
            for (long long i : idx)
                c += "[" + std::to_string(i) + "]";
            return c;
        };
        for (Expr *el : init->indexes) {
            const long long n = el->kind == Expr::Repeat ? static_cast<long long>(el->intValue) : 1;
            Expr *value = el->kind == Expr::Repeat ? el->base : el;
            if (n > 1 && value) {
                const std::string i = temp("i");
                const std::string first = element(k);
                // Fill a run of equal elements with one loop over the flat index.
                line("    { long " + i + "; for (" + i + " = 0; " + i + " < " + std::to_string(std::min(n, count - k)) + "; " + i + "++) {");
                const std::string ct = valueCType(t->element);
                line("        " + ct + " *__e = &((" + ct + " *)&(" + lvalue + "." + cnames::kArrayMember + "))[" +
                     std::to_string(k) + " + " + i + "];");
                emitValueInit("(*__e)", t->element, value);
                line("    } }");
            } else if (value) {
                emitValueInit(element(k), t->element, value);
            }
            k += n;
            if (k >= count)
                break;
        }
        return;
    }
    if (init->kind == Expr::StructInit) {
        for (CallArg &a : init->args) {
            VarDecl *m = nullptr;
            std::vector<VarDecl *> members = t->kind == Type::Struct ? t->members : std::vector<VarDecl *>();
            if (t->kind == Type::FunctionBlock)
                members = t->pou->vars;
            for (VarDecl *c : members)
                if (c->name == a.name)
                    m = c;
            if (!m)
                continue;
            const bool wrapped = t->kind == Type::FunctionBlock;
            Access acc = varAccess(lvalue + "." + m->name, m, wrapped);
            if (acc.kind == Access::Plain && (a.value->kind == Expr::StructInit || a.value->kind == Expr::ArrayInit))
                emitValueInit(acc.c, m->type, a.value);
            else if (a.value->type)
                line("    " + store(acc, convert(expr(a.value), a.value->type, m->type)));
        }
        return;
    }
    if (init->type)
        line("    " + lvalue + " = " + convert(expr(init), init->type, t) + ";");
}

void Generator::emitInitOf(const std::string &storage, Type *t, Expr *init, bool wrapped, const VarDecl *v)
{
    // storage: the C object of the variable (wrapper, pointer or plain value).
    if (v && v->kind == VarKind::InOut)
        return;
    if (v && v->located) {
        const Location &loc = v->location;
        const char *area = loc.area == 'I' ? "__plc_area_I" : loc.area == 'Q' ? "__plc_area_Q"
                           : loc.area == 'M' ? "__plc_area_M" : "__plc_area_SM";
        const std::string target = valueCType(t);
        if (t->kind == Type::Elementary) {
            line("    " + storage + ".value = (" + target + " *)&" + area + "[" + std::to_string(loc.byteOffset) + "];");
            line("    " + storage + ".moveBit = " + std::to_string(loc.bit) + ";");
            if (init && init->type)
                line("    " + store(varAccess(storage, v, true), convert(expr(init), init->type, t)));
        } else {
            line("    " + storage + " = (" + target + " *)&" + area + "[" + std::to_string(loc.byteOffset) + "];");
        }
        return;
    }
    if (t->kind == Type::Ref)
        return;
    const std::string value = wrapped && isWrappedElementary(t) ? storage + ".value" : storage;
    if (t->kind == Type::Struct || t->kind == Type::Array || t->kind == Type::FunctionBlock || t->kind == Type::Program)
        line("    __init_" + t->cName + "(&" + value + ");");
    else if (t->kind == Type::Enum && !t->labels.empty() && t->values.front() != 0)
        line("    " + value + " = " + defaultValue(t) + ";");
    if (init)
        emitValueInit(value, t, init);
    else if (t->defaultInit && t->kind != Type::Struct && t->kind != Type::Array)
        emitValueInit(value, t, t->defaultInit);
}

void Generator::emitInitFunctions()
{
    for (Type *t : m_checker.orderedTypes()) {
        if (t->kind != Type::Struct && t->kind != Type::Array && t->kind != Type::FunctionBlock && t->kind != Type::Program)
            continue;
        // The instance is "data__", as in the bodies, so that an initial value
        // may name a constant declared before it.
        line("static void __init_" + t->cName + "(" + t->cName + " *data__) {");
        line("    __iec_zero(data__, sizeof(*data__));");
        if (t->kind == Type::Struct) {
            for (VarDecl *m : t->members)
                emitInitOf("data__->" + m->name, m->type, m->init, false, m);
        } else if (t->kind == Type::Array) {
            Type *el = t->element;
            const bool needs = el->kind == Type::Struct || el->kind == Type::Array || el->kind == Type::FunctionBlock ||
                               (el->kind == Type::Enum && !el->labels.empty() && el->values.front() != 0) ||
                               (el->defaultInit != nullptr);
            if (needs) {
                const std::string ct = valueCType(el);
                line("    { long i; for (i = 0; i < " + std::to_string(t->elementCount()) + "; i++) {");
                line("    " + ct + " *__e = &((" + ct + " *)&data__->" + cnames::kArrayMember + ")[i];");
                emitInitOf("(*__e)", el, nullptr, false, nullptr);
                line("    } }");
            }
            if (t->defaultInit)
                emitValueInit("(*data__)", t, t->defaultInit);
        } else {
            if (t->kind == Type::FunctionBlock)
                line("    data__->EN.value = 1;");
            for (VarDecl *v : t->pou->vars)
                if (v->kind != VarKind::External)
                    emitInitOf("data__->" + v->name, v->type, v->init, true, v);
            if (t->pou->sfc)
                line("    data__->__step_list.table[0].X = 1;"); // the initial step
        }
        if (t->kind == Type::Struct && t->defaultInit)
            emitValueInit("(*data__)", t, t->defaultInit);
        line("}");
    }
}

// "<result type> <name>(IEC_BOOL EN, IEC_BOOL *__ENO, <inputs and in-outs>,
// <outputs>)": the C form of a function, for its definition and the header.
std::string Generator::functionSignature(Pou *p) const
{
    std::string sig = valueCType(p->returnType) + " " + p->name + "(IEC_BOOL EN, IEC_BOOL *__ENO";
    for (VarDecl *v : p->vars) {
        if (v->kind == VarKind::Input)
            sig += ", " + valueCType(v->type) + " __in_" + v->name;
        else if (v->kind == VarKind::InOut)
            sig += ", " + valueCType(v->type) + " *" + v->name;
    }
    for (VarDecl *v : p->vars)
        if (v->kind == VarKind::Output)
            sig += ", " + valueCType(v->type) + " *__out_" + v->name;
    return sig + ")";
}

void Generator::emitPou(Pou *p)
{
    m_pou = p;
    m_temp = 0;
    const std::string code = m_target == Target::Plc50001 ? "__PLC_CODE " : "";
    if (p->kind == Pou::Function) {
        line(code + functionSignature(p) + " {");
        const std::string resultType = isWrappedElementary(p->returnType)
                                           ? cnames::valueWrapper(elemInfo(p->returnType->elem).name) : valueCType(p->returnType);
        line("    " + resultType + " __result;");
        for (VarDecl *v : p->vars)
            if (v->kind != VarKind::InOut && v->kind != VarKind::External)
                line("    " + storageDecl(v, true));
        line("    __iec_zero(&__result, sizeof(__result));");
        emitInitOf("__result", p->returnType, nullptr, true, nullptr);
        for (VarDecl *v : p->vars) {
            if (v->kind == VarKind::InOut || v->kind == VarKind::External)
                continue;
            line("    __iec_zero(&" + v->name + ", sizeof(" + v->name + "));");
            if (v->kind == VarKind::Input) {
                Access a = varAccess(v->name, v, true);
                line("    " + store(a, "__in_" + v->name));
            } else {
                emitInitOf(v->name, v->type, v->init, true, v);
            }
        }
        line("    if (!EN) { if (__ENO) *__ENO = 0; return " +
             std::string(isWrappedElementary(p->returnType) ? "__result.value" : "__result") + "; }");
        emitStatements(p->body, 0);
        line("__return:");
        for (VarDecl *v : p->vars)
            if (v->kind == VarKind::Output)
                line("    if (__out_" + v->name + ") *__out_" + v->name + " = " + read(varAccess(v->name, v, true)) + ";");
        line("    if (__ENO) *__ENO = 1;");
        line("    return " + std::string(isWrappedElementary(p->returnType) ? "__result.value" : "__result") + ";");
        line("}");
    } else {
        line(code + "void " + p->name + "_body__(" + p->name + " *data__) {");
        if (p->kind == Pou::FunctionBlock) {
            line("    if (!data__->EN.value) { data__->ENO.value = 0; return; }");
            line("    data__->ENO.value = 1;");
        }
        // VAR_TEMP starts every call afresh.
        for (VarDecl *v : p->vars) {
            if (v->kind != VarKind::Temp)
                continue;
            line("    __iec_zero(&data__->" + v->name + ", sizeof(data__->" + v->name + "));");
            emitInitOf("data__->" + v->name, v->type, v->init, true, v);
        }
        if (p->sfc)
            emitChart(p);
        else
            emitStatements(p->body, 0);
        line("__return: ;");
        line("}");
    }
    m_pou = nullptr;
}

// ---- sequential function charts -----------------------------------------------------

// One cycle of a chart: all transitions are evaluated on the step states the
// cycle started with and fire in text order (of two transitions leaving the
// same step the first wins); then step times, action states by qualifier, and
// the bodies of the active actions.
void Generator::emitChart(Pou *p)
{
    const std::string lp = linePrefix();
    std::vector<IecToCRow> discard;
    std::vector<IecToCRow> &rows = (p->prelude || p->library) ? discard : m_rows;
    auto step = [](int i) { return "data__->__step_list.table[" + std::to_string(i) + "]"; };
    line("    { TIMESPEC __now = __iec_now();");
    const std::size_t transitions = p->transitions.size();
    if (transitions)
        line("    IEC_BOOL __fire[" + std::to_string(transitions) + "];");
    for (std::size_t k = 0; k < transitions; ++k) {
        SfcTransition *t = p->transitions[k];
        IecToCRow row;
        row.firstSt = t->condition->range.firstLine;
        row.lastSt = t->condition->range.lastLine;
        row.firstC = row.lastC = m_line + 1;
        rows.push_back(row);
        const std::string cond = convert(expr(t->condition), t->condition->type, m_checker.elementary(Elem::BOOL));
        std::string enabled = "data__->__transition_list.table[" + std::to_string(k) + "]";
        line("    " + lp + enabled + " = " + cond + ";");
        for (int f : t->fromSteps)
            enabled += " && " + step(f) + ".X";
        line("    __fire[" + std::to_string(k) + "] = " + enabled + ";");
    }
    for (std::size_t k = 0; k < transitions; ++k) {
        SfcTransition *t = p->transitions[k];
        std::string still;
        for (int f : t->fromSteps)
            still += " && " + step(f) + ".X";
        std::string fire = "    if (__fire[" + std::to_string(k) + "]" + still + ") {";
        for (int f : t->fromSteps)
            fire += " " + step(f) + ".X = 0;";
        for (int to : t->toSteps)
            fire += " " + step(to) + ".X = 1; " + step(to) + ".__START = __now; " + step(to) + ".T = __time_from_ns(0);";
        line(fire + " }");
    }
    for (SfcStep *s : p->steps)
        line("    if (" + step(s->order) + ".X) " + step(s->order) + ".T = __time_sub(__now, " + step(s->order) + ".__START);");

    // Action states.
    auto timeOf = [&](const SfcAssociation &a) { return convert(expr(a.time), a.time->type, m_checker.elementary(Elem::TIME)); };
    auto stateTerms = [&](const std::string &name, const std::string &stored, const std::string &since) {
        std::vector<std::string> terms;
        std::string sets, resets;
        for (SfcStep *s : p->steps) {
            const std::string x = step(s->order) + ".X", prev = step(s->order) + ".__PREV", t = step(s->order) + ".T";
            for (const SfcAssociation &a : s->associations) {
                if (a.action != name)
                    continue;
                const std::string &q = a.qualifier;
                if (q.empty() || q == "N")
                    terms.push_back(x);
                else if (q == "P" || q == "P1")
                    terms.push_back("(" + x + " && !" + prev + ")");
                else if (q == "P0")
                    terms.push_back("(!" + x + " && " + prev + ")");
                else if (q == "L")
                    terms.push_back("(" + x + " && __time_cmp(" + t + ", " + timeOf(a) + ") < 0)");
                else if (q == "D")
                    terms.push_back("(" + x + " && __time_cmp(" + t + ", " + timeOf(a) + ") >= 0)");
                else if (q == "R")
                    resets += " if (" + x + ") " + stored + " = 0;";
                else if (q == "S" || q == "SD" || q == "SL")
                    sets += " if (" + x + " && !" + stored + ") { " + stored + " = 1; " + since + " = __now; }";
                else if (q == "DS")
                    sets += " if (" + x + " && !" + stored + " && __time_cmp(" + t + ", " + timeOf(a) + ") >= 0) { " + stored +
                            " = 1; " + since + " = __now; }";
                if (q == "S" || q == "DS")
                    terms.push_back(stored);
                else if (q == "SD")
                    terms.push_back("(" + stored + " && __time_cmp(__time_sub(__now, " + since + "), " + timeOf(a) + ") >= 0)");
                else if (q == "SL")
                    terms.push_back("(" + stored + " && __time_cmp(__time_sub(__now, " + since + "), " + timeOf(a) + ") < 0)");
            }
        }
        std::string state;
        for (const std::string &term : terms)
            state += (state.empty() ? "" : " || ") + term;
        return std::make_tuple(sets, resets, state.empty() ? std::string("0") : state);
    };
    for (SfcAction *a : p->actions) {
        const std::string entry = "data__->__action_list.table[" + std::to_string(a->order) + "]";
        auto [sets, resets, state] = stateTerms(a->name, entry + ".__STORED", entry + ".__SINCE");
        line("   " + sets + resets + " " + entry + ".state = (IEC_BOOL)(" + state + ");");
    }
    // Associations that name a BOOL variable: S and R set and reset it while
    // their step is active; otherwise it is TRUE while any associated step is.
    for (const auto &av : p->actionVariables) {
        Access target = varAccess("data__->" + av.second->name, av.second, true);
        std::string setReset, active;
        for (SfcStep *s : p->steps) {
            for (const SfcAssociation &as : s->associations) {
                if (as.action != av.first)
                    continue;
                if (as.qualifier == "S" || as.qualifier == "R")
                    setReset += " if (" + step(s->order) + ".X) " + store(target, as.qualifier == "S" ? "1" : "0");
                else
                    active += (active.empty() ? "" : " || ") + step(s->order) + ".X";
            }
        }
        if (!setReset.empty())
            line("   " + setReset);
        else
            line("    " + store(target, "(IEC_BOOL)(" + active + ")"));
    }
    // An action that has just become inactive runs once more (its final scan).
    for (SfcAction *a : p->actions) {
        const std::string entry = "data__->__action_list.table[" + std::to_string(a->order) + "]";
        line("    if (" + entry + ".state || " + entry + ".__WAS) {");
        emitStatements(a->body, 0);
        line("    }");
        line("    " + entry + ".__WAS = " + entry + ".state;");
    }
    for (SfcStep *s : p->steps)
        line("    " + step(s->order) + ".__PREV = " + step(s->order) + ".X;");
    line("    }");
}

// ---- configuration ------------------------------------------------------------------

void Generator::computeZone()
{
    Configuration &c = m_program.config;
    long long offset = 0;
    auto place = [&](const std::string &cName, const std::string &cType, Layout l) {
        offset = alignUp(offset, 8);
        m_zone.push_back({cName, cType, offset, l.size});
        offset = capped(offset + l.size);
    };
    for (VarDecl *g : c.globals) {
        if (!g->type)
            continue;
        std::string decl = storageDecl(g, true);
        // "TYPE NAME;" -> "TYPE"
        std::string type = decl.substr(0, decl.size() - g->name.size() - 1);
        while (!type.empty() && type.back() == ' ')
            type.pop_back();
        place(g->cName, type, storageLayout(g, true));
    }
    for (ProgramInstance &inst : c.instances)
        if (inst.pou)
            place(inst.cName, inst.pou->name, pouLayout(inst.pou));
    m_zoneSize = alignUp(offset, 8);
    if (m_zoneSize > static_cast<long long>(cnames::kZoneLimit)) {
        m_diag.error(c.range, msg::InvalidSize.code, msg::InvalidSize.text,
                     {std::string(cnames::kZoneSection) + " " + std::to_string(m_zoneSize)});
    }
}

void Generator::emitConfiguration()
{
    Configuration &c = m_program.config;
    const std::string code = m_target == Target::Plc50001 ? "__PLC_CODE " : "";
    line("void __plc_config_init(void) {");
    for (VarDecl *g : c.globals) {
        if (!g->type)
            continue;
        const std::string storage = m_target == Target::Plc50001 ? g->cName : "(*" + g->cName + ")";
        line("    __iec_zero(&" + storage + ", sizeof(" + storage + "));");
        emitInitOf(storage, g->type, g->init, true, g);
    }
    for (ProgramInstance &inst : c.instances) {
        if (!inst.pou)
            continue;
        const std::string storage = m_target == Target::Plc50001 ? "&" + inst.cName : inst.cName;
        line("    __init_" + inst.pou->name + "(" + storage + ");");
    }
    int id = 0;
    for (Task &t : c.tasks) {
        ++id;
        if (!t.object)
            continue;
        const std::string o = m_target == Target::Plc50001 ? t.object->cName : "(*" + t.object->cName + ")";
        line("    " + o + ".TASK_NAME = __str_lit(" + cString(t.displayName.empty() ? t.name : t.displayName) + ", " +
             std::to_string((t.displayName.empty() ? t.name : t.displayName).size()) + ");");
        line("    " + o + ".TASK_ID = " + std::to_string(id) + ";");
        const char *kind = t.kind == Task::Cyclic ? "PLCTASKTYPE__E_PLC_TASK_TYPE_CYCLIC"
                           : t.kind == Task::Event ? "PLCTASKTYPE__E_PLC_TASK_TYPE_EVENT"
                                                   : "PLCTASKTYPE__E_PLC_TASK_TYPE_FREEWHEELING";
        line("    " + o + ".TASK_TYPE = " + kind + ";");
        line("    " + o + ".PARAM.PRIORITY = " + std::to_string(t.priority) + ";");
        line("    " + o + ".PARAM.INTERVAL = " + std::to_string(t.intervalNanos / 1000000) + ";");
        line("    " + o + ".DIAGNOSIS_PARAM.MIN_JITTER = 2147483647;");
        line("    " + o + ".DIAGNOSIS_PARAM.MIN_CYCLE_TIME = 2147483647;");
    }
    line("}");
    for (Task &t : c.tasks) {
        line(code + "void __plc_task_run__" + t.name + "(long long last_cycle_ns) {");
        if (t.object) {
            const std::string d = (m_target == Target::Plc50001 ? t.object->cName : "(*" + t.object->cName + ")") +
                                  ".DIAGNOSIS_PARAM";
            // The run time hands in the length of the previous cycle.
            line("    if (" + d + ".RESET) { __iec_zero(&" + d + ", sizeof(" + d + ")); " + d + ".MIN_CYCLE_TIME = 2147483647; " +
                 d + ".MIN_JITTER = 2147483647; }");
            line("    if (last_cycle_ns >= 0 && " + d + ".CYCLE_COUNT > 0) {");
            line("        IEC_DINT us = (IEC_DINT)(last_cycle_ns / 1000);");
            line("        if (us > " + d + ".MAX_CYCLE_TIME) " + d + ".MAX_CYCLE_TIME = us;");
            line("        if (us < " + d + ".MIN_CYCLE_TIME) " + d + ".MIN_CYCLE_TIME = us;");
            line("        " + d + ".TOTAL_CYCLE_TIME += us;");
            line("        " + d + ".AVERAGE_CYCLE_TIME = " + d + ".TOTAL_CYCLE_TIME / " + d + ".CYCLE_COUNT;");
            if (t.intervalNanos > 0) {
                line("        IEC_DINT jitter = (IEC_DINT)((last_cycle_ns - " + std::to_string(t.intervalNanos) + "LL) / 1000);");
                line("        if (jitter > " + d + ".MAX_JITTER) " + d + ".MAX_JITTER = jitter;");
                line("        if (jitter < " + d + ".MIN_JITTER) " + d + ".MIN_JITTER = jitter;");
                line("        " + d + ".JITTER = jitter;");
            }
            line("    }");
            line("    " + d + ".CYCLE_COUNT++;");
        }
        for (ProgramInstance &inst : c.instances) {
            if (inst.task != t.name || !inst.pou)
                continue;
            const std::string storage = m_target == Target::Plc50001 ? "&" + inst.cName : inst.cName;
            line("    " + inst.pou->name + "_body__(" + storage + ");");
        }
        line("}");
    }
    line("unsigned char *__plc_zone_base(void) { return " +
         std::string(m_target == Target::Plc50001 ? "(unsigned char *)" + std::to_string(cnames::kZoneAddress50001) + "UL"
                                                  : "__plc_zone") + "; }");
    line("unsigned int __plc_zone_size(void) { return " + std::to_string(m_zoneSize) + "u; }");
}

std::string Generator::pousHeader() const
{
    std::string h = "#ifndef ORBIT_POUS_H\n#define ORBIT_POUS_H\n\n#include \"UserType.h\"\n";
    if (m_target == Target::Plc50001)
        h += "\n#define __PLC_CODE __attribute__((section(\"" + std::string(cnames::kCodeSection) + "\")))\n";
    else
        h += "\nvoid __plc_line(int line);\n";
    h += "void __plc_fault(int code) __attribute__((noreturn));\n";
    emitHelpers(h);
    h += "\nextern unsigned char __plc_area_I[" + std::to_string(Checker::kAreaSizeI) + "];\n";
    h += "extern unsigned char __plc_area_Q[" + std::to_string(Checker::kAreaSizeQ) + "];\n";
    h += "extern unsigned char __plc_area_M[" + std::to_string(Checker::kAreaSizeM) + "];\n";
    h += "extern unsigned char __plc_area_SM[" + std::to_string(Checker::kAreaSizeSM) + "];\n\n";
    for (Pou *p : m_checker.orderedPous()) {
        if (p->kind == Pou::Function) {
            h += functionSignature(p) + ";\n";
        } else {
            h += "void " + p->name + "_body__(" + p->name + " *data__);\n";
        }
    }
    h += "void __plc_config_init(void);\n";
    h += "unsigned char *__plc_zone_base(void);\nunsigned int __plc_zone_size(void);\n";
    h += "\n#endif\n";
    return h;
}

std::string Generator::taskHeader() const
{
    std::string h = "#ifndef ORBIT_PLCTASK_H\n#define ORBIT_PLCTASK_H\n\n";
    h += "typedef void (*__PLC_TASK_ENTRY)(long long last_cycle_ns);\n";
    h += "typedef struct {\n    const char *name;\n    int kind; /* 0 freewheeling, 1 cyclic, 2 event */\n"
         "    long long interval_ns;\n    int priority;\n    int event;\n    long long offset;\n"
         "    unsigned int input_capture;\n    __PLC_TASK_ENTRY entry;\n} __PLC_TASK_DESC;\n\n";
    h += "extern const __PLC_TASK_DESC __plc_tasks[];\nextern const int __plc_task_count;\nextern const int __plc_bus_task;\n";
    h += "void __plc_config_init(void);\n";
    for (const Task &t : m_program.config.tasks)
        h += "void __plc_task_run__" + t.name + "(long long last_cycle_ns);\n";
    h += "\n#endif\n";
    return h;
}

std::string Generator::resourceSource() const
{
    std::string s = "#include \"PLCTask.h\"\n\n";
    const auto &tasks = m_program.config.tasks;
    if (m_target == Target::Plc50001) {
        s += "/* Task offsets and input capture of the microcontroller, when the build writes them. */\n";
        s += "#if defined(__has_include)\n#if __has_include(\"TASKOFFSET.h\")\n#include \"TASKOFFSET.h\"\n#endif\n#endif\n";
    }
    for (const Task &t : tasks) {
        s += "#ifndef " + t.name + "__OFFSET\n#define " + t.name + "__OFFSET 0\n#endif\n";
        s += "#ifndef " + t.name + "__INPUTCAPTURE\n#define " + t.name + "__INPUTCAPTURE 0\n#endif\n";
    }
    s += "\nconst __PLC_TASK_DESC __plc_tasks[" + std::to_string(std::max<std::size_t>(tasks.size(), 1)) + "] = {\n";
    if (tasks.empty())
        s += "    { 0, 0, 0, 0, 0, 0, 0, 0 },\n";
    for (const Task &t : tasks) {
        const std::string name = t.displayName.empty() ? t.name : t.displayName;
        s += "    { " + cString(name) + ", " + std::to_string(static_cast<int>(t.kind)) + ", " + std::to_string(t.intervalNanos) +
             "LL, " + std::to_string(t.priority) + ", " + std::to_string(t.event) + ", " + t.name + "__OFFSET, " + t.name +
             "__INPUTCAPTURE, __plc_task_run__" + t.name + " },\n";
    }
    s += "};\n";
    s += "const int __plc_task_count = " + std::to_string(tasks.size()) + ";\n";
    s += "const int __plc_bus_task = " + std::to_string(m_busTask) + ";\n";
    if (m_target != Target::Plc50001) {
        // Pull the run time into "plc_app.so" even for a program without statements.
        s += "extern int plc_init(void);\nint (*const __plc_runtime_entry)(void) = plc_init;\n";
    }
    return s;
}

bool Generator::run(GeneratedFiles &out)
{
    computeZone();
    if (m_diag.errorCount())
        return false;
    std::string userTypes;
    emitUserTypes(userTypes);

    m_code.clear();
    m_line = 0;
    line("#include \"POUS.h\"");
    line("");
    line("unsigned char __plc_area_I[" + std::to_string(Checker::kAreaSizeI) + "];");
    line("unsigned char __plc_area_Q[" + std::to_string(Checker::kAreaSizeQ) + "];");
    line("unsigned char __plc_area_M[" + std::to_string(Checker::kAreaSizeM) + "];");
    line("unsigned char __plc_area_SM[" + std::to_string(Checker::kAreaSizeSM) + "];");
    line("TIMESPEC __plc_current_time;");
    line("");
    const std::string zoneAttr = "__attribute__((section(\"" + std::string(cnames::kZoneSection) + "\")))";
    if (m_target == Target::Plc50001) {
        for (const ZoneObject &z : m_zone)
            line(zoneAttr + " " + z.cType + " " + z.cName + ";");
    } else {
        line("static " + zoneAttr + " __attribute__((aligned(8))) unsigned char __plc_zone[" +
             std::to_string(std::max(m_zoneSize, 8LL)) + "];");
        for (const ZoneObject &z : m_zone)
            line(z.cType + " *" + z.cName + " = (" + z.cType + " *)(__plc_zone + " + std::to_string(z.offset) + ");");
    }
    line("");
    emitInitFunctions();
    line("");
    // Bodies in source order, so that the rows of "iectoc.txt" follow the source.
    for (Pou *p : m_program.pous) {
        if (!p->type && p->kind != Pou::Function)
            continue;
        emitPou(p);
        line("");
    }
    emitConfiguration();
    if (m_diag.errorCount())
        return false;

    std::string rows;
    for (const IecToCRow &r : m_rows)
        rows += std::to_string(r.kind) + " " + std::to_string(r.branch) + " " + std::to_string(r.firstSt) + " " +
                std::to_string(r.lastSt) + " " + std::to_string(r.firstC) + " " + std::to_string(r.lastC) + "\n";

    out.files["POUS.c"] = m_code;
    out.files["POUS.h"] = pousHeader();
    out.files["UserType.h"] = userTypes;
    out.files["PLCTask.h"] = taskHeader();
    out.files["resource1.c"] = resourceSource();
    out.files["iectoc.txt"] = rows;
    if (m_target != Target::Plc50001) {
        std::string offsets;
        for (const ZoneObject &z : m_zone)
            offsets += z.cName + " " + std::to_string(z.offset) + "\n";
        out.files["varoffset.txt"] = offsets;
    }
    return true;
}

} // namespace orbit
