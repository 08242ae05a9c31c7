#ifndef TARSELMONITOR_DEVICEBASE_H
#define TARSELMONITOR_DEVICEBASE_H

// Records, enumerations and result codes that cross the boundary of the
// communication library, and the static frame helpers (CRC, completeness
// checks, MD5). Every record is copied by value on both sides; the defaults
// set by the constructors below are part of the interface.

#include "netvia32_global.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <cstdint>
#include <string>

class QTextCodec;

namespace TarselMonitor {

class NETVIA32_EXPORT DeviceBase : public QObject
{
    Q_OBJECT
public:
    enum PROTOCOLTYPE : int {
        UDAP_UART = 0,     // UDAP frames with CRC on a serial line
        UDAP_TCP = 1,      // UDAP frames between 0xA5 0xA5 over TCP
        UDAP_UDP = 2,      // UDAP frames between 0xA5 0xA5 over UDP
        MODBUS_RTU = 3,    // serial: Modbus RTU, or serial UDAP framing for UDAP commands
        MODBUS_TCP = 4,    // Ethernet: Modbus TCP, or network UDAP framing for UDAP commands
        MODBUS_ASCII = 5,  // text command lines; the reply ends with "\r\n-->"
        PROTOCOL_AUTO = 6  // no protocol set: picked from the link
    };
    enum COMMANDTYPE : int { COMMAND_UDAP = 0, COMMAND_MODBUS = 1 };
    enum LINKTYPEDEF : int { LINK_UART = 0, LINK_LAN = 1, LINK_NONE = 2 };
    enum DEVICEMODELTYPE : int {
        MODEL_VFD = 0,
        MODEL_SERVO = 1,
        MODEL_PLC = 2,
        MODEL_MOTION = 3,
        MODEL_OTHER = 4,
        MODEL_RESERVED = 5
    };
    enum SCANDEVMODE : int { SCAN_UDP_BROADCAST = 0, SCAN_IP_RANGE = 1 };

    // Result of every request operation; 0 is success.
    enum ErrorType : int {
        ERR_OK = 0,
        ERR_NOT_CONNECTED = 1,
        ERR_SEND_FAILED = 2,
        ERR_TIMEOUT = 3,
        ERR_REPLY_LENGTH = 5,
        ERR_REPLY_CRC = 7,
        ERR_REPLY_COMMAND = 9,
        ERR_DEVICE_STATUS_2 = 10,
        ERR_DEVICE_STATUS_3 = 11,
        ERR_DEVICE_STATUS_4 = 12,
        ERR_UPLOAD_DIGEST = 13,
        ERR_REPLY_INDEX = 15,
        ERR_REQUEST_TOO_LONG = 17,
        ERR_REPLY_TOO_LONG = 18,
        ERR_NO_DEVICE_NAME = 20,
        ERR_REPLY_ADDRESS = 21,
        ERR_SERVICE_CODE = 22,
        ERR_REPLY_PARAM1 = 23,
        ERR_REPLY_PARAM2 = 24,
        ERR_REGISTER_ADDRESS = 25,
        ERR_BIG_DATA_DOWNLOAD = 27,
        ERR_LINK = 255
    };
    Q_ENUM(PROTOCOLTYPE)
    Q_ENUM(COMMANDTYPE)
    Q_ENUM(LINKTYPEDEF)
    Q_ENUM(DEVICEMODELTYPE)
    Q_ENUM(SCANDEVMODE)
    Q_ENUM(ErrorType)

    // UDAP command characters; every other non-zero command code is a Modbus
    // function code (text commands use TEXT_COMMAND).
    enum UdapCommand : uint8_t {
        UDAP_IDENTITY = 0x40,
        UDAP_CMD_A = 0x41,
        UDAP_UPLOAD = 0x50,
        UDAP_DOWNLOAD = 0x51,
        UDAP_SCOPE = 0x60,
        UDAP_CMD_a = 0x61,
        UDAP_CMD_b = 0x62,
        UDAP_CMD_c = 0x63,
        UDAP_CMD_e = 0x65,
        UDAP_CMD_p = 0x70
    };
    static constexpr uint8_t TEXT_COMMAND = 0x30;
    static bool isUdapCommand(uint8_t code);

#pragma pack(push, 1)
    // A device's identity as the device reports it; a 101-byte block.
    struct NETVIA32_EXPORT DeviceMark {
        int32_t deviceType;          // DEVICEMODELTYPE
        uint8_t version[4];
        char modelName[20];          // not necessarily terminated
        char serialNumber[32];       // not necessarily terminated
        uint8_t identityExtra[4];    // extended identity reply only
        uint8_t identityWord[4];
        uint8_t identityByte;
        char firmwareVersion[32];    // text-command devices only
        DeviceMark();
        // Name fields as text (up to the first NUL, local 8-bit code page).
        QString modelText() const;
        QString serialText() const;
        QString firmwareText() const;
    };
#pragma pack(pop)

