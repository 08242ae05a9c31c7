#pragma once

#include <QString>
#include <QStringList>

// File-system helpers for build work directories, generated files and
// libraries, and a compact local time stamp for temporary file names.
namespace ZELStudio {

// Makes sure the directory exists (created one level deep; its parent must
// exist). With recreate an existing directory is first removed with its
// contents. Hidden/system attributes have no meaning here.
bool createHideDirectory(const QString& path, bool recreate);

// Local time as "year_month_day_hour_minute_second_millisecond", no leading
// zeros, e.g. 2024_3_5_9_7_2_45.
QString getDataTimeString();

// Removes path when it is a regular file. The result tells whether the path
// existed (callers rely on that); a failed removal is logged.
bool deleteFile(const QString& path);

// Removes the regular files of dir (not of its subdirectories) that match one
// of the wildcard filters. False only for an empty dir text.
bool deleteFiles(const QString& dir, const QStringList& nameFilters);

// Whether some entry of dir (file or directory) matches one of the filters.
bool isExistSuffixFile(const QString& dir, const QStringList& nameFilters);

// Removes the directory tree at path (hidden entries are not listed, so a
// directory holding them stays and the result is false). Only the named
// directory is removed, never its parents. Symbolic links are removed as
// links; their targets are left alone. An empty text gives false, a missing
// directory true.
bool DeleteDir(const QString& path);

// Whole file as UTF-8 up to the first zero byte; an empty file gives a null
// text. False (text untouched) when the file cannot be opened.
bool readFile(const QString& path, QString& text);

// Writes text (up to its first zero character) as UTF-8. The file is replaced
// only once everything has been written.
bool writeFile(const QString& path, const QString& text);

} // namespace ZELStudio
