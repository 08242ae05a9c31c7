#include "programstartup.h"

#include "nofocusproxystyle.h"
#include "programseams.h"
#include "translationloader.h"

#include "paths/apppaths.h"
#include "base/crashhandler.h"
#include "base/qsingleton.h"
#include "base/sharedmetatypes.h"
#include "base/uploadpackagemanager.h"
#include "base/versioninfomanager.h"
#include "base/zelconfig.h"
#include "log/log.h"
#include "widgets/fontsubstitutions.h"
#include "store/packagedevicesource.h"
#include "zelstudiodockviewer.h"

#include <QApplication>
#include <QDir>
#include <QProcess>

#include <memory>

namespace ZELStudio {

void ProgramStartup::setHighDpiAttributes()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

bool ProgramStartup::storeLanguageArgument(int argc, char** argv)
{
    if (argc <= 1 || !argv[1])
        return false;
    bool ok = false;
    const int id = QString::fromLocal8Bit(argv[1]).toInt(&ok, 10);
    if (!ok)
        return false;
    return ZELConfig::setConfigData(QStringLiteral("Language/ProgramLanguageId"), QString::number(id));
}

CommandLine ProgramStartup::readCommandLine(int argc, char** argv)
{
    CommandLine commandLine;
    if (argc > 2)
        commandLine.projectPath = QString::fromUtf8(argv[2]);
    if (argc > 3)
        commandLine.mode = QString::fromUtf8(argv[3]);
    if (argc > 4)
        commandLine.outputPath = QString::fromUtf8(argv[4]);
    return commandLine;
}

bool ProgramStartup::shouldShowWindow(const CommandLine& commandLine)
{
    return commandLine.projectPath.isEmpty() || !ZelStudioDockViewer::isCommandLineMode(commandLine.mode);
}

int ProgramStartup::finish(int exitCode, ZelStudioDockViewer* window, const QString& programPath)
{
    if (exitCode != kRestartExitCode)
        return exitCode;
    if (window)
        window->clearForReboot();
    // The new copy starts in the stored language, without a project.
    if (!QProcess::startDetached(programPath, QStringList()))
        qWarning("Restart failed: %s did not start", qUtf8Printable(programPath));
    return 0;
}

int ProgramStartup::run(int& argc, char** argv, const std::function<void(const StartupState&)>& beforeEventLoop)
{
    setHighDpiAttributes();
    QApplication app(argc, argv);
    SoftwareInfo info;
    VersionInfoManager::getSoftwareInfo(info);
    QCoreApplication::setApplicationVersion(info.productVersion);
    QApplication::setStyle(new NoFocusProxyStyle);
    FontSubstitutions::install();

    CrashHandler::install();
    // Device folders of the support package are named after what the
    // project's devices reported.
    QSingleton<UploadPackageManager>::getInstance()->setDeviceSource(std::make_shared<ProjectPackageDeviceSource>());
    ZELLogger::initLogger(argv[0]);
    ZELLogger::installQtMessageHandler();

    storeLanguageArgument(argc, argv);

    TranslationLoader translations(AppPaths::programDir() + QStringLiteral("/language"));
    translations.install(ZELConfig::getConfigData(QStringLiteral("Language/ProgramLanguageId")));
    CrashHandler::prepareTexts();

    qRegisterMetaType<TarselMonitor::DeviceProperty>("SDeviceProperty");
    qRegisterMetaType<QtMsgType>("QtMsgType");
    ProgramSeams::install();

    const CommandLine commandLine = readCommandLine(argc, argv);
    if (!AppPaths::ensureAppdataPath())
        qWarning("Data directory %s cannot be created", qUtf8Printable(AppPaths::appdataPath()));

    auto window = std::make_unique<ZelStudioDockViewer>(nullptr, commandLine.projectPath, commandLine.mode,
                                                        commandLine.outputPath);
    // A command-line run that already knows its result (a failure, an
    // export, an unknown mode) ends without ever showing the window.
    if (shouldShowWindow(commandLine) && !window->hasCommandLineResult())
        window->showMaximized();
    else
        window->hide();

    if (beforeEventLoop) {
        StartupState state;
        state.window = window.get();
        state.loadedTranslations = translations.loadedFiles();
        state.installedTranslators = translations.installedCount();
        beforeEventLoop(state);
    }

    int exitCode = app.exec();
    ZELLogger::shutdownLogger();
    exitCode = finish(exitCode, window.get(), QCoreApplication::applicationFilePath());
    window.reset();
    return exitCode;
}

} // namespace ZELStudio
