#include "debugsolution.h"

#include <QFile>

namespace ZELStudio {

void DebugSolution::setBreakPoint(const std::string& pou, unsigned int line, BreakPointInfo& info)
{
    m_breakPoints[pou][line] = info;
}

bool DebugSolution::getOriginInfo(unsigned int generatedLine, BreakPointInfo& out) const
{
    const auto found = m_iecToOrigin.find(generatedLine);
    if (found == m_iecToOrigin.end())
        return false;
    out = found->second;
    return true;
}

namespace {

bool findPouVar(const IecToPouVarMap& map, unsigned int generatedLine, ZELEditor::PouVarInfo& out)
{
    const auto found = map.find(generatedLine);
    if (found == map.end())
        return false;
    out = found->second;
    return true;
}

} // namespace

bool DebugSolution::getOriginPouVarInfo(unsigned int generatedLine, ZELEditor::PouVarInfo& out) const
{
    return findPouVar(m_iecToPouVar, generatedLine, out);
}

bool DebugSolution::getOriginPouVarEditorInfo(unsigned int generatedLine, ZELEditor::PouVarInfo& out) const
{
    return findPouVar(m_iecToPouVarEditor, generatedLine, out);
}

bool DebugSolution::init()
{
    auto readable = [](const std::string& path) {
        if (path.empty())
            return false;
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly);
    };
    m_isInit = readable(m_elfFile) && readable(m_iecToCFile);
    return m_isInit;
}

} // namespace ZELStudio
