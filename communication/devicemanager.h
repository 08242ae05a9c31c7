#ifndef TARSELMONITOR_DEVICEMANAGER_H
#define TARSELMONITOR_DEVICEMANAGER_H

// The device manager: one per project device name in a process-wide
// registry, plus one unnamed manager for scans. It frames, sends, reads and
// checks every request of its device, runs bulk transfers, discovers devices
// and reads streamed scope data.
//
// Locking: one process-wide mutex serialises every write-and-read request
// (bulk transfers included), bind, unbind, rename, link close and named
// setter over all devices. Registry look-ups (getInstance, lanRegister) take
// a read lock of the registry only, so they never wait for a transfer.
// Managers are shared: a manager that a caller still holds (from
// getInstance) stays alive after unBindDevice until the caller lets go.
//
// The library has no threads; signals are emitted on the calling thread.

#include "devicebase.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QReadWriteLock>
#include <QSharedPointer>
#include <QString>

#include <atomic>
#include <memory>

class QUdpSocket;

namespace TarselMonitor {

class LanLinker;
class UartLinker;
class UdpLink;

class NETVIA32_EXPORT DeviceManager : public QObject
{
    Q_OBJECT
public:
    using Ptr = QSharedPointer<DeviceManager>;
    using PROTOCOLTYPE = DeviceBase::PROTOCOLTYPE;
    using COMMANDTYPE = DeviceBase::COMMANDTYPE;
    using LINKTYPEDEF = DeviceBase::LINKTYPEDEF;
    using DEVICEMODELTYPE = DeviceBase::DEVICEMODELTYPE;
    using SCANDEVMODE = DeviceBase::SCANDEVMODE;
    using CommandBaseFrame = DeviceBase::CommandBaseFrame;
    using DeviceBaseInfo = DeviceBase::DeviceBaseInfo;
    using DeviceMark = DeviceBase::DeviceMark;
    using ScopeBaseFrame = DeviceBase::ScopeBaseFrame;

    // Bulk transfer block size and sub-commands.
    static constexpr int kBlockSize = 512;
    static constexpr uint8_t kBulkStart = 0xA0;
    static constexpr uint8_t kBulkStartVariant = 0xB0;
    static constexpr uint8_t kBulkBlock = 0xA1;
    static constexpr uint8_t kBulkEnd = 0xAA;
    // Largest upload accepted: the announced size must also fit the
    // announced block count.
    static constexpr uint32_t kMaxUploadSize = 64u * 1024u * 1024u;

    explicit DeviceManager(const QString& name);
    ~DeviceManager() override;

    // ---- Registry and binding --------------------------------------------
    static Ptr getInstance(const QString& name);
    // The unnamed scan manager, created on first use, never destroyed.
    static DeviceManager* getScanInstance();
    static bool bindDevice(const QString& name, const DeviceBaseInfo& info);
    static bool unBindDevice(const QString& name);
    static bool changeDeviceName(const QString& oldName, const QString& newName);
    // First registered manager (by name order) with the same ipAddress,
    // lanPort and udapTcpPort as info, or null.
    static Ptr lanRegister(const DeviceBaseInfo& info);
    static bool setSendCommandMaxlength(const QString& name, const int& length);
    static bool setReadCommandMaxlength(const QString& name, const int& length);
    static bool setSendCommandMaxRetryCount(const QString& name, int count);
    static bool setReadCommandMaxRetryCount(const QString& name, int count);
    static bool enableEncryption(const QString& name, const bool& on);
    static bool setUDAPTcpPort(const QString& name, const int& port);
    static bool sameNetworkSegment(const QHostAddress& mask, const QHostAddress& a, const QHostAddress& b);

    // Destination of the identity broadcast (default 255.255.255.255) and
    // the local port of the scope datagram socket (default 1111).
    static void setBroadcastAddress(const QHostAddress& address);
    static QHostAddress broadcastAddress();
    static void setScopeUdpPort(quint16 port);
    static quint16 scopeUdpPort();

    QString getName() const { return name; }
    DeviceBaseInfo getDeviceInfo() const;
    bool closeInstanceLink(const COMMANDTYPE& type);
    // Whether the connection the request would go over is open now. Unlike
    // a transfer, asking never opens it.
    bool isLinkOpen(const CommandBaseFrame& request);
    // Whether any connection of the device (its protocol's or the UDAP one)
    // is open now; never opens one.
    bool isAnyLinkOpen();
    // Ethernet: some local non-loopback interface (valid, up, running) has an
    // IPv4 address in the device's segment; other link kinds: true.
    bool isLinked(const DeviceBaseInfo& info);
    // The serial link, opened with the device settings; null when it cannot be opened.
    UartLinker* getUartLinkInstance();
    LanLinker* getLanLinkInstance();
    int setSendCommandMaxRetryCount(int count);
    int setReadCommandMaxRetryCount(int count);
    // The length the next serial replies are expected to have (0: unknown,
    // the usual limits apply). While set, a serial reply may be that long
    // (with room for its frame), and a read round that brought data does not
    // count against the retries: a long reply on a slow line is read whole,
    // while a line that falls quiet still ends the read.
    void setExpectedReplyLength(int bytes);
    void setReadWriteIntervalTimeout(const unsigned& ms);

