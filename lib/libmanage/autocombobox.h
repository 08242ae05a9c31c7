#pragma once

// The library panel's search box: an editable combo box that keeps the
// distinct search terms (letter case ignored), newest first, each time it
// loses the focus.

#include <QComboBox>

class AutoComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit AutoComboBox(QWidget* parent = nullptr);

protected:
    void focusOutEvent(QFocusEvent* event) override;
};
