#pragma once

// Coded compiler messages: the catalogue of message texts, the filling of a
// message's "%s" placeholders, and the translation of build output into
// shown text, a message level and error/warning counts per device.

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace ZELStudio {

// Every catalogue text in its fixed order (messages without position,
// the summary text, compiler errors, compiler warnings).
const QVector<const char*>& compileMessageCatalogue();

// The summary line that replaces the compiler's closing line.
inline constexpr const char* kCompileSummaryText = "%s error(s), %s warning(s) found.";

// Fills the "%s" placeholders of format with args in order. Any other "%"
// sequence is copied as it stands and a placeholder without an argument is
// left empty, so a translation can never read an argument that was not
// given. The result is cut after 511 bytes of UTF-8 (never inside a
// character).
QString formatErrorInfo(const QString& format, const QStringList& args);

// Upper-case device name -> (errors, warnings) of its last build.
using CompileCounts = QMap<QString, QPair<int, int>>;

struct CompileTranslation
{
    int level = 4; // 4 plain, 1 warning, 2 error
    QString text;
};

// Translates build output (lines separated by "\r\n") for the device whose
// upper-case name is currentKey, counting its errors and warnings in counts
// (only when the device has an entry there).
CompileTranslation getCompileErrorTrans(const QString& text, CompileCounts& counts, const QString& currentKey,
                                        const std::function<QString(const QString&)>& translate);

} // namespace ZELStudio
