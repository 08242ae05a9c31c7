#include "stpouviewer.h"

#include "debugger/debugmanager.h"
#include "debugger/debugmodule.h"
#include "debugger/debugsolution.h"
#include "log/log.h"
#include "qsingleton.h"
#include "pou.h"
#include "steditorviewer.h"
#include "variablemanager.h"
#include "vareditorviewer.h"

#include <QElapsedTimer>
#include <QSplitter>
#include <QVBoxLayout>

namespace ZELEditor {

namespace {

using ZELStudio::Pou;
using ZELStudio::VarAttribute;

// The declarations as the store keeps them, in the editors' value form.
QList<VarAttribute> declarationsOf(const Pou& pou)
{
    QList<VarAttribute> list;
    for (const auto& variable : pou.variables.variables) {
        if (!variable)
            continue;
        list << VarAttribute(variable->variableClass, variable->name, variable->type, variable->address,
                             variable->initialValueText, variable->attributeText, variable->comment,
                             variable->arrayBaseType, variable->dimensions, variable->initialValue);
    }
    return list;
}

// The editor kinds of the declarations and of the body, by the POU's kind.
std::pair<TextEditorViewer::EditorType, TextEditorViewer::EditorType> editorTypes(int pouType)
{
    switch (pouType) {
    case ZELStudio::FunctionBlockPou:
        return {TextEditorViewer::FunctionBlockDeclaration, TextEditorViewer::FunctionBlockBody};
    case ZELStudio::FunctionPou:
        return {TextEditorViewer::FunctionDeclaration, TextEditorViewer::FunctionBody};
    default:
        return {TextEditorViewer::ProgramDeclaration, TextEditorViewer::ProgramBody};
    }
}

// Type codes and sizes of the elementary types the debugger reads.
struct ElementaryType
{
    const char* name;
    int code;
    quint32 size;
};
const ElementaryType kTypes[] = {
    {"BOOL", 0, 1},   {"SINT", 1, 1},  {"INT", 2, 2},    {"DINT", 3, 4},      {"LINT", 4, 8},
    {"USINT", 5, 1},  {"UINT", 6, 2},  {"UDINT", 7, 4},  {"ULINT", 8, 8},     {"BYTE", 9, 1},
    {"WORD", 10, 2},  {"DWORD", 11, 4}, {"LWORD", 12, 8}, {"REAL", 13, 4},     {"LREAL", 14, 8},
    {"TIME", 15, 8},  {"LTIME", 16, 8}, {"TOD", 17, 8},   {"TIME_OF_DAY", 17, 8}, {"DATE", 18, 8},
    {"DT", 19, 8},    {"DATE_AND_TIME", 19, 8}, {"STRING", 20, 127}, {"WSTRING", 21, 127},
};

} // namespace

STPouViewer::STPouViewer(QWidget* parent, const QString& deviceName, const std::shared_ptr<Pou>& pou,
                         const QString& instName)
    : TextViewer(pou ? pou->name : QString(), parent)
    , m_pou(pou)
    , m_deviceName(deviceName)
    , m_instName(instName)
{
    setObjectName(fileName());
    if (!m_instName.isEmpty()) {
        auto* module = ZELStudio::QSingleton<ZELStudio::DebugManager>::getInstance()->getDebugModule();
        if (module)
            connect(module, &ZELDebugger::DebugModule::updateVarInfo, this, &STPouViewer::refreshOnlineValues);
    }
}

void STPouViewer::setVisible(bool visible)
{
    if (visible)
        ensureEditors();
    TextViewer::setVisible(visible);
}

QSize STPouViewer::sizeHint() const
{
    ensureEditors();
    return TextViewer::sizeHint();
}

QSize STPouViewer::minimumSizeHint() const
{
    ensureEditors();
    return TextViewer::minimumSizeHint();
}

void STPouViewer::ensureEditors() const
{
    if (m_manager)
        return;
    // Making the editors on a lookup does not change what the window is:
    // they are the ones it would have had from the start.
    const_cast<STPouViewer*>(this)->buildEditors();
}

void STPouViewer::buildEditors()
{
    const Pou* pou = m_pou.get();
    const int kind = pou ? pou->pouType : ZELStudio::ProgramPou;
    m_manager = new VariableManager(this, pou ? declarationsOf(*pou) : QList<VarAttribute>());
    m_manager->setDeviceName(m_deviceName);
    if (pou)
        m_manager->setVarEditorContent(pou->variables.content);
    const QStringList extra = kind == ZELStudio::FunctionPou && pou ? QStringList{pou->returnType} : QStringList();
    m_splitter = new QSplitter(Qt::Vertical, this);
    m_declarations = new VarEditorViewer(m_splitter, m_manager, editorTypes(kind).first, m_deviceName, fileName(),
                                         extra, nullptr, m_instName);
    m_body = new STEditorViewer(m_splitter, m_manager, m_deviceName, fileName(), editorTypes(kind).second,
                                pou ? pou->stBody : QString(), nullptr, m_instName);
    m_splitter->addWidget(m_declarations);
    m_splitter->addWidget(m_body);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);
}

VarEditorViewer* STPouViewer::declarationEditor() const
{
    ensureEditors();
    return m_declarations;
}

STEditorViewer* STPouViewer::bodyEditor() const
{
    ensureEditors();
    return m_body;
}

VariableManager* STPouViewer::variableManager() const
{
    ensureEditors();
    return m_manager;
}

QString STPouViewer::onlineScope() const
{
    return m_instName.toUpper();
}

