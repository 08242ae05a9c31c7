#include "wizardtitlebar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>

WizardTitleBar::WizardTitleBar(QWidget* parent) : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WizardTitleBar"));
    const auto label = [this](const char* name, const QString& text) {
        auto* result = new QLabel(text, this);
        result->setObjectName(QLatin1String(name));
        result->setStyleSheet(QStringLiteral("#%1 {color: rgb(255, 255, 255);}").arg(QLatin1String(name)));
        return result;
    };
    m_labelGroup = label("labelGroup", QString());
    m_labelPoint = label("labelPoint", tr(">"));
    m_labelStep = label("labelStep", QString());
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(9);
    layout->setContentsMargins(20, 0, 0, 0);
    layout->addWidget(m_labelGroup);
    layout->addWidget(m_labelPoint);
    layout->addWidget(m_labelStep);
    layout->addStretch();
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(40);
    setObjectName(QStringLiteral("TarselWizardTitleBar"));
}

void WizardTitleBar::setGroup(const QString& group)
{
    m_labelGroup->setText(group);
}

void WizardTitleBar::setStep(const QString& step)
{
    m_labelStep->setText(step);
}

void WizardTitleBar::setGroupAndStep(const QString& group, const QString& step)
{
    setGroup(group);
    setStep(step);
}

QString WizardTitleBar::group() const
{
    return m_labelGroup->text();
}

QString WizardTitleBar::step() const
{
    return m_labelStep->text();
}

void WizardTitleBar::setBackGroundColor(const QColor& colour)
{
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, QPalette::Window, colour);
    setPalette(palette);
    update();
}

void WizardTitleBar::setTextColor(const QColor& colour)
{
    for (QLabel* label : {m_labelGroup, m_labelPoint, m_labelStep}) {
        QPalette palette = label->palette();
        palette.setBrush(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    update();
}

void WizardTitleBar::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
