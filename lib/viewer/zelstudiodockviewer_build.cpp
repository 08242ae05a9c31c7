// Build, download and support package commands, and the help and tool
// commands of the main window.

#include "zelstudiodockviewer.h"

#include "exportbinfiledialog.h"
#include "systemsettingsdialog.h"
#include "versiondialog.h"

#include "widgets/menuactionmanager.h"
#include "seams/bottompanes.h"
#include "seams/statusbarwidgets.h"
#include "zelprojecttreeviewer.h"
#include "shellprompts.h"

#include "statemachine.h"
#include "debugmanager.h"
#include "downloadbindlg.h"
#include "querytodownload.h"
#include "store/zelparsermanager.h"

#include "base/qsingleton.h"
#include "base/uploadpackagemanager.h"
#include "base/versioninfomanager.h"
#include "log/log.h"
#include "paths/apppaths.h"

#include <QApplication>
#include <QStatusBar>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include "log/worktimer.h"
#include <QSettings>
#include <QUrl>

namespace ZELStudio {

namespace {

ZELDebugger::StateMachine* machine()
{
    return ZELDebugger::StateMachine::sm_pInstance;
}

bool canRun(ZELDebugger::StateMachine::MachineEvent event)
{
    return machine() && machine()->canMachineRun(event);
}

WorkTimer& buildTimer()
{
    static WorkTimer timer;
    return timer;
}

} // namespace

QString ZelStudioDockViewer::defaultSupportPackageName(const QDateTime& when)
{
    return tr("Support package") + QLatin1Char('_') + when.toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss"));
}

void ZelStudioDockViewer::compileProject()
{
    statusBar()->clearMessage();
    buildTimer().restart();
    if (!canRun(ZELDebugger::StateMachine::StartCompile))
        return;
    QSingleton<ZELParserManager>::getInstance()->setChangedFlag(false);
    m_projectChanged = false;
    setFocus(Qt::OtherFocusReason);
    saveProject();
    m_systemDockManager->setDockRaise(SystemDockManagerViewer::CompileOutput);
    showHideBottomDock();
    clearCompileMsg();
    m_projectLoadProcess->show();
    emit compileProcessInfo(0, 0, tr("Generating IEC61131-3 text code"));
    m_projectTree->compileProject(false, false);
    emit compileProcessInfo(0, 0, tr("Compiling IEC61131-3 text code"));
    if (m_compileInfoViewer->compileProject() == -1)
        m_projectLoadProcess->hide();
    ZELLogger::writeLogInfo(quint64(buildTimer().elapsed()), QStringLiteral("compileProject"), 0);
}

void ZelStudioDockViewer::againCompileProject()
{
    compileProject();
}

void ZelStudioDockViewer::compileAllProject()
{
    statusBar()->clearMessage();
    buildTimer().restart();
    if (!canRun(ZELDebugger::StateMachine::StartCompile))
        return;
    QSingleton<ZELParserManager>::getInstance()->setChangedFlag(false);
    m_projectChanged = false;
    setFocus(Qt::OtherFocusReason);
    saveProject();
    m_systemDockManager->setDockRaise(SystemDockManagerViewer::CompileOutput);
    showHideBottomDock();
    clearCompileMsg();
    m_projectTree->compileProject(true, false);
    m_compileInfoViewer->compileProject();
    ZELLogger::writeLogInfo(quint64(buildTimer().elapsed()), QStringLiteral("compileAllProject"), 0);
}

void ZelStudioDockViewer::startCompile(bool isStart)
{
    if (isStart) {
        m_commandLineBuildFailed = false;
        m_buildRunning = true;
        setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (machine())
            machine()->runMachine(ZELDebugger::StateMachine::StartCompile);
        m_compileQuestionWidget->updateCompileQuestionNumInfo(QStringLiteral("0"), QStringLiteral("0"));
        return;
    }
    if (m_buildRunning && !m_compileInfoViewer->compileManager().isBuilding()) {
        // A child that could not be started ends the build without a
        // hand-back: the build is over, and failed.
        m_buildRunning = false;
        m_commandLineBuildFailed = true;
        if (!m_commandLineMode.isEmpty()) {
            finishCommandLineBuild();
            return;
        }
        m_projectLoadProcess->hide();
        m_compileInfoViewer->printInfoSlots(buildSummary());
    }
    if (!canRun(ZELDebugger::StateMachine::CompileFinished))
        return;
    setEnabled(true);
    QApplication::restoreOverrideCursor();
    machine()->runMachine(ZELDebugger::StateMachine::CompileFinished);
    updateCompileQuestionNumInfoSlots();
}

void ZelStudioDockViewer::compileFinishedSlots(bool result)
{
    // A failed device must not end the build with success; a command-line
    // run ends when the whole build has.
    if (!result)
        m_commandLineBuildFailed = true;
    if (!m_commandLineMode.isEmpty())
        return;
    m_projectLoadProcess->hide();
    emit m_projectTree->updateDiagnoseInfo();
}

void ZelStudioDockViewer::handleCaptureOptSlot(int)
{
    // The variable capture of a build belongs to the code generation,
    // which is not part of this build: the end of the build follows at once.
    QMetaObject::invokeMethod(this, "handleCaptureOptDownSlot", Qt::QueuedConnection);
}

void ZelStudioDockViewer::handleCaptureOptDownSlot()
{
    m_buildRunning = false;
    m_projectTree->compileOPCUA(true);
    if (!m_commandLineMode.isEmpty()) {
        finishCommandLineBuild();
        return;
    }
    m_projectLoadProcess->hide();
    emit m_projectTree->updateDiagnoseInfo();
    startCompile(false);
    m_compileInfoViewer->printInfoSlots(buildSummary());
}

QString ZelStudioDockViewer::buildSummary() const
{
    return m_commandLineBuildFailed ? tr("Compilation error occurred") : tr("Compilation completed");
}

void ZelStudioDockViewer::finishCommandLineBuild()
{
    // The output pane is all a command-line user would see of a failed
    // build: it goes to the error output before the project (and the pane)
    // is closed.
    QString message;
    if (m_commandLineBuildFailed)
        message = QStringLiteral("compileMode: the build failed\n") + m_compileInfoViewer->toPlainText().trimmed();
    // Later devices read the project while they build: it is closed only
    // now, before the exit code is given.
    closeProject();
    finishCommandLine(m_commandLineBuildFailed ? kCommandLineFailure : 0, message);
}

void ZelStudioDockViewer::updateCompileQuestionNumInfoSlots()
{
    if (!m_compileInfoViewer)
        return;
    const QString device = currentDebugDevice();
    m_compileQuestionWidget->updateCompileQuestionNumInfo(QString::number(m_compileInfoViewer->getCompileErrorNum(device)),
                                            QString::number(m_compileInfoViewer->getCompileWarningNum(device)));
}

void ZelStudioDockViewer::clearCompileMsg()
{
    if (m_crossViewer)
        m_crossViewer->clear();
    if (m_questionViewer)
        m_questionViewer->clearAllMsg();
    if (m_compileInfoViewer)
        m_compileInfoViewer->clearInfoSlots();
    if (m_systemInfoViewer)
        m_systemInfoViewer->clearMsg();
    if (m_searchViewer)
        m_searchViewer->closeProject();
}

void ZelStudioDockViewer::clearCurrentCompileFile()
{
    buildTimer().restart();
    if (m_projectTree)
        m_projectTree->clearCurrentCompileFile();
    ZELLogger::writeLogInfo(quint64(buildTimer().elapsed()), QStringLiteral("clearCurrentCompileFile"), 0);
}

void ZelStudioDockViewer::clearAllCompileFile()
{
    buildTimer().restart();
    if (m_projectTree)
        m_projectTree->clearAllCompileFile();
    ZELLogger::writeLogInfo(quint64(buildTimer().elapsed()), QStringLiteral("clearAllCompileFile"), 0);
}

void ZelStudioDockViewer::showProcessInfoWidget(bool visible)
{
    if (m_projectLoadProcess)
        m_projectLoadProcess->setVisible(visible);
}

void ZelStudioDockViewer::downloadProject()
{
    if (!canRun(ZELDebugger::StateMachine::StartDownload))
        return;
    // One dialog for the life of the window.
    auto* dialog = findChild<QueryToDownload*>(QString(), Qt::FindDirectChildrenOnly);
    if (!dialog)
        dialog = new QueryToDownload(m_projectTree, QString(), this);
    dialog->setDeviceName(currentDebugDevice());
    dialog->setIsDownload(true);
    dialog->bottonCanUse(true);
    dialog->exec();
}

void ZelStudioDockViewer::downloadPackage()
{
    const QString device = QString::fromStdString(QSingleton<DebugManager>::getInstance()->getCurDeviceName());
    if (QSingleton<ZELParserManager>::getInstance()->isRX7TLCDeviceCategory(device)) {
        m_prompts->information(tr("Tips"), tr("The firmware download is not available in this version."));
        return;
    }
    // One dialog for the life of the window: its path, baud rates and
    // stations carry over from one opening to the next.
    auto* dialog = findChild<DownloadBinDlg*>(QString(), Qt::FindDirectChildrenOnly);
    if (!dialog)
        dialog = new DownloadBinDlg(device, this);
    else
        dialog->setDeviceName(device);
    dialog->clearHistory();
    dialog->exec();
}

void ZelStudioDockViewer::exportBinFile()
{
    ExportBinFileDialog dialog(QSingleton<ZELParserManager>::getInstance()->getDevicesList());
    dialog.exec();
}

void ZelStudioDockViewer::uploadPackage()
{
    QSet<QString> devices;
    if (!m_prompts->chooseDevices(QSingleton<ZELParserManager>::getInstance()->getDevicesList(), devices))
        return;
    const QString path = m_prompts->askSaveFile(tr("Support package"),
                                                defaultSupportPackageName(QDateTime::currentDateTime()),
                                                QStringLiteral("*.zip"));
    if (path.isEmpty())
        return;
    if (!QSingleton<UploadPackageManager>::getInstance()->packageFiles(path, devices)) {
        ZELLogger::writeLogInfo(2, QStringLiteral("Support package %1 could not be written").arg(path), false);
        m_prompts->critical(tr("Error"), tr("Support Package Failed"));
    }
}

void ZelStudioDockViewer::openOptionDialog()
{
    SystemSettingsDialog dialog;
    connect(&dialog, &SystemSettingsDialog::showSaveTipsSignal, this, &ZelStudioDockViewer::showSaveTipsSlot);
    connect(this, &ZelStudioDockViewer::endShowSaveTipsSignal, &dialog, &SystemSettingsDialog::endShowSaveTipsSlot);
    dialog.setFocus();
    dialog.raise();
    dialog.exec();
}

void ZelStudioDockViewer::openHelpManual()
{
    const QDir help(AppPaths::programDir() + QStringLiteral("/help"));
    const auto manuals = help.entryList({QStringLiteral("*.pdf"), QStringLiteral("*.chm"), QStringLiteral("*.html")},
                                        QDir::Files, QDir::Name);
    if (manuals.isEmpty()) {
        m_prompts->information(tr("Operation manual"), tr("No operation manual is installed."));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(help.filePath(manuals.first())));
}

void ZelStudioDockViewer::openWebSite()
{
    const QString config = AppPaths::findDataFile(QStringLiteral("config.ini"));
    const QString site =
        config.isEmpty() ? QString() : QSettings(config, QSettings::IniFormat).value(QStringLiteral("URL/WebSite")).toString();
    const QUrl url(site, QUrl::StrictMode);
    // Only web addresses are opened; anything else in the file is refused.
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        m_prompts->information(tr("Official website link"), tr("No website address is configured."));
        return;
    }
    QDesktopServices::openUrl(url);
}

void ZelStudioDockViewer::versionInfo()
{
    VersionDialog dialog(this);
    dialog.exec();
}

} // namespace ZELStudio
