// STAND-IN of the code generation share of the project tree: the code
// generation area replaces this body under the same name with the
// generator of data types, global lists and POUs. Until then a device's
// text is its configuration statement alone, so the build hand-off, the
// stored code and the debug registration already run end to end.

#include "zelprojecttreeviewer.h"

#include "resourceeditor.h"

namespace ZELStudio {

void ZELProjectTreeViewer::generateIECCode(QTreeWidgetItem* device, const std::map<QString, QWidget*>&, QString& code,
                                           LineMap&, std::map<QString, std::map<unsigned long long, int>>&,
                                           VarMap& variables, IecToOriginMap& iecToOrigin,
                                           IecToPouVarMap& iecToPouVar, IecToPouVarMap& iecToPouVarEditor, bool quiet)
{
    m_generationWarnings.clear();
    auto* resource = qobject_cast<ResourceEditor*>(nodeInfo(getTaskManageNode(device)).bindWidget);
    if (!resource)
        return;
    const unsigned int lineCount = unsigned(code.split(QLatin1Char('\n')).size() - 1);
    code += resource->getStatement(getTreeItemBindName(device), lineCount, iecToPouVar, iecToPouVarEditor, variables,
                                   iecToOrigin);
    if (quiet)
        return;
    for (const QString& error : resource->getErrorStr()) {
        m_generationWarnings.insert(error, getTaskManageNode(device));
        emit printInfoSignals(error);
    }
}

} // namespace ZELStudio
