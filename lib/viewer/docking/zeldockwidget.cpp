#include "zeldockwidget.h"

#include "autohidesidebar.h"
#include "zeldockmanager.h"

#include <QKeyEvent>

namespace ZELStudio {

ZELDockWidget::ZELDockWidget(const QString& title, QWidget* parent)
    : ads::CDockWidget(title, parent)
{
    setObjectName(title);
}

ZELDockWidget::~ZELDockWidget()
{
    if (m_container) {
        if (auto* manager = qobject_cast<ZELDockManager*>(m_container->parentWidget()))
            manager->detachAutoHide(this);
        delete m_container.data();
    }
}

QWidget* ZELDockWidget::content() const
{
    if (m_autoHide && m_container)
        return m_container->content();
    return widget();
}

void ZELDockWidget::setAutoHide(bool autoHide, SideBarLocation location)
{
    auto* manager = qobject_cast<ZELDockManager*>(dockManager());
    if (autoHide == m_autoHide || !manager)
        return;
    if (autoHide) {
        if (location == SideBarNone || !(ZELDockManager::autoHideConfigFlags() & ZELDockManager::AutoHideFeatureEnabled))
            return;
        QWidget* moved = takeWidget();
        m_autoHide = true;
        m_container = manager->attachAutoHide(this, moved);
        toggleView(false);
    } else {
        QWidget* moved = m_container ? m_container->takeContent() : nullptr;
        manager->detachAutoHide(this);
        delete m_container.data();
        m_autoHide = false;
        if (moved)
            setWidget(moved, ads::CDockWidget::ForceNoScrollArea);
        toggleView(true);
    }
}

void ZELDockWidget::toggleAutoHide(SideBarLocation location)
{
    setAutoHide(!m_autoHide, location);
}

void ZELDockWidget::keyPressEvent(QKeyEvent* event)
{
    // A receiver that takes the key accepts the event; otherwise it goes
    // on as usual (and up to the parents).
    event->ignore();
    emit dockWidgetKeyPressEvent(event);
    if (event->isAccepted())
        return;
    ads::CDockWidget::keyPressEvent(event);
}

} // namespace ZELStudio
