#pragma once

// Which devices of the open project go into a support package: one row
// per device with a check box, none ticked at the start.

#include <QDialog>
#include <QSet>

class QTreeWidget;

namespace ZELStudio {

class SupportPackageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SupportPackageDialog(QWidget* parent = nullptr);

    void initTree();
    QSet<QString> getSelectDevice() const;
    QTreeWidget* deviceList() const { return treeWidget; }

private slots:
    void on_pushButtonOK_clicked();
    void on_pushButtonCancel_clicked();

private:
    QTreeWidget* treeWidget = nullptr;
    QSet<QString> m_selected;
};

} // namespace ZELStudio
