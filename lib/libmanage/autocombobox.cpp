#include "autocombobox.h"

#include <QLineEdit>

AutoComboBox::AutoComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    // Terms are kept by focusOutEvent, not by Return.
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->setPlaceholderText(tr("Input key word for search"));
}

void AutoComboBox::focusOutEvent(QFocusEvent* event)
{
    lineEdit()->clearFocus();
    QComboBox::focusOutEvent(event);
    const QString text = currentText();
    if (text.isEmpty())
        return;
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return;
    }
    // Inserting may change the current text; keep the typed one.
    const QSignalBlocker blocker(this);
    insertItem(0, text);
    setCurrentIndex(0);
    setEditText(text);
}
