// Type names in the declaration text: the search for a renamed type,
// function or block, its preview (accepted or opposed line by line) and
// the renaming itself.

#include "vareditorviewer.h"

#include "log/log.h"

#include <QElapsedTimer>
#include <QTextBlock>

namespace ZELEditor {

namespace {

struct SearchKeywords
{
    QString header;
    QString section;
    QStringList ends;
};

SearchKeywords searchKeywords(TextEditorViewer::EditorType type)
{
    if (type == TextEditorViewer::StructType)
        return {QStringLiteral("TYPE"), QStringLiteral("STRUCT"), {QStringLiteral("END_STRUCT"), QStringLiteral("END_TYPE")}};
    if (type == TextEditorViewer::GlobalVariableList)
        return {QString(), QStringLiteral("VAR_GLOBAL"), {QStringLiteral("END_VAR")}};
    return {QString(), QStringLiteral("VAR"), {QStringLiteral("END_VAR")}};
}

// Whether the header line may name the renamed object itself.
bool headerNamesObject(TextEditorViewer::EditorType editor, int kind)
{
    switch (editor) {
    case TextEditorViewer::StructType:
        return kind == VarEditorViewer::RenamedStruct || kind == VarEditorViewer::RenamedFunctionBlock;
    case TextEditorViewer::EnumType:
        return kind == VarEditorViewer::RenamedEnum || kind == VarEditorViewer::RenamedFunctionBlock;
    case TextEditorViewer::FunctionDeclaration:
        return kind == VarEditorViewer::RenamedFunctionBlock || kind == VarEditorViewer::RenamedFunction;
    default:
        return kind == VarEditorViewer::RenamedFunctionBlock;
    }
}

bool isNameEnd(const QString& code, int end)
{
    static const QString enders = QStringLiteral(" #).:;");
    return end >= code.size() || enders.contains(code.at(end));
}

// Columns of an enumeration type's name in a code part: each occurrence
// that starts the text searched or follows a blank, and ends the code or
// stands before a blank, "#", ")", ".", ":" or ";".
QList<int> enumOccurrences(const QString& code, const QString& name)
{
    QList<int> columns;
    int from = 0;
    while (true) {
        const int at = code.indexOf(name, from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        const bool startOk = at == from || code.at(at - 1) == QLatin1Char(' ');
        if (startOk && isNameEnd(code, at + name.size()))
            columns << at;
        from = at + name.size();
    }
    return columns;
}

} // namespace

CrossReferenceInfo VarEditorViewer::makeReference(const QString& rawLine, int line, int kind, const QString& found,
                                                  const QString& newName, int column) const
{
    CrossReferenceInfo info;
    info.objectName = m_fileName;
    info.deviceName = m_deviceName;
    info.line = line;
    info.kind = kind;
    info.lineText = rawLine;
    info.positionText = tr("Variable table") + QStringLiteral(": ") + tr("Row") + QLatin1Char(' ') + QString::number(line);
    info.oldText = found;
    info.newText = newName;
    info.startColumn = column;
    info.endColumn = column + found.size();
    return info;
}

void VarEditorViewer::searchForCrossReference(const QString& findStr, const QString& newName,
                                              QList<CrossReferenceInfo>& results, int type)
{
    QElapsedTimer timer;
    timer.start();
    const SearchKeywords keywords = searchKeywords(editorType());
    const auto addHit = [&](const CrossReferenceInfo& info) {
        results.append(info);
        m_refactorList.append({info, true});
    };
    DeclaredNames declared;
    m_parser.beginWalk();
    bool header = true;
    bool inSection = false;
    forEachLine([&](int number, const QString& raw, const QString& line) {
        QString code;
        QString comment;
        if (header) {
            header = false;
            DeclarationParser::commentFilter(raw, code, comment);
            if (headerNamesObject(editorType(), type) && line.startsWith(keywords.header)) {
                const int at = code.lastIndexOf(findStr);
                if (m_fileName == findStr && at >= 0)
                    addHit(makeReference(raw, number, HeaderReference, code.mid(at, findStr.size()), newName, at));
                return true;
            }
            if (editorType() == FunctionDeclaration && (type == RenamedStruct || type == RenamedEnum)) {
                const int at = code.lastIndexOf(findStr);
                if (at >= 0)
                    addHit(makeReference(raw, number, HeaderReference, code.mid(at, findStr.size()), newName, at));
                return true;
            }
            if (!line.startsWith(keywords.section))
                return true;
        }
        if (!inSection && line.startsWith(keywords.section)) {
            QString category;
            QString flag;
            if (!DeclarationParser::handleVarStart(line, category, flag))
                return false;
            inSection = true;
            return true;
        }
        if (std::any_of(keywords.ends.cbegin(), keywords.ends.cend(),
                        [&line](const QString& end) { return line.startsWith(end); })) {
            inSection = false;
            return true;
        }
        if (!inSection || line.startsWith(QLatin1String("//")) || !line.contains(QLatin1Char(';')))
            return true;
        ZELStudio::VarAttribute attribute;
        QString error;
        if (!m_parser.handleOneVar(line, attribute, declared, error))
            return true;
        declared.add(attribute.name);
        if (attribute.type.compare(findStr, Qt::CaseInsensitive) != 0
            && attribute.arrayElementType.compare(findStr, Qt::CaseInsensitive) != 0)
            return true;
        DeclarationParser::commentFilter(raw, code, comment);
        QList<int> columns;
        if (type == RenamedEnum) {
            columns = enumOccurrences(code, findStr);
        } else {
            const int at = code.lastIndexOf(findStr, -1, Qt::CaseInsensitive);
            if (at >= 0)
                columns << at;
        }
        for (int column : columns) {
            CrossReferenceInfo info =
                makeReference(raw, number, DeclarationReference, code.mid(column, findStr.size()), newName, column);
            info.varName = attribute.name;
            info.dataType = attribute.type;
            info.address = attribute.address;
            info.comment = attribute.documentation;
            addHit(info);
        }
        return true;
    });
    ZELLogger::writeLogInfo(quint64(timer.elapsed()),
                            QStringLiteral("VarEditorViewer::searchForCrossReference(fileName:%1, findStr:%2)")
                                .arg(m_fileName, findStr),
                            1);
}

void VarEditorViewer::replaceAt(int line, int column, int length, const QString& text)
{
    const QTextBlock block = document()->findBlockByNumber(line);
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + qBound(0, column, block.length() - 1));
    cursor.setPosition(block.position() + qBound(0, column + length, block.length() - 1), QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

void VarEditorViewer::setRefactorLines(RefactorList& list)
{
    m_refactorMode = 1;
    m_refactorSelections.clear();
    m_refactorList = list;
    for (int i = m_refactorList.size() - 1; i >= 0; --i) {
        const CrossReferenceInfo& info = m_refactorList.at(i).first;
        if (!m_refactorList.at(i).second)
            continue;
        replaceAt(info.line, info.startColumn, info.oldText.size(), info.newText);
        highlightRefactorLine(info.line, true);
    }
    setStyleUpdate();
}

void VarEditorViewer::setRefactorLines(RefactorList& list, const QString& newName)
{
    m_refactorMode = 0;
    m_refactorList = list;
    m_refactorSelections.clear();
    const int unit = indentUnit() == QLatin1String("\t") ? 1 : indentUnit().size();
    for (int i = m_refactorList.size() - 1; i >= 0; --i) {
        const CrossReferenceInfo& info = m_refactorList.at(i).first;
        if (info.kind != DeclarationReference || !m_refactorList.at(i).second)
            continue;
        const int line = m_lineMap.value(info.line, 0);
        replaceAt(line, unit + int(info.elementId), info.varName.size(), newName);
        highlightRefactorLine(line, true);
    }
    setStyleUpdate();
}

void VarEditorViewer::changeCursorLine(bool accept)
{
    const int line = textCursor().blockNumber();
    for (int i = m_refactorList.size() - 1; i >= 0; --i) {
        auto& entry = m_refactorList[i];
        if (entry.first.kind != DeclarationReference || entry.first.line != line || entry.second == accept)
            continue;
        // Columns are those of the original line: an earlier hit on the line
        // that now shows its new text moves this one by the difference.
        int column = entry.first.startColumn;
        for (const auto& other : qAsConst(m_refactorList)) {
            if (other.second && other.first.line == line && other.first.startColumn < entry.first.startColumn)
                column += other.first.newText.size() - other.first.oldText.size();
        }
        entry.second = accept;
        const CrossReferenceInfo& info = entry.first;
        if (accept)
            replaceAt(line, column, info.oldText.size(), info.newText);
        else
            replaceAt(line, column, info.newText.size(), info.oldText);
        highlightRefactorLine(line, accept);
    }
    setStyleUpdate();
}

void VarEditorViewer::acceptChange()
{
    changeCursorLine(true);
}

void VarEditorViewer::opposeChange()
{
    changeCursorLine(false);
}

void VarEditorViewer::refactor(RefactorList& list)
{
    for (int i = list.size() - 1; i >= 0; --i) {
        const CrossReferenceInfo& info = list.at(i).first;
        if (info.kind != DeclarationReference || !list.at(i).second
            || (info.oldText.isEmpty() && info.newText.isEmpty()))
            continue;
        replaceAt(info.line, info.startColumn, info.oldText.size(), info.newText);
    }
    focusOutUpdate();
}

} // namespace ZELEditor
