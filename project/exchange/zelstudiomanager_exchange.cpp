// The exchange commands of the project commands object: PLCopen XML import
// as a new project, PLCopen XML export of the project or of the objects
// chosen in the export dialog, and the OPC UA node set export.

#include "lifecycle/zelstudiomanager.h"
#include "lifecycle/zelstudiomanagercommon.h"

#include "exchange/exchangedialogs.h"
#include "exchange/stderrmessagesink.h"
#include "facade/zelprojectmanager.h"
#include "log.h"
#include "parser/opcuadebugsource.h"
#include "plcopenproject.h"
#include "qsingleton.h"
#include "store/messagesink.h"
#include "store/projectlock.h"
#include "store/projectpathrules.h"
#include "store/zelparsermanager.h"
#include "zelconfig.h"

#include <QCoreApplication>
#include <QDir>
#include "log/worktimer.h"
#include <QFileInfo>

namespace ZELStudio {

namespace {

using studiomanager::facade;
using studiomanager::fail;
using studiomanager::store;
using studiomanager::translated;

const QString kOpenProjectPath = QStringLiteral("openProject/path");

bool ensureDirectory(const QString& directory)
{
    return QFileInfo(directory).isDir() || QDir().mkpath(directory);
}

// The project file name is built from the project's name: a name that is
// no plain file name would put the file elsewhere.
QString exportFileFor(const QString& directory, const std::shared_ptr<PLCOPENProject>& project)
{
    return directory + QLatin1Char('/') + project->contentHeader.name + QStringLiteral(".xml");
}

} // namespace

void ZELStudioManager::setExchangeDialogs(std::shared_ptr<ExchangeDialogs> dialogs)
{
    m_exchangeDialogs = std::move(dialogs);
}

ExchangeDialogs& ZELStudioManager::exchangeDialogs()
{
    if (!m_exchangeDialogs)
        m_exchangeDialogs = std::make_shared<DecliningExchangeDialogs>();
    return *m_exchangeDialogs;
}

bool ZELStudioManager::importInto(const QString& xmlPath, const QString& directory,
                                  std::shared_ptr<PLCOPENProject>& project)
{
    const std::shared_ptr<PLCOPENProject> previous = store()->getProjectNode();
    const QString previousPath = store()->getProjectPath();
    const QString previousDirectory = store()->getProjectDirectoryPath();

    // The store reads the file into a model of its own; a file that does
    // not read leaves the open project as it was.
    std::shared_ptr<PLCOPENProject> imported;
    if (!facade()->open(xmlPath, imported)) {
        fail(QT_TRANSLATE_NOOP("ZELStudioManager", "PLCOPEN import failed"));
        return false;
    }
    // What the project cannot hold is listed once; the import goes on.
    const QString report = store()->lastImportReport();

    // The new project's lock is taken before anything is written there and
    // before the open project lets go of its own: when it cannot be taken,
    // the open project stays as it was, locked.
    const QString newPath = directory + QLatin1Char('/') + ZELParserManager::projectFileName();
    ProjectLock previousLock = store()->takeLock();
    const bool sameProject = previousLock.holds(newPath);
    ProjectLock newLock;
    QString reason;
    bool heldElsewhere = false;
    if (!sameProject && !newLock.acquire(newPath, &reason, &heldElsewhere)) {
        store()->adoptLock(std::move(previousLock));
        store()->setProjectInfo(previous, previousPath, previousDirectory);
        ZELLogger::writeLogInfo(2, QStringLiteral("importPLCOpen: cannot lock %1: %2").arg(newPath, reason), false);
        const QString why = heldElsewhere ? QCoreApplication::translate("ZELParserManager",
                                                                        "The project is open in another instance.")
                                          : reason;
        ProjectMessages::critical(QString(),
                                  translated(QT_TRANSLATE_NOOP("ZELStudioManager", "PLCOPEN import failed"))
                                      + QLatin1Char('\n') + why);
        return false;
    }
    store()->adoptLock(sameProject ? std::move(previousLock) : std::move(newLock));
    if (!facade()->saveAsProject(directory)) {
        // The imported model must not stay under the old project's path:
        // the next save would write it over that project. The old project
        // gets its lock back.
        if (!sameProject) {
            ProjectLock unused = store()->takeLock();
            unused.release();
            store()->adoptLock(std::move(previousLock));
        }
        store()->setProjectInfo(previous, previousPath, previousDirectory);
        fail(QT_TRANSLATE_NOOP("ZELStudioManager", "Failed to save the project"));
        return false;
    }
    // The imported project is the open one now; the project it replaces is
    // released.
    previousLock.release();
    project = imported;
    if (!report.isEmpty())
        ProjectMessages::critical(translated(QT_TRANSLATE_NOOP("ZELStudioManager", "PLCopen XML import")), report);
    return true;
}

bool ZELStudioManager::importPLCOpen(std::shared_ptr<PLCOPENProject>& project)
{
    ExchangeDialogs& dialogs = exchangeDialogs();
    const QString start = ZELConfig::getConfigData(kOpenProjectPath);
    const QString xmlPath = dialogs.askImportFile(start);
    if (xmlPath.isEmpty())
        return false;
    const QString target = dialogs.askImportTarget(start);
    if (target.isEmpty())
        return false;
    QString message;
    if (!ProjectPathRules::check(target, &message)) {
        ProjectMessages::critical(QString(), ProjectPathRules::translated(message));
        return false;
    }

    WorkTimer timer;
    timer.start();
    if (!ensureDirectory(target)) {
        fail(QT_TRANSLATE_NOOP("ZELStudioManager", "Project path creation failed"));
        return false;
    }
    const bool imported = importInto(xmlPath, target, project);
    if (imported)
        ZELConfig::setConfigData(kOpenProjectPath, target);
    ZELLogger::writeLogInfo(quint64(timer.elapsed()), QStringLiteral("importPLCOpen(%1)").arg(target), 0);
    return imported;
}

bool ZELStudioManager::importPLCOpen(const QString& xmlPath, const QString& prjPath,
                                     std::shared_ptr<PLCOPENProject>& project)
{
    if (xmlPath.isEmpty() || prjPath.isEmpty())
        return false;
    // The window is hidden on the command line: messages go to stderr and
    // the log, never into a modal box nobody can see.
    std::unique_ptr<ScopedMessageSink> headless;
    if (ProjectMessages::sink()->opensWindows())
        headless = std::make_unique<ScopedMessageSink>(std::make_shared<StderrMessageSink>());
    if (!ensureDirectory(prjPath)) {
        fail(QT_TRANSLATE_NOOP("ZELStudioManager", "Project path creation failed"));
        return false;
    }
    return importInto(xmlPath, prjPath, project);
}

bool ZELStudioManager::exportPLCOpen()
{
    const std::shared_ptr<PLCOPENProject> project = store()->getProjectNode();
    if (!project)
        return false;
    if (project->bEncrypted()) {
        fail(QT_TRANSLATE_NOOP("ZELStudioManager", "Exporting of encrypted projects is not allowed."));
        return false;
    }
    ExchangeDialogs& dialogs = exchangeDialogs();
    if (!dialogs.askExportSelection(project))
        return false;

    WorkTimer timer;
    timer.start();
    m_exportXmlDirectory = ZELConfig::getConfigData(kOpenProjectPath);
    const QString file = dialogs.askExportFile(exportFileFor(m_exportXmlDirectory, project));
    if (file.isEmpty())
        return false;
    m_exportXmlDirectory = QFileInfo(file).absolutePath();
    ZELConfig::setConfigData(kOpenProjectPath, m_exportXmlDirectory);

    const bool written = facade()->save(file);
    if (!written)
        fail(QT_TRANSLATE_NOOP("ZELStudioManager", "PLCOPEN export failed"));
    ZELLogger::writeLogInfo(quint64(timer.elapsed()), QStringLiteral("exportPLCOpen(%1)").arg(file), 0);
    return written;
}

bool ZELStudioManager::exportPLCOpen(const QString& path)
{
    const std::shared_ptr<PLCOPENProject> project = store()->getProjectNode();
    if (!project || path.isEmpty() || project->bEncrypted())
        return false;
    if (!isSafeDeviceFolderName(project->contentHeader.name)) {
        ZELLogger::writeLogInfo(2, QStringLiteral("exportPLCOpen: the project name \"%1\" is no file name")
                                       .arg(project->contentHeader.name),
                                false);
        return false;
    }
    return facade()->save(exportFileFor(path, project));
}

bool ZELStudioManager::exportOPCUA()
{
    if (!store()->getProjectNode())
        return false;
    const QString failed = translated(QT_TRANSLATE_NOOP("ZELStudioManager", "OPC UA export failed")) + QStringLiteral(": ");
    // The node set describes the variables of the device chosen for
    // debugging, as its symbol configuration lists them: without one there
    // is nothing to ask a file for.
    const QString reason = opcUaExportObstacle();
    if (!reason.isEmpty()) {
        ProjectMessages::critical(QString(), failed + reason);
        return false;
    }
    m_exportOpcUaDirectory = ZELConfig::getConfigData(kOpenProjectPath);
    const QString file = exchangeDialogs().askOpcUaFile(m_exportOpcUaDirectory);
    if (file.isEmpty())
        return false;
    m_exportOpcUaDirectory = QFileInfo(file).absolutePath();
    ZELConfig::setConfigData(kOpenProjectPath, m_exportOpcUaDirectory);
    if (!facade()->saveOPCUA(file)) {
        ProjectMessages::critical(
            QString(), failed + translated(QT_TRANSLATE_NOOP("ZELStudioManager", "the file cannot be written.")));
        return false;
    }
    const int written = store()->lastOpcUaVariableCount();
    const QStringList leftOut = store()->lastOpcUaLeftOut();
    const QString title = translated(QT_TRANSLATE_NOOP("ZELStudioManager", "OPC UA export"));
    // An empty node set is a valid file, but rarely what was meant.
    QString text = written == 0 && leftOut.isEmpty()
        ? translated(QT_TRANSLATE_NOOP("ZELStudioManager",
                                       "No variable was written to %1: the symbol configuration chooses "
                                       "none that the device declares."))
              .arg(QDir::toNativeSeparators(file))
        : translated(QT_TRANSLATE_NOOP("ZELStudioManager", "Variables written to %1: %2."))
              .arg(QDir::toNativeSeparators(file))
              .arg(written);
    // A variable without a node is missing from every client's view: the
    // user hears which, the log says why.
    if (!leftOut.isEmpty()) {
        constexpr int shown = 10;
        text += QLatin1Char('\n')
            + translated(QT_TRANSLATE_NOOP("ZELStudioManager", "Left out, their type cannot be written as OPC UA nodes: %1."))
                  .arg(leftOut.mid(0, shown).join(QStringLiteral(", ")));
        if (leftOut.size() > shown)
            text += QLatin1Char(' ')
                + translated(QT_TRANSLATE_NOOP("ZELStudioManager", "%1 more are listed in the log."))
                      .arg(leftOut.size() - shown);
    }
    ProjectMessages::information(title, text);
    return true;
}

QString ZELStudioManager::opcUaExportObstacle() const
{
    const auto source = OpcUaDebugSource::installed();
    const QString device = source ? source->getCurDeviceName() : QString();
    if (device.isEmpty())
        return translated(QT_TRANSLATE_NOOP("ZELStudioManager", "no device is chosen for debugging."));
    const std::shared_ptr<PLCOPENProject> project = store()->getProjectNode();
    for (const auto& configuration : project->configurations.configurations) {
        if (configuration && configuration->name.compare(device, Qt::CaseInsensitive) == 0)
            return configuration->symbolConfigurations.empty()
                       ? translated(QT_TRANSLATE_NOOP("ZELStudioManager", "the device \"%1\" has no symbol configuration."))
                             .arg(device)
                       : QString();
    }
    return translated(QT_TRANSLATE_NOOP("ZELStudioManager", "the device \"%1\" is not in the project.")).arg(device);
}

} // namespace ZELStudio
