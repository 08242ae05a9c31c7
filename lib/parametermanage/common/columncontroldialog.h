#pragma once

#include <QDialog>

#include <set>

class QListWidget;
class QListWidgetItem;
class QTabWidget;

// A pop-up list of check boxes, one per offered column, that shows or hides
// that column in every tree view page of a tab widget at once.
class ColumnControlDialog : public QDialog
{
    Q_OBJECT
public:
    ColumnControlDialog(QTabWidget* tabWidget, const std::set<int>& columns, QWidget* parent = nullptr);

    QListWidget* listWidget() const { return m_list; }

public slots:
    void onItemChanged(QListWidgetItem* item);

private:
    QTabWidget* m_tabWidget;
    QListWidget* m_list;
};
