#ifndef DEVICESIM_SIMRECORDERMODEL_H
#define DEVICESIM_SIMRECORDERMODEL_H

// A servo drive's recorder: the frequency scan and trigger scope switches
// and states as registers, and the finished recording read back in chunks
// with Modbus function 0x65 (data: '0', byte offset LE32, length
// LE32; reply: the 9 request bytes, then the data).
//
// Writing 1 to the trigger enable register arms the recorder; every read of
// the trigger state then advances it 0, 1, 2 (2: recording complete).
// Writing 2 stops it. Faults can be requested per chunk.

#include "simstationregisters.h"

#include <QByteArray>

#include <functional>
#include <memory>

namespace DeviceSim {

// Where the fixture descriptions place the recorder's registers.
struct RecorderAddresses {
    uint16_t scanEnable = 0x1010;
    uint16_t scanState = 0x1011;
    uint16_t triggerEnable = 0x1012;
    uint16_t triggerState = 0x1013;
};

class SimRecorderModel
{
public:
    SimRecorderModel(SimDevice& device, SimStationRegisters& registers, uint8_t unit,
                     const RecorderAddresses& addresses = RecorderAddresses());

    // A recording of samples pairs, each field width bytes little-endian:
    // input i, then output i; the output is twice the input, or the input
    // one sample late.
    static QByteArray synthesize(int samples, int width, bool delayed);

    void setRecording(const QByteArray& bytes);
    // The drive memory address of the recording's first byte (0 unless
    // set): requests name memory addresses, not offsets, on such drives.
    void setMemoryBase(uint32_t address);
    // The chunk (0 first) answered with a failure status instead of data.
    void failChunk(int chunk);
    // The chunk whose reply carries one byte less than asked.
    void shortenChunk(int chunk);
    // The trigger state stays at 1 however often it is read.
    void setStuck(bool stuck);
    // Called before each chunk is answered (from the simulator's thread).
    void setChunkHook(std::function<void(int chunk)> hook);

    int chunksServed() const;
    bool armed() const;

private:
    struct State;
    std::shared_ptr<State> state;
};

} // namespace DeviceSim

#endif
