#pragma once

// The parameter directory of a frequency converter as its registers give
// it: the group counts, the register addresses of names, parameter counts,
// description blocks and values, the 30-byte description block, the
// parameter number ("F0-07") of a row and back, and the value encodings by
// data type. No widgets and no link: the page, the motor parameter pages
// and the tests use it alike.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace ZELStudio {

// The counts the drive reports in its registers 2111, 2110 and 212B.
struct DriveDirectoryCounts
{
    int lastGroup = -1;     // index of the last group (38 reported is taken as 34)
    int reportedLast = -1;  // as the drive reported it
    int fCount = 0;
    int uCount = 0;
    int hCount = 0;
    int lCount = 0;
    int rCount = 0;
    int addressOffset = 0;  // signed; added to group numbers of 32 and above

    // From the three registers, high byte first in each.
    static DriveDirectoryCounts fromRegisters(quint16 reg2111, quint16 reg2110, quint16 reg212B);
    bool isValid() const;
};

// One parsed description block.
struct DriveParamEntry
{
    int runSet = 0;
    int decimals = 0;
    float value = 0;
    float maxValue = 0;
    float minValue = 0;
    float defaultValue = 0;
    QString description;
    QString unit;
    int readOnly = 0;
    bool isSigned = false;
};

class DriveParameterDirectory
{
public:
    // Registers of the drive.
    static constexpr quint16 SetFrequencyRegister = 0x2001;
    static constexpr quint16 GroupCountRegister = 0x2111;
    static constexpr quint16 GroupOffsetRegister = 0x2110;
    static constexpr quint16 RangeCountRegister = 0x212B;
    static constexpr quint16 ProbeRegister = 0x0000;
    static constexpr quint16 GroupNameRegister = 0x7A00;
    static constexpr int GroupNameRegisters = 10;
    static constexpr int DescriptionRegisters = 15;
    // A parameter index above this cannot be addressed (one address byte).
    static constexpr int MaxParameterIndex = 255;

    static quint16 groupNameAddress(int group) { return quint16(GroupNameRegister + (group & 0xFF)); }
    // The count register of a group: the last group index (34 read as 38,
    // as the drive keeps it) plus one, then the group.
    static quint16 lastIndexAddress(const DriveDirectoryCounts& counts, int group);
    static quint16 descriptionAddress(int group, int index);
    static quint16 valueAddress(const DriveDirectoryCounts& counts, int group, int index);

    // The reply data of a 15-register read (byte count first). Empty when it
    // is not a whole block: the count must be 30 and the 30 bytes present.
    static std::optional<DriveParamEntry> parseDescriptionBlock(const QByteArray& replyData);
    // A group name of 20 bytes: cut at the first zero byte, decoded from
    // the drive's 8-bit encoding (GB18030), white-space runs made one space.
    static QString decodeGroupName(const QByteArray& bytes);
    // Texts of the description block: decoded and trimmed.
    static QString decodeText(const QByteArray& bytes);

    // "F0-07": the range letter, the position in hex padded with the letter
    // to two characters, a hyphen, the index in two decimal digits.
    static QString parameterNumber(const DriveDirectoryCounts& counts, int group, int index);
    // The group and index a parameter number names; nothing when it does
    // not parse or names no group the counts hold. A number whose letter
    // was lost to a position of 16 or more is taken only where one range
    // alone can hold it.
    static std::optional<std::pair<int, int>> groupOfParameterNumber(const DriveDirectoryCounts& counts,
                                                                     const QString& number);

    // The 13 row columns the directory upload makes (untranslated).
    static const QStringList& rowColumns();
    // One row: the 13 fields joined by tabs.
    static QString rowText(const DriveDirectoryCounts& counts, int group, int index, const DriveParamEntry& entry);
    // Whether a row belongs in "Contrast": value and default differ as
    // floats (a NaN on either side always differs).
    static bool isInconsistent(float value, float defaultValue);
    static QString fixed(double value, int decimals);

    // Value encodings. Registers a type takes (0: unknown type).
    static int registerCount(const QString& dataType);
    // The big-endian bytes to write; nothing when the text is not a number
    // of the type or does not fit it. Without a type (empty) the text is
    // scaled by the decimals, rounded half up and checked against the
    // limits when they are given.
    static std::optional<QByteArray> valueBytes(const QString& dataType, const QString& text, int decimals,
                                                const QString& minText = QString(),
                                                const QString& maxText = QString());
    // The shown text of big-endian value bytes.
    static QString valueText(const QString& dataType, const QByteArray& bytes, bool signedValue, int decimals);
    // "Set frequency": Hz to the drive's 0.01 Hz steps, to the nearest.
    static quint16 frequencyRaw(double hertz);
};

} // namespace ZELStudio
