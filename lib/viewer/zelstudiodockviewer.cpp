#include "zelstudiodockviewer.h"

#include "menuactionmanager.h"

#include "paths/apppaths.h"
#include "base/globalsignalmanager.h"
#include "base/qsingleton.h"
#include "base/versioninfomanager.h"
#include "base/zelconfig.h"
#include "log/log.h"

#include <qtadvanceddocking/DockManager.h>
#include <qtadvanceddocking/DockWidget.h>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>

namespace ZELStudio {

namespace {

enum MenuActionId {
    kActionExit = 1,
    kActionSupportPackage = 2,
};

} // namespace

ZelStudioDockViewer::ZelStudioDockViewer(QWidget* parent, QString projectPath, QString mode,
                                         QString outputPath)
    : QMainWindow(parent)
    , m_projectPath(projectPath.replace(QLatin1Char('\\'), QLatin1Char('/')))
    , m_mode(mode)
    , m_outputPath(outputPath)
{
    QSingleton<GlobalSignalManager>::getInstance()->init();

    SoftwareInfo info;
    VersionInfoManager::getSoftwareInfo(info);
    setWindowTitle(info.productName + QLatin1Char(' ') + info.productVersion);
    setWindowIcon(ZELConfig::getIcon(QStringLiteral(":/resource/images/logo.svg")));

    createMenus();
    createDockLayout();
    ZELConfig::setQSS(this);
    setFont(ZELConfig::getCurrentFont());
    storeEditorDefaults();
    handleCommandLine();
}

ZelStudioDockViewer::~ZelStudioDockViewer() = default;

QString ZelStudioDockViewer::getAppdataPath()
{
    return AppPaths::appdataPath();
}

bool ZelStudioDockViewer::isCommandLineMode(const QString& mode)
{
    return mode == QLatin1String("compileMode") || mode == QLatin1String("exportXmlMode")
        || mode == QLatin1String("exportPriMode");
}

void ZelStudioDockViewer::clearForReboot()
{
    // No project store yet, so no project file is held open.
    ZELLogger::writeLogInfo(0, QStringLiteral("Restart requested: project released"), false);
}

void ZelStudioDockViewer::storeEditorDefaults()
{
    ZELConfig::setConfigData(QStringLiteral("default/arraywizard0"), QStringLiteral("1"));
    if (!ZELConfig::containsKey(QStringLiteral("default/monitorviewer")))
        ZELConfig::setConfigData(QStringLiteral("default/monitorviewer"), QStringLiteral("0"));
    if (!ZELConfig::containsKey(QStringLiteral("default/fbinstbound")))
        ZELConfig::setConfigData(QStringLiteral("default/fbinstbound"), QStringLiteral("1"));
}

void ZelStudioDockViewer::createMenus()
{
    MenuActionManager* actions = QSingleton<MenuActionManager>::getInstance();

    QMenu* fileMenu = menuBar()->addMenu(tr("File"));
    QAction* exitAction = fileMenu->addAction(tr("Exit"));
    exitAction->setShortcut(QKeySequence(Qt::ALT + Qt::Key_F4));
    connect(exitAction, &QAction::triggered, this, &QWidget::close);
    actions->registerAction(kActionExit, exitAction);

    QMenu* toolMenu = menuBar()->addMenu(tr("Tool"));
    QAction* supportAction = toolMenu->addAction(tr("Support package"));
    // The support package is packed by the diagnostics area, which is not
    // part of this build yet.
    supportAction->setEnabled(false);
    actions->registerAction(kActionSupportPackage, supportAction);
}

void ZelStudioDockViewer::createDockLayout()
{
    m_dockManager = new ads::CDockManager(this);
    auto* startPage = new ads::CDockWidget(tr("Start page"));
    auto* label = new QLabel(windowTitle());
    label->setAlignment(Qt::AlignCenter);
    label->setObjectName(QStringLiteral("startPageLabel"));
    startPage->setWidget(label);
    m_dockManager->setCentralWidget(startPage);
    ZELConfig::setDockQSS(m_dockManager);
}

void ZelStudioDockViewer::handleCommandLine()
{
    if (m_projectPath.isEmpty())
        return;
    if (isCommandLineMode(m_mode)) {
        // Opening projects needs the project store, not part of this build
        // yet: the mode fails the way a failed project open does.
        ZELLogger::writeLogInfo(2, QStringLiteral("%1 cannot run: project %2 cannot be opened")
                                        .arg(m_mode, m_projectPath), false);
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(-1); });
        return;
    }
    ZELLogger::writeLogInfo(1, QStringLiteral("Project %1 given without a mode; opening projects is not "
                                              "available yet").arg(m_projectPath), false);
    statusBar()->showMessage(tr("Project %1 cannot be opened yet").arg(m_projectPath));
}

void ZelStudioDockViewer::keyPressEvent(QKeyEvent* event)
{
    if (ZELConfig::DoKeyPressEvent(event))
        return;
    QMainWindow::keyPressEvent(event);
}

void ZelStudioDockViewer::closeEvent(QCloseEvent* event)
{
    const QString path = ZELConfig::getSettingsPath();
    if (!path.isEmpty()) {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("mainWindow/Geometry"), saveGeometry());
        settings.setValue(QStringLiteral("mainWindow/State"), saveState());
        settings.setValue(QStringLiteral("mainWindow/DockingState"), m_dockManager->saveState());
        settings.sync();
        if (settings.status() != QSettings::NoError)
            ZELLogger::writeLogInfo(1, QStringLiteral("Window layout not saved to %1").arg(path), false);
    }
    QMainWindow::closeEvent(event);
}

} // namespace ZELStudio
