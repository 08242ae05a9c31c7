// The POU header dialog (kind, name, return type, documentation), a
// function's return type, and the AI assistant entries of an ST POU.

#include "zelprojecttreeviewer.h"

#include "libmanagerviewer.h"
#include "pou.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "textviewer.h"
#include "zelundomanager.h"

namespace ZELStudio {

std::function<bool(QWidget*, ZELProjectTreeViewer::HeaderEditRequest&)>
    ZELProjectTreeViewer::declareHeaderEditDialog;
std::function<bool(QWidget*, ZELProjectTreeViewer::RefactorRequest&)> ZELProjectTreeViewer::refactorDialog;
std::function<bool(QWidget*, ZELProjectTreeViewer::AIGCRequest&)> ZELProjectTreeViewer::aigcDialog;

namespace {

const char* const kFunctionKind = "FUNCTION";
const char* const kFunctionBlockKind = "FUNCTION_BLOCK";

QString kindText(int pouType)
{
    switch (pouType) {
    case ProgramPou:
        return QStringLiteral("PROGRAM");
    case FunctionBlockPou:
        return QLatin1String(kFunctionBlockKind);
    case FunctionPou:
        return QLatin1String(kFunctionKind);
    default:
        return QString();
    }
}

} // namespace

QTreeWidgetItem* ZELProjectTreeViewer::findPouItemExact(const QString& deviceName, const QString& pouName) const
{
    for (QTreeWidgetItem* item : getPous(getDeviceNode(deviceName))) {
        if (nodeInfo(item).nodeName == pouName)
            return item;
    }
    return nullptr;
}

void ZELProjectTreeViewer::applyPouHeader(const QString& deviceName, const QString& pouName, const QString& newName,
                                          QTreeWidgetItem* item, int pouType)
{
    emit pouVariablesChangedSignal(deviceName, pouName, QString(), true);
    ProjectTreeNodeInfo info = nodeInfo(item);
    item->setText(0, newName + getPouSuffixName(pouType));
    setDataByTreeWidgetItem(item, PouNode, newName, info.bindWidget);
    if (newName != pouName && info.bindWidget) {
        info = nodeInfo(item);
        emit renameProjectTreeItem(info);
    }
    if (item->parent())
        item->parent()->sortChildren(0, Qt::AscendingOrder);
    QSingleton<ZELUndoManager>::getInstance()->setOnSaveActionEnable(true);
}

void ZELProjectTreeViewer::showHeaderEditDialogSlot(const QString& deviceName, const QString& pouName)
{
    QTreeWidgetItem* item = findPouItemExact(deviceName, pouName);
    QVector<QString> folderPath;
    if (!item || !getFolderParentNodeInfo(item->parent(), folderPath))
        return;
    QSet<QString> names = getPouNames(deviceName);
    names.unite(getGlobalVarListNames(deviceName));
    QTreeWidgetItem* tasks = getTaskManageNode(getDeviceNode(deviceName));
    for (int i = 0; tasks && i < tasks->childCount(); ++i)
        names.insert(nodeInfo(tasks->child(i)).nodeName.toLower());
    const auto pou = m_nodeManager.getPou(deviceName, pouName);
    if (!pou)
        return;

    HeaderEditRequest request;
    request.kindText = kindText(pou->pouType);
    request.pou = pou;
    request.dataTypes = QSingleton<ZELParserManager>::getInstance()->getDataTypeVarList(deviceName);
    request.names = names;
    if (m_libView)
        request.libNames = m_libView->getDefaultLibNameList();
    if (!declareHeaderEditDialog || !declareHeaderEditDialog(nullptr, request))
        return;

    const QString newName = request.pouName;
    int newType = ProgramPou;
    QString returnType;
    if (request.pouKindText == QLatin1String(kFunctionKind)) {
        newType = FunctionPou;
        returnType = request.returnType;
    } else if (request.pouKindText == QLatin1String(kFunctionBlockKind)) {
        newType = FunctionBlockPou;
    }
    if (pou->name == newName && pou->returnType == returnType && pou->documentation == request.document
        && pou->pouType == newType)
        return;

    if (pou->name != newName && pou->pouType == FunctionPou && newType == FunctionPou) {
        // Without a rename dialog the name changes with no references
        // found to change.
        RefactorRequest rename{deviceName, pouName, pouName, newName, REFACTOR_FUNCTION, {}};
        if (refactorDialog && !refactorDialog(this, rename)) {
            emit updateUserDIYlibItemTreeSignal();
            return;
        }
        if (!rename.references.isEmpty())
            refactorRelatedStringSlot(deviceName, pouName, pouName, newName, rename.references, REFACTOR_FUNCTION);
    }
    if (m_nodeManager.updatePouInfo(deviceName, pouName, newName, folderPath, PouType(newType), returnType,
                                    request.document))
        applyPouHeader(deviceName, pouName, newName, item, newType);
    emit updateUserDIYlibItemTreeSignal();
}

void ZELProjectTreeViewer::renameFunctionReturnType(const QString& deviceName, const QString& pouName,
                                                    const QString& newReturnType)
{
    QTreeWidgetItem* item = findPouItemExact(deviceName, pouName);
    QVector<QString> folderPath;
    if (!item || !getFolderParentNodeInfo(item->parent(), folderPath))
        return;
    const auto pou = m_nodeManager.getPou(deviceName, pouName);
    if (!pou)
        return;
    if (pou->name == pouName && pou->pouType == FunctionPou && pou->returnType == newReturnType)
        return;
    if (m_nodeManager.updatePouInfo(deviceName, pouName, pouName, folderPath, FunctionPou, newReturnType,
                                    pou->documentation))
        applyPouHeader(deviceName, pouName, pouName, item, FunctionPou);
}

// ---- the AI assistant -------------------------------------------------------

void ZELProjectTreeViewer::showAIGenDialog()
{
    const ProjectTreeNodeInfo info = nodeInfo(currentItem());
    const auto pou = m_nodeManager.getPou(info.deviceName, info.nodeName);
    if (!pou || pou->language != StLanguage || !aigcDialog)
        return;
    AIGCRequest request;
    request.mode = 0;
    request.input = pou->documentation + QString::fromUtf8("，用PROGRAM和END_PROGRAM包起来，不需要写程序注释。");
    if (!aigcDialog(nullptr, request))
        return;
    auto* editor = qobject_cast<ZELEditor::TextViewer*>(info.bindWidget);
    if (!editor)
        return;
    if (!request.varContent.isEmpty())
        editor->setGenContent(request.varContent);
    if (!request.bodyContent.isEmpty())
        editor->setGenBodyContent(request.bodyContent);
}

void ZELProjectTreeViewer::showAIGenPouComment()
{
    const ProjectTreeNodeInfo info = nodeInfo(currentItem());
    const auto pou = m_nodeManager.getPou(info.deviceName, info.nodeName);
    if (!pou || pou->language != StLanguage || !aigcDialog)
        return;
    AIGCRequest request;
    request.mode = 1;
    request.input = QString::fromUtf8("给下面这段符合IEC61131-3标准的ST语言程序添加整体的中文注释，"
                                      "用符合IEC61131-3标准的注释格式输出，不要新增任何其他内容")
        + QLatin1Char('\n');
    request.hiddenInput = pou->stBody;
    if (!aigcDialog(nullptr, request) || request.content.isEmpty())
        return;
    if (auto* editor = qobject_cast<ZELEditor::TextViewer*>(info.bindWidget))
        editor->setGenBodyContent(request.content);
}

} // namespace ZELStudio
