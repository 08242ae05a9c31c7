// The real start-up, then a picture of the main window in the style the
// settings name, written to VELMORA_SHOT (scripts/style-screenshots.sh runs
// it once per style). Exits 0 when the picture was written. With
// VELMORA_SHOT_PROJECT set to a folder, a new project with the store's default
// device is made there and opened first, so the picture shows the window as
// it looks with a project open.

#include "qsingleton.h"
#include "startup/programstartup.h"
#include "store/zelparsermanager.h"
#include "zelstudiodockviewer.h"
#include "projecttree/zelprojecttreeviewer.h"

#include <QDir>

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
        const QString projectFolder = QString::fromLocal8Bit(qgetenv("VELMORA_SHOT_PROJECT"));
        if (!projectFolder.isEmpty()) {
            auto* store = ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance();
            auto* main = qobject_cast<ZELStudio::ZelStudioDockViewer*>(window.data());
            // The device named by VELMORA_SHOT_DEVICE, else the first installed one.
            const auto devices = main ? main->validDevices() : decltype(main->validDevices())();
            const QString wanted = QString::fromLocal8Bit(qgetenv("VELMORA_SHOT_DEVICE"));
            const auto device = devices.value(wanted.isEmpty() && !devices.isEmpty() ? devices.firstKey() : wanted);
            const bool made = QDir().mkpath(projectFolder)
                              && (device ? store->newProject(projectFolder, QStringLiteral("shot"), device, 0)
                                         : store->newProject(projectFolder, QStringLiteral("shot")));
            if (!made) {
                std::fprintf(stderr, "cannot make a project in %s\n", qPrintable(projectFolder));
                QCoreApplication::exit(1);
                return;
            }
            const QString path = store->getProjectPath();
            store->closeOpenedFile();
            store->clearProject();
            if (!main || !main->openProject(path)) {
                std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
                QCoreApplication::exit(1);
                return;
            }
            // A selected row shows the tree's selection colours.
            if (QTreeWidgetItem* first = main->projectTree()->topLevelItem(0)) {
                main->projectTree()->expandAll();
                main->projectTree()->setCurrentItem(first->childCount() ? first->child(0) : first);
            }
        }
        // The layout and the deferred dock sizes settle first.
        QTimer::singleShot(1500, qApp, [window, target] {
            const bool written = window && window->grab().save(target, "PNG");
            if (!written)
                std::fprintf(stderr, "cannot write %s\n", qPrintable(target));
            QCoreApplication::exit(written ? 0 : 1);
        });
    });
}
