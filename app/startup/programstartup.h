#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace ZELStudio {

class ZelStudioDockViewer;

// The request on the command line: argument 1 the language id, arguments 2
// to 4 the project path, the mode and the output path.
struct CommandLine
{
    QString projectPath;
    QString mode;
    QString outputPath;
};

// What the start-up has set up when the event loop is about to run.
struct StartupState
{
    ZelStudioDockViewer* window = nullptr;
    QStringList loadedTranslations;
    int installedTranslators = 0;
};

// The program's main routine, in its fixed order: Qt set-up, crash handler,
// logger, language, translations, meta-types, the main window, the event
// loop, and the restart on exit code 9999.
class ProgramStartup
{
public:
    static constexpr int kRestartExitCode = 9999;

    // Runs the program and returns the process exit code. beforeEventLoop,
    // when set, is called with the set-up state just before the event loop.
    static int run(int& argc, char** argv,
                   const std::function<void(const StartupState&)>& beforeEventLoop = {});

    // High-DPI attributes; must precede the application object.
    static void setHighDpiAttributes();
    // Stores argument 1 as "Language/ProgramLanguageId" when it is an
    // integer; returns whether it did.
    static bool storeLanguageArgument(int argc, char** argv);
    static CommandLine readCommandLine(int argc, char** argv);
    // The window runs hidden only while a command-line mode works on a
    // project; a project path without a mode shows it.
    static bool shouldShowWindow(const CommandLine& commandLine);
    // After the event loop: on the restart code, releases the project and
    // starts programPath again without arguments, returning 0; any other
    // code is returned unchanged.
    static int finish(int exitCode, ZelStudioDockViewer* window, const QString& programPath);
};

} // namespace ZELStudio
