#include "vareditorviewer.h"

#include "basecompleter.h"
#include "basehighlighter.h"
#include "entryhelperdialog.h"
#include "iectables.h"
#include "languageparser.h"
#include "libmanagerviewer.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "zelundomanager.h"
#include "variablemanager.h"

#include <QMenu>
#include <QTextBlock>

namespace ZELEditor {

namespace {

struct RemovedWords
{
    QStringList highlight;
    QStringList completion;
    QString defaultBody;
};

// Key words of the other POU kinds, taken out of highlighting (and, for the
// POU kinds and lists, out of completion), and the text that follows the
// header while nothing is declared.
RemovedWords removedWords(TextEditorViewer::EditorType type)
{
    switch (type) {
    case TextEditorViewer::ProgramDeclaration:
        return {{"VAR_STAT", "VAR_GLOBAL", "FUNCTION_BLOCK", "FUNCTION", "EXTENDS", "PUBLIC", "FINAL", "INTERNAL",
                 "IMPLEMENTS"},
                {"VAR_STAT...", "VAR_GLOBAL...", "var_stat", "var_stat...", "var_global", "var_global...",
                 "function_block", "function", "extends", "public", "final", "internal", "implements"},
                QStringLiteral("VAR\nEND_VAR\n")};
    case TextEditorViewer::FunctionBlockDeclaration:
        return {{"VAR_GLOBAL", "PROGRAM", "FUNCTION"},
                {"VAR_GLOBAL...", "var_global", "var_global...", "program", "function"},
                QStringLiteral("VAR_INPUT\nEND_VAR\nVAR_OUTPUT\nEND_VAR\nVAR\nEND_VAR\n")};
    case TextEditorViewer::FunctionDeclaration:
        return {{"VAR_TEMP", "VAR_GLOBAL", "PROGRAM", "FUNCTION_BLOCK", "EXTENDS", "PUBLIC", "FINAL", "INTERNAL",
                 "IMPLEMENTS"},
                {"VAR_TEMP...", "VAR_GLOBAL...", "var_temp", "var_temp...", "var_global", "var_global...", "program",
                 "function_block", "extends", "public", "final", "internal", "implements"},
                QStringLiteral("VAR_INPUT\nEND_VAR\nVAR\nEND_VAR\n")};
    case TextEditorViewer::GlobalVariableList:
        return {{"VAR", "VAR_INPUT", "VAR_OUTPUT", "VAR_IN_OUT", "VAR_TEMP", "VAR_STAT", "PROGRAM", "FUNCTION_BLOCK",
                 "FUNCTION", "EXTENDS", "PUBLIC", "FINAL", "INTERNAL", "IMPLEMENTS"},
                {"VAR...", "VAR_INPUT...", "VAR_OUTPUT...", "VAR_IN_OUT...", "VAR_TEMP...", "VAR_STAT...", "var",
                 "var...", "var_input", "var_input...", "var_output", "var_output...", "var_in_out", "var_in_out...",
                 "var_temp", "var_temp...", "var_stat", "var_stat...", "program", "function_block", "function",
                 "extends", "public", "final", "internal", "implements"},
                QStringLiteral("VAR_GLOBAL\nEND_VAR\n")};
    case TextEditorViewer::StructType:
        return {{}, {}, QStringLiteral("END_STRUCT;\nEND_TYPE\n")};
    case TextEditorViewer::EnumType:
        return {{}, {}, QStringLiteral(");\nEND_TYPE\n")};
    default:
        return {};
    }
}

ZELStudio::ZELParserManager* store()
{
    return ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance();
}

} // namespace

VarEditorViewer::VarEditorViewer(QWidget* parent, VariableManager* manager, EditorType type,
                                 const QString& deviceName, const QString& fileName, const QStringList& extraText,
                                 ZELLibManage::LibManagerViewer* libManagerViewer, const QString& instanceName,
                                 bool preview)
    : TextEditorViewer(parent, type, QStringLiteral("\n"), instanceName, preview)
    , m_manager(manager)
    , m_deviceName(deviceName)
    , m_fileName(fileName)
    , m_extraText(extraText)
    , m_libManagerViewer(libManagerViewer)
    , m_parser(deviceName, libManagerViewer)
{
    setObjectName(QStringLiteral("VarEditorViewer"));
    initVarEditor();
    initConnection();
    m_startKeyList << QStringLiteral("VAR") << QStringLiteral("VAR_INPUT") << QStringLiteral("VAR_OUTPUT")
                   << QStringLiteral("VAR_IN_OUT") << QStringLiteral("VAR_TEMP") << QStringLiteral("VAR_GLOBAL")
                   << QStringLiteral("TYPE") << QStringLiteral("STRUCT");
}

VarEditorViewer::~VarEditorViewer() = default;

void VarEditorViewer::initVarEditor()
{
    LanguageParser* language = LanguageParser::getDefaultParserVarEditor();
    setHighlighter(new BaseHighlighter(language, this, nullptr));
    setCompleter(new BaseCompleter(language, this));
    setRemove();
    setVar();
    // A rename preview only shows: its text is never stored.
    parseText(m_refactorPreview);
    if (!m_instName.isEmpty() || m_refactorPreview) {
        setReadOnly(true);
        setCenterOnScroll(false);
    }
    setContextMenuPolicy(Qt::CustomContextMenu);
}

void VarEditorViewer::initConnection()
{
    if (m_instName.isEmpty()) {
        if (m_refactorPreview) {
            disconnect(document(), &QTextDocument::undoAvailable, this, &TextEditorViewer::undoAvailable);
            disconnect(document(), &QTextDocument::redoAvailable, this, &TextEditorViewer::redoAvailable);
        } else {
            if (m_manager)
                connect(m_manager, &VariableManager::varChanged, this, &VarEditorViewer::setVar);
            connect(this, &TextEditorViewer::changeFinished, this, &VarEditorViewer::focusOutUpdate);
        }
    }
    connect(this, &QWidget::customContextMenuRequested, this, &VarEditorViewer::showMenu);
}

// ------------------------------------------------------------------- header

QString VarEditorViewer::getHeadText() const
{
    // A caller that hands fewer extra texts than the header needs gets the
    // missing ones as empty.
    const QString x0 = m_extraText.value(0);
    const QString x1 = m_extraText.value(1);
    const QString x2 = m_extraText.value(2);
    switch (editorType()) {
    case ProgramDeclaration:
        return QStringLiteral("PROGRAM ") + m_fileName + QLatin1Char('\n');
    case FunctionBlockDeclaration: {
        QString head = QStringLiteral("FUNCTION_BLOCK");
        head += x0.isEmpty() ? QLatin1Char(' ') + m_fileName : QLatin1Char(' ') + x0 + QLatin1Char(' ') + m_fileName;
        if (!x1.isEmpty())
            head += QStringLiteral(" EXTENDS ") + x1;
        if (!x2.isEmpty())
            head += QStringLiteral(" IMPLEMENTS ") + x2;
        return head + QLatin1Char('\n');
    }
    case FunctionDeclaration:
        return QStringLiteral("FUNCTION ") + m_fileName + QStringLiteral(" : ") + x0 + QLatin1Char('\n');
    case StructType:
        return QStringLiteral("TYPE ") + m_fileName + QStringLiteral(":\nSTRUCT\n");
    case EnumType:
        return QStringLiteral("TYPE ") + m_fileName + QStringLiteral(":\n(\n");
    default:
        return QString();
    }
}

void VarEditorViewer::setRemove()
{
    const RemovedWords words = removedWords(editorType());
    m_defaultBody = words.defaultBody;
    m_removedHighlightWords = words.highlight;
    m_removedHighlightWords << QStringLiteral("END_PROGRAM") << QStringLiteral("END_FUNCTION")
                            << QStringLiteral("END_FUNCTION_BLOCK");
    if (highlighter())
        highlighter()->removeSomeWord(m_removedHighlightWords);
    m_removedCompleterWords.clear();
    if (editorType() != StructType && editorType() != EnumType)
        m_removedCompleterWords = m_removedHighlightWords + words.completion;
    if (completer() && !m_removedCompleterWords.isEmpty())
        completer()->removeSomeWord(m_removedCompleterWords);
}

void VarEditorViewer::setType(EditorType type)
{
    if (type != ProgramDeclaration && type != FunctionBlockDeclaration && type != FunctionDeclaration)
        return;
    m_editorType = type;
    if (highlighter())
        highlighter()->insertSomeWord(m_removedHighlightWords, QStringLiteral("Keyword"));
    if (completer())
        completer()->insertSomeWord(m_removedCompleterWords, SortLanguageWord);
    setRemove();
    emit headChanged();
}

void VarEditorViewer::setFileName(const QString& name)
{
    m_fileName = name;
    setVar();
    emit headChanged();
}

void VarEditorViewer::setDeviceName(const QString& name)
{
    m_deviceName = name;
    m_parser.setDeviceName(name);
}

QStringList VarEditorViewer::getAllDataType() const
{
    return LanguageParser::getDefaultParserVarEditor()->allDataType();
}

// ---------------------------------------------------------- reload and store

void VarEditorViewer::connectTextChanged(bool on)
{
    if (on)
        connect(this, &QPlainTextEdit::textChanged, this, &TextEditorViewer::changeToStartTimer,
                Qt::UniqueConnection);
    else
        disconnect(this, &QPlainTextEdit::textChanged, this, &TextEditorViewer::changeToStartTimer);
}

void VarEditorViewer::storeContent(QString& text)
{
    if (editorType() == StructType || editorType() == EnumType)
        store()->updateCustomDataTypeVariableContent(m_deviceName, m_fileName, text);
    else if (editorType() == GlobalVariableList)
        store()->updateGlobalVariableContent(m_deviceName, m_fileName, text);
    else
        store()->updatePouVariableContent(m_deviceName, m_fileName, text);
}

void VarEditorViewer::setVar()
{
    connectTextChanged(false);
    QString text = m_manager ? m_manager->getVarEditorContent() : QString();
    const bool keepTyped = m_manager && !text.isEmpty()
        && (m_manager->getChangeType() == VariableManager::NoChange || m_manager->hasError());
    if (!keepTyped) {
        text = getHeadText() + (m_manager && !m_manager->listVar().isEmpty() ? getAllVarTextNormal() : m_defaultBody);
        if (m_manager)
            m_manager->setVarEditorContent(text);
        if (!m_refactorPreview)
            storeContent(text);
    }
    setPlainText(text);
    document()->setModified(false);
    m_lastStoredText = text;
    parseText(true);
    if (!m_refactorPreview)
        connectTextChanged(true);
}

void VarEditorViewer::parseText(bool parseOnly)
{
    if (editorType() == EnumType)
        updateEnumVarList(parseOnly);
    else
        updateVarList(parseOnly);
}

void VarEditorViewer::focusOutUpdate()
{
    if (m_refactorPreview || !m_manager)
        return;
    m_manager->setChangeType(VariableManager::VarAll);
    QString text = toPlainText();
    if (!document()->isModified() || text == m_lastStoredText)
        return;
    parseText(false);
    m_lastStoredText = text;
    m_manager->setVarEditorContent(text);
    storeContent(text);
    ZELStudio::QSingleton<ZELStudio::ZELUndoManager>::getInstance()->setOnSaveActionEnable(true);
}

void VarEditorViewer::focusOutEvent(QFocusEvent* e)
{
    focusOutUpdate();
    TextEditorViewer::focusOutEvent(e);
}

void VarEditorViewer::insertVarBody(QString& bodyStr)
{
    setPlainText(getHeadText() + bodyStr);
    document()->setModified(true);
}

void VarEditorViewer::replaceForVarEditor(const ZELStudio::VarAttribute& oldVar,
                                          const ZELStudio::VarAttribute& newVar)
{
    const QString oldText = makeVarStrIEC(oldVar);
    const QString newText = makeVarStrIEC(newVar);
    if (oldText.isEmpty() || oldText == newText)
        return;
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    QTextCursor found = document()->find(oldText, 0, QTextDocument::FindCaseSensitively);
    while (!found.isNull()) {
        found.insertText(newText);
        found = document()->find(oldText, found.position(), QTextDocument::FindCaseSensitively);
    }
    cursor.endEditBlock();
}

// ---------------------------------------------------------- menu and helper

void VarEditorViewer::showMenu(const QPoint& point)
{
    if (m_refactorPreview) {
        if (m_refactorMode != 1)
            return;
        const int line = textCursor().blockNumber();
        for (const auto& entry : m_refactorList) {
            if (entry.first.kind != DeclarationReference || entry.first.line != line)
                continue;
            QMenu menu(this);
            if (entry.second)
                menu.addAction(tr("Oppose this change"), this, &VarEditorViewer::opposeChange);
            else
                menu.addAction(tr("Accept this change"), this, &VarEditorViewer::acceptChange);
            menu.exec(mapToGlobal(point));
            return;
        }
        return;
    }
    QMenu* menu = createStandardContextMenu();
    menu->addSeparator();
    menu->addAction(tr("Entry Helper"), this, &VarEditorViewer::showHelpDialog);
    menu->exec(mapToGlobal(point));
    delete menu;
}

void VarEditorViewer::showHelpDialog()
{
    EntryHelperDialog dialog;
    dialog.setDeviceName(m_deviceName);
    dialog.setStandard(LanguageParser::getDefaultParserVarEditor()->baseNames(QStringLiteral("BaseType")));
    if (m_libManagerViewer) {
        LibManager::TypeName application = LibManager::getInternalDutLibList();
        for (const QString& name : store()->getDataTypeVarList(m_deviceName))
            application.attrs.append(LibManager::Attr(name, QStringLiteral("Type")));
        dialog.setStruct({application});
    }
    dialog.setKeyword(ZELStudio::IEC_KEYWORDS);
    dialog.setCategory({EntryHelperDialog::StandardType, EntryHelperDialog::StructType, EntryHelperDialog::Keyword});
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString text;
    if (dialog.currentVar(text))
        insertPlainText(text);
}

} // namespace ZELEditor
