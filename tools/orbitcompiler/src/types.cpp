#include "types.h"

namespace orbit {

namespace {
const ElemInfo kElems[] = {
    {Elem::BOOL, "BOOL", "unsigned char", Category::Bool, 1, 0},
    {Elem::SINT, "SINT", "signed char", Category::Signed, 1, 1},
    {Elem::INT, "INT", "short", Category::Signed, 2, 2},
    {Elem::DINT, "DINT", "int", Category::Signed, 4, 3},
    {Elem::LINT, "LINT", "long long", Category::Signed, 8, 4},
    {Elem::USINT, "USINT", "unsigned char", Category::Unsigned, 1, 1},
    {Elem::UINT, "UINT", "unsigned short", Category::Unsigned, 2, 2},
    {Elem::UDINT, "UDINT", "unsigned int", Category::Unsigned, 4, 3},
    {Elem::ULINT, "ULINT", "unsigned long long", Category::Unsigned, 8, 4},
    {Elem::BYTE, "BYTE", "unsigned char", Category::Bits, 1, 1},
    {Elem::WORD, "WORD", "unsigned short", Category::Bits, 2, 2},
    {Elem::DWORD, "DWORD", "unsigned int", Category::Bits, 4, 3},
    {Elem::LWORD, "LWORD", "unsigned long long", Category::Bits, 8, 4},
    {Elem::REAL, "REAL", "float", Category::Real, 4, 1},
    {Elem::LREAL, "LREAL", "double", Category::Real, 8, 2},
    {Elem::TIME, "TIME", "", Category::Duration, 8, 1},
    {Elem::LTIME, "LTIME", "", Category::Duration, 8, 2},
    {Elem::TOD, "TOD", "", Category::TimeOfDay, 8, 1},
    {Elem::DATE, "DATE", "", Category::Date, 8, 1},
    {Elem::DT, "DT", "", Category::DateTime, 8, 1},
    {Elem::STRING, "STRING", "", Category::String, 127, 1},
    {Elem::WSTRING, "WSTRING", "", Category::String, 127, 1},
};
} // namespace

const ElemInfo &elemInfo(Elem e)
{
    return kElems[static_cast<int>(e)];
}

bool elemByName(const std::string &n, Elem &out)
{
    for (const ElemInfo &i : kElems) {
        if (n == i.name) {
            out = i.elem;
            return true;
        }
    }
    if (n == "TIME_OF_DAY") { out = Elem::TOD; return true; }
    if (n == "DATE_AND_TIME") { out = Elem::DT; return true; }
    return false;
}

bool Type::is(Category c) const
{
    return kind == Elementary && elemInfo(elem).category == c;
}

bool Type::isNumeric() const
{
    return isInteger() || is(Category::Real);
}

bool Type::isInteger() const
{
    return is(Category::Signed) || is(Category::Unsigned) || is(Category::Bits);
}

bool Type::isAnyBit() const
{
    return is(Category::Bool) || is(Category::Bits);
}

std::string Type::displayName() const
{
    switch (kind) {
    case Elementary:
        if (maxLength && maxLength != kDefaultStringLength)
            return std::string(elemInfo(elem).name) + "[" + std::to_string(maxLength) + "]";
        return elemInfo(elem).name;
    case Array: {
        std::string s = "ARRAY[";
        for (std::size_t i = 0; i < dims.size(); ++i) {
            if (i)
                s += ",";
            s += std::to_string(dims[i].first) + ".." + std::to_string(dims[i].second);
        }
        return s + "] OF " + (element ? element->displayName() : std::string("?"));
    }
    case Ref: return "REF_TO " + (element ? element->displayName() : std::string("?"));
    default: return name;
    }
}

long long Type::elementCount() const
{
    long long n = 1;
    for (const auto &d : dims)
        n *= d.second - d.first + 1;
    return n;
}

Type *widerReal(Type *a, Type *b)
{
    if (a->is(Category::Real) && b->is(Category::Real))
        return elemInfo(a->elem).rank >= elemInfo(b->elem).rank ? a : b;
    return a->is(Category::Real) ? a : b;
}

bool commonInteger(Elem a, Elem b, Elem &out)
{
    const ElemInfo &ia = elemInfo(a), &ib = elemInfo(b);
    const bool sa = ia.category == Category::Signed, sb = ib.category == Category::Signed;
    if (sa == sb) {
        out = ib.size > ia.size ? b : a;
        return true;
    }
    const ElemInfo &s = sa ? ia : ib, &u = sa ? ib : ia;
    if (s.size > u.size) {
        out = s.elem;
        return true;
    }
    switch (u.size) {
    case 1: out = Elem::INT; return true;
    case 2: out = Elem::DINT; return true;
    case 4: out = Elem::LINT; return true;
    default: return false;
    }
}

bool integerFits(Elem e, bool negative, unsigned long long magnitude)
{
    const ElemInfo &info = elemInfo(e);
    if (negative && magnitude == 0)
        negative = false;
    if (info.category == Category::Bool)
        return !negative && magnitude <= 1;
    const int bits = info.size * 8;
    if (info.category == Category::Signed) {
        const unsigned long long limit = 1ULL << (bits - 1); // |min|; max is limit - 1
        return negative ? magnitude <= limit : magnitude < limit;
    }
    if (negative)
        return false;
    return bits >= 64 || magnitude < (1ULL << bits);
}

} // namespace orbit
