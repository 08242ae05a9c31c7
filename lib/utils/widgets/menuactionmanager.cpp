#include "menuactionmanager.h"

#include "base/qsingleton.h"
#include "base/zelconfig.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

namespace ZELStudio {

void MenuActionManager::insertAction(MenuAction id, QAction* action)
{
    if (!action)
        return;
    m_actions.insert(int(id), QPointer<QAction>(action));
}

QAction* MenuActionManager::getAction(MenuAction id) const
{
    return m_actions.value(int(id)).data();
}

QAction* MenuActionManager::getActionByKey(int keyCode) const
{
    const QKeySequence wanted(keyCode);
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        QAction* action = it.value().data();
        if (action && !action->shortcut().isEmpty() && action->shortcut() == wanted)
            return action;
    }
    return nullptr;
}

void MenuActionManager::insertMenu(MenuItem id, QMenu* menu)
{
    if (!menu)
        return;
    m_menus.insert(int(id), QPointer<QMenu>(menu));
}

QMenu* MenuActionManager::getMenu(MenuItem id) const
{
    return m_menus.value(int(id)).data();
}

void MenuActionManager::setActionEnable(QAction* action, bool enabled)
{
    if (action)
        action->setEnabled(enabled);
}

void MenuActionManager::setMenuEnable(QMenu* menu, bool enabled)
{
    if (menu)
        menu->setEnabled(enabled);
}

void MenuActionManager::setIdEnable(int id, bool enabled)
{
    setActionEnable(m_actions.value(id).data(), enabled);
}

void MenuActionManager::setIds(std::initializer_list<std::pair<int, int>> ranges, bool enabled)
{
    for (const auto& range : ranges) {
        for (int id = range.first; id <= range.second; ++id)
            setIdEnable(id, enabled);
    }
}

void MenuActionManager::setOperationBehavior(int behaviour)
{
    m_behaviour = OperationBehavior(behaviour);
    switch (behaviour) {
    case OpenProjectBehavior: openProject(); break;
    case CloseProjectBehavior: closeProject(); break;
    case LogIn: logIn(); break;
    case LogOut: logOut(); break;
    case StartDevice: startDevice(); break;
    case StopDevice: stopDevice(); break;
    case PauseDevice: pauseDevice(); break;
    case LogInDisable: logInDisable(); break;
    default: break;
    }
}

void MenuActionManager::closeProject()
{
    setIds({{71, 71}, {73, 73}}, true);
    setIds({{2, 6}, {8, 8}, {11, 20}, {32, 39}, {41, 43}, {45, 63}, {65, 67}, {69, 70}, {72, 72}, {75, 75},
            {78, 79}},
           false);
    setMenuEnable(getMenu(ProjectDependentMenu), false);
}

void MenuActionManager::openProject()
{
    closeProject();
    setIds({{0, 2}, {4, 4}, {7, 8}, {14, 18}, {32, 37}, {39, 39}, {45, 45}, {69, 70}, {75, 75}, {78, 79}}, true);
    setMenuEnable(getMenu(ProjectDependentMenu), true);
}

void MenuActionManager::logIn()
{
    setIds({{38, 38}, {41, 43}, {48, 49}, {52, 52}, {55, 55}, {58, 63}}, true);
    setIds({{0, 2}, {7, 7}, {32, 37}, {39, 39}, {45, 45}, {50, 51}, {53, 54}, {68, 68}}, false);
    setMenuEnable(getMenu(RecentProjects), false);
}

void MenuActionManager::logOut()
{
    setIds({{0, 2}, {7, 7}, {32, 37}, {39, 39}, {45, 45}, {68, 68}}, true);
    setMenuEnable(getMenu(RecentProjects), true);
    setIds({{38, 38}, {41, 43}, {46, 63}}, false);
}

void MenuActionManager::startDevice()
{
    setIds({{41, 43}, {47, 49}, {52, 52}, {58, 63}}, true);
    setIds({{46, 46}, {55, 57}}, false);
}

void MenuActionManager::stopDevice()
{
    setIds({{41, 43}, {46, 46}, {48, 49}, {52, 52}}, true);
    setIds({{47, 47}, {55, 63}}, false);
}

void MenuActionManager::pauseDevice()
{
    setIds({{41, 43}, {46, 46}, {48, 49}, {52, 52}, {55, 55}, {58, 63}}, true);
    setIds({{47, 47}, {56, 57}}, false);
}

void MenuActionManager::logInDisable()
{
    setIds({{41, 43}, {46, 63}}, false);
}

} // namespace ZELStudio

bool ZELConfig::DoKeyPressEvent(QKeyEvent* event)
{
    if (!event)
        return false;
    QAction* action =
        ZELStudio::QSingleton<ZELStudio::MenuActionManager>::getInstance()->getActionByKey(shortcutKeyCode(event));
    if (!action || !action->isEnabled())
        return false;
    action->activate(QAction::Trigger);
    return true;
}
