#include "haldenButton.h"

#include <QCoreApplication>
#include <QMetaObject>

// The button's designer form: it holds no widgets of its own.
class Ui_HaldenButton
{
public:
    void setupUi(QPushButton* button)
    {
        if (button->objectName().isEmpty())
            button->setObjectName(QStringLiteral("HaldenButton"));
        button->resize(168, 37);
        button->setStyleSheet(QStringLiteral("HaldenButton { }\n"
                                             "#label { color: rgb(255, 0, 0); }"));
        button->setWindowTitle(QCoreApplication::translate("HaldenButton", "Form"));
        QMetaObject::connectSlotsByName(button);
    }
};

HaldenButton::HaldenButton(QWidget* parent)
    : QPushButton(parent)
    , ui(new Ui_HaldenButton)
{
    ui->setupUi(this);
}

HaldenButton::~HaldenButton()
{
    delete ui;
}
