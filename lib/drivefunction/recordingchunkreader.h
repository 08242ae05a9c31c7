#pragma once

// Reads a drive's finished recording out of its memory with command 0x65:
// one request of 9 payload bytes per chunk ('0', byte offset LE32, length
// LE32), each at the head of the precedence queue and answered before the
// next is sent. Mechanical analysis, the black box and the live scope share
// this routine; they differ only in the options below.

#include "groupunpackbase.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>

namespace ZELStudio {

struct RecordingChunkOptions {
    int startOffset = 0;      // byte offset of the first chunk in the drive's memory
    int totalLength = 0;      // bytes to read
    int chunkLength = 512;    // bytes per request; 0 or less reads nothing
    const std::atomic<bool>* stopFlag = nullptr;  // tested before every chunk
    QString requestErrorLog;  // "%1": the communication error code
    QString lengthErrorLog;   // "%1": the payload length received
    // Receives each chunk's data as it arrives; false stops the read.
    std::function<bool(const QByteArray& chunk, int offset)> sink;
};

class RecordingChunkReader
{
public:
    // Size of the header that precedes the data in every reply payload.
    static constexpr int kReplyHeader = 9;
    static constexpr uint8_t kCommand = 0x65;
    static constexpr uint8_t kService = 0x30;   // '0': read recorded data

    // The request payload of one chunk.
    static QByteArray chunkRequest(int offset, int length);

    // Appends what was read to data and returns the byte count appended;
    // a failed, short or stopped read returns what arrived before it.
    static int read(ZELDebugger::GroupUnpackBase& channel, const QString& deviceName,
                    const RecordingChunkOptions& options, QByteArray& data);
};

} // namespace ZELStudio