    // A found or bound device with its link settings.
    struct NETVIA32_EXPORT DeviceBaseInfo {
        LINKTYPEDEF linkType;
        PROTOCOLTYPE protocolType;
        std::string deviceName;   // project device name, UTF-8
        std::string portName;     // "COM" followed by the port number
        uint32_t baudRate;
        uint32_t dataBits;
        uint32_t stopBits;        // 0 or 1 one, 2 two, 3 one and a half
        uint32_t parity;          // 0 none, 1 odd, 2 even, 3 mark, 4 none
        DeviceMark uartMark;
        uint8_t slaveAddress;
        std::string ipAddress;    // dotted IPv4
        uint32_t lanPort;         // Modbus TCP, text command and UDAP-over-UDP port
        uint32_t udapTcpPort;     // UDAP-over-TCP port
        DeviceMark lanMark;
        uint8_t lanStation;
        DeviceBaseInfo();
        DeviceBaseInfo(const DeviceBaseInfo& other);
        DeviceBaseInfo& operator=(const DeviceBaseInfo& other);
        // The mark of the record's link kind (serial or Ethernet).
        DeviceMark& linkMark() { return linkType == LINK_LAN ? lanMark : uartMark; }
        const DeviceMark& linkMark() const { return linkType == LINK_LAN ? lanMark : uartMark; }
    };
    typedef DeviceBaseInfo sDeviceBaseInfo;

    // The protocol-independent request or reply.
    struct NETVIA32_EXPORT CommandBaseFrame {
        uint8_t udapAddress;      // serial station address, or TCP sequence number
        uint8_t udapCommand;
        uint8_t udapParam1;
        uint8_t udapParam2;
        uint8_t udapStatus;       // 0 in requests, the device status in replies
        uint8_t serviceCode;      // copy of the first UDAP payload byte
        uint8_t rtuAddress;
        uint8_t rtuFunction;
        uint16_t rtuRegister;     // first two payload bytes, wire order
        uint16_t tcpTransactionId;  // wire order
        uint16_t tcpProtocolId;     // wire order
        uint16_t tcpLength;       // network order while encoding, host order after decoding
        uint8_t tcpUnitId;
        uint8_t tcpFunction;
        uint16_t tcpRegister;     // first two payload bytes, wire order
        char lineEnd[2];          // "\r\n"
        char replyPrompt[5];      // "\r\n-->"
        uint8_t commandCode;      // UDAP command character or Modbus function; 0 = none
        int32_t dataLength;       // payload length as last encoded or decoded
        QByteArray data;          // payload
        PROTOCOLTYPE protocolType;  // forced protocol; PROTOCOL_AUTO = the link's
        CommandBaseFrame();

        // Writes the wire form for the pair into out (room for dataLength +
        // 13 bytes at least) and sets outLength; an unsupported pair writes
        // nothing and leaves outLength as it was.
        void toStream(char* out, int& outLength, const PROTOCOLTYPE& protocol,
                      const COMMANDTYPE& type);
        // Fills the frame from received bytes (checks were done by the reader);
        // input shorter than the format's minimum leaves the frame unchanged.
        void toStruct(const char* in, int length, const PROTOCOLTYPE& protocol,
                      const COMMANDTYPE& type);
        // Encoded length for the pair, or -1 when nothing would be encoded.
        static int encodedLength(int payloadLength, const PROTOCOLTYPE& protocol,
                                 const COMMANDTYPE& type);
    };

    // One request as a parameter channel hands it to its exchange step: the
    // command code, two 8-bit fields and the payload, which stays the
    // caller's (the record owns no bytes).
    struct CommonFrameStruct {
        uint8_t command = 0;
        uint8_t field1 = 0;
        uint8_t field2 = 0;
        const char* data = nullptr;
        int dataLength = 0;
    };

