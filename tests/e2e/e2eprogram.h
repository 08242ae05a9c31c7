#pragma once

// End-to-end tests run inside the real program: main's own start-up code
// (ProgramStartup::run, as app/main.cpp calls it) builds the main window
// with every seam the program installs, and the test object runs from the
// event loop once the window is up. Each test executable gets a scratch
// home from velmora_add_test; the offscreen platform stands in for a screen.
//
//   class TestNewProject : public QObject { Q_OBJECT private slots: ... };
//   VELMORA_E2E_MAIN(TestNewProject)
//   #include "tst_newproject.moc"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace ZELStudio {
class ZelStudioDockViewer;
}

namespace E2E {

// The main window the start-up made; null before the event loop runs.
ZELStudio::ZelStudioDockViewer* window();

// Runs the program's start-up in English (language id 0) and, from its
// event loop, QTest on the test object with this process's own test
// arguments. The exit code is the test's.
int runInProgram(int argc, char** argv, QObject* test);

// The main window's action of a menu id (the registry's), or null.
QAction* action(int menuId);
// An action of the menu bar found by its object name anywhere in the menus.
QAction* actionNamed(const QString& objectName);
// An entry of the main window's menu bar by its menu's and its own texts
// (for commands that have no id or object name of their own), or null.
QAction* menuEntry(const QString& menu, const QString& text);
// Triggers an action as a click on its menu entry does.
bool trigger(QAction* action);

// The next top-level widget of this class (a dialog a command opens) that
// is visible and was not there before `before` was taken; waits up to
// timeoutMs while events are processed.
QWidget* waitForTopLevel(const char* className, const QList<QWidget*>& before, int timeoutMs = 10000);
QList<QWidget*> topLevels();

} // namespace E2E

#define VELMORA_E2E_MAIN(TestClass)                      \
    int main(int argc, char** argv)                      \
    {                                                    \
        TestClass test;                                  \
        return E2E::runInProgram(argc, argv, &test);     \
    }
