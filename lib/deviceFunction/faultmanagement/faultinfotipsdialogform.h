#pragma once

// The form of the current-fault tips window.

#include "faultformparts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableView>
#include <QVBoxLayout>

class Ui_FaultInfoTipsDialog
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* frameMain = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QTableView* tableViewFaultDiag = nullptr;
    QFrame* frameBtn = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* pushButton = nullptr;
    QPushButton* pushButton_2 = nullptr;

    void setupUi(QWidget* dialog)
    {
        dialog->setObjectName(QStringLiteral("FaultInfoTipsDialog"));
        dialog->resize(400, 300);
        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        frameMain = FaultForm::frame(dialog, "frameMain");
        verticalLayout_2 = new QVBoxLayout(frameMain);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(0);
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);
        tableViewFaultDiag = FaultForm::table(frameMain, "tableViewFaultDiag");
        verticalLayout_2->addWidget(tableViewFaultDiag);
        verticalLayout->addWidget(frameMain);
        frameBtn = FaultForm::frame(dialog, "frameBtn");
        frameBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        horizontalLayout = new QHBoxLayout(frameBtn);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(10);
        horizontalLayout->setContentsMargins(0, 5, 9, 5);
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        pushButton = FaultForm::button(frameBtn, "pushButton", QString::fromUtf8("复位"), 80, 25);
        horizontalLayout->addWidget(pushButton);
        pushButton_2 = FaultForm::button(frameBtn, "pushButton_2", QString::fromUtf8("详情"), 80, 25);
        horizontalLayout->addWidget(pushButton_2);
        verticalLayout->addWidget(frameBtn);
        QMetaObject::connectSlotsByName(dialog);
    }
};
