#include "menuactionmanager.h"

#include "base/qsingleton.h"
#include "base/zelconfig.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>

namespace ZELStudio {

void MenuActionManager::registerAction(int id, QAction* action)
{
    m_actions.insert(id, QPointer<QAction>(action));
}

QAction* MenuActionManager::actionById(int id) const
{
    return m_actions.value(id).data();
}

QAction* MenuActionManager::getAction(int keyCode) const
{
    const QKeySequence wanted(keyCode);
    for (const QPointer<QAction>& action : m_actions) {
        if (action && !action->shortcut().isEmpty() && action->shortcut() == wanted)
            return action.data();
    }
    return nullptr;
}

} // namespace ZELStudio

bool ZELConfig::DoKeyPressEvent(QKeyEvent* event)
{
    if (!event)
        return false;
    QAction* action =
        ZELStudio::QSingleton<ZELStudio::MenuActionManager>::getInstance()->getAction(shortcutKeyCode(event));
    if (!action || !action->isEnabled())
        return false;
    action->activate(QAction::Trigger);
    return true;
}
