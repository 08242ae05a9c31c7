#include "lifecycle/zelstudiomanager.h"
#include "lifecycle/zelstudiomanagercommon.h"

#include "configuration.h"
#include "facade/zelprojectmanager.h"
#include "lifecycle/projectdialogs.h"
#include "plcopenproject.h"
#include "qsingleton.h"
#include "store/messagesink.h"
#include "store/projectpathrules.h"
#include "store/zelparsermanager.h"
#include "undo/iundomanager.h"
#include "zelconfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ZELStudio {

namespace {

using studiomanager::facade;
using studiomanager::fail;
using studiomanager::store;
using studiomanager::translated;

const char* const kOpenProjectPath = "openProject/path";

} // namespace

ZELStudioManager::ZELStudioManager(std::shared_ptr<ProjectDialogs> dialogs)
{
    setDialogs(std::move(dialogs));
}

ZELStudioManager::~ZELStudioManager() = default;

void ZELStudioManager::setDialogs(std::shared_ptr<ProjectDialogs> dialogs)
{
    m_dialogs = dialogs ? std::move(dialogs) : std::make_shared<DecliningProjectDialogs>();
}

bool ZELStudioManager::newProject(std::shared_ptr<PLCOPENProject>& project,
                                  const QMap<QString, std::shared_ptr<HardwareConfiguration>>& /*devices*/)
{
    QString name;
    QString position;
    QVector<std::shared_ptr<HardwareConfiguration>> descriptions;
    if (!m_dialogs->askNewProject(name, position, descriptions))
        return false;

    const QString directory = position + QLatin1Char('/') + name;
    if (name.isEmpty() || QFileInfo::exists(directory) || !QDir().mkpath(directory)) {
        fail(QT_TRANSLATE_NOOP("ZELStudioManager", "Project path creation failed"));
        return false;
    }
    const bool created = descriptions.isEmpty()
                             ? facade()->newProject(directory, name, project)
                             : facade()->newProject(directory, name, project, descriptions, 0);
    if (!created) {
        fail(QT_TRANSLATE_NOOP("ZELStudioManager", "Project creation failed"));
        return false;
    }
    ZELConfig::setConfigData(QString::fromLatin1(kOpenProjectPath), directory);
    return true;
}

bool ZELStudioManager::openProject(std::shared_ptr<PLCOPENProject>& project, const QString& path)
{
    return openProjectAt(project, path) == Opened;
}

ZELStudioManager::OpenResult ZELStudioManager::openProjectAt(std::shared_ptr<PLCOPENProject>& project,
                                                             const QString& path)
{
    const std::shared_ptr<PLCOPENProject> previous = store()->getProjectNode();
    const QString previousPath = store()->getProjectPath();
    const QString previousDirectory = store()->getProjectDirectoryPath();

    // The open project keeps its lock until the new one is accepted (after
    // the login); reopening the same project keeps the lock it holds.
    const bool sameProject = !previousPath.isEmpty() && QFileInfo(previousPath) == QFileInfo(path);
    ProjectLock previousLock;
    if (!sameProject)
        previousLock = store()->takeLock();

    std::shared_ptr<PLCOPENProject> opened;
    if (!facade()->openProject(path, opened)) {
        if (!sameProject)
            store()->adoptLock(std::move(previousLock));
        return StoreFailed;
    }
    if (needLogin(opened) && !m_dialogs->askLogin(opened)) {
        // A refused login leaves the previous project as it was, locked.
        if (!sameProject) {
            ProjectLock refused = store()->takeLock();
            refused.release();
            store()->adoptLock(std::move(previousLock));
        }
        store()->setProjectInfo(previous, previousPath, previousDirectory);
        return LoginRefused;
    }
    project = opened;
    return Opened;
}

bool ZELStudioManager::openProject(std::shared_ptr<PLCOPENProject>& project)
{
    const QString path = m_dialogs->askProjectFile();
    if (path.isEmpty())
        return false;
    const OpenResult result = openProjectAt(project, path);
    // A refused login has said enough; a file the store refused has not.
    if (result == StoreFailed)
        fail(QT_TRANSLATE_NOOP("ZELStudioManager", "Project open failed"));
    return result == Opened;
}

