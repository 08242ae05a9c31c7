#include "zeldockmanager.h"

#include "autohidesidebar.h"

#include <QResizeEvent>

namespace ZELStudio {

namespace {
ZELDockManager::AutoHideFlags g_autoHideFlags;
}

ZELDockManager::ZELDockManager(QWidget* parent)
    : ads::CDockManager(parent)
{
    m_sideBar = new AutoHideSideBar(this);
    connect(m_sideBar, &AutoHideSideBar::countChanged, this, [this] { layoutSideBar(); });
}

ZELDockManager::~ZELDockManager() = default;

void ZELDockManager::setAutoHideConfigFlags(AutoHideFlags flags)
{
    g_autoHideFlags = flags;
}

ZELDockManager::AutoHideFlags ZELDockManager::autoHideConfigFlags()
{
    return g_autoHideFlags;
}

ZELDockWidget* ZELDockManager::findDockWidget(QWidget* content) const
{
    if (!content)
        return nullptr;
    const auto docks = dockWidgetsMap();
    for (ads::CDockWidget* dock : docks) {
        auto* ours = qobject_cast<ZELDockWidget*>(dock);
        if (ours && ours->content() == content)
            return ours;
    }
    return nullptr;
}

AutoHideContainer* ZELDockManager::addAutoHideDockWidget(SideBarLocation location, ZELDockWidget* dock)
{
    if (!dock || !(g_autoHideFlags & AutoHideFeatureEnabled))
        return nullptr;
    if (!dock->dockManager())
        addDockWidget(ads::LeftDockWidgetArea, dock);
    dock->setAutoHide(true, location);
    return dock->autoHideDockContainer();
}

AutoHideContainer* ZELDockManager::attachAutoHide(ZELDockWidget* dock, QWidget* content)
{
    auto* container = new AutoHideContainer(dock, this);
    container->setContent(content);
    container->setSize(container->size());
    m_sideBar->addDock(dock, container);
    return container;
}

void ZELDockManager::detachAutoHide(ZELDockWidget* dock)
{
    m_sideBar->removeDock(dock);
}

void ZELDockManager::layoutSideBar()
{
    const int left = m_sideBar->count() > 0 ? AutoHideSideBar::kWidth : 0;
    setContentsMargins(left, 0, 0, 0);
    m_sideBar->setGeometry(0, 0, AutoHideSideBar::kWidth, height());
    m_sideBar->raise();
    for (AutoHideContainer* container : findChildren<AutoHideContainer*>(QString(), Qt::FindDirectChildrenOnly))
        container->setSize(container->size());
}

void ZELDockManager::resizeEvent(QResizeEvent* event)
{
    ads::CDockManager::resizeEvent(event);
    layoutSideBar();
}

} // namespace ZELStudio
