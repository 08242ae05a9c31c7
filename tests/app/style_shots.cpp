// The real start-up, then a picture of the main window in the style the
// settings name, written to VELMORA_SHOT (scripts/style-screenshots.sh runs
// it once per style). Exits 0 when the picture was written.

#include "startup/programstartup.h"
#include "zelstudiodockviewer.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    const QString target = QString::fromLocal8Bit(qgetenv("VELMORA_SHOT"));
    if (target.isEmpty()) {
        std::fprintf(stderr, "VELMORA_SHOT names the picture to write\n");
        return 2;
    }
    // The settings and data folders are the program's own.
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    return ZELStudio::ProgramStartup::run(argc, argv, [&](const ZELStudio::StartupState& state) {
        QPointer<QWidget> window = state.window;
        window->resize(1400, 900);
        // The layout and the deferred dock sizes settle first.
        QTimer::singleShot(1500, qApp, [window, target] {
            const bool written = window && window->grab().save(target, "PNG");
            if (!written)
                std::fprintf(stderr, "cannot write %s\n", qPrintable(target));
            QCoreApplication::exit(written ? 0 : 1);
        });
    });
}
