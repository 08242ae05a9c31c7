#pragma once

// The cells of the task editor's call table: column 0 picks one of the
// device's programs, column 1 edits the call's notes. A pick reaches the
// task only when the user makes it, never while the editor is filled.

#include <QStyledItemDelegate>

namespace ZELStudio {

class TaskEditor;

class TaskTableDelegation : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit TaskTableDelegation(TaskEditor* editor);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    void modifyDocument(const QModelIndex& index, const QString& text);

private:
    TaskEditor* m_editor;
};

} // namespace ZELStudio
