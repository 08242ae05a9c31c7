#include "stepitemwidget.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

namespace ZELStudio {

namespace {
const char* const Grey = "color:#8c8c8c;";
}

StepItemWidget::StepItemWidget(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("StepItemWidget"));
    resize(205, 30);
    setMinimumHeight(30);
    m_tbtStepCheck = new QToolButton(this);
    m_tbtStepCheck->setAutoRaise(true);
    m_tbtStepCheck->setEnabled(false);
    m_labelStepName = new QLabel(this);
    m_labelStepName->setStyleSheet(QLatin1String(Grey));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(m_tbtStepCheck);
    layout->addWidget(m_labelStepName);
    layout->addStretch();
}

void StepItemWidget::setStepName(const QString& name)
{
    m_labelStepName->setText(name);
}

QString StepItemWidget::stepName() const
{
    return m_labelStepName->text();
}

void StepItemWidget::showCheck(bool shown)
{
    m_tbtStepCheck->setIcon(shown ? QIcon(QStringLiteral(":/resource/images/success.png")) : QIcon());
    // Kept beside the icon: the picture may be absent where the program's
    // resources are not linked in.
    m_tbtStepCheck->setProperty("checkMark", shown);
}

void StepItemWidget::setItemChecked(bool checked)
{
    m_itemChecked = checked;
    showCheck(checked);
    m_labelStepName->setStyleSheet(checked ? QStringLiteral("color:black;") : QLatin1String(Grey));
    update();
}

void StepItemWidget::setAsCurrentItem(bool current)
{
    if (current) {
        m_labelStepName->setStyleSheet(QStringLiteral("color:#2966a7;"));
    } else {
        // A step that stops being current shows unchecked until the
        // container checks it again.
        m_itemChecked = false;
        showCheck(false);
        m_labelStepName->setStyleSheet(QLatin1String(Grey));
    }
    update();
}

void StepItemWidget::restoreDefault()
{
    m_itemChecked = false;
    showCheck(false);
    m_labelStepName->setStyleSheet(QLatin1String(Grey));
    update();
}

} // namespace ZELStudio
