#pragma once

// The velocity loop's form: the controller choice above a stack of two
// diagrams, PDFF (page 0) and PI (page 1), with their labels and edits.

#include "loopformparts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QSpacerItem>

class Ui_VelocityLoopViewer
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QTabWidget* tabWidget = nullptr;
    QWidget* tab0 = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QWidget* page = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* labelSpeedCtrMode = nullptr;
    QComboBox* comboVelocityLoop = nullptr;
    QStackedWidget* stackedWidgetVelocityLoop = nullptr;
    QWidget* page_2 = nullptr;
    QWidget* page_3 = nullptr;
    QFrame* frame = nullptr;
    QFrame* framePI = nullptr;
    QLabel* labelPDFF = nullptr;
    QLabel* labelVelUpperLimit = nullptr;
    QLabel* labelVelLowerLimit = nullptr;
    QLabel* labelFeedForwardGain = nullptr;
    QLabel* labelIntegralGain = nullptr;
    QLabel* labelProportionalGain = nullptr;
    QLabel* labelFilterParam = nullptr;
    QLabel* labelVerFeedback = nullptr;
    QLineEdit* lineEditPDFFSpeedUpperLimit = nullptr;
    QLineEdit* lineEditPDFFSpeedLowerLimit = nullptr;
    QLineEdit* lineEditFeedforwardGain = nullptr;
    QLineEdit* lineEditPDFFIntegralGain = nullptr;
    QLineEdit* lineEditPDFFProportionalGain = nullptr;
    QLineEdit* lineEditPDFFFilteringParameters = nullptr;
    QLabel* labelPI = nullptr;
    QLabel* labelPIVelUpperLimit = nullptr;
    QLabel* labelPIVelLowerLimit = nullptr;
    QLabel* labelPIProportionalGain = nullptr;
    QLabel* labelPIIntegralGain = nullptr;
    QLabel* labelPIFilterParam = nullptr;
    QLabel* labelPIVelFeedback = nullptr;
    QLineEdit* lineEditPISpeedUpperLimit = nullptr;
    QLineEdit* lineEditPISpeedLowerLimit = nullptr;
    QLineEdit* lineEditPIProportionalGain = nullptr;
    QLineEdit* lineEditPIIntegralGain = nullptr;
    QLineEdit* lineEditPIFilteringParameters = nullptr;

    void setupUi(QWidget* form)
    {
        using namespace LoopFormParts;
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("VelocityLoopViewer"));
        form->resize(878, 438);
        form->setWindowTitle(QStringLiteral("Form"));
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        tabWidget = new QTabWidget(form);
        tabWidget->setObjectName(QStringLiteral("tabWidget"));
        tab0 = new QWidget();
        tab0->setObjectName(QStringLiteral("tab0"));
        verticalLayout_2 = new QVBoxLayout(tab0);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        stackedWidget = new QStackedWidget(tab0);
        stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
        page = new QWidget();
        page->setObjectName(QStringLiteral("page"));
        verticalLayout_3 = new QVBoxLayout(page);
        verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(10);
        labelSpeedCtrMode = new QLabel(page);
        labelSpeedCtrMode->setObjectName(QStringLiteral("labelSpeedCtrMode"));
        horizontalLayout->addWidget(labelSpeedCtrMode);
        comboVelocityLoop = new QComboBox(page);
        comboVelocityLoop->setObjectName(QStringLiteral("comboVelocityLoop"));
        comboVelocityLoop->setMinimumWidth(150);
        horizontalLayout->addWidget(comboVelocityLoop);
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout_3->addLayout(horizontalLayout);
        stackedWidgetVelocityLoop = new QStackedWidget(page);
        stackedWidgetVelocityLoop->setObjectName(QStringLiteral("stackedWidgetVelocityLoop"));
        page_2 = new QWidget();
        page_2->setObjectName(QStringLiteral("page_2"));
        auto* grid = new QGridLayout(page_2);
        grid->setContentsMargins(0, 0, 0, 0);
        frame = diagramFrame(page_2, "frame", QStringLiteral("#frame\n{\n\tborder-image:url(:/resource/images/PDFFControl.png);\n}\nQLineEdit\n{\nborder : 0px;\n}"), 800, 350);
        grid->addWidget(frame, 0, 0);
        stackedWidgetVelocityLoop->addWidget(page_2);
        page_3 = new QWidget();
        page_3->setObjectName(QStringLiteral("page_3"));
        auto* gridLayout_2 = new QGridLayout(page_3);
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        framePI = diagramFrame(page_3, "framePI", QStringLiteral("#framePI\n{\n\tborder-image:url(:/resource/images/PIControl.png);\n}\nQLineEdit\n{\nborder : 0px;\n}"), 800, 350);
        gridLayout_2->addWidget(framePI, 0, 0);
        stackedWidgetVelocityLoop->addWidget(page_3);
        verticalLayout_3->addWidget(stackedWidgetVelocityLoop);
        stackedWidget->addWidget(page);
        verticalLayout_2->addWidget(stackedWidget);
        tabWidget->addTab(tab0, QStringLiteral("Tab 1"));
        verticalLayout->addWidget(tabWidget);

        labelPDFF = diagramLabel(frame, "labelPDFF", 215, 22, 65, 16);
        QFont font = labelPDFF->font();
        font.setPointSize(9);
        labelPDFF->setFont(font);
        labelVelUpperLimit = diagramLabel(frame, "labelVelUpperLimit", 86, 102, 105, 16);
        lineEditPDFFSpeedUpperLimit = diagramEdit(frame, "lineEditPDFFSpeedUpperLimit", 100, 133, 77, 31);
        labelVelLowerLimit = diagramLabel(frame, "labelVelLowerLimit", 86, 228, 105, 12);
        lineEditPDFFSpeedLowerLimit = diagramEdit(frame, "lineEditPDFFSpeedLowerLimit", 100, 180, 77, 31);
        labelFeedForwardGain = diagramLabel(frame, "labelFeedForwardGain", 319, 40, 91, 16);
        lineEditFeedforwardGain = diagramEdit(frame, "lineEditFeedforwardGain", 331, 67, 61, 31);
        labelIntegralGain = diagramLabel(frame, "labelIntegralGain", 296, 130, 101, 16);
        lineEditPDFFIntegralGain = diagramEdit(frame, "lineEditPDFFIntegralGain", 313, 159, 61, 30);
        labelProportionalGain = diagramLabel(frame, "labelProportionalGain", 494, 130, 91, 16);
        lineEditPDFFProportionalGain = diagramEdit(frame, "lineEditPDFFProportionalGain", 510, 160, 61, 30);
        labelFilterParam = diagramLabel(frame, "labelFilterParam", 626, 130, 101, 16);
        lineEditPDFFFilteringParameters = diagramEdit(frame, "lineEditPDFFFilteringParameters", 646, 158, 61, 30);
        labelVerFeedback = diagramLabel(frame, "labelVerFeedback", 485, 270, 54, 20);

        labelPI = diagramLabel(framePI, "labelPI", 210, 20, 53, 16);
        labelPIVelUpperLimit = diagramLabel(framePI, "labelPIVelUpperLimit", 65, 102, 105, 21);
        lineEditPISpeedUpperLimit = diagramEdit(framePI, "lineEditPISpeedUpperLimit", 70, 136, 91, 31);
        labelPIVelLowerLimit = diagramLabel(framePI, "labelPIVelLowerLimit", 65, 225, 105, 21);
        lineEditPISpeedLowerLimit = diagramEdit(framePI, "lineEditPISpeedLowerLimit", 70, 182, 91, 31);
        labelPIProportionalGain = diagramLabel(framePI, "labelPIProportionalGain", 315, 40, 91, 16);
        lineEditPIProportionalGain = diagramEdit(framePI, "lineEditPIProportionalGain", 315, 70, 90, 30);
        labelPIIntegralGain = diagramLabel(framePI, "labelPIIntegralGain", 313, 130, 101, 16);
        lineEditPIIntegralGain = diagramEdit(framePI, "lineEditPIIntegralGain", 315, 162, 90, 30);
        labelPIFilterParam = diagramLabel(framePI, "labelPIFilterParam", 562, 130, 101, 16);
        lineEditPIFilteringParameters = diagramEdit(framePI, "lineEditPIFilteringParameters", 569, 162, 90, 30);
        labelPIVelFeedback = diagramLabel(framePI, "labelPIVelFeedback", 540, 280, 54, 12);

        retranslateUi(form);
        tabWidget->setCurrentIndex(0);
        stackedWidgetVelocityLoop->setCurrentIndex(0);
        QMetaObject::connectSlotsByName(form);
    }

    void retranslateUi(QWidget*)
    {
        const char* context = "VelocityLoopViewer";
        using LoopFormParts::designText;
        labelSpeedCtrMode->setText(designText(context, "速度控制方式"));
        labelPDFF->setText(designText(context, "PDFF控制器"));
        labelVelUpperLimit->setText(designText(context, "速度上限幅(r/min)"));
        labelVelLowerLimit->setText(designText(context, "速度下限幅(r/min)"));
        labelFeedForwardGain->setText(designText(context, "前馈增益(0.1%)"));
        labelIntegralGain->setText(designText(context, "积分增益(0.01ms)"));
        labelProportionalGain->setText(designText(context, "比例增益(0.1Hz)"));
        labelFilterParam->setText(designText(context, "滤波参数(0.01ms)"));
        labelVerFeedback->setText(designText(context, "速度反馈"));
        labelPI->setText(designText(context, "PI控制器"));
        labelPIVelUpperLimit->setText(designText(context, "速度上限幅(r/min)"));
        labelPIVelLowerLimit->setText(designText(context, "速度下限幅(r/min)"));
        labelPIProportionalGain->setText(designText(context, "比例增益(0.1Hz)"));
        labelPIIntegralGain->setText(designText(context, "积分增益(0.01ms)"));
        labelPIFilterParam->setText(designText(context, "滤波参数(0.01ms)"));
        labelPIVelFeedback->setText(designText(context, "速度反馈"));
        lineEditPDFFSpeedUpperLimit->setText(QString());
        lineEditFeedforwardGain->setText(QString());
    }
};
