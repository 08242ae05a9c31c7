#ifndef DEVICESIM_SIMDEVICE_H
#define DEVICESIM_SIMDEVICE_H

// The simulated device: identity, register map, text commands and the
// handlers of every command group, with fault injection. It knows nothing of
// sockets or terminals; DeviceSimulator feeds it decoded requests.
//
// Later work extends it by registering handlers (setUdapHandler for a command
// group and service code, setModbusHandler for a function code,
// setTextCommand for a command word) and by filling the register map,
// rather than by copying it.

#include "simframes.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

namespace DeviceSim {

enum class Transport { Serial, UdapTcp, UdapUdp, Broadcast, ModbusTcp, Text };

// Faults applied to the next replies (see injectFault).
enum class Fault {
    Silence,          // no reply at all
    BadCrc,           // serial reply with a broken CRC
    ShortReply,       // serial: 5 bytes with a valid CRC; network: a cut frame
    WrongSequence,    // UDAP over TCP: a reply with the previous sequence number
    DropConnection,   // the connection is closed instead of replying
    StrayByte,        // serial: one extra byte before the reply
    SplitReply,       // network: the reply is sent in two parts 30 ms apart
    EndNotConfirmed   // bulk download: every end reply ends with the byte 2
};

// The device families as the identity reply's device type byte carries them.
enum class DeviceKind : int8_t { Converter = 0, Servo = 1, Plc = 2, MotionControl = 3 };

struct Identity {
    int8_t deviceType = 1;                    // servo drive
    QByteArray version = QByteArray("\x01\x02\x03\x04", 4);
    QByteArray modelName = "SIM-SERVO-100";
    QByteArray serialNumber = "SN-0001";
    QByteArray identityExtra = QByteArray("\x0A\x0B\x0C\x0D", 4);
    QByteArray identityWord = QByteArray("\x11\x12\x13\x14", 4);
    uint8_t identityByte = 0x15;
    QByteArray firmwareVersion = "FW 2.10";
};

// The identity of a device of that family: its model text is one that the
// installed device library lists for a description of the family
// ("SupportedModelsOption"), so a scan finds the description it belongs to.
Identity identityOf(DeviceKind kind);

struct UdapReply {
    bool silent = false;
    uint8_t status = 1;
    QByteArray payload;
};

struct ModbusReply {
    bool silent = false;
    uint8_t function = 0;   // request function, or function | 0x80 for an exception
    QByteArray data;
    // Serial only: these bytes go out as they are instead of a Modbus frame
    // (a converter's length-prefixed replies and its scope packets).
    QByteArray raw;
};

// A finished (or running) bulk download as the device received it.
struct DownloadRecord {
    bool finished = false;
    uint8_t startCode = 0;        // 0xA0 or 0xB0
    uint8_t kind = 0;
    QByteArray description;       // the 79 bytes passed through
    uint32_t announcedLength = 0;
    uint16_t announcedBlocks = 0;
    QByteArray data;
    int blockFrames = 0;          // block frames received
    int endFrames = 0;            // end frames received
};

// One request as the device received it, with the UDAP status it answered
// (silent: no reply was sent by the device model).
struct RequestRecord {
    Transport transport = Transport::UdapTcp;
    uint8_t command = 0;
    QByteArray payload;
    uint8_t status = 0;
    bool silent = false;
    bool modbus = false;   // a Modbus request: command holds its function code
    uint8_t station = 0;   // Modbus: the station address or unit identifier
    // When the request arrived, before any reply delay: nanoseconds of the
    // monotonic clock (std::chrono::steady_clock), comparable with a
    // test's own steadyNowNs().
    qint64 receivedNs = 0;
};

// The monotonic clock of the receive times.
qint64 steadyNowNs();

// What the device announces when the PC uploads a file from it.
struct UploadFile {
    QByteArray name = "trace.bin";
    QByteArray content;
    std::optional<QByteArray> digestOverride;   // a wrong digest to announce
    std::optional<uint32_t> sizeOverride;       // a size other than the content's
    std::optional<uint16_t> blocksOverride;     // a block count other than the content's
    int notReadyReplies = 0;                    // start replies with status byte 2 first
};

class SimDevice
{
public:
    using UdapHandler = std::function<UdapReply(const UdapFrame& request, Transport transport)>;
    using ModbusHandler = std::function<ModbusReply(const ModbusFrame& request)>;
    // Returns the reply lines between the echo and the prompt.
    using TextHandler = std::function<QByteArray(const QByteArray& line)>;
    // Judges a finished download; returns byte 17 of the end reply (0 kept,
    // 1 checksum failure).
    using DownloadCheck = std::function<uint8_t(const DownloadRecord& download)>;

    SimDevice();

    // ---- Data --------------------------------------------------------------
    Identity identity() const;
    void setIdentity(const Identity& identity);
    uint8_t stationAddress() const;
    void setStationAddress(uint8_t address);
    // Serial requests are answered only when the line runs at this rate (0: any).
    void setRequiredBaudRate(unsigned rate);
    unsigned requiredBaudRate() const;

