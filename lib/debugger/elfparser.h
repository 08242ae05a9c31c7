#pragma once

// Reads one device's compiled PLC program: the sizes of its program and
// variable areas from the ELF section table, the code range of every line of
// the generated "POUS.c", the DWARF entries that describe data and, walking
// them, every variable the compiler placed in memory, per program instance
// ("RESOURCE1__" + instance) and for the configuration's globals ("CONFIG").

#include "debugtypes.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ZELStudio {

class ELFParser
{
public:
    // A function block instance the walk met: the typedef name and the full
    // path (key + "." + path). Whether the name is a function block type is
    // decided by the caller on the GUI thread.
    using FunctionBlockUse = std::pair<std::string, std::string>;

    // Loads the program; false when the file cannot be read as an object
    // file (the message goes to standard error).
    bool init();

    uint32_t getSize() const { return m_size; }
    uint32_t getTextSectionSize() const { return m_textSectionSize; }
    bool getLineAssemble(uint32_t line, LineDebugInfo& out) const;
    // The C lines from first to last (inclusive) that have code, in order.
    std::vector<LineDebugInfo> getLineAssembleRange(uint32_t first, uint32_t last) const;

    void setElfFile(const std::string& path) { m_elfFile = path; }
    void setVarOffsetFile(const std::string& path) { m_varOffsetFile = path; }
    void setDeviceName(const std::string& name) { m_deviceName = name; }
    const std::string& getElfFile() const { return m_elfFile; }
    const std::string& getVarOffsetFile() const { return m_varOffsetFile; }

    const std::map<std::string, std::vector<VariableInfo>>& getInternalVars() const { return m_internalVars; }
    const std::map<uint64_t, TagInfo>& getTagInfoMap() const { return m_tagInfoMap; }
    const std::map<uint64_t, TagInfo>& getVarTagInfoMap() const { return m_varTagInfoMap; }
    const std::map<std::string, uint32_t>& getVarOffsets() const { return m_varOffsets; }
    const std::set<FunctionBlockUse>& getFunctionBlockUses() const { return m_fbUses; }

    // The type walk of the variables at the given entries, appending to
    // pouName's list: absolute (globals) takes each entry's own address,
    // otherwise base + the entry's member offset.
    void setInternalVars(const std::string& pouName, const std::vector<uint64_t>& offsets, uint32_t base,
                         bool absolute);

    // Reads a list of "name number" pairs; stops at the first pair that does
    // not parse; the first pair of a name counts.
    static std::map<std::string, uint32_t> readVarOffsets(const std::string& path);
    // Lower bounds of an array's dimensions from the end of its typedef name
    // ("__1__0" gives 1 and 0; "m2" is -2); 0 where none reads.
    static std::vector<int32_t> lowerBounds(const std::string& typedefName, size_t dimensions);

private:
    struct WalkState
    {
        std::string pouName;
        uint32_t address = 0;
        std::string typeName;
        std::string lastTypedef;
        std::vector<uint64_t> onPath; // entries of the current path, against type cycles
    };
    using Bounds = std::pair<int32_t, int32_t>;

    void extractMapTag(WalkState& state, Bounds& bounds, uint64_t entryOffset, const std::string& path);
    void walkEntry(WalkState& state, Bounds& bounds, const TagInfo& entry, const std::string& path);
    void walkArray(WalkState& state, const TagInfo& entry, const std::string& path);
    void emitRecord(WalkState& state, const TagInfo& entry, const std::string& path, qint32 type, uint32_t size,
              VariableInfo* prepared = nullptr);
    const TagInfo& tagAt(uint64_t offset) const;

    void scanSections();
    void takeLineRows();
    void takeDieRecords();
    void collectVariables();

    struct Section
    {
        std::string name;
        uint32_t address = 0;
        uint32_t size = 0;
    };
    std::vector<Section> m_sections; // during a load only

    std::map<uint32_t, LineDebugInfo> m_lineAssemble;
    std::map<std::string, uint32_t> m_varOffsets;
    std::map<uint64_t, TagInfo> m_tagInfoMap;
    std::map<uint64_t, TagInfo> m_varTagInfoMap;
    std::map<std::string, std::vector<VariableInfo>> m_internalVars;
    std::set<FunctionBlockUse> m_fbUses;
    std::string m_elfFile;
    std::string m_varOffsetFile;
    std::string m_deviceName;
    uint32_t m_size = 0;
    uint32_t m_textSectionSize = 0;
    std::mutex m_fbMutex;
    std::mutex m_varMutex;
};

} // namespace ZELStudio
