#pragma once

// One step of the current group in the wizard's step list: a check mark once
// passed, and a colour for the step shown.

#include <QVariant>
#include <QWidget>

class QLabel;
class QToolButton;

namespace ZELStudio {

class StepItemWidget : public QWidget
{
    Q_OBJECT
public:
    explicit StepItemWidget(QWidget* parent = nullptr);

    void setStepName(const QString& name);
    QString stepName() const;
    void setUserData(const QVariant& data) { m_userData = data; }
    QVariant userData() const { return m_userData; }
    void setItemChecked(bool checked);
    bool itemChecked() const { return m_itemChecked; }
    void setAsCurrentItem(bool current);
    void restoreDefault();

    QToolButton* checkButton() const { return m_tbtStepCheck; }
    QLabel* nameLabel() const { return m_labelStepName; }

private:
    void showCheck(bool shown);

    QToolButton* m_tbtStepCheck = nullptr;
    QLabel* m_labelStepName = nullptr;
    QVariant m_userData;
    bool m_itemChecked = false;
};

} // namespace ZELStudio
