#pragma once

// One group of the group bar: its number badge and its name button.

#include <QWidget>

class QPushButton;
class StepIconLabel;

class ItemStepWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ItemStepWidget(QWidget* parent = nullptr);

    int number() const { return m_number; }
    void setNumber(int number);
    QString getName() const;
    void setName(const QString& name);
    void setChecked(bool checked);

    StepIconLabel* iconLabel() const { return m_iconLabel; }
    QPushButton* button() const { return m_button; }

signals:
    void sig_btnClicked(int number);

private slots:
    void btnClicked(const QString& number);

private:
    int m_number = 0;
    StepIconLabel* m_iconLabel = nullptr;
    QPushButton* m_button = nullptr;
};
