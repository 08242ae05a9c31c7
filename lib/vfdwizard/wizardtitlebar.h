#pragma once

// The bar above a wizard page: group name, ">" and step name.

#include <QFrame>

class QLabel;

class WizardTitleBar : public QFrame
{
    Q_OBJECT
public:
    explicit WizardTitleBar(QWidget* parent = nullptr);

    void setGroup(const QString& group);
    void setStep(const QString& step);
    void setGroupAndStep(const QString& group, const QString& step);
    void setBackGroundColor(const QColor& colour);
    void setTextColor(const QColor& colour);

    QString group() const;
    QString step() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_labelGroup = nullptr;
    QLabel* m_labelPoint = nullptr;
    QLabel* m_labelStep = nullptr;
};
