#include "compilesource.h"

#include "debugmanager.h"
#include "debugsolution.h"
#include "qsingleton.h"

namespace ZELStudio {

CompileSource CompileSource::find(const QString& deviceName, quint64 stLine)
{
    CompileSource source;
    const auto solution = QSingleton<DebugManager>::getInstance()->getDebugSolution(deviceName.toStdString());
    if (!solution)
        return source;
    BreakPointInfo origin;
    ZELEditor::PouVarInfo var;
    if (solution->getOriginInfo(unsigned(stLine), origin)) {
        source.kind = PouLine;
        source.objectName = QString::fromStdString(origin.pouName);
        source.sectionNum = origin.section;
        source.line = origin.position;
    } else if (solution->getOriginPouVarInfo(unsigned(stLine), var)) {
        source.kind = VarRow;
        source.objectName = var.objectName;
        source.line = var.line;
    } else if (solution->getOriginPouVarEditorInfo(unsigned(stLine), var)) {
        source.kind = VarText;
        source.objectName = var.objectName;
        source.line = var.line;
    }
    return source;
}

} // namespace ZELStudio
