#pragma once

// The one-field name dialog of the project tree's add and rename commands.
// It closes only on a name that is not in use, no keyword and matches the
// identifier rule, or, in its modes, the folder or the project-name rule.

#include <QDialog>
#include <QSet>
#include <QStringList>

class QLineEdit;
class QPushButton;

namespace ZELStudio {

class AddDialog : public QDialog
{
    Q_OBJECT

public:
    // projectName selects the project-name rule instead of the identifier rule.
    explicit AddDialog(QWidget* parent = nullptr, bool projectName = false);

    void setEditDefaultText(const QString& text);
    void setNames(QSet<QString>& names);
    void setLibNames(QStringList names);
    void setIsFolder(bool folder);
    // The name exactly as typed.
    QString getName() const;

    // The message that Ok would show for the text now typed; empty when the
    // name is accepted.
    QString refusal() const;

private slots:
    void on_pushButtonOk_clicked();
    void on_pushButtonCancel_clicked();

private:
    QLineEdit* lineEditName = nullptr;
    QPushButton* pushButtonOk = nullptr;
    QPushButton* pushButtonCancel = nullptr;
    QSet<QString> m_names;
    QStringList m_libNames;
    bool m_isFolder = false;
    const bool m_projectName;
};

} // namespace ZELStudio