    // Limits of the current link kind (serial values for link kind 2).
    int sendMaxLength() const;
    int readMaxLength() const;
    int readRetryCount() const;
    int sendRetryCount() const;
    // Last UDAP sequence number given (1 to 255; 0 before the first).
    int lastSequence() const { return sequence; }

    // ---- Requests ------------------------------------------------------------
    bool getCommandType(const CommandBaseFrame& frame, COMMANDTYPE& type, PROTOCOLTYPE& protocol);
    void fillSlaveAddress(CommandBaseFrame& frame, const COMMANDTYPE& type, const PROTOCOLTYPE& protocol);
    static void fillReplyFlag(const CommandBaseFrame& request, CommandBaseFrame& reply,
                              const COMMANDTYPE& type, const PROTOCOLTYPE& protocol);
    int commandWrite(CommandBaseFrame& request, bool fillAddress);
    int commandRead(CommandBaseFrame& reply, const COMMANDTYPE& type, const PROTOCOLTYPE& protocol);
    // out holds at least readMaxLength() bytes.
    int readUartCommand(char* out, int& length, const PROTOCOLTYPE& protocol, const COMMANDTYPE& type);
    int readLanCommand(char* out, int& length, const PROTOCOLTYPE& protocol, const COMMANDTYPE& type);
    // The request/reply transaction, under the library-wide mutex.
    int commandWriteAndRead(CommandBaseFrame& request, CommandBaseFrame& reply);

    static int getFrameErrorCode(const CommandBaseFrame& request, const CommandBaseFrame& reply,
                                 const COMMANDTYPE& type, const PROTOCOLTYPE& protocol);
    static int getUdapFrameErrorCode(const CommandBaseFrame& request, const CommandBaseFrame& reply);
    static int getModbusRTUFrameErrorCode(const CommandBaseFrame& request, const CommandBaseFrame& reply);
    static int getModbusTCPFrameErrorCode(const CommandBaseFrame& request, const CommandBaseFrame& reply);
    static int getModbusASCIIFrameErrorCode(const CommandBaseFrame& request, const CommandBaseFrame& reply);
    static int getBigDataFrameErrorCode(const CommandBaseFrame& reply, const COMMANDTYPE& type,
                                        const PROTOCOLTYPE& protocol);
    // Reads and discards stale replies (Ethernet only).
    void errorIndexRead(const COMMANDTYPE& type, const PROTOCOLTYPE& protocol);
    void errorIndexReadLanCommand(const PROTOCOLTYPE& protocol, const COMMANDTYPE& type);

    // Raw streaming reads: length in = room of out, out = bytes read.
    bool readBytes(char* out, ulong& length);
    bool entryUartMode(ulong baudRate, bool on);

    // ---- Bulk transfer (inside commandWriteAndRead) ---------------------------
    int downloadBigData(const CommandBaseFrame& request, CommandBaseFrame& reply);
    int uploadBigData(const CommandBaseFrame& request, CommandBaseFrame& reply);

    // ---- Discovery ------------------------------------------------------------
    // Marks a scan as started before the thread that runs it is: a stop that
    // comes before that thread reaches scanOnlineDevices then ends the scan
    // at once instead of being lost.
    void armScan();
    bool scanOnlineDevices(const DeviceBase::ScanBaseStruct& scan, const bool& extended);
    bool scanUartDevices(const DeviceBase::ScanUartInfo& info, const PROTOCOLTYPE& protocol,
                         const LINKTYPEDEF& link, const DEVICEMODELTYPE& model);
    bool scanUartAddress(DeviceBaseInfo& record, const DeviceBase::ScanUartInfo& info);
    bool scanOneUartDevice(const char& address, DeviceBaseInfo& record);
    bool scanLanDevices(const DeviceBase::ScanLanInfo& info, const PROTOCOLTYPE& protocol,
                        const LINKTYPEDEF& link, const DEVICEMODELTYPE& model, const SCANDEVMODE& mode);
    bool scanOneLanDevice(DeviceBaseInfo& record);
    bool scanLanDeviceUDPBroadcast(const DeviceBase::ScanLanInfo& info);
    void scanDeviceOnUDAP(bool& found, CommandBaseFrame& request, DeviceBaseInfo& record);
    void scanDeviceOnModbusASCII(bool& found, CommandBaseFrame& request, DeviceBaseInfo& record);
    static void buildDmark(DeviceMark& mark, const CommandBaseFrame& reply);
    static void buildDmarkOnModbusASCII(DeviceMark& mark, const CommandBaseFrame& reply);
    // Port names of the machine ("COM" and a number, see SerialPortMap).
    static QList<QByteArray> scanSerialPort();
    // Ends a running scan; callable from another thread.
    void stopScanDevice();
    void closeScanUdpSocket();
    bool isScanning() const { return scanning; }

