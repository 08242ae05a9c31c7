#pragma once

// What one build hands the online debugger for one device: the maps from
// generated IEC lines back to the project, the debug variables, the
// breakpoints to set and the files of the compiled program. The debugger
// reads the program's debug information when the session starts (init).

#include "helpers/variableInfo.h"

#include <QString>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ZELEditor {

// Where a generated line came from in a variable table or a textual
// declaration: the object and its row or line.
struct PouVarInfo
{
    QString objectName;
    unsigned int line = 0;
};

} // namespace ZELEditor

namespace ZELStudio {

// The origin of one generated IEC line: object, section, line and, for the
// configuration text, the program instance number within its task.
struct BreakPointInfo
{
    std::string name;
    std::string fileName;
    unsigned int section = 0;
    unsigned long long line = 0;
    unsigned long long instanceNumber = 0;
};

// A line of an object's code as the generated text numbers it.
struct LineInfo
{
    unsigned int generatedLine = 0;
    unsigned int section = 0;
};

using LineMap = std::map<std::string, std::map<unsigned long long, LineInfo>>;
using VarMap = std::map<std::string, std::vector<VariableInfo>>;
using IecToOriginMap = std::map<unsigned int, BreakPointInfo>;
using IecToPouVarMap = std::map<unsigned int, ZELEditor::PouVarInfo>;

class DebugSolution
{
public:
    void setLineMap(const LineMap& map) { m_lineMap = map; }
    void setVarMap(const VarMap& map) { m_varMap = map; }
    void setIecToOrigin(const IecToOriginMap& map) { m_iecToOrigin = map; }
    void setIecToPouVar(const IecToPouVarMap& map) { m_iecToPouVar = map; }
    void setIecToPouVarEditor(const IecToPouVarMap& map) { m_iecToPouVarEditor = map; }
    void setElfFile(const std::string& path) { m_elfFile = path; }
    void setIecToCFile(const std::string& path) { m_iecToCFile = path; }
    void setVarOffsetFile(const std::string& path) { m_varOffsetFile = path; }
    void setDeviceName(const std::string& name) { m_deviceName = name; }
    // Records a breakpoint request on a POU line; it is resolved against
    // the program's debug information by init().
    void setBreakPoint(const std::string& pou, unsigned int line, BreakPointInfo& info);

    const LineMap& getLineMap() const { return m_lineMap; }
    const VarMap& getVarMap() const { return m_varMap; }
    const IecToOriginMap& getIecToOrigin() const { return m_iecToOrigin; }
    std::string getElfFile() const { return m_elfFile; }
    std::string getIecToCFile() const { return m_iecToCFile; }
    std::string getVarOffsetFile() const { return m_varOffsetFile; }
    std::string getDeviceName() const { return m_deviceName; }
    // POU name to the lines of its requested breakpoints.
    const std::map<std::string, std::map<unsigned int, BreakPointInfo>>& getBreakPoints() const
    {
        return m_breakPoints;
    }

    bool getOriginInfo(unsigned int generatedLine, BreakPointInfo& out) const;
    // The variable declaration (table row or text line) a generated line
    // came from.
    bool getOriginPouVarInfo(unsigned int generatedLine, ZELEditor::PouVarInfo& out) const;
    bool getOriginPouVarEditorInfo(unsigned int generatedLine, ZELEditor::PouVarInfo& out) const;

    // Reads the compiled program and the IEC-to-C line map; initialised
    // when both can be read. A device without a program file (a drive)
    // never initialises.
    bool init();
    bool getIsInit() const { return m_isInit; }

private:
    LineMap m_lineMap;
    VarMap m_varMap;
    IecToOriginMap m_iecToOrigin;
    IecToPouVarMap m_iecToPouVar;
    IecToPouVarMap m_iecToPouVarEditor;
    std::string m_elfFile;
    std::string m_iecToCFile;
    std::string m_varOffsetFile;
    std::string m_deviceName;
    std::map<std::string, std::map<unsigned int, BreakPointInfo>> m_breakPoints;
    bool m_isInit = false;
};

} // namespace ZELStudio
