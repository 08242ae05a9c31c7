// The type walk: one compiled variable becomes the records of its elementary
// values, following typedefs, pointers, the IEC value wrappers, structures,
// function block instances, arrays and enumerations.

#include "elfparser.h"

#include "dwarftags.h"

#include "iectables.h"
#include "iectime.h"
#include "log/log.h"

#include <orbitcompiler/cnames.h>

#include <QString>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace ZELStudio {

using namespace dwarf;

namespace {

// Deeper than any type the generator writes; a forged file stops here.
constexpr size_t kMaxDepth = 64;

bool isKey(const std::string& name)
{
    return BASESTRTYPETODATATYPE.count(name) > 0;
}

bool isOneOf(const std::string& name, std::initializer_list<const char*> names)
{
    for (const char* n : names) {
        if (name == n)
            return true;
    }
    return false;
}

bool readBound(const std::string& text, int32_t& out)
{
    if (text.empty())
        return false;
    const bool negative = text[0] == 'm';
    const std::string digits = negative ? text.substr(1) : text;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 10)
        return false;
    const long long value = std::strtoll(digits.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return false;
    out = int32_t(negative ? -value : value);
    return true;
}

void logWalk(const QString& text)
{
    ZELLogger::writeLogInfo(0, text, false);
}

} // namespace

std::vector<int32_t> ELFParser::lowerBounds(const std::string& typedefName, size_t dimensions)
{
    std::vector<int32_t> bounds(dimensions, 0);
    size_t cut = typedefName.size();
    for (size_t d = dimensions; d-- > 0;) {
        const size_t found = typedefName.substr(0, cut).rfind("__");
        if (found == std::string::npos || found == 0)
            continue;
        int32_t value = 0;
        if (readBound(typedefName.substr(found + 2, cut - found - 2), value))
            bounds[d] = value;
        cut = found;
    }
    return bounds;
}

void ELFParser::setInternalVars(const std::string& pouName, const std::vector<uint64_t>& offsets, uint32_t base,
                                bool absolute)
{
    for (const uint64_t offset : offsets) {
        WalkState state;
        state.pouName = pouName;
        const TagInfo& entry = tagAt(offset);
        state.address = absolute ? entry.address : base + entry.byteSize;
        Bounds bounds{0, 0};
        extractMapTag(state, bounds, offset, std::string());
    }
}

void ELFParser::extractMapTag(WalkState& state, Bounds& bounds, uint64_t entryOffset, const std::string& path)
{
    for (const uint64_t onPath : state.onPath) {
        if (onPath == entryOffset) {
            logWalk(QStringLiteral("ELFParser: type at 0x%1 refers to itself under %2.%3")
                        .arg(entryOffset, 0, 16)
                        .arg(QString::fromStdString(state.pouName), QString::fromStdString(path)));
            return;
        }
    }
    if (state.onPath.size() >= kMaxDepth) {
        logWalk(QStringLiteral("ELFParser: type nesting too deep under %1.%2")
                    .arg(QString::fromStdString(state.pouName), QString::fromStdString(path)));
        return;
    }
    state.onPath.push_back(entryOffset);
    walkEntry(state, bounds, tagAt(entryOffset), path);
    state.onPath.pop_back();
}

void ELFParser::emitRecord(WalkState& state, const TagInfo& entry, const std::string& path, qint32 type, uint32_t size,
                     VariableInfo* prepared)
{
    VariableInfo record = prepared ? *prepared : VariableInfo();
    record.name = path;
    record.address = qint32(state.address);
    record.typeCode = type;
    record.byteLen = size;
    record.valueBytes.assign(size, 0);
    {
        std::lock_guard<std::mutex> lock(m_varMutex);
        m_internalVars[state.pouName].push_back(std::move(record));
    }
    state.address += entry.byteSize;
    state.typeName.clear();
}

