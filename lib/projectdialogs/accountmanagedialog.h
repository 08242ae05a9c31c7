#pragma once

// The project's accounts, for the logged-in administrator: lists them and
// lets accounts be added (name, level, password) or removed. The built-in
// administrator account cannot be removed. Changes are made on accept.

#include <QDialog>

#include <memory>

class QTableWidget;
class QTreeWidgetItem;

namespace ZELStudio {

class PLCOPENProject;

class AccountManageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AccountManageDialog(QWidget* parent = nullptr);

    // The POUs an account may be given access to (kept for the access
    // pages; not used by the account list itself).
    void initPouTree(QTreeWidgetItem* pouRoot);
    // True when the logged-in account is the built-in administrator;
    // otherwise says so and returns false.
    bool initDialog(std::shared_ptr<PLCOPENProject> project);
    // Whether the account that is logged in is the administrator account.
    static bool administratorLoggedIn(const PLCOPENProject& project);

public slots:
    void accept() override;

private:
    void addRow(const QString& name, const QString& level, bool builtIn);

    std::shared_ptr<PLCOPENProject> m_project;
    QTreeWidgetItem* m_pouRoot = nullptr;
    QTableWidget* m_table = nullptr;
};

} // namespace ZELStudio
