#include "devicescandialogui.h"

#include "widgets/ipAddress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QProgressBar* busyBar(QWidget* parent, const char* name)
{
    auto* bar = named(new QProgressBar(parent), name);
    bar->setRange(0, 0);
    bar->setAlignment(Qt::AlignCenter);
    bar->setVisible(false);
    return bar;
}

QLabel* infoLabel(QWidget* parent, const char* name)
{
    auto* label = named(new QLabel(parent), name);
    label->setAlignment(Qt::AlignCenter);
    label->setVisible(false);
    return label;
}

} // namespace

void Ui_DeviceScanDialog::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("DeviceScanDialog"));
    dialog->resize(919, 581);

    auto* topLayout = new QHBoxLayout(dialog);
    listViewChannal = named(new QListView(dialog), "listViewChannal");
    listViewChannal->setMinimumWidth(100);
    listViewChannal->setMaximumWidth(120);
    listViewChannal->setSpacing(2);
    listViewChannal->setEditTriggers(QAbstractItemView::NoEditTriggers);
    topLayout->addWidget(listViewChannal);

    auto* rightColumn = new QVBoxLayout();
    topLayout->addLayout(rightColumn, 1);
    stackedWidget = named(new QStackedWidget(dialog), "stackedWidget");
    rightColumn->addWidget(stackedWidget, 1);

    // ---- serial page ------------------------------------------------------
    pageUart = named(new QWidget(), "pageUart");
    auto* uartLayout = new QVBoxLayout(pageUart);
    auto* uartTop = new QHBoxLayout();
    uartLayout->addLayout(uartTop);

    groupBoxUart = named(new QGroupBox(pageUart), "groupBoxUart");
    auto* uartGrid = new QGridLayout(groupBoxUart);
    labBaudrate = named(new QLabel(groupBoxUart), "labBaudrate");
    cbBoxBaudrate = named(new QComboBox(groupBoxUart), "cbBoxBaudrate");
    labDataBit = named(new QLabel(groupBoxUart), "labDataBit");
    cbBoxDataBit = named(new QComboBox(groupBoxUart), "cbBoxDataBit");
    cbBoxAdjustBaudrate = named(new QCheckBox(groupBoxUart), "cbBoxAdjustBaudrate");
    labStopBit = named(new QLabel(groupBoxUart), "labStopBit");
    cbBoxStopBit = named(new QComboBox(groupBoxUart), "cbBoxStopBit");
    labParity = named(new QLabel(groupBoxUart), "labParity");
    cbBoxParity = named(new QComboBox(groupBoxUart), "cbBoxParity");
    uartGrid->addWidget(labBaudrate, 0, 0);
    uartGrid->addWidget(cbBoxBaudrate, 0, 1);
    uartGrid->addWidget(labDataBit, 0, 2);
    uartGrid->addWidget(cbBoxDataBit, 0, 3);
    uartGrid->addWidget(cbBoxAdjustBaudrate, 1, 0, 1, 2);
    uartGrid->addWidget(labStopBit, 2, 0);
    uartGrid->addWidget(cbBoxStopBit, 2, 1);
    uartGrid->addWidget(labParity, 2, 2);
    uartGrid->addWidget(cbBoxParity, 2, 3);
    uartTop->addWidget(groupBoxUart);

    groupBoxAddress = named(new QGroupBox(pageUart), "groupBoxAddress");
    auto* addressRow = new QHBoxLayout(groupBoxAddress);
    labelStart = named(new QLabel(groupBoxAddress), "labelStart");
    lineEditStartAddress = named(new QLineEdit(groupBoxAddress), "lineEditStartAddress");
    lineEditStartAddress->setMaximumWidth(100);
    labelEnd = named(new QLabel(groupBoxAddress), "labelEnd");
    lineEditEndAddress = named(new QLineEdit(groupBoxAddress), "lineEditEndAddress");
    lineEditEndAddress->setMaximumWidth(100);
    pbtClearHistoryUart = named(new QPushButton(groupBoxAddress), "pbtClearHistoryUart");
    pbtClearHistoryUart->setMinimumSize(90, 23);
    uartScanBtn = named(new QPushButton(groupBoxAddress), "uartScanBtn");
    uartScanBtn->setMinimumSize(90, 23);
    addressRow->addWidget(labelStart);
    addressRow->addWidget(lineEditStartAddress);
    addressRow->addWidget(labelEnd);
    addressRow->addWidget(lineEditEndAddress);
    addressRow->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    addressRow->addWidget(pbtClearHistoryUart);
    addressRow->addWidget(uartScanBtn);
    uartTop->addWidget(groupBoxAddress, 1);

    treeWidgetUart = named(new QTreeWidget(pageUart), "treeWidgetUart");
    uartLayout->addWidget(treeWidgetUart, 1);
    progressBarUart = busyBar(pageUart, "progressBarUart");
    uartLayout->addWidget(progressBarUart);
    labelScanConnectInfoUart = infoLabel(pageUart, "labelScanConnectInfoUart");
    uartLayout->addWidget(labelScanConnectInfoUart);
    stackedWidget->addWidget(pageUart);

    // ---- network page ------------------------------------------------------
    pageLan = named(new QWidget(), "pageLan");
    auto* lanLayout = new QVBoxLayout(pageLan);
    GroupBoxIPAddress = named(new QGroupBox(pageLan), "GroupBoxIPAddress");
    auto* ipBoxLayout = new QVBoxLayout(GroupBoxIPAddress);
    ipBoxLayout->setContentsMargins(9, 9, 9, 9);

    FrameIP = named(new QFrame(GroupBoxIPAddress), "FrameIP");
    auto* ipRow = new QHBoxLayout(FrameIP);
    labelStartIP = named(new QLabel(FrameIP), "labelStartIP");
    leIPStart = named(new IPAddress(FrameIP), "leIPStart");
    leIPStart->setFixedWidth(180);
    labelEndIP = named(new QLabel(FrameIP), "labelEndIP");
    leIPEnd = named(new IPAddress(FrameIP), "leIPEnd");
    leIPEnd->setFixedWidth(180);
    pbtClearHistoryLan = named(new QPushButton(FrameIP), "pbtClearHistoryLan");
    pbtClearHistoryLan->setMinimumSize(90, 25);
    netScanBtn = named(new QPushButton(FrameIP), "netScanBtn");
    netScanBtn->setMinimumSize(90, 25);
    ipRow->addWidget(labelStartIP);
    ipRow->addWidget(leIPStart);
    ipRow->addWidget(labelEndIP);
    ipRow->addWidget(leIPEnd);
    ipRow->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ipRow->addWidget(pbtClearHistoryLan);
    ipRow->addWidget(netScanBtn);
    ipBoxLayout->addWidget(FrameIP);

    FrameNetwork = named(new QFrame(GroupBoxIPAddress), "FrameNetwork");
    auto* networkRow = new QHBoxLayout(FrameNetwork);
    labelScanMode = named(new QLabel(FrameNetwork), "labelScanMode");
    cbbScanMode = named(new QComboBox(FrameNetwork), "cbbScanMode");
    labelNetInterface = named(new QLabel(FrameNetwork), "labelNetInterface");
    cbbNetInterface = named(new QComboBox(FrameNetwork), "cbbNetInterface");
    cbbNetInterface->setMinimumWidth(150);
    cbbNetInterface->view()->setMinimumWidth(150);
    networkRow->addWidget(labelScanMode);
    networkRow->addWidget(cbbScanMode);
    networkRow->addWidget(labelNetInterface);
    networkRow->addWidget(cbbNetInterface);
    networkRow->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ipBoxLayout->addWidget(FrameNetwork);
    lanLayout->addWidget(GroupBoxIPAddress);

    treeWidgetLan = named(new QTreeWidget(pageLan), "treeWidgetLan");
    lanLayout->addWidget(treeWidgetLan, 1);
    progressBarLan = busyBar(pageLan, "progressBarLan");
    lanLayout->addWidget(progressBarLan);
    labelScanConnectInfoLan = infoLabel(pageLan, "labelScanConnectInfoLan");
    lanLayout->addWidget(labelScanConnectInfoLan);
    stackedWidget->addWidget(pageLan);
    stackedWidget->setCurrentIndex(0);

    // ---- buttons -----------------------------------------------------------
    auto* buttonRow = new QHBoxLayout();
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pButtonOK = named(new QPushButton(dialog), "pButtonOK");
    pButtonOK->setMinimumSize(75, 23);
    pButtonOK->setAutoDefault(false);
    pButtonClose = named(new QPushButton(dialog), "pButtonClose");
    pButtonClose->setMinimumSize(75, 23);
    pButtonClose->setAutoDefault(false);
    buttonRow->addWidget(pButtonOK);
    buttonRow->addWidget(pButtonClose);
    rightColumn->addLayout(buttonRow);

    QMetaObject::connectSlotsByName(dialog);
}
