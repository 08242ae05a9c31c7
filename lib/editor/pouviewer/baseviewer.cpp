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

void BaseViewer::varNameRefactor(const QString&, const QString&, const QList<CrossReferenceInfo>&) {}

void BaseViewer::refactorVarEditor(const QList<QPair<CrossReferenceInfo, bool>>&) {}

void BaseViewer::globalVarListChange(const VariableManager*) {}

void BaseViewer::showErrorVar(unsigned long long, bool) {}

void BaseViewer::showCode(unsigned int, unsigned long long) {}

void BaseViewer::selectVarListItemByAddress(const QString&, const QString&) {}

void BaseViewer::setGenContent(const QString&) {}

void BaseViewer::globalVarCommentChange(const QString&, const QString&, const QString&, const QString&,
                                        const QString&)
{
}

} // namespace ZELEditor
