#pragma once

// Request frames the main window and its status-bar widgets send to the
// online device, and the length-checked reading of their replies. Every
// reader checks the reply's length before it touches a byte: a short reply
// counts as malformed, never as a value.

#include "devicebase.h"

#include <QByteArray>
#include <QString>

namespace ZELStudio {
namespace OnlineFrames {

using Frame = TarselMonitor::DeviceBase::CommandBaseFrame;

constexpr uint8_t kDebugGroup = 0x40;
constexpr uint8_t kLogin = 0x30;
constexpr uint8_t kLogoutAck = 0x31;
constexpr uint8_t kLinkState = 0x36;
constexpr uint8_t kBootMode = 0x44;
constexpr uint8_t kConfigCheck = 0x41;
constexpr uint8_t kProgramCheck = 0x42;
constexpr uint8_t kOpcuaCheck = 0x43;
constexpr uint8_t kOpcuaCheckKind = 0x09;
constexpr uint8_t kTextGroup = 0x30;   // '0': text command lines

// A request of the maker's protocol: the group goes into both group fields
// (header and the copy the library classifies by), the first payload byte
// is the sub-command.
Frame debugGroupRequest(const QByteArray& payload);
// The 21-byte login request: 0x30 then 20 zero bytes.
Frame loginRequest();
Frame linkStateRequest();
Frame bootModeRequest();
// A check-value request of a 16-bit check type (high byte the group, low
// byte the one-byte payload), e.g. 0x4041 configuration, 0x4042 program.
Frame checkValueRequest(quint16 checkType);
Frame opcuaCheckRequest();
// A text command line; "\r\n" is appended when missing. subCommand lets the
// reply be told apart (the library keeps the request's header fields).
Frame textRequest(const QByteArray& command, uint8_t subCommand = 0);
// Modbus function 3 read of count registers, fitted to the device's link.
Frame modbusReadRequest(int address, int count,
                        const TarselMonitor::DeviceBase::DeviceBaseInfo& link);
// Modbus write of payload (whole registers, most significant byte first)
// at address: function 6 for one register, 16 for more.
Frame modbusWriteRequest(int address, const QByteArray& payload,
                         const TarselMonitor::DeviceBase::DeviceBaseInfo& link);

// Whether the reply answers the pair (group, first payload byte). Replies
// without payload never match.
bool isReplyTo(const Frame& reply, uint8_t group, uint8_t subCommand);
bool isTextReply(const Frame& reply);
bool isModbusReadReply(const Frame& reply);

// Payload byte at index, or -1 when the payload is too short.
int payloadByte(const Frame& reply, int index);

// The data bytes of a function-3 reply (byte count first); false when the
// payload is empty or its length does not fit the byte count.
bool modbusReadData(const Frame& reply, QByteArray& data);

// A text of the device (model, serial number, command reply) up to its first
// NUL, decoded with the device code page as netvia32 and the scan dialog do,
// so the same bytes read the same in every widget.
QString deviceText(const QByteArray& bytes);

} // namespace OnlineFrames
} // namespace ZELStudio
