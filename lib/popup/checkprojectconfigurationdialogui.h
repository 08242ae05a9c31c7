#pragma once

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableWidget>
#include <QVBoxLayout>

// The widgets of the description upgrade dialog. Object names are fixed for
// style sheets and for the slots bound by name to the two buttons.
class Ui_CheckProjectConfigurationDialog
{
public:
    QVBoxLayout* verticalLayout_2 = nullptr;
    QFrame* frame_home = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* labelTips = nullptr;
    QTableWidget* tableWidget = nullptr;
    QFrame* frame = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* pushButtonUpgrade = nullptr;
    QPushButton* pushButtonCancel = nullptr;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("CheckProjectConfigurationDialog"));
        dialog->resize(580, 316);

        verticalLayout_2 = new QVBoxLayout(dialog);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(0);
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);

        frame_home = new QFrame(dialog);
        frame_home->setObjectName(QStringLiteral("frame_home"));
        frame_home->setFrameShape(QFrame::StyledPanel);
        frame_home->setFrameShadow(QFrame::Raised);
        verticalLayout = new QVBoxLayout(frame_home);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        labelTips = new QLabel(frame_home);
        labelTips->setObjectName(QStringLiteral("labelTips"));
        verticalLayout->addWidget(labelTips);

        tableWidget = new QTableWidget(frame_home);
        tableWidget->setObjectName(QStringLiteral("tableWidget"));
        verticalLayout->addWidget(tableWidget);

        frame = new QFrame(frame_home);
        frame->setObjectName(QStringLiteral("frame"));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        horizontalLayout = new QHBoxLayout(frame);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        pushButtonUpgrade = new QPushButton(frame);
        pushButtonUpgrade->setObjectName(QStringLiteral("pushButtonUpgrade"));
        pushButtonUpgrade->setMinimumSize(75, 23);
        horizontalLayout->addWidget(pushButtonUpgrade);
        pushButtonCancel = new QPushButton(frame);
        pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
        pushButtonCancel->setMinimumSize(75, 23);
        horizontalLayout->addWidget(pushButtonCancel);
        verticalLayout->addWidget(frame);

        verticalLayout_2->addWidget(frame_home);
        QMetaObject::connectSlotsByName(dialog);
    }
};
