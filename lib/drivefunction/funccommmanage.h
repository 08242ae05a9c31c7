#pragma once

// The synchronous parameter channel between a drive function and its drive:
// Modbus holding-register reads and writes (functions 3, 6 and 16) and text
// command lines (command code 0x30), each waiting for its reply. A failure
// leaves a user text in getErrorMessage(); every register primitive and
// section transfer empties it on entry.
//
// Register data is most significant byte first in every register; a value
// spanning several registers goes least significant register first.

#include "groupunpackbase.h"
#include "parameteriteminfo.h"
#include "parameterset.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

namespace ZELStudio {

class FuncCommManage : public QObject, public ZELDebugger::GroupUnpackBase
{
    Q_OBJECT
public:
    using Frame = TarselMonitor::DeviceBase::CommandBaseFrame;
    using Items = QMap<QString, TarselMonitor::ParameterItemInfo>;

    // At most this many registers go in one write or read request.
    static constexpr int kMaxWriteRegisters = 123;
    static constexpr int kMaxReadRegisters = 125;

    explicit FuncCommManage(QObject* parent = nullptr);
    ~FuncCommManage() override;

    // Every request waits for its reply, so nothing arrives here.
    void handleData(TarselMonitor::DeviceBase::ErrorType error, qint64 id, const Frame& reply) override;

    // ---- register primitives: 0 or the communication error code ----
    int readHoldRegisters(const QString& device, const QByteArray& address, const QByteArray& count,
                          QByteArray& data, const uchar& station);
    int writeSingleHoldRegister(const QString& device, const QByteArray& address, const QByteArray& value,
                                QByteArray& reply, const uchar& station);
    // Station axis + 1 on both Modbus link kinds; no log line.
    int writeSingleHoldRegister(const QString& device, const QByteArray& address, const QByteArray& value,
                                const uchar& axis);
    int writeMultipleHoldRegister(const QString& device, const QByteArray& address, const QByteArray& count,
                                  const QByteArray& data, QByteArray& reply, const uchar& station);
    // expectedReplyBytes: how long the reply is known to be (0: unknown);
    // the wait for a large reply is sized from it and the line's rate.
    bool downloadDataByModbusProtocol(const QString& device, char functionCode, const QByteArray& payload,
                                      QByteArray& reply, int expectedReplyBytes = 0);

    // ---- parameter operations ----
    bool uploadParameter(const QString& device, uint address, const QByteArray& count, QByteArray& data,
                         const uchar& station);
    bool downloadParameter(const QString& device, uint address, const QByteArray& data, const uchar& station);
    bool uploadSingleData(const QString& device, const QString& address, QString& value, const QString& dataType,
                          int byteSize, int decimalPoint, const uchar& station);
    bool downloadSingleData(const QString& device, const QString& address, const QString& value,
                            const QString& dataType, int byteSize, int decimalPoint, const uchar& station);
    bool downloadOscChannelParameter(const QString& device, int address, int value, const uchar& axis);

    // Appends the wire bytes of one value (most significant first) and adds
    // the item's byte size to total. False, with the reason as the last
    // error text and nothing appended, for a value that is not a number or
    // does not fit the item's width.
    bool packParameterItemData(const TarselMonitor::ParameterItemInfo& item, const QString& value, QByteArray& out,
                               int& total);
    // The same for an identifier of the table, with the IPv4 and MAC forms.
    // An identifier not in the table adds nothing and succeeds.
    bool packSingleData(const Items& items, const QString& identifier, const QString& value, QByteArray& out,
                        int& total);
    static QByteArray reverseRegisterByteArray(const QByteArray& data);
    // A 16-bit address, count or value as it goes on the wire (high byte first).
    static QByteArray registerBytes(uint value);

