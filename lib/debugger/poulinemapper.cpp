#include "poulinemapper.h"

#include <algorithm>

namespace ZELStudio {

void PouLineMapper::setLineMap(const LineMap& map)
{
    m_lineMap = map;
    m_pouNames.clear();
    for (const auto& pou : m_lineMap)
        m_pouNames.push_back(pou.first);
}

bool PouLineMapper::getIECLine(const std::string& pouName, unsigned long long position, LineInfo& out,
                               uint16_t& fileIndex, uint32_t& section) const
{
    fileIndex = 0;
    const auto pou = m_lineMap.find(pouName);
    if (pou == m_lineMap.end())
        return false;
    const auto line = pou->second.find(position);
    if (line == pou->second.end())
        return false;
    out = line->second;
    section = line->second.section;
    const auto at = std::lower_bound(m_pouNames.begin(), m_pouNames.end(), pouName);
    fileIndex = uint16_t(at - m_pouNames.begin() + 1);
    return true;
}

} // namespace ZELStudio