    // ---- Scope data -------------------------------------------------------------
    bool entryScopeMode(bool on);
    int readScopeData(ScopeBaseFrame& out, CommandBaseFrame& command, bool& gotBlock, bool& second,
                      bool& third);
    int readUartScopeData(ScopeBaseFrame& out, CommandBaseFrame& command, bool& gotBlock, bool& second,
                          bool& third);
    int readLanScopeData(ScopeBaseFrame& out, const PROTOCOLTYPE& protocol, bool& gotBlock);
    void readScopeDataFromUartPLC(UartLinker* link, ScopeBaseFrame& out, CommandBaseFrame& command,
                                  bool& gotBlock, bool& second, bool& third);
    bool initScopeUdpsocket();
    void closeUdpScopeSocket();
    // Appends the scope frames of every waiting datagram; when the device
    // has an address only its datagrams count. False when none was waiting.
    bool readUdpScopeData(QList<ScopeBaseFrame>& out);
    // Cuts one scope datagram (frames of equal length laid end to end) into
    // records; frames not in the expected form are dropped. Returns the
    // number of records appended.
    static int parseUdpScopeDatagram(const QByteArray& datagram, QList<ScopeBaseFrame>& out);

    // ---- Helpers ---------------------------------------------------------------
    static QByteArray calcMd5Hash(const char* data, int length);
    // Converts with the device code page into a new NUL-terminated array the
    // caller releases with delete[].
    static char* wideCharToMultiByte(const wchar_t* text);

signals:
    void onDeviceDiscovery(QList<TarselMonitor::DeviceBase::sDeviceBaseInfo> deviceInfos);
    void onScanProgressUart(TarselMonitor::DeviceBase::sScanProgressUart progress);
    void onScanProgressLan(TarselMonitor::DeviceBase::sScanProgressLan progress);
    void onDataProgress(QString _deviceName, char _dateType, ushort _index, ushort _tatol);

private slots:
    void udpScanRead();

private:
    int linkIndex() const;
    // The open check of one protocol, under the library mutex.
    bool linkOpenLocked(PROTOCOLTYPE protocol);
    int writeBulkFrame(const CommandBaseFrame& request, const QByteArray& payload, bool fillAddress,
                       CommandBaseFrame& sent);
    int readBulkReply(const CommandBaseFrame& sent, CommandBaseFrame& reply, const COMMANDTYPE& type,
                      const PROTOCOLTYPE& protocol);
    void closeRegisteredSerialPort(const std::string& portName);
    // Closes the port's shared link unless another registered device
    // (other than `leaving`) still uses it.
    static void releaseSerialPort(const std::string& portName, const DeviceManager* leaving);
    // Writers of the device record; getDeviceInfo() reads it without the
    // library mutex, so changes go through this lock.
    template <typename Change>
    void changeDevice(Change change)
    {
        QWriteLocker lock(&deviceLock);
        change(device);
    }

    QString name;
    DeviceBaseInfo device;
    mutable QReadWriteLock deviceLock;
    // A registered device's serial link is the one link of its port, shared
    // with every other device registered on that port (an RS-485 line with
    // several stations); the scan manager keeps a link of its own.
    std::shared_ptr<UartLinker> uartLinker;
    bool uartEncryption = false;   // this device's cipher choice on a shared link
    QSharedPointer<LanLinker> lanLinker;      // may be lent by a registered manager during a range scan
    QSharedPointer<LanLinker> ownLanLinker;
    QUdpSocket* scanSocket = nullptr;
    std::unique_ptr<UdpLink> scopeSocket;
    std::atomic<bool> scanning{false};
    std::atomic<bool> scanArmed{false};
    bool scopeMode = false;
    int sequence = 0;
    int sendMaxLengths[2] = {512, 1024};
    int readMaxLengths[2] = {10240, 51200};
    int readRetryCounts[2] = {3, 3};
    int expectedReplyLength = 0;
    int sendRetryCounts[2] = {2, 2};
    bool extendedIdentity = false;
};

} // namespace TarselMonitor

#endif // TARSELMONITOR_DEVICEMANAGER_H
