#pragma once

// The add-data-type dialog: a name and the kind, structure or enumeration.

#include <QDialog>
#include <QSet>

class QLineEdit;
class QRadioButton;
class QPushButton;

namespace ZELStudio {

class AddDUTDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AddDUTDialog(QWidget* parent = nullptr);

    void setNames(const QSet<QString>& names);
    QString getName() const;
    // 0 structure, 1 enumeration.
    int getDataType() const;
    // The message that Open would show; empty when the name is accepted.
    QString refusal() const;

    QRadioButton* enumButton() const { return rb_enum; }

private slots:
    void on_btn_open_clicked();
    void on_btn_cancel_clicked();

private:
    QLineEdit* lineEdit_name = nullptr;
    QRadioButton* rb_struct = nullptr;
    QRadioButton* rb_enum = nullptr;
    QSet<QString> m_names;
};

} // namespace ZELStudio
