#pragma once

// The register reads the auto-tune windows and pages queue without waiting:
// the payload of one parameter read and the request frame for the device's
// link kind. Shared by the function view base and the step page base, which
// both queue such reads through their own request mix-in.

#include "devicebase.h"

#include <QByteArray>
#include <QString>

namespace ZELStudio {

struct AutoTuneReadPayload {
    QByteArray first;
    QByteArray second;
};

// The two payload pieces of a read of one parameter: on text-command drives
// the command word and "\r\n", on Modbus drives the 16-bit register address
// and the register count (byte length rounded up to whole registers), both
// high byte first. False, with the reason in error and nothing built, for
// an empty address, a Modbus address that is no hexadecimal 16-bit number,
// a byte length outside 1..250 (1..125 registers) or a command word that
// would carry a second command line.
bool buildAutoTuneReadPayload(bool textDrive, const QString& address, int byteLength, AutoTuneReadPayload& payload,
                              QString& error);

// A register read request (function code 3) addressed for the link: the
// link's slave address on Modbus RTU, the station number on Modbus TCP,
// command code 0x30 on the text-command link; other links keep the frame's
// defaults. The payload is the first piece followed by the second.
TarselMonitor::DeviceBase::CommandBaseFrame buildAutoTuneReadFrame(
    const TarselMonitor::DeviceBase::DeviceBaseInfo& link, quint8 station, const QByteArray& first,
    const QByteArray& second);

// The value text of a register read's reply payload (byte count, then the
// registers, each high byte first, the least significant register first):
// decoded by the data type, else as a signed integer of byteSize bytes, and
// with decimals > 0 scaled down and written with exactly that many
// decimals. Empty: the payload was empty; false: the count byte does not
// match the payload.
enum class AutoTuneRegisterReply { Decoded, Empty, WrongCount };
AutoTuneRegisterReply decodeAutoTuneRegisterReply(const QByteArray& payload, const QString& dataType, int byteSize,
                                                  int decimals, QString& text);

// The hexadecimal register address of a function member ("3010" or
// "0x3010"); false for a text that is no 16-bit hexadecimal number.
bool parseAutoTuneRegister(const QString& text, uint& address);

} // namespace ZELStudio
