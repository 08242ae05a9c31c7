#pragma once

// Fixtures of the firmware download tests: files with the 25-byte firmware
// header (plain and nested CPU packages), user code images, and a servo
// description with boot link settings and a servo status register, put
// into the project store.

#include "downloadtypes.h"
#include "hardwareconfiguration.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <memory>

namespace FirmwareTest {

// A header of the given type, length and version bytes with the MD5 of data
// (or the digest given).
QByteArray header(quint8 type, quint32 length, const QByteArray& version, const QByteArray& data);
// A whole header-carrying file: header + data.
QByteArray headedFile(quint8 type, const QByteArray& data, const QByteArray& version = QByteArray("\x01\x02\x0a\xff", 4));
// A CPU firmware package (kind 16) of a processor and an FPGA image.
QByteArray cpuPackage(const QByteArray& arm, const QByteArray& fpga);
// A pattern of n bytes that differs from position to position.
QByteArray pattern(int n, quint8 seed = 7);

bool writeFile(const QString& path, const QByteArray& bytes);

struct ServoSpec {
    // Members of CommunicationSettingSpecial; an empty value leaves the
    // member out.
    QString lowBaudrate;
    QString highBaudrate;
    QString bootStation = QStringLiteral("5");
    // Hexadecimal address of ServoOnStatus; empty: no such member.
    QString statusAddress = QStringLiteral("0x1000");
    QString category = QStringLiteral("servo");
};

// Reads the servo description made from spec (written into folder) and
// adds it to the project store as deviceName.
std::shared_ptr<ZELStudio::HardwareConfiguration> addServo(const QString& folder, const QString& deviceName,
                                                           const ServoSpec& spec);

} // namespace FirmwareTest
