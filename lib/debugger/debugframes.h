#pragma once

// Requests of the PLC debug command groups and the length-checked reading of
// their replies. Group 0x40 controls the device, 0x61 holds breakpoints and
// stepping, 0x65 reads and writes data. Every multi-byte field is
// little-endian.

#include "devicebase.h"
#include "helpers/variableInfo.h"

#include <QByteArray>

#include <vector>

namespace ZELDebugger {
namespace DebugFrames {

using Frame = TarselMonitor::DeviceBase::CommandBaseFrame;

constexpr uint8_t kControlGroup = 0x40;
constexpr uint8_t kBreakGroup = 0x61;
constexpr uint8_t kDataGroup = 0x65;
constexpr uint8_t kTextGroup = 0x30;

constexpr uint8_t kIdentity = 0x01;
constexpr uint8_t kScanCycle = 0x24;
constexpr uint8_t kScanCycleMore = 0x25;
constexpr uint8_t kReset = 0x33;
constexpr uint8_t kRun = 0x34;
constexpr uint8_t kStop = 0x35;
constexpr uint8_t kState = 0x36;
constexpr uint8_t kTimeZone = 0x52;
constexpr uint8_t kAddBreak = 0x01;
constexpr uint8_t kDeleteBreak = 0x02;
constexpr uint8_t kBreakPosition = 0x04;
constexpr uint8_t kStep = 0x05;
constexpr uint8_t kReadArea = 0x02;
constexpr uint8_t kReadMemory = 0x32;

// The most code addresses one breakpoint or step request holds.
constexpr int kMaxAddresses = 127;
// The most reply bytes of items one read request may ask for.
constexpr int kMaxReadReply = 498;

// A request of a group: the group in both group fields, the payload's
// first byte is the command.
Frame request(uint8_t group, const QByteArray& payload);
Frame commandRequest(uint8_t group, uint8_t command);
Frame resetRequest(uint8_t mode);
// 0x61/0x01 or 0x02 with at most kMaxAddresses addresses.
Frame breakPointRequest(uint8_t command, const std::vector<uint32_t>& addresses);
Frame stepRequest(const std::vector<uint32_t>& addresses);
// A line of the text protocol (0x30, Modbus ASCII); "\r\n" is added unless
// the command already ends with it.
Frame textRequest(const QByteArray& command, uint8_t subCommand = 0);
// "INFO\r\n" on the text protocol.
Frame driveInfoRequest();

// The zone code a variable's zone travels as.
uint8_t wireZone(int zone);
Frame readAreaRequest(const std::vector<ZELStudio::VariableInfo*>& batch);
Frame readMemoryRequest(const std::vector<ZELStudio::VariableInfo*>& batch);

// Writing a request payload.
void appendU32(QByteArray& bytes, uint32_t value);
// Reading a reply payload: false when it is too short.
bool readU8(const QByteArray& payload, int offset, uint32_t& value);
bool readU32(const QByteArray& payload, int offset, uint32_t& value);

} // namespace DebugFrames
} // namespace ZELDebugger
