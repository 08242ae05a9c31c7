#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace TarselMonitor {

// One entry of a drive's fault history: 24 bytes, little-endian, fields
// back to back.
struct OneFaultInfoAck {
    static constexpr int kSize = 24;

    quint16 code = 0;            // fault number, the dictionary key
    quint32 timeStamp = 0;       // 0.1 s
    qint16 currentU = 0;         // 0.01 A
    qint16 currentV = 0;         // 0.01 A
    qint16 currentQ = 0;         // 0.01 A
    quint16 dcVoltage = 0;       // V
    quint16 digitalInputs = 0;
    quint16 digitalOutputs = 0;
    quint16 encoderStatus = 0;
    float velocity = 0.0f;       // rpm

    // Reads the record at bytes[offset]; false when fewer than 24 bytes
    // remain there.
    static bool fromBytes(const QByteArray& bytes, int offset, OneFaultInfoAck& out);
};

} // namespace TarselMonitor
