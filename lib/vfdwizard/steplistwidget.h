#pragma once

// The wizard's group bar: one numbered entry per group, at most eight shown,
// scrolled by one entry with "<" and ">".

#include <QList>
#include <QStringList>
#include <QWidget>

class ItemStepWidget;
class QHBoxLayout;
class QPushButton;

class StepListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit StepListWidget(QWidget* parent = nullptr);

    void setStepList(const QStringList& names);
    void setMaxVisibleItems(int count);
    void refreshVisible();
    void setCurrentStep(int number);

    const QList<ItemStepWidget*>& items() const { return m_items; }
    const QList<QWidget*>& separators() const { return m_separators; }
    QPushButton* leftButton() const { return m_leftButton; }
    QPushButton* rightButton() const { return m_rightButton; }
    int firstVisibleIndex() const { return m_firstVisibleIndex; }

signals:
    void sig_btnClicked(int number);

public slots:
    void slot_btnClicked(int number);
    void slot_currentIndexChanged(int number);
    void slot_toLeft();
    void slot_toRigit();

private:
    void highlight(int number);

    QList<ItemStepWidget*> m_items;
    QList<QWidget*> m_separators;
    QPushButton* m_leftButton = nullptr;
    QPushButton* m_rightButton = nullptr;
    int m_maxVisibleItems = 8;
    int m_firstVisibleIndex = 0;
    QHBoxLayout* m_itemLayout = nullptr;
};
