// The declarations as text: the editor text rebuilt from the list, the
// declaration part of the build with its line maps, and the one-line form
// search and replace looks for.

#include "vareditorviewer.h"

#include "globalvarview.h"
#include "onlinenames.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "variablelists.h"
#include "variablemanager.h"

#include <QRegularExpression>

namespace ZELEditor {

namespace {

QString sectionLine(const ZELStudio::VarAttribute& var)
{
    return var.attributes.isEmpty() ? var.scope : var.scope + QLatin1Char(' ') + var.attributes;
}

// The comma that ends the last enumeration element written, found before
// that element's comment.
void removeLastComma(QString& text, int commaPosition)
{
    if (commaPosition >= 0 && commaPosition < text.size() && text.at(commaPosition) == QLatin1Char(','))
        text.remove(commaPosition, 1);
}

// One run of declarations written into a text: the section handling and
// the running line number shared by the editor text and the build text.
struct Writer
{
    const VarEditorViewer& editor;
    QString& text;
    bool withComment;
    unsigned int line;
    QString section;
    bool open = false;
    int lastComma = -1;
    unsigned int declarationLine = 0; // the first line of the declaration written last

    void add(const ZELStudio::VarAttribute& var, bool writeFirstSection, const QString& close)
    {
        const QString wanted = sectionLine(var);
        if (!open) {
            if (writeFirstSection)
                put(wanted + QLatin1Char('\n'));
            open = true;
        } else if (wanted != section) {
            put(close + wanted + QLatin1Char('\n'));
        }
        section = wanted;
        const int before = text.size();
        declarationLine = line + 1;
        editor.appendVarText(var, text, withComment);
        const QString added = text.mid(before);
        if (editor.editorType() == TextEditorViewer::EnumType) {
            const int comment = added.indexOf(editor.indentation() + QStringLiteral("//"));
            lastComma = before + (comment >= 0 ? comment - 1 : added.size() - 2);
        }
        line += added.count(QLatin1Char('\n'));
    }
    void put(const QString& chunk)
    {
        text += chunk;
        line += chunk.count(QLatin1Char('\n'));
    }
};

} // namespace

QString VarEditorViewer::closeSection(bool located) const
{
    if (located)
        return QStringLiteral("END_VAR\n");
    if (editorType() == StructType)
        return QStringLiteral("END_STRUCT;\nEND_TYPE\n");
    if (editorType() == EnumType)
        return QStringLiteral(");\nEND_TYPE\n");
    return QStringLiteral("END_VAR\n");
}

void VarEditorViewer::appendVarText(const ZELStudio::VarAttribute& var, QString& text, bool withComment) const
{
    const QString unit = indentUnit();
    text += unit + var.name;
    if (!var.address.isEmpty())
        text += QStringLiteral(" AT ") + var.address;
    if (editorType() == EnumType) {
        if (!var.initialValueText.isEmpty())
            text += QStringLiteral(" := ") + var.initialValueText;
        text += QLatin1Char(',');
    } else {
        text += QStringLiteral(" : ") + var.type;
        if (!var.initialValueText.isEmpty())
            text += QStringLiteral(" := ") + var.initialValueText;
        text += QLatin1Char(';');
    }
    if (withComment && !var.documentation.isEmpty()) {
        // Every line break of a comment (a table note may hold "\n" or "\r"
        // alone) continues the comment, so no part of it becomes code.
        static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
        QString comment;
        int from = 0;
        QRegularExpressionMatchIterator breaks = lineBreak.globalMatch(var.documentation);
        while (breaks.hasNext()) {
            const QRegularExpressionMatch match = breaks.next();
            comment += var.documentation.mid(from, match.capturedEnd() - from) + unit + QStringLiteral("//");
            from = match.capturedEnd();
        }
        comment += var.documentation.mid(from);
        text += unit + QStringLiteral("//") + comment;
    }
    text += QLatin1Char('\n');
}

QString VarEditorViewer::getAllVarTextNormal() const
{
    QString text;
    if (!m_manager)
        return text;
    const QList<ZELStudio::VarAttribute> list = m_manager->listVar();
    if (list.isEmpty())
        return text;
    const bool dataType = editorType() == StructType || editorType() == EnumType;
    Writer writer{*this, text, true, 0, QString()};
    for (const ZELStudio::VarAttribute& var : list)
        writer.add(var, !dataType, closeSection(false));
    if (editorType() == EnumType)
        removeLastComma(text, writer.lastComma);
    text += closeSection(false);
    return text;
}

QString VarEditorViewer::getAllVarText(bool withComment, unsigned int startLine, LineMap& lineMap,
                                       QStringList& errors) const
{
    QString text;
    if (!m_manager)
        return text;
    const QList<ZELStudio::VarAttribute> list = m_manager->listVar();
    const bool dataType = editorType() == StructType || editorType() == EnumType;

    Writer unlocated{*this, text, withComment, startLine, QString()};
    for (int i = 0; i < list.size(); ++i) {
        if (!list.at(i).address.isEmpty())
            continue;
        unlocated.add(list.at(i), !dataType, closeSection(false));
        lineMap.emplace(unlocated.declarationLine, PouVarInfo{m_fileName, unsigned(i + 1)});
    }
    if (unlocated.open) {
        if (editorType() == EnumType)
            removeLastComma(text, unlocated.lastComma);
        unlocated.put(closeSection(false));
    }

    Writer located{*this, text, withComment, unlocated.line, QString()};
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).address.isEmpty())
            continue;
        located.add(list.at(i), true, closeSection(true));
        lineMap.emplace(located.declarationLine, PouVarInfo{m_fileName, unsigned(i + 1)});
        checkAlignment(list.at(i), located.declarationLine, errors);
    }
    if (located.open)
        located.put(closeSection(true));

    if (!withComment) {
        Writer extra{*this, text, false, located.line, QString()};
        for (const ZELStudio::VarAttribute& var : m_manager->getListExtraVar())
            extra.add(var, true, closeSection(true));
        if (extra.open)
            extra.put(closeSection(true));
    }
    return text;
}

