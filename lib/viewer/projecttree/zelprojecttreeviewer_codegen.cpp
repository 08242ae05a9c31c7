// The device's IEC program text from the editors of its tree items, the
// maps the debugger and the message navigation need, the registration of
// the editors with the debug module, and the device's OPC UA node set.

#include "zelprojecttreeviewer.h"

#include "baseviewer.h"
#include "code/ieccodemanager.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "dutvarview.h"
#include "globalvarview.h"
#include "pou.h"
#include "qsingleton.h"
#include "resourceeditor.h"
#include "sfcviewer.h"
#include "store/zelparsermanager.h"
#include "storedpoucode.h"
#include "symbolconfigviewer.h"
#include "varmanageviewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QSemaphore>
#include <QThread>

namespace ZELStudio {

namespace {

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

ZELDebugger::DebugModule* debugModule()
{
    return QSingleton<DebugManager>::getInstance()->getDebugModule();
}

// An entry already present keeps its value: the first editor to claim a
// generated line is its origin.
template <typename Map>
void mergeKeepFirst(Map& into, const Map& from)
{
    for (const auto& entry : from)
        into.insert(entry);
}

bool generatedLanguage(int language)
{
    return language == StLanguage || language == LdLanguage || language == FbdLanguage
        || language == SfcLanguage;
}

// The program text being built, with its line feeds counted as pieces are
// added, so the offset of the next editor costs nothing however long the
// text grows.
class ProgramText
{
public:
    explicit ProgramText(QString& code)
        : m_code(code)
    {
        m_code.clear();
    }

