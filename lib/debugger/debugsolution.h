#pragma once

// The debug information of one built device: what the build hands over (line
// map, declared variables, origin maps, the user's breakpoints, the paths of
// the compiled program and its companion files) and what init() reads from
// the compiled program (addresses, sizes and types of every variable, the
// code range of every breakable position).

#include "debugtypes.h"

#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ZELStudio {

class DebugInfo;

class DebugSolution : public std::enable_shared_from_this<DebugSolution>
{
public:
    DebugSolution();

    // ---- handed over by the build, in this order
    void setLineMap(const LineMap& map);
    void setVarMap(const VarMap& map);
    void setIecToOrigin(const IecToOriginMap& map) { m_iecToOrigin = map; }
    void setIecToPouVar(const IecToPouVarMap& map) { m_iecToPouVar = map; }
    void setIecToPouVarEditor(const IecToPouVarMap& map) { m_iecToPouVarEditor = map; }
    void setElfFile(const std::string& path);
    void setIecToCFile(const std::string& path);
    // Also switches the line rows to C line numbers (see DebugInfo).
    void setVarOffsetFile(const std::string& path);
    void setDeviceName(const std::string& name);
    // Resolves a POU line into a breakpoint and keeps it. A line that does not
    // resolve yet (the program is not loaded) stays requested and is resolved
    // by the next successful init(); false then.
    bool setBreakPoint(const std::string& pouName, unsigned int line, BreakPointInfo& out);
    void setVarInfo(const VarMap& map) { m_varInfo = map; }
    void setFBVarInfo(const FBVarMap& map) { m_fbVarInfo = map; }
    void setFBVarMap(const FBVarMap& map) { m_fbVarInfo = map; }

    std::string getElfFile() const;
    std::string getIecToCFile() const;
    std::string getVarOffsetFile() const;
    std::string getDeviceName() const { return m_deviceName; }
    const LineMap& getLineMap() const { return m_lineMap; }
    const IecToOriginMap& getIecToOrigin() const { return m_iecToOrigin; }
    // The breakpoints the build asked for: POU -> line -> record.
    const std::map<std::string, std::map<unsigned int, BreakPointInfo>>& getBreakPoints() const
    {
        return m_requestedBreakPoints;
    }

    // ---- loading and state
    // Loads the compiled program; true when the program and the IEC-to-C rows
    // were read. On failure the variable and break-info maps are emptied; the
    // line map, the origin maps and the user's breakpoints stay. The function
    // block instances met are handed to the debug session (on the GUI thread).
    bool init();
    bool getIsInit() const { return m_isInit; }
    E_PLC_STATE getDeviceState() const { return m_deviceState; }
    void setDeviceState(const E_PLC_STATE& state) { m_deviceState = state; }
    uint32_t getSize() const;
    uint32_t getTextSectionSize() const;
    // Function block instances met by the last load: typedef name and full
    // path. Which are function blocks is for the caller (store) to decide.
    std::set<std::pair<std::string, std::string>> getFunctionBlockCandidates() const;

    // ---- variables
    VarMap& getVarInfo() { return m_varInfo; }
    VariableInfo* getOneVarInfo(const std::string& fullName);
    VariableInfo* getOneVarInfo(const std::string& pouName, const std::string& name);
    bool getOneVarInfo(const std::string& pouName, const std::string& name, VariableInfo& out);
    bool getOneAddressVarInfo(const std::string& fullName, VariableInfo& out) const;
    void buildFindMap();
    std::vector<std::string> getAddressMapToVar(uint8_t area, uint32_t offset) const;
    void setAddressMapToVar();
    FBVarMap& getFBVarInfo() { return m_fbVarInfo; }

    // ---- breakpoints and lines
    bool getBreakInfo(const std::string& pouName, unsigned long long position, BreakPointInfo& out) const;
    void setBreakPoint(const BreakPointInfo& info);
    void deleteBreakPoint(const BreakPointInfo& info);
    BreakPointMap& getAllBreakPoint() { return m_allBreakPoints; }
    bool getBreakPointInfo(uint32_t address, BreakPointInfo& out) const;
    // The stop candidates of a step over from the position at address.
    void getNextBreakPoints(uint32_t address, std::vector<BreakPointInfo>& out) const;
    bool getOriginInfo(unsigned int generatedLine, BreakPointInfo& out) const;
    bool getOriginPouVarInfo(unsigned int generatedLine, ZELEditor::PouVarInfo& out) const;
    bool getOriginPouVarEditorInfo(unsigned int generatedLine, ZELEditor::PouVarInfo& out) const;

    const std::shared_ptr<DebugInfo>& getDebugInfo() const { return m_debugInfo; }

private:
    using Entry = BreakPointMap::const_iterator;
    Entry after(Entry entry) const;
    void findBreakPointsAndPush(const BreakPointInfo& cur, size_t first, Entry next,
                                std::vector<BreakPointInfo>& out) const;

    std::shared_ptr<DebugInfo> m_debugInfo;
    BreakPointMap m_allBreakPoints;
    BreakPointMap m_breakInfoMap;
    LineMap m_lineMap;
    VarMap m_varInfo;
    VarMap m_declaredVarInfo; // as the build handed them over; every load starts from them
    std::map<std::string, VariableInfo> m_addressVarInfo;
    std::map<std::string, VariableInfo*> m_mapVarFindMap;
    FBVarMap m_fbVarInfo;
    IecToOriginMap m_iecToOrigin;
    IecToPouVarMap m_iecToPouVar;
    IecToPouVarMap m_iecToPouVarEditor;
    std::atomic<bool> m_isInit{false}; // read by the GUI thread while a loader thread may load
    std::string m_deviceName;
    E_PLC_STATE m_deviceState = kPlcStateNone;
    std::map<uint8_t, std::map<uint32_t, std::vector<std::string>>> m_addressMapToVar;
    std::map<std::string, std::map<unsigned int, BreakPointInfo>> m_requestedBreakPoints;
};

} // namespace ZELStudio
