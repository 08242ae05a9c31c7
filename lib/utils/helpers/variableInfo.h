#pragma once

#include <QtGlobal>

#include <string>
#include <vector>

namespace ZELStudio {

// One variable of the compiled PLC program as the online debugger sees it.
// The address parser fills the location fields; the debugger adds the rest.
struct VariableInfo
{
    std::string name;
    qint32 areaCode = 0; // 1 input, 2 output, 3 memory, 4 system memory
    qint32 address = 0;  // byte offset within the area
    quint8 bitShift = 0; // bit number of a BOOL within its byte, 0 to 7
    quint8 bitMask = 0;  // 1 << bitShift for a BOOL
    // The debugger's part: the IEC type (a ZELStudio::DataType value, BOOL 0
    // ... LREAL 14), the value width and the current value bytes as the PLC
    // holds them (little-endian).
    qint32 typeCode = 0;
    quint32 byteLen = 0;
    std::vector<quint8> valueBytes;
    // The composite kind of a variable of a non-elementary type.
    bool isArray = false;
    bool isStruct = false;
    bool isFunctionBlock = false;
};

} // namespace ZELStudio
