#include "e2eprogram.h"

#include "startup/programstartup.h"
#include "zelstudiodockviewer.h"
#include "base/qsingleton.h"
#include "widgets/menuactionmanager.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <vector>

namespace E2E {

namespace {
QPointer<ZELStudio::ZelStudioDockViewer> g_window;
}

ZELStudio::ZelStudioDockViewer* window()
{
    return g_window.data();
}

int runInProgram(int argc, char** argv, QObject* test)
{
    // The program sees only its own name and the language; QTest gets the
    // rest (test function names, -o, -v2…).
    QStringList testArgs;
    for (int i = 0; i < argc; ++i)
        testArgs << QString::fromLocal8Bit(argv[i]);
    static char language[] = "0";
    std::vector<char*> programArgv{argv[0], language, nullptr};
    int programArgc = 2;
    int testResult = 1;
    const int exitCode = ZELStudio::ProgramStartup::run(
        programArgc, programArgv.data(), [&](const ZELStudio::StartupState& state) {
            g_window = state.window;
            QTimer::singleShot(0, qApp, [&] {
                testResult = QTest::qExec(test, testArgs);
                // Leave through the window's own close, as a user would.
                if (g_window)
                    g_window->close();
                QCoreApplication::exit(testResult);
            });
        });
    return exitCode == 0 ? testResult : exitCode;
}

QAction* action(int menuId)
{
    return ZELStudio::QSingleton<ZELStudio::MenuActionManager>::getInstance()->actionById(menuId);
}

QAction* actionNamed(const QString& objectName)
{
    return g_window ? g_window->findChild<QAction*>(objectName) : nullptr;
}

QAction* menuEntry(const QString& menu, const QString& text)
{
    if (!g_window)
        return nullptr;
    for (QAction* title : g_window->menuBar()->actions()) {
        if (title->text() != menu || !title->menu())
            continue;
        for (QAction* entry : title->menu()->actions())
            if (entry->text() == text)
                return entry;
    }
    return nullptr;
}

bool trigger(QAction* action)
{
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

QList<QWidget*> topLevels()
{
    return QApplication::topLevelWidgets();
}

QWidget* waitForTopLevel(const char* className, const QList<QWidget*>& before, int timeoutMs)
{
    QWidget* found = nullptr;
    QTest::qWaitFor(
        [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->isVisible() && w->inherits(className) && !before.contains(w)) {
                    found = w;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

} // namespace E2E
