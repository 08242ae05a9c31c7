#pragma once

// The form of the first-generation fault management page.

#include "faultformparts.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableView>
#include <QVBoxLayout>

class Ui_FaultManagementFunctionView
{
public:
    QFrame* frameBtn = nullptr;
    QPushButton* btnBlackBoxAnalyze = nullptr;
    QPushButton* btnFaultDic = nullptr;
    QGroupBox* groupBoxFaultDiag = nullptr;
    QPushButton* btnFaultDiagReset = nullptr;
    QTableView* tableViewFaultDiag = nullptr;
    QLabel* labelOccurReason = nullptr;
    QPushButton* pushButtonPrePage = nullptr;
    QLabel* labelPage = nullptr;
    QPushButton* pushButtonNextPage = nullptr;
    QPlainTextEdit* plainTextEditOccurReason = nullptr;
    QLabel* labelConfirmMethod = nullptr;
    QPlainTextEdit* plainTextEditConfirmMethod = nullptr;
    QLabel* labelSolution = nullptr;
    QPlainTextEdit* plainTextEditSolution = nullptr;
    QLabel* labelMonitor = nullptr;
    QTableView* tableViewMonitor = nullptr;
    QGroupBox* groupBoxFaultHistory = nullptr;
    QPushButton* btnFaultHistoryUpdate = nullptr;
    QPushButton* btnFaultHistoryClear = nullptr;
    QPushButton* btnFaultHistoryExport = nullptr;
    QTableView* tableViewFaultHistory = nullptr;

