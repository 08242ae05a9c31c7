// Shared helpers of the debugger tests: building small C programs with the
// host tool chain and reading them back with binutils.
#pragma once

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
