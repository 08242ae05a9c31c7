#pragma once

// STAND-IN of the configuration wizard's row widget, until the wizard host
// lands under the same name: a row with the page title that reports its
// key when clicked.

#include <QLabel>
#include <QString>
#include <QWidget>

class QMouseEvent;

namespace ZELStudio {

class WizardItem : public QWidget
{
    Q_OBJECT
public:
    WizardItem(const QString& name, const QString& text, QWidget* parent = nullptr);

    QString name() const { return m_name; }
    QString text() const { return m_label->text(); }

signals:
    void clickItem(QString name);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString m_name;
    QLabel* m_label = nullptr;
};

} // namespace ZELStudio
