#include "tasktabledelegation.h"

#include "statemachine.h"
#include "taskeditor.h"

#include <QComboBox>
#include <QPlainTextEdit>

namespace ZELStudio {

TaskTableDelegation::TaskTableDelegation(TaskEditor* editor)
    : QStyledItemDelegate(editor)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("TaskTableDelegation"));
}

QWidget* TaskTableDelegation::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex& index) const
{
    const auto* machine = ZELDebugger::StateMachine::sm_pInstance;
    if (machine && machine->getCurrentState() == ZELDebugger::StateMachine::Online)
        return nullptr;
    if (index.column() == 0)
        return new QComboBox(parent);
    return new QPlainTextEdit(parent);
}

void TaskTableDelegation::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        const QStringList names = m_editor->getPouNames();
        if (names.isEmpty()) {
            box->addItem(text);
            return;
        }
        box->addItems(names);
        // A call of a program that is gone shows no choice; only a pick of
        // the user renames it.
        box->setCurrentIndex(names.indexOf(text));
        connect(box, qOverload<int>(&QComboBox::activated), this, [this, box](int row) {
            box->setProperty("picked", true);
            m_editor->renamePouInstance(box->itemText(row));
        });
        return;
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(editor))
        edit->appendPlainText(text);
}

void TaskTableDelegation::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        if (box->property("picked").toBool())
            model->setData(index, box->currentText());
        return;
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(editor)) {
        model->setData(index, edit->toPlainText());
        emit const_cast<TaskTableDelegation*>(this)->modifyDocument(index, edit->toPlainText());
    }
}

void TaskTableDelegation::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                               const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

} // namespace ZELStudio