    quint32 lineOffset() const { return m_lines; }
    void append(const QString& text)
    {
        m_code += text;
        m_code += QLatin1Char('\n');
        m_lines += quint32(text.count(QLatin1Char('\n'))) + 1;
    }

private:
    QString& m_code;
    quint32 m_lines = 0;
};

void insertActionLineMaps(const ZELEditor::BaseViewer* editor, const std::string& key, LineMap& lineMap)
{
    const auto* chart = qobject_cast<const ZELEditor::SFCViewer*>(editor);
    if (!chart)
        return;
    const QMap<QString, ZELEditor::ExtraViewer*>& actions = chart->getActionsAll();
    for (auto it = actions.cbegin(); it != actions.cend(); ++it) {
        if (it.value())
            lineMap.insert({key + '-' + it.key().toUpper().toStdString(), it.value()->getMapLine()});
    }
}

// What one POU adds to the program: its text and the maps that lead from
// the generated lines back to it.
struct PouPiece
{
    QString text;
    ZELEditor::BaseViewer::LineMapOfPou lineMap;
    ZELEditor::BaseViewer::BreakPointMap breakpoints;
    IecToOriginMap iecToOrigin;
    IecToPouVarMap iecToPouVar;
    IecToPouVarMap iecToPouVarEditor;
    std::vector<VariableInfo> variables;
    QStringList errors;
    bool fromEditor = false;
};

// The POU's text from its editor; when the editor gives none (or there is
// no editor), the ST the project stores for it.
PouPiece pouPiece(ZELEditor::BaseViewer* editor, const Pou& pou, const QString& deviceName, quint32 lineOffset)
{
    PouPiece piece;
    if (editor) {
        piece.text = editor->generateIECCode(lineOffset);
        if (!piece.text.isEmpty() || !StoredPouCode::canGenerate(pou)) {
            piece.fromEditor = true;
            piece.lineMap = editor->getMapLine();
            piece.breakpoints = editor->getBreakPoint();
            piece.iecToOrigin = editor->getMapIecToOrigin();
            piece.iecToPouVar = editor->getMapIecToPouVar();
            piece.iecToPouVarEditor = editor->getMapIecToPouVarEditor();
            piece.variables = editor->getVarInfo();
            piece.errors = editor->getErrorStr();
            return piece;
        }
    }
    if (!StoredPouCode::canGenerate(pou))
        return piece;
    QStringList ignored;
    QString externals;
    if (pou.pouType == ProgramPou)
        externals = ZELEditor::GlobalVarView::getIecCode(deviceName, ignored, false, lineOffset);
    else if (pou.pouType == FunctionBlockPou)
        externals = ZELEditor::GlobalVarView::getIecCodeForFB(pou.name, deviceName, ignored, false, lineOffset);
    StoredPouCode stored = StoredPouCode::generate(pou, externals, lineOffset);
    piece.text = stored.text;
    piece.lineMap = std::move(stored.lineMap);
    piece.iecToOrigin = std::move(stored.iecToOrigin);
    piece.iecToPouVar = std::move(stored.iecToPouVar);
    return piece;
}

} // namespace

void ZELProjectTreeViewer::generateIECCode(QTreeWidgetItem* device, const std::map<QString, QWidget*>& programEditors,
                                           QString& code, LineMap& lineMap,
                                           std::map<QString, std::map<unsigned long long, int>>& breakpoints,
                                           VarMap& variables, IecToOriginMap& iecToOrigin,
                                           IecToPouVarMap& iecToPouVar, IecToPouVarMap& iecToPouVarEditor, bool quiet)
{
    ProgramText text(code);
    m_generationWarnings.clear();
    ZELEditor::GlobalVarView::setIsFirst(true);
    ZELEditor::GlobalVarView::clearMapInfo();
    if (!device)
        return;
    const QString deviceName = nodeInfo(device).nodeName;

    if (QTreeWidgetItem* mapping = getNodeByType(getVarManageNode(device), MappingAreaVarNode)) {
        if (auto* view = qobject_cast<VarManageViewer*>(nodeInfo(mapping).bindWidget))
            view->updateAllVarList();
    }

    // Data types: an alias or array type is its stored declaration; the
    // others come from their editors.
    QList<QTreeWidgetItem*> typeItems;
    const QList<QWidget*> typeEditors = getCustomDataType(device, typeItems);
    for (int i = 0; i < typeEditors.size(); ++i) {
        const QString typeName = nodeInfo(typeItems.at(i)).nodeName;
        const auto stored = store()->getCustomDataType(deviceName, typeName);
        auto* editor = qobject_cast<ZELEditor::DUTVarView*>(typeEditors.at(i));
        QString piece;
        if (stored && stored->isDeclaredType())
            piece = stored->content.trimmed().isEmpty() ? QString() : stored->content;
        else if (editor)
            piece = editor->generateIECCode(text.lineOffset());
        else
            continue;
        if (!piece.isEmpty()) {
            text.append(piece);
        } else if (!quiet) {
            const QString warning = tr("Warning") + QStringLiteral(": ") + tr("Data type") + QLatin1Char(' ')
                + typeName + QLatin1Char(' ') + tr("is empty");
            emit printInfoSignals(warning);
            m_generationWarnings.insert(warning, typeItems.at(i));
        }
        if (editor && !(stored && stored->isDeclaredType())) {
            mergeKeepFirst(iecToPouVar, editor->getMapIecToPouVar());
            mergeKeepFirst(iecToPouVarEditor, editor->getMapIecToPouVarEditor());
        }
    }

    // Functions and function blocks, of this device.
    std::map<QString, QWidget*> functions = getPouTreeItemByPouType(device, FunctionPou);
    for (const auto& block : getPouTreeItemByPouType(device, FunctionBlockPou))
        functions.insert(block); // a function of the same name stays
    for (const auto& entry : functions) {
        const auto pou = m_nodeManager.getPou(deviceName, entry.first);
        if (!pou)
            continue;
        const PouPiece piece = pouPiece(qobject_cast<ZELEditor::BaseViewer*>(entry.second), *pou, deviceName,
                                        text.lineOffset());
        if (!piece.text.isEmpty())
            text.append(piece.text);
        mergeKeepFirst(iecToOrigin, piece.iecToOrigin);
        mergeKeepFirst(iecToPouVar, piece.iecToPouVar);
        mergeKeepFirst(iecToPouVarEditor, piece.iecToPouVarEditor);
        // A block generated from the store has no editor to give its lines
        // later (functionBlockHandle): they are kept here.
        if (!piece.fromEditor && pou->pouType == FunctionBlockPou && !piece.text.isEmpty())
            lineMap.insert({entry.first.toStdString(), piece.lineMap});
    }

    QTreeWidgetItem* taskManage = getTaskManageNode(device);
    if (!taskManage)
        return;

    // Programs, once each, at their first use by the tasks.
    QSet<QString> generated;
    for (int t = 0; t < taskManage->childCount(); ++t) {
        QTreeWidgetItem* task = taskManage->child(t);
        const QString taskName = nodeInfo(task).nodeName;
        debugModule()->insertTaskIdAndNameInfo(deviceName, t + 1, taskName);
        for (int c = 0; c < task->childCount(); ++c) {
            const QString instanceText = task->child(c)->text(0);
            const QString programName = instanceText.section(QLatin1Char('('), 0, 0).toUpper();
            const auto found = programEditors.find(programName);
            if (found == programEditors.end())
                continue;
            const auto pou = m_nodeManager.getPou(deviceName, programName);
            if (!pou || !generatedLanguage(pou->language))
                continue;
            auto* editor = qobject_cast<ZELEditor::BaseViewer*>(found->second);
            if (!editor && !StoredPouCode::canGenerate(*pou))
                continue;
            if (!generated.contains(programName)) {
                const PouPiece piece = pouPiece(editor, *pou, deviceName, text.lineOffset());
                text.append(piece.text);
                const std::string key = found->first.toStdString();
                lineMap.insert({key, piece.lineMap});
                breakpoints[found->first] = piece.breakpoints;
                mergeKeepFirst(iecToOrigin, piece.iecToOrigin);
                mergeKeepFirst(iecToPouVar, piece.iecToPouVar);
                mergeKeepFirst(iecToPouVarEditor, piece.iecToPouVarEditor);
                generated.insert(programName);
                if (!quiet && !piece.errors.isEmpty())
                    emit printInfoSignals(deviceName, piece.errors);
                if (editor && pou->language == SfcLanguage)
                    insertActionLineMaps(editor, key, lineMap);
            }
            if (!editor)
                continue;
            const int open = instanceText.indexOf(QLatin1Char('('));
            const int close = instanceText.indexOf(QLatin1Char(')'));
            if (!editor->getVarInfo().empty() && open >= 0 && close >= 0) {
                const QString instance = instanceText.mid(open + 1, close - open - 1).toUpper();
                variables.insert({instance.toStdString(), editor->getVarInfo()});
            }
            debugModule()->insertToBaseViewerMap(deviceName, instanceText, editor);
        }
    }

    functionBlockHandle(deviceName, taskManage, lineMap, breakpoints, iecToOrigin, quiet);

    // The configuration block.
    if (auto* resource = qobject_cast<ResourceEditor*>(nodeInfo(taskManage).bindWidget)) {
        IecToOriginMap configurationOrigins;
        text.append(resource->getStatement(deviceName, text.lineOffset(), iecToPouVar, iecToPouVarEditor, variables,
                                           configurationOrigins));
        mergeKeepFirst(iecToOrigin, configurationOrigins);
        const QStringList errors = resource->getErrorStr();
        if (!quiet && !errors.isEmpty())
            emit printInfoSignals(deviceName, errors);
    }

    for (QTreeWidgetItem* list : getGlobalVarLists(device)) {
        const ProjectTreeNodeInfo info = nodeInfo(list);
        if (auto* view = qobject_cast<ZELEditor::GlobalVarView*>(info.bindWidget))
            debugModule()->insertToGVLViewerMap(deviceName, info.nodeName, view);
    }
}

void ZELProjectTreeViewer::generateIECCode(QTreeWidgetItem* device, GeneratedProgram& program, bool quiet)
{
    generateIECCode(device, getPouTreeItemByPouType(device, ProgramPou), program.code, program.lineMap,
                    program.breakpoints, program.variables, program.iecToOrigin, program.iecToPouVar,
                    program.iecToPouVarEditor, quiet);
}

QList<QWidget*> ZELProjectTreeViewer::getCustomFuncAndFB()
{
    return getCustomFuncAndFB(m_currentDeviceItem);
}

// Compiling every device generates each from its own functions and blocks,
// not from those of the device that happens to be current.
QList<QWidget*> ZELProjectTreeViewer::getCustomFuncAndFB(QTreeWidgetItem* device)
{
    QList<QWidget*> editors;
    if (!device)
        return editors;
    std::map<QString, QWidget*> byName = getPouTreeItemByPouType(device, FunctionPou);
    for (const auto& block : getPouTreeItemByPouType(device, FunctionBlockPou))
        byName.insert(block); // a function of the same name stays
    for (const auto& entry : byName) {
        if (qobject_cast<ZELEditor::BaseViewer*>(entry.second))
            editors.append(entry.second);
    }
    return editors;
}

void ZELProjectTreeViewer::functionBlockHandle(const QString& deviceName, QTreeWidgetItem* item, LineMap& lineMap,
                                               std::map<QString, std::map<unsigned long long, int>>& breakpoints,
                                               IecToOriginMap& iecToOrigin, bool quiet)
{
    // The first item with an editor for each upper-case name.
    QHash<QString, QWidget*> widgets;
    for (QTreeWidgetItem* pouItem : getPous(getDeviceNode(item))) {
        const ProjectTreeNodeInfo info = nodeInfo(pouItem);
        const QString key = info.nodeName.toUpper();
        if (info.bindWidget && !widgets.contains(key))
            widgets.insert(key, info.bindWidget);
    }
    for (const QString& name : store()->getPouNamesByPouType(deviceName, FunctionBlockPou)) {
        auto* editor = qobject_cast<ZELEditor::BaseViewer*>(widgets.value(name.toUpper()));
        const auto pou = editor ? store()->getPou(deviceName, editor->fileName()) : nullptr;
        if (!pou)
            continue;
        const QString key = editor->fileName().toUpper();
        lineMap.insert({key.toStdString(), editor->getMapLine()});
        breakpoints[key] = editor->getBreakPoint();
        mergeKeepFirst(iecToOrigin, editor->getMapIecToOrigin());
        const QStringList errors = editor->getErrorStr();
        if (!quiet && !errors.isEmpty())
            emit printInfoSignals(deviceName, errors);
        if (pou->language == SfcLanguage)
            insertActionLineMaps(editor, key.toStdString(), lineMap);
    }
}

void ZELProjectTreeViewer::createFunctionBlockInstaceView()
{
    // Tree items and editors belong to the tree's thread: the capture
    // worker hands the registration over and waits for it, but not for
    // ever (a tree closing meanwhile never runs it).
    if (QThread::currentThread() != thread()) {
        auto done = std::make_shared<QSemaphore>();
        QPointer<ZELProjectTreeViewer> self(this);
        QMetaObject::invokeMethod(
            this,
            [self, done] {
                if (self)
                    self->createFunctionBlockInstaceView();
                done->release();
            },
            Qt::QueuedConnection);
        done->tryAcquire(1, 10000);
        return;
    }
    const auto uses = debugModule()->getFunctionBlockUseInfo();
    for (auto device = uses.cbegin(); device != uses.cend(); ++device) {
        QTreeWidgetItem* deviceItem = getDeviceNode(device.key());
        if (!deviceItem)
            continue;
        for (auto block = device.value().cbegin(); block != device.value().cend(); ++block) {
            QTreeWidgetItem* pouItem = getTreeNodeByName(deviceItem, PouNode, block.key());
            auto* editor = qobject_cast<ZELEditor::BaseViewer*>(nodeInfo(pouItem).bindWidget);
            if (!editor)
                continue;
            for (const QString& path : block.value()) {
                const QString key = (editor->fileName() + QLatin1Char('(') + path + QLatin1Char(')')).toUpper();
                debugModule()->insertToBaseViewerMap(device.key(), key, editor);
            }
        }
    }
}

// ---- the OPC UA node set ----------------------------------------------------

void ZELProjectTreeViewer::compileOPCUA(bool allDevices)
{
    if (!m_projectItem)
        return;
    for (int i = 0; i < m_projectItem->childCount(); ++i) {
        QTreeWidgetItem* device = m_projectItem->child(i);
        if (!allDevices && device != m_currentDeviceItem)
            continue;
        QTreeWidgetItem* symbols = getNodeByType(device, SymbolConfigNode);
        if (auto* page = qobject_cast<symbolConfigViewer*>(nodeInfo(symbols).bindWidget)) {
            page->initSymbolConfig();
            page->generateOPCUAXmlFile();
        }
    }
}

bool ZELProjectTreeViewer::generateOPCUAXmlFile(const QString& deviceName)
{
    // The device is found ignoring case; its folder and record are those of
    // its own name, so another spelling writes no second folder.
    QTreeWidgetItem* device = getDeviceNode(deviceName);
    const QString name = device ? nodeInfo(device).nodeName : deviceName;
    const QString buildPath = QSingleton<IECCodeManager>::getInstance()->getBuildPath(name);
    const QString path = buildPath + QStringLiteral("/PLCopen-Nodes.xml");
    QTreeWidgetItem* symbols = getNodeByType(device, SymbolConfigNode);
    if (symbols) {
        auto* page = qobject_cast<symbolConfigViewer*>(nodeInfo(symbols).bindWidget);
        if (page && !QFileInfo::exists(path))
            page->generateOPCUAXmlFile();
        return true;
    }
    QDir().mkpath(buildPath);
    store()->saveOPCUA(path, store()->getDevice(name), nullptr);
    return true;
}

} // namespace ZELStudio