    // One block of streamed oscilloscope data.
    struct NETVIA32_EXPORT ScopeBaseFrame {
        uint32_t frameType = 1;   // where the block came from (link or record)
        int16_t headWord = 0;     // little-endian word ahead of the samples; 0 when none
        QByteArray data;          // the sample bytes
        int16_t errorCode = 0;    // non-zero: the samples arrived damaged
    };
    typedef ScopeBaseFrame sScopeBaseFrame;

    struct NETVIA32_EXPORT ScanUartInfo {
        uint32_t baudRate = 1000000;
        uint32_t dataBits = 8;
        uint32_t stopBits = 0;
        uint32_t parity = 0;
        uint8_t startAddress = 1;
        uint8_t endAddress = 1;
        bool scanAllBaudRates = false;
        QList<int> baudRates;
    };

    struct NETVIA32_EXPORT ScanLanInfo {
        uint16_t udapTcpPort = 503;
        uint16_t lanPort = 502;
        uint16_t broadcastPort = 3333;
        uint16_t localPort = 1111;
        QString localAddress;
        QString extraAddress;   // the caller's own; not read by the library
        QString startAddress;
        QString endAddress;
    };

    struct NETVIA32_EXPORT ScanBaseStruct {
        LINKTYPEDEF linkType = LINK_NONE;
        PROTOCOLTYPE protocolType = PROTOCOL_AUTO;
        DEVICEMODELTYPE modelType = MODEL_PLC;
        SCANDEVMODE scanMode = SCAN_UDP_BROADCAST;
        ScanUartInfo uartInfo;
        ScanLanInfo lanInfo;
    };

    struct NETVIA32_EXPORT ScanProgressUart {
        QString portName;
        uint8_t address = 0;
        uint32_t baudRate = 0;
        uint32_t dataBits = 0;
        uint32_t stopBits = 0;
        uint32_t parity = 0;
    };
    typedef ScanProgressUart sScanProgressUart;

    struct NETVIA32_EXPORT ScanProgressLan {
        QString ipAddress;
        uint16_t port = 0;
    };
    typedef ScanProgressLan sScanProgressLan;

    explicit DeviceBase(QObject* parent = nullptr);

    // Registers the records under the alias names the queued signals use
    // ("TarselMonitor::DeviceBase::sDeviceBaseInfo" and the others); safe to
    // call repeatedly. The device manager calls it when it is created.
    static void registerMetaTypes();

    // The one 8-bit code page of device texts (identities, port names).
    static const char* localCodecName();
    static QTextCodec* localCodec();
    // A device text (model, serial number, reply lines) up to its first NUL
    // within size bytes, decoded with that code page: the one decoding every
    // reader of device texts uses, so the same bytes read the same anywhere.
    static QString deviceText(const char* bytes, int size);

    // CRC-16/MODBUS.
    static void get_crc_rtu(const uchar* data, uint length, char* out);
    static uint16_t get_crc_rtu(const uchar* data, uint length);
    // True when the CRC of the first length bytes has the given high and low byte.
    static bool check_crc_rtu(const uchar* data, int length, uchar high, uchar low);
    // True when buffer holds one complete network reply of the pair.
    static bool check_lan_command(const char* buffer, uint length, const PROTOCOLTYPE& protocol,
                                  const COMMANDTYPE& type);

    static bool isMinEnd();
    static void charArray2ushort(const char* in, ushort& out);
    static void charArray2DWORD(const char* in, ulong& out);
    // MD5 of data into out (16 bytes); outLength becomes 16.
    static bool makeMd5Info(const char* data, ulong length, char* out, int& outLength);

private:
    static bool m_bMinEndMode;
};

} // namespace TarselMonitor

Q_DECLARE_METATYPE(TarselMonitor::DeviceBase::DeviceBaseInfo)
Q_DECLARE_METATYPE(TarselMonitor::DeviceBase::ScopeBaseFrame)
Q_DECLARE_METATYPE(TarselMonitor::DeviceBase::ScanProgressUart)
Q_DECLARE_METATYPE(TarselMonitor::DeviceBase::ScanProgressLan)
Q_DECLARE_METATYPE(TarselMonitor::DeviceBase::CommandBaseFrame)

#endif // TARSELMONITOR_DEVICEBASE_H
