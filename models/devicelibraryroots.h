#pragma once

// The folders that hold installed device descriptions: the program's own
// "devices" folder and the per-user folder of imported descriptions.
//
// A description's folder (HardwareConfiguration::devicePath) steers later
// file reads (layout and diagram files of drive functions). When it comes
// from a project file it is accepted only below one of these roots, so a
// crafted project cannot point those reads anywhere else.

#include <QString>
#include <QStringList>

namespace ZELStudio {

class DeviceLibraryRoots
{
public:
    // The roots in use: the ones set last, or by default
    // "<program dir>/devices" and "<per-user data dir>/devices".
    static QStringList roots();
    // Replaces the roots (the catalogue and the tests set them).
    static void setRoots(const QStringList& roots);
    // Back to the default roots.
    static void resetRoots();

    // Whether the folder lies at or below one of the roots once its "." and
    // ".." parts are resolved. Relative folders are refused.
    static bool contains(const QString& folder);
};

} // namespace ZELStudio