    // The device's own registers: Modbus units 0, 255 and the station
    // address reach them.
    uint16_t registerValue(uint16_t address) const;
    void setRegister(uint16_t address, uint16_t value);
    void setRegisters(uint16_t start, const QVector<uint16_t>& values);
    // Further units behind the device's Modbus TCP address (the axes of a
    // multi-axis drive, a gateway's slaves), each with registers of its own.
    // A request to a unit that is neither the device's nor one of these gets
    // no answer. Setting a unit's registers adds the unit; the device's own
    // units reach the map above.
    void addUnit(uint8_t unit);
    uint16_t unitRegisterValue(uint8_t unit, uint16_t address) const;
    void setUnitRegisters(uint8_t unit, uint16_t start, const QVector<uint16_t>& values);
    // The answer of the registers of the request's unit to functions 3, 4
    // (read), 6 and 16 (write), with the Modbus exceptions; exception 1 for
    // other functions. The default handlers of those functions.
    ModbusReply registerReply(const ModbusFrame& request);

    // The link cipher (RC4 with the library's build key); off by default.
    void setEncryption(bool on);
    bool encryption() const;

    // ---- Handlers ------------------------------------------------------------
    // serviceCode -1 handles every service code of the command group that has
    // no handler of its own.
    void setUdapHandler(uint8_t command, int serviceCode, UdapHandler handler);
    void setModbusHandler(uint8_t function, ModbusHandler handler);
    void setTextCommand(const QByteArray& word, TextHandler handler);
    void setTextReply(const QByteArray& word, const QByteArray& lines);
    // A command whose handler returns the whole answer as it goes on the
    // link, without the echoed line and the prompt (binary scope replies).
    void setRawTextCommand(const QByteArray& word, TextHandler handler);

    // ---- Faults ----------------------------------------------------------------
    // The fault hits `count` replies (-1: until cleared) after `after` good ones.
    void injectFault(Fault fault, int count = 1, int after = 0);
    void clearFaults();
    // Consumed by the transports for each reply they are about to send.
    bool takeFault(Fault fault);
    // Overrides the UDAP status of the next `count` replies (-1: until cleared).
    void setUdapStatus(uint8_t status, int count = -1);
    void clearUdapStatus();
    // Every UDAP, Modbus and text reply is held back this long (on the
    // simulator's thread), as a busy drive answers; 0 answers at once.
    void setReplyDelay(int ms);
    int replyDelay() const;

    // ---- Bulk transfer -----------------------------------------------------------
    void setUploadFile(const UploadFile& file);
    DownloadRecord lastDownload() const;
    // Called once per download when its first end frame arrives.
    void setDownloadCheck(DownloadCheck check);

    // ---- Device models ---------------------------------------------------------------
    // Keeps a model (e.g. SimPlc) alive as long as the device: its handlers
    // hold it weakly, and it ends (its runner with it) when the simulator does.
    void attachModel(std::shared_ptr<void> model);

    // ---- Observation ----------------------------------------------------------------
    int requestCount(Transport transport) const;
    int totalRequests() const;
    uint8_t lastUdapAddress() const;     // sequence number of the last UDAP TCP request
    QByteArray lastTextLine() const;
    void resetCounters();
    // The UDAP, Modbus and plain text requests received (the latest 4096), oldest first,
    // in the one order in which they arrived.
    QList<RequestRecord> requestLog() const;
    void clearRequestLog();

    // ---- Request handling (called by the transports) ---------------------------------
    std::optional<UdapFrame> handleUdap(const UdapFrame& request, Transport transport);
    std::optional<ModbusFrame> handleModbus(const ModbusFrame& request, Transport transport);
    QByteArray handleTextLine(const QByteArray& line);
    // A text line that came on its own (not inside a Modbus frame): logged
    // as a request of the Text transport, then answered.
    QByteArray handleTextRequest(const QByteArray& line);
    // The identity reply payload for a service code (0 standard, 1 extended).
    QByteArray identityPayload(uint8_t serviceCode) const;

private:
    UdapReply downloadStep(const UdapFrame& request);
    UdapReply uploadStep(const UdapFrame& request);
    ModbusReply readRegisters(const ModbusFrame& request);
    ModbusReply writeRegister(const ModbusFrame& request);
    ModbusReply writeRegisters(const ModbusFrame& request);
    // The registers a unit reaches; null for a unit not configured.
    QMap<uint16_t, uint16_t>* registersOf(uint8_t unit);
    bool isOwnUnit(uint8_t unit) const;
    void installDefaults();

    struct FaultState {
        int count = 0;
        int after = 0;
    };

    mutable QRecursiveMutex mutex;
    Identity ident;
    uint8_t station = 1;
    unsigned requiredBaud = 0;
    bool cipherOn = false;
    QMap<uint16_t, uint16_t> registers;
    QMap<uint8_t, QMap<uint16_t, uint16_t>> unitRegisters;
    QHash<QByteArray, TextHandler> rawTextHandlers;
    QHash<uint32_t, UdapHandler> udapHandlers;   // command << 16 | (service + 1)
    QHash<uint8_t, ModbusHandler> modbusHandlers;
    QHash<QByteArray, TextHandler> textHandlers;
    QHash<int, FaultState> faults;
    int statusOverrideCount = 0;
    uint8_t statusOverride = 1;
    UploadFile upload;
    QByteArray uploadToken;
    int uploadNotReadyLeft = 0;
    DownloadRecord download;
    QByteArray downloadToken;
    DownloadCheck downloadCheck;
    uint8_t downloadVerdict = 0;
    QList<RequestRecord> requests;
    QList<std::shared_ptr<void>> models;
    QHash<int, int> counters;
    uint8_t lastAddress = 0;
    QByteArray lastLine;
    int replyDelayMs = 0;

    void delayReply() const;
};

} // namespace DeviceSim

#endif
