#pragma once

// The "Communication settings" page of controllers and drives: the serial
// or Ethernet link of the device, kept in "CommunicationSettingParameter"
// and bound in the communication library; the device scan with the page's
// presets; the controller's bus configuration and task watchdog download
// and the MAC read.
//
// The link is re-bound on a pool thread: the record is built on the GUI
// thread first, so the worker touches nothing of the page or the project,
// and saves asked for while one runs are folded into one more bind.

#include "basedeviceviewer.h"
#include "devicebase.h"
#include "groupunpackbase.h"
#include "scandevconfiginfo.h"
#include "statemachine.h"

#include <QString>

class IPAddress;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace ZELStudio {

class CommunicationSetting : public BaseDeviceViewer, public ZELDebugger::GroupUnpackBase
{
    Q_OBJECT
public:
    explicit CommunicationSetting(const QString& section, QWidget* parent = nullptr);
    ~CommunicationSetting() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool loadData() override;
    bool saveData() override;
    void initText() override;
    bool download() override;
    bool upload() override { return true; }
    void updateDeviceConnInfo() override {}
    void refreshData() override;
    void linkDevice() override;
    void unlinkDevice() override;
    void handleData(TarselMonitor::DeviceBase::ErrorType, qint64,
                    const TarselMonitor::DeviceBase::CommandBaseFrame&) override {}

    // Another part of the program changed the device's address:
    // "address" or "address::port".
    void setIP(QString text);

    // What the scan dialog is given: the settings record and the serial or
    // network presets (serial when the link is serial).
    struct ScanPresets {
        TarselMonitor::ScanDevConfigInfo conf;
        bool serial = true;
        TarselMonitor::DeviceBase::ScanUartInfo uart;
        TarselMonitor::DeviceBase::ScanLanInfo lan;
    };
    ScanPresets scanPresets();
    // The link record that binding uses (built on the GUI thread; it also
    // copies the station into the project's link settings of the device).
    TarselMonitor::DeviceBase::DeviceBaseInfo linkRecord();
    bool downloadTaskWatchDog();
    static QString getMacAddressString(const char* bytes, const int& count);

private slots:
    void on_tbtDeviceScan_clicked();
    void on_cb_uartCom_currentTextChanged(const QString& text);
    void on_cb_baudrate_currentTextChanged(const QString& text);
    void on_cb_parityBit_currentIndexChanged(int index);
    void on_cb_dataBit_currentTextChanged(const QString& text);
    void on_cb_stopBit_currentTextChanged(const QString& text);
    void on_spinBoxAddress_editingFinished();
    void on_spinBox_editingFinished();
    void ipTextChangedSlots(const QString& text);
    void maskTextChangedSlots(const QString& text);
    void gatewayTextChangedSlots(const QString& text);
    void on_rb_uart_toggled(bool checked);
    void on_rb_ethernet_toggled(bool checked);
    void on_rb_uart_clicked();
    void on_rb_ethernet_clicked();
    void on_pushButtonRefresh_clicked();
    void on_btnBaudrateAdd_clicked();
    void on_lineEditMAC_editingFinished() {}
    void on_pbtReadMac_clicked();
    void on_btnJLinkSpeedWrite_clicked() {}
    void on_btnJLinkConnect_clicked() {}
    void checkLogState(ZELDebugger::StateMachine::MachineState state);
    void updateDeviceConnInfoSlot(const QString& deviceName);
    void changeUartBaudrateSlot(const QString& deviceName, quint32 baudrate);

private:
    void buildForm();
    QString value(const QString& identifier) const;
    void store(const QString& identifier, const QString& text);
    bool differs(const QString& identifier, const QString& text) const;
    static bool isValidAddress(const QString& text);
    bool getConnectInfoFromPrjCache();
    bool setConnectInfo2PrjCache();
    void fillSerialPort();
    void refillSerialPort();
    void getDeviceType(TarselMonitor::DeviceBase::DEVICEMODELTYPE& type) const;
    bool connectDevice();
    void readConfigFromIni(TarselMonitor::ScanDevConfigInfo& info) const;
    static void writeConfigToIni(const TarselMonitor::ScanDevConfigInfo& info);
    void showFrames();
    void messageBox(bool failure, const QString& text);

    QToolButton* tbtDeviceScan = nullptr;
    QFrame* frameUart = nullptr;
    QGroupBox* groupBox_UART = nullptr;
    QLabel* labelPortUART = nullptr;
    QComboBox* cb_uartCom = nullptr;
    QLabel* labelBaudrate = nullptr;
    QComboBox* cb_baudrate = nullptr;
    QLabel* labelDataBit = nullptr;
    QComboBox* cb_dataBit = nullptr;
    QLabel* labelStopBit = nullptr;
    QComboBox* cb_stopBit = nullptr;
    QLabel* labelParity = nullptr;
    QComboBox* cb_parityBit = nullptr;
    QLabel* labelAddress = nullptr;
    QSpinBox* spinBoxAddress = nullptr;
    QFrame* frameLan = nullptr;
    QGroupBox* groupBox_LAN = nullptr;
    QLabel* labelIP = nullptr;
    IPAddress* tb_ip = nullptr;
    QLabel* labelPortLAN = nullptr;
    QSpinBox* spinBox = nullptr;
    QLabel* labelMask = nullptr;
    IPAddress* subNetMask = nullptr;
    QLabel* labelGateway = nullptr;
    IPAddress* gateway = nullptr;
    QLabel* labelMAC = nullptr;
    QLineEdit* lineEditMAC = nullptr;
    QPushButton* pbtReadMac = nullptr;
    QRadioButton* rb_uart = nullptr;
    QRadioButton* rb_ethernet = nullptr;
    QPushButton* pushButtonRefresh = nullptr;
    QPushButton* btnBaudrateAdd = nullptr;
    QFrame* frameJLink = nullptr;

    TarselMonitor::ScanDevConfigInfo m_scanConf;
    bool m_filling = false;
    bool m_saving = false;
    bool m_saveAgain = false;
};

} // namespace ZELStudio
