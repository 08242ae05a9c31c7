// The real start-up with a probe before the event loop: records what the
// start-up set up into VELMORA_PROBE_LOG and ends the event loop with the
// code in VELMORA_PROBE_EXIT (first start only; a restarted copy ends with 0;
// without the variable the first start leaves the loop to the window).

#include "startup/programstartup.h"
#include "zelstudiodockviewer.h"

#include "base/zelconfig.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

int main(int argc, char* argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const QString logPath = QString::fromLocal8Bit(qgetenv("VELMORA_PROBE_LOG"));

    return ZELStudio::ProgramStartup::run(argc, argv, [&](const ZELStudio::StartupState& state) {
        QFile log(logPath);
        const bool firstStart = !log.exists();
        if (log.open(QIODevice::Append)) {
            const QString line = QStringLiteral("args=%1;language=%2;translators=%3;loaded=%4;visible=%5\n")
                                     .arg(args.join(QLatin1Char(',')))
                                     .arg(ZELConfig::getConfigData(QStringLiteral("Language/ProgramLanguageId")))
                                     .arg(state.installedTranslators)
                                     .arg(state.loadedTranslations.join(QLatin1Char(',')))
                                     .arg(state.window->isVisible() ? 1 : 0);
            log.write(line.toUtf8());
        }
        // Without an exit code the window ends the loop itself (a mode does).
        if (firstStart && !qEnvironmentVariableIsSet("VELMORA_PROBE_EXIT"))
            return;
        const int code = firstStart ? qEnvironmentVariableIntValue("VELMORA_PROBE_EXIT") : 0;
        QTimer::singleShot(0, qApp, [code] { QCoreApplication::exit(code); });
    });
}
