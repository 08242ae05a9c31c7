#pragma once

// The "Online" page of the new-project wizard: finds drives on the serial
// ports (a range of stations at several baud rates) or in one /24 network
// range, lists them with check boxes and turns the ticked ones into bound
// device descriptions "device", "device_1" ... with their link settings.
//
// Scans go through the request/reply mix-in to the scan thread; finds,
// progress and the end come back on the GUI thread. A scan is handed over
// only when the scan thread is idle, so the end of an earlier scan never
// passes for the end of the new one.

#include "groupunpackbase.h"

#include <QVector>
#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class IPAddress;

namespace ZELStudio {

class HardwareConfiguration;

class OnlineDeviceView : public QWidget, public ZELDebugger::GroupUnpackBase
{
    Q_OBJECT

public:
    using DeviceBaseInfo = TarselMonitor::DeviceBase::DeviceBaseInfo;

    explicit OnlineDeviceView(QWidget* parent = nullptr);
    ~OnlineDeviceView() override;

    QVector<std::shared_ptr<HardwareConfiguration>> getHardwareConfigurations();
    bool isScanning() const;
    void waitStopScanDevice(int milliseconds);

    // ---- mix-in notifications ----
    void handleData(TarselMonitor::DeviceBase::ErrorType, qint64,
                    const TarselMonitor::DeviceBase::CommandBaseFrame&) override {}
    void deviceDiscovery(const QList<DeviceBaseInfo>& deviceInfos) override;
    void scanDeviceDone() override;
    void scanProgressUart(const TarselMonitor::DeviceBase::ScanProgressUart& progress) override;
    void scanProgressLan(const TarselMonitor::DeviceBase::ScanProgressLan& progress) override;

    // The request a serial or network scan hands over.
    TarselMonitor::DeviceBase::ScanUartInfo getUartInfo() const;
    TarselMonitor::DeviceBase::ScanLanInfo getLanInfo() const;
    static QString getServoVersion(const uint8_t (&version)[4]);
    static QString formatUartScanProgressText(const TarselMonitor::DeviceBase::ScanProgressUart& progress);
    static QString formatLanScanProgressText(const TarselMonitor::DeviceBase::ScanProgressLan& progress);
    // "config.ini" beside the program unless set otherwise (tests).
    static void setConfigPath(const QString& path);
    static QString configPath();

    // The form, for the wizard's tests.
    QTreeWidget* serialList() const { return treeWidget; }
    QTreeWidget* networkList() const { return treeWidgetLan; }
    QSpinBox* startBox() const { return spinBoxStart; }
    QSpinBox* endBox() const { return spinBoxEnd; }
    QSpinBox* portBox() const { return spinBoxPort; }
    IPAddress* ipStart() const { return leIPStart; }
    IPAddress* ipEnd() const { return leIPEnd; }
    QLabel* progressLabel() const { return labelScanConnectInfo; }
    QPushButton* serialButton() const { return pushButtonCom; }
    QPushButton* networkButton() const { return pushButtonLan; }
    QPushButton* startSerialButton() const { return pushButtonStartScan; }
    QPushButton* stopSerialButton() const { return pushButtonStopScan; }
    QPushButton* startNetworkButton() const { return pushButtonStartScanLan; }
    QStackedWidget* pages() const { return stackedWidget; }

signals:
    void doubleClickItemSignals();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_pushButtonStartScan_clicked();
    void on_pushButtonStopScan_clicked();
    void scanDeviceOnce();
    void on_treeWidget_itemDoubleClicked(QTreeWidgetItem* item, int column);
    void on_pushButtonStartScanLan_clicked();
    void on_pushButtonStopScanLan_clicked();
    void on_pushButtonCom_clicked(bool checked);
    void on_pushButtonLan_clicked(bool checked);
    void on_treeWidgetLan_itemDoubleClicked(QTreeWidgetItem* item, int column);

private:
    void buildForm();
    void initTree(QTreeWidget* tree);
    void scanSerial();
    void scanNetwork();
    bool isVaildIp(QString text);
    bool handOver(const TarselMonitor::DeviceBase::ScanBaseStruct& conf);
    void clearTreeNode(QTreeWidget* tree);
    void addUartDeviceNode(const DeviceBaseInfo& info);
    void addLanDeviceNode(const DeviceBaseInfo& info);
    void appendFind(QTreeWidget* tree, const DeviceBaseInfo& info, const QString& model, const QString& serial,
                    const QString& version, const QString& address);
    void tipNoDeviceFound(bool network);
    void writeToCache(const DeviceBaseInfo& info, const std::shared_ptr<HardwareConfiguration>& description);
    void restoreControls();
    void setSerialInputsEnabled(bool enabled);
    void setNetworkInputsEnabled(bool enabled);

    QPushButton* pushButtonCom = nullptr;
    QPushButton* pushButtonLan = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QSpinBox* spinBoxStart = nullptr;
    QSpinBox* spinBoxEnd = nullptr;
    QPushButton* pushButtonStartScan = nullptr;
    QPushButton* pushButtonStopScan = nullptr;
    QTreeWidget* treeWidget = nullptr;
    IPAddress* leIPStart = nullptr;
    IPAddress* leIPEnd = nullptr;
    QSpinBox* spinBoxPort = nullptr;
    QPushButton* pushButtonStartScanLan = nullptr;
    QPushButton* pushButtonStopScanLan = nullptr;
    QTreeWidget* treeWidgetLan = nullptr;
    QProgressBar* progressBarUart = nullptr;
    QLabel* labelScanConnectInfo = nullptr;

    bool m_firstShowDone = false;
    bool m_serialTried = false;
    bool m_networkTried = false;
    bool m_stopRequested = false;
    bool m_lastWasNetwork = false;
    bool m_starting = false;
};

} // namespace ZELStudio