void STPouViewer::collectUsedVariables()
{
    auto* module = ZELStudio::QSingleton<ZELStudio::DebugManager>::getInstance()->getDebugModule();
    const auto solution = ZELStudio::QSingleton<ZELStudio::DebugManager>::getInstance()->getCurDebugSolution();
    if (m_instName.isEmpty() || !module || !solution)
        return;
    // The instance's variables as the build's debug information has them.
    const auto instance = solution->getVarInfo().find(onlineScope().toStdString());
    if (instance == solution->getVarInfo().end())
        return;
    for (const ZELStudio::VariableInfo& variable : instance->second)
        module->addOneUsedVar(onlineScope() + QLatin1Char('.') + QString::fromStdString(variable.name));
}

void STPouViewer::refreshOnlineValues()
{
    if (m_instName.isEmpty() || !isVisible())
        return;
    const auto solution = ZELStudio::QSingleton<ZELStudio::DebugManager>::getInstance()->getCurDebugSolution();
    if (!solution)
        return;
    // The records as the last poll left them: what the view shows.
    const auto instance = solution->getVarInfo().find(onlineScope().toStdString());
    if (instance == solution->getVarInfo().end())
        m_varInfo.clear();
    else
        m_varInfo = instance->second;
}

void STPouViewer::showEvent(QShowEvent* event)
{
    TextViewer::showEvent(event);
    auto* module = ZELStudio::QSingleton<ZELStudio::DebugManager>::getInstance()->getDebugModule();
    if (!m_instName.isEmpty() && module)
        module->insertShowWidget(this);
}

void STPouViewer::hideEvent(QHideEvent* event)
{
    auto* module = ZELStudio::QSingleton<ZELStudio::DebugManager>::getInstance()->getDebugModule();
    if (!m_instName.isEmpty() && module)
        module->removeShowWidget(this);
    TextViewer::hideEvent(event);
}

STPouViewer::~STPouViewer() = default;

QString STPouViewer::generateIECCode(quint32 lineOffset)
{
    QElapsedTimer timer;
    timer.start();
    m_mapLine.clear();
    m_mapIecToOrigin.clear();
    m_mapIecToPouVar.clear();
    m_mapIecToPouVarEditor.clear();
    m_errorStr.clear();
    ensureEditors();
    // What was typed last counts, also when no pause stored it yet; a body
    // changed in the store by someone else is taken over first.
    m_declarations->updateVarList(false);
    if (m_instName.isEmpty())
        m_body->reloadFromStore();
    VarEditorViewer::LineMap declarationLines;
    VarEditorViewer::LineMap textLines;
    const QString head = m_declarations->getIECCode(lineOffset, declarationLines, textLines, m_errorStr);
    for (const auto& entry : declarationLines)
        m_mapIecToPouVar.emplace(entry.first, entry.second);
    for (const auto& entry : textLines)
        m_mapIecToPouVarEditor.emplace(entry.first, entry.second);

    const int headPieces = head.split(QLatin1Char('\n')).size();
    const QStringList lines = m_body->toPlainText().split(QLatin1Char('\n'));
    const std::string pouName = fileName().toStdString();
    for (int i = 1; i <= lines.size(); ++i) {
        if (lines.at(i - 1).isEmpty())
            continue;
        const quint32 generated = lineOffset + quint32(headPieces) - 1 + quint32(i);
        m_mapLine[static_cast<unsigned long long>(i)] = ZELStudio::LineInfo{generated, generated, 0};
        ZELStudio::BreakPointInfo origin;
        origin.pouName = pouName;
        origin.position = static_cast<unsigned long long>(i);
        m_mapIecToOrigin.emplace(generated, origin);
    }
    collectVariableInfo();
    ZELLogger::writeLogInfo(quint64(timer.elapsed()),
                            QStringLiteral("TextViewer::generateIECCode, fileName:%1").arg(fileName()), 0);
    return head + m_body->getIECCode(true);
}

void STPouViewer::collectVariableInfo()
{
    m_varInfo.clear();
    for (const VarAttribute& declaration : m_manager->listVar()) {
        ZELStudio::VariableInfo info;
        info.name = declaration.name.toUpper().toStdString();
        const QString type = declaration.type.trimmed().toUpper();
        info.byteLen = 1;
        bool elementary = false;
        for (const ElementaryType& known : kTypes) {
            if (type == QLatin1String(known.name)) {
                info.typeCode = known.code;
                info.byteLen = known.size;
                elementary = true;
            }
        }
        info.isArray = !declaration.dimensions.empty();
        info.isStruct = !elementary && !info.isArray;
        info.isConstant = declaration.attributes.contains(QLatin1String("CONSTANT"), Qt::CaseInsensitive);
        info.valueBytes.assign(info.byteLen, 0);
        m_varInfo.push_back(info);
    }
}

void STPouViewer::showCode(unsigned int sectionNum, unsigned long long line)
{
    TextViewer::showCode(sectionNum, line);
    bodyEditor()->showCode(line);
}

void STPouViewer::showErrorVar(unsigned long long line, bool inTable)
{
    ensureEditors();
    // From the table's side the number is the declaration's index.
    int textLine = int(line);
    if (inTable) {
        textLine = m_declarations->declarationLines().value(int(line), -1);
        if (textLine < 0)
            return;
    }
    m_declarations->setErrorVar(static_cast<unsigned int>(textLine));
}

void STPouViewer::setGenContent(const QString& declarations)
{
    QTextCursor cursor(declarationEditor()->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(declarations);
    m_declarations->updateVarList(false);
}

void STPouViewer::setGenBodyContent(const QString& body)
{
    bodyEditor()->setPlainText(body);
}

} // namespace ZELEditor
