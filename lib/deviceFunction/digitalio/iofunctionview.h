#pragma once

// The first-generation digital I/O page of a servo drive: the physical
// inputs and outputs on one page, the virtual ones on a second, one row
// per input or output from the device description, the force mode and the
// virtual enables, an upload of everything on going online and a monitor
// that reads the shown page every 1500 ms while it is visible.

#include "baseiofunctionview.h"
#include "iodigitalitem.h"

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTimer;
class SwitchButton;

namespace ZELStudio {

class DIDOHeader;

// The drive-wide registers of digital I/O, by the names of the
// description's elements.
struct DIDOCommonAddressStruct {
    unsigned short DIDOForceModeAddress = 0;
    unsigned short DIStateAddress = 0;
    unsigned short DIForceValueAddress = 0;
    unsigned short DOStateAddress = 0;
    unsigned short DOForceValueAddress = 0;
    unsigned short VDIEnableAddress = 0;
    unsigned short VDOEnableAddress = 0;
    unsigned short VDIGivenAddress = 0;
    unsigned short VDIDefaultAddress = 0;
    unsigned short VDODefaultAddress = 0;
    unsigned short VDOGivenAddress = 0;
};

enum DIDOReadOperatorType {
    ReadForceMode = 0,
    ReadDIState = 1,
    ReadDIForceValue = 2,
    ReadDOState = 3,
    ReadDOForceValue = 4,
    ReadVDIGiven = 6,
    ReadVDOGiven = 7,
    ReadVDIEnable = 8,
    ReadVDOEnable = 9,
};

enum DIDOWriteOperatorType {
    WriteForceMode = 0,
    WriteVDIEnable = 1,
    WriteVDOEnable = 2,
};

class IOFunctionView : public BaseIOFunctionView
{
    Q_OBJECT
public:
    // Interval of the monitor.
    static constexpr int kMonitorMs = 1500;

    IOFunctionView(const QString& name, std::shared_ptr<HardwareConfiguration> config, QWidget* parent);
    ~IOFunctionView() override;

    void loadData() override;
    bool download() override { return true; }
    bool upload() override { return true; }
    void onlineState() override;
    void offlineState() override;
    void setDeviceName(const QString& name) override;

    const DIDOCommonAddressStruct& commonAddresses() const { return commonAddress; }
    const QList<IODigitalItem*>& rows(int kind) const;
    unsigned short blockAddress(int kind) const;
    int lastForceModeIndex() const { return lastForceMode; }
    bool isMonitorRunning() const;
    // Monitor reads sent and not yet answered or expired.
    int pendingMonitorReads() const { return m_pending.size(); }

    QComboBox* forceModeBox() const { return m_forceMode; }
    SwitchButton* monitorSwitch() const { return m_didoMonitor; }
    SwitchButton* virtualMonitorSwitch() const { return m_vdidoMonitor; }
    SwitchButton* vdiEnableSwitch() const { return m_vdiEnable; }
    SwitchButton* vdoEnableSwitch() const { return m_vdoEnable; }
    QPushButton* physicalButton() const { return m_btnDigitalIO; }
    QPushButton* virtualButton() const { return m_btnVDigitalIO; }
    QPushButton* uploadButton() const { return m_uploadDIDO; }
    QPushButton* virtualUploadButton() const { return m_uploadVDIDO; }
    DIDOHeader* header(int kind) const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void handleData(TarselMonitor::DeviceBase::ErrorType error, qint64 id,
                    const TarselMonitor::DeviceBase::CommandBaseFrame& reply) override;

private slots:
    void on_btnDigitalIO_clicked(bool checked);
    void on_btnVDigitalIO_clicked(bool checked);
    void onDIDOMonitor(bool enabled);
    void onForceModeChanged(int mode);
    void onVDIDOMonitor(bool enabled);
    void onVDIEnabled(bool enabled);
    void onVDOEnabled(bool enabled);
    void onMonitorTimeout();
    void on_pushButtonDIDOUpload_clicked();
    void on_pushButtonVDIDOUpload_clicked();
    void changeForceStateSlot(int type, int index, bool state);
    void disableTimer(bool disable);

private:
    struct Kind {
        const char* structType;
        QList<IODigitalItem*> items;
        int count = 0;
        unsigned short blockAddress = 0xFFFF;
        std::shared_ptr<IODigitalItem::FunctionMap> selFunctions = std::make_shared<IODigitalItem::FunctionMap>();
        std::shared_ptr<unsigned short> stateValue = std::make_shared<unsigned short>(0);
        std::shared_ptr<unsigned short> forceValue = std::make_shared<unsigned short>(0);
    };

