#pragma once

// The checks a picked firmware file passes before the download dialog offers
// it: the 25-byte header (kind, raw data length, version, MD5) of the kinds
// that carry one, and the size of a user code image. They need no window,
// so they run on their own (and under the fuzzer); the dialog turns each
// verdict into its log line.

#include "downloadtypes.h"

#include <QByteArray>
#include <QString>

class FirmwareImageCheck
{
public:
    enum class Verdict {
        Passed,
        OpenFailed,     // the file cannot be opened
        LengthError,    // shorter than the header, or larger than any transfer
        TypeError,      // the first byte is not the selected kind
        RawLengthError, // the length field does not match the bytes behind the header
        Md5Error        // the digest of the raw data is not the header's
    };

    enum class UserCodeVerdict {
        Passed,
        NoImage, // nothing behind the boot area
        TooLarge // more than the transfer can count
    };

    // Upper bound of an image: the transfer counts 65535 blocks of 512
    // bytes at most.
    static constexpr qint64 kMaxImageBytes = qint64(65535) * 512;
    // Servo user code starts behind the drive's boot area.
    static constexpr qint64 kServoUserCodeOffset = 0x20000;

    // Checks the file at path; a file larger than the largest transfer is
    // refused without being read into memory.
    static Verdict checkFile(const QString& path, TarselMonitor::ProgramType type,
                             TarselMonitor::FileHeaderInfo& info);
    // The same check over bytes already read. info is filled as far as the
    // check gets: nothing before the kind matches, only the kind when the
    // length is wrong, every field when only the digest is wrong.
    static Verdict checkBytes(const QByteArray& bytes, TarselMonitor::ProgramType type,
                              TarselMonitor::FileHeaderInfo& info);
    // The four version bytes in file order as " 01.02.0a.ff".
    static QString versionText(const TarselMonitor::FileHeaderInfo& info);

    // The image a user code file of fileSize bytes sends: a servo's starts
    // behind its boot area.
    static UserCodeVerdict checkUserCode(qint64 fileSize, bool servo);
};
