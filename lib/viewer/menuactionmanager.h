#pragma once

#include <QMap>
#include <QPointer>

class QAction;

namespace ZELStudio {

// The main window's actions by id, and their look-up by shortcut (held by
// QSingleton). Actions stay owned by their widgets; an action that has been
// deleted drops out of the look-up.
class MenuActionManager
{
public:
    MenuActionManager() = default;

    void registerAction(int id, QAction* action);
    QAction* actionById(int id) const;

    // The registered action whose shortcut equals the key sequence of
    // keyCode (key plus modifier flags), or null.
    QAction* getAction(int keyCode) const;

private:
    QMap<int, QPointer<QAction>> m_actions;
};

} // namespace ZELStudio
