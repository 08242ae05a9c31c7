#include "baseviewer.h"

namespace ZELEditor {

BaseViewer::BaseViewer(const QString& fileName, QWidget* parent)
    : QWidget(parent)
    , m_fileName(fileName)
{
}

QString BaseViewer::generateIECCode(quint32)
{
    return QString();
}

void BaseViewer::searchForCrossReference(const QString&, QList<CrossReferenceInfo>&, const QString&,
                                         REFACTOROBJECTTYPE)
{
}

bool BaseViewer::searchForCrossReference(const QString&, QList<ZELStudio::VarAttribute>&, QList<CrossReferenceInfo>&,
                                         const QString&)
{
    return false;
}

void BaseViewer::locateOnCross(const CrossReferenceInfo&) {}

void BaseViewer::getRefInfoList(QList<std::pair<CrossReferenceInfo, bool>>&) {}

void BaseViewer::varNameRefactor(const QString&, const QString&, const QList<CrossReferenceInfo>&) {}

void BaseViewer::refactorVarEditor(const QList<std::pair<CrossReferenceInfo, bool>>&) {}

void BaseViewer::globalVarListChange(const VariableManager*) {}

void BaseViewer::showErrorVar(unsigned long long, bool) {}

void BaseViewer::showCode(unsigned int sectionNum, unsigned long long line)
{
    m_shownSection = sectionNum;
    m_shownLine = line;
}

void BaseViewer::selectVarListItemByAddress(const QString&, const QString&) {}

void BaseViewer::setGenContent(const QString&) {}

void BaseViewer::globalVarCommentChange(const QString&, const QString&, const QString&, const QString&,
                                        const QString&)
{
}

} // namespace ZELEditor