    void setupUi(QWidget* page)
    {
        page->setObjectName(QStringLiteral("FaultManagementFunctionView"));
        page->resize(1020, 798);
        auto* verticalLayout = new QVBoxLayout(page);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

        frameBtn = FaultForm::frame(page, "frameBtn");
        frameBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auto* horizontalLayout = new QHBoxLayout(frameBtn);
        horizontalLayout->setSpacing(10);
        horizontalLayout->setContentsMargins(9, 6, 9, 6);
        btnBlackBoxAnalyze = FaultForm::button(frameBtn, "btnBlackBoxAnalyze", QString::fromUtf8("黑匣子分析"), 100, 30);
        btnFaultDic = FaultForm::button(frameBtn, "btnFaultDic", QString::fromUtf8("故障字典"), 100, 30);
        horizontalLayout->addWidget(btnBlackBoxAnalyze);
        horizontalLayout->addWidget(btnFaultDic);
        horizontalLayout->addStretch(1);
        verticalLayout->addWidget(frameBtn);

        QFrame* frameMain = FaultForm::frame(page, "frameMain");
        auto* horizontalLayout_2 = new QHBoxLayout(frameMain);
        horizontalLayout_2->setSpacing(0);
        horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
        verticalLayout->addWidget(frameMain);

        QFrame* frameFaultDiag = FaultForm::frame(frameMain, "frameFaultDiag");
        auto* verticalLayout_7 = new QVBoxLayout(frameFaultDiag);
        groupBoxFaultDiag = new QGroupBox(QString::fromUtf8("故障诊断"), frameFaultDiag);
        groupBoxFaultDiag->setObjectName(QStringLiteral("groupBoxFaultDiag"));
        verticalLayout_7->addWidget(groupBoxFaultDiag);
        auto* verticalLayout_2 = new QVBoxLayout(groupBoxFaultDiag);
        verticalLayout_2->setSpacing(6);
        QFrame* frameBtnFaultDiag = FaultForm::frame(groupBoxFaultDiag, "frameBtnFaultDiag");
        frameBtnFaultDiag->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auto* horizontalLayout_4 = new QHBoxLayout(frameBtnFaultDiag);
        horizontalLayout_4->setSpacing(10);
        horizontalLayout_4->setContentsMargins(0, 0, 0, 0);
        btnFaultDiagReset = FaultForm::button(frameBtnFaultDiag, "btnFaultDiagReset", QString::fromUtf8("复位"), 100, 30);
        horizontalLayout_4->addWidget(btnFaultDiagReset);
        horizontalLayout_4->addStretch(1);
        verticalLayout_2->addWidget(frameBtnFaultDiag);
        tableViewFaultDiag = FaultForm::table(groupBoxFaultDiag, "tableViewFaultDiag");
        tableViewFaultDiag->setFixedHeight(100);
        verticalLayout_2->addWidget(tableViewFaultDiag);
        QFrame* frameReason = FaultForm::frame(groupBoxFaultDiag, "frameReason");
        auto* horizontalLayout_5 = new QHBoxLayout(frameReason);
        horizontalLayout_5->setContentsMargins(0, 0, 0, 0);
        labelOccurReason = FaultForm::label(frameReason, "labelOccurReason", QString::fromUtf8("故障原因"));
        horizontalLayout_5->addWidget(labelOccurReason);
        horizontalLayout_5->addStretch(1);
        pushButtonPrePage = FaultForm::pageButton(frameReason, "pushButtonPrePage", QStringLiteral("<<"));
        labelPage = FaultForm::label(frameReason, "labelPage", QStringLiteral("0/0"));
        pushButtonNextPage = FaultForm::pageButton(frameReason, "pushButtonNextPage", QStringLiteral(">>"));
        horizontalLayout_5->addWidget(pushButtonPrePage);
        horizontalLayout_5->addWidget(labelPage);
        horizontalLayout_5->addWidget(pushButtonNextPage);
        verticalLayout_2->addWidget(frameReason);
        plainTextEditOccurReason = FaultForm::text(groupBoxFaultDiag, "plainTextEditOccurReason", 80);
        verticalLayout_2->addWidget(plainTextEditOccurReason);
        labelConfirmMethod = FaultForm::label(groupBoxFaultDiag, "labelConfirmMethod", QString::fromUtf8("确认方法"));
        labelConfirmMethod->setMinimumHeight(25);
        verticalLayout_2->addWidget(labelConfirmMethod);
        plainTextEditConfirmMethod = FaultForm::text(groupBoxFaultDiag, "plainTextEditConfirmMethod", 80);
        verticalLayout_2->addWidget(plainTextEditConfirmMethod);
        labelSolution = FaultForm::label(groupBoxFaultDiag, "labelSolution", QString::fromUtf8("解决方案"));
        labelSolution->setMinimumHeight(25);
        verticalLayout_2->addWidget(labelSolution);
        plainTextEditSolution = FaultForm::text(groupBoxFaultDiag, "plainTextEditSolution", 80);
        verticalLayout_2->addWidget(plainTextEditSolution);
        labelMonitor = FaultForm::label(groupBoxFaultDiag, "labelMonitor", QString::fromUtf8("报警时发生的监视"));
        labelMonitor->setMinimumHeight(25);
        verticalLayout_2->addWidget(labelMonitor);
        tableViewMonitor = FaultForm::table(groupBoxFaultDiag, "tableViewMonitor");
        verticalLayout_2->addWidget(tableViewMonitor);
        horizontalLayout_2->addWidget(frameFaultDiag, 3);

        QFrame* frameFaultHistory = FaultForm::frame(frameMain, "frameFaultHistory");
        auto* verticalLayout_9 = new QVBoxLayout(frameFaultHistory);
        groupBoxFaultHistory = new QGroupBox(QString::fromUtf8("故障历史"), frameFaultHistory);
        groupBoxFaultHistory->setObjectName(QStringLiteral("groupBoxFaultHistory"));
        verticalLayout_9->addWidget(groupBoxFaultHistory);
        auto* verticalLayout_8 = new QVBoxLayout(groupBoxFaultHistory);
        verticalLayout_8->setSpacing(10);
        QFrame* frameBtnFaultHistory = FaultForm::frame(groupBoxFaultHistory, "frameBtnFaultHistory");
        frameBtnFaultHistory->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auto* horizontalLayout_3 = new QHBoxLayout(frameBtnFaultHistory);
        horizontalLayout_3->setSpacing(10);
        horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
        btnFaultHistoryUpdate = FaultForm::button(frameBtnFaultHistory, "btnFaultHistoryUpdate", QString::fromUtf8("更新"), 100, 30);
        btnFaultHistoryClear = FaultForm::button(frameBtnFaultHistory, "btnFaultHistoryClear", QString::fromUtf8("清除"), 100, 30);
        btnFaultHistoryExport = FaultForm::button(frameBtnFaultHistory, "btnFaultHistoryExport", QString::fromUtf8("导出"), 100, 30);
        horizontalLayout_3->addWidget(btnFaultHistoryUpdate);
        horizontalLayout_3->addWidget(btnFaultHistoryClear);
        horizontalLayout_3->addWidget(btnFaultHistoryExport);
        horizontalLayout_3->addStretch(1);
        verticalLayout_8->addWidget(frameBtnFaultHistory);
        tableViewFaultHistory = FaultForm::table(groupBoxFaultHistory, "tableViewFaultHistory");
        verticalLayout_8->addWidget(tableViewFaultHistory);
        horizontalLayout_2->addWidget(frameFaultHistory, 7);

        QMetaObject::connectSlotsByName(page);
    }
};
