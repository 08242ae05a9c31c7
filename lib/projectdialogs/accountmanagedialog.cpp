#include "accountmanagedialog.h"

#include "plcopenproject.h"
#include "store/messagesink.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {
const QString kAdministrator = QStringLiteral("Administrator");
enum Column { NameColumn, LevelColumn, PasswordColumn };
} // namespace

AccountManageDialog::AccountManageDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Accounts"));
    auto* layout = new QVBoxLayout(this);
    m_table = new QTableWidget(0, 3, this);
    m_table->setObjectName(QStringLiteral("tableWidgetAccounts"));
    m_table->setHorizontalHeaderLabels({tr("User name"), tr("Level"), tr("New password")});
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Wide enough for the three headers in either language and a password,
    // so that no column is cut and no scroll bar appears.
    int width = m_table->verticalHeader()->sizeHint().width() + 2 * m_table->frameWidth() + 4;
    for (int column = NameColumn; column <= PasswordColumn; ++column) {
        const int columnWidth =
            qMax(m_table->horizontalHeader()->sectionSizeHint(column), column == PasswordColumn ? 160 : 110);
        if (column != PasswordColumn)
            m_table->setColumnWidth(column, columnWidth);
        width += columnWidth;
    }
    m_table->setMinimumWidth(width);
    layout->addWidget(m_table);
    auto* rowButtons = new QHBoxLayout;
    auto* add = new QPushButton(tr("Add"), this);
    auto* remove = new QPushButton(tr("Delete"), this);
    rowButtons->addWidget(add);
    rowButtons->addWidget(remove);
    rowButtons->addStretch();
    layout->addLayout(rowButtons);
    connect(add, &QPushButton::clicked, this, [this] { addRow(QString(), QStringLiteral("Level2"), false); });
    connect(remove, &QPushButton::clicked, this, [this] {
        const int row = m_table->currentRow();
        if (row >= 0 && m_table->item(row, NameColumn) &&
            m_table->item(row, NameColumn)->text() != kAdministrator)
            m_table->removeRow(row);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &AccountManageDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &AccountManageDialog::reject);
    layout->addWidget(buttons);
}

void AccountManageDialog::initPouTree(QTreeWidgetItem* pouRoot)
{
    m_pouRoot = pouRoot;
}

bool AccountManageDialog::administratorLoggedIn(const PLCOPENProject& project)
{
    for (const auto& user : project.users.users) {
        if (user && user->active == QLatin1String("true"))
            return user->name == kAdministrator;
    }
    return false;
}

bool AccountManageDialog::initDialog(std::shared_ptr<PLCOPENProject> project)
{
    if (!project || !administratorLoggedIn(*project)) {
        ProjectMessages::critical(QString(), tr("Only the administrator can manage the accounts"));
        return false;
    }
    m_project = std::move(project);
    m_table->setRowCount(0);
    for (const auto& user : m_project->users.users) {
        if (user)
            addRow(user->name, user->accessAuthority, user->name == kAdministrator);
    }
    return true;
}

void AccountManageDialog::addRow(const QString& name, const QString& level, bool builtIn)
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    auto* nameItem = new QTableWidgetItem(name);
    if (builtIn)
        nameItem->setFlags(nameItem->flags() & ~Qt::ItemIsEditable);
    m_table->setItem(row, NameColumn, nameItem);
    auto* levels = new QComboBox(m_table);
    levels->addItems(m_project ? m_project->users.accessLevels : QList<QString>{});
    levels->setCurrentText(level);
    levels->setEnabled(!builtIn);
    m_table->setCellWidget(row, LevelColumn, levels);
    auto* password = new QLineEdit(m_table);
    password->setEchoMode(QLineEdit::Password);
    m_table->setCellWidget(row, PasswordColumn, password);
}

void AccountManageDialog::accept()
{
    if (!m_project) {
        QDialog::accept();
        return;
    }
    std::vector<std::shared_ptr<User>> accounts;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QString name = m_table->item(row, NameColumn) ? m_table->item(row, NameColumn)->text().trimmed() : QString();
        if (name.isEmpty())
            continue;
        std::shared_ptr<User> account;
        for (const auto& user : m_project->users.users) {
            if (user && user->name == name)
                account = user;
        }
        const QString password = static_cast<QLineEdit*>(m_table->cellWidget(row, PasswordColumn))->text();
        if (!account) {
            if (password.isEmpty()) {
                ProjectMessages::critical(QString(), tr("A new account needs a password"));
                return;
            }
            account = std::make_shared<User>();
            account->name = name;
            account->active = QStringLiteral("false");
        }
        if (!password.isEmpty())
            account->setPassword(password);
        if (name != kAdministrator)
            account->accessAuthority = static_cast<QComboBox*>(m_table->cellWidget(row, LevelColumn))->currentText();
        accounts.push_back(account);
    }
    m_project->users.users = accounts;
    QDialog::accept();
}

} // namespace ZELStudio
