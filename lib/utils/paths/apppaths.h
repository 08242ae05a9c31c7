#pragma once

#include <QString>

namespace ZELStudio {

// Where the program keeps and finds its files.
//
// The per-user data directory holds everything the program writes at run
// time (settings, logs, crash dumps, support packages). Installed data sits
// beside the executable and is never written to; a file of the same relative
// name in the per-user directory takes precedence, so a user copy can replace
// an installed file without touching the installation.
class AppPaths
{
public:
    // Qt's writable application data location with every white-space
    // character removed from its last path component. Computed at the first
    // call and kept for the rest of the process; the directory is not
    // created here.
    static QString appdataPath();

    // Creates the per-user data directory (all missing parents) when absent.
    // Returns false when it neither exists nor can be created.
    static bool ensureAppdataPath();

    // The directory of the running executable (the program directory).
    static QString programDir();

    // The first existing file among <per-user dir>/<relativePath> and
    // <program dir>/<relativePath>; an empty string when neither exists.
    static QString findDataFile(const QString& relativePath);

    // <per-user dir>/<relativePath>: where the program writes a file that
    // it would otherwise have kept beside the executable.
    static QString userDataFile(const QString& relativePath);

    // Removes every white-space character from the last component of path.
    static QString stripBlanksFromLastComponent(const QString& path);
};

} // namespace ZELStudio
