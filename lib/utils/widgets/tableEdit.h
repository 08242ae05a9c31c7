#pragma once

#include <QLineEdit>

class QPushButton;

namespace ZELEditor {

// Line edit of a table cell editor that also has a button: leaving it for
// anything but that button takes the focus off the whole cell editor, so the
// view commits and closes it.
class TableEdit : public QLineEdit
{
    Q_OBJECT

public:
    TableEdit(QPushButton* button, QWidget* parent);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    QWidget* owner;
    QPushButton* companion;
};

} // namespace ZELEditor
