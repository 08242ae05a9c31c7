#pragma once

// Feeds one byte string to one of the readers of outside files (xlsx
// workbooks, ESI and EDS files, PLCopen XML projects with their users,
// device descriptions of the device library): the
// single entry that the libFuzzer targets and the corpus replay test share.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ReaderFuzz {

// The readers by the names their corpus folders and fuzz targets carry:
// "xlsx", "esi", "eds", "plcopen", "devicexml", "devicestream" (a device
// record's stream), "netviaframe" (reply checks of the link library),
// "scope" (a drive's scope replies), "stcompiler" (structured text),
// "recentlist", "loopdiagram" and "limitdiagram" (diagram files),
// "faultdictionary" (INI or the workbook's fault list), "parameterworkbook",
// "frequencyresponse" (text or workbook), "trace" (a recorded trace, text
// or workbook), "elf" (a compiled program's debug information),
// "declaration" (the variable editor's declaration text) and "firmware"
// (a firmware file's header check and the device link's reading of it).
QStringList readers();

// Sets the process up once: a core application and a scratch folder.
void prepare();

// Reads bytes as a file of that reader and walks what was read (for a
// workbook, every cell, then saves it again). Returns whether the reader
// accepted the file; aborts on an unknown reader name.
bool read(const QString& reader, const QByteArray& bytes);

} // namespace ReaderFuzz
