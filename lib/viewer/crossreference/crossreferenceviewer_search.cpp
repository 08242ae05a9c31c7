// The one-name search and the jump from a record to its place.

#include "crossreferenceviewer.h"

#include "crossreferencetreeviewer.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "dutvarview.h"
#include "extraviewer.h"
#include "globalvarview.h"
#include "iomappingwalk.h"
#include "projecttreenodeinfo.h"
#include "qsingleton.h"
#include "sfcviewer.h"
#include "statemachine.h"
#include "store/zelparsermanager.h"
#include "zelprojecttreeviewer.h"

#include <QLineEdit>

namespace ZELStudio {

namespace {

ProjectTreeNodeInfo nodeOf(const QTreeWidgetItem* item)
{
    const QVariant value = item ? item->data(0, Qt::UserRole) : QVariant();
    return value.canConvert<ProjectTreeNodeInfo>() ? value.value<ProjectTreeNodeInfo>() : ProjectTreeNodeInfo();
}

bool isOnline()
{
    return ZELDebugger::StateMachine::sm_pInstance
        && ZELDebugger::StateMachine::sm_pInstance->getCurrentState() == ZELDebugger::StateMachine::Online;
}

ZELDebugger::DebugModule* debugModule()
{
    return QSingleton<DebugManager>::getInstance()->getDebugModule();
}

QString ioDeclaration(const QString& name, const ParameterValueElement& element)
{
    QString text = name;
    if (!element.ioAddress.isEmpty())
        text += QStringLiteral(" AT ") + element.ioAddress;
    text += QStringLiteral(" : ") + element.dataType;
    if (!element.value.isEmpty())
        text += QStringLiteral(" := ") + element.value;
    return text + QLatin1Char(';');
}

} // namespace

QTreeWidgetItem* CrossReferenceViewer::deviceNode(const QString& device) const
{
    QTreeWidgetItem* project = m_projectTree ? m_projectTree->topLevelItem(0) : nullptr;
    if (!project)
        return nullptr;
    for (int i = 0; i < project->childCount(); ++i) {
        if (nodeOf(project->child(i)).nodeName == device)
            return project->child(i);
    }
    return nullptr;
}

void CrossReferenceViewer::findCrossReferences(const QString& givenName, const QString& givenContainer,
                                               const QString& device)
{
    // Names come from selections and typed text: blanks around them are
    // no part of the name.
    const QString name = givenName.trimmed();
    const QString container = givenContainer.trimmed();
    m_tree->clear();
    m_searchLine->setText(container + QLatin1Char('.') + name);
    raiseDock();
    QTreeWidgetItem* node = deviceNode(device);
    if (!node || name.isEmpty())
        return;
    if (container == QLatin1String(IoMappingContainer)) {
        QList<CrossReferenceInfo> declaration;
        findCrossReferenceInIOMapping(device, name, declaration);
        QList<CrossReferenceInfo> uses;
        findCrossReferenceInPOU(node, name, container, uses, false);
        m_tree->addTreeViewer(declaration + uses, name);
    } else {
        QList<CrossReferenceInfo> result;
        findCrossReferenceInPOU(node, name, container, result, false);
        result.clear();
        findCrossReferenceInGVL(node, name, container, result);
    }
    m_tree->expandAll();
}

void CrossReferenceViewer::findCrossReferenceInPOU(QTreeWidgetItem* deviceNode, const QString& name,
                                                   const QString& container, QList<CrossReferenceInfo>& result,
                                                   bool qualified)
{
    if (name.isEmpty() || !m_projectTree || !deviceNode)
        return;
    const QString key = qualified ? container + QLatin1Char('.') + name : name;
    const bool io = container == QLatin1String(IoMappingContainer);
    const REFACTOROBJECTTYPE kind = qualified ? REFACTOR_GLOBAL_VARIABLE : (io ? REFACTOR_IO_VARIABLE : REFACTOR_POU_VARIABLE);
    const bool restricted = !qualified && !io;
    QList<CrossReferenceInfo> list;
    for (QTreeWidgetItem* pouNode : m_projectTree->getPous(deviceNode)) {
        const ProjectTreeNodeInfo info = nodeOf(pouNode);
        auto* editor = qobject_cast<ZELEditor::BaseViewer*>(info.bindWidget);
        if (!editor || (restricted && info.nodeName != container))
            continue;
        const int language = editor->getLanType();
        if (language != 0 && language != 1 && language != 3 && language != 4)
            continue;
        editor->searchForCrossReference(key, list, key, kind);
        auto* chart = qobject_cast<ZELEditor::SFCViewer*>(editor);
        if (language != 4 || !chart)
            continue;
        bool hasLocal = false;
        if (qualified) {
            QList<VarAttribute> declarations;
            QList<CrossReferenceInfo> dropped;
            hasLocal = editor->searchForCrossReference(key.split(QLatin1Char('.')).value(1), declarations, dropped, key);
        }
        for (const auto* bodies : {&chart->getActionsAll(), &chart->getTransAll()}) {
            for (ZELEditor::ExtraViewer* body : *bodies) {
                if (body && (body->getLanType() == 0 || body->getLanType() == 1))
                    body->searchForCrossReference(key, list, key, kind, hasLocal);
            }
        }
    }
    if (restricted)
        m_tree->addTreeViewer(list, name);
    result = list;
}

void CrossReferenceViewer::findCrossReferenceInGVL(QTreeWidgetItem* deviceNode, const QString& name,
                                                   const QString& container, QList<CrossReferenceInfo>& result)
{
    if (name.isEmpty() || !m_projectTree || !deviceNode)
        return;
    QList<CrossReferenceInfo> list;
    for (QTreeWidgetItem* listNode : m_projectTree->getGlobalVarLists(deviceNode)) {
        const ProjectTreeNodeInfo info = nodeOf(listNode);
        auto* view = qobject_cast<ZELEditor::GlobalVarView*>(info.bindWidget);
        if (!view || info.nodeName.compare(container, Qt::CaseInsensitive) != 0)
            continue;
        view->searchForCrossReference(name, list, QString());
        QList<CrossReferenceInfo> uses;
        findCrossReferenceInPOU(deviceNode, name, container, uses, true);
        list += uses;
        m_tree->addTreeViewer(list, name);
    }
    result = list;
}

void CrossReferenceViewer::findCrossReferenceInIOMapping(const QString& device, const QString& name,
                                                         QList<CrossReferenceInfo>& result)
{
    const QString wanted = name.toLower();
    visitIoMappedConfigurations(device, [&](std::shared_ptr<HardwareConfiguration> configuration) {
        ZELParserManager::IoVariableMap map;
        QSingleton<ZELParserManager>::getInstance()->getIoMappingVariable(configuration, map);
        const auto it = map.constFind(wanted);
        if (it == map.constEnd())
            return false;
        CrossReferenceInfo record;
        record.objectName = configuration->name;
        record.deviceName = device;
        record.varName = name;
        record.kind = 7;
        record.lineText = ioDeclaration(name, *it);
        record.dataType = it->dataType;
        record.address = it->ioAddress;
        record.comment = it->description;
        result.append(record);
        return true;
    });
}

QTreeWidgetItem* CrossReferenceViewer::childNamed(QTreeWidgetItem* folder, const QString& name) const
{
    for (int i = 0; folder && i < folder->childCount(); ++i) {
        if (nodeOf(folder->child(i)).nodeName.compare(name, Qt::CaseInsensitive) == 0)
            return folder->child(i);
    }
    return nullptr;
}

void CrossReferenceViewer::openNode(QTreeWidgetItem* node)
{
    m_projectTree->clearSelection();
    m_projectTree->setCurrentItem(node);
    m_projectTree->scrollToItem(node);
    m_projectTree->treeItemDoubleClicked(node, 0);
}

void CrossReferenceViewer::searchForPosition(const CrossReferenceInfo& record)
{
    QTreeWidgetItem* device = deviceNode(record.deviceName);
    if (!device)
        return;
    if (record.kind == 7) {
        if (m_hardwareJump)
            m_hardwareJump(record.deviceName, record.objectName, record.varName, record.address);
        else
            m_projectTree->jumpToHardwareConfigurationSlots(record.deviceName, record.objectName, record.varName,
                                                            record.address);
        return;
    }
    // Editors are taken from the tree now, never from an earlier search:
    // a POU deleted since then is simply not found.
    QTreeWidgetItem* pou = nullptr;
    for (QTreeWidgetItem* node : m_projectTree->getPous(device)) {
        if (nodeOf(node).nodeName.compare(record.objectName, Qt::CaseInsensitive) == 0) {
            pou = node;
            break;
        }
    }
    if (pou) {
        if (record.extraName.isEmpty()) {
            openNode(pou);
        } else {
            for (int i = 0; i < pou->childCount(); ++i) {
                QTreeWidgetItem* folder = pou->child(i);
                const int kind = nodeOf(folder).nodeType;
                if (kind != TransitionFolderNode && kind != ActionFolderNode)
                    continue;
                QTreeWidgetItem* body = childNamed(folder, record.extraName);
                if (!body)
                    continue;
                openNode(body);
                auto* view = qobject_cast<ZELEditor::ExtraViewer*>(nodeOf(body).bindWidget);
                if (view && (view->getLanType() == 0 || view->getLanType() == 1))
                    view->locateOnCross(record);
            }
        }
    }
    QString container = record.objectName;
    if (isOnline()) {
        if (ZELEditor::BaseViewer* online = debugModule()->getDebugViewer(container)) {
            online->locateOnCross(record);
            return;
        }
    }
    if (pou) {
        if (auto* editor = qobject_cast<ZELEditor::BaseViewer*>(nodeOf(pou).bindWidget))
            editor->locateOnCross(record);
    }
    if (QTreeWidgetItem* type = childNamed(m_projectTree->getDataTypeNode(device), record.objectName)) {
        openNode(type);
        if (auto* view = qobject_cast<ZELEditor::DUTVarView*>(nodeOf(type).bindWidget))
            view->locateOnCross(record);
    }
    for (QTreeWidgetItem* listNode : m_projectTree->getGlobalVarLists(device)) {
        if (nodeOf(listNode).nodeName.compare(record.objectName, Qt::CaseInsensitive) != 0)
            continue;
        openNode(listNode);
        if (isOnline()) {
            if (ZELEditor::GlobalVarView* online = debugModule()->getGVLDebugViewer(container)) {
                online->locateOnCross(record);
                return;
            }
        }
        if (auto* view = qobject_cast<ZELEditor::GlobalVarView*>(nodeOf(listNode).bindWidget))
            view->locateOnCross(record);
        break;
    }
}

} // namespace ZELStudio