bool ZELStudioManager::saveProject()
{
    const QString directory = store()->getProjectDirectoryPath();
    if (directory.isEmpty() || (!QFileInfo(directory).isDir() && !QDir().mkpath(directory))) {
        fail(QT_TRANSLATE_NOOP("ZELStudioManager", "Project path creation failed"));
        return false;
    }
    if (!facade()->saveProject()) {
        fail(QT_TRANSLATE_NOOP("ZELStudioManager", "Failed to save the project"));
        return false;
    }
    return true;
}

bool ZELStudioManager::saveAsProject()
{
    const QString setting = ZELConfig::getConfigData(QString::fromLatin1(kOpenProjectPath));
    QDir parent(setting);
    const QString start = !setting.isEmpty() && parent.cdUp() ? parent.path() : setting;
    const QString chosen = m_dialogs->askSaveAsDirectory(start);
    if (chosen.isEmpty())
        return false;
    if (!QFileInfo(chosen).isDir() && !QDir().mkpath(chosen)) {
        fail(QT_TRANSLATE_NOOP("ZELStudioManager", "PLCOPEN export failed. The specified file and an existing file have the same name. "
             "Please specify another name"));
        return false;
    }
    QString message;
    if (!ProjectPathRules::check(chosen, &message)) {
        ProjectMessages::critical(QString(), ProjectPathRules::translated(message));
        return false;
    }
    if (!facade()->saveAsProject(chosen)) {
        fail(QT_TRANSLATE_NOOP("ZELStudioManager", "Failed to save the project"));
        return false;
    }
    return true;
}

void ZELStudioManager::closeProject()
{
    facade()->closeProject();
}

bool ZELStudioManager::manageAccount(QTreeWidgetItem* pouRoot)
{
    const auto project = store()->getProjectNode();
    if (!project)
        return false;
    return m_dialogs->manageAccounts(project, pouRoot);
}

bool ZELStudioManager::setProjectDeviceConnecttype(
    std::shared_ptr<PLCOPENProject> project, const QMap<QString, std::shared_ptr<HardwareConfiguration>>& devices)
{
    if (!project)
        return true;
    for (const auto& device : project->configurations.configurations) {
        if (!device || !device->hardwareConfiguration)
            continue;
        const auto scanned = devices.find(device->hardwareConfiguration->device.info.name);
        if (scanned != devices.end() && scanned.value())
            device->hardwareConfiguration->setConnectInfo(scanned.value()->connectInfo);
    }
    store()->refreshDeviceLinkInfo();
    return true;
}

bool ZELStudioManager::needLogin(const std::shared_ptr<PLCOPENProject>& project)
{
    return project && project->users.users.size() >= 2;
}

bool ZELStudioManager::openDeviceDescription(std::shared_ptr<Configuration> device)
{
    if (facade()->openDeviceDescription(std::move(device)))
        return true;
    fail(QT_TRANSLATE_NOOP("ZELStudioManager", "Device description file open failed"));
    return false;
}

QString ZELStudioManager::getProjectPath() const
{
    return facade()->getProjectPath();
}

QString ZELStudioManager::getProjectDirectoryPath() const
{
    return facade()->getProjectDirectoryPath();
}

std::shared_ptr<QUndoGroup> ZELStudioManager::getUndoGroup() const
{
    return m_undoManager ? m_undoManager->getUndoGroup() : nullptr;
}

void ZELStudioManager::setUndoRedoAction(QAction* undoAction, QAction* redoAction)
{
    if (m_undoManager)
        m_undoManager->setUndoRedoAction(undoAction, redoAction);
}

void ZELStudioManager::setSaveAction(QAction* save)
{
    if (m_undoManager)
        m_undoManager->setSaveAction(save);
}

void ZELStudioManager::setCopyPasteAction(QAction* cut, QAction* copy, QAction* paste)
{
    if (m_undoManager)
        m_undoManager->setCopyPasteAction(cut, copy, paste);
}

void ZELStudioManager::setBreakPointAction(QAction* add, QAction* remove)
{
    if (m_undoManager)
        m_undoManager->setBreakPointAction(add, remove);
}

void ZELStudioManager::setSelectAllAction(QAction* selectAll)
{
    if (m_undoManager)
        m_undoManager->setSelectAllAction(selectAll);
}

void ZELStudioManager::setValueAction(QAction* force, QAction* write, QAction* release)
{
    if (m_undoManager)
        m_undoManager->setValueAction(force, write, release);
}

} // namespace ZELStudio
