#pragma once

// Constant tables of the IEC 61131-3 elementary types: codes, names, byte
// sizes, the C type names of the generated code, address letters and the
// reserved words. Built before main runs and never changed.

#include <QStringList>

#include <map>
#include <string>

namespace ZELStudio {

enum DataType : qint32 {
    BOOL = 0,
    SINT = 1,
    INT = 2,
    DINT = 3,
    LINT = 4,
    USINT = 5,
    UINT = 6,
    UDINT = 7,
    ULINT = 8,
    BYTE = 9,
    WORD = 10,
    DWORD = 11,
    LWORD = 12,
    REAL = 13,
    LREAL = 14,
    TIME = 15,
    LTIME = 16,
    TIME_OF_DAY = 17,
    TOD = TIME_OF_DAY,
    DATE = 18,
    DATE_AND_TIME = 19,
    DT = DATE_AND_TIME,
    STRING = 20,
    WSTRING = 21,
};

// The memory area of a located variable.
enum VarFlag : qint32 {
    NotLocated = 0,
    InputArea = 1,  // "I"
    OutputArea = 2, // "Q"
    MemoryArea = 3, // "M"
    SystemArea = 4, // "S", written "SM" in addresses
};

// Canonical names plus "TOD" and "DT"; 24 entries. Callers upper-case first.
extern const std::map<std::string, DataType> STRINGTODATATYPE;
// Code to canonical name; 22 entries.
extern const std::map<DataType, std::string> DATATYPE2STRING;
// "DATE_AND_TIME" -> "DT", "TIME_OF_DAY" -> "TOD".
extern const std::map<std::string, std::string> TIMEDATATYPEMAP;
// C type names of the generated code and its debug information; 81 entries.
extern const std::map<std::string, DataType> BASESTRTYPETODATATYPE;
extern const std::map<char, VarFlag> CHARTOVARFLAG;
// Byte size of an address size letter.
extern const std::map<char, int> CHARTOLEN;
// Byte size by DataType code, runtime representation; 24 entries.
constexpr int kDataTypeLenCount = 24;
extern const int DATATYPELEN[kDataTypeLenCount];

extern const QStringList TypeHierarchy;
extern const QStringList POU_BLOCK_START_KEYWORDS;
extern const QStringList POU_BLOCK_END_KEYWORDS;
extern const QStringList POU_KEYWORDS;
extern const QStringList TYPE_BLOCK_START_KEYWORDS;
extern const QStringList TYPE_BLOCK_END_KEYWORDS;
extern const QStringList TYPE_KEYWORDS;
extern const QStringList VAR_BLOCK_START_KEYWORDS;
extern const QStringList VAR_BLOCK_END_KEYWORDS;
extern const QStringList VAR_KEYWORDS;
extern const QStringList CONFIG_BLOCK_START_KEYWORDS;
extern const QStringList CONFIG_BLOCK_END_KEYWORDS;
extern const QStringList CONFIG_KEYWORDS;
extern const QStringList SFC_BLOCK_START_KEYWORDS;
extern const QStringList SFC_BLOCK_END_KEYWORDS;
extern const QStringList SFC_KEYWORDS;
extern const QStringList IL_KEYWORDS;
extern const QStringList ST_BLOCK_START_KEYWORDS;
extern const QStringList ST_BLOCK_END_KEYWORDS;
extern const QStringList ST_KEYWORDS;
extern const QStringList CUSTOM_KEYWORDS;
// Every list above, concatenated; 166 entries.
extern const QStringList IEC_KEYWORDS;

// Whether a name, upper-cased, is a reserved word (the name checks refuse
// such names with "%1 is a keyword. It can't be used!").
bool isIecKeyword(const QString& name);

} // namespace ZELStudio
