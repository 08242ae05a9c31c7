#include "debugsolution.h"

#include "debuginfo.h"
#include "debugmanager.h"
#include "elfparser.h"
#include "poulinemapper.h"

#include "base/qsingleton.h"

#include <mutex>

namespace ZELStudio {

namespace {

template <typename Map, typename Out>
bool copyFound(const Map& map, const typename Map::key_type& key, Out& out)
{
    const auto found = map.find(key);
    if (found == map.end())
        return false;
    out = found->second;
    return true;
}

// One load at a time in the process: loader threads of successive devices,
// project open and device choice may overlap.
std::mutex& loadMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

DebugSolution::DebugSolution()
    : m_debugInfo(std::make_shared<DebugInfo>())
{
}

void DebugSolution::setLineMap(const LineMap& map)
{
    m_lineMap = map;
    m_debugInfo->getPouLineMapper()->setLineMap(map);
}

void DebugSolution::setVarMap(const VarMap& map)
{
    m_varInfo = map;
    m_declaredVarInfo = map;
}

void DebugSolution::setElfFile(const std::string& path)
{
    m_debugInfo->getElfParser()->setElfFile(path);
}

void DebugSolution::setIecToCFile(const std::string& path)
{
    m_debugInfo->setIecToCFile(path);
}

void DebugSolution::setVarOffsetFile(const std::string& path)
{
    m_debugInfo->getElfParser()->setVarOffsetFile(path);
    m_debugInfo->setUseAddressRange(false);
}

void DebugSolution::setDeviceName(const std::string& name)
{
    m_deviceName = name;
    m_debugInfo->getElfParser()->setDeviceName(name);
}

std::string DebugSolution::getElfFile() const
{
    return m_debugInfo->getElfParser()->getElfFile();
}

std::string DebugSolution::getIecToCFile() const
{
    return m_debugInfo->getIecToCFile();
}

std::string DebugSolution::getVarOffsetFile() const
{
    return m_debugInfo->getElfParser()->getVarOffsetFile();
}

bool DebugSolution::setBreakPoint(const std::string& pouName, unsigned int line, BreakPointInfo& out)
{
    m_requestedBreakPoints[pouName][line] = out;
    if (!getBreakInfo(pouName, line, out))
        return false;
    m_requestedBreakPoints[pouName][line] = out;
    setBreakPoint(out);
    return true;
}

bool DebugSolution::init()
{
    std::lock_guard<std::mutex> lock(loadMutex());
    const bool programRead = m_debugInfo->getElfParser()->init();
    const bool rowsRead = programRead && m_debugInfo->getDebugInfo();
    m_isInit = programRead && rowsRead;
    m_mapVarFindMap.clear();
    m_breakInfoMap.clear();
    m_addressVarInfo.clear();
    m_addressMapToVar.clear();
    if (!m_isInit) {
        m_varInfo.clear();
        return false;
    }
    for (const auto& pou : m_lineMap) {
        for (const auto& position : pou.second) {
            BreakPointInfo info;
            if (getBreakInfo(pou.first, position.first, info))
                m_breakInfoMap[info.address] = info;
        }
    }
    // Requests the build made before the program could be read.
    for (auto& pou : m_requestedBreakPoints) {
        for (auto& line : pou.second) {
            if (getBreakInfo(pou.first, line.first, line.second))
                setBreakPoint(line.second);
        }
    }
    m_varInfo = m_declaredVarInfo;
    m_debugInfo->appendInternalVar(m_varInfo, m_addressVarInfo);
    if (const auto self = weak_from_this().lock())
        QSingleton<DebugManager>::getInstance()->reportFunctionBlockUses(self);
    return true;
}

uint32_t DebugSolution::getSize() const
{
    return m_debugInfo->getElfParser()->getSize();
}

uint32_t DebugSolution::getTextSectionSize() const
{
    return m_debugInfo->getElfParser()->getTextSectionSize();
}

std::set<std::pair<std::string, std::string>> DebugSolution::getFunctionBlockCandidates() const
{
    return m_debugInfo->getElfParser()->getFunctionBlockUses();
}

// ---- variables --------------------------------------------------------------

VariableInfo* DebugSolution::getOneVarInfo(const std::string& fullName)
{
    const auto found = m_mapVarFindMap.find(fullName);
    return found == m_mapVarFindMap.end() ? nullptr : found->second;
}

VariableInfo* DebugSolution::getOneVarInfo(const std::string& pouName, const std::string& name)
{
    const auto pou = m_varInfo.find(pouName);
    if (pou == m_varInfo.end())
        return nullptr;
    for (VariableInfo& variable : pou->second) {
        if (variable.name == name)
            return &variable;
    }
    return nullptr;
}

bool DebugSolution::getOneVarInfo(const std::string& pouName, const std::string& name, VariableInfo& out)
{
    const VariableInfo* found = getOneVarInfo(pouName, name);
    if (!found)
        return false;
    out = *found;
    return true;
}

bool DebugSolution::getOneAddressVarInfo(const std::string& fullName, VariableInfo& out) const
{
    return copyFound(m_addressVarInfo, fullName, out);
}

void DebugSolution::buildFindMap()
{
    m_mapVarFindMap.clear();
    for (auto& pou : m_varInfo) {
        for (VariableInfo& variable : pou.second) {
            const bool composite = variable.isFunctionBlock || variable.isArray || variable.isStruct;
            if (!composite || variable.typeCode == kEnumDataType)
                m_mapVarFindMap[pou.first + "." + variable.name] = &variable;
        }
    }
}

std::vector<std::string> DebugSolution::getAddressMapToVar(uint8_t area, uint32_t offset) const
{
    const auto zone = m_addressMapToVar.find(area);
    if (zone == m_addressMapToVar.end())
        return {};
    const auto names = zone->second.find(offset);
    return names == zone->second.end() ? std::vector<std::string>() : names->second;
}

void DebugSolution::setAddressMapToVar()
{
    m_addressMapToVar.clear();
    for (const auto& pou : m_varInfo) {
        for (const VariableInfo& variable : pou.second) {
            const bool composite = variable.isFunctionBlock || variable.isArray || variable.isStruct;
            if (variable.areaCode == 0 || variable.byteLen == 0 || (composite && variable.typeCode != kEnumDataType))
                continue;
            const std::string fullName = pou.first + "." + variable.name;
            for (uint32_t k = 0; k < variable.byteLen; ++k)
                m_addressMapToVar[uint8_t(variable.areaCode)][uint32_t(variable.address) + k].push_back(fullName);
        }
    }
}

// ---- breakpoints and lines --------------------------------------------------

bool DebugSolution::getBreakInfo(const std::string& pouName, unsigned long long position, BreakPointInfo& out) const
{
    LineDebugInfo line;
    if (!m_debugInfo->getLineInfo(pouName, position, line, out.fileIndex, out.section))
        return false;
    out.position = position;
    out.stLine = line.line;
    out.address = line.startAddress;
    out.pouName = pouName;
    out.statements = line.statements;
    out.branch = line.branch;
    return true;
}

void DebugSolution::setBreakPoint(const BreakPointInfo& info)
{
    m_allBreakPoints.emplace(info.address, info);
}

void DebugSolution::deleteBreakPoint(const BreakPointInfo& info)
{
    m_allBreakPoints.erase(info.address);
}

bool DebugSolution::getBreakPointInfo(uint32_t address, BreakPointInfo& out) const
{
    return copyFound(m_breakInfoMap, address, out);
}

bool DebugSolution::getOriginInfo(unsigned int generatedLine, BreakPointInfo& out) const
{
    return copyFound(m_iecToOrigin, generatedLine, out);
}

bool DebugSolution::getOriginPouVarInfo(unsigned int generatedLine, ZELEditor::PouVarInfo& out) const
{
    return copyFound(m_iecToPouVar, generatedLine, out);
}

bool DebugSolution::getOriginPouVarEditorInfo(unsigned int generatedLine, ZELEditor::PouVarInfo& out) const
{
    return copyFound(m_iecToPouVarEditor, generatedLine, out);
}

DebugSolution::Entry DebugSolution::after(Entry entry) const
{
    return entry == m_breakInfoMap.end() ? entry : std::next(entry);
}

void DebugSolution::getNextBreakPoints(uint32_t address, std::vector<BreakPointInfo>& out) const
{
    const Entry cur = m_breakInfoMap.find(address);
    if (cur == m_breakInfoMap.end())
        return;
    const BreakPointInfo& current = cur->second;
    Entry next = after(cur);
    if (current.statements.empty()) {
        out.push_back(next == m_breakInfoMap.end() ? m_breakInfoMap.begin()->second : next->second);
        return;
    }
    const Statement& s0 = current.statements.front();
    if (s0.kind == 1) {
        if (current.stLine != s0.firstLine) {
            findBreakPointsAndPush(current, 0, next, out);
            return;
        }
        uint32_t lastBranch = 0;
        for (; next != m_breakInfoMap.end() && next->first <= s0.endAddress; ++next) {
            const BreakPointInfo& candidate = next->second;
            bool qualifies = candidate.statements.size() == current.statements.size();
            if (!qualifies && candidate.statements.size() == current.statements.size() + 1) {
                const Statement& own = candidate.statements.front();
                qualifies = own.kind == 2 || (own.kind == 1 && own.firstLine == candidate.stLine);
            }
            if (qualifies && candidate.branch != lastBranch) {
                out.push_back(candidate);
                lastBranch = candidate.branch;
            }
        }
        findBreakPointsAndPush(current, 1, next, out);
    } else if (s0.kind == 2) {
        if (current.stLine != s0.firstLine) {
            findBreakPointsAndPush(current, 0, next, out);
            return;
        }
        out.push_back(current);
        if (next != m_breakInfoMap.end() && next->first <= s0.endAddress)
            out.push_back(next->second);
        while (next != m_breakInfoMap.end() && next->first <= s0.endAddress)
            ++next;
        findBreakPointsAndPush(current, 1, next, out);
    }
}

void DebugSolution::findBreakPointsAndPush(const BreakPointInfo& cur, size_t first, Entry next,
                                           std::vector<BreakPointInfo>& out) const
{
    for (size_t i = first; i < cur.statements.size(); ++i) {
        const Statement& s = cur.statements[i];
        if (s.kind == 2) {
            if (next != m_breakInfoMap.end() && next->first <= s.endAddress) {
                out.push_back(next->second);
                return;
            }
            const Entry head = m_breakInfoMap.find(s.startAddress);
            if (head != m_breakInfoMap.end()) {
                out.push_back(head->second);
                const Entry afterHead = after(head);
                if (afterHead != m_breakInfoMap.end())
                    out.push_back(afterHead->second);
            }
        } else if (s.kind == 1) {
            if (next != m_breakInfoMap.end() && next->first <= s.endAddress) {
                if (next->second.branch == cur.branch) {
                    out.push_back(next->second);
                    return;
                }
                while (next != m_breakInfoMap.end() && next->first <= s.endAddress)
                    ++next;
            }
        }
    }
    out.push_back(next == m_breakInfoMap.end() ? m_breakInfoMap.begin()->second : next->second);
}

} // namespace ZELStudio
