// Renames confirmed in the rename dialog and changed global names, handed
// to every open editor of the device's POUs and SFC bodies.

#include "zelprojecttreeviewer.h"

#include "baseviewer.h"
#include "log/log.h"
#include "pou.h"
#include "qsingleton.h"
#include "sfcviewer.h"
#include "store/zelparsermanager.h"
#include "variablelists.h"

#include <QElapsedTimer>

#include <map>

namespace ZELStudio {

namespace {

QList<CrossReferenceInfo> selectedReferences(const QList<std::pair<CrossReferenceInfo, bool>>& entry,
                                             const QString& extraName = QString(), bool byExtraName = false)
{
    QList<CrossReferenceInfo> selected;
    for (const auto& reference : entry) {
        if (!reference.second)
            continue;
        if (byExtraName && reference.first.extraName.compare(extraName, Qt::CaseInsensitive) != 0)
            continue;
        selected.append(reference.first);
    }
    return selected;
}

bool refreshesGlobalNames(int objType)
{
    return objType == REFACTOR_FUNCTION || objType == REFACTOR_FUNCTION_BLOCK || objType == REFACTOR_IO_VARIABLE
        || objType == REFACTOR_GLOBAL_VARIABLE_LIST;
}

} // namespace

int ZELProjectTreeViewer::refactorRelatedStringSlot(const QString& deviceName, const QString&,
                                                    const QString& oldVarName, const QString& newVarName,
                                                    const RefactorInfoMap& mapRefactorInfo, int objType)
{
    QElapsedTimer timer;
    timer.start();
    QTreeWidgetItem* device = projectDeviceExact(deviceName);
    if (!device)
        return 0;
    const QList<QTreeWidgetItem*> pous = objType == REFACTOR_STRUCT_TYPE ? QList<QTreeWidgetItem*>() : getPous(device);
    for (QTreeWidgetItem* item : pous) {
        const ProjectTreeNodeInfo info = nodeInfo(item);
        const auto pou = m_nodeManager.getPou(info.deviceName, info.nodeName.section(QLatin1Char('('), 0, 0));
        if (!pou)
            continue;
        const auto entry = mapRefactorInfo.constFind(info.nodeName.toUpper());
        if (entry == mapRefactorInfo.cend())
            continue;
        auto* editor = qobject_cast<ZELEditor::BaseViewer*>(info.bindWidget);
        if (editor) {
            const bool renamedPou = pou->name.compare(oldVarName, Qt::CaseInsensitive) == 0;
            if (objType == REFACTOR_FUNCTION && renamedPou) {
                editor->refactorVarEditor(entry.value());
                editor->varNameRefactor(oldVarName, newVarName, selectedReferences(entry.value()));
            } else if (objType == REFACTOR_FUNCTION_BLOCK && renamedPou) {
                editor->refactorVarEditor(entry.value());
            } else {
                editor->varNameRefactor(oldVarName, newVarName, selectedReferences(entry.value()));
            }
            if (refreshesGlobalNames(objType))
                editor->globalVarListChange(nullptr);
        }
        auto* chart = qobject_cast<ZELEditor::SFCViewer*>(editor);
        if (pou->language != SfcLanguage || !chart)
            continue;
        // Actions and transitions together by name; one of each kind with
        // the same name are both visited.
        std::multimap<QString, ZELEditor::ExtraViewer*> bodies;
        for (auto it = chart->getActionsAll().cbegin(); it != chart->getActionsAll().cend(); ++it)
            bodies.insert({it.key(), it.value()});
        for (auto it = chart->getTransAll().cbegin(); it != chart->getTransAll().cend(); ++it)
            bodies.insert({it.key(), it.value()});
        for (const auto& body : bodies) {
            if (body.second)
                body.second->varNameRefactor(oldVarName, newVarName,
                                             selectedReferences(entry.value(), body.first, true));
        }
    }
    ZELLogger::writeLogInfo(quint64(timer.elapsed()),
                            QStringLiteral("refactor done, oldName:%1, newName:%2").arg(oldVarName, newVarName), 0);
    return 0;
}

void ZELProjectTreeViewer::onGlobalVarListChanged(const QString& deviceName,
                                                  const ZELEditor::VariableManager* globalVarManager)
{
    QTreeWidgetItem* device = projectDeviceExact(deviceName);
    if (!device)
        return;
    for (QTreeWidgetItem* item : getPous(device)) {
        const ProjectTreeNodeInfo info = nodeInfo(item);
        if (!m_nodeManager.getPou(info.deviceName, info.nodeName.section(QLatin1Char('('), 0, 0)))
            continue;
        if (auto* editor = qobject_cast<ZELEditor::BaseViewer*>(info.bindWidget))
            editor->globalVarListChange(globalVarManager);
    }
}

void ZELProjectTreeViewer::onGlobalVarCommentChangedSlot(const QString& varName, const QString& comment,
                                                         const QString& gvlName, const QString& dutName,
                                                         const QString& deviceName)
{
    QTreeWidgetItem* device = projectDeviceExact(deviceName);
    if (!device)
        return;
    for (QTreeWidgetItem* item : getPous(device)) {
        const ProjectTreeNodeInfo info = nodeInfo(item);
        const auto pou = m_nodeManager.getPou(info.deviceName, info.nodeName.section(QLatin1Char('('), 0, 0));
        auto* editor = qobject_cast<ZELEditor::BaseViewer*>(info.bindWidget);
        if (!pou || !editor)
            continue;
        if (pou->language == LdLanguage) {
            editor->globalVarCommentChange(varName, comment, gvlName, dutName, deviceName);
            continue;
        }
        auto* chart = qobject_cast<ZELEditor::SFCViewer*>(editor);
        if (pou->language != SfcLanguage || !chart)
            continue;
        for (const auto* bodies : {&chart->getActionsAll(), &chart->getTransAll()}) {
            for (ZELEditor::ExtraViewer* body : *bodies) {
                if (body && body->getLanType() == LdLanguage)
                    body->globalVarCommentChange(varName, comment, gvlName, dutName, deviceName);
            }
        }
    }
}

void ZELProjectTreeViewer::updateEditorHightlightSlot()
{
    for (const QString& deviceName : QSingleton<ZELParserManager>::getInstance()->getDevicesList())
        onGlobalVarListChanged(deviceName, nullptr);
}

QMap<QString, std::vector<std::shared_ptr<Variable>>> ZELProjectTreeViewer::getAllPouVariables()
{
    QMap<QString, std::vector<std::shared_ptr<Variable>>> variables;
    const QString deviceName = nodeInfo(getDeviceNode(currentItem())).nodeName;
    for (const auto& pou : m_nodeManager.getAllPous(deviceName)) {
        if (pou && pou->pouType == ProgramPou)
            variables.insert(pou->name, pou->variables.variables);
    }
    return variables;
}

QMap<QString, std::vector<std::shared_ptr<Variable>>> ZELProjectTreeViewer::getGlobalVariables()
{
    QMap<QString, std::vector<std::shared_ptr<Variable>>> variables;
    const QString deviceName = nodeInfo(getDeviceNode(currentItem())).nodeName;
    for (const auto& list : QSingleton<ZELParserManager>::getInstance()->getAllGlobalList(deviceName)) {
        if (list)
            variables.insert(list->name, list->variables);
    }
    return variables;
}

} // namespace ZELStudio
