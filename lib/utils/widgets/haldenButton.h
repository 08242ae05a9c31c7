#pragma once

#include <QPushButton>

class Ui_HaldenButton;

// The styled push button of the widget set.
class HaldenButton : public QPushButton
{
    Q_OBJECT

public:
    explicit HaldenButton(QWidget* parent = nullptr);
    ~HaldenButton() override;

private:
    Ui_HaldenButton* ui;
};
