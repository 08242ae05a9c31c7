#pragma once

// The form of the fault dictionary dialog.

#include "faultformparts.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableView>
#include <QVBoxLayout>

class Ui_FaultDictionaryDialog
{
public:
    QLabel* labelProductModel = nullptr;
    QComboBox* comboBoxProductModel = nullptr;
    QLabel* labelFaultCode = nullptr;
    QComboBox* comboBoxFaultCode = nullptr;
    QTableView* tableViewFaultDiag = nullptr;
    QLabel* labelOccurReason = nullptr;
    QPushButton* pushButton = nullptr;
    QLabel* labelPage = nullptr;
    QPushButton* pushButton_2 = nullptr;
    QPlainTextEdit* plainTextEditOccurReason = nullptr;
    QLabel* labelConfirmMethod = nullptr;
    QPlainTextEdit* plainTextEditConfirmMethod = nullptr;
    QLabel* labelSolution = nullptr;
    QPlainTextEdit* plainTextEditSolution = nullptr;

    void setupUi(QWidget* dialog)
    {
        dialog->setObjectName(QStringLiteral("FaultDictionaryDialog"));
        dialog->resize(687, 601);
        dialog->setWindowTitle(QStringLiteral("Dialog"));
        auto* verticalLayout_2 = new QVBoxLayout(dialog);
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);
        auto* frameMain = FaultForm::frame(dialog, "frameMain");
        verticalLayout_2->addWidget(frameMain);
        auto* verticalLayout = new QVBoxLayout(frameMain);
        verticalLayout->setSpacing(6);
        verticalLayout->setContentsMargins(9, 9, 9, 9);

        auto* frameTop = FaultForm::frame(frameMain, "frameTop");
        auto* horizontalLayout = new QHBoxLayout(frameTop);
        horizontalLayout->setSpacing(10);
        horizontalLayout->setContentsMargins(0, 6, 0, 6);
        labelProductModel = FaultForm::label(frameTop, "labelProductModel", QString::fromUtf8("产品系列："));
        comboBoxProductModel = combo(frameTop, "comboBoxProductModel");
        labelFaultCode = FaultForm::label(frameTop, "labelFaultCode", QString::fromUtf8("故障码："));
        labelFaultCode->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        labelFaultCode->setFixedHeight(25);
        comboBoxFaultCode = combo(frameTop, "comboBoxFaultCode");
        horizontalLayout->addWidget(labelProductModel);
        horizontalLayout->addWidget(comboBoxProductModel);
        horizontalLayout->addWidget(labelFaultCode);
        horizontalLayout->addWidget(comboBoxFaultCode);
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout->addWidget(frameTop);

        tableViewFaultDiag = new QTableView(frameMain);
        tableViewFaultDiag->setObjectName(QStringLiteral("tableViewFaultDiag"));
        tableViewFaultDiag->setMinimumHeight(100);
        verticalLayout->addWidget(tableViewFaultDiag);

        auto* framePage = FaultForm::frame(frameMain, "framePage");
        framePage->setFixedHeight(27);
        auto* horizontalLayout_2 = new QHBoxLayout(framePage);
        horizontalLayout_2->setSpacing(10);
        horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
        labelOccurReason = FaultForm::label(framePage, "labelOccurReason", QString::fromUtf8("故障原因"));
        horizontalLayout_2->addWidget(labelOccurReason);
        horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        pushButton = FaultForm::pageButton(framePage, "pushButton", QStringLiteral("<<"));
        labelPage = FaultForm::label(framePage, "labelPage", QStringLiteral("1/1"));
        pushButton_2 = FaultForm::pageButton(framePage, "pushButton_2", QStringLiteral(">>"));
        horizontalLayout_2->addWidget(pushButton);
        horizontalLayout_2->addWidget(labelPage);
        horizontalLayout_2->addWidget(pushButton_2);
        verticalLayout->addWidget(framePage);

        plainTextEditOccurReason = FaultForm::text(frameMain, "plainTextEditOccurReason", 100);
        verticalLayout->addWidget(plainTextEditOccurReason);
        labelConfirmMethod = FaultForm::label(frameMain, "labelConfirmMethod", QString::fromUtf8("确认方法"));
        labelConfirmMethod->setFixedHeight(27);
        verticalLayout->addWidget(labelConfirmMethod);
        plainTextEditConfirmMethod = FaultForm::text(frameMain, "plainTextEditConfirmMethod", 100);
        verticalLayout->addWidget(plainTextEditConfirmMethod);
        labelSolution = FaultForm::label(frameMain, "labelSolution", QString::fromUtf8("解决方案"));
        labelSolution->setFixedHeight(27);
        verticalLayout->addWidget(labelSolution);
        plainTextEditSolution = FaultForm::text(frameMain, "plainTextEditSolution", 100);
        verticalLayout->addWidget(plainTextEditSolution);

        QMetaObject::connectSlotsByName(dialog);
    }

private:
    static QComboBox* combo(QWidget* parent, const char* name)
    {
        auto* c = new QComboBox(parent);
        c->setObjectName(QLatin1String(name));
        c->setMinimumSize(100, 25);
        c->setMaximumHeight(25);
        return c;
    }
};
