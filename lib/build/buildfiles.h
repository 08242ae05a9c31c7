#pragma once

// The texts and files a device's build writes into its work and make
// directories: the clean-up batch file, the task offset header, the extra
// task source, the Makefiles and the terminal's shell script, and the
// copying of deciphered sources and libraries.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace ZELStudio {

class Task;

namespace BuildFiles {

// What a generated Makefile depends on.
struct MakefileInput
{
    QString deviceType; // "50001", "51201", "51202" or anything else
    QString workDir;    // the device's build path
    QString makeDir;    // where make compiles ($(TMPDIR))
    QString appDir;     // holds arm/bin and arm-linux/bin
    QString libDir;     // the pipeline's library directory
    bool debug = false;
    bool simulator = false;
};

// The custom build settings' replacements; an empty field means "not set".
struct OnsetSettings
{
    QString makefilePath;
    QString libDir;
    QString platformFlags;
    QString cflags;
    QString gccDir;
    QString ldsFilePath;
    QString compileFilePath;
    QString compileCmd;

    static OnsetSettings fromConfig();
    bool ownMakefile() const { return !makefilePath.isEmpty(); }
    bool ownLibraries() const { return makefilePath.isEmpty() && !libDir.isEmpty(); }
};

// "del.bat" for the work directory, byte for byte (the "*.so" pattern only
// when withSharedObjects).
QString delBatText(const QString& workDir, bool withSharedObjects);
// The file patterns the batch file removes.
QStringList cleanPatterns(bool withSharedObjects);

// "TASKOFFSET.h": offset and input capture of cyclic tasks, input capture of
// freewheeling ones.
QString taskOffsetText(const std::vector<std::shared_ptr<Task>>& tasks);
// "task.c" of the "ti" setting.
QString taskCText();

QString makefileText(const MakefileInput& in);
QString onsetMakefileText(const MakefileInput& in, const OnsetSettings& onset);
QString makeShText(const QString& makeDir);

// The tool directory line of the Makefile.
QString toolDirectory(const MakefileInput& in);

// Writes text as a local 8-bit text file (replaced atomically); false when it
// cannot be written.
bool writeTextFile(const QString& path, const QString& text);

// Deciphers the enciphered "*.h"/"*.c" entries of source into target.
// Names that would leave target (a separator after deciphering) are skipped
// and logged.
bool copyFileByDir(const QString& source, const QString& target);
// Copies a directory tree (replacing same-named files when replace).
bool copyDirectoryFiles(const QString& source, const QString& target, bool replace);

// Removes what the batch file removes (the patterns and the "lib" folder),
// but only inside an existing, real (not linked) work directory.
bool cleanWorkDirectory(const QString& workDir, bool withSharedObjects);

// Why a work directory cannot be built in; empty when it can. It must be an
// existing folder that resolves inside the project folder, with no link
// between the two (neither the work directory nor a folder above it up to
// the project folder), since the build deletes and writes files there.
QString workDirectoryProblem(const QString& workDir, const QString& projectDir);

// Why a device name cannot be a build folder and Makefile text; empty when
// it can.
QString deviceNameProblem(const QString& name);

} // namespace BuildFiles
} // namespace ZELStudio
