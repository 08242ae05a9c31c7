#include "opcuatables.h"

#include <QString>

namespace ZELStudio {

namespace {

// Reference type ids of namespace 0.
constexpr int Organizes = 35;
constexpr int HasModellingRule = 37;
constexpr int HasEncoding = 38;
constexpr int HasTypeDefinition = 40;
constexpr int HasSubtype = 45;
constexpr int HasProperty = 46;
constexpr int HasComponent = 47;

UAReference ref(int referenceId, int targetNamespace, int targetId)
{
    return UAReference{0, referenceId, targetNamespace, targetId};
}

} // namespace

const std::map<int, std::map<int, std::string>> ALIAS = {
    {0,
     {{1, "Boolean"},
      {2, "SByte"},
      {3, "Byte"},
      {4, "Int16"},
      {5, "UInt16"},
      {6, "Int32"},
      {7, "UInt32"},
      {8, "Int64"},
      {9, "UInt64"},
      {10, "Float"},
      {11, "Double"},
      {12, "String"},
      {13, "DateTime"},
      {22, "Structure"},
      {35, "Organizes"},
      {37, "HasModellingRule"},
      {38, "HasEncoding"},
      {39, "HasDescription"},
      {40, "HasTypeDefinition"},
      {45, "HasSubtype"},
      {46, "HasProperty"},
      {47, "HasComponent"},
      {63, "BaseDataVariableType"},
      {68, "PropertyType"},
      {76, "DataTypeEncodingType"},
      {78, "Mandatory"},
      {7594, "EnumValueType"}}},
    {2,
     {{1005, "2:CtrlFunctionBlockType"},
      {3001, "2:BYTE"},
      {3002, "2:WORD"},
      {3003, "2:DWORD"},
      {3004, "2:LWORD"},
      {3005, "2:TIME"},
      {3007, "2:DATE"},
      {3008, "2:TOD"},
      {3010, "2:DT"},
      {3013, "2:STRING"},
      {4001, "2:HasInputVar"},
      {4002, "2:HasOutputVar"},
      {4003, "2:HasInOutVar"},
      {4004, "2:HasLocalVar"},
      {5006, "2:GlobalVars"}}},
    {3, {{10, "3:CtrlProgram"}, {15, "3:Programs"}, {17, "3:GlobalVars"}}},
};

const std::map<DataType, UANodeId> DATATYPEMAP = {
    {BOOL, {0, 1}},        {SINT, {0, 2}},        {INT, {0, 4}},           {DINT, {0, 6}},
    {LINT, {0, 8}},        {USINT, {0, 3}},       {UINT, {0, 5}},          {UDINT, {0, 7}},
    {ULINT, {0, 9}},       {BYTE, {2, 3001}},     {WORD, {2, 3002}},       {DWORD, {2, 3003}},
    {LWORD, {2, 3004}},    {REAL, {0, 10}},       {LREAL, {0, 11}},        {TIME, {2, 3005}},
    {TIME_OF_DAY, {2, 3008}}, {DATE, {2, 3007}}, {DATE_AND_TIME, {2, 3010}}, {STRING, {2, 3013}},
};

const std::map<DataType, std::string> UAXMAP = {
    {BOOL, "Boolean"},  {SINT, "SByte"},    {INT, "Int16"},       {DINT, "Int32"},
    {LINT, "Int64"},    {USINT, "Byte"},    {UINT, "UInt16"},     {UDINT, "UInt32"},
    {ULINT, "UInt64"},  {BYTE, "Byte"},     {WORD, "UInt16"},     {DWORD, "UInt32"},
    {LWORD, "UInt64"},  {REAL, "Float"},    {LREAL, "Double"},    {TIME, "Double"},
    {TIME_OF_DAY, "DateTime"}, {DATE, "DateTime"}, {DATE_AND_TIME, "DateTime"}, {STRING, "String"},
};

const std::map<std::string, UANodeId> VARTYPEMAP = {
    {"VAR_INPUT", {2, 4001}},
    {"VAR_OUTPUT", {2, 4002}},
    {"VAR_IN_OUT", {2, 4003}},
    {"VAR", {2, 4004}},
};

const std::map<int, UAReferenceList> POUREFERENCE = {
    {ProgramInstanceReferences, {ref(Organizes, 3, 15), ref(HasTypeDefinition, 3, 10)}},
    {FunctionBlockTypeReferences, {ref(HasSubtype, 2, 1005)}},
    {FunctionBlockInstanceReferences, {ref(Organizes, 0, 0), ref(HasTypeDefinition, 0, 0)}},
    {GlobalVarListReferences, {ref(Organizes, 3, 17), ref(HasTypeDefinition, 1, 1005)}},
};

const UAReferenceList POUBASEVALUEREFERENCE = {ref(HasComponent, 0, 0), ref(HasTypeDefinition, 0, 63)};
const UAReferenceList STRUCTDATATYPEREFERENCE = {ref(HasSubtype, 0, 22), ref(HasEncoding, 0, 0),
                                                 ref(HasEncoding, 0, 0)};
const UAReferenceList DEFAULTBINARYREFERENCE = {ref(HasEncoding, 0, 0), ref(HasTypeDefinition, 0, 76)};
const UAReferenceList STRUCTVARIABLETYPEREFERENCE = {ref(HasSubtype, 0, 63)};
const UAReferenceList STRUCTTYPEELEMENTREFERENCE = {ref(HasComponent, 0, 0), ref(HasTypeDefinition, 0, 63),
                                                    ref(HasModellingRule, 0, 78)};
const UAReferenceList STRUCTVARIABLEREFERENCE = {ref(HasComponent, 0, 0), ref(HasTypeDefinition, 0, 0)};
const UAReferenceList ENUMDATATYPEREFERENCE = {ref(HasSubtype, 0, 29)};
const UAReferenceList ENUMVALUESREFERENCE = {ref(HasProperty, 0, 0), ref(HasTypeDefinition, 0, 68),
                                             ref(HasModellingRule, 0, 78)};
const UAReferenceList ARRAYDIMENSIONSREFERENCE = {ref(HasProperty, 0, 0), ref(HasTypeDefinition, 0, 68)};
const UAReferenceList ARRAYINCOMPLEXREFERENCE = {ref(HasProperty, 2, 3402), ref(HasProperty, 2, 3403),
                                                 ref(HasProperty, 2, 3404)};
const UAReferenceList FBTYPEVARIABLEREFERENCE = {UAReference{0, 0, 0, 0}, ref(HasTypeDefinition, 0, 63),
                                                 ref(HasModellingRule, 0, 78)};

const UANodeId ENUMVALUESDATATYPE = {0, 7594};
const UANodeId ENUMVALUESUAXIDENTIFIER = {0, 7616};

} // namespace ZELStudio