void VarEditorViewer::checkAlignment(const ZELStudio::VarAttribute& var, unsigned int line,
                                     QStringList& errors) const
{
    const QString type = var.dimensions.empty() ? var.type : var.arrayElementType;
    const auto dataType =
        ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance()->getCustomDataType(m_deviceName, type);
    if (!dataType || dataType->customDataType != ZELStudio::CustomStructType)
        return;
    int alignment = 1;
    GlobalVarView::parseStructType(dataType, alignment, m_deviceName);
    const QString address = var.address.toUpper();
    const int offset = GlobalVarView::handleAddress(address.mid(1));
    if (offset % alignment == 0)
        return;
    const QString at = QString::number(line);
    errors << QStringLiteral("project.st:") + at + QStringLiteral("-0..") + at + QStringLiteral("-0: error: ") + address
            + QLatin1Char(' ') + tr("not aligned to") + QLatin1Char(' ') + QString::number(alignment) + QLatin1Char(' ')
            + tr("bytes") + QLatin1Char('.');
}

QString VarEditorViewer::getIECCode(unsigned int startLine, LineMap& varLineMap, LineMap& textLineMap,
                                    QStringList& errors)
{
    QString result;
    unsigned int n = startLine;
    const bool hasDeclarations =
        m_manager && (!m_manager->listVar().isEmpty() || !m_manager->getListExtraVar().isEmpty());
    if (m_manager && m_manager->hasError()) {
        // The compiler reports the errors at the lines the user typed.
        result = m_manager->getVarEditorContent();
        const QStringList lines = result.split(QLatin1Char('\n'));
        const int count = result.endsWith(QLatin1Char('\n')) ? lines.size() - 1 : lines.size();
        for (int k = 0; k < count; ++k)
            textLineMap.emplace(OnlineNames::firstLine(n) + unsigned(k), PouVarInfo{m_fileName, unsigned(k)});
        n += unsigned(count);
    } else {
        if (editorType() != StructType && editorType() != EnumType) {
            result = getHeadText();
            n += unsigned(result.count(QLatin1Char('\n')));
        }
        if (!hasDeclarations) {
            if (editorType() == FunctionDeclaration)
                result += QStringLiteral("VAR\nEND_VAR");
        } else {
            if (editorType() == StructType)
                result += QStringLiteral("TYPE ") + m_fileName + QStringLiteral(":\nSTRUCT\n");
            else if (editorType() == EnumType)
                result += QStringLiteral("TYPE ") + m_fileName + QStringLiteral(":\n(\n");
            if (editorType() == StructType || editorType() == EnumType)
                n += 2;
            const QString declarations = getAllVarText(false, n, varLineMap, errors);
            n += unsigned(declarations.count(QLatin1Char('\n')));
            result += declarations;
        }
    }
    if (!result.isEmpty() && !result.endsWith(QLatin1Char('\n')))
        result += QLatin1Char('\n');
    if (editorType() != ProgramDeclaration && editorType() != FunctionBlockDeclaration)
        return result;
    QStringList externalErrors;
    const QString external = editorType() == FunctionBlockDeclaration
        ? GlobalVarView::getIecCodeForFB(m_fileName, m_deviceName, externalErrors, false, n)
        : GlobalVarView::getIecCode(m_deviceName, externalErrors, false, n);
    result += external;
    if (!hasDeclarations && external.isEmpty())
        result += QStringLiteral("VAR\nEND_VAR");
    if (!result.endsWith(QLatin1Char('\n')))
        result += QLatin1Char('\n');
    return result;
}

QString VarEditorViewer::makeVarStrIEC(const ZELStudio::VarAttribute& var)
{
    QString text;
    if (!var.name.isEmpty())
        text += var.name;
    if (!var.address.isEmpty())
        text += QStringLiteral(" AT ") + var.address;
    if (!var.type.isEmpty())
        text += QStringLiteral(" : ") + var.type.toUpper();
    if (!var.initialValueText.isEmpty())
        text += QStringLiteral(" := ") + var.initialValueText;
    return text + QLatin1Char(';');
}

} // namespace ZELEditor
