#include "tableEdit.h"

#include <QPushButton>

namespace ZELEditor {

TableEdit::TableEdit(QPushButton* button, QWidget* parent)
    : QLineEdit(parent)
    , owner(parent)
    , companion(button)
{
}

void TableEdit::focusOutEvent(QFocusEvent* event)
{
    if (owner && !(companion && companion->hasFocus())) {
        owner->setFocus(Qt::OtherFocusReason);
        owner->clearFocus();
    }
    QLineEdit::focusOutEvent(event);
}

} // namespace ZELEditor
