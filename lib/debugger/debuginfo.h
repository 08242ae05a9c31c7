#pragma once

// The per-device companion of a DebugSolution: the compiled program's reader,
// the line mapper and the IEC-to-C rows ("iectoc.txt") with their code ranges.

#include "debugtypes.h"

#include <map>
#include <memory>
#include <string>

namespace ZELStudio {

class ELFParser;
class PouLineMapper;

class DebugInfo
{
public:
    DebugInfo();

    // Reads the IEC-to-C row file; false when it cannot be opened.
    bool getDebugInfo();
    bool getLineInfo(const std::string& pouName, unsigned long long position, LineDebugInfo& out,
                     uint16_t& fileIndex, uint32_t& section) const;
    // Merges the compiler's variables (after a load) into the declared ones.
    void appendInternalVar(VarMap& varInfo, std::map<std::string, VariableInfo>& addressVarInfo) const;
    // The merge itself: compiled holds the compiler's variables by POU or
    // instance name ("CONFIG" for the globals).
    static void mergeInternalVars(const VarMap& compiled, VarMap& varInfo,
                                  std::map<std::string, VariableInfo>& addressVarInfo);

    void setIecToCFile(const std::string& path) { m_iecToCFile = path; }
    const std::string& getIecToCFile() const { return m_iecToCFile; }
    // With a variable offset file the rows keep their C line numbers as the
    // range (the motion controller resolves them itself).
    void setUseAddressRange(bool use) { m_useAddressRange = use; }
    bool getUseAddressRange() const { return m_useAddressRange; }

    const std::shared_ptr<PouLineMapper>& getPouLineMapper() const { return m_pouLineMapper; }
    const std::shared_ptr<ELFParser>& getElfParser() const { return m_elfParser; }
    const std::map<uint32_t, LineDebugInfo>& getLineDebugInfo() const { return m_lineDebugInfo; }

private:
    std::shared_ptr<PouLineMapper> m_pouLineMapper;
    std::shared_ptr<ELFParser> m_elfParser;
    std::map<uint32_t, LineDebugInfo> m_lineDebugInfo;
    std::string m_iecToCFile;
    bool m_useAddressRange = true;
};

} // namespace ZELStudio
