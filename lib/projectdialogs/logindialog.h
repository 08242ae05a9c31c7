#pragma once

// The login to a project that has accounts besides the built-in
// administrator: accepted when a user name and password match an account
// (passwords compared against their stored verifiers); that account is
// then the logged-in one and every other account is not.

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;

namespace ZELStudio {

class PLCOPENProject;

class LoginDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LoginDialog(QWidget* parent = nullptr);

    void setAccounts(std::shared_ptr<PLCOPENProject> project);
    // Checks the entered account; true marks it logged in.
    bool tryLogin(const QString& userName, const QString& password);

public slots:
    void accept() override;

private:
    std::shared_ptr<PLCOPENProject> m_project;
    QLineEdit* m_userName = nullptr;
    QLineEdit* m_password = nullptr;
    QLabel* m_message = nullptr;
};

} // namespace ZELStudio
