#pragma once

#include <QtGlobal>

#include <string>
#include <vector>

namespace ZELStudio {

// One member of an enumerated type.
struct EnumItem
{
    std::string label;
    quint32 value = 0;
};

// One variable of the compiled PLC program as the online debugger sees it,
// or one element or member of a structured variable (its name then carries
// the path: A[3], A[1,2], S.X, FB1.IN).
// The address parser fills the location fields; the debugger adds the rest.
struct VariableInfo
{
    std::string name;
    qint32 areaCode = 0; // 1 input, 2 output, 3 memory, 4 system memory, 0 not located
    qint32 address = 0;  // byte offset within the area; else the address in the program
    quint8 bitShift = 0; // bit number of a BOOL within its byte, 0 to 7
    quint8 bitMask = 0;  // 1 << bitShift for a BOOL
    // The debugger's part: the IEC type (a ZELStudio::DataType value, BOOL 0
    // ... WSTRING 21, 22 for an enumerated type), the value width and the
    // current value bytes as the PLC holds them (little-endian).
    qint32 typeCode = 0;
    quint32 byteLen = 0;
    std::vector<quint8> valueBytes;
    // The composite kind of a variable of a non-elementary type; isStruct
    // is set for every declared type that is not elementary.
    bool isArray = false;
    bool isStruct = false;
    bool isFunctionBlock = false;
    bool isConstant = false;
    // A value prepared for writing or forcing, as text.
    std::string valueText;
    // The members of an enumerated type, in declaration order, and its name.
    std::vector<EnumItem> enumItems;
    std::string enumTypeName;
};

} // namespace ZELStudio
