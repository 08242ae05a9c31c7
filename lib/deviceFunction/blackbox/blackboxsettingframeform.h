#pragma once

// The form of the black box settings panel: channels, trigger and recorder
// settings side by side. Texts are set by the panel.

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

class Ui_BlackboxSettingFrame
{
public:
    QGroupBox* groupBoxChannal = nullptr;
    QLabel* labelChannalList = nullptr;
    QTreeWidget* treeWidgetChannelList = nullptr;
    QPushButton* btnAddChannel = nullptr;
    QPushButton* btnDeleteChannel = nullptr;
    QLabel* labelChannalSelect = nullptr;
    QTreeWidget* treeWidgetChosenChannel = nullptr;

    QGroupBox* groupBoxTriggerSetting = nullptr;
    QLabel* labelTriggerSetting = nullptr;
    QComboBox* cbbTriggerSetting = nullptr;
    QLabel* labelTriggerAxis = nullptr;
    QComboBox* cbbAxisSetting = nullptr;
    QLabel* labelTriggerObject = nullptr;
    QComboBox* cbbTriggerObject = nullptr;
    QLabel* labelTriggerMode = nullptr;
    QComboBox* cbbTriggerMode = nullptr;
    QLabel* labelTriggerLevel = nullptr;
    QFrame* TriggerLevelFrame = nullptr;
    QLineEdit* lineEditTriggerLevel = nullptr;
    QLabel* labelTriggerLevelRanger = nullptr;
    QGroupBox* groupBoxState = nullptr;
    QLabel* labelSimpleState = nullptr;
    QComboBox* cbbSamplingState = nullptr;
    QLabel* labelFaultCodeState = nullptr;
    QComboBox* cbbFaultCodeState = nullptr;
    QLabel* labelFaultCodeTime = nullptr;
    QLineEdit* lineEditFaultCodeTime = nullptr;

    QGroupBox* groupBoxBlackBoxConfig = nullptr;
    QLabel* labelSimpleMode = nullptr;
    QFrame* SampleFreFrame = nullptr;
    QSpinBox* spinBoxSimplingFreq = nullptr;
    QLabel* labelCycleTime = nullptr;
    QLabel* labelTriggerPosition = nullptr;
    QFrame* TriggerPosFrame = nullptr;
    QSpinBox* spinBoxTriggerPos = nullptr;
    QLabel* labelTriggerPositionRanger = nullptr;
    QLabel* labelBlackboxMode = nullptr;
    QComboBox* cbbBlackBoxMode = nullptr;
    QLabel* labelFaultCode = nullptr;
    QComboBox* cbbFaultCode = nullptr;
    QLabel* labelPowerOnParamMode = nullptr;
    QComboBox* cbbPowerOnParamMode = nullptr;
    QLabel* labelDataFreshMode = nullptr;
    QComboBox* cbbDataRefresh = nullptr;
    QLabel* labelResetMode = nullptr;
    QComboBox* cbbResetMode = nullptr;
    QLabel* labelEnableMode = nullptr;
    QComboBox* cbbEnableMode = nullptr;

