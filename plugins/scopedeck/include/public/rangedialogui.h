#pragma once

#include <QDialog>
#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

// The controls of the axis range dialog. Object names are fixed: the button's
// slot is bound by name. The form's own texts are replaced by translated
// ones in the dialog's constructor.
class Ui_RangeDialog
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* label = nullptr;
    QLineEdit* lineEditMin = nullptr;
    QLabel* label_2 = nullptr;
    QLineEdit* lineEditMax = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* pushButton = nullptr;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("RangeDialog"));
        dialog->resize(400, 100);
        dialog->setMinimumSize(400, 100);
        dialog->setMaximumHeight(100);
        dialog->setWindowTitle(QString::fromUtf8("量程输入"));

        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(10);

        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        label = new QLabel(dialog);
        label->setObjectName(QStringLiteral("label"));
        label->setText(QString::fromUtf8("最小值:"));
        horizontalLayout_2->addWidget(label);
        lineEditMin = new QLineEdit(dialog);
        lineEditMin->setObjectName(QStringLiteral("lineEditMin"));
        lineEditMin->setMinimumSize(80, 25);
        lineEditMin->setValidator(new QDoubleValidator(-999999999, 999999999, 6, lineEditMin));
        horizontalLayout_2->addWidget(lineEditMin);
        label_2 = new QLabel(dialog);
        label_2->setObjectName(QStringLiteral("label_2"));
        label_2->setText(QString::fromUtf8("最大值:"));
        horizontalLayout_2->addWidget(label_2);
        lineEditMax = new QLineEdit(dialog);
        lineEditMax->setObjectName(QStringLiteral("lineEditMax"));
        lineEditMax->setMinimumSize(80, 25);
        lineEditMax->setValidator(new QDoubleValidator(-999999999, 999999999, 6, lineEditMax));
        horizontalLayout_2->addWidget(lineEditMax);
        verticalLayout->addLayout(horizontalLayout_2);

        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        pushButton = new QPushButton(dialog);
        pushButton->setObjectName(QStringLiteral("pushButton"));
        pushButton->setMinimumSize(80, 25);
        pushButton->setText(QString::fromUtf8("确定"));
        horizontalLayout->addWidget(pushButton);
        verticalLayout->addLayout(horizontalLayout);

        QMetaObject::connectSlotsByName(dialog);
    }
};
