// Reading the declaration text into the variable manager and the project
// store.

#include "vareditorviewer.h"

#include "log/log.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "variablemanager.h"

#include <QRegularExpression>
#include <QTextBlock>

#include <memory>

namespace ZELEditor {

namespace {

// Whether the line begins with the keyword as a whole word.
bool startsWithWord(const QString& upperLine, const QString& keyword)
{
    if (!upperLine.startsWith(keyword))
        return false;
    if (upperLine.size() == keyword.size())
        return true;
    const QChar next = upperLine.at(keyword.size());
    return !(next.isLetterOrNumber() || next == QLatin1Char('_'));
}

QString withReason(const QString& line, const QString& error)
{
    return error.isEmpty() ? line : line + QStringLiteral("\nerror:") + error;
}

} // namespace

void VarEditorViewer::forEachLine(const std::function<bool(int, const QString&, const QString&)>& visit) const
{
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        const QString raw = block.text();
        const QString line = raw.trimmed();
        if (!line.isEmpty() && !visit(block.blockNumber(), raw, line))
            return;
    }
}

void VarEditorViewer::putErrorMsg(bool isError, const QString& text, int line)
{
    if (!m_manager)
        return;
    m_manager->setHasError(isError);
    if (!isError) {
        m_manager->setErrorText(text);
        clearAlarm();
        return;
    }
    // U+FF1A, the full-width colon of the message list.
    m_manager->setErrorText(tr("Line") + QString::number(line + 1) + QChar(0xFF1A) + text + QLatin1Char('\n'));
    const QString blockText = document()->findBlockByNumber(line).text();
    int first = 0;
    while (first < blockText.size() && blockText.at(first).isSpace())
        ++first;
    setAlarm(AlarmError, qMakePair(line, first), qMakePair(line, blockText.size()), tr("Syntax or layout error"));
}

void VarEditorViewer::updateVarList(bool parseOnly)
{
    putErrorMsg(false, QString(), -1);
    m_lineMap.clear();
    const bool structure = editorType() == StructType;
    const QString startKeyword = structure ? QStringLiteral("STRUCT") : QStringLiteral("VAR");
    const QString endKeyword = structure ? QStringLiteral("END_STRUCT") : QStringLiteral("END_VAR");
    QList<ZELStudio::VarAttribute> accepted;
    DeclaredNames names;
    m_parser.beginWalk();
    QString category;
    QString flag;
    bool firstLine = true;
    bool inSection = false;
    forEachLine([&](int number, const QString& raw, const QString& line) {
        const bool isStart = line.startsWith(startKeyword, Qt::CaseInsensitive);
        if (firstLine && !isStart) {
            firstLine = false;
            return true;
        }
        if (isStart && !inSection) {
            if (!DeclarationParser::handleVarStart(line, category, flag)) {
                putErrorMsg(true, raw, number);
                return false;
            }
            inSection = true;
            firstLine = false;
            return true;
        }
        const QString upper = line.toUpper();
        if (startsWithWord(upper, endKeyword) || (structure && startsWithWord(upper, QStringLiteral("END_TYPE")))) {
            inSection = false;
            firstLine = false;
            return true;
        }
        if (inSection) {
            if (line.startsWith(QLatin1String("//")))
                return true;
            if (!line.contains(QLatin1Char(';'))) {
                putErrorMsg(true, raw, number);
                return true;
            }
            ZELStudio::VarAttribute attribute;
            QString error;
            if (m_parser.handleOneVar(line, attribute, names, error)) {
                attribute.scope = category;
                attribute.attributes = flag;
                names.add(attribute.name);
                accepted.append(attribute);
                m_lineMap.insert(accepted.size() - 1, number);
            } else {
                putErrorMsg(true, withReason(raw, error), number);
            }
            return true;
        }
        if (!line.startsWith(QLatin1String("//")))
            putErrorMsg(true, raw, number);
        firstLine = false;
        return true;
    });
    if (!parseOnly)
        handleSetListVar(accepted);
}

