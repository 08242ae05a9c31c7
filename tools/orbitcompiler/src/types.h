// IEC data types as the checks and the C generation see them.
#pragma once

#include "ast.h"

#include <string>
#include <vector>

namespace orbit {

enum class Elem { BOOL, SINT, INT, DINT, LINT, USINT, UINT, UDINT, ULINT, BYTE, WORD, DWORD, LWORD,
                  REAL, LREAL, TIME, LTIME, TOD, DATE, DT, STRING, WSTRING };

enum class Category { Bool, Signed, Unsigned, Bits, Real, Duration, TimeOfDay, Date, DateTime, String };

struct ElemInfo {
    Elem elem;
    const char *name;   // IEC name
    const char *cType;  // C scalar behind the IEC_ typedef ("" for structured values)
    Category category;
    int size;           // bytes of the value
    int rank;           // widening order inside a category
};

const ElemInfo &elemInfo(Elem e);
bool elemByName(const std::string &upperName, Elem &out);

struct Type {
    enum Kind { Elementary, Enum, Struct, Array, Ref, FunctionBlock, Program } kind = Elementary;
    Elem elem = Elem::BOOL;
    std::string name;   // IEC name (upper case) for named types
    std::string cName;  // C type name
    std::vector<VarDecl *> members;                 // Struct
    std::vector<std::string> labels;                // Enum
    std::vector<long long> values;                  // Enum
    std::vector<std::pair<long long, long long>> dims; // Array
    Type *element = nullptr;                        // Array element, Ref target
    Pou *pou = nullptr;                             // FunctionBlock, Program
    int maxLength = 0;                              // STRING/WSTRING: characters a value holds
    Expr *defaultInit = nullptr;                    // TYPE x : ... := init
    bool prelude = false;
    int order = 0;                                  // declaration order, for stable output

    bool isElementary() const { return kind == Elementary; }
    bool is(Category c) const;
    bool isNumeric() const;   // integers, bit strings, reals
    bool isInteger() const;   // signed, unsigned and bit strings
    bool isAnyBit() const;    // BOOL and bit strings
    std::string displayName() const;
    long long elementCount() const;
};

// Characters of a STRING or WSTRING declared without a length.
constexpr int kDefaultStringLength = 80;
// The most characters the run time's string value holds.
constexpr int kMaxStringLength = 126;

// The wider of two real types, or the real one of a real and an integer;
// a on a tie.
Type *widerReal(Type *a, Type *b);

// The type both integer operands (signed, unsigned or bit strings) convert
// to without losing a value. Of the same signedness the larger one wins (a
// on a tie). A signed and an unsigned one meet in the signed one when it is
// larger, otherwise in the signed type twice as large as the unsigned one;
// with an unsigned operand of 64 bits there is no such type and the function
// returns false. Bit strings count as unsigned.
bool commonInteger(Elem a, Elem b, Elem &out);

// Whether the integer -magnitude (negative) or +magnitude is a value of the
// integer, bit string or BOOL type e.
bool integerFits(Elem e, bool negative, unsigned long long magnitude);

} // namespace orbit