    // ---- section transfers ----
    bool uploadData(std::shared_ptr<Parameter> section, const Items& items, const QString& device,
                    const uchar& station);
    bool uploadData(std::shared_ptr<Parameter> section, const Items& items, const QString& device, QByteArray& raw,
                    const uchar& station);
    bool downloadData(std::shared_ptr<Parameter> section, const Items& items, const QString& device,
                      const uchar& station);
    bool uploadConsecutiveAddressData(std::shared_ptr<Parameter> section, const Items& items, const QString& device);
    bool downloadConsecutiveAddressData(std::shared_ptr<Parameter> section, const Items& items,
                                        const QString& device);
    bool uploadDiscontinuousAddressData(std::shared_ptr<Parameter> section, const Items& items,
                                        const QString& device, const uchar& station);
    bool uploadDiscontinuousAddressData(std::shared_ptr<Parameter> section, const Items& items,
                                        const QString& device, QByteArray& raw, const uchar& station);
    bool downloadDiscontinuousAddressData(std::shared_ptr<Parameter> section, const Items& items,
                                          const QString& device, const uchar& station);

    // ---- text commands ----
    bool sendModbusASCIIData(const QString& device, const QByteArray& data, QByteArray& reply,
                             int expectedReplyBytes = 0);
    bool sendModbusASCIIData(const QString& device, const QString& text, QByteArray& reply,
                             int expectedReplyBytes = 0);
    bool sendModbusASCIIData(const QString& device, const QString& text, QString& reply);
    bool uploadModbusASCIIData(const QString& device, const QString& command, QString& value, QString& unit,
                               const QString& dataType);
    bool uploadSplitModbusASCIIData(const QString& command, const QString& reply, QString& value, QString& unit,
                                    const QString& dataType);
    bool downloadModbusASCIIData(const QString& device, const QString& command);
    bool uploadDiscontinuousAddressDataByModbusASCII(std::shared_ptr<Parameter> section, const Items& items,
                                                     const QString& device);
    bool uploadDiscontinuousAddressDataByModbusASCII(std::shared_ptr<Parameter> section, const Items& items,
                                                     const QString& device, QByteArray& raw);
    bool downloadDiscontinuousAddressDataByModbusASCII(std::shared_ptr<Parameter> section, const Items& items,
                                                       const QString& device);

    // ---- error state ----
    QString getErrorMessage() const { return m_errorMessage; }
    void resetErrorInfo() { m_errorMessage.clear(); }
    static QString getErrorMessage(int protocolType, int error, const Frame& reply);

    // An address text: hexadecimal after "0x" (either case), else decimal.
    // False for a text that is neither, or that does not fit 16 bits.
    static bool parseAddressText(const QString& text, uint& address);
    // The command with every "\r\n" removed and white space simplified.
    static QString normalizeCommand(const QString& command);
    // The first blank-separated word of a command or reply line.
    static QString firstWord(const QString& text);
    // Whether a command line carries no control character before its one
    // final "\r\n": anything else could slip a second command to the drive.
    static bool isSafeCommandLine(const QByteArray& line);
    // Decodes the bytes of one register value (host order, least
    // significant first) into its value text.
    static QString valueTextFromBytes(const QByteArray& hostOrder, const QString& dataType, int byteSize,
                                      int decimalPoint);

private:
    enum class Layout { Block, Text, Registers };
    // Empties the error text and picks the section's transfer layout.
    Layout layoutOf(const Parameter& section, const QString& device);
    // The item of an identifier when it has an address, else null.
    static const TarselMonitor::ParameterItemInfo* addressedItem(const Items& items, const QString& identifier);
    // The item's register; false, with the error text, for an unreadable address.
    bool itemRegister(const TarselMonitor::ParameterItemInfo& item, uint& address);
    // Sends one register request (address first in its data); a failure
    // sets the error text and, with failureLog, writes a log line.
    int sendRegisterRequest(const QString& device, uchar function, const QByteArray& address, const QByteArray& rest,
                            int station, int forcedStation, const char* failureLog, Frame& reply);
    void setAddressError(const QByteArray& address, const QString& reason);
    bool failText(const QString& command, const QString& reply, const QString& reason);
    bool packBytes(const TarselMonitor::ParameterItemInfo& item, const QString& value, QByteArray& out);
    bool readBlock(const QString& device, uint start, int registers, QByteArray& wire);
    bool writeBlock(const QString& device, uint start, const QByteArray& wire);

    QString m_errorMessage;
};

} // namespace ZELStudio
