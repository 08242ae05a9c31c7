#ifndef DEVICESIM_PLCRUNNERPROTOCOL_H
#define DEVICESIM_PLCRUNNERPROTOCOL_H

// The messages between the simulated motion controller and its runner
// process (one message per request and per reply on a SOCK_SEQPACKET pair,
// host byte order: both ends run on the same machine).
//
// Request: operation byte, then its arguments.
// Reply: status byte (RunnerOk or an error), then its data.
//
// Areas: 'I', 'Q', 'M', 'S' (SM) and 'Z' (the variable zone).

#include <cstdint>

namespace DeviceSim {
namespace Runner {

enum Op : uint8_t {
    OpRead = 1,        // area u8, offset u32, length u32 -> data
    OpWrite = 2,       // area u8, offset u32, length u32, value[length], mask[length]
    OpForces = 3,      // count u32, entries (area u8, offset u32, length u32, value, mask): replaces the table
    OpRun = 4,         // u8 1 run / 0 stop
    OpReset = 5,       // u8 mode: 1 cold, 2 hot, 3 initial values
    OpBreak = 6,       // u8 enable, u32 line -> refused with RunnerRefused outside 1..1048575
    OpStep = 7,        // count u32, lines u32: temporary breakpoints, then go on
    OpStatus = 8,      // -> state u8 (0 running, 1 stopped, 2 paused), line u32, cycles u64, zone size u32,
                       //    fault u32 (the run time's code that stopped the program, 0 none), fault line u32
    OpInputs = 9,      // offset u32, length u32, bytes: the input image copied to I before each cycle
};

enum Status : uint8_t {
    RunnerOk = 0,
    RunnerBadRequest = 1,   // malformed or out of range
    RunnerRefused = 2,
};

// The first message of a runner: RunnerOk, zone size u32, own network
// namespace u8; or RunnerBadRequest and an error text.

// The areas of the PLC, in bytes (the I, Q, M and SM images the compiler
// places the located variables in).
constexpr uint32_t kAreaSizeI = 8192;
constexpr uint32_t kAreaSizeQ = 8192;
constexpr uint32_t kAreaSizeM = 65536;
constexpr uint32_t kAreaSizeSM = 4096;
constexpr uint32_t kZoneMax = 65536;
// Where the controller reports a run-time fault in its system memory, the
// fault area its diagnostics read: bit 0 of byte 83 says a fault stopped
// the program, byte 85 holds the fault's code and bytes 86 to 89 the
// "POUS.c" line it happened on (little-endian). A cold or initial-value
// reset clears them with the rest of the area.
constexpr uint32_t kSmFaultFlags = 83;
constexpr uint32_t kSmFaultCode = 85;
constexpr uint32_t kSmFaultLine = 86;
constexpr int kMaxBreakLine = 1048575;
constexpr int kMaxMessage = 256 * 1024;

inline uint32_t areaSize(char area)
{
    switch (area) {
    case 'I': return kAreaSizeI;
    case 'Q': return kAreaSizeQ;
    case 'M': return kAreaSizeM;
    case 'S': return kAreaSizeSM;
    default: return 0;
    }
}

} // namespace Runner
} // namespace DeviceSim

#endif
