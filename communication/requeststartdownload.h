#ifndef TARSELMONITOR_REQUESTSTARTDOWNLOAD_H
#define TARSELMONITOR_REQUESTSTARTDOWNLOAD_H

#include "netvia32_global.h"

#include <QByteArray>

#include <cstdint>

namespace TarselMonitor {

// The start record of a bulk transfer: the fields of a start frame or of a
// parsed start reply, in frame order.
struct NETVIA32_EXPORT RequestStartDownload {
    uint8_t header[5];          // address, command, parameter 1, parameter 2, status
    uint8_t serviceCode;        // 0xA0 (or 0xB0)
    uint32_t payloadLength;     // payload length of the start frame
    uint8_t subCommand;         // first payload byte
    uint8_t dataKind;
    uint8_t token[16];          // transfer token, repeated in every frame
    uint8_t fileDigest[16];     // MD5 of the file
    uint8_t spare[8];
    char fileName[48];
    uint16_t word90;
    uint32_t dword92;
    uint8_t status;             // start-reply status, 2 = not ready
    uint32_t dataLength;        // number of data bytes
    uint16_t blockCount;        // number of 512-byte blocks

    RequestStartDownload();

    // A fresh transfer token: the MD5 digest of the current time in
    // milliseconds since the epoch, written as decimal text.
    static QByteArray makeToken();
};

} // namespace TarselMonitor

#endif
