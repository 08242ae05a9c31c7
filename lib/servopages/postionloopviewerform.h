#pragma once

// The position loop's form: one tab with one step holding the diagram frame
// and the labels and edits placed on its blocks.

#include "loopformparts.h"

class Ui_PostionLoopViewer
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QTabWidget* tabWidget = nullptr;
    QWidget* tab = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QWidget* page = nullptr;
    QFrame* frame = nullptr;
    QLabel* labelFeedforwardCtrl = nullptr;
    QLabel* labelPositionCommand = nullptr;
    QLabel* labelPositionMean = nullptr;
    QLabel* labelPositionLowpass = nullptr;
    QLabel* labelTorqueGain = nullptr;
    QLabel* labelTorqueConstant = nullptr;
    QLabel* labelSpeedGain = nullptr;
    QLabel* labelSpeedConstant = nullptr;
    QLabel* labelProportionalGain = nullptr;
    QLabel* labelPosFeedback = nullptr;
    QLineEdit* lineEditMeanPosition = nullptr;
    QLineEdit* lineEditPositionLowPass = nullptr;
    QLineEdit* lineEditTorqueFeedforwardGain = nullptr;
    QLineEdit* lineEditTorqueFeedforwardTime = nullptr;
    QLineEdit* lineEditSpeedFeedforwardGain = nullptr;
    QLineEdit* lineEditSpeedFeedforwardTime = nullptr;
    QLineEdit* lineEditProportionalGain = nullptr;

    void setupUi(QWidget* form)
    {
        using namespace LoopFormParts;
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("PostionLoopViewer"));
        form->resize(927, 436);
        form->setWindowTitle(QStringLiteral("Form"));
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        tabWidget = new QTabWidget(form);
        tabWidget->setObjectName(QStringLiteral("tabWidget"));
        tab = new QWidget();
        tab->setObjectName(QStringLiteral("tab"));
        auto* tabLayout = new QVBoxLayout(tab);
        stackedWidget = new QStackedWidget(tab);
        stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
        page = new QWidget();
        page->setObjectName(QStringLiteral("page"));
        auto* grid = new QGridLayout(page);
        grid->setContentsMargins(0, 0, 0, 0);
        frame = diagramFrame(page, "frame", QStringLiteral("#frame\n{\n\tborder-image:url(:/resource/images/PostionLoop.png);\n}\nQLineEdit\n{\nborder : 0px;\n}"), 910, 380);
        grid->addWidget(frame, 0, 0);
        stackedWidget->addWidget(page);
        tabLayout->addWidget(stackedWidget);
        tabWidget->addTab(tab, QStringLiteral("Tab 1"));
        verticalLayout->addWidget(tabWidget);

        labelFeedforwardCtrl = diagramLabel(frame, "labelFeedforwardCtrl", 240, 15, 51, 21);
        labelFeedforwardCtrl->setAutoFillBackground(false);
        labelPositionCommand = diagramLabel(frame, "labelPositionCommand", 35, 230, 54, 12);
        labelPositionMean = diagramLabel(frame, "labelPositionMean", 116, 198, 91, 16);
        lineEditMeanPosition = diagramEdit(frame, "lineEditMeanPosition", 115, 230, 87, 35);
        labelPositionLowpass = diagramLabel(frame, "labelPositionLowpass", 270, 198, 91, 16);
        lineEditPositionLowPass = diagramEdit(frame, "lineEditPositionLowPass", 270, 230, 91, 35);
        labelTorqueGain = diagramLabel(frame, "labelTorqueGain", 475, 30, 111, 20);
        lineEditTorqueFeedforwardGain = diagramEdit(frame, "lineEditTorqueFeedforwardGain", 467, 60, 125, 31);
        labelTorqueConstant = diagramLabel(frame, "labelTorqueConstant", 647, 30, 171, 20);
        lineEditTorqueFeedforwardTime = diagramEdit(frame, "lineEditTorqueFeedforwardTime", 670, 60, 125, 31);
        labelSpeedGain = diagramLabel(frame, "labelSpeedGain", 456, 128, 111, 12);
        lineEditSpeedFeedforwardGain = diagramEdit(frame, "lineEditSpeedFeedforwardGain", 470, 152, 81, 31);
        labelSpeedConstant = diagramLabel(frame, "labelSpeedConstant", 590, 128, 171, 12);
        lineEditSpeedFeedforwardTime = diagramEdit(frame, "lineEditSpeedFeedforwardTime", 618, 152, 101, 31);
        labelProportionalGain = diagramLabel(frame, "labelProportionalGain", 540, 202, 111, 16);
        lineEditProportionalGain = diagramEdit(frame, "lineEditProportionalGain", 550, 230, 91, 31);
        labelPosFeedback = diagramLabel(frame, "labelPosFeedback", 570, 330, 54, 12);

        retranslateUi(form);
        tabWidget->setCurrentIndex(0);
    }

    void retranslateUi(QWidget*)
    {
        const char* context = "PostionLoopViewer";
        using LoopFormParts::designText;
        labelFeedforwardCtrl->setText(designText(context, "前馈控制"));
        labelPositionCommand->setText(designText(context, "位置指令"));
        labelPositionMean->setText(designText(context, "位置均值(0.1ms)"));
        labelPositionLowpass->setText(designText(context, "位置低通(0.1ms)"));
        labelTorqueGain->setText(designText(context, "转矩前馈增益(0.1%)"));
        labelTorqueConstant->setText(designText(context, "转矩前馈滤波时间常数(0.01ms)"));
        labelSpeedGain->setText(designText(context, "速度前馈增益(0.1%)"));
        labelSpeedConstant->setText(designText(context, "速度前馈滤波时间常数(0.01ms)"));
        labelProportionalGain->setText(designText(context, "比例增益(0.1rad/s)"));
        labelPosFeedback->setText(designText(context, "位置反馈"));
    }
};
