#pragma once

// The form of the device scan dialog, built in code: a hidden channel list
// on the left and two stacked pages (serial, network) above the button row.

class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QWidget;
class IPAddress;

class Ui_DeviceScanDialog
{
public:
    QListView* listViewChannal = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QWidget* pageUart = nullptr;
    QWidget* pageLan = nullptr;
    QPushButton* pButtonOK = nullptr;
    QPushButton* pButtonClose = nullptr;

    // Serial page.
    QGroupBox* groupBoxUart = nullptr;
    QLabel* labBaudrate = nullptr;
    QComboBox* cbBoxBaudrate = nullptr;
    QLabel* labDataBit = nullptr;
    QComboBox* cbBoxDataBit = nullptr;
    QCheckBox* cbBoxAdjustBaudrate = nullptr;
    QLabel* labStopBit = nullptr;
    QComboBox* cbBoxStopBit = nullptr;
    QLabel* labParity = nullptr;
    QComboBox* cbBoxParity = nullptr;
    QGroupBox* groupBoxAddress = nullptr;
    QLabel* labelStart = nullptr;
    QLineEdit* lineEditStartAddress = nullptr;
    QLabel* labelEnd = nullptr;
    QLineEdit* lineEditEndAddress = nullptr;
    QPushButton* pbtClearHistoryUart = nullptr;
    QPushButton* uartScanBtn = nullptr;
    QTreeWidget* treeWidgetUart = nullptr;
    QProgressBar* progressBarUart = nullptr;
    QLabel* labelScanConnectInfoUart = nullptr;

    // Network page.
    QGroupBox* GroupBoxIPAddress = nullptr;
    QFrame* FrameIP = nullptr;
    QLabel* labelStartIP = nullptr;
    IPAddress* leIPStart = nullptr;
    QLabel* labelEndIP = nullptr;
    IPAddress* leIPEnd = nullptr;
    QPushButton* pbtClearHistoryLan = nullptr;
    QPushButton* netScanBtn = nullptr;
    QFrame* FrameNetwork = nullptr;
    QLabel* labelScanMode = nullptr;
    QComboBox* cbbScanMode = nullptr;
    QLabel* labelNetInterface = nullptr;
    QComboBox* cbbNetInterface = nullptr;
    QTreeWidget* treeWidgetLan = nullptr;
    QProgressBar* progressBarLan = nullptr;
    QLabel* labelScanConnectInfoLan = nullptr;

    // Creates the widgets and layouts as children of dialog and binds the
    // on_<object>_<signal> slots by name.
    void setupUi(QDialog* dialog);
};
