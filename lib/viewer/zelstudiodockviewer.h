#pragma once

#include <QMainWindow>
#include <QString>

namespace ads {
class CDockManager;
}

namespace ZELStudio {

// The main window. Built with the command-line request of the start-up: a
// project path, a mode ("compileMode", "exportXmlMode", "exportPriMode")
// and an output path.
class ZelStudioDockViewer : public QMainWindow
{
    Q_OBJECT

public:
    ZelStudioDockViewer(QWidget* parent, QString projectPath, QString mode, QString outputPath);
    ~ZelStudioDockViewer() override;

    // The per-user data directory (see AppPaths::appdataPath).
    static QString getAppdataPath();

    // Whether mode names a command-line mode, which runs without a window.
    static bool isCommandLineMode(const QString& mode);

    // Releases the open project file so that a new copy of the program can
    // open the project after a restart.
    void clearForReboot();

    QString projectPath() const { return m_projectPath; }
    QString mode() const { return m_mode; }
    QString outputPath() const { return m_outputPath; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void storeEditorDefaults();
    void createMenus();
    void createDockLayout();
    void handleCommandLine();

    ads::CDockManager* m_dockManager = nullptr;
    QString m_projectPath;
    QString m_mode;
    QString m_outputPath;
};

} // namespace ZELStudio
