#pragma once

// The form of the PLCopen export dialog: a label over the tree of objects
// and the two buttons at the bottom right. The dialog replaces the texts.

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QTreeWidget>
#include <QVBoxLayout>

class Ui_ExportPLCOpenDialog
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* labelTitle = nullptr;
    QTreeWidget* treeWidget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QPushButton* pushButtonOK = nullptr;
    QPushButton* pushButtonCancel = nullptr;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("ExportPLCOpenDialog"));
        dialog->resize(548, 553);
        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        labelTitle = new QLabel(dialog);
        labelTitle->setObjectName(QStringLiteral("labelTitle"));
        verticalLayout->addWidget(labelTitle);
        treeWidget = new QTreeWidget(dialog);
        treeWidget->setObjectName(QStringLiteral("treeWidget"));
        treeWidget->setColumnCount(1);
        treeWidget->headerItem()->setText(0, QStringLiteral("1"));
        verticalLayout->addWidget(treeWidget);
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer);
        pushButtonOK = new QPushButton(dialog);
        pushButtonOK->setObjectName(QStringLiteral("pushButtonOK"));
        pushButtonOK->setMinimumSize(QSize(75, 23));
        horizontalLayout->addWidget(pushButtonOK);
        pushButtonCancel = new QPushButton(dialog);
        pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
        pushButtonCancel->setMinimumSize(QSize(75, 23));
        horizontalLayout->addWidget(pushButtonCancel);
        verticalLayout->addLayout(horizontalLayout);

        retranslateUi(dialog);
        QMetaObject::connectSlotsByName(dialog);
    }

    void retranslateUi(QDialog* dialog)
    {
        dialog->setWindowTitle(QCoreApplication::translate("ExportPLCOpenDialog", "Dialog"));
        labelTitle->setText(QCoreApplication::translate("ExportPLCOpenDialog", "请选择要导出的对象："));
        pushButtonOK->setText(QCoreApplication::translate("ExportPLCOpenDialog", "确定"));
        pushButtonCancel->setText(QCoreApplication::translate("ExportPLCOpenDialog", "取消"));
    }
};

namespace Ui {
class ExportPLCOpenDialog : public Ui_ExportPLCOpenDialog {};
}
