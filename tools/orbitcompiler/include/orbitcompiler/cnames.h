// The C names of the generated code. The debugger finds variables and their
// types in the compiled program by these names, so code generation and the
// debug-information tests share this one header.
#pragma once

#include <string>
#include <vector>

namespace orbit::cnames {

// Prefix of every configuration global: CONFIG__<NAMESPACE>__<VAR>, or
// CONFIG__<VAR> for a global outside any namespace.
inline const char *const kConfigPrefix = "CONFIG__";
// Prefix of program-instance storage of the resource: RESOURCE1__<INSTANCE>.
inline const char *const kResourcePrefix = "RESOURCE1__";
// Namespace of the task objects (PLCTaskItem) and the member of their diagnosis.
inline const char *const kTaskObjectNamespace = "_TASKOBJ";
inline const char *const kDiagnosisMember = "DIAGNOSIS_PARAM";
// Section of all PLC storage and, on the microcontroller, of the PLC code.
inline const char *const kZoneSection = ".VARIABLE_ZONE";
inline const char *const kCodeSection = ".PLCUserLogic";
// Time values: two 32-bit fields, seconds then nanoseconds.
inline const char *const kTimeTypedef = "TIMESPEC";
// Member of an array wrapper structure.
inline const char *const kArrayMember = "table";
// Microcontroller zone address and size limit of every zone.
constexpr unsigned long kZoneAddress50001 = 0x2008F800UL;
constexpr unsigned long kZoneLimit = 65536;
// Size of a STRING value: length byte and 126 characters.
constexpr int kStringSize = 127;

inline std::string elementaryTypedef(const std::string &iecType) { return "IEC_" + iecType; }
inline std::string valueWrapper(const std::string &iecType) { return "__IEC_" + iecType + "_t"; }
inline std::string locatedWrapper(const std::string &iecType) { return "__IEC_" + iecType + "_p"; }

inline std::string configVariable(const std::string &nameSpace, const std::string &var)
{
    return std::string(kConfigPrefix) + (nameSpace.empty() ? std::string() : nameSpace + "__") + var;
}

inline std::string taskObject(const std::string &task)
{
    return configVariable(kTaskObjectNamespace, task);
}

inline std::string resourceInstance(const std::string &resource, const std::string &instance)
{
    return resource + "__" + instance;
}

inline std::string enumerator(const std::string &type, const std::string &label)
{
    return type + "__" + label;
}

// Typedef of an array: the element, the element counts, then each lower bound
// after "__" so that the bounds can be read back from the end of the name.
inline std::string arrayTypedef(const std::string &elementCName, const std::vector<std::pair<long long, long long>> &dims)
{
    std::string key = "__ARRAY_OF_" + elementCName;
    for (const auto &d : dims)
        key += "_" + std::to_string(d.second - d.first + 1);
    for (const auto &d : dims)
        key += "__" + (d.first < 0 ? "m" + std::to_string(-d.first) : std::to_string(d.first));
    return key;
}

} // namespace orbit::cnames
