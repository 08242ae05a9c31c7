#include "compilequestiontipswidget_seam.h"

#include <QHBoxLayout>

namespace ZELStudio {

CompileQuestionTipsWidget::CompileQuestionTipsWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(new QLabel(tr("Compile:"), this));
    layout->addWidget(new QLabel(tr("Errors"), this));
    m_errors = new QLabel(QStringLiteral("0"), this);
    layout->addWidget(m_errors);
    layout->addWidget(new QLabel(tr("Warnings"), this));
    m_warnings = new QLabel(QStringLiteral("0"), this);
    layout->addWidget(m_warnings);
}

void CompileQuestionTipsWidget::updateCompileQuestionNumInfo(const QString& errors, const QString& warnings)
{
    m_errors->setText(errors);
    m_warnings->setText(warnings);
}

QString CompileQuestionTipsWidget::errorText() const
{
    return m_errors->text();
}

QString CompileQuestionTipsWidget::warningText() const
{
    return m_warnings->text();
}

} // namespace ZELStudio
