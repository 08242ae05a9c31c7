#pragma once

// The form of the current-fault tips window.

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
        frameMain = new QFrame(dialog);
        frameMain->setObjectName(QStringLiteral("frameMain"));
        frameMain->setFrameShape(QFrame::StyledPanel);
        frameMain->setFrameShadow(QFrame::Raised);
        verticalLayout_2 = new QVBoxLayout(frameMain);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(0);
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);
        tableViewFaultDiag = new QTableView(frameMain);
        tableViewFaultDiag->setObjectName(QStringLiteral("tableViewFaultDiag"));
        verticalLayout_2->addWidget(tableViewFaultDiag);
        verticalLayout->addWidget(frameMain);
        frameBtn = new QFrame(dialog);
        frameBtn->setObjectName(QStringLiteral("frameBtn"));
        frameBtn->setFrameShape(QFrame::StyledPanel);
        frameBtn->setFrameShadow(QFrame::Raised);
        frameBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        horizontalLayout = new QHBoxLayout(frameBtn);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(10);
        horizontalLayout->setContentsMargins(0, 5, 9, 5);
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        pushButton = new QPushButton(frameBtn);
        pushButton->setObjectName(QStringLiteral("pushButton"));
        pushButton->setMinimumSize(80, 25);
        horizontalLayout->addWidget(pushButton);
        pushButton_2 = new QPushButton(frameBtn);
        pushButton_2->setObjectName(QStringLiteral("pushButton_2"));
        pushButton_2->setMinimumSize(80, 25);
        horizontalLayout->addWidget(pushButton_2);
        verticalLayout->addWidget(frameBtn);
        QMetaObject::connectSlotsByName(dialog);
    }
};
