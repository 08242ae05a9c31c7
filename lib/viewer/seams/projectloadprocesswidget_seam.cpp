#include "projectloadprocesswidget_seam.h"

#include <QHBoxLayout>
#include <QProgressBar>

namespace ZELStudio {

ProjectLoadProcessWidget::ProjectLoadProcessWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    m_bar = new QProgressBar(this);
    m_bar->setFixedWidth(120);
    m_label = new QLabel(this);
    layout->addWidget(m_bar);
    layout->addWidget(m_label);
}

void ProjectLoadProcessWidget::processInfo(const int& index, const int& count, const QString& text)
{
    m_bar->setRange(0, qMax(1, count));
    m_bar->setValue(index + 1);
    m_label->setText(text);
    setVisible(index + 1 != count);
}

} // namespace ZELStudio
