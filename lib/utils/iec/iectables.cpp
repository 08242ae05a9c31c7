#include "iectables.h"

namespace ZELStudio {

namespace {

std::map<std::string, DataType> baseTypeNames()
{
    const std::pair<const char*, DataType> types[] = {
        {"BOOL", BOOL},   {"SINT", SINT},   {"INT", INT},     {"DINT", DINT},   {"LINT", LINT},
        {"USINT", USINT}, {"UINT", UINT},   {"UDINT", UDINT}, {"ULINT", ULINT}, {"BYTE", BYTE},
        {"WORD", WORD},   {"DWORD", DWORD}, {"LWORD", LWORD}, {"REAL", REAL},   {"LREAL", LREAL},
        {"TIME", TIME},   {"TOD", TOD},     {"DATE", DATE},   {"DT", DT},       {"STRING", STRING},
    };
    std::map<std::string, DataType> names;
    for (const auto& t : types) {
        const std::string x = t.first;
        names.emplace("IEC_" + x, t.second);
        names.emplace(x, t.second);
        names.emplace("__IEC_" + x + "_t", t.second);
        names.emplace("__IEC_" + x + "_p", t.second);
    }
    names.emplace("long int", DINT);
    return names;
}

} // namespace

const std::map<std::string, DataType> STRINGTODATATYPE = {
    {"BOOL", BOOL},   {"SINT", SINT},   {"INT", INT},       {"DINT", DINT},
    {"LINT", LINT},   {"USINT", USINT}, {"UINT", UINT},     {"UDINT", UDINT},
    {"ULINT", ULINT}, {"BYTE", BYTE},   {"WORD", WORD},     {"DWORD", DWORD},
    {"LWORD", LWORD}, {"REAL", REAL},   {"LREAL", LREAL},   {"TIME", TIME},
    {"LTIME", LTIME}, {"TIME_OF_DAY", TIME_OF_DAY},         {"TOD", TIME_OF_DAY},
    {"DATE", DATE},   {"DATE_AND_TIME", DATE_AND_TIME},     {"DT", DATE_AND_TIME},
    {"STRING", STRING}, {"WSTRING", WSTRING},
};

const std::map<DataType, std::string> DATATYPE2STRING = {
    {BOOL, "BOOL"},   {SINT, "SINT"},   {INT, "INT"},     {DINT, "DINT"},   {LINT, "LINT"},
    {USINT, "USINT"}, {UINT, "UINT"},   {UDINT, "UDINT"}, {ULINT, "ULINT"}, {BYTE, "BYTE"},
    {WORD, "WORD"},   {DWORD, "DWORD"}, {LWORD, "LWORD"}, {REAL, "REAL"},   {LREAL, "LREAL"},
    {TIME, "TIME"},   {LTIME, "LTIME"}, {TIME_OF_DAY, "TIME_OF_DAY"},       {DATE, "DATE"},
    {DATE_AND_TIME, "DATE_AND_TIME"},   {STRING, "STRING"},                 {WSTRING, "WSTRING"},
};

const std::map<std::string, std::string> TIMEDATATYPEMAP = {
    {"DATE_AND_TIME", "DT"},
    {"TIME_OF_DAY", "TOD"},
};

const std::map<std::string, DataType> BASESTRTYPETODATATYPE = baseTypeNames();

const std::map<char, VarFlag> CHARTOVARFLAG = {
    {'I', InputArea},
    {'Q', OutputArea},
    {'M', MemoryArea},
    {'S', SystemArea},
};

const std::map<char, int> CHARTOLEN = {
    {'X', 1}, {'B', 1}, {'W', 2}, {'D', 4}, {'L', 8},
};

const int DATATYPELEN[kDataTypeLenCount] = {
    1, 1, 2, 4, 8, 1, 2, 4, 8, 1, 2, 4, 8, 4, 8, 8, 8, 8, 8, 8, 127, 127, 1, 0,
};

const QStringList TypeHierarchy = {
    "ANY",  "ANY_DERIVED", "ANY_ELEMENTARY", "ANY_MAGNITUDE", "ANY_BIT", "ANY_NBIT", "ANY_STRING",
    "ANY_DATE", "ANY_NUM", "ANY_REAL", "ANY_INT", "ANY_SINT", "ANY_UINT", "BOOL", "SINT", "INT", "DINT",
    "LINT", "USINT", "UINT", "UDINT", "ULINT", "REAL", "LREAL", "TIME", "DATE", "TOD", "DT", "STRING",
    "BYTE", "WORD", "DWORD", "LWORD", "WSTRING",
};

const QStringList POU_BLOCK_START_KEYWORDS = {"FUNCTION", "FUNCTION_BLOCK", "PROGRAM"};
const QStringList POU_BLOCK_END_KEYWORDS = {"END_FUNCTION", "END_FUNCTION_BLOCK", "END_PROGRAM"};
const QStringList POU_KEYWORDS =
    QStringList{"EN", "ENO", "F_EDGE", "R_EDGE"} + POU_BLOCK_START_KEYWORDS + POU_BLOCK_END_KEYWORDS;

const QStringList TYPE_BLOCK_START_KEYWORDS = {"TYPE", "STRUCT"};
const QStringList TYPE_BLOCK_END_KEYWORDS = {"END_TYPE", "END_STRUCT"};
const QStringList TYPE_KEYWORDS = QStringList{"ARRAY", "OF", "T", "D", "TIME_OF_DAY", "DATE_AND_TIME"}
    + TYPE_BLOCK_START_KEYWORDS + TYPE_BLOCK_END_KEYWORDS;

const QStringList VAR_BLOCK_START_KEYWORDS = {"VAR",      "VAR_INPUT",    "VAR_OUTPUT", "VAR_IN_OUT",
                                              "VAR_TEMP", "VAR_EXTERNAL", "OUTPUT"};
const QStringList VAR_BLOCK_END_KEYWORDS = {"END_VAR"};
const QStringList VAR_KEYWORDS =
    QStringList{"AT", "CONSTANT", "RETAIN", "NON_RETAIN"} + VAR_BLOCK_START_KEYWORDS + VAR_BLOCK_END_KEYWORDS;

const QStringList CONFIG_BLOCK_START_KEYWORDS = {"CONFIGURATION", "RESOURCE", "VAR_ACCESS", "VAR_CONFIG",
                                                 "VAR_GLOBAL"};
const QStringList CONFIG_BLOCK_END_KEYWORDS = {"END_CONFIGURATION", "END_RESOURCE", "END_VAR"};
const QStringList CONFIG_KEYWORDS = QStringList{"ON", "PROGRAM", "WITH", "READ_ONLY", "READ_WRITE", "TASK"}
    + CONFIG_BLOCK_START_KEYWORDS + CONFIG_BLOCK_END_KEYWORDS;

const QStringList SFC_BLOCK_START_KEYWORDS = {"ACTION", "INITIAL_STEP", "STEP", "TRANSITION"};
const QStringList SFC_BLOCK_END_KEYWORDS = {"END_ACTION", "END_STEP", "END_TRANSITION"};
const QStringList SFC_KEYWORDS = QStringList{"FROM", "TO"} + SFC_BLOCK_START_KEYWORDS + SFC_BLOCK_END_KEYWORDS;

const QStringList IL_KEYWORDS = {
    "TRUE", "FALSE", "LD",  "LDN", "ST",  "STN", "S",    "R",     "AND", "ANDN", "OR",    "ORN",
    "XOR",  "XORN",  "NOT", "ADD", "SUB", "MUL", "DIV",  "MOD",   "GT",  "GE",   "EQ",    "NE",
    "LE",   "LT",    "JMP", "JMPC", "JMPCN", "CAL", "CALC", "CALCN", "RET", "RETC", "RETCN",
};

const QStringList ST_BLOCK_START_KEYWORDS = {"IF", "ELSIF", "ELSE", "CASE", "FOR", "WHILE", "REPEAT",
                                             "if", "elsif", "else", "case", "for", "while", "repeat"};
const QStringList ST_BLOCK_END_KEYWORDS = {"END_IF", "END_CASE", "END_FOR", "END_WHILE", "END_REPEAT",
                                           "end_if", "end_case", "end_for", "end_while", "end_repeat"};
const QStringList ST_KEYWORDS = QStringList{"TRUE", "FALSE", "THEN", "OF",  "TO", "BY",  "DO", "UNTIL",
                                            "EXIT", "RETURN", "NOT", "MOD", "AND", "XOR", "OR"}
    + ST_BLOCK_START_KEYWORDS + ST_BLOCK_END_KEYWORDS;

const QStringList CUSTOM_KEYWORDS = {"_DEFAULT", "EXECUTE", "_AXISOBJECT"};

const QStringList IEC_KEYWORDS = TypeHierarchy + POU_KEYWORDS + TYPE_KEYWORDS + VAR_KEYWORDS + CONFIG_KEYWORDS
    + SFC_KEYWORDS + IL_KEYWORDS + ST_KEYWORDS + CUSTOM_KEYWORDS;

bool isIecKeyword(const QString& name)
{
    return IEC_KEYWORDS.contains(name.toUpper());
}

} // namespace ZELStudio
