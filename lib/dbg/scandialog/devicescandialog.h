#pragma once

// The dialog that finds the devices answering on the PC's serial ports or
// on the Ethernet network and binds one of them to a project device.
//
// Scans go through the request/reply mix-in, which hands them to the scan
// thread; findings, progress and the end of a scan come back on the GUI
// thread through the mix-in's notifications. The dialog never sends device
// requests of its own and never blocks the GUI thread: its waits are nested
// event loops.
//
// Expected use by the page that opens it:
//   DeviceScanDialog dialog(deviceName, page);
//   connect(&dialog, &DeviceScanDialog::updateDeviceConnInfoSignals, ...);
//   dialog.setUartDefaultConnnectInfo(...) or setLanDefaultConnnectInfo(...);
//   dialog.setDefaultConf(ScanDevConfigInfo::load());
//   dialog.setCurrentDeviceName(deviceName);
//   dialog.exec();
//   dialog.waitStopScanDevice(3000);

#include "groupunpackbase.h"
#include "scandevconfiginfo.h"

#include <QDialog>
#include <QItemSelection>
#include <QString>

class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class Ui_DeviceScanDialog;

namespace TarselMonitor {

class DeviceScanDialog : public QDialog, public ZELDebugger::GroupUnpackBase
{
    Q_OBJECT
public:
    using DeviceBaseInfo = DeviceBase::DeviceBaseInfo;

    // Columns of both result lists.
    enum Column {
        ColumnType = 0,
        ColumnModel = 1,
        ColumnSerial = 2,
        ColumnVersion = 3,
        ColumnAddress = 4,
        ColumnBound = 5,
        ColumnCount = 6
    };

    explicit DeviceScanDialog(const QString& deviceName, QWidget* parent = nullptr);
    ~DeviceScanDialog() override;

    void setCurrentDeviceName(const QString& deviceName);
    QString currentDevice() const { return currentDeviceName; }
    // Shows the saved page, scan mode and IP range; the scan mode selector
    // is hidden afterwards (the opening page fixes the mode).
    void setDefaultConf(const ScanDevConfigInfo& info);
    // Reads page, scan mode and both address ranges from the form.
    void getDefaultConf(ScanDevConfigInfo& info);
    void setUartDefaultConnnectInfo(DeviceBase::ScanUartInfo info);
    void setLanDefaultConnnectInfo(const DeviceBase::ScanLanInfo& info);
    bool isScanning() const { return !scanIdle; }
    // Stops a running scan and waits (events keep running) until it has
    // ended or ms milliseconds have passed.
    void waitStopScanDevice(int ms);

    static QString formatUartParity(int parity);
    static QString formatUartDataBits(int dataBits);
    static QString formatUartStopBits(int stopBits);

    // ---- mix-in notifications ------------------------------------------------
    void handleData(DeviceBase::ErrorType error, qint64 id, const DeviceBase::CommandBaseFrame& reply) override;
    void deviceDiscovery(const QList<DeviceBaseInfo>& deviceInfos) override;
    void scanDeviceDone() override;
    void scanProgressUart(const DeviceBase::ScanProgressUart& progress) override;
    void scanProgressLan(const DeviceBase::ScanProgressLan& progress) override;

    // ---- result lists, checks and binding --------------------------------------
    void addDeviceNode(const DeviceBaseInfo& info);
    void addUartDeviceNode(const DeviceBaseInfo& info);
    void addLanDeviceNode(const DeviceBaseInfo& info);
    // Binds the selected row of the page shown to the project device; true
    // only when everything succeeded. A failed bind writes no settings,
    // marks no row and leaves an earlier binding in place.
    bool bindDevice();
    bool checkDeviceModelName(const QString& deviceName, const QString& model, const QString& serial,
                              QString& message);
    bool matchDevice(const QString& deviceName, const DeviceBase::LINKTYPEDEF& linkType,
                     const DeviceBaseInfo& info);
    void writeToCache(const QString& deviceName, const DeviceBase::LINKTYPEDEF& linkType, DeviceBaseInfo info);

    // ---- network helpers ---------------------------------------------------------
    static bool isSameNetworkSegment(const QString& ip1, const QString& mask1, const QString& ip2,
                                     const QString& mask2);
    bool isSameVLAN(const QVariant& rowData, QString& deviceIp, QString& deviceMask, QString& pcIp,
                    QString& pcMask);
    QString getSubnetMaskValue(const QString& section, const QString& parameter, const QString& identifier);

