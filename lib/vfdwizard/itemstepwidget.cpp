#include "itemstepwidget.h"

#include "stepiconlabel.h"

#include <QHBoxLayout>
#include <QPushButton>

ItemStepWidget::ItemStepWidget(QWidget* parent) : QWidget(parent)
{
    m_iconLabel = new StepIconLabel(this);
    m_iconLabel->setFixedSize(20, 20);
    m_button = new QPushButton(this);
    m_button->setFlat(true);
    m_button->setCheckable(true);
    m_button->setObjectName(QStringLiteral("wizard_step_item_button"));
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(3);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_iconLabel);
    layout->addWidget(m_button);
    setNumber(0);
    connect(m_iconLabel, &StepIconLabel::keyPressed, this, &ItemStepWidget::btnClicked);
    connect(m_button, &QPushButton::clicked, this, [this] { emit sig_btnClicked(m_number); });
}

void ItemStepWidget::setNumber(int number)
{
    m_number = number;
    m_iconLabel->setText(QString::number(number + 1));
}

QString ItemStepWidget::getName() const
{
    return m_button->text();
}

void ItemStepWidget::setName(const QString& name)
{
    m_button->setText(name);
}

void ItemStepWidget::setChecked(bool checked)
{
    m_iconLabel->setChecked(checked);
    m_button->setChecked(checked);
}

void ItemStepWidget::btnClicked(const QString& number)
{
    emit sig_btnClicked(number.toInt() - 1);
}
