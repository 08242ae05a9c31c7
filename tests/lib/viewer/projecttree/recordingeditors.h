#pragma once

// Minimal editors for the project tree's generation and rename tests: each
// returns the text and maps it was given and records the calls it gets.

#include "dutvarview.h"
#include "extraviewer.h"
#include "globalvarview.h"
#include "sfcviewer.h"
#include "textviewer.h"

#include <QStringList>

namespace RecordingEditors {

using namespace ZELStudio;

// A record naming its editor, its position text and its action or transition.
inline CrossReferenceInfo placed(const QString& object, const QString& position, const QString& extra)
{
    CrossReferenceInfo info;
    info.objectName = object;
    info.positionText = position;
    info.extraName = extra;
    return info;
}

inline QString refs(const QList<CrossReferenceInfo>& references)
{
    QStringList locations;
    for (const auto& reference : references)
        locations.append(reference.positionText);
    return locations.join(QLatin1Char(','));
}

// What a recording POU editor returns and what it was asked.
template <typename Base>
class Recorder : public Base
{
public:
    explicit Recorder(const QString& name)
        : Base(name)
    {
        text = QStringLiteral("(* %1 *)\nEND").arg(name);
    }

    QString text;
    std::vector<VariableInfo> vars;
    QStringList errors;
    QList<quint32> offsets;
    QStringList calls;

    QString generateIECCode(quint32 lineOffset) override
    {
        offsets.append(lineOffset);
        this->m_mapLine = {{1, LineInfo{lineOffset + 1, 0}}};
        this->m_breakPoint = {{1, 1}};
        this->m_mapIecToOrigin = {{lineOffset, BreakPointInfo{0, this->fileName().toStdString(), 1, 0, 0, 0, {}, 0}}};
        this->m_mapIecToPouVar = {{lineOffset, ZELEditor::PouVarInfo{this->fileName(), 1}}};
        this->m_mapIecToPouVarEditor = this->m_mapIecToPouVar;
        this->m_varInfo = vars;
        this->m_errorStr = errors;
        return text;
    }
    void varNameRefactor(const QString& oldName, const QString& newName,
                         const QList<CrossReferenceInfo>& references) override
    {
        calls.append(QStringLiteral("varNameRefactor %1>%2 [%3]").arg(oldName, newName, refs(references)));
    }
    void refactorVarEditor(const QList<std::pair<CrossReferenceInfo, bool>>& references) override
    {
        calls.append(QStringLiteral("refactorVarEditor %1").arg(references.size()));
    }
    void globalVarListChange(const ZELEditor::VariableManager*) override
    {
        calls.append(QStringLiteral("globalVarListChange"));
    }
    void showErrorVar(unsigned long long line, bool inTable) override
    {
        calls.append(QStringLiteral("showErrorVar %1 %2").arg(line).arg(inTable));
    }
    void showCode(unsigned int section, unsigned long long line) override
    {
        calls.append(QStringLiteral("showCode %1 %2").arg(section).arg(line));
    }
    void selectVarListItemByAddress(const QString& varName, const QString& address) override
    {
        calls.append(QStringLiteral("select %1 %2").arg(varName, address));
    }
    void setGenContent(const QString& declarations) override
    {
        calls.append(QStringLiteral("setGenContent ") + declarations);
    }
};

class Text : public Recorder<ZELEditor::TextViewer>
{
public:
    using Recorder::Recorder;
    void setGenBodyContent(const QString& body) override { calls.append(QStringLiteral("setGenBodyContent ") + body); }
};

class Body : public ZELEditor::ExtraViewer
{
public:
    Body(const QString& name, unsigned int line)
        : ExtraViewer(0)
    {
        m_mapLine = {{1, LineInfo{line, 0}}};
        setObjectName(name);
    }
    QStringList calls;
    void varNameRefactor(const QString& oldName, const QString& newName,
                         const QList<CrossReferenceInfo>& references) override
    {
        calls.append(QStringLiteral("varNameRefactor %1>%2 [%3]").arg(oldName, newName, refs(references)));
    }
};

class Chart : public Recorder<ZELEditor::SFCViewer>
{
public:
    using Recorder::Recorder;
    void addAction(const QString& name, unsigned int line) { m_actions.insert(name, new Body(name, line)); }
    void addTransition(const QString& name, unsigned int line) { m_transitions.insert(name, new Body(name, line)); }
    Body* action(const QString& name) const { return static_cast<Body*>(m_actions.value(name)); }
    Body* transition(const QString& name) const { return static_cast<Body*>(m_transitions.value(name)); }
    ~Chart() override
    {
        qDeleteAll(m_actions);
        qDeleteAll(m_transitions);
    }
};

class TypeEditor : public ZELEditor::DUTVarView
{
public:
    explicit TypeEditor(const QString& name, QString body)
        : DUTVarView(name)
        , text(std::move(body))
    {
    }
    QString text;
    QList<quint32> offsets;
    QStringList calls;
    QString generateIECCode(quint32 lineOffset) override
    {
        offsets.append(lineOffset);
        m_mapIecToPouVar = {{lineOffset, ZELEditor::PouVarInfo{fileName(), 0}}};
        return text;
    }
    void showErrorVar(unsigned long long line, bool inTable) override
    {
        calls.append(QStringLiteral("showErrorVar %1 %2").arg(line).arg(inTable));
    }
};

class ListEditor : public ZELEditor::GlobalVarView
{
public:
    QStringList calls;
    void showErrorVar(unsigned long long line, bool inTable) override
    {
        calls.append(QStringLiteral("showErrorVar %1 %2").arg(line).arg(inTable));
    }
    void selectVarListItemByAddress(const QString& varName, const QString& address) override
    {
        calls.append(QStringLiteral("select %1 %2").arg(varName, address));
    }
};

} // namespace RecordingEditors
