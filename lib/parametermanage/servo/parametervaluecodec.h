#pragma once

// Conversions between the value text a servo parameter table shows and the
// register bytes a drive holds. The drive keeps a value as an integer of one
// to four 2-byte registers; the table shows it divided by 10^DecimalPoint.

#include <QByteArray>
#include <QString>

namespace ZELStudio {

class ParameterValueCodec
{
public:
    // "STRING" when either text is no integer ("0x" prefix allowed);
    // otherwise INT16/32/64 for a negative minimum, UINT16/32/64 else, by the
    // size of the maximum.
    static QString dataTypeFromRange(const QString& maxText, const QString& minText);

    // The register count (byteLength / 2) as a 16-bit number, low byte first.
    static QByteArray registerCountBytes(int byteLength);

    // The value as byteLength register bytes, most significant first. With
    // decimals > 0 the text is scaled by 10^decimals and rounded; otherwise it
    // is read as an integer (decimal or "0x" hexadecimal). Unreadable text
    // gives 0. Text-command drives take the text itself. Empty for an empty
    // text, a byte length of 0 or below, or one above 8: a value is 64 bits
    // wide and is never written past.
    static QByteArray bytesFromValue(const QString& text, int byteLength, int decimals,
                                     bool textCommandDrive = false);

    // The text of register bytes given least significant first. 1-, 2-, 4-
    // and 8-byte values are sign-extended when isSigned; other lengths are
    // not. Empty for no bytes or more than 8.
    static QString valueFromBytes(const QByteArray& bytes, int decimals, bool isSigned);

    // Workbook integers to shown values and back (decimals > 0 only; other
    // decimal texts leave the value unchanged).
    static QString scaleDown(const QString& text, const QString& decimalsText);
    static QString scaleUp(const QString& text, const QString& decimalsText);
};

// Every byte as two upper-case hex digits followed by a blank.
QString ByteArrayToHexString(const QByteArray& bytes);
// Blank-separated hex tokens to bytes (low byte of each token); tokens that
// are no hex number are skipped with a debug line.
QByteArray HexStringToByteArrayUtils(const QString& text);

} // namespace ZELStudio
