#pragma once

// The records of a compiled program's debug information, shared with the POU
// editors, the variable views and the rest of the debugger.

#include "helpers/variableInfo.h"

#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ZELEditor {

// Where a generated line came from in a variable table or a textual
// declaration: the object and its row or line.
struct PouVarInfo
{
    QString objectName;
    unsigned long long line = 0;
};

} // namespace ZELEditor

namespace ZELStudio {

// A compound statement enclosing a line: kind 1 groups its lines in numbered
// branches (IF, CASE), kind 2 enters its head again after the body (loops).
struct Statement
{
    uint32_t kind = 0;
    uint32_t firstLine = 0;
    uint32_t lastLine = 0;
    uint32_t startAddress = 0;
    uint32_t endAddress = 0;
};

// Where one editor position lands in the generated ST program.
struct LineInfo
{
    uint32_t firstLine = 0;
    uint32_t lastLine = 0;
    uint32_t section = 0; // network of a graphic element, 0 for text
};

// The code range of one line, with the statements enclosing it (innermost
// first).
struct LineDebugInfo
{
    uint32_t line = 0;
    uint32_t startAddress = 0;
    uint32_t endAddress = 0;
    std::vector<Statement> statements;
    uint32_t branch = 0;
};

// One breakable position of a POU; also the origin record of a generated
// line (POU name, position, section).
struct BreakPointInfo
{
    uint16_t fileIndex = 0; // 1-based place of the POU in the line map, 0 unresolved
    std::string pouName;
    unsigned long long position = 0; // text line, or element id in graphic editors
    uint32_t stLine = 0;
    uint32_t address = 0; // start of the position's code; key of every breakpoint map
    uint32_t section = 0;
    std::vector<Statement> statements;
    uint32_t branch = 0;
};

// One DWARF debugging entry as the ELF reader keeps it.
struct TagInfo
{
    uint16_t tag = 0;
    std::string name;
    uint32_t byteSize = 0; // byte size, or a member's offset in its structure
    uint32_t address = 0;
    uint64_t typeRef = 0;
    uint64_t siblingRef = 0;
    uint32_t upperBound = 0;
    uint32_t constValue = 0;
    std::vector<uint64_t> children;
};

// The PLC run state as the device reports it; 8 when not debugging.
using E_PLC_STATE = int32_t;
constexpr E_PLC_STATE kPlcStateNone = 8;

// Data type code of an enumerated value in the debug information.
constexpr qint32 kEnumDataType = 22;

using LineMap = std::map<std::string, std::map<unsigned long long, LineInfo>>;
using VarMap = std::map<std::string, std::vector<VariableInfo>>;
using IecToOriginMap = std::map<unsigned int, BreakPointInfo>;
using IecToPouVarMap = std::map<unsigned int, ZELEditor::PouVarInfo>;
using BreakPointMap = std::map<uint32_t, BreakPointInfo>;
using FBVarMap = std::map<std::string, std::map<std::string, std::vector<VariableInfo>>>;

} // namespace ZELStudio