void ELFParser::walkEntry(WalkState& state, Bounds& bounds, const TagInfo& entry, const std::string& path)
{
    switch (entry.tag) {
    case kTagVariable:
        extractMapTag(state, bounds, entry.typeRef, path.empty() ? entry.name : path);
        break;
    case kTagMember: {
        const std::string& member = entry.name;
        std::string memberPath = path;
        if (memberPath.empty())
            memberPath = member;
        else if (!isOneOf(member, {"value", orbit::cnames::kArrayMember, "fvalue", "pValue"}))
            memberPath += "." + member;
        if (isOneOf(member, {"flags", "moveBit", "fvalue", "pValue", "glvLocated"}))
            break;
        extractMapTag(state, bounds, entry.typeRef, memberPath);
        break;
    }
    case kTagPointer:
        if (entry.typeRef)
            extractMapTag(state, bounds, entry.typeRef, path);
        break;
    case kTagTypedef:
        if (!startsWith(state.typeName, "IEC_") && entry.name != orbit::cnames::kTimeTypedef && !isKey(state.typeName))
            state.typeName = entry.name;
        state.lastTypedef = entry.name;
        if (!isKey(entry.name) && !startsWith(entry.name, "__") && !startsWith(entry.name, "IEC_")
            && entry.name != orbit::cnames::kTimeTypedef
            && (state.pouName == "CONFIG" || path.find("__") == std::string::npos)) {
            std::lock_guard<std::mutex> lock(m_fbMutex);
            m_fbUses.emplace(entry.name, state.pouName + "." + path);
        }
        if (entry.typeRef)
            extractMapTag(state, bounds, entry.typeRef, path);
        break;
    case kTagStructure: {
        const auto key = BASESTRTYPETODATATYPE.find(state.typeName);
        if (key != BASESTRTYPETODATATYPE.end()) {
            emitRecord(state, entry, path, key->second, uint32_t(DATATYPELEN[key->second]));
        } else if (!entry.children.empty()) {
            state.typeName.clear();
            const uint32_t start = state.address;
            for (const uint64_t member : entry.children) {
                state.address = start + tagAt(member).byteSize;
                extractMapTag(state, bounds, member, path);
            }
            if (start + entry.byteSize > state.address)
                state.address = start + entry.byteSize;
        }
        break;
    }
    case kTagBase: {
        const auto key = BASESTRTYPETODATATYPE.find(state.typeName);
        const DataType type = key == BASESTRTYPETODATATYPE.end() ? BOOL : key->second;
        emitRecord(state, entry, path, type, uint32_t(DATATYPELEN[type]));
        break;
    }
    case kTagEnumeration: {
        VariableInfo prepared;
        prepared.enumTypeName = state.typeName;
        const size_t cut = state.typeName.size() + 2;
        for (const uint64_t child : entry.children) {
            const TagInfo& enumerator = tagAt(child);
            // An enumerator too short to carry its type's prefix keeps its name.
            const std::string label = enumerator.name.size() > cut ? enumerator.name.substr(cut) : enumerator.name;
            prepared.enumItems.push_back({label, enumerator.constValue});
        }
        emitRecord(state, entry, path, kEnumDataType, entry.byteSize, &prepared);
        break;
    }
    case kTagSubrange: {
        const long long upper = (long long)bounds.first + entry.upperBound;
        bounds.second = int32_t(upper > INT_MAX ? INT_MAX : upper);
        break;
    }
    case kTagArray:
        walkArray(state, entry, path);
        break;
    default:
        break;
    }
}

void ELFParser::walkArray(WalkState& state, const TagInfo& entry, const std::string& path)
{
    if (entry.children.empty())
        return;
    const std::vector<int32_t> lower = lowerBounds(state.lastTypedef, entry.children.size());
    std::vector<Bounds> dims;
    long long elements = 1;
    for (size_t i = 0; i < entry.children.size(); ++i) {
        Bounds bounds{lower[i], lower[i]};
        extractMapTag(state, bounds, entry.children[i], path);
        dims.push_back(bounds);
        elements *= std::max(0LL, (long long)bounds.second - bounds.first + 1);
        if (elements > (long long)orbit::cnames::kZoneLimit)
            break;
    }
    if (dims.empty() || dims.size() > 3)
        return;
    if (elements > (long long)orbit::cnames::kZoneLimit) {
        logWalk(QStringLiteral("ELFParser: array %1.%2 is larger than the variable zone, skipped")
                    .arg(QString::fromStdString(state.pouName), QString::fromStdString(path)));
        return;
    }
    const std::string base = path + entry.name + "[";
    Bounds first = dims[0];
    for (long long i = dims[0].first; i <= dims[0].second; ++i) {
        if (dims.size() == 1) {
            extractMapTag(state, first, entry.typeRef, base + std::to_string(i) + "]");
            continue;
        }
        for (long long j = dims[1].first; j <= dims[1].second; ++j) {
            if (dims.size() == 2) {
                extractMapTag(state, first, entry.typeRef, base + std::to_string(i) + "," + std::to_string(j) + "]");
                continue;
            }
            for (long long k = dims[2].first; k <= dims[2].second; ++k)
                extractMapTag(state, first, entry.typeRef,
                              base + std::to_string(i) + "," + std::to_string(j) + "," + std::to_string(k) + "]");
        }
    }
}

} // namespace ZELStudio
