#pragma once

// Constant tables of the OPC UA information-model export: alias names of
// fixed nodes, the OPC UA data type and value element of each IEC type,
// the reference type of each declaration section, and the reference
// patterns of each node kind. Built before main runs and never changed.

#include "iectables.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ZELStudio {

// (namespace index, numeric id)
using UANodeId = std::pair<int, int>;

// A reference: its type and its target; (0, 0) stands for a type or target
// that the writer supplies from the object at hand.
struct UAReference
{
    int referenceNamespace = 0;
    int referenceId = 0;
    int targetNamespace = 0;
    int targetId = 0;

    bool operator==(const UAReference& o) const
    {
        return referenceNamespace == o.referenceNamespace && referenceId == o.referenceId
            && targetNamespace == o.targetNamespace && targetId == o.targetId;
    }
};

using UAReferenceList = std::vector<UAReference>;

// The object kinds of POUREFERENCE.
enum OPCUA_REFERENCES : int {
    ProgramInstanceReferences = 0,
    FunctionBlockTypeReferences = 1,
    FunctionBlockInstanceReferences = 2,
    GlobalVarListReferences = 3,
};

// namespace -> id -> alias
extern const std::map<int, std::map<int, std::string>> ALIAS;
extern const std::map<DataType, UANodeId> DATATYPEMAP;
// The element (written "uax:" + name) that carries a variable's value.
extern const std::map<DataType, std::string> UAXMAP;
extern const std::map<std::string, UANodeId> VARTYPEMAP;

extern const std::map<int, UAReferenceList> POUREFERENCE;
extern const UAReferenceList POUBASEVALUEREFERENCE;
extern const UAReferenceList STRUCTDATATYPEREFERENCE;
extern const UAReferenceList DEFAULTBINARYREFERENCE;
extern const UAReferenceList STRUCTVARIABLETYPEREFERENCE;
extern const UAReferenceList STRUCTTYPEELEMENTREFERENCE;
extern const UAReferenceList STRUCTVARIABLEREFERENCE;
extern const UAReferenceList ENUMDATATYPEREFERENCE;
extern const UAReferenceList ENUMVALUESREFERENCE;
extern const UAReferenceList ARRAYDIMENSIONSREFERENCE;
extern const UAReferenceList ARRAYINCOMPLEXREFERENCE;
extern const UAReferenceList FBTYPEVARIABLEREFERENCE;

extern const UANodeId ENUMVALUESDATATYPE;
extern const UANodeId ENUMVALUESUAXIDENTIFIER;

} // namespace ZELStudio
