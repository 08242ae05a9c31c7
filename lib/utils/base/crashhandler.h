#pragma once

#include "exceptioninfo.h"

#include <QString>

namespace ZELStudio {

// The crash report: when a thread faults (access violation, division by
// zero, illegal instruction, bus error, abort), the handler writes a crash
// dump through the support package manager, shows the user what happened in
// a message box drawn by a separate helper program (never by the crashing
// process), and lets the process end with the fault.

// "0x" and at least 8 upper-case hexadecimal digits: 0xC0000005.
QString formatExceptionCode(unsigned long code);
QString formatExceptionAddress(void* address);

// The report text for info (may be null: every field then shows "N/A").
// dumpSaved selects the line about the dump file.
QString buildCrashMessage(const ExceptionPointers* info, bool dumpSaved = true);

// Shows text under title in the crash message box of the helper program and
// returns when the user has closed it (or the helper could not start).
void showCrashMessageBox(const QString& title, const QString& text);

// The crash filter: writes the dump, shows the report, returns 1 (the
// process is then ended). Async-signal-safe once the handler is installed.
long callback(ExceptionPointers* info);

class CrashHandler
{
public:
    // Installs the fatal-signal hook (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
    // SIGABRT) on an alternate stack and prepares the dump writer and the
    // report texts. Needs the application object (name and version).
    static bool install();

    // Translates the report texts again; call after the translators have
    // been installed so the report appears in the program language.
    static void prepareTexts();

    // The helper program that shows the message box; by default
    // "VelmoraCrashReport" beside the executable. It is started as
    // <program> --title <title> --text <text>.
    static void setReportProgram(const QString& path);
    static QString reportProgram();
};

} // namespace ZELStudio