    void buildForm();
    void loadCommonAddresses();
    void loadRows(int kind);
    void setupConnect();
    void releaseConnect();
    void updateControlEnable();
    void startTimer(bool start);
    void setForceModeQuietly(int index);
    void setSwitchQuietly(SwitchButton* button, bool on);
    void reportUpload(bool success);

    bool sendWriteSingleCommand(unsigned short address, unsigned short value, DIDOWriteOperatorType kind);
    bool sendReadSingleCommand(unsigned short address, unsigned short& value, DIDOReadOperatorType kind);
    bool readDIDOStateAndForceData();
    bool readDIDOData();
    bool readVirDIDOData();
    bool readFuncAndPolarity(int kind, bool sync);
    void readDIDODataAsyn();
    void readVirDIDODataAsyn();
    bool queueRead(unsigned short address, int count, int code);
    void decodeReply(int code, const QByteArray& data);
    void setStateValueToItems(const QList<IODigitalItem*>& items, unsigned short value);
    void setForceValueToItems(const QList<IODigitalItem*>& items, unsigned short value);
    // Whether the description named the drive-wide register; a write to a
    // register it did not name would land on register 0.
    bool isNamed(unsigned short DIDOCommonAddressStruct::*field) const;

    DIDOCommonAddressStruct commonAddress;
    QList<unsigned short DIDOCommonAddressStruct::*> m_named;
    std::vector<std::pair<int, QString>> diFunctionOptions;
    std::vector<std::pair<int, QString>> doFunctionOptions;
    std::vector<std::pair<int, QString>> dioPolarityOptions;
    std::vector<std::pair<int, QString>> vdioPolarityOptions;
    std::vector<std::pair<int, QString>> forceModeOptions;
    QStringList headerList;
    QStringList virtualHeaderList;
    Kind m_kinds[4];
    int lastForceMode = 0;
    bool lastVDIEnable = false;
    bool lastVDOEnable = false;
    QTimer* monitorTimer = nullptr;

    // Monitor reads of the running cycle: id → when sent.
    QMap<qint64, qint64> m_pending;
    QElapsedTimer m_clock;

    QButtonGroup* m_pageButtons = nullptr;
    QPushButton* m_btnDigitalIO = nullptr;
    QPushButton* m_btnVDigitalIO = nullptr;
    QLabel* m_labelMain = nullptr;
    QLabel* m_labelSub = nullptr;
    QStackedWidget* m_stack = nullptr;
    QLabel* m_labelDIDOMonitor = nullptr;
    SwitchButton* m_didoMonitor = nullptr;
    QLabel* m_labelForceMode = nullptr;
    QComboBox* m_forceMode = nullptr;
    QPushButton* m_uploadDIDO = nullptr;
    QLabel* m_labelVDIDOMonitor = nullptr;
    SwitchButton* m_vdidoMonitor = nullptr;
    QLabel* m_labelVDIEnable = nullptr;
    SwitchButton* m_vdiEnable = nullptr;
    QLabel* m_labelVDOEnable = nullptr;
    SwitchButton* m_vdoEnable = nullptr;
    QPushButton* m_uploadVDIDO = nullptr;
    DIDOHeader* m_headers[4] = {};
    QListWidget* m_lists[4] = {};
};

} // namespace ZELStudio
