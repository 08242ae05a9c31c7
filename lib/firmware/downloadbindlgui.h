#pragma once

// The form of the firmware download dialog, built in code.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

class Ui_DownloadBinDlg
{
public:
    QFrame* topFrame = nullptr;
    QLabel* labBinType = nullptr;
    QComboBox* cbbBinType = nullptr;
    QRadioButton* rbIAPMode = nullptr;
    QRadioButton* rbISPMode = nullptr;
    QButtonGroup* buttonGroup = nullptr;
    QFrame* frameIndex = nullptr;
    QLabel* labBusIndex = nullptr;
    QLineEdit* leBusIndex = nullptr;
    QLabel* labExternIndex = nullptr;
    QLineEdit* leExternIndex = nullptr;
    QFrame* frameReset = nullptr;
    QLabel* labResetMode = nullptr;
    QComboBox* cbbResetMode = nullptr;
    QLabel* labBinPath = nullptr;
    QLineEdit* leBinPath = nullptr;
    QPushButton* btnSelectBin = nullptr;
    QPlainTextEdit* pteProcess = nullptr;
    QFrame* frameArm = nullptr;
    QLabel* labelArm = nullptr;
    QProgressBar* progressBarArm = nullptr;
    QFrame* frameFPGA = nullptr;
    QLabel* labelFPGA = nullptr;
    QProgressBar* progressBarFPGA = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* btnClearLog = nullptr;
    QCheckBox* checkBoxRestoreParameters = nullptr;
    QPushButton* btnDownload = nullptr;
    QPushButton* btnOK = nullptr;

    void setupUi(QDialog* dialog)
    {
        dialog->setObjectName(QStringLiteral("DownloadBinDlg"));
        dialog->resize(774, 615);
        auto* main = new QVBoxLayout(dialog);

        topFrame = named<QFrame>(dialog, "topFrame");
        auto* top = new QHBoxLayout(topFrame);
        top->setContentsMargins(0, 0, 0, 0);
        labBinType = named<QLabel>(topFrame, "labBinType");
        cbbBinType = named<QComboBox>(topFrame, "cbbBinType");
        cbbBinType->setMinimumWidth(150);
        rbIAPMode = named<QRadioButton>(topFrame, "rbIAPMode");
        rbISPMode = named<QRadioButton>(topFrame, "rbISPMode");
        buttonGroup = new QButtonGroup(dialog);
        buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
        buttonGroup->setExclusive(true);
        buttonGroup->addButton(rbIAPMode);
        buttonGroup->addButton(rbISPMode);
        frameIndex = panel(topFrame, "frameIndex");
        auto* index = new QHBoxLayout(frameIndex);
        labBusIndex = named<QLabel>(frameIndex, "labBusIndex");
        leBusIndex = named<QLineEdit>(frameIndex, "leBusIndex");
        leBusIndex->setMaximumWidth(50);
        labExternIndex = named<QLabel>(frameIndex, "labExternIndex");
        leExternIndex = named<QLineEdit>(frameIndex, "leExternIndex");
        leExternIndex->setMaximumWidth(50);
        index->addStretch();
        index->addWidget(labBusIndex);
        index->addWidget(leBusIndex);
        index->addWidget(labExternIndex);
        index->addWidget(leExternIndex);
        frameReset = panel(topFrame, "frameReset");
        frameReset->setMinimumWidth(100);
        auto* reset = new QHBoxLayout(frameReset);
        labResetMode = named<QLabel>(frameReset, "labResetMode");
        cbbResetMode = named<QComboBox>(frameReset, "cbbResetMode");
        cbbResetMode->setMinimumWidth(100);
        reset->addWidget(labResetMode);
        reset->addWidget(cbbResetMode);
        top->addWidget(labBinType);
        top->addWidget(cbbBinType);
        top->addStretch();
        top->addWidget(rbIAPMode);
        top->addWidget(rbISPMode);
        top->addWidget(frameIndex);
        top->addWidget(frameReset);
        main->addWidget(topFrame);

        auto* pathRow = new QHBoxLayout;
        labBinPath = named<QLabel>(dialog, "labBinPath");
        leBinPath = named<QLineEdit>(dialog, "leBinPath");
        btnSelectBin = button(dialog, "btnSelectBin");
        pathRow->addWidget(labBinPath);
        pathRow->addWidget(leBinPath);
        pathRow->addWidget(btnSelectBin);
        main->addLayout(pathRow);

        pteProcess = named<QPlainTextEdit>(dialog, "pteProcess");
        main->addWidget(pteProcess);

        frameArm = panel(dialog, "frameArm");
        labelArm = named<QLabel>(frameArm, "labelArm");
        progressBarArm = named<QProgressBar>(frameArm, "progressBarArm");
        partRow(frameArm, labelArm, progressBarArm);
        main->addWidget(frameArm);
        frameFPGA = panel(dialog, "frameFPGA");
        labelFPGA = named<QLabel>(frameFPGA, "labelFPGA");
        progressBarFPGA = named<QProgressBar>(frameFPGA, "progressBarFPGA");
        partRow(frameFPGA, labelFPGA, progressBarFPGA);
        main->addWidget(frameFPGA);

        progressBar = named<QProgressBar>(dialog, "progressBar");
        main->addWidget(progressBar);

        auto* buttons = new QHBoxLayout;
        btnClearLog = button(dialog, "btnClearLog");
        checkBoxRestoreParameters = named<QCheckBox>(dialog, "checkBoxRestoreParameters");
        checkBoxRestoreParameters->setChecked(true);
        checkBoxRestoreParameters->setMinimumHeight(23);
        btnDownload = button(dialog, "btnDownload");
        btnOK = button(dialog, "btnOK");
        buttons->addWidget(btnClearLog);
        buttons->addWidget(checkBoxRestoreParameters);
        buttons->addStretch();
        buttons->addWidget(btnDownload);
        buttons->addWidget(btnOK);
        main->addLayout(buttons);
    }

private:
    template <typename W>
    static W* named(QWidget* parent, const char* name)
    {
        auto* widget = new W(parent);
        widget->setObjectName(QLatin1String(name));
        return widget;
    }
    static QFrame* panel(QWidget* parent, const char* name)
    {
        auto* frame = named<QFrame>(parent, name);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        return frame;
    }
    static QPushButton* button(QWidget* parent, const char* name)
    {
        auto* b = named<QPushButton>(parent, name);
        b->setMinimumSize(90, 23);
        return b;
    }
    static void partRow(QFrame* frame, QLabel* label, QProgressBar* bar)
    {
        auto* row = new QHBoxLayout(frame);
        label->setMinimumWidth(80);
        row->addWidget(label);
        row->addWidget(bar);
    }
};
