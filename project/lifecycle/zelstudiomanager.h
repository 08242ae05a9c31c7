#pragma once

// The main window's project commands: new, open (with login when the
// project has accounts besides the administrator), save, save as, close
// and accounts. It asks through ProjectDialogs, checks paths, calls the
// store through ZELProjectManager, reports failures through the project
// message sink and returns whether the command succeeded.

#include <QMap>
#include <QString>

#include <memory>

class QAction;
class QTreeWidgetItem;
class QUndoGroup;

namespace ZELStudio {

class Configuration;
class ExchangeDialogs;
class HardwareConfiguration;
class IUndoManager;
class PLCOPENProject;
class ProjectDialogs;

class ZELStudioManager
{
public:
    // Without dialogs every question is declined.
    explicit ZELStudioManager(std::shared_ptr<ProjectDialogs> dialogs = nullptr);
    ~ZELStudioManager();

    void setDialogs(std::shared_ptr<ProjectDialogs> dialogs);

    bool newProject(std::shared_ptr<PLCOPENProject>& project,
                    const QMap<QString, std::shared_ptr<HardwareConfiguration>>& devices = {});
    bool openProject(std::shared_ptr<PLCOPENProject>& project, const QString& path);
    bool openProject(std::shared_ptr<PLCOPENProject>& project);
    bool saveProject();
    bool saveAsProject();
    void closeProject();
    bool manageAccount(QTreeWidgetItem* pouRoot);
    // Copies the connection settings of scanned devices onto the project's
    // devices whose device information name matches exactly.
    bool setProjectDeviceConnecttype(std::shared_ptr<PLCOPENProject> project,
                                     const QMap<QString, std::shared_ptr<HardwareConfiguration>>& devices);
    static bool needLogin(const std::shared_ptr<PLCOPENProject>& project);
    bool openDeviceDescription(std::shared_ptr<Configuration> device);

    // Exchange commands (defined in exchange/zelstudiomanager_exchange.cpp).
    // Without dialogs set, every question is declined.
    void setExchangeDialogs(std::shared_ptr<ExchangeDialogs> dialogs);
    // Imports a PLCopen XML file as a new project in a directory; the open
    // project stays as it was (store, path and lock) when that fails.
    bool importPLCOpen(std::shared_ptr<PLCOPENProject>& project);
    // Command-line form: messages go to stderr and the log, not to a box.
    bool importPLCOpen(const QString& xmlPath, const QString& prjPath, std::shared_ptr<PLCOPENProject>& project);
    bool exportPLCOpen();
    // Command-line form: writes <path>/<project name>.xml; no message.
    bool exportPLCOpen(const QString& path);
    bool exportOPCUA();
    QString getProjectPath() const;
    QString getProjectDirectoryPath() const;

    // The program's undo manager, which the forwarders below reach; it
    // outlives this object. Without one the group is null and the actions
    // go nowhere.
    void setUndoManager(IUndoManager* undoManager) { m_undoManager = undoManager; }
    std::shared_ptr<QUndoGroup> getUndoGroup() const;
    void setUndoRedoAction(QAction* undo, QAction* redo);
    void setSaveAction(QAction* save);
    void setCopyPasteAction(QAction* cut, QAction* copy, QAction* paste);
    void setBreakPointAction(QAction* add, QAction* remove);
    void setSelectAllAction(QAction* selectAll);
    void setValueAction(QAction* force, QAction* write, QAction* release);

private:
    // Why the OPC UA node set cannot be written now; empty when it can.
    QString opcUaExportObstacle() const;
    enum OpenResult { Opened, StoreFailed, LoginRefused };
    OpenResult openProjectAt(std::shared_ptr<PLCOPENProject>& project, const QString& path);
    ExchangeDialogs& exchangeDialogs();
    bool importInto(const QString& xmlPath, const QString& directory, std::shared_ptr<PLCOPENProject>& project);

    std::shared_ptr<ProjectDialogs> m_dialogs;
    // Export directories of the exchange commands.
    QString m_exportXmlDirectory;
    QString m_exportOpcUaDirectory;
    std::shared_ptr<ExchangeDialogs> m_exchangeDialogs;
    IUndoManager* m_undoManager = nullptr;
};

} // namespace ZELStudio