void VarEditorViewer::updateEnumVarList(bool parseOnly)
{
    putErrorMsg(false, QString(), -1);
    m_lineMap.clear();
    QList<ZELStudio::VarAttribute> accepted;
    DeclaredNames names;
    m_parser.beginWalk();
    bool firstLine = true;
    bool inBody = false;
    int pendingLine = -1; // the element without a comma, read when the body closes
    QString pendingRaw;
    const auto readElement = [&](const QString& raw, int number) {
        ZELStudio::VarAttribute attribute;
        QString error;
        if (m_parser.handleEnumVar(raw.trimmed(), attribute, names, error)) {
            names.add(attribute.name);
            accepted.append(attribute);
            m_lineMap.insert(accepted.size() - 1, number);
        } else {
            putErrorMsg(true, withReason(raw, error), number);
        }
    };
    forEachLine([&](int number, const QString& raw, const QString& line) {
        if (firstLine && !line.startsWith(QLatin1Char('('))) {
            firstLine = false;
            return true;
        }
        firstLine = false;
        if (line.startsWith(QLatin1Char('('))) {
            inBody = true;
            return true;
        }
        if (line.startsWith(QLatin1Char(')'))) {
            if (pendingLine >= 0)
                readElement(pendingRaw, pendingLine);
            pendingLine = -1;
            inBody = false;
            return true;
        }
        if (startsWithWord(line.toUpper(), QStringLiteral("END_TYPE"))) {
            inBody = false;
            return true;
        }
        if (!inBody) {
            if (!line.startsWith(QLatin1String("//")))
                putErrorMsg(true, raw, number);
            return true;
        }
        if (line.startsWith(QLatin1String("//")))
            return true;
        // An element after one without a comma: the earlier one misses it.
        if (pendingLine >= 0)
            putErrorMsg(true, pendingRaw, pendingLine);
        if (!line.contains(QLatin1Char(','))) {
            if (pendingLine < 0) {
                pendingLine = number;
                pendingRaw = raw;
            }
            return true;
        }
        readElement(raw, number);
        return true;
    });
    if (!parseOnly)
        handleSetListVar(accepted);
}

void VarEditorViewer::setErrorVar(unsigned int line)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, int(line));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void VarEditorViewer::handleSetListVar(const QList<ZELStudio::VarAttribute>& list)
{
    if (!m_manager)
        return;
    const QList<ZELStudio::VarAttribute> current = m_manager->listVar();
    if (list.isSharedWith(current) || VariableManager::sameDeclarations(list, current))
        return;
    ZELStudio::ZELParserManager* store = ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance();
    const EditorType type = editorType();
    const auto report = [this](const char* what, const QString& name) {
        ZELLogger::writeLogInfo(0,
                                QStringLiteral("VarEditorViewer::handleSetListVar, %1 failed, device:%2, file:%3, name:%4")
                                    .arg(QLatin1String(what), m_deviceName, m_fileName, name),
                                false);
    };
    for (const ZELStudio::VarAttribute& old : current) {
        bool done = false;
        if (type == GlobalVariableList)
            done = store->deleteGlobalVar(m_deviceName, m_fileName, old.name);
        else if (type == StructType || type == EnumType)
            done = store->deleteDataTypeVar(m_deviceName, m_fileName, old.name);
        else
            done = store->deletePouVar(m_deviceName, m_fileName, old.name);
        if (!done)
            report("delete", old.name);
    }
    for (int i = 0; i < list.size(); ++i) {
        const ZELStudio::VarAttribute& entry = list.at(i);
        auto variable = std::make_shared<ZELStudio::Variable>();
        variable->name = entry.name;
        variable->type = entry.type;
        variable->initialValueText = entry.initialValueText;
        variable->comment = entry.documentation;
        variable->address = entry.address;
        variable->variableClass = entry.scope;
        variable->attributeText = entry.attributes;
        variable->arrayBaseType = entry.arrayElementType;
        variable->dimensions = entry.dimensions;
        variable->isArray = !entry.dimensions.empty();
        bool done = false;
        if (type == GlobalVariableList)
            done = store->addGlobalVar(m_deviceName, m_fileName, variable, i);
        else if (type == StructType || type == EnumType)
            done = store->addDataTypeVar(m_deviceName, m_fileName, variable, i);
        else
            done = store->addPouVar(m_deviceName, m_fileName, variable, i);
        if (!done)
            report("add", entry.name);
    }
    disconnect(m_manager, &VariableManager::varChanged, this, &VarEditorViewer::setVar);
    m_manager->setListVar(list);
    if (m_instName.isEmpty() && !m_refactorPreview)
        connect(m_manager, &VariableManager::varChanged, this, &VarEditorViewer::setVar);
    document()->setModified(false);
}

} // namespace ZELEditor
