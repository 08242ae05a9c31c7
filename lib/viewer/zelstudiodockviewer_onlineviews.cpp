// Online views in the central area: at login every open editor of the
// debugged device gives its dock to the online view of its instance, at
// logout the editor takes its dock back. The docks stay where they are, so
// the layout the user made survives going online and back.

#include "zelstudiodockviewer.h"

#include "baseviewer.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "globalvarview.h"

#include "base/qsingleton.h"

namespace ZELStudio {

namespace {

ZELDebugger::DebugModule* session()
{
    return QSingleton<DebugManager>::getInstance()->getDebugModule();
}

} // namespace

void ZelStudioDockViewer::releaseDockContent(ads::CDockWidget* dock)
{
    // The widget leaving stays its owner's (the tree's editor or the
    // session's online view): it waits hidden, parented to the window, so
    // that closing or removing the dock never deletes it.
    if (QWidget* leaving = dock ? dock->takeWidget() : nullptr) {
        leaving->hide();
        leaving->setParent(this);
    }
}

void ZelStudioDockViewer::exchangeDockContent(ads::CDockWidget* dock, QWidget* content, const QString& title)
{
    if (!dock || !content)
        return;
    auto* ours = qobject_cast<ZELDockWidget*>(dock);
    // An auto-hidden dock keeps its content in the side bar's container.
    if (ours && ours->isAutoHide())
        return;
    releaseDockContent(dock);
    dock->setWidget(content, ads::CDockWidget::AutoScrollArea);
    dock->setWindowTitle(title);
    dock->setTabToolTip(title);
}

void ZelStudioDockViewer::enterDebugToReplaceView()
{
    ZELDebugger::DebugModule* module = session();
    if (!m_centralArea || !m_dockManager || !module)
        return;
    // Each open editor (a POU's or a global variable list's) whose instance
    // has an online view gives its dock to that view, titled by instance.
    auto exchange = [this](const auto& editors, const auto& onlineOf) {
        for (auto it = editors.cbegin(); it != editors.cend(); ++it) {
            ads::CDockWidget* dock = m_dockManager->findDockWidget(static_cast<QWidget*>(it.value()));
            QString name = it.key();
            QWidget* online = dock ? onlineOf(name) : nullptr;
            if (online)
                exchangeDockContent(dock, online, name);
        }
    };
    exchange(module->getInstToBaseView(), [module](QString& name) -> QWidget* { return module->getDebugViewer(name); });
    exchange(module->getInstToGVLView(),
             [module](QString& name) -> QWidget* { return module->getGVLDebugViewer(name); });
}

void ZelStudioDockViewer::leaveDebugToReplaceView()
{
    ZELDebugger::DebugModule* module = session();
    if (!m_centralArea || !m_dockManager || !module)
        return;
    const auto views = module->getInstToDebugView();
    for (auto it = views.cbegin(); it != views.cend(); ++it) {
        ads::CDockWidget* dock = m_dockManager->findDockWidget(static_cast<QWidget*>(it.value()));
        ZELEditor::BaseViewer* editor = dock ? module->getBaseViewer(it.key()) : nullptr;
        if (!editor)
            continue;
        // The editor is open in a dock of its own already: one dock is enough.
        ads::CDockWidget* other = m_dockManager->findDockWidget(static_cast<QWidget*>(editor));
        if (other && other != dock) {
            releaseDockContent(dock);
            m_dockManager->removeDockWidget(dock);
            continue;
        }
        exchangeDockContent(dock, editor, editor->fileName());
    }
    const auto lists = module->getInstToGVLDebugView();
    for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
        ads::CDockWidget* dock = m_dockManager->findDockWidget(static_cast<QWidget*>(it.value()));
        QWidget* editor = dock ? module->getGVLViewer(it.key()) : nullptr;
        if (!editor || m_dockManager->findDockWidget(editor))
            continue;
        exchangeDockContent(dock, editor, it.key().section(QLatin1Char('('), 0, 0));
    }
}

} // namespace ZELStudio
