#pragma once

// STAND-IN of the editor of an SFC action or transition body: its line map
// after generation, its body language and renames.

#include "crossreferenceinfo.h"
#include "debugsolution.h"

#include <QWidget>

#include <map>

namespace ZELEditor {

class ExtraViewer : public QWidget
{
    Q_OBJECT
public:
    explicit ExtraViewer(int language = 0, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_language(language)
    {
    }

    // 0 ST, 1 LD.
    int getLanType() const { return m_language; }
    const std::map<unsigned long long, ZELStudio::LineInfo>& getMapLine() const { return m_mapLine; }
    // The search of the body, as the POU windows search theirs; hasLocal:
    // the chart's POU declares the key's variable itself, so a global key
    // only matches in its "list.variable" form.
    virtual void searchForCrossReference(const QString&, QList<CrossReferenceInfo>&, const QString&,
                                         REFACTOROBJECTTYPE, bool)
    {
    }
    virtual void locateOnCross(const CrossReferenceInfo&) {}
    virtual void varNameRefactor(const QString&, const QString&, const QList<CrossReferenceInfo>&) {}
    // As the POU editor's: only an LD body shows comments.
    virtual void globalVarCommentChange(const QString&, const QString&, const QString&, const QString&,
                                        const QString&)
    {
    }

protected:
    int m_language = 0;
    std::map<unsigned long long, ZELStudio::LineInfo> m_mapLine;
};

} // namespace ZELEditor
