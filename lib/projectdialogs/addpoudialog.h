#pragma once

// The add-POU dialog: name, kind (program, function block, function),
// language (ST or LD) and, for a function, the return type, picked in the
// input assistant from the standard types, the built-in structures, the
// project's data types and the library groups.

#include "libmanager.h"
#include "pou.h"

#include <QDialog>
#include <QList>
#include <QSet>
#include <QStringList>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ZELEditor {
class EntryHelperDialog;
}

namespace ZELStudio {

class AddPouDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AddPouDialog(QWidget* parent = nullptr);

    void setPousName(QSet<QString>& names);
    void setPouType(ZELStudio::PouType type);
    void setLibNames(QStringList names);
    void setDataTypeList(QStringList& names);
    void setLibCategoryList(QList<LibManager::TypeName>& groups);

    QString getPouName() const;
    int getPouType() const;
    int getPouLanguage() const;
    // The return type, trimmed, whatever kind is chosen.
    QString getFunctionReturnValue() const;

    void InitLanguage();
    // The message that Ok would show; empty when the entry is accepted.
    QString refusal() const;

    // The groups the return-type picker shows (for tests).
    const QList<LibManager::TypeName>& typeGroups() const { return m_groups; }
    // Runs the picker modally; tests put their own run in its place.
    std::function<int(ZELEditor::EntryHelperDialog&)> runPicker;

private slots:
    void on_radioButtonPrg_toggled(bool checked);
    void on_radioButtonFb_toggled(bool checked);
    void on_radioButtonFun_toggled(bool checked);
    void on_pushButtonRtType_clicked();
    void on_pushButtonOk_clicked();
    void on_pushButtonCancel_clicked();

private:
    void enableReturnType(bool enabled);

    QLineEdit* lineEditName = nullptr;
    QRadioButton* radioButtonPrg = nullptr;
    QRadioButton* radioButtonFb = nullptr;
    QRadioButton* radioButtonFun = nullptr;
    QLineEdit* lineEditRtType = nullptr;
    QPushButton* pushButtonRtType = nullptr;
    QComboBox* comboBoxLan = nullptr;
    QSet<QString> m_names;
    QStringList m_libNames;
    QStringList m_dataTypes;
    QList<LibManager::TypeName> m_groups;
};

} // namespace ZELStudio