    void setupUi(QFrame* frame)
    {
        frame->setWindowTitle(QStringLiteral("Frame"));
        auto* row = new QHBoxLayout(frame);

        groupBoxChannal = named<QGroupBox>(frame, "groupBoxChannal");
        auto* channals = new QHBoxLayout(groupBoxChannal);
        auto* left = new QVBoxLayout;
        labelChannalList = named<QLabel>(groupBoxChannal, "labelChannalList");
        treeWidgetChannelList = tree(groupBoxChannal, "treeWidgetChannelList");
        left->addWidget(labelChannalList);
        left->addWidget(treeWidgetChannelList);
        auto* middle = new QVBoxLayout;
        btnAddChannel = named<QPushButton>(groupBoxChannal, "btnAddChannel");
        btnDeleteChannel = named<QPushButton>(groupBoxChannal, "btnDeleteChannel");
        middle->addStretch();
        middle->addWidget(btnAddChannel);
        middle->addWidget(btnDeleteChannel);
        middle->addStretch();
        auto* right = new QVBoxLayout;
        labelChannalSelect = named<QLabel>(groupBoxChannal, "labelChannalSelect");
        treeWidgetChosenChannel = tree(groupBoxChannal, "treeWidgetChosenChannel");
        right->addWidget(labelChannalSelect);
        right->addWidget(treeWidgetChosenChannel);
        channals->addLayout(left);
        channals->addLayout(middle);
        channals->addLayout(right);
        row->addWidget(groupBoxChannal);

        groupBoxTriggerSetting = named<QGroupBox>(frame, "groupBoxTriggerSetting");
        auto* trigger = new QVBoxLayout(groupBoxTriggerSetting);
        auto* triggerRows = new QFormLayout;
        formRow(triggerRows, groupBoxTriggerSetting, labelTriggerSetting, "labelTriggerSetting", cbbTriggerSetting,
                "cbbTriggerSetting");
        formRow(triggerRows, groupBoxTriggerSetting, labelTriggerAxis, "labelTriggerAxis", cbbAxisSetting,
                "cbbAxisSetting");
        formRow(triggerRows, groupBoxTriggerSetting, labelTriggerObject, "labelTriggerObject", cbbTriggerObject,
                "cbbTriggerObject");
        formRow(triggerRows, groupBoxTriggerSetting, labelTriggerMode, "labelTriggerMode", cbbTriggerMode,
                "cbbTriggerMode");
        labelTriggerLevel = named<QLabel>(groupBoxTriggerSetting, "labelTriggerLevel");
        TriggerLevelFrame = named<QFrame>(groupBoxTriggerSetting, "TriggerLevelFrame");
        auto* level = new QHBoxLayout(TriggerLevelFrame);
        level->setContentsMargins(0, 0, 0, 0);
        lineEditTriggerLevel = named<QLineEdit>(TriggerLevelFrame, "lineEditTriggerLevel");
        lineEditTriggerLevel->setFixedSize(80, 23);
        lineEditTriggerLevel->setText(QStringLiteral("0"));
        labelTriggerLevelRanger = named<QLabel>(TriggerLevelFrame, "labelTriggerLevelRanger");
        labelTriggerLevelRanger->setText(QCoreApplication::translate("BlackBoxSettingFrameForm", "（0~65535）"));
        level->addWidget(lineEditTriggerLevel);
        level->addWidget(labelTriggerLevelRanger);
        triggerRows->addRow(labelTriggerLevel, TriggerLevelFrame);
        trigger->addLayout(triggerRows);
        groupBoxState = named<QGroupBox>(groupBoxTriggerSetting, "groupBoxState");
        auto* stateRows = new QFormLayout(groupBoxState);
        formRow(stateRows, groupBoxState, labelSimpleState, "labelSimpleState", cbbSamplingState, "cbbSamplingState");
        formRow(stateRows, groupBoxState, labelFaultCodeState, "labelFaultCodeState", cbbFaultCodeState,
                "cbbFaultCodeState");
        labelFaultCodeTime = named<QLabel>(groupBoxState, "labelFaultCodeTime");
        lineEditFaultCodeTime = named<QLineEdit>(groupBoxState, "lineEditFaultCodeTime");
        stateRows->addRow(labelFaultCodeTime, lineEditFaultCodeTime);
        trigger->addWidget(groupBoxState);
        row->addWidget(groupBoxTriggerSetting);

        groupBoxBlackBoxConfig = named<QGroupBox>(frame, "groupBoxBlackBoxConfig");
        auto* config = new QFormLayout(groupBoxBlackBoxConfig);
        labelSimpleMode = named<QLabel>(groupBoxBlackBoxConfig, "labelSimpleMode");
        SampleFreFrame = named<QFrame>(groupBoxBlackBoxConfig, "SampleFreFrame");
        auto* sample = new QHBoxLayout(SampleFreFrame);
        sample->setContentsMargins(0, 0, 0, 0);
        spinBoxSimplingFreq = named<QSpinBox>(SampleFreFrame, "spinBoxSimplingFreq");
        spinBoxSimplingFreq->setFixedSize(80, 23);
        spinBoxSimplingFreq->setRange(1, 1024);
        labelCycleTime = named<QLabel>(SampleFreFrame, "labelCycleTime");
        labelCycleTime->setText(QStringLiteral("*41.7us"));
        sample->addWidget(spinBoxSimplingFreq);
        sample->addWidget(labelCycleTime);
        config->addRow(labelSimpleMode, SampleFreFrame);
        labelTriggerPosition = named<QLabel>(groupBoxBlackBoxConfig, "labelTriggerPosition");
        TriggerPosFrame = named<QFrame>(groupBoxBlackBoxConfig, "TriggerPosFrame");
        auto* position = new QHBoxLayout(TriggerPosFrame);
        position->setContentsMargins(0, 0, 0, 0);
        spinBoxTriggerPos = named<QSpinBox>(TriggerPosFrame, "spinBoxTriggerPos");
        labelTriggerPositionRanger = named<QLabel>(TriggerPosFrame, "labelTriggerPositionRanger");
        position->addWidget(spinBoxTriggerPos);
        position->addWidget(labelTriggerPositionRanger);
        config->addRow(labelTriggerPosition, TriggerPosFrame);
        formRow(config, groupBoxBlackBoxConfig, labelBlackboxMode, "labelBlackboxMode", cbbBlackBoxMode,
                "cbbBlackBoxMode");
        formRow(config, groupBoxBlackBoxConfig, labelFaultCode, "labelFaultCode", cbbFaultCode, "cbbFaultCode");
        formRow(config, groupBoxBlackBoxConfig, labelPowerOnParamMode, "labelPowerOnParamMode", cbbPowerOnParamMode,
                "cbbPowerOnParamMode");
        formRow(config, groupBoxBlackBoxConfig, labelDataFreshMode, "labelDataFreshMode", cbbDataRefresh,
                "cbbDataRefresh");
        formRow(config, groupBoxBlackBoxConfig, labelResetMode, "labelResetMode", cbbResetMode, "cbbResetMode");
        formRow(config, groupBoxBlackBoxConfig, labelEnableMode, "labelEnableMode", cbbEnableMode, "cbbEnableMode");
        row->addWidget(groupBoxBlackBoxConfig);
        row->addStretch();
        QMetaObject::connectSlotsByName(frame);
    }

private:
    template <typename W>
    static W* named(QWidget* parent, const char* name)
    {
        auto* widget = new W(parent);
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    }

    static QTreeWidget* tree(QWidget* parent, const char* name)
    {
        auto* widget = named<QTreeWidget>(parent, name);
        widget->setMinimumHeight(150);
        widget->setMaximumWidth(200);
        return widget;
    }

    static void formRow(QFormLayout* layout, QWidget* parent, QLabel*& label, const char* labelName, QComboBox*& box,
                        const char* boxName)
    {
        label = named<QLabel>(parent, labelName);
        label->setFixedHeight(25);
        box = named<QComboBox>(parent, boxName);
        box->setFixedHeight(25);
        layout->addRow(label, box);
    }
};
