#pragma once

// The code generators' line map: editor position of a POU -> lines of the
// generated ST program, with the POU's place in the map's name order.

#include "debugtypes.h"

#include <string>
#include <vector>

namespace ZELStudio {

class PouLineMapper
{
public:
    void setLineMap(const LineMap& map);
    // Sets fileIndex to 0, then, when the POU and the position are in the map,
    // fills out, section and the 1-based fileIndex.
    bool getIECLine(const std::string& pouName, unsigned long long position, LineInfo& out, uint16_t& fileIndex,
                    uint32_t& section) const;
    const std::vector<std::string>& getPouNames() const { return m_pouNames; }

private:
    LineMap m_lineMap;
    std::vector<std::string> m_pouNames;
};

} // namespace ZELStudio
