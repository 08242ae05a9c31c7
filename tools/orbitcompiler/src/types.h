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

// The wider of two numeric types: a real beats an integer (of two reals the
// higher rank), then the larger size, then the signed one; a on a tie.
Type *widerNumeric(Type *a, Type *b);

} // namespace orbit
