#include "steplistwidget.h"

#include "itemstepwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

StepListWidget::StepListWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("StepListWidget{background: transparent;}"));
    m_leftButton = new QPushButton(QStringLiteral("<"), this);
    m_rightButton = new QPushButton(QStringLiteral(">"), this);
    for (QPushButton* button : {m_leftButton, m_rightButton}) {
        button->setFixedSize(25, 25);
        button->hide();
    }
    m_itemLayout = new QHBoxLayout;
    m_itemLayout->setSpacing(8);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(8);
    layout->addSpacing(15);
    layout->addWidget(m_leftButton);
    layout->addLayout(m_itemLayout);
    layout->addWidget(m_rightButton);
    layout->addSpacing(15);
    layout->addStretch();
    connect(m_leftButton, &QPushButton::clicked, this, &StepListWidget::slot_toLeft);
    connect(m_rightButton, &QPushButton::clicked, this, &StepListWidget::slot_toRigit);
}

void StepListWidget::setStepList(const QStringList& names)
{
    while (QLayoutItem* item = m_itemLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_items.clear();
    m_separators.clear();
    for (int i = 0; i < names.size(); ++i) {
        auto* entry = new ItemStepWidget(this);
        entry->setName(names.at(i));
        entry->setNumber(m_items.size());
        connect(entry, &ItemStepWidget::sig_btnClicked, this, &StepListWidget::slot_btnClicked);
        m_items << entry;
        m_itemLayout->addWidget(entry);
        if (i + 1 < names.size()) {
            auto* spacer = new QLabel(this);
            spacer->setStyleSheet(QStringLiteral("QLabel{background: transparent; border: 0px;}"));
            spacer->setFixedSize(20, 1);
            m_separators << spacer;
            m_itemLayout->addWidget(spacer);
        }
    }
    refreshVisible();
}

void StepListWidget::setMaxVisibleItems(int count)
{
    m_maxVisibleItems = count;
    refreshVisible();
}

void StepListWidget::refreshVisible()
{
    const int n = m_items.size();
    const int f = m_firstVisibleIndex;
    const int m = m_maxVisibleItems;
    if (n < m) {
        m_leftButton->setVisible(false);
        m_rightButton->setVisible(false);
    } else {
        m_leftButton->setVisible(f != 0);
        m_rightButton->setVisible(n - m != f);
    }
    for (int i = 0; i < n; ++i)
        m_items.at(i)->setVisible(f <= i && i < f + m);
    for (int i = 0; i < m_separators.size(); ++i)
        m_separators.at(i)->setVisible(n > 1 && f <= i && i < f + m - 1);
}

void StepListWidget::setCurrentStep(int number)
{
    highlight(number);
}

void StepListWidget::slot_btnClicked(int number)
{
    highlight(number);
    emit sig_btnClicked(number);
}

void StepListWidget::slot_currentIndexChanged(int number)
{
    highlight(number);
}

void StepListWidget::slot_toLeft()
{
    --m_firstVisibleIndex;
    refreshVisible();
}

void StepListWidget::slot_toRigit()
{
    ++m_firstVisibleIndex;
    refreshVisible();
}

void StepListWidget::highlight(int number)
{
    for (int i = 0; i < m_items.size(); ++i)
        m_items.at(i)->setChecked(i == number);
}
