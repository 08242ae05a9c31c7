#include "commenttoggleaction.h"

#include "texteditorviewer.h"

#include "base/qsingleton.h"
#include "menuactionmanager.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>

namespace ZELEditor {

QAction* commentToggleAction()
{
    auto* manager = ZELStudio::QSingleton<ZELStudio::MenuActionManager>::getInstance();
    if (QAction* registered = manager->actionById(TextEditorViewer::CommentToggleActionId))
        return registered;
    if (!QCoreApplication::instance())
        return nullptr;
    auto* action = new QAction(QCoreApplication::translate("TextEditorViewer", "Toggle Comment"),
                               QCoreApplication::instance());
    action->setObjectName(QStringLiteral("toggleCommentSelection"));
    action->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_Slash));
    // Each editor adds the action to itself; only the focused one reacts.
    action->setShortcutContext(Qt::WidgetShortcut);
    manager->registerAction(TextEditorViewer::CommentToggleActionId, action);
    return action;
}

} // namespace ZELEditor
