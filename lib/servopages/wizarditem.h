#pragma once

// One row of a wizard's step list: a flat, left-aligned push button that
// shows the step's display text and reports the step's name when clicked.
// The owner puts the entry into a QListWidget row whose user-role data is
// the same name, and sizes the list from getVisibleNameWidth().

#include <QString>
#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace ZELStudio {

class WizardItem : public QWidget
{
    Q_OBJECT
public:
    WizardItem(const QString& name, const QString& text, QWidget* parent = nullptr);
    ~WizardItem() override;

    QString getName() const { return m_name; }
    QString text() const;
    // Advance of the button's text in the button's font, margins not added.
    int getVisibleNameWidth() const;

signals:
    void clickItem(QString name);

private slots:
    void on_pushButton_clicked();

private:
    QVBoxLayout* m_layout = nullptr;
    QPushButton* m_button = nullptr;
    QString m_name;
};

} // namespace ZELStudio
