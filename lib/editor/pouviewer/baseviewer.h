#pragma once

// STAND-IN of the POU editor window base. The project tree asks it for the
// POU's IEC text from a given line and then reads the maps that text
// produced; it hands it renames, global list changes and code positions.
// Every operation is virtual: the editor areas (and tests) override them.
// The stand-in generates nothing and ignores what it is told.

#include "crossreferenceinfo.h"
#include "debugsolution.h"
#include "varattribute.h"

#include <QStringList>
#include <QWidget>

#include <map>
#include <vector>

namespace ZELEditor {

class VariableManager;

class BaseViewer : public QWidget
{
    Q_OBJECT
public:
    using LineMapOfPou = std::map<unsigned long long, ZELStudio::LineInfo>;
    // Line -> 0 breakpoint ring (disabled), 1 set.
    using BreakPointMap = std::map<unsigned long long, int>;

    explicit BaseViewer(const QString& fileName = QString(), QWidget* parent = nullptr);

    QString fileName() const { return m_fileName; }
    void setFileName(const QString& name) { m_fileName = name; }

    // The POU's IEC text, its first line numbered lineOffset; refills the
    // maps below.
    virtual QString generateIECCode(quint32 lineOffset);
    const LineMapOfPou& getMapLine() const { return m_mapLine; }
    const BreakPointMap& getBreakPoint() const { return m_breakPoint; }
    const ZELStudio::IecToOriginMap& getMapIecToOrigin() const { return m_mapIecToOrigin; }
    const ZELStudio::IecToPouVarMap& getMapIecToPouVar() const { return m_mapIecToPouVar; }
    const ZELStudio::IecToPouVarMap& getMapIecToPouVarEditor() const { return m_mapIecToPouVarEditor; }
    const std::vector<ZELStudio::VariableInfo>& getVarInfo() const { return m_varInfo; }
    QStringList getErrorStr() const { return m_errorStr; }

    // ---- cross reference (the editor areas give each window its search)
    // Body language: 0 ST, 1 LD, 3 FBD, 4 SFC.
    virtual int getLanType() const { return 0; }
    // Appends one record per place of the body where key occurs as kind
    // reads it (a local name, "list.variable", an I/O variable); keeps them
    // for getRefInfoList.
    virtual void searchForCrossReference(const QString& key, QList<CrossReferenceInfo>& found, const QString& third,
                                         REFACTOROBJECTTYPE kind);
    // Whether the POU declares name (ignoring case); appends its
    // declaration and declaration record.
    virtual bool searchForCrossReference(const QString& name, QList<ZELStudio::VarAttribute>& declarations,
                                         QList<CrossReferenceInfo>& found, const QString& third);
    // Shows the place of a record (access 2: the declaration row).
    virtual void locateOnCross(const CrossReferenceInfo& record);
    virtual void getRefInfoList(QList<std::pair<CrossReferenceInfo, bool>>& list);

    virtual void varNameRefactor(const QString& oldName, const QString& newName,
                                 const QList<CrossReferenceInfo>& references);
    virtual void refactorVarEditor(const QList<std::pair<CrossReferenceInfo, bool>>& references);
    // The device's global names changed; null: read them again.
    virtual void globalVarListChange(const VariableManager* manager);
    virtual void showErrorVar(unsigned long long line, bool inTable);
    // Brings a place of the body into view: a line (of a section of a
    // graphic body). The stand-in only remembers it.
    virtual void showCode(unsigned int sectionNum, unsigned long long line);
    unsigned int shownSection() const { return m_shownSection; }
    unsigned long long shownLine() const { return m_shownLine; }
    virtual void selectVarListItemByAddress(const QString& varName, const QString& address);
    // Generated declarations for the variable part.
    virtual void setGenContent(const QString& declarations);
    // A global variable's comment changed; the LD editor shows comments in
    // its graphic, the others ignore it.
    virtual void globalVarCommentChange(const QString& varName, const QString& comment, const QString& gvlName,
                                        const QString& dutName, const QString& deviceName);

protected:
    QString m_fileName;
    LineMapOfPou m_mapLine;
    BreakPointMap m_breakPoint;
    ZELStudio::IecToOriginMap m_mapIecToOrigin;
    ZELStudio::IecToPouVarMap m_mapIecToPouVar;
    ZELStudio::IecToPouVarMap m_mapIecToPouVarEditor;
    std::vector<ZELStudio::VariableInfo> m_varInfo;
    QStringList m_errorStr;
    unsigned int m_shownSection = 0;
    unsigned long long m_shownLine = 0;
};

} // namespace ZELEditor
