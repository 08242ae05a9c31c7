#include "storedpoucode.h"

#include "pou.h"
#include "variable.h"

#include <QStringList>

namespace ZELStudio {

namespace {

QString headerOf(const Pou& pou)
{
    switch (pou.pouType) {
    case FunctionBlockPou: return QStringLiteral("FUNCTION_BLOCK ") + pou.name;
    case FunctionPou:
        return pou.returnType.isEmpty() ? QStringLiteral("FUNCTION ") + pou.name
                                        : QStringLiteral("FUNCTION ") + pou.name + QStringLiteral(" : ") + pou.returnType;
    default: return QStringLiteral("PROGRAM ") + pou.name;
    }
}

QString footerOf(const Pou& pou)
{
    switch (pou.pouType) {
    case FunctionBlockPou: return QStringLiteral("END_FUNCTION_BLOCK");
    case FunctionPou: return QStringLiteral("END_FUNCTION");
    default: return QStringLiteral("END_PROGRAM");
    }
}

QString typeOf(const Variable& variable)
{
    if (!variable.isArray || variable.dimensions.empty() || variable.arrayBaseType.isEmpty())
        return variable.type;
    QStringList ranges;
    for (const auto& range : variable.dimensions)
        ranges << range.first + QStringLiteral("..") + range.second;
    return QStringLiteral("ARRAY[") + ranges.join(QLatin1Char(',')) + QStringLiteral("] OF ") + variable.arrayBaseType;
}

QString declarationOf(const Variable& variable)
{
    QString text = QStringLiteral("    ") + variable.name;
    if (!variable.address.isEmpty())
        text += QStringLiteral(" AT ") + variable.address;
    text += QStringLiteral(" : ") + typeOf(variable);
    if (!variable.initialValueText.isEmpty())
        text += QStringLiteral(" := ") + variable.initialValueText;
    return text + QLatin1Char(';');
}

// The section keyword of a variable: its class ("VAR" when it has none)
// with its attributes (CONSTANT, RETAIN, ...).
QString sectionOf(const Variable& variable)
{
    const QString section = variable.variableClass.isEmpty() ? QStringLiteral("VAR") : variable.variableClass;
    const QString attributes = variable.attributeText.trimmed();
    return attributes.isEmpty() ? section : section + QLatin1Char(' ') + attributes;
}

class Lines
{
public:
    explicit Lines(quint32 lineOffset)
        : m_next(lineOffset + 1)
    {
    }
    // Adds one line and gives its number in the generated program.
    unsigned int add(const QString& line)
    {
        m_lines << line;
        return m_next++;
    }
    void addText(const QString& text)
    {
        QString body = text;
        while (body.endsWith(QLatin1Char('\n')))
            body.chop(1);
        if (!body.isEmpty())
            for (const QString& line : body.split(QLatin1Char('\n')))
                add(line);
    }
    QString text() const { return m_lines.join(QLatin1Char('\n')); }

private:
    QStringList m_lines;
    unsigned int m_next;
};

} // namespace

bool StoredPouCode::canGenerate(const Pou& pou)
{
    return pou.language == StLanguage;
}

StoredPouCode StoredPouCode::generate(const Pou& pou, const QString& externals, quint32 lineOffset)
{
    StoredPouCode code;
    Lines lines(lineOffset);
    lines.add(headerOf(pou));

    QString section;
    unsigned long long row = 0;
    for (const auto& variable : pou.variables.variables) {
        ++row;
        if (!variable)
            continue;
        const QString own = sectionOf(*variable);
        if (own != section) {
            if (!section.isEmpty())
                lines.add(QStringLiteral("END_VAR"));
            lines.add(own);
            section = own;
        }
        const unsigned int at = lines.add(declarationOf(*variable));
        code.iecToPouVar[at] = ZELEditor::PouVarInfo{pou.name, row};
    }
    if (!section.isEmpty())
        lines.add(QStringLiteral("END_VAR"));
    lines.addText(externals);
    // A program or block without declarations still gets its (empty)
    // section, as the editors write it.
    if (section.isEmpty() && externals.trimmed().isEmpty() && pou.pouType != FunctionPou) {
        lines.add(QStringLiteral("VAR"));
        lines.add(QStringLiteral("END_VAR"));
    }

    QString body = pou.stBody;
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    while (body.endsWith(QLatin1Char('\n')))
        body.chop(1);
    if (!body.isEmpty()) {
        const QStringList bodyLines = body.split(QLatin1Char('\n'));
        for (int k = 0; k < bodyLines.size(); ++k) {
            const unsigned int at = lines.add(bodyLines.at(k));
            const unsigned long long pouLine = unsigned(k) + 1;
            code.lineMap[pouLine] = LineInfo{at, at, 0};
            BreakPointInfo origin;
            origin.pouName = pou.name.toStdString();
            origin.position = pouLine;
            origin.stLine = at;
            code.iecToOrigin[at] = origin;
        }
    }
    lines.add(footerOf(pou));
    code.text = lines.text();
    return code;
}

} // namespace ZELStudio