    // ---- text helpers --------------------------------------------------------------
    static QString getIpAddressString(const char* bytes, const int& count);
    // Upper-case hexadecimal digits of the first 16 bytes (fewer when the
    // field is shorter).
    static QString getSerialNumber(const char* bytes, int length);
    static QString getServoSerialNumber(const char* bytes, int length);
    static QString getServoVersion(const char* bytes, int length);
    // The label of a device family in the first column.
    static QString familyLabel(int deviceType);

    // The proposed IP range from a local address: "a.b.c.0" to "a.b.c.10";
    // false (outputs untouched) when the address has not four parts.
    static bool proposeIpRange(const QString& localIp, QString& start, QString& end);
    // The local address for the proposal: the first IPv4 address starting
    // with "192.168", else the last IPv4 address, else empty.
    static QString pickLocalIp(const QStringList& addresses);
    // The family of a project type text ("vfd", "servo", "plc",
    // "Motion Control", anything else), ignoring case.
    static DeviceBase::DEVICEMODELTYPE familyOfTypeText(const QString& typeText);

    // For tests and the opening page: the form.
    Ui_DeviceScanDialog* form() const { return ui; }
    DeviceBase::DEVICEMODELTYPE deviceFamily() const { return deviceModelType; }

public slots:
    void reject() override;
    void done(int result) override;

signals:
    void updateDeviceConnInfoSignals(const QString& deviceName);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_uartScanBtn_clicked();
    void on_netScanBtn_clicked();
    void scanDeviceOnce();
    void on_cbbScanMode_currentIndexChanged(int index);
    void on_pbtClearHistoryUart_clicked();
    void on_pbtClearHistoryLan_clicked();
    void on_pButtonOK_clicked();
    void on_pButtonClose_clicked();
    void handleSelectionChanged(const QItemSelection& selected);
    void onItemdoubleClicked(QTreeWidgetItem* item, int column);
    void popUartMenu(const QPoint& pos);
    void popLanMenu(const QPoint& pos);
    void deleteUartItem();
    void deleteLanItem();
    void deleteAllDevice(const QString& deviceName);

private:
    void initChannalListView();
    void initUartForm();
    void initLanForm();
    void initTreeWidget(QTreeWidget* tree, bool network);
    void initDeviceType();
    void initNetInterfaces();
    QString getLocalIp() const;
    bool initUartConnect();
    bool isIp(const QString& text);
    void setProtocolsForFamily(bool serial, bool network);
    void waitForScanThreadIdle(int ms);
    bool scanThreadBusy() const;
    void pauseEvents(int ms);
    void tipNoDeviceFound(bool network);
    bool confirmStopScanIfNeeded();
    void resetScanDisplays();
    void clearTree(QTreeWidget* tree);
    QTreeWidget* shownResultList(DeviceBase::LINKTYPEDEF& linkType) const;
    bool checkLinkAvailable(const DeviceBaseInfo& info, const DeviceBase::LINKTYPEDEF& linkType,
                            QString& message) const;
    void popMenu(QTreeWidget* tree, const QPoint& pos, bool network);

    Ui_DeviceScanDialog* ui = nullptr;
    DeviceBase::PROTOCOLTYPE uartProtocol = DeviceBase::PROTOCOL_AUTO;
    DeviceBase::ScanUartInfo uartScanInfo;
    DeviceBase::PROTOCOLTYPE lanProtocol = DeviceBase::PROTOCOL_AUTO;
    DeviceBase::ScanLanInfo lanScanInfo;
    QString currentDeviceName;
    DeviceBase::DEVICEMODELTYPE deviceModelType = DeviceBase::MODEL_OTHER;
    bool scanIdle = true;
    bool stopRequested = false;
    bool lanScanActive = false;
    // A scan button's handler is running (its waits run events, so a second
    // press could otherwise start a scan inside the first).
    bool scanStarting = false;
    // Counts the closings, so that a scan button's handler whose waits saw
    // the dialog close does not start a scan afterwards.
    int closeGeneration = 0;
    // The scan half a second after each show; stopped first thing when the
    // dialog is destroyed, since the destructor's waits run events.
    QTimer* scanOnceTimer = nullptr;
};

} // namespace TarselMonitor
