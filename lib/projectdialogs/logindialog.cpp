#include "logindialog.h"

#include "plcopenproject.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ZELStudio {

LoginDialog::LoginDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Login"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_userName = new QLineEdit(this);
    m_userName->setObjectName(QStringLiteral("lineEditUserName"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("lineEditPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    form->addRow(tr("User name"), m_userName);
    form->addRow(tr("Password"), m_password);
    layout->addLayout(form);
    m_message = new QLabel(this);
    layout->addWidget(m_message);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &LoginDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LoginDialog::reject);
    layout->addWidget(buttons);
}

void LoginDialog::setAccounts(std::shared_ptr<PLCOPENProject> project)
{
    m_project = std::move(project);
}

bool LoginDialog::tryLogin(const QString& userName, const QString& password)
{
    if (!m_project)
        return false;
    std::shared_ptr<User> match;
    for (const auto& user : m_project->users.users) {
        if (user && user->name == userName && user->checkPassword(password)) {
            match = user;
            break;
        }
    }
    if (!match)
        return false;
    for (const auto& user : m_project->users.users) {
        if (user)
            user->active = user == match ? QStringLiteral("true") : QStringLiteral("false");
    }
    return true;
}

void LoginDialog::accept()
{
    if (tryLogin(m_userName->text(), m_password->text())) {
        QDialog::accept();
        return;
    }
    m_password->clear();
    m_message->setText(tr("The user name or the password is wrong"));
}

} // namespace ZELStudio
