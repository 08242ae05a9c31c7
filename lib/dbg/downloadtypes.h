#pragma once

#include <QByteArray>
#include <QString>

namespace TarselMonitor {

// What a file is; the value also travels as the first byte of file and
// download headers.
enum ProgramType : qint32 {
    ProgramArm = 0,          // "ARM" firmware
    ProgramUserCode = 1,     // "User Code", also the compiled PLC program
    ProgramType2 = 2,
    ProgramUserFile = 3,     // "User File"
    ProgramType4 = 4,
    ProgramFpga = 5,         // "FPGA"
    ProgramType6 = 6,
    ProgramOptionBoard = 7,  // "IO & Option Board" firmware
    ProgramType8 = 8,
    ProgramNodeSet = 9,      // OPC UA node-set file of a PLC program
    ProgramCpuFirmware = 16  // composite image: an ARM part and an FPGA part
};

// What to download.
struct DownloadInfoStruct {
    QString deviceName;
    QString filePath;
    ProgramType programType = ProgramArm;
    qint32 resetMode = 0;   // its low byte goes into the download header
    quint8 externIndex = 0; // board address of option-board firmware -> udapParam1
    quint8 busIndex = 0;    // bus address of option-board firmware -> udapParam2
};
typedef DownloadInfoStruct sDownloadInfoStruct;

// A 25-byte file header as read or made; all zeros when nothing filled it.
struct FileHeaderInfo {
    qint32 type = 0;
    quint32 dataLength = 0;
    quint32 version = 0;
    QByteArray md5 = QByteArray(16, '\0');
};

constexpr int kFileHeaderSize = 25;
constexpr int kDownloadHeaderSize = 81;
constexpr int kDownloadFileNameSize = 50;

} // namespace TarselMonitor
