#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ZELStudio {

// The "User permission login" asked before a device's parameter table
// switches to the super administrator. The password it accepts is the
// device description's when the page passes one, else the installation's
// default login password, a setting kept only as a salted verifier.
class InputPasswordDialog : public QDialog
{
    Q_OBJECT
public:
    // The settings key of the default login password's verifier.
    static const char* const DefaultPasswordKey;
    // The default a fresh installation accepts.
    static const char* const FactoryPassword;

    explicit InputPasswordDialog(QWidget* parent = nullptr);
    ~InputPasswordDialog() override;

    void updateCheckPassword(const QString& password);
    // Replaces the installation's default login password.
    static bool setDefaultLoginPassword(const QString& password);
    // The stored verifier of the default password, made from the factory
    // password when there is none yet.
    static QString defaultPasswordVerifier();

private slots:
    void on_checkBoxShowPwd_clicked(bool checked);
    void on_pushButtonOk_clicked();
    void on_pushButtonCancel_clicked();

private:
    void buildForm();

    QLabel* labelPwd = nullptr;
    QLineEdit* lineEditPwd = nullptr;
    QCheckBox* checkBoxShowPwd = nullptr;
    QPushButton* pushButtonOk = nullptr;
    QPushButton* pushButtonCancel = nullptr;
    QString checkVerifier;
};

} // namespace ZELStudio
