// STAND-IN: see wizarditem.h.

#include "wizarditem.h"

#include <QHBoxLayout>
#include <QMouseEvent>

namespace ZELStudio {

WizardItem::WizardItem(const QString& name, const QString& text, QWidget* parent) : QWidget(parent), m_name(name)
{
    setObjectName(name);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 2);
    m_label = new QLabel(text, this);
    layout->addWidget(m_label);
}

void WizardItem::mousePressEvent(QMouseEvent* event)
{
    emit clickItem(m_name);
    QWidget::mousePressEvent(event);
}

} // namespace ZELStudio
