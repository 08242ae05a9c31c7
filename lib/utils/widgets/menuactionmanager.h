#pragma once

#include <QMap>
#include <QPointer>

#include <initializer_list>
#include <utility>

class QAction;
class QMenu;

namespace ZELStudio {

// The program-wide registry of the main window's commands (held by
// QSingleton). Windows register their actions under fixed ids and their
// sub-menus under menu ids; anyone finds them by id or by the key bound to
// them. The registry owns nothing: an action or menu that is destroyed
// counts as unregistered from then on.
//
// setOperationBehavior applies the enable rules of an event of the main
// window (project opened or closed, log-in, log-out, device states).
class MenuActionManager
{
public:
    // Ids callers pass; the registered ones carry the comments' texts.
    enum MenuAction : int {
        NewProject = 0,
        OpenProject = 1,
        CloseProject = 2,
        SaveProject = 3,
        SaveAsProject = 4,
        Undo = 9,
        Redo = 10,
        PreviousStep = 19,
        NextStep = 20,
        ProjectWindow = 21,
        ToolBarView = 29,
        StatusBarView = 30,
        Option = 64,
        FirmwareDownload = 68,
        SupportPackage = 70,
        OperationManual = 71,
        OfficialWebsite = 73,
        VersionInformation = 74,
        ToggleCommentSelection = 76,
        ClearCompileOutput = 77,
        EmergencyStop = 80,
        CancelEmergencyStop = 81,
        SoftwareReset = 82,
        DriverEnabled = 83,
        DriverDisabled = 84,
        RestoreFactory = 85,
        SaveToDrive = 86,
        DriveConfig = 87,
        ParameterExport = 88,
        ParameterImport = 89,
        FaultClearing = 90,
        AutoConnectDevice = 91,
        ExpertMode = 92,
        AddSection = 93,
        MergeBranch = 104,
        MaxMenuAction = 104
    };

    enum MenuItem : int {
        RecentProjects = 0,
        ProjectDependentMenu = 1
    };

    enum OperationBehavior : int {
        None = 0,
        OpenProjectBehavior = 1,
        CloseProjectBehavior = 2,
        LogIn = 3,
        LogOut = 4,
        StartDevice = 5,
        StopDevice = 6,
        PauseDevice = 7,
        LogInDisable = 8
    };

    MenuActionManager() = default;

    // A null action or menu is ignored; otherwise it replaces the entry.
    void insertAction(MenuAction id, QAction* action);
    QAction* getAction(MenuAction id) const;
    // The registered action (lowest id first) whose shortcut is the one-key
    // sequence of keyCode (key plus modifier bits), enabled or not; null
    // when none matches.
    QAction* getActionByKey(int keyCode) const;
    // An int would silently look up a key (87 is the key W, not menu id 87):
    // ids go through getAction(MenuAction) or actionById, keys through
    // getActionByKey.
    QAction* getAction(int) const = delete;
    void insertMenu(MenuItem id, QMenu* menu);
    QMenu* getMenu(MenuItem id) const;

    // The id forms the code editor uses.
    void registerAction(int id, QAction* action) { insertAction(MenuAction(id), action); }
    QAction* actionById(int id) const { return getAction(MenuAction(id)); }

    static void setActionEnable(QAction* action, bool enabled);
    static void setMenuEnable(QMenu* menu, bool enabled);

    // Stores the event and applies its rule; values outside 1..8 only
    // store.
    void setOperationBehavior(int behaviour);
    OperationBehavior getOperationBehavior() const { return m_behaviour; }

    void openProject();
    void closeProject();
    void logIn();
    void logOut();
    void startDevice();
    void stopDevice();
    void pauseDevice();
    void logInDisable();

private:
    void setIds(std::initializer_list<std::pair<int, int>> ranges, bool enabled);
    void setIdEnable(int id, bool enabled);

    QMap<int, QPointer<QAction>> m_actions;
    QMap<int, QPointer<QMenu>> m_menus;
    OperationBehavior m_behaviour = None;
};

} // namespace ZELStudio
