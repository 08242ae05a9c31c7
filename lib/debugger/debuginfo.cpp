#include "debuginfo.h"

#include "elfparser.h"
#include "poulinemapper.h"

#include <fstream>
#include <list>

namespace ZELStudio {

DebugInfo::DebugInfo()
    : m_pouLineMapper(std::make_shared<PouLineMapper>())
    , m_elfParser(std::make_shared<ELFParser>())
{
}

bool DebugInfo::getDebugInfo()
{
    std::ifstream in(m_iecToCFile);
    if (!in.is_open())
        return false;
    m_lineDebugInfo.clear();
    std::list<Statement> open; // most recently opened first
    long long k = 0, b = 0, s1 = 0, s2 = 0, c1 = 0, c2 = 0;
    while (in >> k >> b >> s1 >> s2 >> c1 >> c2) {
        const uint32_t first = uint32_t(s1), cFirst = uint32_t(c1), cLast = uint32_t(c2);
        // Only the C lines that have code are visited, however wide the row.
        const std::vector<LineDebugInfo> lines = m_elfParser->getLineAssembleRange(cFirst, cFirst == cLast ? cFirst : cLast);
        const bool hasCode = !lines.empty();
        uint32_t start = cFirst, end = cLast;
        if (hasCode && m_useAddressRange) {
            start = lines.front().startAddress;
            end = lines.back().endAddress;
        }
        std::vector<Statement> statements;
        const Statement own{uint32_t(k), first, uint32_t(s2), start, end};
        if (k != 0)
            statements.push_back(own);
        for (auto it = open.begin(); it != open.end();) {
            if (it->lastLine < first) {
                it = open.erase(it);
            } else {
                statements.push_back(*it);
                ++it;
            }
        }
        if (!hasCode)
            continue;
        if (k != 0)
            open.push_front(own);
        LineDebugInfo record;
        record.line = first;
        record.startAddress = start;
        record.endAddress = end;
        record.statements = std::move(statements);
        record.branch = uint32_t(b);
        m_lineDebugInfo.emplace(first, std::move(record));
    }
    return true;
}

bool DebugInfo::getLineInfo(const std::string& pouName, unsigned long long position, LineDebugInfo& out,
                            uint16_t& fileIndex, uint32_t& section) const
{
    LineInfo line;
    if (!m_pouLineMapper->getIECLine(pouName, position, line, fileIndex, section))
        return false;
    const auto found = m_lineDebugInfo.find(line.firstLine);
    if (found == m_lineDebugInfo.end())
        return false;
    out = found->second;
    return true;
}

void DebugInfo::appendInternalVar(VarMap& varInfo, std::map<std::string, VariableInfo>& addressVarInfo) const
{
    mergeInternalVars(m_elfParser->getInternalVars(), varInfo, addressVarInfo);
}

void DebugInfo::mergeInternalVars(const VarMap& compiled, VarMap& varInfo,
                                  std::map<std::string, VariableInfo>& addressVarInfo)
{
    addressVarInfo.clear();
    for (auto& entry : varInfo) {
        const std::string& key = entry.first;
        std::vector<VariableInfo>& declared = entry.second;
        const auto found = compiled.find(key);
        if (found == compiled.end())
            continue;
        const size_t declaredCount = declared.size();
        size_t lastMatched = declaredCount; // none
        qint32 baseAddress = 0;
        for (VariableInfo variable : found->second) {
            const size_t cut = variable.name.find_first_of("[.");
            const bool hasBase = cut != std::string::npos;
            const std::string baseName = hasBase ? variable.name.substr(0, cut) : std::string();
            size_t match = declaredCount;
            bool exact = false;
            for (size_t d = 0; d < declaredCount; ++d) {
                if (declared[d].name == variable.name) {
                    match = d;
                    exact = true;
                    break;
                }
                if (hasBase && declared[d].name == baseName) {
                    match = d;
                    break;
                }
            }
            if (match < declaredCount && exact) {
                VariableInfo& target = declared[match];
                if (target.areaCode == 0)
                    target.address = variable.address;
                if (variable.typeCode == kEnumDataType) {
                    target.typeCode = variable.typeCode;
                    target.enumItems = variable.enumItems;
                    target.enumTypeName = variable.enumTypeName;
                    target.byteLen = variable.byteLen;
                    target.valueBytes.resize(variable.byteLen, 0);
                }
                continue;
            }
            if (match < declaredCount) {
                const VariableInfo& target = declared[match];
                if (!target.isArray && !target.isStruct)
                    continue;
                if (match != lastMatched)
                    baseAddress = variable.address;
                if (target.areaCode != 0) {
                    variable.areaCode = target.areaCode;
                    variable.address = target.address + (variable.address - baseAddress);
                }
                lastMatched = match;
            } else if (variable.name.compare(0, 2, "__") != 0) {
                continue;
            }
            if (variable.areaCode != 0)
                addressVarInfo.emplace(key + "." + variable.name, variable);
            declared.push_back(std::move(variable));
        }
    }
}

} // namespace ZELStudio
