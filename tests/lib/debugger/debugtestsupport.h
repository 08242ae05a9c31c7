// Shared helpers of the debugger tests: building small C programs with the
// host tool chain and reading them back with binutils.
#pragma once

#include "dwarfdump/dwarfcapture.h"
#include "missingtool.h"
#include "orbittesthelpers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace debugtest {

using Tool = orbittest::Run;

inline Tool run(const QString& program, const QStringList& args)
{
    return orbittest::runProgram(program, args);
}

inline bool writeFile(const QString& path, const QByteArray& text)
{
    return orbittest::writeText(path, text);
}

// Writes source to dir/fileName and builds it with the host gcc (DWARF 4)
// into output with the given extra flags; returns the error text, or an
// empty string.
inline QString buildC(const QString& dir, const QString& fileName, const QByteArray& source, const QString& output,
                      const QStringList& flags = {QStringLiteral("-shared"), QStringLiteral("-fPIC")})
{
    const QString gcc = QStandardPaths::findExecutable(QStringLiteral("gcc"));
    if (gcc.isEmpty())
        return QStringLiteral("gcc is not installed");
    const QString sourcePath = dir + QLatin1Char('/') + fileName;
    if (!writeFile(sourcePath, source))
        return QStringLiteral("cannot write ") + sourcePath;
    const Tool built = run(gcc, QStringList{QStringLiteral("-O0"), QStringLiteral("-gdwarf-4")} + flags
                                    + QStringList{sourcePath, QStringLiteral("-o"), output});
    return built.exitCode == 0 ? QString() : QString::fromUtf8(built.err);
}

// The number of debugging entries of each tag readelf lists.
inline QMap<QString, int> readelfTagCounts(const QString& file)
{
    QMap<QString, int> counts;
    const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
    const Tool dump = run(readelf, {QStringLiteral("--debug-dump=info"), QStringLiteral("--wide"), file});
    static const QRegularExpression die(QStringLiteral("^\\s*<\\d+><[0-9a-f]+>: Abbrev Number: \\d+ \\((DW_TAG_\\w+)\\)"));
    for (const QString& line : QString::fromUtf8(dump.out).split(QLatin1Char('\n'))) {
        const auto match = die.match(line);
        if (match.hasMatch())
            ++counts[match.captured(1)];
    }
    return counts;
}

// The ten tags the capture keeps, by code, with readelf's names.
inline const QMap<int, QString>& capturedTags()
{
    static const QMap<int, QString> tags{
        {0x01, QStringLiteral("DW_TAG_array_type")},     {0x04, QStringLiteral("DW_TAG_enumeration_type")},
        {0x0d, QStringLiteral("DW_TAG_member")},         {0x0f, QStringLiteral("DW_TAG_pointer_type")},
        {0x13, QStringLiteral("DW_TAG_structure_type")}, {0x16, QStringLiteral("DW_TAG_typedef")},
        {0x21, QStringLiteral("DW_TAG_subrange_type")},  {0x24, QStringLiteral("DW_TAG_base_type")},
        {0x28, QStringLiteral("DW_TAG_enumerator")},     {0x34, QStringLiteral("DW_TAG_variable")}};
    return tags;
}

// Entries of each of the ten tags: as readelf lists them, and as a capture
// of the same file keeps them.
inline QMap<int, int> readelfCapturedTagCounts(const QString& file)
{
    const QMap<QString, int> all = readelfTagCounts(file);
    QMap<int, int> counts;
    for (auto it = capturedTags().cbegin(); it != capturedTags().cend(); ++it)
        counts.insert(it.key(), all.value(it.value()));
    return counts;
}

inline QMap<int, int> capturedTagCounts(const QString& file)
{
    QMap<int, int> counts;
    for (auto it = capturedTags().cbegin(); it != capturedTags().cend(); ++it)
        counts.insert(it.key(), 0);
    std::lock_guard<std::mutex> lock(captureMutex());
    solveextrainfo(file.toUtf8().constData());
    for (int64_t i = 0; i < dieinfocount; ++i)
        ++counts[dieinfoneed[i].tag];
    freeCapturedLists();
    return counts;
}

// Symbol name -> value as readelf -s prints them.
inline QMap<QString, quint64> readelfSymbols(const QString& file)
{
    QMap<QString, quint64> symbols;
    const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
    const Tool dump = run(readelf, {QStringLiteral("-s"), QStringLiteral("-W"), file});
    for (const QString& line : QString::fromUtf8(dump.out).split(QLatin1Char('\n'))) {
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        if (fields.size() >= 8 && fields.at(0).endsWith(QLatin1Char(':')))
            symbols.insert(fields.at(7), fields.at(1).toULongLong(nullptr, 16));
    }
    return symbols;
}

} // namespace debugtest
